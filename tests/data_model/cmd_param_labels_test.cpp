// The option labels of the command parameters and the status lists.
#include "data_model/cmd_param_labels.h"

#include <gtest/gtest.h>

#include <climits>

#include "data_model/status_desc.h"

namespace {

// Pins the label tables for command parameters and the lookups for statuses and states. The first
// test runs one loop over rows that give each table's label count and last label. The other tests
// call the lookup functions directly with valid indexes, the first index past the end, and
// negative ones. The tests only read global tables, so they need no fixture and no fixed order.
struct TableCase {
  const char* pName;
  const cLabelTable* pTable;
  int nLabels;
  const char* pLast;
};

TEST(CmdParamLabels, EveryTableEndsInItsEmptyLabel) {
  const TableCase cases[] = {
      {"DirChange", &g_strDirChange, 12, "最後にブロックが当たった方の逆を向く"},
      {"JumpType", &g_strJumpType, 3, "慣性移動速度に応じて高さを決定(主人公のみ有効)"},
      {"FlowOp", &g_strFlowOp, 6, "永久停止"},
      {"FlowOpTarget", &g_strFlowOpTarget, 3, "指定IDのフロー"},
      {"FlowOpSubject", &g_strFlowOpSubject, 5, "ターゲット4"},
      {"StageClear", &g_strStageClear, 4, "ワールドクリア"},
      {"ClearDir", &g_strClearDir, 3, "ステージクリア時の向きと同じ"},
      {"MesPos", &g_strMesPos, 11, "ステージ座標で指定（中心を指定）"},
      {"MesTime", &g_strMesTime, 3, "時間で指定"},
      {"TargetSet", &g_strTargetSet, 11, "ターゲット4"},
      {"TargetRange", &g_strTargetRange, 3, "画面内"},
      {"TargetNone", &g_strTargetNone, 2, "ターゲットを変更しない"},
      {"OpeLeft", &g_strOpeLeft, 2, "変数"},
      {"OpeRight", &g_strOpeRight, 4, "変数"},
      {"VarScope", &g_strVarScope, 2, "ステージ変数"},
      {"PercentMode", &g_strPercentMode, 3, "現在値に対する％で指定"},
      {"VanishObj", &g_strVanishObj, 6, "子以下のキャラと孫以下のショット"},
      {"VanishRange", &g_strVanishRange, 2, "全範囲"},
      {"Palette2", &g_strPalette2, 2, "ステージパレット"},
      {"Palette1", &g_strPalette1, 1, "コモンパレット"},
      {"EffectPos", &g_strEffectPos, 7, "ステージ座標で指定（中心を指定）"},
      {"EffectRun", &g_strEffectRun, 3, "往復実行"},
      {"PicTime", &g_strPicTime, 3, "時間で指定"},
      {"BackShow", &g_strBackShow, 3, "反転(表示⇔非表示)"},
      {"VarScope3", &g_strVarScope3, 3, "キャラ変数"},
      {"FlowChange", &g_strFlowChange, 3, "削除"},
      {"FlowChangeId", &g_strFlowChangeId, 27, "Z"},
      {"CharaVar", &g_strCharaVar, 8, "8 キャラ変数-8"},
      {"Calc", &g_strCalc, 7, "X ％"},
      {"Compare", &g_strCompare, 8, "の倍数でない"},
      {"IfNot", &g_strIfNot, 2, "でないなら"},
      {"TargetNo", &g_strTargetNo, 4, "ターゲット4"},
      {"Subject", &g_strSubject, 6, "システム"},
      {"CoordType", &g_strCoordType, 3, "画面座標"},
      {"GiantAnchor", &g_strGiantAnchor, 3, "歩行なら中央下、飛行なら中心"},
      {"PosUnit", &g_strPosUnit, 2, "(dot)で指定"},
      {"On", &g_strOn, 1, "ON"},
  };
  for (const TableCase& c : cases) {
    SCOPED_TRACE(c.pName);
    // Size includes the closing empty label and Count does not. DirChange has 12 labels, so Size
    // is 13, Count is 12, the last real label is At(11) and At(12) is empty.
    EXPECT_EQ(c.pTable->Size(), c.nLabels + 1);
    EXPECT_EQ(c.pTable->Count(), c.nLabels);
    EXPECT_STREQ(c.pTable->At(c.nLabels - 1), c.pLast);
    EXPECT_STREQ(c.pTable->At(c.nLabels), "");
    // An index before the table gives the empty label too, so a caller can show the result without
    // checking the index first.
    EXPECT_STREQ(c.pTable->At(-1), "");
  }
}

TEST(CmdParamLabels, CharacterVariablesAreStoredOneUp) {
  // The stored number is one above the table index: 8 finds the label at index 7 of g_strCharaVar,
  // and 1 the one at index 0. That leaves 0 free to mean no variable, shown as an empty label.
  EXPECT_STREQ(CharaVarLabel(8), "8 キャラ変数-8");
  EXPECT_STREQ(CharaVarLabel(1), "1 キャラ変数-1");
  EXPECT_STREQ(CharaVarLabel(0), "");
  EXPECT_STREQ(CharaVarLabel(9), "");
  // INT_MIN minus 1 does not fit an int, so this input covers the range check before the step down
  // to the index.
  EXPECT_STREQ(CharaVarLabel(INT_MIN), "");
}

TEST(StatusDesc, ListsChosenBySubjectWithCheckedIndexes) {
  // The assertion ends the test on a null result, before the next line reads through the pointer.
  ASSERT_NE(StatusDescAt(0, 16), nullptr);
  EXPECT_STREQ(StatusDescAt(0, 16)->m_strName, "倒したら獲得するスコア");
  EXPECT_STREQ(StatusDescAt(4, 1)->m_strName, "HP");
  EXPECT_EQ(StatusDescAt(4, 1)->m_bPctCond, 1);
  EXPECT_STREQ(StatusDescAt(5, 4)->m_strName, "残り人数");
  EXPECT_EQ(StatusDescAt(5, 4)->m_nOpeMin, -99);
  EXPECT_EQ(StatusDescAt(0, 9)->m_nOpeMin, -121);
  // Subject 0 has 17 statuses, indexes 0 to 16, and subject 5 has five, 0 to 4. Index 17 and index
  // 5 are the first ones past each list.
  EXPECT_EQ(StatusDescAt(0, 17), nullptr);
  EXPECT_EQ(StatusDescAt(5, 5), nullptr);
  EXPECT_EQ(StatusDescAt(6, 0), nullptr);
  EXPECT_EQ(StatusDescAt(-1, 0), nullptr);
  EXPECT_EQ(StatusDescAt(0, -1), nullptr);
  EXPECT_EQ(StatusNum(3), kCharaStatusNum);
  EXPECT_EQ(StatusNum(5), kSystemStatusNum);
  // A subject without a list has zero entries, which agrees with the null that StatusDescAt gives
  // for subjects 6 and -1.
  EXPECT_EQ(StatusNum(255), 0);
  for (const cStatusDesc& d : g_CharaStatus) EXPECT_EQ(d.m_nReserved, 0);

  // The same state index means different things for a character and the system.
  EXPECT_STREQ(StatusFlagDescAt(5, 1)->m_strName, "縦スクロール");
  EXPECT_STREQ(StatusFlagDescAt(0, 1)->m_strName, "透明");
  EXPECT_EQ(StatusFlagDescAt(5, 2), nullptr);
  EXPECT_EQ(StatusFlagDescAt(0, 7), nullptr);
  EXPECT_EQ(StatusFlagNum(6), 0);
}

TEST(StatusDesc, StateValueLabels) {
  // This state's values run from 1 to 10, so the label is found by the distance from the lowest
  // value. Value 1 takes the first label, 10 the last, and 0 and 11 fall just outside.
  const cStatusFlagDesc& giant = g_CharaStatusFlag[5];
  EXPECT_EQ(giant.m_nDefault, 1);
  EXPECT_STREQ(giant.ValueLabel(1), "しない");
  EXPECT_STREQ(giant.ValueLabel(10), "×100");
  EXPECT_STREQ(giant.ValueLabel(0), "");
  EXPECT_STREQ(giant.ValueLabel(11), "");
  EXPECT_STREQ(giant.ValueLabel(INT_MIN), "");
  EXPECT_STREQ(g_CharaStatusFlag[0].ValueLabel(0), "ON");
  EXPECT_STREQ(g_CharaStatusFlag[3].ValueLabel(3), "ON (ブロックに当たると即死)");
  EXPECT_STREQ(g_SystemStatusFlag[0].ValueLabel(1), "オートスクロール");
  // Every row's labels cover exactly its range.
  for (const cStatusFlagDesc& d : g_CharaStatusFlag) {
    SCOPED_TRACE(d.m_strName);
    // A label added without widening the range, or the reverse, fails here. The row above needs 10
    // - 1 + 1 = 10 labels.
    EXPECT_EQ(d.m_strValue.Count(), d.m_nMax - d.m_nMin + 1);
  }
}

}  // namespace
