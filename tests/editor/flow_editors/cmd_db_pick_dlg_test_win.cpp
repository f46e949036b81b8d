// The database-picker, effect, picture and screen colour dialogs with real
// windows on a fresh copy of the sample project, opened as a flow page
// opens them; the commands, the previews and the sound calls are read back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data_model/cmd_kind.h"
#include "data_model/database.h"
#include "data_model/ed_chara.h"
#include "editor/shell/data_graphic_win.h"
#include "resources/editor_ids.h"
#include "tests/editor/flow_editors/cmd_test_dlgs_win.h"
#include "tests/support/dlg_script_win.h"
#include "tests/support/editor_seams.h"

namespace qvtest {
namespace {

// Each test writes a DlgScript of selections, typed text, clicks and checks, and hands it to Edit,
// which opens a dialog on a given command, or to New, which starts from a command kind. The call
// returns 1 when the script ends in OK and 0 when it ends in Cancel, and Cmd then gives the
// command as the dialog left it. Expected texts and indexes come from g_Database, so a test that
// needs a certain number of records resizes or asserts the vectors before its dialog opens. Sound
// calls go to a RecordingSoundPreview that must exist before the dialog runs. Dialogs opened from
// inside another dialog need their script registered on harness_ first.
class CmdDbPickDlgTest : public CmdDlgTest {};

// With one record in each database the lists that start at record 1 are
// empty; the anime set list starts at record 0, numbered from 001.
TEST_F(CmdDbPickDlgTest, OneRecordDatabases) {
  // The resizes must come before the case table, because the anime set row is built from the name
  // of the record 0 that survives them.
  g_Database.m_vAnime.resize(1);
  g_Database.m_vSound.resize(1);
  g_Database.m_vAnimeSet.resize(1);
  g_Database.m_vBgm.resize(1);
  const struct {
    int nKind, nTemplate, nList;
    std::vector<std::string> items;
  } cases[] = {
      {kCmdAnime, IDD_CMD_ANIME, 1263, {}},
      {kCmdSound, IDD_CMD_SOUND, 1131, {}},
      {kCmdAnimeSet, IDD_CMD_ANIME_SET, 1223, {"001 " + g_Database.m_vAnimeSet[0].m_strName}},
      {kCmdBgm, IDD_CMD_BGM, 11222, {"BGMの停止"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.nKind);
    const cEdCmd start = KindCmd(c.nKind);
    const std::vector<std::string> items = c.items;
    const int nList = c.nList;
    // Nothing is selected before OK, so this also covers a list with no matching row. The music
    // list still has one row here, since its stop entry does not come from a record.
    EXPECT_EQ(Edit(start, c.nTemplate,
                   DlgScript().Then([=](const DlgView& v) { EXPECT_EQ(v.ComboItems(nList), items); }).Ok()),
              1);
    // A stored index the list does not show is kept.
    EXPECT_EQ(Bytes(Cmd()), Bytes(start));
  }
}

// Anime set entries are numbered from 001 for record 0 and store the
// index; anime entries start at record 1.
TEST_F(CmdDbPickDlgTest, ListNumbersAndStoredIndexes) {
  // Row 4 is read and selected below, so five records must exist; with fewer, at(4) would throw.
  if (g_Database.m_vAnimeSet.size() < 5) g_Database.m_vAnimeSet.resize(5);
  // The anime list leaves out record 0, so its row 0 exists only if there is a second record.
  ASSERT_GE(g_Database.m_vAnime.size(), 2u);
  EXPECT_EQ(Edit(KindCmd(kCmdAnimeSet), IDD_CMD_ANIME_SET,
                 DlgScript()
                     .Then([](const DlgView& v) { EXPECT_EQ(v.ComboItems(1223).at(4).substr(0, 4), "005 "); })
                     .SelectCombo(1223, 4)
                     .Ok()),
            1);
  // Here the row, the record index and the stored value agree, while the label is one higher: row
  // 4 reads "005 " and stores 4.
  EXPECT_EQ(Cmd().m_nnParam[0], 4);
  EXPECT_EQ(Edit(KindCmd(kCmdAnime), IDD_CMD_ANIME,
                 DlgScript()
                     .Then([](const DlgView& v) { EXPECT_EQ(v.ComboItems(1263).at(0).substr(0, 4), "001 "); })
                     .SelectCombo(1263, 0)
                     .Ok()),
            1);
  // Here the label and the stored value agree, while the row is one lower: row 0 reads "001 " and
  // stores 1.
  EXPECT_EQ(Cmd().m_nnParam[0], 1);
}

// The number and offset ranges follow the graphic sheet; the preview
// follows the typed number; a chip picked on the item sheet is a number
// from 1.
TEST_F(CmdDbPickDlgTest, GraphicRangesPreviewAndPicker) {
  // Ten entries give the numbers 0 to 9, which fixes the upper end that the typed 100 is held to
  // on sheet 4.
  g_Database.m_vBmp_CharaExc.resize(10);
  // Draws the same sheet and number into a bitmap of its own with DrawCharaGraphic and compares it
  // with the dialog's canvas 1070 pixel by pixel. The lambda has to return void because of the
  // ASSERT in it, and a failed ASSERT leaves the lambda, not the test.
  const auto expectPreview = [](const DlgView& v, int nSheet, int nNo) {
    cMemDC want;
    ASSERT_EQ(want.CreateDib(32, 32, 32, 0), 1);
    // The graphic is drawn over black, so pixels it does not cover must be black on the dialog's
    // canvas too.
    want.Fill(RGB(0, 0, 0));
    cEdChara chara;
    chara.m_byGraphicKind = static_cast<uint8_t>(nSheet);
    chara.m_wGraphicNo = static_cast<uint16_t>(nNo);
    chara.m_byMarkShow = 0;
    DrawCharaGraphic(want, 0, 0, chara, 0);
    int nDiffer = 0;
    for (int y = 0; y < 32; ++y) {
      for (int x = 0; x < 32; ++x) {
        const uint8_t* px = want.View().At(x, y);
        // The bitmap holds its bytes as blue, green, red, while CanvasPixel gives 0xRRGGBB. The
        // bytes 0, 0, 255 therefore become 0xFF0000.
        const uint32_t rgb = static_cast<uint32_t>(px[2]) << 16 | static_cast<uint32_t>(px[1]) << 8 | px[0];
        // Mismatches are counted so that a wrong picture gives one failure with its sheet and
        // number instead of up to 1024.
        nDiffer += v.CanvasPixel(1070, x, y) != rgb;
      }
    }
    EXPECT_EQ(nDiffer, 0) << nSheet << " " << nNo;
  };
  // The chip picker opens while the outer script is clicking 1446, so its script is registered
  // before Edit. It has no OK step: the mouse press at (5, 5) is itself the choice, and it lands
  // on the first chip.
  harness_.On(IDD_CHIP_PICK, DlgScript().Then([](const DlgView& v) {
    SendMessageA(v.Dlg(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
  }));
  EXPECT_EQ(Edit(KindCmd(kCmdGraphic), IDD_CMD_GRAPHIC,
                 DlgScript()
                     .SelectCombo(1254, 4)
                     .SetText(1036, "100")
                     .SetText(1038, "-500")
                     .Then([](const DlgView& v) {
                       // Both typed values lie past their range and are pulled to the nearest end:
                       // 100 becomes 9 and -500 becomes -239. On this sheet the offset can be
                       // edited and the chip picker cannot be opened.
                       EXPECT_EQ(v.Text(1036), "9");
                       EXPECT_EQ(v.Text(1038), "-239");
                       EXPECT_TRUE(v.Enabled(1038));
                       EXPECT_FALSE(v.Enabled(1446));
                     })
                     .SelectCombo(1254, 0)
                     .SetText(1036, "150")
                     .Then([&](const DlgView& v) {
                       // Sheet 0 ends at 119, so 150 becomes 119. The offset and the picker button
                       // swap their enabled state compared with sheet 4.
                       EXPECT_EQ(v.Text(1036), "119");
                       EXPECT_FALSE(v.Enabled(1038));
                       EXPECT_TRUE(v.Enabled(1446));
                       // The preview must show the number after it was limited, 119, not the 150
                       // that was typed.
                       expectPreview(v, 0, 119);
                     })
                     .SetText(1036, "3")
                     .Then([&](const DlgView& v) { expectPreview(v, 0, 3); })
                     .SelectCombo(1254, 2)
                     .Click(1446)
                     .Then([](const DlgView& v) { EXPECT_EQ(v.Text(1036), "1"); })
                     .Ok()),
            1);
  // Parameter 0 is the row of the sheet list and parameter 1 the graphic number, here the 1 that
  // the picker put into the edit.
  EXPECT_EQ(Cmd().m_nnParam[0], 2);
  EXPECT_EQ(Cmd().m_nnParam[1], 1);
}

// A sound plays the moment it is chosen; Cancel leaves the command.
TEST_F(CmdDbPickDlgTest, SoundPlaysWhenChosen) {
  // The script picks row 1, which is record 2 because the list starts at record 1, so three
  // records are needed.
  ASSERT_GE(g_Database.m_vSound.size(), 3u);
  RecordingSoundPreview sound;
  const cEdCmd start = KindCmd(kCmdSound);
  EXPECT_EQ(Edit(start, IDD_CMD_SOUND,
                 DlgScript()
                     .Then([](const DlgView& v) { EXPECT_EQ(v.ComboItems(1131).at(0).substr(0, 4), "001 "); })
                     .SelectCombo(1131, 1)
                     .Then([&](const DlgView&) {
                       // The check runs while the dialog is still open, which shows that the
                       // selection itself plays the sound and not OK.
                       EXPECT_EQ(sound.Take(),
                                 std::vector<std::string>{"PlayWave 0 " + g_Database.m_vSound[2].m_strPath});
                     })
                     .Cancel()),
            0);
  // The selection had already changed and played when Cancel came, yet not one byte of the command
  // may differ.
  EXPECT_EQ(Bytes(Cmd()), Bytes(start));
}

// "再生" previews the chosen music from slot 0; "BGMの停止" plays nothing;
// the dialog's end stops the music.
TEST_F(CmdDbPickDlgTest, BgmPreview) {
  // The stop entry takes row 0 in place of record 0, so row and record number agree and row 1
  // needs a second record.
  ASSERT_GE(g_Database.m_vBgm.size(), 2u);
  RecordingSoundPreview sound;
  const cBgm& bgm = g_Database.m_vBgm[1];
  EXPECT_EQ(Edit(KindCmd(kCmdBgm), IDD_CMD_BGM,
                 DlgScript()
                     .SelectCombo(11222, 0)
                     .Click(1309)
                     .Then([&](const DlgView&) { EXPECT_TRUE(sound.Take().empty()); })
                     .SelectCombo(11222, 1)
                     .Click(1309)
                     .Then([&](const DlgView&) {
                       // The order matters: slot 0 gets the path and volume first and is played
                       // afterwards. Take also empties the record, so these two calls do not turn
                       // up again in the check after the dialog.
                       EXPECT_EQ(sound.Take(),
                                 (std::vector<std::string>{
                                     "SetMusicSlot 0 " + bgm.m_strPath + " " + std::to_string(bgm.m_nVolume),
                                     "PlayMusic 0 0 1 1"}));
                     })
                     .Ok()),
            1);
  // The calls made during the script were taken already, so what is left here comes from closing
  // the dialog.
  EXPECT_EQ(sound.Take(), std::vector<std::string>{"StopMusic"});
  EXPECT_EQ(Cmd().m_nnParam[0], 1);
}

// A new effect shows record 1 in the middle of the screen at 100 % and
// runs beside its flow unless it pauses.
TEST_F(CmdDbPickDlgTest, EffectPauseDecidesParallel) {
  EXPECT_EQ(New(kCmdEffect, IDD_CMD_EFFECT,
                DlgScript()
                    .Then([](const DlgView& v) {
                      // Position row 0 centres the effect on the screen, so the controls 1206,
                      // 1210 and 1499 have nothing to act on and stay disabled until another
                      // position, such as row 5, is chosen.
                      EXPECT_EQ(v.ComboSel(1230), 1);
                      EXPECT_EQ(v.ComboSel(1232), 0);
                      EXPECT_EQ(v.ComboItems(1232).at(0), "画面中央に表示");
                      EXPECT_EQ(v.Text(1208), "100");
                      for (int nId : {1206, 1210, 1499}) EXPECT_FALSE(v.Enabled(nId)) << nId;
                    })
                    .SelectCombo(1232, 5)
                    .Then([](const DlgView& v) {
                      for (int nId : {1206, 1210, 1499}) EXPECT_TRUE(v.Enabled(nId)) << nId;
                    })
                    .Ok()),
            1);
  EXPECT_EQ(Cmd().m_bParallel, 1);
  // Starts from the command the first run wrote, so ticking 1231 is the one change. The two
  // results are opposites: parameter 7 becomes 1 and m_bParallel falls from 1 to 0.
  EXPECT_EQ(Edit(Cmd(), IDD_CMD_EFFECT, DlgScript().Click(1231).Ok()), 1);
  EXPECT_EQ(Cmd().m_nnParam[7], 1);
  EXPECT_EQ(Cmd().m_bParallel, 0);
}

// The picture's display time decides the pause; erasing leaves only the
// picture and its ID.
TEST_F(CmdDbPickDlgTest, PictureTimeAndErase) {
  EXPECT_EQ(New(kCmdPicture, IDD_CMD_PICTURE,
                DlgScript()
                    .SelectCombo(1232, 5)
                    .Then([](const DlgView& v) {
                      for (int nId : {1206, 1210, 1499}) EXPECT_TRUE(v.Enabled(nId)) << nId;
                      // The pause box 1231 is locked here and shows what the choice in 1233
                      // dictates: ticked at first, cleared once row 1 is chosen.
                      EXPECT_EQ(v.Checked(1231), 1);
                      EXPECT_FALSE(v.Enabled(1231));
                    })
                    .SelectCombo(1233, 1)
                    .Then([](const DlgView& v) {
                      EXPECT_EQ(v.Checked(1231), 0);
                      EXPECT_FALSE(v.Enabled(1231));
                    })
                    .SelectCombo(1233, 2)
                    .SetText(1113, "30")
                    .Click(1239)
                    .Then([](const DlgView& v) {
                      // Ticking 1239 replaces the typed 30 with 1 and locks the edit. Unticking it
                      // unlocks the edit but does not bring the 30 back, so the 1 stays.
                      EXPECT_EQ(v.Text(1113), "1");
                      EXPECT_FALSE(v.Enabled(1113));
                    })
                    .Click(1239)
                    .Then([](const DlgView& v) {
                      EXPECT_EQ(v.Text(1113), "1");
                      EXPECT_TRUE(v.Enabled(1113));
                    })
                    .SelectCombo(1233, 0)
                    .Ok()),
            1);
  // The last selection returned 1233 to row 0, which ticks the pause again. It is stored as
  // parameter 10, and m_bParallel is its opposite as with the effect.
  EXPECT_EQ(Cmd().m_nnParam[10], 1);
  EXPECT_EQ(Cmd().m_bParallel, 0);

  // These controls describe how a picture is shown, so they must be disabled once row 0 of 1234
  // turns the command into an erase. The ID box 1460 stays usable and unlocks 1461 when ticked.
  const int kAll[] = {1232, 1499, 1206, 1210, 1040, 1048, 1181, 1456, 1208, 1233, 1113, 1239, 1231};
  EXPECT_EQ(Edit(Cmd(), IDD_CMD_PICTURE,
                 DlgScript()
                     .SelectCombo(1234, 0)
                     .Then([&](const DlgView& v) {
                       for (int nId : kAll) EXPECT_FALSE(v.Enabled(nId)) << nId;
                       EXPECT_TRUE(v.Enabled(1234));
                       EXPECT_TRUE(v.Enabled(1460));
                       EXPECT_FALSE(v.Enabled(1461));
                     })
                     .Click(1460)
                     .Then([](const DlgView& v) { EXPECT_TRUE(v.Enabled(1461)); })
                     .Cancel()),
            0);
}

// The screen colour: the sliders' colour previewed at once, the restore
// box taking the colour and the flash away.
TEST_F(CmdDbPickDlgTest, ScreenColorSlidersAndRestore) {
  // TBM_SETPOS moves the thumb without telling the parent window, so the WM_HSCROLL a real drag
  // would cause is sent by hand, with the position in the high word and the slider's handle in
  // lParam.
  const auto drag = [](const DlgView& v, int nId, int nPos) {
    SendMessageA(v.Item(nId), TBM_SETPOS, TRUE, nPos);
    SendMessageA(v.Dlg(), WM_HSCROLL, MAKEWPARAM(TB_THUMBTRACK, nPos), reinterpret_cast<LPARAM>(v.Item(nId)));
  };
  EXPECT_EQ(New(kCmdScreenColor, IDD_CMD_SCREEN_COLOR,
                DlgScript()
                    .Then([](const DlgView& v) {
                      EXPECT_EQ(v.Text(1242), "0");
                      EXPECT_EQ(v.Text(1243), "0");
                      EXPECT_EQ(v.Text(1244), "0");
                      EXPECT_EQ(v.Text(1250), "50");
                      EXPECT_EQ(v.Text(1113), "0");
                      EXPECT_FALSE(v.Enabled(1208));
                      EXPECT_EQ(v.CanvasPixel(1249, 5, 5), 0u);
                    })
                    .Then([&](const DlgView& v) { drag(v, 1245, 255); })
                    .Then([](const DlgView& v) {
                      EXPECT_EQ(v.Text(1242), "255");
                      // The preview shows the full red, 0xFF0000, although the value in 1250 is
                      // still 50; that value does not dim the canvas.
                      EXPECT_EQ(v.CanvasPixel(1249, 5, 5), 0xFF0000u);
                    })
                    .Click(1248)
                    .Then([](const DlgView& v) { EXPECT_TRUE(v.Enabled(1208)); })
                    .Click(1241)
                    .Then([](const DlgView& v) {
                      // Box 1241 disables the colour controls and also unticks 1248, which was
                      // ticked a step earlier.
                      for (int nId : {1245, 1246, 1247, 1251, 1242, 1243, 1244, 1250, 1248, 1208})
                        EXPECT_FALSE(v.Enabled(nId)) << nId;
                      EXPECT_EQ(v.Checked(1248), 0);
                    })
                    .Click(1241)
                    .Then([](const DlgView& v) {
                      // Unticking 1241 enables the controls again but does not tick 1248 anew, so
                      // the flash has to be chosen again.
                      EXPECT_TRUE(v.Enabled(1245));
                      EXPECT_TRUE(v.Enabled(1248));
                      EXPECT_EQ(v.Checked(1248), 0);
                    })
                    .Cancel()),
            0);
}

// Numbers typed into the sliders' boxes move the sliders and the preview,
// and OK stores them (it stored the sliders alone, so a typed colour was
// lost); a number past the range is taken as its end.
TEST_F(CmdDbPickDlgTest, ScreenColorTypedNumbersAreStored) {
  EXPECT_EQ(New(kCmdScreenColor, IDD_CMD_SCREEN_COLOR,
                DlgScript()
                    .SetText(1243, "200")
                    .SetText(1250, "7")
                    .SetText(1242, "300")
                    .Then([](const DlgView& v) {
                      // The 300 typed for red is held to 255 and the slider follows the limited
                      // value; 200 and 7 are within range and arrive unchanged.
                      EXPECT_EQ(SendMessageA(v.Item(1245), TBM_GETPOS, 0, 0), 255);
                      EXPECT_EQ(SendMessageA(v.Item(1246), TBM_GETPOS, 0, 0), 200);
                      EXPECT_EQ(SendMessageA(v.Item(1251), TBM_GETPOS, 0, 0), 7);
                      // Red 255, green 200 and the untouched blue 0 give 0xFFC800, as 200 is 0xC8.
                      EXPECT_EQ(v.CanvasPixel(1249, 5, 5), 0xFFC800u);
                    })
                    .Ok()),
            1);
  // Parameters 0 to 2 hold red, green and blue, and parameter 3 the value of box 1250.
  EXPECT_EQ(Cmd().m_nnParam[0], 255);
  EXPECT_EQ(Cmd().m_nnParam[1], 200);
  EXPECT_EQ(Cmd().m_nnParam[2], 0);
  EXPECT_EQ(Cmd().m_nnParam[3], 7);
}

// The item commands of the same names open the same dialogs with their
// parameter counts.
TEST_F(CmdDbPickDlgTest, ItemCommandsOpenTheSameDialogs) {
  const struct {
    int nKind, nTemplate;
    const char* pTitle;
  } cases[] = {
      {kCmdGraphic, IDD_CMD_GRAPHIC, "グラフィックの変更"},
      {kCmdAnimeSet, IDD_CMD_ANIME_SET, "基本アニメセットの変更"},
      {kCmdAnime, IDD_CMD_ANIME, "アニメの実行"},
      {kCmdEffect, IDD_CMD_EFFECT, "エフェクトの実行"},
      {kCmdCharaEffect, IDD_CMD_CHARA_EFFECT, "キャラエフェクトの実行"},
      {kCmdScrEffect, IDD_CMD_SCR_EFFECT, "画面エフェクトの実行"},
      {kCmdPicture, IDD_CMD_PICTURE, "ピクチャーの表示"},
      {kCmdScreenColor, IDD_CMD_SCREEN_COLOR, "画面の色を変更"},
      {kCmdBack, IDD_CMD_BACK, "背景の変更"},
      {kCmdSound, IDD_CMD_SOUND, "効果音の再生"},
      {kCmdBgm, IDD_CMD_BGM, "BGMの再生"},
  };
  for (const auto& c : cases) {
    // The table names the character kinds; an item kind is the matching character kind less
    // kItemKindOffset.
    const int nItemKind = c.nKind - kItemKindOffset;
    SCOPED_TRACE(nItemKind);
    const cEdCmd start = KindCmd(nItemKind, kCmdSetItem);
    // The command must be in the opener's vector before its address goes into ctx, since assigning
    // to the vector later could move the element.
    opener_.m_vCmd.assign(1, start);
    const std::string title = c.pTitle;
    // LaunchCmdParamDlg returns after the dialog has closed, so the script has to be registered
    // before the call. It captures its own copy of the title.
    harness_.On(c.nTemplate,
                DlgScript().Then([title](const DlgView& v) { EXPECT_EQ(v.Title(), title); }).Ok());
    CmdEditCtx ctx;
    ctx.m_pCmd = &opener_.m_vCmd[0];
    CmdLaunch launch;
    launch.m_pParent = &opener_;
    launch.m_wDlgId = static_cast<WORD>(c.nTemplate);
    launch.m_pWndList = &opener_.m_WndList;
    launch.m_pAnchor = opener_.List();
    launch.m_pCtx = &ctx;
    EXPECT_EQ(LaunchCmdParamDlg(launch), 1);
    // No script left over means that the dialog with this template did open and took its script.
    EXPECT_EQ(harness_.Pending(), 0);
    EXPECT_EQ(Cmd().m_cKind, nItemKind);
    // OK must neither add nor drop parameters, so the item command keeps the count it was built
    // with.
    EXPECT_EQ(Cmd().m_nnParam.size(), start.m_nnParam.size());
  }
}

}  // namespace
}  // namespace qvtest
