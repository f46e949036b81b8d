// The wait, movement, direction change and jump dialogs with real windows
// on a fresh copy of the sample project, opened through the command kind
// chooser as a flow page opens them; the commands are read back.
#include <gtest/gtest.h>

#include "data_model/cmd_kind.h"
#include "data_model/database.h"
#include "data_model/ed_move.h"
#include "editor/flow_editors/cmd_kind_buttons.h"
#include "tests/data_model/record_bytes.h"
#include "tests/editor/flow_editors/cmd_test_dlgs_win.h"
#include "tests/support/dlg_script_win.h"
#include "tests/support/editor_project.h"
#include "tests/support/editor_seams.h"
#include "tests/support/platform_host.h"

namespace qvtest {
namespace {

// The kinds with the shared blocks, and their templates.
struct KindDlg {
  // Handed to MoveCmd or New and also used as the SCOPED_TRACE label, so a failure inside a loop
  // names the kind it happened on.
  int nKind;
  int nTemplate;
};
// Both loops over this table expect the same control ids and the same opening values in each
// dialog, so a kind belongs here only if its dialog shares them. The circle kind stays out because
// its dialog opens with 1126 at entry 1, and the cancel kind because template 273 has no 1126.
const KindDlg kBlockKinds[] = {{kCmdMoveLine, 208},
                               {kCmdMoveGround, 259},
                               {kCmdMoveCharge, 261},
                               {kCmdMoveHoming, 214},
                               {kCmdMoveAvoid, 262}};

class CmdMoveDlgTest : public CmdDlgTest {
 protected:
  // A command of the kind with a movement part.
  static cEdCmd MoveCmd(int nKind) {
    cEdCmd cmd = KindCmd(nKind);
    // The movement part has to exist before the distance is set through it two lines below.
    cmd.NewEdMove();
    // Time 5 and distance 4 differ from what the tests type, so a write shows in the result: the
    // time and distance test ends with 1 and 64, the ratio test with distance 1.
    cmd.m_wTime = 5;
    cmd.m_spMove->m_sDist = 4;
    return cmd;
  }
};

// Speed and distance refuse a ratio under 0.1 with the error box and keep
// the dialog and the command as they were; 1 hbl at 160 is exactly 0.1.
TEST_F(CmdMoveDlgTest, SpeedAndDistanceRefuseATooSmallRatio) {
  const cEdCmd start = MoveCmd(kCmdMoveLine);
  // Picks setting type 2 (speed and distance) with distance 1 and leaves the speed open. One hbl
  // counts as 16 dots, so 160 gives 16 / 160 = 0.10 and passes, while 161 gives about 0.099 and is
  // refused.
  const auto setUp = [](const char* pSpeed) {
    return DlgScript().SelectCombo(1126, 2).SetText(1122, "1").SelectCombo(1131, 0).SetText(1118, pSpeed);
  };
  // The refused OK leaves the dialog running, so the script needs the Cancel at its end to get
  // out, and the result is therefore 0. The step between them proves that the first OK did not
  // close the window.
  EXPECT_EQ(Edit(start, 208, setUp("161").Ok().Then([](const DlgView& v) { EXPECT_TRUE(Open(v)); }).Cancel()),
            0);
  // Taking the boxes also empties the record. The check after the second run relies on that to see
  // the boxes of its own run alone.
  const std::vector<ShownBox> boxes = TakeShownBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "「距離÷速度」を0.10以上、または-0.10以下にして下さい！");
  EXPECT_EQ(boxes[0].caption, "エラー");
  // Comparing the bytes of the whole command covers each stored field, not just the speed and
  // distance that were typed.
  EXPECT_EQ(Bytes(Cmd()), Bytes(start));

  EXPECT_EQ(Edit(start, 208,
                 setUp("160")
                     .Then([](const DlgView& v) {
                       // The label rounds to two decimals here, whereas the time and distance type
                       // shows its quotient with one, as in 1024.0.
                       EXPECT_EQ(v.Text(1440), "距離(dot)÷速度　＝　0.10 (※分身は無視)");
                       EXPECT_EQ(v.Text(1441), "※距離(dot)÷速度を0.10以上(-0.10以下)にすること");
                       EXPECT_FALSE(v.Enabled(1113));
                     })
                     .Ok()),
            1);
  EXPECT_TRUE(TakeShownBoxes().empty());
  // The stored mode is the index chosen in 1126, so reordering that list would change the meaning
  // of saved commands.
  EXPECT_EQ(Cmd().m_spMove->m_bySpeedMode, 2);
  EXPECT_EQ(Cmd().m_spMove->m_sSpeed, 160);
  EXPECT_EQ(Cmd().m_spMove->m_sDist, 1);
}

// Time and distance ask above 600 dots per tenth: "いいえ" keeps the
// dialog with nothing written, "はい" closes with the values written.
TEST_F(CmdMoveDlgTest, TimeAndDistanceAskAboveTheLimit) {
  const cEdCmd start = MoveCmd(kCmdMoveCharge);
  // The answers are used up in order: the first OK meets IDNO and stays open, the second meets
  // IDYES and closes. Swapped, the dialog would already close at the first OK and the steps after
  // it would have no window to look at.
  SetBoxAnswers({IDNO, IDYES});
  EXPECT_EQ(Edit(start, 261,
                 DlgScript()
                     .SelectCombo(1126, 1)
                     .SetText(1122, "64")
                     .SetText(1113, "1")
                     .Then([](const DlgView& v) {
                       // 64 hbl are 64 * 16 = 1024 dots, and divided by time 1 that is 1024.0,
                       // well above the limit of 600.
                       EXPECT_EQ(v.Text(1440), "距離(dot)÷時間　＝　1024.0 (※分身は無視)");
                       EXPECT_FALSE(v.Enabled(1118));
                     })
                     .Ok()
                     .Then([this](const DlgView& v) {
                       // This step runs while the dialog is still open, so Cmd() shows whether the
                       // refused OK wrote anything early. A freshly built MoveCmd serves as the
                       // reference because it yields the same values each time.
                       EXPECT_TRUE(Open(v));
                       EXPECT_EQ(Bytes(Cmd()), Bytes(MoveCmd(kCmdMoveCharge)));
                     })
                     .Ok()),
            1);
  const std::vector<ShownBox> boxes = TakeShownBoxes();
  ASSERT_EQ(boxes.size(), 2u);
  // Both boxes must carry the same text: the question is asked again on the second OK instead of
  // being remembered from the first.
  for (const ShownBox& b : boxes) {
    EXPECT_EQ(b.caption, "警告");
    EXPECT_EQ(b.text,
              "なるべく「距離÷時間」を-"
              "600～600にして下さい！\nそうしないと速度制限がかかって、移動距離も指定した「距離」"
              "より短くなります。\nそれでもこの設定でよろしいですか？");
  }
  EXPECT_EQ(Cmd().m_wTime, 1);
  EXPECT_EQ(Cmd().m_spMove->m_sDist, 64);
  EXPECT_EQ(Cmd().m_spMove->m_bySpeedMode, 1);
}

// The blocks' enables in every dialog that has them: the setting type
// names the two of time, speed and distance given; inertia follows 1143,
// the animation list "その他".
TEST_F(CmdMoveDlgTest, BlockEnablesFollowTheControls) {
  for (const KindDlg& k : kBlockKinds) {
    SCOPED_TRACE(k.nKind);
    const cEdCmd start = MoveCmd(k.nKind);
    // Returns the step instead of running the checks. The type is captured by value because the
    // step is called later, from inside Edit, when the parameter of this lambda no longer exists.
    const auto expectType = [](int nType) {
      return [nType](const DlgView& v) {
        // Type 0 gives time and speed and locks the distance group, type 1 gives time and distance
        // and locks the speed, type 2 gives speed and distance and locks the time. Each group is
        // checked with its companion controls, so one left behind shows up by id.
        EXPECT_EQ(v.Enabled(1113), nType != 2);
        EXPECT_EQ(v.Enabled(1115), nType != 2);
        EXPECT_EQ(v.Enabled(1118), nType != 1);
        EXPECT_EQ(v.Enabled(1120), nType != 1);
        for (int nId : {1122, 11240, 1131, 1440, 1441}) EXPECT_EQ(v.Enabled(nId), nType != 0) << nId;
      };
    };
    EXPECT_EQ(Edit(start, k.nTemplate,
                   DlgScript()
                       .Then(expectType(0))
                       .Then([](const DlgView& v) {
                         // 1143 starts unchecked, which locks 1139 and 1141; their texts are
                         // filled in all the same, as the 1.0 below shows.
                         EXPECT_FALSE(v.Enabled(1139));
                         EXPECT_FALSE(v.Enabled(1141));
                         EXPECT_EQ(v.Text(1141), "1.0");
                         EXPECT_FALSE(v.Enabled(1263));
                         EXPECT_EQ(v.ComboItems(1263).at(0), "なし（変更しない）");
                         // The list is as long as the animation table, so the text for no change
                         // stands in the place of entry 0 and is not an extra line in front. An
                         // extra line would shift each later index by one.
                         EXPECT_EQ(v.ComboItems(1263).size(), g_Database.m_vAnime.size());
                       })
                       .SelectCombo(1126, 1)
                       .Then(expectType(1))
                       .SelectCombo(1126, 2)
                       .Then(expectType(2))
                       .Click(1143)
                       .SelectCombo(1264, 2)
                       .Then([](const DlgView& v) {
                         EXPECT_TRUE(v.Enabled(1139));
                         EXPECT_TRUE(v.Enabled(1141));
                         EXPECT_TRUE(v.Enabled(1263));
                       })
                       .SelectCombo(1264, 1)
                       .Click(1143)
                       .Then([](const DlgView& v) {
                         // The second click on 1143 undoes the first, and entry 1 of 1264 locks
                         // the animation list again. This shows that the enables follow the
                         // controls in both directions.
                         EXPECT_FALSE(v.Enabled(1263));
                         EXPECT_FALSE(v.Enabled(1139));
                       })
                       .Cancel()),
              0);
    EXPECT_EQ(Bytes(Cmd()), Bytes(start));
  }
}

// The straight movement's direction rules, and what OK writes of the
// boxes they uncheck.
TEST_F(CmdMoveDlgTest, StraightDirectionRules) {
  cEdCmd start = MoveCmd(kCmdMoveLine);
  // Both mirror flags start at 1, so the zeros expected at the end can come only from the dialog
  // unchecking them.
  start.m_spMove->m_bMirrorX = 1;
  start.m_spMove->m_bMirrorY = 1;
  EXPECT_EQ(Edit(start, 208,
                 DlgScript()
                     .SelectCombo(1128, 12)
                     .Then([](const DlgView& v) {
                       // Entry 12 of 1128 locks 1150 and entry 3 frees it again. The target
                       // controls 1129 and 1135 stay locked as long as 1127 has not been switched.
                       EXPECT_FALSE(v.Enabled(1150));
                       EXPECT_TRUE(v.Enabled(1398));
                       EXPECT_FALSE(v.Enabled(1129));
                       EXPECT_FALSE(v.Enabled(1135));
                     })
                     .SelectCombo(1128, 3)
                     .Then([](const DlgView& v) { EXPECT_TRUE(v.Enabled(1150)); })
                     .SelectCombo(1127, 1)
                     .Then([](const DlgView& v) {
                       // Entry 1 of 1127 swaps the two groups: the fixed direction is locked and
                       // the target controls open. The mirror boxes are still checked here, so the
                       // switch by itself does not clear them.
                       EXPECT_FALSE(v.Enabled(1128));
                       EXPECT_FALSE(v.Enabled(1398));
                       for (int nId : {1129, 1151, 1397, 1149, 1146, 1147, 1150, 1135, 1137, 1144, 1145})
                         EXPECT_TRUE(v.Enabled(nId)) << nId;
                       EXPECT_EQ(v.Checked(1144), 1);
                       EXPECT_EQ(v.Checked(1145), 1);
                     })
                     .Click(1397)
                     .Then([](const DlgView& v) {
                       // Checking 1397 trades 1135, 1137 and 1144 for 1388 and 1390 but leaves
                       // 1145 usable. The click after this step takes it back before the target
                       // type is chosen.
                       for (int nId : {1135, 1137, 1144}) EXPECT_FALSE(v.Enabled(nId)) << nId;
                       for (int nId : {1388, 1390, 1145}) EXPECT_TRUE(v.Enabled(nId)) << nId;
                     })
                     .Click(1397)
                     .SelectCombo(1129, 2)
                     .Then([](const DlgView& v) {
                       // Target type 2 not only locks the mirror boxes but unchecks them, and OK
                       // saves that state.
                       for (int nId : {1144, 1145}) {
                         EXPECT_FALSE(v.Enabled(nId)) << nId;
                         EXPECT_EQ(v.Checked(nId), 0) << nId;
                       }
                     })
                     .Ok()),
            1);
  const cEdMove& m = *Cmd().m_spMove;
  EXPECT_EQ(m.m_bySetType, 1);
  // Direction 3 was picked before 1127 locked the list, and OK still writes it: a locked control
  // keeps and saves its value.
  EXPECT_EQ(m.m_byDir, 3);
  EXPECT_EQ(m.m_byTargetType, 2);
  EXPECT_EQ(m.m_bTargetX, 1);
  EXPECT_EQ(m.m_bMirrorX, 0);
  EXPECT_EQ(m.m_bMirrorY, 0);
}

// New movement commands: a fresh movement part, time 1 and a maximum
// speed of 200 although the part's own default is 0.
TEST_F(CmdMoveDlgTest, NewMovementCommandsOpenWithTheirDefaults) {
  for (const KindDlg& k : kBlockKinds) {
    SCOPED_TRACE(k.nKind);
    EXPECT_EQ(New(k.nKind, k.nTemplate,
                  DlgScript()
                      .Then([](const DlgView& v) {
                        // The 200 belongs to new commands. An existing command that lacks its part
                        // gets 0 instead, as MissingMovementPartArrivesOnlyWithOk checks.
                        EXPECT_EQ(v.Text(1139), "200");
                        EXPECT_EQ(v.Text(1113), "1");
                      })
                      .Ok()),
              1);
    ASSERT_NE(Cmd().m_spMove, nullptr);
    EXPECT_EQ(Cmd().m_spMove->m_sMaxSpeed, 200);
    EXPECT_EQ(Cmd().m_wTime, 1);
  }
  EXPECT_EQ(New(kCmdMoveCircle, 260,
                DlgScript()
                    .Then([](const DlgView& v) {
                      // The circle dialog reads 1126 the other way round than the shared blocks:
                      // entry 1 gives the speed and locks the time, entry 0 gives the time and
                      // locks the speed.
                      EXPECT_EQ(v.ComboSel(1126), 1);
                      EXPECT_EQ(v.Text(1118), "20");
                      EXPECT_EQ(v.Text(1382), "0");
                      EXPECT_EQ(v.Text(1124), "360");
                      EXPECT_EQ(v.Text(1183), "6");
                      EXPECT_FALSE(v.Enabled(1113));
                      EXPECT_FALSE(v.Enabled(1115));
                      EXPECT_TRUE(v.Enabled(1118));
                      EXPECT_TRUE(v.Enabled(1120));
                      EXPECT_FALSE(v.Enabled(1263));
                    })
                    .SelectCombo(1126, 0)
                    .SelectCombo(1265, 2)
                    .Then([](const DlgView& v) {
                      EXPECT_TRUE(v.Enabled(1113));
                      EXPECT_FALSE(v.Enabled(1118));
                      EXPECT_TRUE(v.Enabled(1263));
                    })
                    .SetText(1183, "25")
                    .SetText(1386, "-20")
                    .Ok()),
            1);
  const cEdMove& c = *Cmd().m_spMove;
  EXPECT_EQ(c.m_bySpeedMode, 0);
  // The speed was locked when OK was pressed, yet its 20 is still saved.
  EXPECT_EQ(c.m_sSpeed, 20);
  EXPECT_EQ(c.m_sDist, 360);
  // The circle kind keeps the value of 1183 in m_sHoming. The typed 25 is cut to 20, while the -20
  // typed into 1386 passes unchanged into m_sHomingClone.
  EXPECT_EQ(c.m_sHoming, 20);
  EXPECT_EQ(c.m_sHomingClone, -20);
  EXPECT_EQ(c.m_byAnimeType, 2);
  EXPECT_EQ(Cmd().m_wTime, 1);
}

// The homing inaccuracy and its increment take no negative value.
TEST_F(CmdMoveDlgTest, HomingInaccuracyRefusesNegatives) {
  // Negative input does not stop OK; it is raised to 0 in both fields. In the second run 7 passes
  // as typed, but 12 in 1171 comes back as 10, the upper limit of the increment.
  EXPECT_EQ(Edit(MoveCmd(kCmdMoveHoming), 214, DlgScript().SetText(1169, "-3").SetText(1171, "-5").Ok()), 1);
  EXPECT_EQ(Cmd().m_spMove->m_sHoming, 0);
  EXPECT_EQ(Cmd().m_spMove->m_sHomingClone, 0);
  EXPECT_EQ(Edit(MoveCmd(kCmdMoveHoming), 214, DlgScript().SetText(1169, "7").SetText(1171, "12").Ok()), 1);
  EXPECT_EQ(Cmd().m_spMove->m_sHoming, 7);
  EXPECT_EQ(Cmd().m_spMove->m_sHomingClone, 10);
}

// Switching movement off edits only parallel and time, on template 273,
// whatever its movement part holds: no question, no check.
TEST_F(CmdMoveDlgTest, MovementOffTakesAnyTimeWithoutAQuestion) {
  cEdCmd start = MoveCmd(kCmdMoveCancel);
  // Mode 2 is the one whose ratio the line dialog checks, and speed 0 leaves nothing to divide by.
  // If this dialog ran that check, OK could not pass silently.
  start.m_spMove->m_bySpeedMode = 2;
  start.m_spMove->m_sSpeed = 0;
  // The movement part is saved by itself, because time and parallel around it are meant to change
  // while the part must come through byte for byte.
  const std::string moveBytes = WriteBytes(*start.m_spMove);
  EXPECT_EQ(Edit(start, 273,
                 DlgScript()
                     .Then([](const DlgView& v) {
                       EXPECT_FALSE(v.Exists(1126));
                       EXPECT_EQ(v.Title(), "移動の無効化");
                     })
                     .SetText(1113, "9999")
                     .Click(1117)
                     .Ok()),
            1);
  EXPECT_EQ(Cmd().m_wTime, 9999);
  EXPECT_EQ(Cmd().m_bParallel, 1);
  EXPECT_EQ(WriteBytes(*Cmd().m_spMove), moveBytes);
  // A new one still gets its movement part.
  EXPECT_EQ(New(kCmdMoveCancel, 273, DlgScript().Ok()), 1);
  ASSERT_NE(Cmd().m_spMove, nullptr);
  EXPECT_EQ(Cmd().m_spMove->m_sMaxSpeed, 200);
}

// Direction change: a new command faces away from the last block hit.
// Jump: a new one is parallel with 0, 100, 7, 0, 4; the jump type
// disables the thresholds and the minimum height, which OK writes back
// unchanged.
TEST_F(CmdMoveDlgTest, DirectionAndJumpDefaultsAndEnables) {
  EXPECT_EQ(New(kCmdTurn, 263,
                DlgScript()
                    .Then([](const DlgView& v) {
                      EXPECT_EQ(v.ComboSel(1127), 11);
                      EXPECT_EQ(v.ComboItems(1127).at(11), "最後にブロックが当たった方の逆を向く");
                      EXPECT_EQ(v.Text(1113), "1");
                      EXPECT_EQ(v.ComboItems(1131).at(0), "なし");
                      EXPECT_EQ(v.ComboItems(1263).at(0), "なし（変更しない）");
                    })
                    .Ok()),
            1);
  // The single parameter of a turn is the index chosen in 1127.
  EXPECT_EQ(Cmd().m_nnParam, std::vector<int32_t>({11}));
  EXPECT_EQ(Cmd().m_wTime, 1);

  EXPECT_EQ(New(kCmdJump, 243,
                DlgScript()
                    .Then([](const DlgView& v) {
                      EXPECT_EQ(v.ComboSel(1178), 0);
                      EXPECT_EQ(v.Text(1309), "100");
                      EXPECT_EQ(v.Text(1305), "7");
                      EXPECT_EQ(v.Text(1311), "0");
                      EXPECT_EQ(v.Text(1307), "4");
                      // Jump type 0 locks three of the four edits and leaves 1305 open; type 2
                      // opens all four.
                      for (int nId : {1309, 1311, 1307}) EXPECT_FALSE(v.Enabled(nId)) << nId;
                      EXPECT_TRUE(v.Enabled(1305));
                    })
                    .SelectCombo(1178, 2)
                    .Then([](const DlgView& v) {
                      for (int nId : {1309, 1311, 1307, 1305}) EXPECT_TRUE(v.Enabled(nId)) << nId;
                    })
                    .SetText(1309, "150")
                    .SelectCombo(1178, 0)
                    .Then([](const DlgView& v) { EXPECT_FALSE(v.Enabled(1309)); })
                    .Ok()),
            1);
  // The order is jump type, 1309, 1305, 1311, 1307. The 150 was typed while type 2 had the edit
  // open and survives the return to type 0, which merely locks it.
  EXPECT_EQ(Cmd().m_nnParam, std::vector<int32_t>({0, 150, 7, 0, 4}));
  EXPECT_EQ(Cmd().m_bParallel, 1);
  EXPECT_EQ(Cmd().m_wTime, 1);
}

// A sound picked in the list plays at once; "なし" plays nothing and
// stores 0.
TEST_F(CmdMoveDlgTest, PickedSoundPlaysAtOnce) {
  // Entry 1 is picked and its path read below, so a table with fewer than two sounds has to end
  // the test here.
  ASSERT_GE(g_Database.m_vSound.size(), 2u);
  RecordingSoundPreview sound;
  for (const KindDlg& k : {KindDlg{kCmdTurn, 263}, KindDlg{kCmdJump, 243}}) {
    SCOPED_TRACE(k.nKind);
    cEdCmd start;
    start.m_cKind = static_cast<int8_t>(k.nKind);
    // FitCmdParams sees nothing but the command, so the kind must be set first for the parameters
    // to fit it.
    FitCmdParams(start);
    // The command already carries sound 1, so picking entry 1 shows that a pick plays even without
    // a change, and the final 0 shows that OK wrote the second pick.
    start.m_wSound = 1;
    // The record is taken after each pick, so the sound of the first cannot be mistaken for one
    // played by the second.
    std::vector<std::string> afterPick, afterNone;
    EXPECT_EQ(Edit(start, k.nTemplate,
                   DlgScript()
                       .SelectCombo(1131, 1)
                       .Then([&](const DlgView&) { afterPick = sound.Take(); })
                       .SelectCombo(1131, 0)
                       .Then([&](const DlgView&) { afterNone = sound.Take(); })
                       .Ok()),
              1);
    EXPECT_EQ(afterPick, std::vector<std::string>({"PlayWave 0 " + g_Database.m_vSound[1].m_strPath}));
    EXPECT_TRUE(afterNone.empty());
    EXPECT_EQ(Cmd().m_wSound, 0);
  }
}

// Cancel after changes leaves an existing command as it was and a new one
// with its defaults only.
TEST_F(CmdMoveDlgTest, CancelWritesNothing) {
  struct Case {
    int nKind, nTemplate, nEditId;
  };
  // The third value is an edit that the dialog of that kind has: 1183 for the circle, 1169 for
  // homing, 1309 for the jump and 1113 for the rest.
  const Case cases[] = {{kCmdWait, 207, 1113},       {kCmdMoveLine, 208, 1113},   {kCmdMoveGround, 259, 1113},
                        {kCmdMoveCircle, 260, 1183}, {kCmdMoveCharge, 261, 1113}, {kCmdMoveHoming, 214, 1169},
                        {kCmdMoveAvoid, 262, 1113},  {kCmdMoveCancel, 273, 1113}, {kCmdTurn, 263, 1113},
                        {kCmdJump, 243, 1309}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nKind);
    // Builds a fresh script on each call, as one is used up by Edit and another by New. 1117 is
    // the parallel box, so a leaked change would turn up in m_bParallel.
    const auto change = [&c]() { return DlgScript().SetText(c.nEditId, "3").Click(1117).Click(1435); };
    const cEdCmd start = MoveCmd(c.nKind);
    EXPECT_EQ(Edit(start, c.nTemplate, change().Cancel()), 0);
    EXPECT_EQ(Bytes(Cmd()), Bytes(start));
    // The new command is left through the close box, while the existing one was left with Cancel,
    // so both ways out are covered.
    EXPECT_EQ(New(c.nKind, c.nTemplate, change().CloseBox()), 0);
    EXPECT_EQ(Cmd().m_wTime, 1);
    EXPECT_EQ(Cmd().m_bParallel, c.nKind == kCmdJump ? 1 : 0);
    EXPECT_EQ(Cmd().m_bSoundInScreen, 1);
    if (c.nKind == kCmdJump) {
      // The script typed 3 into 1309, so the default of 100 proves that the edit was not copied
      // back.
      EXPECT_EQ(Cmd().m_nnParam.at(1), 100);
    }
  }
}

// An existing movement command without its movement part is edited on a
// default one; only OK hands it over.
TEST_F(CmdMoveDlgTest, MissingMovementPartArrivesOnlyWithOk) {
  cEdCmd start = MoveCmd(kCmdMoveLine);
  start.m_spMove.reset();
  // The null part after Cancel shows that the dialog works on a part of its own and does not
  // create one in the command on opening.
  EXPECT_EQ(Edit(start, 208, DlgScript().SetText(1118, "-30").Cancel()), 0);
  EXPECT_EQ(Cmd().m_spMove, nullptr);
  EXPECT_EQ(Edit(start, 208, DlgScript().SetText(1118, "-30").Ok()), 1);
  ASSERT_NE(Cmd().m_spMove, nullptr);
  EXPECT_EQ(Cmd().m_spMove->m_sSpeed, -30);
  // OK does not raise the maximum speed to 200 here, because the command is not new and the part
  // keeps its own default.
  EXPECT_EQ(Cmd().m_spMove->m_sMaxSpeed, 0);
}

}  // namespace
}  // namespace qvtest
