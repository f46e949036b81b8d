// The shot and sword dialogs with real windows on a fresh copy of the
// sample project and its picture sheets, opened through the command kind
// chooser; the commands and their shot parts are read back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data_model/cmd_kind.h"
#include "data_model/database.h"
#include "data_model/ed_palette.h"
#include "data_model/ed_shot.h"
#include "editor/data_editors/chara_store.h"
#include "editor/shell/edit_sheets_win.h"
#include "framework/windows/db_pickers.h"
#include "resources/editor_ids.h"
#include "tests/editor/data_editors/chara_sheet_fixture_win.h"
#include "tests/editor/flow_editors/cmd_test_dlgs_win.h"
#include "tests/editor/flow_editors/dlg_checks_win.h"
#include "tests/support/dlg_script_win.h"

namespace qvtest {
namespace {

const int kShotTemplate = 209;
const int kSwordTemplate = 224;
// The order matters: position i belongs to m_wFormParam[i], and the formation test compares the
// texts by position.
const int kFormEdits[] = {1041, 1042, 1043};
// These edits stand in the order of m_wMoveParam, so 1060 is the one saved as m_wMoveParam[2].
const int kMoveEdits[] = {1044, 1058, 1060};

// The setter is a plain function pointer, so callers can pass only lambdas without captures. The
// steps run in a fixed order: kind, fitted parameters, shot part, and then the setter, which needs
// that part to exist.
cEdCmd ShotCmd(int nKind, void (*set)(cEdShot&)) {
  cEdCmd cmd;
  cmd.m_bySet = kCmdSetChara;
  cmd.m_cKind = static_cast<int8_t>(nKind);
  FitCmdParams(cmd);
  cmd.NewEdShot();
  set(*cmd.m_spShot);
  return cmd;
}

// The 16 x 16 cell of a sheet at (sx, sy) through its mask on black, as
// the preview should show it; nothing outside the sheet.
class CellPicture {
 public:
  // Copies the cell into a bitmap of its own, so the picture stays valid when the sheet is later
  // released or repainted, as the graphic test does.
  CellPicture(const cMemDC& sheet, int sx, int sy) {
    m_DC.CreateDib(16, 16, 32, 0);
    m_DC.Fill(RGB(0, 0, 0));
    // The whole cell must fit, or the picture stays black. On a sheet 128 wide, sx 112 still fits,
    // while sx 128 would need 144. Only the right and lower edges are tested, so callers must not
    // pass negative positions.
    if (sx + 16 <= sheet.m_nWidth && sy + 16 <= sheet.m_nHeight) m_DC.Blt(0, 0, 16, 16, sheet, sx, sy, 0);
  }
  // A 32-bit DIB stores blue, green and red in that byte order, so the result is 0xRRGGBB. The
  // fourth byte is left out, because it carries no colour and could differ without any visible
  // change.
  uint32_t At(int x, int y) const {
    const uint8_t* px = m_DC.View().At(x, y);
    return static_cast<uint32_t>(px[2]) << 16 | static_cast<uint32_t>(px[1]) << 8 | px[0];
  }

 private:
  cMemDC m_DC;
};

// Pixels of the preview 1070, which shows the cell twice its size, that
// differ from the picture; lit ones of the picture are counted too, so
// that a black cell cannot pass alone.
void ExpectPreview(const DlgView& v, const CellPicture& want, bool bLit) {
  int nDiffer = 0, nLit = 0;
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 16; ++x) {
      // The four values of k walk the 2 x 2 block that stands for one cell pixel. For x = 5, y = 2
      // and k = 3 the preview pixel is (11, 5).
      for (int k = 0; k < 4; ++k)
        nDiffer += v.CanvasPixel(1070, 2 * x + k % 2, 2 * y + k / 2) != want.At(x, y);
      nLit += want.At(x, y) != 0;
    }
  }
  EXPECT_EQ(nDiffer, 0);
  // A caller that expects a picture passes true, and one that expects an empty preview passes
  // false, which also demands that the reference itself is black.
  EXPECT_EQ(nLit > 0, bLit);
}

class CmdShotDlgTest : public CmdDlgTest {
 protected:
  void SetUp() override {
    // The base fixture has to be set up first, since the picture sheets are loaded on top of its
    // project.
    CmdDlgTest::SetUp();
    ASSERT_TRUE(LoadPictureSheets());
    // Drops the boxes recorded during setup, so that they do not count towards a test.
    TakeShownBoxes();
  }
};

// A new shot opens with its defaults; the edits whose record value lies
// below their minimum save the minimum.
TEST_F(CmdShotDlgTest, NewShotDefaults) {
  EXPECT_EQ(New(kCmdShot, kShotTemplate,
                DlgScript()
                    .Then([](const DlgView& v) {
                      EXPECT_EQ(v.Title(), "ショット");
                      EXPECT_EQ(v.Text(1036), "1");
                      EXPECT_EQ(v.Text(1113), "1");
                      EXPECT_EQ(v.Text(1118), "20");
                      EXPECT_EQ(v.Text(1065), "1");
                      EXPECT_EQ(v.Text(1256), "3");
                      EXPECT_EQ(v.Checked(1149), 1);
                      EXPECT_EQ(v.ComboSel(1263), 1);
                      EXPECT_EQ(v.ComboSel(1131), 1);
                      EXPECT_EQ(v.ComboSel(1230), 1);
                      EXPECT_EQ(v.ComboItems(1230).at(0), "なし");
                      EXPECT_EQ(v.ComboItems(1263).at(0), "なし（変更しない）");
                      EXPECT_EQ(Label(v, 1266), "しない");
                      EXPECT_EQ(v.Checked(1148), 1);
                      EXPECT_FALSE(v.Enabled(1261));
                      EXPECT_EQ(v.Checked(1158), 1);
                      EXPECT_EQ(v.Checked(1053), 1);
                      EXPECT_EQ(v.ComboItems(1231).size(), 27u);
                      EXPECT_EQ(v.ComboItems(1128).size(), 13u);
                      EXPECT_EQ(v.ComboItems(1265).size(), 10u);
                      EXPECT_EQ(v.ComboItems(1270).size(), 3u);
                      // The entry list is locked because no item palette is chosen in a new shot.
                      EXPECT_FALSE(v.Enabled(12640));
                    })
                    .Ok()),
            1);
  // The lines below read through the part, so a missing one must end the test here. The script
  // touched no control, which means each saved value comes from what the dialog showed on opening,
  // such as speed 20.
  ASSERT_NE(Cmd().m_spShot, nullptr);
  const cEdShot& s = *Cmd().m_spShot;
  EXPECT_EQ(s.m_byNum, 1);
  EXPECT_EQ(s.m_byVanishValue, 1);
  EXPECT_EQ(s.m_sLife, 1);
  EXPECT_EQ(s.m_sGraphic, 1);
  EXPECT_EQ(s.m_sSpeed, 20);
  EXPECT_EQ(s.m_nPower, 1);
  EXPECT_EQ(s.m_cGiant, 1);
  EXPECT_EQ(s.m_wEffect, 1);
  EXPECT_EQ(Cmd().m_wTime, 1);
  EXPECT_EQ(Cmd().m_wAnime, 1);
  EXPECT_EQ(Cmd().m_wSound, 1);
}

// The formation decides its parameters' labels, ranges and defaults, the
// aim check, whom the formation refers to and which target.
TEST_F(CmdShotDlgTest, FormationRules) {
  // The three parameters are chosen to lie outside the ranges of formation 3: 45 and 99 are shown
  // as 40, and 0 is shown as 1.
  const cEdCmd start = ShotCmd(kCmdShot, [](cEdShot& s) {
    s.m_byForm = 3;
    s.m_wFormParam[0] = 45;
    s.m_wFormParam[1] = 0;
    s.m_wFormParam[2] = 99;
    s.m_byOrigin = 1;
  });
  // Takes the expected texts by value and copies them into the step, because the step runs later,
  // inside Edit, when the argument is gone.
  const auto params = [](std::vector<std::string> want) {
    return [want](const DlgView& v) {
      for (size_t i = 0; i < 3; ++i) EXPECT_EQ(v.Text(kFormEdits[i]), want[i]) << i;
    };
  };
  EXPECT_EQ(Edit(start, kShotTemplate,
                 DlgScript()
                     .Then([](const DlgView& v) {
                       EXPECT_EQ(v.Text(1151), "間隔(hbl)");
                       EXPECT_EQ(v.Text(1152), "列の数");
                       EXPECT_EQ(v.Text(1153), "列の間隔(hbl)");
                       EXPECT_TRUE(v.Enabled(1136));
                       // The target 1484 is usable only while the aim check is on and, in
                       // formations that open 1136, while that list stands at entry 0. The record
                       // starts with origin 1, so it is locked here although the aim check is set.
                       EXPECT_FALSE(v.Enabled(1484));
                       EXPECT_FALSE(v.Enabled(1063));
                       EXPECT_EQ(v.Checked(1063), 1);
                     })
                     .Then(params({"40", "1", "40"}))
                     .SelectCombo(12641, 2)
                     .Then([](const DlgView& v) {
                       // Formation 2 has a single parameter. The other two edits lose their label,
                       // are locked and show 0.
                       EXPECT_EQ(v.Text(1151), "角度");
                       EXPECT_EQ(v.Text(1152), "");
                       EXPECT_FALSE(v.Enabled(1042));
                       EXPECT_FALSE(v.Enabled(1043));
                       EXPECT_TRUE(v.Enabled(1063));
                       EXPECT_TRUE(v.Enabled(1062));
                       EXPECT_FALSE(v.Enabled(1136));
                     })
                     .Then(params({"30", "0", "0"}))
                     .SelectCombo(12641, 3)
                     .Then(params({"0", "1", "0"}))
                     .SelectCombo(12641, 4)
                     .Then([](const DlgView& v) {
                       for (int nId : kFormEdits) EXPECT_FALSE(v.Enabled(nId)) << nId;
                       EXPECT_FALSE(v.Enabled(1063));
                       // Formation 4 forces the aim check off and formations 3 and 5 force it on;
                       // in all three the user cannot change it.
                       EXPECT_EQ(v.Checked(1063), 0);
                       EXPECT_FALSE(v.Enabled(1484));
                     })
                     .SelectCombo(12641, 5)
                     .Then([](const DlgView& v) {
                       EXPECT_EQ(v.Checked(1063), 1);
                       EXPECT_FALSE(v.Enabled(1063));
                       EXPECT_TRUE(v.Enabled(1136));
                       EXPECT_FALSE(v.Enabled(1484));
                     })
                     .Then(params({"6", "0", "0"}))
                     .SelectCombo(1136, 0)
                     .Then([](const DlgView& v) { EXPECT_TRUE(v.Enabled(1484)); })
                     .SelectCombo(12641, 0)
                     .Then([](const DlgView& v) {
                       // Formation 0 gives the aim check back to the user and locks 1136. The
                       // click that follows clears the check, which locks the target again.
                       EXPECT_TRUE(v.Enabled(1063));
                       EXPECT_TRUE(v.Enabled(1484));
                       EXPECT_FALSE(v.Enabled(1136));
                     })
                     .Click(1063)
                     .Then([](const DlgView& v) { EXPECT_FALSE(v.Enabled(1484)); })
                     .SelectCombo(12641, 1)
                     .Then([](const DlgView& v) { EXPECT_FALSE(v.Enabled(1062)); })
                     .SelectCombo(12641, 3)
                     .Ok()),
            1);
  const cEdShot& s = *Cmd().m_spShot;
  EXPECT_EQ(s.m_byForm, 3);
  // Returning to formation 3 loads its defaults 0, 1, 0 and does not bring back the 40, 1, 40
  // shown at first.
  EXPECT_EQ(s.m_wFormParam[0], 0);
  EXPECT_EQ(s.m_wFormParam[1], 1);
  EXPECT_EQ(s.m_wFormParam[2], 0);
  // The check was cleared by hand under formation 0, but the last switch to formation 3 set it
  // again, and that is what OK saves.
  EXPECT_EQ(s.m_bAimTarget, 1);
  EXPECT_EQ(s.m_byOrigin, 0);
}

// The movement type relabels and re-ranges its three edits; a type the
// table lacks shows nothing, saves its parameters as 0 and keeps itself.
TEST_F(CmdShotDlgTest, MovementTypeRules) {
  const cEdCmd start = ShotCmd(kCmdShot, [](cEdShot& s) {
    // The list has ten entries, so 12 matches none of them and the selection is -1.
    s.m_byMove = 12;
    s.m_wMoveParam[0] = 5;
  });
  EXPECT_EQ(Edit(start, kShotTemplate,
                 DlgScript()
                     .Then([](const DlgView& v) {
                       EXPECT_EQ(v.ComboSel(1265), -1);
                       for (int nId : kMoveEdits) EXPECT_FALSE(v.Enabled(nId)) << nId;
                       EXPECT_EQ(v.Text(1044), "0");
                     })
                     .Ok()),
            1);
  // OK must not write the selection of -1 over the type. The type survives, while its parameter
  // falls from 5 to 0.
  EXPECT_EQ(Cmd().m_spShot->m_byMove, 12);
  EXPECT_EQ(Cmd().m_spShot->m_wMoveParam[0], 0);

  EXPECT_EQ(Edit(ShotCmd(kCmdShot, [](cEdShot&) {}), kShotTemplate,
                 DlgScript()
                     .SelectCombo(1265, 8)
                     .Then([](const DlgView& v) {
                       EXPECT_EQ(v.Text(1154), "波の最大(hbl)");
                       EXPECT_EQ(v.Text(1155), "波の速度");
                       EXPECT_EQ(v.Text(1156), "開始角度");
                       EXPECT_EQ(v.Text(1044), "4");
                       // Of the two types tried here, 1483 is open for type 6 and locked for type
                       // 8.
                       EXPECT_FALSE(v.Enabled(1483));
                     })
                     .SetText(1044, "999")
                     .SetText(1058, "999")
                     .SetText(1060, "999")
                     .SelectCombo(1265, 6)
                     .Then([](const DlgView& v) { EXPECT_TRUE(v.Enabled(1483)); })
                     .SelectCombo(1265, 8)
                     .SetText(1044, "999")
                     .SetText(1058, "999")
                     .SetText(1060, "999")
                     .Ok()),
            1);
  const cEdShot& s = *Cmd().m_spShot;
  // 999 is above each maximum, so the saved values are the limits themselves: 100 and 100 for
  // height and speed, and 359 for the start angle, the last whole degree before a full turn.
  EXPECT_EQ(s.m_wMoveParam[0], 100);
  EXPECT_EQ(s.m_wMoveParam[1], 100);
  EXPECT_EQ(s.m_wMoveParam[2], 359);

  // Starts from the result of the run before, whose third parameter is 359, so the 0 expected
  // afterwards has to come from switching to type 0.
  EXPECT_EQ(Edit(Cmd(), kShotTemplate,
                 DlgScript()
                     .SelectCombo(1265, 0)
                     .Then([](const DlgView& v) {
                       for (int nId : kMoveEdits) EXPECT_FALSE(v.Enabled(nId)) << nId;
                       EXPECT_EQ(v.Text(1154), "");
                     })
                     .Ok()),
            1);
  EXPECT_EQ(Cmd().m_spShot->m_wMoveParam[2], 0);
}

// The item a hit yields: "なし" disables the entry list and keeps it; a
// palette lists its items from entry 1; a common palette entry offers no
// stage palette.
TEST_F(CmdShotDlgTest, HitItemPalettes) {
  std::vector<std::string> vCommon, vStage;
  MakeNumNameList(vCommon, CommonPlt().m_vItem);
  MakeNumNameList(vStage, StagePlt().m_vItem);
  // The next line reads the first entry, so an empty stage palette has to stop the test.
  ASSERT_FALSE(vStage.empty());
  // The names start at 001, so list position 0 stands for item 1. That is why a selection of 0
  // further down goes with a saved m_wItem of 1.
  ASSERT_EQ(vStage[0].substr(0, 4), "001 ");
  const cEdCmd start = ShotCmd(kCmdShot, [](cEdShot& s) {
    s.m_byItemPalette = 1;
    s.m_wItem = 1;
  });
  EXPECT_EQ(Edit(start, kShotTemplate,
                 DlgScript()
                     .Then([&](const DlgView& v) {
                       EXPECT_TRUE(v.Enabled(12640));
                       EXPECT_EQ(v.ComboItems(12640), vCommon);
                     })
                     .SelectCombo(1270, 0)
                     .Then([&](const DlgView& v) {
                       // Choosing no palette locks the list but leaves the common names in it, so
                       // the list is refilled only when a palette is chosen.
                       EXPECT_FALSE(v.Enabled(12640));
                       EXPECT_EQ(v.ComboItems(12640), vCommon);
                     })
                     .SelectCombo(1270, 2)
                     .Then([&](const DlgView& v) {
                       EXPECT_TRUE(v.Enabled(12640));
                       EXPECT_EQ(v.ComboItems(12640), vStage);
                       EXPECT_EQ(v.ComboSel(12640), 0);
                     })
                     .Ok()),
            1);
  EXPECT_EQ(Cmd().m_spShot->m_byItemPalette, 2);
  EXPECT_EQ(Cmd().m_spShot->m_wItem, 1);

  // The dialog takes its palette choices from this global, so it must be set before the dialog
  // opens. It is put back at the end; a failed EXPECT does not return early, so the restoring line
  // is still reached.
  g_StageEdit.g_nEditFrom = kEditFromCommonPlt;
  EXPECT_EQ(Edit(start, kShotTemplate,
                 DlgScript()
                     .Then([](const DlgView& v) {
                       EXPECT_EQ(v.ComboItems(1270), (std::vector<std::string>{"なし", "コモンパレット"}));
                     })
                     .Cancel()),
            0);
  g_StageEdit.g_nEditFrom = kEditFromMap;
}

// The preview shows the cell of the typed graphic on black, only what lies
// inside the sheet; the picker's chip is the graphic number.
TEST_F(CmdShotDlgTest, GraphicPreviewAndPicker) {
  const cMemDC& sheet = g_EditBmp[kEditSheetShot];
  // The positions below depend on this width. Graphics run down 30 rows of 16 pixels and then move
  // 32 pixels to the right: 31 lies at (32, 16), 29 at (0, 464) and 15 at (0, 240). Graphic 120
  // would start at x = 128, just past the edge.
  ASSERT_EQ(sheet.m_nWidth, 128);
  const CellPicture cell31(sheet, 32, 16), cell29(sheet, 0, 464), cell15(sheet, 0, 240), none(sheet, 999, 0);
  // Two picker scripts are queued, and each click on 1446 uses one in order. The first click at
  // (5, 5) gives graphic 1, the second at (40, 5) gives graphic 15.
  harness_.On(IDD_CHIP_PICK, DlgScript().Then([](const DlgView& v) {
    SendMessageA(v.Dlg(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
  }));
  harness_.On(IDD_CHIP_PICK, DlgScript().Then([](const DlgView& v) {
    SendMessageA(v.Dlg(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(40, 5));
  }));
  const cEdCmd start = ShotCmd(kCmdShot, [](cEdShot& s) { s.m_sGraphic = 7; });
  EXPECT_EQ(Edit(start, kShotTemplate,
                 DlgScript()
                     .SetText(1036, "31")
                     .Then([&](const DlgView& v) { ExpectPreview(v, cell31, true); })
                     .SetText(1036, "29")
                     .Then([&](const DlgView& v) { ExpectPreview(v, cell29, true); })
                     .SetText(1036, "120")
                     .Then([&](const DlgView& v) { ExpectPreview(v, none, false); })
                     .Click(1446)
                     .Then([](const DlgView& v) { EXPECT_EQ(v.Text(1036), "1"); })
                     .Click(1446)
                     .Then([&](const DlgView& v) {
                       EXPECT_EQ(v.Text(1036), "15");
                       ExpectPreview(v, cell15, true);
                     })
                     .Cancel()),
            0);
  // Cancel after a pick leaves the command as it was.
  EXPECT_EQ(Bytes(Cmd()), Bytes(start));

  // A wider sheet has the cell of graphic 120.
  cMemDC& wide = g_EditBmp[kEditSheetShot];
  // The old bitmap is released before the wider one is made in the same object. The cells compared
  // above hold copies and do not depend on it.
  wide.Release();
  // 160 pixels leave room for the column at x = 128, and 480 keeps the 30 rows, so graphic 120 now
  // fits completely.
  ASSERT_EQ(wide.CreateDib(160, 480, 32, 0), 1);
  wide.Fill(RGB(0, 0, 0));
  for (int y = 0; y < 16; ++y) {
    // The fixed blue of 200 keeps each pixel of the cell lit, even at x = 0 and y = 0, where red
    // and green are 0.
    for (int x = 0; x < 16; ++x) SetPixel(wide.m_hDC, 128 + x, y, RGB(x * 16, y * 16, 200));
  }
  // The cell is copied on construction, so this must come after the painting.
  const CellPicture cell120(wide, 128, 0);
  EXPECT_EQ(Edit(start, kShotTemplate,
                 DlgScript()
                     .SetText(1036, "120")
                     .Then([&](const DlgView& v) { ExpectPreview(v, cell120, true); })
                     .Cancel()),
            0);
}

// An existing shot, sword or summon without its shot part is edited on a
// default one that only OK hands over.
TEST_F(CmdShotDlgTest, MissingShotPartArrivesOnlyWithOk) {
  const struct {
    int nKind, nTemplate;
  } cases[] = {
      {kCmdShot, kShotTemplate}, {kCmdSword, kSwordTemplate}, {kCmdSummonBlock, 258}, {kCmdSummonChara, 256}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.nKind);
    const cEdCmd start = KindCmd(c.nKind);
    // The same script runs for all four dialogs, although not each of them has both fields; the
    // checks after OK tell which value should have arrived.
    EXPECT_EQ(Edit(start, c.nTemplate, DlgScript().SetText(1256, "5").SetText(1069, "9").Cancel()), 0);
    EXPECT_EQ(Cmd().m_spShot, nullptr);
    EXPECT_EQ(Edit(start, c.nTemplate, DlgScript().SetText(1256, "5").SetText(1069, "9").Ok()), 1);
    ASSERT_NE(Cmd().m_spShot, nullptr);
    // The sword has no count, the summons no layer.
    EXPECT_EQ(Cmd().m_spShot->m_byZ, c.nKind <= kCmdSword ? 5 : 0);
    EXPECT_EQ(Cmd().m_spShot->m_byNum, c.nKind == kCmdSword ? 0 : 9);
  }
}

// A sword takes its time from its sword type, capped at 9999; without
// sword types the time shows and saves the edit's minimum.
TEST_F(CmdShotDlgTest, SwordTimeFollowsTheType) {
  // The reference changes the loaded database itself, so the types have to be filled in before the
  // dialog that lists them is opened.
  std::vector<cSwordType>& types = g_Database.m_vSwordType;
  types.resize(2);
  types[0].m_vPos.resize(2);
  // The time of a type is the sum over its positions: 3 + 4 = 7 for the first type, while 9000 +
  // 2000 = 11000 for the second is cut to 9999.
  types[0].m_vPos[0].m_nTime = 3;
  types[0].m_vPos[1].m_nTime = 4;
  // assign replaces any positions the sample project may have for this type, so both start from a
  // default cSwordPos.
  types[1].m_vPos.assign(2, cSwordPos());
  types[1].m_vPos[0].m_nTime = 9000;
  types[1].m_vPos[1].m_nTime = 2000;
  types[1].m_strName = "大剣";
  EXPECT_EQ(New(kCmdSword, kSwordTemplate,
                DlgScript()
                    .Then([](const DlgView& v) {
                      EXPECT_EQ(v.Title(), "ソード");
                      EXPECT_EQ(v.Text(1113), "7");
                      // The time edit is locked because its value follows the type chosen in 1221.
                      EXPECT_FALSE(v.Enabled(1113));
                      EXPECT_EQ(v.ComboSel(1221), 0);
                      EXPECT_EQ(v.ComboItems(1221).at(1), "02 大剣");
                      EXPECT_EQ(v.Text(1065), "10");
                      EXPECT_EQ(v.Text(1256), "3");
                      EXPECT_EQ(v.Checked(1148), 1);
                      EXPECT_FALSE(v.Enabled(1261));
                      EXPECT_EQ(v.ComboSel(1230), 1);
                    })
                    .SelectCombo(1221, 1)
                    .Then([](const DlgView& v) { EXPECT_EQ(v.Text(1113), "9999"); })
                    .Ok()),
            1);
  const cEdShot& s = *Cmd().m_spShot;
  // The script sets none of these three, so they are the values a new sword is given on its own.
  EXPECT_EQ(s.m_bPierceBlock, 1);
  EXPECT_EQ(s.m_bPierceChara, 1);
  EXPECT_EQ(s.m_byMove, 1);
  EXPECT_EQ(Cmd().m_wTime, 9999);

  cEdCmd old = ShotCmd(kCmdSword, [](cEdShot&) {});
  // 50 fits neither type, so the 7 shown on opening and saved by OK proves that an old time is
  // replaced even when nothing is edited.
  old.m_wTime = 50;
  EXPECT_EQ(Edit(old, kSwordTemplate,
                 DlgScript().Then([](const DlgView& v) { EXPECT_EQ(v.Text(1113), "7"); }).Ok()),
            1);
  EXPECT_EQ(Cmd().m_wTime, 7);

  // With the list empty there is no position to add up, so the sum has no source and the edit
  // falls back to 1. The same command with time 50 is used again, to show that its old time is not
  // kept.
  types.clear();
  EXPECT_EQ(Edit(old, kSwordTemplate,
                 DlgScript()
                     .Then([](const DlgView& v) {
                       EXPECT_TRUE(v.ComboItems(1221).empty());
                       EXPECT_EQ(v.Text(1113), "1");
                     })
                     .Ok()),
            1);
  EXPECT_EQ(Cmd().m_wTime, 1);
}

}  // namespace
}  // namespace qvtest
