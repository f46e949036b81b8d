// Condition lines, byte for byte in code page 932, with name tables made
// for the test and every object form.
#include "editor/data_editors/cond_text.h"

#include <gtest/gtest.h>

#include <climits>

#include "data_model/ed_stage.h"
#include "data_model/globals.h"
#include "editor/shell/stage_edit.h"

namespace {

// Two name tables of kValInfoCount default entries, each with a single named entry: 5 in the
// common table, 2 in the stage table. The differing indexes and names show which table a line was
// read from, and the unnamed entries show what a missing name yields.
struct CondTextTest : ::testing::Test {
  void SetUp() override {
    vCommon.assign(kValInfoCount, cValInfo());
    vCommon[5].m_strName = "所持金";
    vStage.assign(kValInfoCount, cValInfo());
    vStage[2].m_strName = "鍵";
  }
  // The string starts as "junk", so a case that expects an empty line passes only if CondText
  // replaces the old content rather than appending to it or returning early.
  std::string Text(const cCond& c, eSubjectForm form = eSubjectForm::kChara) const {
    std::string s = "junk";
    CondText(s, c, form, vCommon, vStage);
    return s;
  }
  std::vector<cValInfo> vCommon, vStage;
};

// Fills only the fields a variable condition needs; the rest keep cCond's defaults, so the right
// side is the constant nValue.
cCond Var(uint8_t byKind, int16_t sVar, int32_t nValue, uint8_t byCompare) {
  cCond c;
  c.m_byKind = byKind;
  c.m_sVar = sVar;
  c.m_nValue = nValue;
  c.m_byCompare = byCompare;
  return c;
}

// A status condition: left object and status, right constant.
cCond Status(uint8_t bySubject, uint8_t byStatus, int32_t nValue, uint8_t byCompare) {
  cCond c;
  c.m_byKind = kCondStatus;
  c.m_bySubject = bySubject;
  c.m_byStatus = byStatus;
  c.m_nValue = nValue;
  c.m_byCompare = byCompare;
  return c;
}

// Each row pairs a condition with its whole line. Together the rows run through comparison codes 0
// to 7: 0 gives である, 1 でない, 2 以上, 3 以下, 4 より上, 5 より下, 6 の倍数である and 7 の倍数でない.
TEST_F(CondTextTest, EveryKind) {
  cCond none;
  // Subject 5 selects the system values, which print without an object name: status 3 is スコア.
  // Right type 1 takes the random range, so the constant 0 doesn't appear and 100～200 does.
  cCond random = Status(5, 3, 0, 0);
  random.m_byRightType = 1;
  random.m_nRandMin = 100;
  random.m_nRandMax = 200;
  cCond percent = Status(0, 1, 50, 2);
  percent.m_bPercent = 1;
  // Right type 2 reads a second object and status: subject 2 with status 3 gives ターゲット2 の 最大HP.
  cCond rightStatus = Status(1, 2, 0, 3);
  rightStatus.m_byRightType = 2;
  rightStatus.m_byRightSubject = 2;
  rightStatus.m_byRightStatus = 3;
  // Status 0 of an object means one of its character variables, numbered by m_sVar on the left and
  // by m_sRightVar on the right, hence 2 and 8 in the line.
  cCond rightCharaVar = Status(0, 0, 0, 0);
  rightCharaVar.m_sVar = 2;
  rightCharaVar.m_byRightType = 2;
  rightCharaVar.m_byRightSubject = 4;
  rightCharaVar.m_sRightVar = 8;
  // Status 6 is the X coordinate, and each side carries its own coordinate system: 1 prints 絶対座標,
  // 2 prints 画面座標.
  cCond xBoth = Status(0, 6, 0, 4);
  xBoth.m_byLeftCoord = 1;
  xBoth.m_byRightType = 2;
  xBoth.m_byRightSubject = 1;
  xBoth.m_byRightStatus = 6;
  xBoth.m_byRightCoord = 2;
  // Left type 1 puts a variable in place of the object and status. Scope 1 picks the stage table,
  // so index 2 reads 鍵.
  cCond varLeft = Status(0, 0, 7, 1);
  varLeft.m_byLeftType = 1;
  varLeft.m_byLeftScope = 1;
  varLeft.m_sVar = 2;
  // Right type 3 is a variable; with the right scope left at its default the name comes from the
  // common table, entry 5.
  cCond varRight = Status(5, 0, 0, 5);
  varRight.m_byRightType = 3;
  varRight.m_sRightVar = 5;
  cCond sysRight = Status(0, 13, 0, 0);
  sysRight.m_byRightType = 2;
  sysRight.m_byRightSubject = 5;
  sysRight.m_byRightStatus = 4;
  // For this kind m_sVar is no variable index but the choice within the status: 3 prints ×9 for
  // 巨大化. The two copies below replace it, since each status has its own choices.
  cCond giant;
  giant.m_byKind = kCondStatusFlag;
  giant.m_byStatus = 5;
  giant.m_sVar = 3;
  cCond fly = giant;
  fly.m_bySubject = 3;
  fly.m_byStatus = 3;
  fly.m_sVar = 2;
  fly.m_byCompare = 1;
  cCond scroll = giant;
  scroll.m_bySubject = 5;
  scroll.m_byStatus = 1;
  scroll.m_sVar = 1;
  cCond state;
  state.m_byKind = kCondCharaState;
  state.m_bySubject = 2;
  state.m_byStatus = 2;
  state.m_byCompare = 1;
  // The default axis prints 横 and axis 6 prints 円. Comparison 0 reads 以内 and 1 reads 外, not the
  // である wording of the other kinds.
  cCond dist;
  dist.m_byKind = kCondDistance;
  dist.m_nValue = 10;
  cCond distOut = dist;
  distOut.m_bySubject = 4;
  distOut.m_byAxis = 6;
  distOut.m_byCompare = 1;
  const struct {
    const char* pName;
    cCond c;
    const char* pWant;
  } cases[] = {
      {"kind 0", none, ""},
      {"common", Var(kCondCommonVar, 5, 10, 2), "コモン変数条件 ： 「005 所持金」 が 10 以上"},
      {"stage", Var(kCondStageVar, 2, -3, 7), "ステージ変数条件 ： 「002 鍵」 が -3 の倍数でない"},
      {"variable past three digits", Var(kCondCommonVar, 1234, 0, 0),
       "コモン変数条件 ： 「1234 」 が 0 である"},
      {"chara variable", Var(kCondCharaVar, 1, 4, 6),
       "キャラ変数条件 ： キャラ変数 「1 キャラ変数-1」が 4 の倍数である"},
      {"random", random, "ステータス条件 ： スコア が 100～200 である"},
      {"percent", percent, "ステータス条件 ： 自分 の HP が 50% 以上"},
      {"right status, one が", rightStatus,
       "ステータス条件 ： ターゲット1 の SP が ターゲット2 の 最大HP 以下"},
      {"chara variables", rightCharaVar,
       "ステータス条件 ： 自分 の 「2 キャラ変数-2」 が ターゲット4 の 「8 キャラ変数-8」 である"},
      {"X on both sides", xBoth,
       "ステータス条件 ： 自分 の X座標 (絶対座標) が ターゲット1 の X座標 (画面座標) より上"},
      {"stage variable left", varLeft, "ステータス条件 ： 「002 鍵」が 7 でない"},
      {"common variable right", varRight, "ステータス条件 ： 時間 が 「005 所持金」 より下"},
      {"system right", sysRight, "ステータス条件 ： 自分 の 防御力 が 残り人数 である"},
      {"giant", giant, "ステータス条件2 ： 自分 の 巨大化 が ×9 である"},
      {"flying", fly, "ステータス条件2 ： ターゲット3 の 飛行 が ON (ブロックに当たる) でない"},
      {"system scroll", scroll, "ステータス条件2 ： 縦スクロール が オートスクロール である"},
      {"state", state,
       "ステータス条件3 ： ターゲット2 が ブロックに乗っている(ブロックキャラも含む) でないなら"},
      {"distance", dist, "距離条件 ： 主人公 が 横 10 以内"},
      {"distance outside", distOut, "距離条件 ： ターゲット4 が 円 10 外"},
  };
  for (const auto& c : cases) EXPECT_EQ(Text(c.c), c.pWant) << c.pName;
}

// Object 0 is named by the open sheet; without a sheet, objects read empty.
TEST_F(CondTextTest, ObjectNamesFollowTheForm) {
  cCond percent = Status(0, 1, 50, 2);
  percent.m_bPercent = 1;
  EXPECT_EQ(Text(percent, eSubjectForm::kHero), "ステータス条件 ： 主人公 の HP が 50% 以上");
  // Only the name drops out; the の after it stays, which is why two spaces follow the colon.
  EXPECT_EQ(Text(percent, eSubjectForm::kNone), "ステータス条件 ：  の HP が 50% 以上");
  // A system value has no object to name, so the line is complete even without a form.
  cCond sys = Status(5, 0, 1, 0);
  EXPECT_EQ(Text(sys, eSubjectForm::kNone), "ステータス条件 ： 時間 が 1 である");
  // Distance parties are the hero and the targets whatever the form.
  cCond dist;
  dist.m_byKind = kCondDistance;
  EXPECT_EQ(Text(dist, eSubjectForm::kNone), "距離条件 ： 主人公 が 横 0 以内");
}

// The list callback takes the form from the open sheet and the names from
// the project and the stage.
TEST_F(CondTextTest, ListCallbackReadsTheOpenSheet) {
  // The callback reads globals, so their values are saved here and put back at the end for the
  // tests that run later in the same process.
  const std::vector<cValInfo> savedCommon = g_vGValInfo;
  const std::vector<cValInfo> savedStage = g_Stage.m_vValInfo;
  g_vGValInfo = vCommon;
  g_Stage.m_vValInfo = vStage;
  cCond hp = Status(0, 1, 1, 0);
  int nSheet = 0;  // only its address stands for an open sheet
  const struct {
    cBlockDataSheet* pBlock;
    cCharaDataSheet* pChara;
    cItemDataSheet* pItem;
    const char* pWant;
  } cases[] = {
      {nullptr, nullptr, nullptr, "ステータス条件 ：  の HP が 1 である"},
      {reinterpret_cast<cBlockDataSheet*>(&nSheet), nullptr, nullptr,
       "ステータス条件 ： 主人公 の HP が 1 である"},
      {nullptr, reinterpret_cast<cCharaDataSheet*>(&nSheet), nullptr,
       "ステータス条件 ： 自分 の HP が 1 である"},
      {nullptr, nullptr, reinterpret_cast<cItemDataSheet*>(&nSheet),
       "ステータス条件 ： 主人公 の HP が 1 である"},
  };
  // All three pointers are written on each pass, so no sheet from the previous row stays open.
  for (const auto& c : cases) {
    g_StageEdit.m_pBlockSheet = c.pBlock;
    g_StageEdit.m_pCharaSheet = c.pChara;
    g_StageEdit.m_pItemSheet = c.pItem;
    std::string s;
    FormatCondText(s, 3, hp);
    EXPECT_EQ(s, c.pWant);
  }
  // nSheet is a local, so its address must not stay in the global once the test returns. The
  // common variable line below names no object and needs no sheet.
  g_StageEdit.m_pBlockSheet = nullptr;
  g_StageEdit.m_pCharaSheet = nullptr;
  g_StageEdit.m_pItemSheet = nullptr;
  std::string s;
  FormatCondText(s, 0, Var(kCondCommonVar, 5, 1, 0));
  EXPECT_EQ(s, "コモン変数条件 ： 「005 所持金」 が 1 である");
  g_vGValInfo = savedCommon;
  g_Stage.m_vValInfo = savedStage;
}

// Whatever a file holds, a line comes out; parts outside their tables read
// empty.
TEST_F(CondTextTest, NumbersOutsideTheirTablesReadEmpty) {
  // Comparison 8 is one past the last wording, so the line stops after the value and its space.
  cCond remote = Var(kCondCommonVar, 1000, 1, 8);
  EXPECT_EQ(Text(remote), "コモン変数条件 ： 「1000 」 が 1 ");
  // The sign comes on top of the three digits: -1 prints as -001, not -01.
  EXPECT_EQ(Text(Var(kCondStageVar, -1, 1, 0)), "ステージ変数条件 ： 「-001 」 が 1 である");
  // Character variables count from 1; for 0 both number and name vanish and the brackets stay.
  EXPECT_EQ(Text(Var(kCondCharaVar, 0, 1, 0)), "キャラ変数条件 ： キャラ変数 「」が 1 である");
  // An unknown object takes the whole left part with it, が included, whereas the unknown status in
  // the next check loses only its own name.
  EXPECT_EQ(Text(Status(200, 1, 1, 0)), "ステータス条件 ： 1 である");
  EXPECT_EQ(Text(Status(0, 99, 1, 0)), "ステータス条件 ： 自分 の  が 1 である");
  cCond coord = Status(0, 7, 1, 0);
  coord.m_byLeftCoord = 9;
  EXPECT_EQ(Text(coord), "ステータス条件 ： 自分 の Y座標 () が 1 である");
  EXPECT_EQ(Text(Var(9, 1, 1, 0)), "");
  // With empty tables the number still prints, so the line shows which variable is meant.
  const std::vector<cValInfo> empty;
  std::string s;
  CondText(s, Var(kCondCommonVar, 5, 1, 0), eSubjectForm::kChara, empty, empty);
  EXPECT_EQ(s, "コモン変数条件 ： 「005 」 が 1 である");
  // Every field at its edges, every kind and form: no failure.
  for (int nKind = 0; nKind < 256; nKind += 1) {
    // One edge value goes into all the byte fields at once, so this covers matching extremes, not
    // each combination: 9 edges, 5 variable numbers and 3 forms make 135 calls per kind.
    for (int nEdge : {0, 1, 5, 6, 7, 127, 128, 200, 255}) {
      cCond c;
      c.m_byKind = static_cast<uint8_t>(nKind);
      const uint8_t by = static_cast<uint8_t>(nEdge);
      c.m_bySubject = c.m_byStatus = c.m_byLeftType = c.m_byLeftScope = by;
      c.m_byRightType = c.m_byRightSubject = c.m_byRightStatus = c.m_byRightScope = by;
      c.m_byCompare = c.m_byLeftCoord = c.m_byRightCoord = c.m_byAxis = by;
      c.m_bPercent = by;
      for (int16_t sVar : {int16_t{-1}, int16_t{0}, int16_t{1000}, int16_t{32767}, int16_t{-32768}}) {
        c.m_sVar = c.m_sRightVar = sVar;
        c.m_nValue = c.m_nRandMin = INT32_MIN;
        c.m_nRandMax = INT32_MAX;
        for (eSubjectForm form : {eSubjectForm::kNone, eSubjectForm::kHero, eSubjectForm::kChara}) {
          // The stage table is empty here, so any stage index lies outside it. Kinds 1 to 7 need
          // only return; for the others the string still holds the previous result, so the check
          // also proves it was cleared.
          CondText(s, c, form, vCommon, empty);
          if (nKind == 0 || nKind > 7) {
            EXPECT_EQ(s, "") << nKind;
          }
        }
      }
    }
  }
}

}  // namespace
