// The command summaries, byte for byte in code page 932, over databases,
// palettes and variable names made for the test.
#include "editor/flow_editors/cmd_summary.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>

#include "data_model/arrange_param.h"
#include "data_model/cmd_kind.h"
#include "data_model/database.h"
#include "data_model/ed_palette.h"
#include "data_model/ed_stage.h"
#include "data_model/globals.h"
#include "editor/flow_editors/cmd_kind_buttons.h"

namespace {

// Gives entry n of a table its name. The table grows to n + 1 entries when it is too short and
// never shrinks, so entries already there stay and new ones below n keep their default names.
// Naming sword type 1 in an empty table leaves an unnamed entry 0 in front of it.
template <class V>
void Name(V& v, size_t n, const char* pName) {
  if (v.size() <= n) v.resize(n + 1);
  v[n].m_strName = pName;
}

// The summaries look names and lengths up in the global database, palettes and variable tables, so
// the fixture plants known entries there before a test and puts the former contents back after it.
// An expected row can only name what SetUp planted or what the built-in label tables hold.
class CmdSummaryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The copies must be taken before the first Name() call below, or TearDown would restore the
    // test's own entries.
    db_ = g_Database;
    common_ = g_CommonPlt;
    stage_ = g_Stage;
    vars_ = g_vGValInfo;
    cDatabase& db = g_Database;
    Name(db.m_vSwordType, 1, "大剣");
    Name(db.m_vAnimeSet, 2, "歩く人");
    Name(db.m_vAnime, 3, "踊り");
    db.m_vAnime[3].m_vFrame.resize(2);
    // The two frames last 5000 + 6000 = 11000, above the 9999 at which the row for this animation
    // is expected to stop.
    db.m_vAnime[3].m_vFrame[0].m_nTime = 5000;
    db.m_vAnime[3].m_vFrame[1].m_nTime = 6000;
    Name(db.m_vEffect, 1, "爆発");
    db.m_vEffect[1].m_vFrame.resize(2);
    // The frames add up to 3 + 4 = 7, the number in brackets in the row "0(7)".
    db.m_vEffect[1].m_vFrame[0].m_nTime = 3;
    db.m_vEffect[1].m_vFrame[1].m_nTime = 4;
    Name(db.m_vEffect, 2, "長い");
    db.m_vEffect[2].m_vFrame.assign(3, cEffectFrame());
    // Three frames of INT32_MAX overflow a 32-bit sum; the row is expected to hold at 2147483647
    // instead of wrapping round.
    for (cEffectFrame& f : db.m_vEffect[2].m_vFrame) f.m_nTime = INT32_MAX;
    Name(db.m_vCharaEffect, 1, "点滅");
    // Parameter 0 is the length the summary reads: 30 for one run, 60 when the effect runs there
    // and back.
    db.m_vCharaEffect[1].m_nParam[0] = 30;
    Name(db.m_vCharaEffect, 2, "最大");
    // Doubling this length for a run there and back leaves the 32-bit range, so the expected text
    // stays at 2147483647.
    db.m_vCharaEffect[2].m_nParam[0] = INT32_MAX;
    Name(db.m_vScrEffect, 1, "揺れ");
    db.m_vScrEffect[1].m_nParam[0] = 12;
    Name(db.m_vPicture, 1, "看板");
    Name(db.m_vSound, 1, "ジャンプ音");
    Name(db.m_vBgm, 1, "テーマ");
    // Three entries make 2 the last valid index; the test of a block past the palette relies on
    // entry 5 lying outside.
    g_CommonPlt.m_vBlock.resize(3);
    g_CommonPlt.m_vBlock[2].m_strName = "土";
    g_Stage.m_vChara.resize(4);
    // The name goes into the stage's characters, so a summon finds it only through the stage
    // palette.
    g_Stage.m_vChara[3].m_strName = "敵";
    g_CommonPlt.m_vItem.resize(3);
    g_CommonPlt.m_vItem[2].m_strName = "コイン";
    // Both variable tables get their full count of blank entries, which removes whatever names
    // were there. Common variable 5 and stage variable 2 then carry different names, so reading
    // the wrong table shows in the text.
    g_vGValInfo.assign(kValInfoCount, cValInfo());
    g_vGValInfo[5].m_strName = "所持金";
    g_Stage.m_vValInfo.assign(kValInfoCount, cValInfo());
    g_Stage.m_vValInfo[2].m_strName = "鍵";
  }
  void TearDown() override {
    g_Database = db_;
    g_CommonPlt = common_;
    g_Stage = stage_;
    g_vGValInfo = vars_;
  }
  // Whole copies of the globals as they were before SetUp changed them; TearDown assigns them
  // back.
  cDatabase db_;
  cEdPalette common_;
  cEdStage stage_;
  std::vector<cValInfo> vars_;
};

// A character command of a kind with its parameters (the rest 0).
cEdCmd Cmd(int nKind, std::initializer_list<std::pair<int, int32_t>> params = {}) {
  cEdCmd cmd;
  cmd.m_cKind = static_cast<int8_t>(nKind);
  // The kind has to be set first, because the parameter list is fitted to it. The at() below then
  // throws for an index the kind does not have, so a mistyped index fails the test instead of
  // passing unnoticed.
  FitCmdParams(cmd);
  for (const auto& p : params) cmd.m_nnParam.at(static_cast<size_t>(p.first)) = p.second;
  return cmd;
}

// Takes the command by value and returns the changed copy, so the helpers can be nested, as in
// Parallel(Timed(Cmd(kCmdWait), 30)).
cEdCmd Parallel(cEdCmd cmd) {
  cmd.m_bParallel = 1;
  return cmd;
}

cEdCmd Timed(cEdCmd cmd, uint16_t wTime) {
  cmd.m_wTime = wTime;
  return cmd;
}

// Builds a command with a movement part and lets the caller change single fields of it. What the
// caller leaves alone keeps the part's default, which the expected rows rely on: "速10" appears in
// many of them although no speed was set.
cEdCmd WithMove(int nKind, const std::function<void(cEdMove&)>& set, uint16_t wTime = 0) {
  cEdCmd cmd = Timed(Cmd(nKind), wTime);
  // The part must exist before it is dereferenced on the next line; Cmd() alone does not create
  // one.
  cmd.NewEdMove();
  set(*cmd.m_spMove);
  return cmd;
}

// The counterpart of WithMove for commands with a shot part. The time is left at 0, so these rows
// begin with "0 ◆".
cEdCmd WithShot(int nKind, const std::function<void(cEdShot&)>& set) {
  cEdCmd cmd = Cmd(nKind);
  cmd.NewEdShot();
  set(*cmd.m_spShot);
  return cmd;
}

std::string Row(const cEdCmd& cmd) {
  // The text starts out filled to show that FormatCmdRow replaces the string and does not append
  // to it.
  std::string s = "junk";
  FormatCmdRow(s, 0, cmd);
  return s;
}

// One expected row: the name only labels a failure, and the text is compared as a whole, including
// the time in front and the blanks round the marks.
struct Case {
  const char* pName;
  cEdCmd cmd;
  std::string strWant;
};

// Uses EXPECT, not ASSERT, so one wrong row does not hide the ones after it.
void Check(const std::vector<Case>& cases) {
  for (const Case& c : cases) EXPECT_EQ(Row(c.cmd), c.strWant) << c.pName;
}

// The time column varies with the command. A plain number is the stored time, "P-" marks a
// parallel command, and "?" stands behind a time worked out from the speed or alone where none is
// known, as for a jump. In a jump by key, parameters 4 and 2 are the lower and upper height, so 4
// and 7 read "高さ4～7".
TEST_F(CmdSummaryTest, WaitMovementDirectionAndJump) {
  // The speed mode decides which values count. Mode 2 ignores the stored 12 and computes the time:
  // 5 units of 16 dots at speed 10 take 80 / 6, shown as "13.3?". Mode 1 shows time and distance,
  // mode 0 time and speed.
  auto line = [](int nMode, int nSpeed, int nDist, int nUnit) {
    return WithMove(
        kCmdMoveLine,
        [=](cEdMove& m) {
          m.m_bySpeedMode = static_cast<uint8_t>(nMode);
          m.m_sSpeed = static_cast<int16_t>(nSpeed);
          m.m_sDist = static_cast<int16_t>(nDist);
          m.m_byDistUnit = static_cast<uint8_t>(nUnit);
        },
        12);
  };
  // Both coordinates are filled in whatever the flags say, so a "-" in the row can only come from
  // a flag that is off.
  auto target = [](bool bX, bool bY) {
    return WithMove(
        kCmdMoveLine,
        [=](cEdMove& m) {
          m.m_bySetType = 1;
          m.m_bTargetX = bX;
          m.m_bTargetY = bY;
          m.m_sTargetX = 3;
          m.m_sTargetY = 4;
        },
        8);
  };
  Check({
      {"wait", Timed(Cmd(kCmdWait), 30), "30 ◆ ウエイト ◆"},
      {"parallel wait", Parallel(Timed(Cmd(kCmdWait), 30)), "P-30 ◆ ウエイト ◆"},
      {"by speed, hbl", line(2, 10, 5, 0), "13.3? ◆ 直線移動 ◆ 前 速10 距5"},
      {"by speed, dots", line(2, 10, 80, 1), "13.3? ◆ 直線移動 ◆ 前 速10 距80dot"},
      {"speed 0", line(2, 0, 5, 0), "0.0? ◆ 直線移動 ◆ 前 速0 距5"},
      {"by time", line(1, 10, 7, 1), "12 ◆ 直線移動 ◆ 前 時12 距7dot"},
      {"time and speed", line(0, 15, 7, 0), "12 ◆ 直線移動 ◆ 前 時12 速15"},
      {"target -,-", target(false, false), "8 ◆ 直線移動 ◆ 目標(-,-) 時8 速10"},
      {"target 3,-", target(true, false), "8 ◆ 直線移動 ◆ 目標(3,-) 時8 速10"},
      {"target -,4", target(false, true), "8 ◆ 直線移動 ◆ 目標(-,4) 時8 速10"},
      {"target 3,4", target(true, true), "8 ◆ 直線移動 ◆ 目標(3,4) 時8 速10"},
      {"angle",
       WithMove(
           kCmdMoveLine, [](cEdMove& m) { m.m_sAngle = 45; }, 2),
       "2 ◆ 直線移動 ◆ 前45 時2 速10"},
      {"turn",
       WithMove(
           kCmdMoveGround, [](cEdMove&) {}, 4),
       "4 ◆ 地上折り返し移動 ◆ 時4 速10"},
      {"circle by speed",
       WithMove(kCmdMoveCircle,
                [](cEdMove& m) {
                  // For a circle, mode 1 means by speed, whereas for a straight line it means by
                  // time. The distance field holds the end angle here: 360 / 20 * 10 / 6 gives
                  // "30.0?".
                  m.m_bySpeedMode = 1;
                  m.m_sSpeed = 20;
                  m.m_sDist = 360;
                }),
       "30.0? ◆ 円移動 ◆ 速20 角0～360"},
      {"circle by time",
       WithMove(
           kCmdMoveCircle,
           [](cEdMove& m) {
             // The angle field is the start and the distance field the end of the arc, hence
             // "角90～180".
             m.m_sAngle = 90;
             m.m_sDist = 180;
           },
           6),
       "6 ◆ 円移動 ◆ 時6 角90～180"},
      {"charge",
       WithMove(
           kCmdMoveCharge, [](cEdMove& m) { m.m_byTarget = 1; }, 5),
       "5 ◆ 突撃移動 ◆ ターゲット2 時5 速10"},
      {"homing",
       WithMove(
           kCmdMoveHoming, [](cEdMove& m) { m.m_byTarget = 3; }, 5),
       "5 ◆ 誘導移動 ◆ ターゲット4 時5 速10"},
      {"avoid by target",
       WithMove(
           kCmdMoveAvoid,
           [](cEdMove& m) {
             m.m_bySetType = 1;
             // The X flag is off, yet the row is expected to show the coordinate: unlike the
             // straight line, this movement prints both numbers regardless.
             m.m_bTargetX = 0;
             m.m_sTargetX = 1;
             m.m_sTargetY = 2;
           },
           3),
       "3 ◆ 画面外回避移動 ◆ 目標(1,2) 時3 速10"},
      {"avoid by direction",
       WithMove(
           kCmdMoveAvoid, [](cEdMove& m) { m.m_byDir = 12; }, 3),
       "3 ◆ 画面外回避移動 ◆ 入力方向 時3 速10"},
      {"cancel", Timed(Cmd(kCmdMoveCancel), 9), "9 ◆ 移動の無効化 ◆"},
      {"direction", Timed(Cmd(kCmdTurn, {{0, 11}}), 1),
       "1 ◆ 向き変更 ◆ 最後にブロックが当たった方の逆を向く"},
      {"jump", Parallel(Cmd(kCmdJump, {{2, 7}})), "P-? ◆ ジャンプ ◆ 高さ7"},
      {"jump by key", Cmd(kCmdJump, {{0, 2}, {2, 7}, {4, 4}}), "? ◆ ジャンプ ◆ 高さ4～7"},
      {"jump of another type", Cmd(kCmdJump, {{0, 3}, {2, 7}}), "? ◆ ジャンプ ◆"},
  });
}

// Summons print the entry number with three digits and then its name. A number past the palette
// still prints, with an empty name, and a summon type outside the known ones leaves the details
// out.
TEST_F(CmdSummaryTest, ShotSwordAndSummons) {
  Check({
      {"shot",
       WithShot(kCmdShot,
                [](cEdShot& s) {
                  s.m_byNum = 1;
                  s.m_sSpeed = 20;
                  s.m_nPower = 1;
                }),
       "0 ◆ ショット ◆ 直進A 数1(0) 前 速20 威1 直進"},
      {"shot at an angle",
       WithShot(kCmdShot,
                [](cEdShot& s) {
                  s.m_byForm = 2;
                  s.m_byNum = 5;
                  // The clone count is the number in brackets after the shot count, so 5 shots
                  // with 2 read "数5(2)".
                  s.m_byClone = 2;
                  s.m_byDir = 3;
                  // The angle is written straight after the direction with its own sign, giving
                  // "右-30"; an angle of 0 adds nothing, as the shot above shows.
                  s.m_sAngle = -30;
                  s.m_byMove = 9;
                }),
       "0 ◆ ショット ◆ 拡散 数5(2) 右-30 速0 威0 落下"},
      {"sword",
       WithShot(kCmdSword,
                [](cEdShot& s) {
                  s.m_byMove = 1;
                  s.m_nPower = 3;
                }),
       "0 ◆ ソード ◆ 大剣 威3"},
      {"block", WithShot(kCmdSummonBlock, [](cEdShot& s) { s.m_wEntry = 2; }),
       "0 ◆ ブロック召喚 ◆ 「002 土」"},
      {"block past the palette", WithShot(kCmdSummonBlock, [](cEdShot& s) { s.m_wEntry = 5; }),
       "0 ◆ ブロック召喚 ◆ 「005 」"},
      {"block erased", WithShot(kCmdSummonBlock, [](cEdShot& s) { s.m_bySummonType = 1; }),
       "0 ◆ ブロック召喚 ◆ ブロックを消す"},
      {"block, mode 3", WithShot(kCmdSummonBlock, [](cEdShot& s) { s.m_bySummonType = 3; }),
       "0 ◆ ブロック召喚 ◆"},
      {"chara of the stage",
       WithShot(kCmdSummonChara,
                [](cEdShot& s) {
                  // Palette 1 selects the stage's characters, where SetUp put entry 3.
                  s.m_byPalette = 1;
                  s.m_wEntry = 3;
                }),
       "0 ◆ キャラ召喚 ◆ 「003 敵」"},
      {"item", WithShot(kCmdSummonItem, [](cEdShot& s) { s.m_wEntry = 2; }),
       "0 ◆ アイテム召喚 ◆ 「002 コイン」"},
  });
}

TEST_F(CmdSummaryTest, FlowMessageWarpAndTarget) {
  cEdCmd flowOp = Parallel(Cmd(kCmdFlowOp, {{1, 2}, {2, 2}}));
  flowOp.NewCondList();
  // The condition mark at the end of the row depends on this flag, not on the list being there:
  // the second command has a list too, but leaves the flag alone and gets no mark.
  flowOp.m_spCondList->m_bUse = 1;
  cEdCmd flowOpOff = Cmd(kCmdFlowOp, {{0, 4}, {3, 2}});
  flowOpOff.NewCondList();
  cEdCmd message = Cmd(kCmdMessage, {{7, 30}});
  message.m_strText = "こんにちは";
  // Parameter 6 says how the message ends and so shapes the time column: 0 waits for a key ("?"),
  // 1 stays to the end ("P-0(∞)", though the command is not set parallel), 2 lasts for parameter
  // 7, here 30. With 3 the column stays empty and the row begins with a blank.
  auto messageIn = [&](int nMode) {
    cEdCmd cmd = message;
    cmd.m_nnParam[6] = nMode;
    return cmd;
  };
  // Parameter 15 turns the command into an erasure, which overrides both the display mode and the
  // text: neither may show up in the row.
  cEdCmd erase = Cmd(kCmdMessage, {{15, 1}, {6, 2}});
  erase.m_strText = "消える";
  Check({
      {"flow operation", flowOp, "P-0 ◆ フローの操作 ◆ 自分 の 指定IDのフロー を 開始 (ID:B)  ★条件あり★"},
      {"flow operation without conditions", flowOpOff,
       "0 ◆ フローの操作 ◆ ターゲット2 の このフロー を 削除"},
      {"stage clear", Cmd(kCmdStageClear, {{0, 1}}), "0 ◆ ステージクリア ◆"},
      {"game wait", Cmd(kCmdGameWait, {{0, 25}}), "25 ◆ ゲームウエイト ◆"},
      {"message erased", erase, "P-0 ◆ メッセージ ◆ メッセージの消去"},
      {"message until a key", messageIn(0), "? ◆ メッセージ ◆ こんにちは"},
      {"message until the end", messageIn(1), "P-0(∞) ◆ メッセージ ◆ こんにちは"},
      {"message for a time", messageIn(2), "0(30) ◆ メッセージ ◆ こんにちは"},
      {"message, mode 3", messageIn(3), " ◆ メッセージ ◆ こんにちは"},
      {"warp by direction",
       WithMove(kCmdWarp,
                [](cEdMove& m) {
                  m.m_byDir = 1;
                  m.m_sDist = 3;
                }),
       "0 ◆ ワープ ◆ 方向と距離で指定 後 距3"},
      {"warp to a point",
       WithMove(kCmdWarp,
                [](cEdMove& m) {
                  // Any value but 0 is meant to count as a target here, so 5 reads like 1. The
                  // flags are untouched and both coordinates print, so a new part has them on.
                  m.m_bySetType = 5;
                  m.m_byTargetType = 1;
                  m.m_sTargetX = 3;
                  m.m_sTargetY = 4;
                }),
       "0 ◆ ワープ ◆ 目標座標で指定 絶対座標 (3,4)"},
      {"warp to a column",
       WithMove(kCmdWarp,
                [](cEdMove& m) {
                  m.m_bySetType = 5;
                  // Only Y is switched off, which turns the point into a column, "(3,-)".
                  m.m_bTargetY = 0;
                  m.m_sTargetX = 3;
                }),
       "0 ◆ ワープ ◆ 目標座標で指定 相対座標 (3,-)"},
      {"target", Cmd(kCmdTarget, {{0, 1}, {1, 3}}),
       "0 ◆ ターゲットの設定 ◆ ターゲット2 を キャラ（キャラIDで指定） にする"},
  });
}

// Parameters 0 to 5 describe the left side and the operator, 6 selects the kind of the right side,
// and the later ones hold its values: 7 a constant, 8 and 9 a random range, 10 and 11 a variable,
// 12 and 13 an object's status. Object 5 is the system, whose name is left out of the sentence. In
// the second status command parameter 2 is an index into the state's choices, not the value
// itself: 3 reads "×9".
TEST_F(CmdSummaryTest, StatusOperations) {
  Check({
      {"common variable", Cmd(kCmdStatus, {{0, 1}, {2, 5}, {5, 1}, {7, 10}}),
       "0 ◆ ステータスの操作 ◆ 「005 所持金」を ＋ 10"},
      {"status by random", Cmd(kCmdStatus, {{4, 1}, {6, 1}, {8, 1}, {9, 5}}),
       "0 ◆ ステータスの操作 ◆ 自分 の HP を ＝ 1～5"},
      {"chara variable", Cmd(kCmdStatus, {{2, 3}, {3, 2}, {5, 3}, {7, -2}}),
       "0 ◆ ステータスの操作 ◆ ターゲット2 の 「3 キャラ変数-3」を × -2"},
      {"system", Cmd(kCmdStatus, {{3, 5}, {4, 3}, {6, 3}, {10, 1}, {11, 2}}),
       "0 ◆ ステータスの操作 ◆ スコア を ＝ 「002 鍵」"},
      {"coordinates", Cmd(kCmdStatus, {{4, 6}, {18, 1}, {6, 2}, {12, 1}, {13, 7}, {19, 2}}),
       "0 ◆ ステータスの操作 ◆ 自分 の X座標 (絶対座標) を ＝ ターゲット1 の Y座標 (画面座標)"},
      {"right chara variable and system", Cmd(kCmdStatus, {{4, 2}, {6, 2}, {12, 4}, {11, 8}}),
       "0 ◆ ステータスの操作 ◆ 自分 の SP を ＝ ターゲット4 の 「8 キャラ変数-8」"},
      {"right system", Cmd(kCmdStatus, {{4, 2}, {6, 2}, {12, 5}, {13, 4}}),
       "0 ◆ ステータスの操作 ◆ 自分 の SP を ＝ 残り人数"},
      {"percent", Cmd(kCmdStatus, {{4, 1}, {5, 1}, {7, 50}, {14, 1}}),
       "0 ◆ ステータスの操作 ◆ 自分 の HP を ＋ 50%"},
      {"giant", Cmd(kCmdStatus2, {{1, 5}, {2, 3}}), "0 ◆ ステータスの操作2 ◆ 自分 の 巨大化 を ×9 にする"},
      {"flying", Cmd(kCmdStatus2, {{0, 3}, {1, 3}, {2, 2}}),
       "0 ◆ ステータスの操作2 ◆ ターゲット3 の 飛行 を ON (ブロックに当たる) にする"},
      {"system flag", Cmd(kCmdStatus2, {{0, 5}, {1, 0}, {2, 1}}),
       "0 ◆ ステータスの操作2 ◆ 横スクロール を オートスクロール にする"},
  });
}

// The number in brackets is how long the effect lasts, apart from the command's own time. Flashing
// multiplies it by the count, 10 * 3 = 30, and INT32_MAX * -3 is held at INT32_MIN. Erasing an
// effect reads "P-0" even without the parallel flag.
TEST_F(CmdSummaryTest, ItemsDatabasesAndPresentation) {
  // The expected arrange rows take the parameter's name from the table itself, so they check that
  // index 1 is looked up without repeating its label.
  const cArrangeParam& slot = ArrangeParamList(kCmdMoveLine).at(1);
  Check({
      {"vanish chara", Cmd(kCmdVanish, {{1, 2}, {2, 1}}), "0 ◆ 消滅 ◆ キャラ 全範囲 対象勢力2"},
      {"vanish children", Cmd(kCmdVanish, {{0, 2}}), "0 ◆ 消滅 ◆ 子以下のキャラ"},
      {"get item", Timed(Cmd(kCmdGetItem, {{1, 2}}), 4), "4 ◆ アイテムの取得 ◆ 「002 コイン」"},
      {"graphic", Cmd(kCmdGraphic, {{1, 5}}), "0 ◆ グラフィックの変更 ◆"},
      {"anime set", Cmd(kCmdAnimeSet, {{0, 2}}), "0 ◆ 基本アニメセットの変更 ◆ 歩く人"},
      {"anime held at 9999", Cmd(kCmdAnime, {{0, 3}}), "0(9999) ◆ アニメの実行 ◆ 踊り"},
      {"anime ended", Parallel(Cmd(kCmdAnime, {{0, 3}, {1, 1}})), "P-0 ◆ アニメの実行 ◆ 踊り を 終了"},
      {"effect", Cmd(kCmdEffect, {{0, 1}}), "0(7) ◆ エフェクトの実行 ◆ 爆発"},
      {"effect erased", Cmd(kCmdEffect), "P-0 ◆ エフェクトの実行 ◆ エフェクトの消去"},
      {"effect past 32 bits", Parallel(Cmd(kCmdEffect, {{0, 2}})),
       "P-0(2147483647) ◆ エフェクトの実行 ◆ 長い"},
      {"chara effect", Cmd(kCmdCharaEffect, {{0, 1}}), "0(30) ◆ キャラエフェクトの実行 ◆ 点滅"},
      {"chara effect there and back", Cmd(kCmdCharaEffect, {{0, 1}, {1, 2}, {2, 1}}),
       "0(60) ◆ キャラエフェクトの実行 ◆ 点滅 往復実行 ループ実行"},
      {"chara effect doubled past 32 bits", Cmd(kCmdCharaEffect, {{0, 2}, {1, 2}}),
       "0(2147483647) ◆ キャラエフェクトの実行 ◆ 最大 往復実行"},
      {"no chara effect", Cmd(kCmdCharaEffect), "0(0) ◆ キャラエフェクトの実行 ◆ なし"},
      {"screen effect", Cmd(kCmdScrEffect, {{0, 1}, {1, 1}}), "0(12) ◆ 画面エフェクトの実行 ◆ 揺れ 反転実行"},
      {"picture erased", Parallel(Cmd(kCmdPicture)), "P-0 ◆ ピクチャーの表示 ◆ ピクチャーの消去"},
      {"picture for a time", Cmd(kCmdPicture, {{0, 1}, {8, 2}, {9, 40}}), "0(40) ◆ ピクチャーの表示 ◆ 看板"},
      {"picture until the end", Cmd(kCmdPicture, {{0, 1}, {8, 1}}), "P-0(∞) ◆ ピクチャーの表示 ◆ 看板"},
      {"screen colour", Cmd(kCmdScreenColor, {{0, 255}, {3, 50}, {5, 10}}),
       "0(10) ◆ 画面の色を変更 ◆ R255 G0 B0 50%"},
      {"screen colour flashing", Cmd(kCmdScreenColor, {{0, 255}, {3, 50}, {5, 10}, {6, 1}, {7, 3}}),
       "0(30) ◆ 画面の色を変更 ◆ R255 G0 B0 50% 瞬間表示 × 3"},
      {"flash past 32 bits", Cmd(kCmdScreenColor, {{5, INT32_MAX}, {6, 1}, {7, -3}}),
       "0(-2147483648) ◆ 画面の色を変更 ◆ R0 G0 B0 0% 瞬間表示 × -3"},
      {"screen colour restored", Cmd(kCmdScreenColor, {{4, 1}, {5, 10}}),
       "0(10) ◆ 画面の色を変更 ◆ 元に戻す"},
      {"background", Cmd(kCmdBack, {{0, 2}, {1, 1}}), "0 ◆ 背景の変更 ◆ 2番 を 非表示"},
      {"sound", Cmd(kCmdSound, {{0, 1}}), "0 ◆ 効果音の再生 ◆ ジャンプ音"},
      {"bgm", Cmd(kCmdBgm, {{0, 1}}), "0 ◆ BGMの再生 ◆ テーマ"},
      {"arrange with a common variable", Cmd(kCmdArrange, {{0, 2}, {1, 1}, {2, 1}, {4, 5}}),
       std::string("0 ◆ アレンジ ◆ 次の 「直線移動」 の ") + slot.m_strName + " ＋ 「005 所持金」"},
      {"arrange with a chara variable", Cmd(kCmdArrange, {{0, 2}, {1, 1}, {3, 2}, {4, 2}}),
       std::string("0 ◆ アレンジ ◆ 次の 「直線移動」 の ") + slot.m_strName + " ＝ 「002 2 キャラ変数-2」"},
      {"arrange of a wait", Cmd(kCmdArrange, {{0, 1}}), "0 ◆ アレンジ ◆ ※不正です。設定を見直して下さい。"},
      {"loop", Cmd(kCmdLoop, {{0, 2}, {1, 1}}), "0 ◆ ループ ◆ 後続 1 個のコマンドを 2 回繰り返す"},
  });
  // Built outside the table because its details come from the command's text, which Cmd() does not
  // set.
  cEdCmd code = Cmd(kCmdCode);
  code.m_strText = "V[1] = 2";
  EXPECT_EQ(Row(code), "0 ◆ コードの実行 ◆ V[1] = 2");
}

// The item set: its own first kind, then the character kinds from 17 on.
TEST_F(CmdSummaryTest, ItemCommandsReadAsTheirCharacterKinds) {
  cEdCmd flowChange;
  // The same kind number means different commands in the two sets, so the set must be given along
  // with the kind.
  flowChange.m_bySet = kCmdSetItem;
  flowChange.m_cKind = kItemCmdFlowChange;
  std::string s = "junk";
  ItemCmdListText(s, 0, flowChange);
  EXPECT_EQ(s, "0 ◆ フローの変更 ◆");
  FormatCmdRow(s, 0, flowChange);  // the flow page's table takes kind 1 as a wait
  EXPECT_EQ(s, "0 ◆ フローの変更 ◆");
  for (int k = 2; k < kCmdKindItemNum; ++k) {
    const int nChara = CharaKindOf(kCmdSetItem, k);
    // Item kind 2 corresponds to character kind 17 and 7 to 22. The ASSERT ends the test when the
    // mapping is off, since comparing the rows would then mean nothing.
    ASSERT_EQ(nChara, k + 15);
    cEdCmd chara = Cmd(nChara);
    // The values run 1, 2, 3, 1 and so on. None is 0, so a parameter that one of the two paths
    // dropped could not pass for a default.
    for (size_t i = 0; i < chara.m_nnParam.size(); ++i) chara.m_nnParam[i] = 1 + static_cast<int32_t>(i % 3);
    chara.m_strText = "text";
    // Copying the character command keeps time, parameters and text equal; only set and kind
    // differ between the two rows.
    cEdCmd item = chara;
    item.m_bySet = kCmdSetItem;
    item.m_cKind = static_cast<int8_t>(k);
    std::string strItem, strChara;
    ItemCmdListText(strItem, 0, item);
    FormatCmdRow(strChara, 0, chara);
    // Two empty texts would also be equal, so the comparison below needs this check first.
    EXPECT_FALSE(strItem.empty()) << k;
    EXPECT_EQ(strItem, strChara) << k;
  }
  std::string empty = "junk";
  // Kind 0 has no summary, but the old contents must still be cleared.
  ItemCmdListText(empty, 0, Cmd(0));
  EXPECT_EQ(empty, "");
}

// Whatever a file holds, a summary comes out: no parameters, no parts,
// indexes at every edge, kinds and sets outside the tables.
TEST_F(CmdSummaryTest, NoCommandMakesTheTextFail) {
  for (int nSet : {0, 1, 7}) {
    // The range runs past both ends of the kind tables, including negative numbers, which a signed
    // kind read from a file can hold.
    for (int nKind = -5; nKind <= 45; ++nKind) {
      for (int32_t nValue : {0, -1, 65535, INT32_MIN, INT32_MAX}) {
        cEdCmd cmd;
        cmd.m_bySet = static_cast<uint8_t>(nSet);
        cmd.m_cKind = static_cast<int8_t>(nKind);
        cmd.m_wTime = 65535;
        cmd.m_bParallel = 2;
        // The value 0 stands for a command without any parameters; the others fill 25 of them, so
        // an index taken from a parameter is negative or far too large.
        cmd.m_nnParam.assign(nValue == 0 ? 0 : 25, nValue);
        std::string strChara, strItem;
        FormatCmdRow(strChara, 0, cmd);
        ItemCmdListText(strItem, 0, cmd);
        // A set or kind without a table entry, and kind 0, must give empty text. For the rest it
        // is enough that the calls return. No part exists yet at this point, so this pass also
        // covers missing parts.
        if (cmd.Kind() == nullptr || nKind == 0) {
          EXPECT_EQ(strChara, "") << nSet << " " << nKind;
          EXPECT_EQ(strItem, "") << nSet << " " << nKind;
        }
        // The same with parts at their edges.
        cmd.NewEdMove();
        cmd.NewEdShot();
        cmd.NewCondList();
        // 255 is the largest value a byte field can hold and lies past the label tables these
        // fields select from.
        cmd.m_spMove->m_bySetType = 255;
        cmd.m_spMove->m_byDir = 255;
        cmd.m_spMove->m_bySpeedMode = 255;
        cmd.m_spMove->m_byTargetType = 255;
        cmd.m_spShot->m_byForm = 255;
        cmd.m_spShot->m_byMove = 255;
        cmd.m_spShot->m_byPalette = 255;
        cmd.m_spShot->m_wEntry = 65535;
        cmd.m_spShot->m_bySummonType = 255;
        FormatCmdRow(strChara, 0, cmd);
        ItemCmdListText(strItem, 0, cmd);
      }
    }
  }
  // A part that is missing: the command's time and no details.
  for (int nKind :
       {kCmdMoveLine, kCmdMoveCircle, kCmdMoveAvoid, kCmdShot, kCmdSummonBlock, kCmdFlowOp, kCmdWarp}) {
    // Cmd() creates no movement, shot or condition part, and these kinds take their details from
    // one, so only the time and the kind's name may remain.
    cEdCmd cmd = Timed(Cmd(nKind), 7);
    EXPECT_EQ(Row(cmd), std::string("7 ◆ ") + g_CmdKindChara[nKind].m_strName + " ◆") << nKind;
  }
}

TEST(CmdSummaryTime, TimesFromSpeedAndDistance) {
  // Distance unit 0 counts 16 dots each, so 5 of them equal the 80 dots of the next line. The time
  // is the dots divided by a tenth of the speed and then by 6.
  EXPECT_DOUBLE_EQ(CalcMoveTime(10, 5, 0), 80.0 / 6.0);
  EXPECT_DOUBLE_EQ(CalcMoveTime(10, 80, 1), 80.0 / 6.0);
  // A speed of 0 gives 0 instead of a division by zero.
  EXPECT_DOUBLE_EQ(CalcMoveTime(0, 80, 1), 0.0);
  // A negative speed is carried through: 64 dots at -20 give about -5.3, not an absolute value.
  EXPECT_DOUBLE_EQ(CalcMoveTime(-20, 4, 0), 64.0 / -2.0 / 6.0);
  EXPECT_DOUBLE_EQ(CalcCircleTime(360, 0, 20), 30.0);
  // 350 / 20 is 17.5; an integer division would lose the half and give a shorter time.
  EXPECT_DOUBLE_EQ(CalcCircleTime(350, 0, 20), 350.0 / 20 * 10.0 / 6.0);
  EXPECT_DOUBLE_EQ(CalcCircleTime(0, 90, 0), 0.0);
  // A long text is cut to 259 bytes, never inside a character.
  cEdCmd cmd;
  cmd.m_bParallel = 1;
  std::string s;
  // Two bytes of 0x82 form one character in code page 932. The limit of 259 is odd and would split
  // the 130th character, so 258 bytes remain. The "P-" in front does not count towards the limit.
  AppendCmdTimeText(s, cmd, "%s", std::string(300, '\x82').c_str());
  EXPECT_EQ(s, "P-" + std::string(258, '\x82'));
}

}  // namespace
