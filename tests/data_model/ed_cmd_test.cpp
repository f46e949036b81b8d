// Commands: the kind tables, the command layout with and without each part,
// normalisation, palette checks, deep copies and damaged kinds.
#include "data_model/ed_cmd.h"

#include <gtest/gtest.h>

#include "tests/data_model/cmd_fixture.h"

namespace {

using namespace qvtest;

// Character and item commands have tables of their own. CharaKindOf() turns either numbering into
// the character one and gives -1 for what has no counterpart, so code that asks for a part can
// work with one set of constants.
TEST(CmdKind, TablesAndTheItemSetsRelation) {
  EXPECT_STREQ(g_CmdKindChara[0].m_strName, "");
  EXPECT_STREQ(g_CmdKindChara[19].m_strName, "メッセージ");
  EXPECT_EQ(g_CmdKindChara[22].m_nParamNum, 22u);
  EXPECT_STREQ(g_CmdKindChara[39].m_strName, "ループ");
  EXPECT_STREQ(g_CmdKindItem[1].m_strName, "フローの変更");
  EXPECT_EQ(g_CmdKindItem[1].m_nParamNum, 2u);
  // From 2 on an item kind is the character kind minus 15, so item kind 24 is character kind 39,
  // the loop. Names and parameter counts must agree, or the same command would be stored
  // differently in the two sets.
  for (int k = 2; k < kCmdKindItemNum; ++k) {
    SCOPED_TRACE(k);
    EXPECT_STREQ(g_CmdKindItem[k].m_strName, g_CmdKindChara[k + 15].m_strName);
    EXPECT_EQ(g_CmdKindItem[k].m_nParamNum, g_CmdKindChara[k + 15].m_nParamNum);
    EXPECT_EQ(CharaKindOf(kCmdSetItem, k), k + 15);
  }
  // Item kind 1 exists but has no character counterpart, while 25 lies past the table's end. Both
  // give -1, so that result alone doesn't mean that a kind is damaged.
  EXPECT_EQ(CharaKindOf(kCmdSetItem, 1), -1);
  EXPECT_EQ(CharaKindOf(kCmdSetItem, 25), -1);
  EXPECT_EQ(CharaKindOf(kCmdSetChara, 40), -1);
  EXPECT_EQ(CharaKindOf(kCmdSetChara, -1), -1);
  EXPECT_EQ(CharaKindOf(2, 0), -1);
  // The table's own entry is returned, not a copy, and null outside the table.
  EXPECT_EQ(CmdKindAt(kCmdSetChara, 39), &g_CmdKindChara[39]);
  EXPECT_EQ(CmdKindAt(kCmdSetItem, 25), nullptr);
  EXPECT_EQ(CmdPartOf(kCmdWarp), kPartMove);
  EXPECT_EQ(CmdPartOf(kCmdMoveCancel), kPartMove);
  EXPECT_EQ(CmdPartOf(kCmdSummonItem), kPartShot);
  EXPECT_EQ(CmdPartOf(kCmdFlowOp), kPartCondList);
  EXPECT_EQ(CmdPartOf(kCmdJump), kPartNone);
}

TEST_F(CmdTest, DefaultsOfANewCommand) {
  cEdCmd c;
  EXPECT_EQ(c.m_bySet, 0);
  EXPECT_EQ(c.m_cKind, 0);
  EXPECT_EQ(c.m_bSoundInScreen, 1);
  // Parts are made on demand, so a new command holds none and callers must expect null.
  EXPECT_EQ(c.GetMove(), nullptr);
  EXPECT_EQ(c.GetShot(), nullptr);
  EXPECT_EQ(c.GetCondList(), nullptr);
  EXPECT_TRUE(c.m_nnParam.empty());
}

TEST_F(CmdTest, LayoutWithoutParts) {
  cEdCmd c;
  c.m_cKind = kCmdMessage;
  c.m_strText = "abc";
  c.m_wTime = 300;
  c.m_sTimeClone = -500;
  c.m_bParallel = 1;
  c.m_wSound = 7;
  c.m_bSoundInScreen = 0;
  c.m_wAnime = 9;
  // Sparse() gives 19 values, all 0 but the named ones. The first and the last are set so that a
  // shift or a lost end would show.
  c.m_nnParam = Sparse(19, {{0, 10}, {18, -1}});
  // Eight single values come first, then one string. The four zeros behind it stand for move,
  // shot, condition list and flows, all absent, and the parameters close the record.
  const std::string bytes = D(8) + B(0) + B(19) + W(300) + W(-500) + B(1) + W(7) + B(0) + W(9) + D(1) +
                            Str("abc") + D(0) + D(0) + D(0) + D(0) + Params(c.m_nnParam);
  EXPECT_EQ(WriteBytes(c), bytes);
  cEdCmd r;
  ASSERT_TRUE(ReadBytesAs(r, bytes, 896));
  EXPECT_EQ(r, c);
}

TEST_F(CmdTest, LayoutWithEachPart) {
  cEdMove move;
  move.m_sSpeed = 33;
  cEdShot shot;
  shot.m_byNum = 3;
  cCondList list;
  list.m_bUse = 1;
  list.m_vCond.resize(1);
  cEdFlow flow;
  flow.m_byId = 2;

  cEdCmd withMove;
  withMove.m_cKind = kCmdMoveLine;
  withMove.m_spMove = std::make_shared<cEdMove>(move);
  cEdCmd withShot;
  withShot.m_cKind = kCmdShot;
  withShot.m_spShot = std::make_shared<cEdShot>(shot);
  cEdCmd withList;
  withList.m_cKind = kCmdFlowOp;
  // The parameter lists in these commands have exactly the length their kind calls for, since
  // reading would otherwise pad or cut them and the comparison would fail.
  withList.m_nnParam = {1, 2, 3, 0};
  withList.m_spCondList = std::make_shared<cCondList>(list);
  cEdCmd withFlow;
  withFlow.m_bySet = kCmdSetItem;
  withFlow.m_cKind = kItemCmdFlowChange;
  withFlow.m_nnParam = {0, 2};
  withFlow.m_vFlow.push_back(flow);

  struct Case {
    cEdCmd* pCmd;
    std::string bytes;
  };
  // CmdBytes() takes version, set, kind and parameters, then the bytes of move, shot, condition
  // list and flows. An empty part is written as absent. The flows bring their own count, hence the
  // D(1) in the last case.
  const Case cases[] = {
      {&withMove, CmdBytes(896, 0, kCmdMoveLine, {}, WriteBytes(move))},
      {&withShot, CmdBytes(896, 0, kCmdShot, {}, "", WriteBytes(shot))},
      {&withList, CmdBytes(896, 0, kCmdFlowOp, {1, 2, 3, 0}, "", "", WriteBytes(list))},
      {&withFlow, CmdBytes(896, 1, 1, {0, 2}, "", "", "", D(1) + WriteBytes(flow))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pCmd->m_cKind);
    EXPECT_EQ(WriteBytes(*c.pCmd), c.bytes);
    cEdCmd r;
    ASSERT_TRUE(ReadBytesAs(r, c.bytes, 896));
    EXPECT_EQ(r, *c.pCmd);
  }
}

TEST_F(CmdTest, ConditionListFlagFromVersion764) {
  // Version 763: no flag after the shot part; the step gives a list with "条件あり" off.
  cEdCmd old;
  ASSERT_TRUE(ReadBytesAs(old, CmdBytes(763, 0, kCmdFlowOp, {0, 0, 0, 0}), 763));
  ASSERT_NE(old.GetCondList(), nullptr);
  EXPECT_EQ(old.GetCondList()->m_bUse, 0);
  // Version 764: the flag is there (the list holds no array before 766).
  cEdCmd now;
  ASSERT_TRUE(
      ReadBytesAs(now, CmdBytes(764, 0, kCmdFlowOp, {0, 0, 0, 0}, "", "", D(2) + B(1) + B(0) + D(0)), 764));
  ASSERT_NE(now.GetCondList(), nullptr);
  EXPECT_EQ(now.GetCondList()->m_bUse, 1);
  // From 764 on an absent list is taken at its word and stays null; only the upgrade from older
  // files makes one.
  cEdCmd none;
  ASSERT_TRUE(ReadBytesAs(none, CmdBytes(764, 0, kCmdFlowOp, {0, 0, 0, 0}), 764));
  EXPECT_EQ(none.GetCondList(), nullptr);
}

// The kind's table entry decides the length, not the file. A jump has five parameters: three
// stored ones are followed by two zeros, and of seven the last two are dropped. Code that indexes
// parameters by kind relies on this.
TEST_F(CmdTest, ParameterCountFollowsTheKind) {
  cEdCmd jump3;
  ASSERT_TRUE(ReadBytesAs(jump3, CmdBytes(896, 0, kCmdJump, {1, 2, 3}), 896));
  EXPECT_EQ(jump3.m_nnParam, (std::vector<int32_t>{1, 2, 3, 0, 0}));
  cEdCmd jump7;
  ASSERT_TRUE(ReadBytesAs(jump7, CmdBytes(896, 0, kCmdJump, {1, 2, 3, 4, 5, 6, 7}), 896));
  EXPECT_EQ(jump7.m_nnParam, (std::vector<int32_t>{1, 2, 3, 4, 5}));
  cEdCmd none;
  ASSERT_TRUE(ReadBytesAs(none, CmdBytes(896, 0, kCmdTarget, {}), 896));
  EXPECT_EQ(none.m_nnParam, std::vector<int32_t>(16, 0));
}

TEST_F(CmdTest, DatabaseReferencesAreReset) {
  struct Case {
    int nKind;
    std::vector<int32_t> in;
    std::vector<int32_t> out;
  };
  // A number that reaches its list's size is reset to 1, or to 0 for an animation set. For a
  // graphic the first parameter decides: with 4 the second is a list index and 50 becomes 1, with
  // 1 it is not checked and 500 stays.
  const Case cases[] = {
      {kCmdBgm, {50, 1}, {1, 1}},   // the count itself
      {kCmdBgm, {-1, 1}, {1, 1}},   // negative, compared unsigned
      {kCmdBgm, {49, 0}, {49, 0}},  // the last entry stays
      {kCmdSound, {50}, {1}},
      {kCmdPicture, Sparse(16, {{0, 99}}), Sparse(16, {{0, 1}})},
      {kCmdScrEffect, {50, 0, 0}, {1, 0, 0}},
      {kCmdCharaEffect, {60, 0, 0}, {1, 0, 0}},
      {kCmdEffect, Sparse(9, {{0, 50}}), Sparse(9, {{0, 1}})},
      {kCmdAnime, {50, 1}, {1, 1}},
      {kCmdAnimeSet, {50}, {0}},
      {kCmdGraphic, {4, 50, 0}, {4, 1, 0}},  // 専用bmp: a Bmp_CharaExc index
      {kCmdGraphic, {1, 500, 0}, {1, 500, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nKind);
    cEdCmd r;
    ASSERT_TRUE(ReadBytesAs(r, CmdBytes(896, 0, c.nKind, c.in), 896));
    EXPECT_EQ(r.m_nnParam, c.out);
  }
  // The same kinds in the item set.
  cEdCmd item;
  // The item set's kind is translated first, so the same check finds the same parameter.
  ASSERT_TRUE(ReadBytesAs(item, CmdBytes(896, 1, kCmdBgm - 15, {-1, 1}), 896));
  EXPECT_EQ(item.m_nnParam, (std::vector<int32_t>{1, 1}));

  // The command's own animation and sound numbers fall back to 0, not to 1 as most of the
  // parameters do. 49 is the last index that stays.
  cEdCmd c;
  c.m_wAnime = 50;
  c.m_wSound = 0xFFFF;
  c.Validate();
  EXPECT_EQ(c.m_wAnime, 0);
  EXPECT_EQ(c.m_wSound, 0);
  c.m_wAnime = 49;
  c.m_wSound = 49;
  c.Validate();
  EXPECT_EQ(c.m_wAnime, 49);
  EXPECT_EQ(c.m_wSound, 49);
}

TEST_F(CmdTest, SwordTimeIsTheSwordTypesTotal) {
  g_Database.m_vSwordType[3].m_vPos.resize(3);
  g_Database.m_vSwordType[3].m_vPos[0].m_nTime = 5;
  g_Database.m_vSwordType[3].m_vPos[1].m_nTime = 7;
  g_Database.m_vSwordType[3].m_vPos[2].m_nTime = 0;
  g_Database.m_vSwordType[4].m_vPos.resize(2);
  g_Database.m_vSwordType[4].m_vPos[0].m_nTime = 9990;
  // The total must not be summed in 32 bits: 9990 plus this value would wrap round to 9989 and
  // pass the limit unnoticed. The expected result is the cap of 9999.
  g_Database.m_vSwordType[4].m_vPos[1].m_nTime = 0xFFFFFFFF;

  cEdCmd c;
  c.m_cKind = kCmdSword;
  c.NewEdShot();
  // For a sword m_byMove is the index into the sword types. Type 3 has positions of 5, 7 and 0,
  // which gives a time of 12.
  c.m_spShot->m_byMove = 3;
  c.Validate();
  EXPECT_EQ(c.m_wTime, 12);
  c.m_spShot->m_byMove = 4;
  c.Validate();
  EXPECT_EQ(c.m_wTime, 9999);
  // A sword type outside the list becomes 0, whose swing has one position of time 1.
  c.m_spShot->m_byMove = 200;
  c.Validate();
  EXPECT_EQ(c.m_spShot->m_byMove, 0);
  EXPECT_EQ(c.m_wTime, 1);
  // With no sword types at all nothing is indexed.
  g_Database.m_vSwordType.clear();
  c.Validate();
  EXPECT_EQ(c.m_wTime, 0);
  // An index below 0 gives time 0 as well.
  EXPECT_EQ(SwordTime(-1), 0);
}

// Code that handles a kind may then use its part without asking whether the file had one. Reading
// fills the gap with a default part, in both sets.
TEST_F(CmdTest, KindsStoredWithoutTheirPartGetADefaultOne) {
  cEdCmd move;
  ASSERT_TRUE(ReadBytesAs(move, CmdBytes(896, 0, kCmdWarp, {}), 896));
  ASSERT_NE(move.GetMove(), nullptr);
  EXPECT_EQ(*move.GetMove(), cEdMove());
  cEdCmd itemWarp;
  ASSERT_TRUE(ReadBytesAs(itemWarp, CmdBytes(896, 1, kCmdWarp - 15, {}), 896));
  EXPECT_NE(itemWarp.GetMove(), nullptr);
  cEdCmd sword;
  ASSERT_TRUE(ReadBytesAs(sword, CmdBytes(896, 0, kCmdSword, {}), 896));
  ASSERT_NE(sword.GetShot(), nullptr);
  // The time is worked out from the shot, so the missing part has to be made before the sword time
  // is set.
  EXPECT_EQ(sword.m_wTime, 1);
  // Kinds without a part are left as they are.
  cEdCmd wait;
  ASSERT_TRUE(ReadBytesAs(wait, CmdBytes(896, 0, kCmdWait, {}), 896));
  EXPECT_EQ(wait.GetMove(), nullptr);
  EXPECT_EQ(wait.GetShot(), nullptr);
  // An old file: the upgrade steps that need the part skip it.
  cEdCmd oldWarp;
  ASSERT_TRUE(ReadBytesAs(oldWarp, CmdBytes(700, 0, kCmdWarp, {}), 700));
  EXPECT_EQ(*oldWarp.GetMove(), cEdMove());
}

TEST_F(CmdTest, KindsOutsideTheirTableBecomeKindZero) {
  struct Case {
    int nSet, nKind, nSetAfter;
  };
  // The first kinds past each table are 40 and 25; negative kinds fail too. An unknown set makes
  // the command fail even with a small kind, and the set becomes 0, while a valid set is kept.
  const Case cases[] = {{0, 40, 0},   {0, -1, 0}, {0, 127, 0}, {1, 25, 1},
                        {1, -128, 1}, {2, 0, 0},  {255, 5, 0}};
  cEdMove move;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.nSet) + "/" + std::to_string(c.nKind));
    cEdCmd r;
    // The bytes carry parameters and a move part on purpose: a command reset to kind 0 must lose
    // both, yet the reader still has to get past them.
    ASSERT_TRUE(ReadBytesAs(r, CmdBytes(896, c.nSet, c.nKind, {1, 2, 3}, WriteBytes(move)), 896));
    EXPECT_EQ(r.m_bySet, c.nSetAfter);
    EXPECT_EQ(r.m_cKind, 0);
    EXPECT_TRUE(r.m_nnParam.empty());
    EXPECT_EQ(r.GetMove(), nullptr);
  }
  // Each damaged command leaves one line in the report, so the newlines are counted against the
  // number of cases. That holds only if the report is empty when the test begins.
  const std::string report = ReadFileBytes("report.txt");
  size_t nLines = 0;
  for (char ch : report) nLines += ch == '\n';
  EXPECT_EQ(nLines, sizeof(cases) / sizeof(cases[0]));
  // A kind in range gives no line.
  cEdCmd fine;
  // 24 is the last item kind, so this is the closest a good command comes to the limit. The report
  // must be the same as before.
  ASSERT_TRUE(ReadBytesAs(fine, CmdBytes(896, 1, 24, {1, 2}), 896));
  EXPECT_EQ(ReadFileBytes("report.txt"), report);
}

TEST_F(CmdTest, PaletteReferencesChecked) {
  // The sizes are blocks, characters and items, in that order. All six differ, so a look into the
  // wrong palette or the wrong list gives a wrong result.
  const cFakePlt common(10, 20, 30);
  const cFakePlt stage(5, 6, 7);
  struct ShotCase {
    int nKind;
    uint8_t byItemPalette;
    uint16_t wItem;
    uint8_t byPalette;
    uint16_t wEntry;
    uint8_t byItemPaletteAfter;
    uint16_t wItemAfter;
    uint8_t byPaletteAfter;
    uint16_t wEntryAfter;
  };
  // The two references number their palettes differently. An item palette is 0 for none, 1 for
  // common and 2 for stage; a summon's palette is 0 for common and 1 for stage. A bad item
  // reference becomes 0/0, while a bad summoned entry becomes 1 and keeps its palette. With an
  // unknown palette the summon falls back to common entry 1, even if its number, here 3, would fit
  // there.
  const ShotCase shots[] = {
      {kCmdShot, 1, 29, 0, 0, 1, 29, 0, 0},  // common item 29 of 30
      {kCmdShot, 1, 30, 0, 0, 0, 0, 0, 0},
      {kCmdSword, 2, 6, 0, 0, 2, 6, 0, 0},  // stage item 6 of 7
      {kCmdSword, 2, 7, 0, 0, 0, 0, 0, 0},
      {kCmdShot, 3, 0, 0, 0, 0, 0, 0, 0},  // no such palette
      {kCmdSummonBlock, 0, 0, 0, 9, 0, 0, 0, 9},
      {kCmdSummonBlock, 0, 0, 1, 5, 0, 0, 1, 1},
      {kCmdSummonChara, 0, 0, 0, 20, 0, 0, 0, 1},
      {kCmdSummonChara, 0, 0, 1, 5, 0, 0, 1, 5},
      {kCmdSummonItem, 0, 0, 1, 0xFFFF, 0, 0, 1, 1},
      {kCmdSummonItem, 0, 0, 7, 3, 0, 0, 0, 1},  // no such palette
  };
  for (const ShotCase& c : shots) {
    SCOPED_TRACE(c.nKind);
    cEdCmd cmd;
    cmd.m_cKind = static_cast<int8_t>(c.nKind);
    cmd.NewEdShot();
    cmd.m_spShot->m_byItemPalette = c.byItemPalette;
    cmd.m_spShot->m_wItem = c.wItem;
    cmd.m_spShot->m_byPalette = c.byPalette;
    cmd.m_spShot->m_wEntry = c.wEntry;
    cmd.ValidateSub(common, stage);
    EXPECT_EQ(cmd.m_spShot->m_byItemPalette, c.byItemPaletteAfter);
    EXPECT_EQ(cmd.m_spShot->m_wItem, c.wItemAfter);
    EXPECT_EQ(cmd.m_spShot->m_byPalette, c.byPaletteAfter);
    EXPECT_EQ(cmd.m_spShot->m_wEntry, c.wEntryAfter);
  }

  struct GetItemCase {
    int nSet;
    std::vector<int32_t> in, out;
  };
  // The first parameter is the palette, 0 common or 1 stage, and the second the item. Stage has 7
  // items, so 6 stays and 7 becomes 1; -1 becomes 1 too. An unknown palette resets both
  // parameters.
  const GetItemCase items[] = {
      {0, {0, 29}, {0, 29}}, {0, {0, 30}, {0, 1}}, {0, {1, 6}, {1, 6}}, {0, {1, -1}, {1, 1}},
      {1, {1, 7}, {1, 1}},   {1, {0, 3}, {0, 3}},  {0, {2, 0}, {0, 1}},
  };
  for (const GetItemCase& c : items) {
    cEdCmd cmd;
    cmd.m_bySet = static_cast<uint8_t>(c.nSet);
    cmd.m_cKind = static_cast<int8_t>(c.nSet == 0 ? kCmdGetItem : kCmdGetItem - 15);
    cmd.m_nnParam = c.in;
    cmd.ValidateSub(common, stage);
    EXPECT_EQ(cmd.m_nnParam, c.out);
  }

  // A command without the part it needs is left alone; the own flows are checked too.
  cEdCmd bare;
  bare.m_cKind = kCmdShot;
  bare.ValidateSub(common, stage);
  EXPECT_EQ(bare.GetShot(), nullptr);
  cEdCmd holder;
  holder.m_bySet = kCmdSetItem;
  holder.m_cKind = kItemCmdFlowChange;
  holder.m_vFlow.resize(1);
  holder.m_vFlow[0].m_vCmd.resize(1);
  holder.m_vFlow[0].m_vCmd[0].m_bySet = kCmdSetItem;
  holder.m_vFlow[0].m_vCmd[0].m_cKind = kCmdGetItem - 15;
  // Stage item 100 of 7 must come out as 1, which happens only if the check goes down into the
  // commands of the flows.
  holder.m_vFlow[0].m_vCmd[0].m_nnParam = {1, 100};
  holder.ValidateSub(common, stage);
  EXPECT_EQ(holder.m_vFlow[0].m_vCmd[0].m_nnParam[1], 1);
}

// A command with every part and a flow whose command holds a part again.
cEdCmd FullCommand() {
  // This kind calls for none of the three parts. Copying and comparing go by what a command holds,
  // not by its kind, so one command can exercise them all.
  cEdCmd c;
  c.m_bySet = kCmdSetItem;
  c.m_cKind = kItemCmdFlowChange;
  c.m_strText = "text";
  c.m_nnParam = {1, 2};
  c.NewEdMove();
  c.NewEdShot();
  c.NewCondList();
  c.m_spCondList->m_vCond.resize(2);
  c.m_vFlow.resize(1);
  c.m_vFlow[0].m_vCmd.resize(1);
  c.m_vFlow[0].m_vCmd[0].m_cKind = kCmdMoveLine;
  c.m_vFlow[0].m_vCmd[0].NewEdMove();
  return c;
}

TEST_F(CmdTest, CopiesAreDeepAndIndependent) {
  cEdCmd a = FullCommand();
  cEdCmd b(a);
  EXPECT_EQ(a, b);
  // Equal contents at different addresses: the parts are held by shared pointers, and copying
  // those alone would make both commands change together.
  EXPECT_NE(a.GetMove(), b.GetMove());
  EXPECT_NE(a.GetShot(), b.GetShot());
  EXPECT_NE(a.GetCondList(), b.GetCondList());
  EXPECT_NE(a.m_vFlow[0].m_vCmd[0].GetMove(), b.m_vFlow[0].m_vCmd[0].GetMove());

  // One value is changed in each part and in the nested command, then the original is checked for
  // its untouched defaults, such as speed 10.
  b.GetMove()->m_sSpeed = 99;
  b.GetShot()->m_byNum = 5;
  b.GetCondList()->m_vCond[1].m_nValue = 3;
  b.m_vFlow[0].m_vCmd[0].GetMove()->m_sAngle = 45;
  EXPECT_EQ(a.GetMove()->m_sSpeed, 10);
  EXPECT_EQ(a.GetShot()->m_byNum, 0);
  EXPECT_EQ(a.GetCondList()->m_vCond[1].m_nValue, 0);
  EXPECT_EQ(a.m_vFlow[0].m_vCmd[0].GetMove()->m_sAngle, 0);
  EXPECT_NE(a, b);

  // Assignment over a command that held other parts, and from a part-less one.
  cEdCmd c;
  // The target holds a shot but no move or list, so the assignment has to replace one part and add
  // the others.
  c.NewEdShot();
  c = a;
  EXPECT_EQ(c, a);
  EXPECT_NE(c.GetShot(), a.GetShot());
  c = cEdCmd();
  EXPECT_EQ(c.GetMove(), nullptr);
  EXPECT_EQ(c.GetShot(), nullptr);
  EXPECT_EQ(c.GetCondList(), nullptr);

  // A command may take over one of its own nested commands.
  cEdCmd d = FullCommand();
  // The expected value is copied beforehand, because the assignment below destroys the flow that
  // holds its source. The operator therefore must not drop the old flows before it has finished
  // reading from them.
  const cEdCmd inner = d.m_vFlow[0].m_vCmd[0];
  d = d.m_vFlow[0].m_vCmd[0];
  EXPECT_EQ(d, inner);
  // Assigning a command to itself must not clear it first, or there would be nothing left to copy.
  d = d;
  EXPECT_EQ(d, inner);
}

// A copy over a command without flows keeps the parts it holds alone and
// copies into them (a fill of a stage copies commands once per cell); a
// part held elsewhere too is left as it was, and missing parts follow.
TEST_F(CmdTest, AssignmentCopiesIntoThePartsItHolds) {
  cEdCmd a = FullCommand();
  // Copying into existing parts applies to commands without flows, so the flows are removed here.
  a.m_vFlow.clear();
  a.GetMove()->m_sSpeed = 7;
  a.GetShot()->m_byNum = 5;
  cEdCmd b;
  b.NewEdMove();
  b.NewEdShot();
  // The plain address is kept to see later whether the same move object was reused; it adds no
  // owner.
  const cEdMove* pMove = b.GetMove();
  // This second owner makes the shot shared. Writing into it would change the command for the
  // other holder, so b must get a new shot and this one must keep its 0.
  const std::shared_ptr<cEdShot> spShared = b.m_spShot;
  b = a;
  EXPECT_EQ(b, a);
  EXPECT_EQ(b.GetMove(), pMove);
  EXPECT_NE(b.GetShot(), spShared.get());
  EXPECT_EQ(spShared->m_byNum, 0);
  ASSERT_NE(b.GetCondList(), nullptr);
  // The list b lacked is a copy of its own, not a pointer to the one in a.
  EXPECT_NE(b.GetCondList(), a.GetCondList());
  b = cEdCmd();
  EXPECT_EQ(b, cEdCmd());
  // Parts that could be reused still go away when the source has none.
  EXPECT_EQ(b.GetMove(), nullptr);
}

TEST_F(CmdTest, EqualityLooksAtEveryPart) {
  const cEdCmd a = FullCommand();
  cEdCmd b = a;
  // A missing part differs from a present one, so the comparison has to deal with null on one
  // side.
  b.m_spMove.reset();
  EXPECT_NE(a, b);
  b = a;
  // The same values in another order make a different command.
  b.m_nnParam = {2, 1};
  EXPECT_NE(a, b);
  b = a;
  b.m_strText = "other";
  EXPECT_NE(a, b);
  b = a;
  b.m_vFlow[0].m_byGroup = 1;
  EXPECT_NE(a, b);
  b = a;
  b.m_spCondList->m_byMode = 1;
  EXPECT_NE(a, b);
}

TEST_F(CmdTest, SaveAndLoadRoundTrip) {
  cEdCmd a = FullCommand();
  // Reading normalises a command, so this one is normalised before it is saved; otherwise a
  // difference could come from that and not from the file.
  a.Validate();
  ASSERT_EQ(a.Save("cmd.dat"), 1);
  cEdCmd b;
  // Load() must report 1 before the comparison means anything, hence the assertion that ends the
  // test.
  ASSERT_EQ(b.Load("cmd.dat"), 1);
  EXPECT_EQ(a, b);
}

}  // namespace
