// The upgrade steps of commands, row by row: each command is read from a
// file one version before the step's version and from one at it. Later
// steps run in both cases, so the expected parameters include them.
#include <gtest/gtest.h>

#include "data_model/ed_cmd.h"
#include "tests/data_model/cmd_fixture.h"

namespace {

using namespace qvtest;

// Feeds commands laid out as older files hold them through the reader, and checks what the upgrade
// steps make of their kind, parameters and parts. A table row holds one stored parameter list and
// two expected results. ReadCmd builds the bytes for the asked version and reads them back into a
// command. Comparing a reading one version below a step with one at it isolates that step, while
// both results also carry the later steps. The closing tests cover the condition list and the
// kinds at the top of the table.
struct ParamRow {
  uint32_t v;  // the step applies to files older than this
  int nSet;
  int nKind;  // as stored in files of that version
  std::vector<int32_t> in;
  // The stored number need not survive the reading. Stored kind 24 of set 0 comes out as 25 from
  // version 733 and stays 24 from version 734.
  int nKindBefore;
  std::vector<int32_t> before;  // read from version v - 1
  int nKindAt;
  std::vector<int32_t> at;  // read from version v
};

// The version is used twice, to lay out the bytes and to tell the reader what it is reading, and
// the two must agree because the layout depends on it. A caller that passes move or shot bytes has
// to write them for this same version.
cEdCmd ReadCmd(uint32_t v, int nSet, int nKind, const std::vector<int32_t>& params,
               const std::string& move = "", const std::string& shot = "") {
  cEdCmd c;
  // EXPECT and not ASSERT, since gtest's fatal macros need a function that returns void. After a
  // failed read the caller goes on with whatever the command holds.
  EXPECT_TRUE(ReadBytesAs(c, CmdBytes(v, nSet, nKind, params, move, shot), v));
  return c;
}

TEST_F(CmdTest, ParameterStepsOneVersionBeforeAndAt) {
  // Runs of distinct values, 10 to 24 here and 1 to 15 below, so that the expected lists show
  // where a parameter moved. In the step 189 row the stored 12 lands at index 4 from version 188,
  // behind an inserted 0, and at index 3 from version 189.
  std::vector<int32_t> v15;
  for (int i = 0; i < 15; ++i) v15.push_back(10 + i);
  std::vector<int32_t> one15;
  for (int i = 1; i <= 15; ++i) one15.push_back(i);

  // Steps add up. In the step 168 row parameter 4 is stored as 10: version 167 gets +1 at 168, +1
  // at 203 and +2 at 882, which gives 14, while version 168 misses the first and gives 13. In the
  // step 747 row the 5 stored at index 10 ends at 11, because the 767 step moves the list up by
  // one and drops its last value. A new step for a kind therefore also changes the expected lists
  // of that kind's older rows.
  const ParamRow rows[] = {
      // Resizing only: the normalisation gives the same count anyway.
      {145, 0, 17, {1}, 17, Sparse(9, {{0, 1}}), 17, Sparse(9, {{0, 1}})},
      {203, 0, 14, {1, 2}, 14, {}, 14, {}},
      {820, 0, 23, {1, 1, 1, 1, 1, 1}, 23, {1, 1, 1, 1, 1}, 23, {1, 1, 1, 1, 1}},
      // Old numbering: 35 is today's 36 "BGMの再生".
      {166, 0, 35, {5}, 36, {5, 1}, 36, {5, 0}},
      {168, 0, 22, Sparse(22, {{4, 10}, {6, 2}, {13, 10}}), 22,
       Sparse(22, {{4, 14}, {6, 2}, {13, 14}, {20, 2}}), 22,
       Sparse(22, {{4, 13}, {6, 2}, {13, 13}, {20, 2}})},
      {189,
       0,
       21,
       v15,
       21,
       {0, 10, 11, 0, 12, 13, 14, 15, 16, 17, 18, 0, 1, 21, 22, 0},
       21,
       {0, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 0, 1, 22, 23, 0}},
      {194,
       0,
       31,
       one15,
       32,
       {1, 2, 3, 4, 5, 6, 1, 7, 8, 9, 10, 0, 0, 0, 0, 15},
       32,
       {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 0, 0, 0, 0, 0}},
      {195, 0, 29, {7, 1}, 30, {7, 0, 1}, 30, {7, 1, 0}},
      {195, 0, 30, {7, 1}, 31, {7, 0, 1}, 31, {7, 1, 0}},
      {203, 0, 22, Sparse(22, {{4, 5}}), 22, Sparse(22, {{4, 8}, {20, 2}}), 22,
       Sparse(22, {{4, 5}, {20, 2}})},
      {210, 0, 23, {0, 6, 0, 0, 0}, 23, {0, 7, 0, 0, 0}, 23, {0, 6, 0, 0, 0}},
      {219, 0, 25, {3, 118, 0}, 26, {3, 119, 0}, 26, {3, 118, 0}},
      {219, 0, 25, {3, 119, 0}, 26, {3, 119, 0}, 26, {3, 119, 0}},
      {219, 0, 25, {3, INT32_MAX, 0}, 26, {3, 119, 0}, 26, {3, INT32_MAX, 0}},
      {545, 0, 31, Sparse(16, {{0, 1}, {11, 9}}), 32, Sparse(16, {{0, 1}}), 32,
       Sparse(16, {{0, 1}, {11, 9}})},
      {546, 0, 19, Sparse(19, {{0, 7}}), 19, Sparse(19, {{0, 7}, {10, 1}, {14, 1}, {16, 1}}), 19,
       Sparse(19, {{0, 7}, {14, 1}, {16, 1}})},
      {547, 0, 19, Sparse(19, {{0, 1}, {10, 1}, {11, 5}, {12, 5}, {13, 5}, {15, 5}}), 19,
       Sparse(19, {{0, 1}, {10, 1}, {14, 1}, {16, 1}}), 19,
       Sparse(19, {{0, 1}, {10, 1}, {11, 5}, {12, 5}, {13, 5}, {15, 5}, {16, 1}})},
      {547, 0, 31, Sparse(16, {{0, 1}, {12, 3}, {13, 3}}), 32, Sparse(16, {{0, 1}}), 32,
       Sparse(16, {{0, 1}, {12, 3}, {13, 3}})},
      {556, 0, 19, Sparse(19, {{0, 1}, {14, 1}}), 19, Sparse(19, {{0, 1}, {14, 1}, {16, 1}}), 19,
       Sparse(19, {{0, 1}, {14, 1}})},
      {722, 0, 17, Sparse(9, {{0, 2}}), 17, Sparse(9, {{0, 3}}), 17, Sparse(9, {{0, 2}})},
      {722, 0, 17, Sparse(9, {{0, 1}}), 17, Sparse(9, {{0, 1}}), 17, Sparse(9, {{0, 1}})},
      {723, 0, 19, Sparse(19, {{0, 1}, {17, 1}}), 19, Sparse(19, {{0, 1}}), 19,
       Sparse(19, {{0, 1}, {17, 1}})},
      {723, 0, 31, Sparse(16, {{0, 1}, {14, 1}}), 32, Sparse(16, {{0, 1}}), 32,
       Sparse(16, {{0, 1}, {14, 1}})},
      // Old numbering: 37 is today's 38 "アレンジ".
      {726, 0, 37, {3}, 38, {11, 0, 0, 0, 0}, 38, {3, 0, 0, 0, 0}},
      {727, 0, 37, {11, 3, 0, 0, 0}, 38, {11, 6, 0, 0, 0}, 38, {11, 3, 0, 0, 0}},
      {727, 0, 37, {11, 11, 0, 0, 0}, 38, {11, 18, 0, 0, 0}, 38, {11, 11, 0, 0, 0}},
      {727, 0, 37, {11, 1, 0, 0, 0}, 38, {11, 1, 0, 0, 0}, 38, {11, 1, 0, 0, 0}},
      {734, 0, 24, {1, 2}, 25, {1, 2}, 24, {1, 2, 0}},
      {734, 0, 23, {1, 0, 0, 0, 0}, 23, {1, 0, 0, 0, 0}, 23, {1, 0, 0, 0, 0}},
      {734, 1, 9, {1, 2}, 10, {1, 2}, 9, {1, 2, 0}},
      {734, 1, 8, {1, 0, 0, 0, 0}, 8, {1, 0, 0, 0, 0}, 8, {1, 0, 0, 0, 0}},
      {734, 1, 1, {0, 3}, 1, {0, 3}, 1, {0, 3}},
      {734, 0, 37, {24, 0, 0, 0, 0}, 38, {25, 0, 0, 0, 0}, 37, {}},
      {747, 0, 21, Sparse(16, {{10, 5}, {14, 5}, {15, 7}}), 21, Sparse(16, {{12, 1}}), 21,
       Sparse(16, {{11, 5}, {15, 5}})},
      {760, 0, 16, {1, 2, 3, 9}, 16, {1, 2, 3, 0}, 16, {1, 2, 3, 9}},
      {767, 0, 9, {4}, 9, {10}, 9, {4}},
      {767, 0, 9, {3}, 9, {3}, 9, {3}},
      {767, 0, 21, Sparse(16, {{0, 5}, {15, 9}}), 21, Sparse(16, {{1, 5}}), 21,
       Sparse(16, {{0, 5}, {15, 9}})},
      {767, 0, 22, Sparse(22, {{3, 2}, {6, 2}, {12, 3}}), 22, Sparse(22, {{3, 5}, {6, 2}, {12, 6}, {20, 2}}),
       22, Sparse(22, {{3, 2}, {6, 2}, {12, 3}, {20, 2}})},
      {767, 0, 23, {2, 0, 0, 0, 0}, 23, {5, 0, 0, 0, 0}, 23, {2, 0, 0, 0, 0}},
      {879, 0, 28, {1, 7}, 28, {1, 0}, 28, {1, 7}},
      {882, 0, 22, Sparse(22, {{4, 6}, {18, 1}, {19, 1}}), 22, Sparse(22, {{4, 8}, {20, 2}}), 22,
       Sparse(22, {{4, 6}, {18, 1}, {19, 1}, {20, 2}})},
      {891, 0, 19, Sparse(19, {{0, 8}}), 19, Sparse(19, {{0, 9}}), 19, Sparse(19, {{0, 8}})},
      {891, 0, 29, Sparse(9, {{0, 1}, {1, 4}}), 29, Sparse(9, {{0, 1}, {1, 5}}), 29,
       Sparse(9, {{0, 1}, {1, 4}})},
      {891, 0, 32, Sparse(16, {{0, 1}, {1, 4}}), 32, Sparse(16, {{0, 1}, {1, 5}}), 32,
       Sparse(16, {{0, 1}, {1, 4}})},
      {892, 0, 22, Sparse(22, {{21, 1}}), 22, Sparse(22, {{20, 2}}), 22, Sparse(22, {{21, 1}})},
      // The item set runs the same steps for item kind = character kind - 15.
      {166, 1, 20, {5}, 21, {5, 1}, 21, {5, 0}},
      {747, 1, 6, Sparse(16, {{10, 5}, {14, 5}, {15, 7}}), 6, Sparse(16, {{12, 1}}), 6,
       Sparse(16, {{11, 5}, {15, 5}})},
      {882, 1, 7, Sparse(22, {{4, 6}, {18, 1}, {19, 1}}), 7, Sparse(22, {{4, 8}, {20, 2}}), 7,
       Sparse(22, {{4, 6}, {18, 1}, {19, 1}, {20, 2}})},
      {892, 1, 7, Sparse(22, {{21, 1}}), 7, Sparse(22, {{20, 2}}), 7, Sparse(22, {{21, 1}})},
  };
  for (const ParamRow& row : rows) {
    // Several rows share a step, so the set and kind are needed to find the failing one.
    SCOPED_TRACE("step " + std::to_string(row.v) + ", set " + std::to_string(row.nSet) + ", kind " +
                 std::to_string(row.nKind));
    // The version is unsigned, but the lowest step in the table is 145, so the subtraction cannot
    // wrap.
    const cEdCmd before = ReadCmd(row.v - 1, row.nSet, row.nKind, row.in);
    EXPECT_EQ(before.m_cKind, row.nKindBefore);
    EXPECT_EQ(before.m_nnParam, row.before);
    const cEdCmd at = ReadCmd(row.v, row.nSet, row.nKind, row.in);
    EXPECT_EQ(at.m_cKind, row.nKindAt);
    EXPECT_EQ(at.m_nnParam, row.at);
  }
}

TEST_F(CmdTest, PartStepsOneVersionBeforeAndAt) {
  // Shot graphic + 1, capped at 119.
  for (int16_t sGraphic : {50, 119, 200}) {
    cEdShot shot;
    shot.m_sGraphic = sGraphic;
    // 50 becomes 51, while 119 and 200 both give 119, so a number already beyond the cap is pulled
    // down too. The sum is an int by promotion, which lets std::min accept it beside 119.
    const int16_t sExpected = static_cast<int16_t>(std::min(sGraphic + 1, 119));
    // The graphic inside the part moves at version 220, one later than the similar parameter step
    // at 219 in the table above.
    EXPECT_EQ(ReadCmd(219, 0, kCmdShot, {}, "", WriteBytesAsVersion(shot, 219)).GetShot()->m_sGraphic,
              sExpected);
    EXPECT_EQ(ReadCmd(220, 0, kCmdShot, {}, "", WriteBytesAsVersion(shot, 220)).GetShot()->m_sGraphic,
              sGraphic);
  }

  // "突撃移動": angle, clone angle and mirror rotation reset.
  cEdMove charge;
  // These values differ from the 0, 0 and 1 that the step writes, so a step that did not run would
  // show.
  charge.m_sAngle = 30;
  charge.m_sAngleClone = 2;
  charge.m_bMirrorRotate = 0;
  // Held in a variable because several members are checked; a temporary command would be gone
  // after the first statement.
  const cEdCmd c513 = ReadCmd(513, 0, kCmdMoveCharge, {}, WriteBytesAsVersion(charge, 513));
  EXPECT_EQ(c513.GetMove()->m_sAngle, 0);
  EXPECT_EQ(c513.GetMove()->m_sAngleClone, 0);
  EXPECT_EQ(c513.GetMove()->m_bMirrorRotate, 1);
  const cEdCmd c514 = ReadCmd(514, 0, kCmdMoveCharge, {}, WriteBytesAsVersion(charge, 514));
  EXPECT_EQ(c514.GetMove()->m_sAngle, 30);
  EXPECT_EQ(c514.GetMove()->m_bMirrorRotate, 0);

  // "ワープ" in both sets: setting types from 2 on + 3 before 767, both
  // target flags before 882, the anchor 2 before 892.
  for (int nSet : {0, 1}) {
    SCOPED_TRACE(nSet);
    const int nKind = nSet == 0 ? kCmdWarp : kCmdWarp - 15;
    cEdMove warp;
    // 2 is the lowest set type that the step raises, giving 5; the 1 used further down is just
    // below that limit and stays.
    warp.m_bySetType = 2;
    // A new part has both target flags at 1, so they are cleared here. Otherwise the reading from
    // version 881 would pass without the step.
    warp.m_bTargetX = 0;
    warp.m_bTargetY = 0;
    warp.m_byGiantAnchor = 1;
    EXPECT_EQ(ReadCmd(766, nSet, nKind, {}, WriteBytesAsVersion(warp, 766)).GetMove()->m_bySetType, 5);
    EXPECT_EQ(ReadCmd(767, nSet, nKind, {}, WriteBytesAsVersion(warp, 767)).GetMove()->m_bySetType, 2);
    // The part is changed in place, so the readings for 881 and later run with set type 1.
    warp.m_bySetType = 1;
    EXPECT_EQ(ReadCmd(766, nSet, nKind, {}, WriteBytesAsVersion(warp, 766)).GetMove()->m_bySetType, 1);
    const cEdCmd c881 = ReadCmd(881, nSet, nKind, {}, WriteBytesAsVersion(warp, 881));
    EXPECT_EQ(c881.GetMove()->m_bTargetX, 1);
    EXPECT_EQ(c881.GetMove()->m_bTargetY, 1);
    const cEdCmd c882 = ReadCmd(882, nSet, nKind, {}, WriteBytesAsVersion(warp, 882));
    EXPECT_EQ(c882.GetMove()->m_bTargetX, 0);
    EXPECT_EQ(c882.GetMove()->m_bTargetY, 0);
    // The anchor enters the file layout at version 892. The 1 set above is thus missing from the
    // 891 bytes and the 2 comes from the step, whereas the 892 bytes hold the 1 themselves.
    EXPECT_EQ(ReadCmd(891, nSet, nKind, {}, WriteBytesAsVersion(warp, 891)).GetMove()->m_byGiantAnchor, 2);
    EXPECT_EQ(ReadCmd(892, nSet, nKind, {}, WriteBytesAsVersion(warp, 892)).GetMove()->m_byGiantAnchor, 1);
  }

  // Steps of other kinds leave a part alone.
  cEdMove line;
  // Version 300 lies below the 514 step, which would turn the angle into 0 if it did not look at
  // the command's kind.
  line.m_sAngle = 30;
  line.m_bySetType = 1;
  const cEdCmd lineOld = ReadCmd(300, 0, kCmdMoveLine, {}, WriteBytesAsVersion(line, 300));
  EXPECT_EQ(lineOld.GetMove()->m_sAngle, 30);
  EXPECT_EQ(lineOld.GetMove()->m_bySetType, 1);
}

TEST_F(CmdTest, ConditionListCreatedOnlyForTheFlowOperation) {
  // The two commands differ only in version: reading one older than 764 makes the list, and from
  // 764 on the pointer stays null.
  EXPECT_NE(ReadCmd(763, 0, kCmdFlowOp, {0, 0, 0, 0}).GetCondList(), nullptr);
  EXPECT_EQ(ReadCmd(764, 0, kCmdFlowOp, {0, 0, 0, 0}).GetCondList(), nullptr);
  // Item kind 1 "フローの変更" has no character counterpart and gets none.
  const cEdCmd item = ReadCmd(700, 1, kItemCmdFlowChange, {1, 2});
  EXPECT_EQ(item.GetCondList(), nullptr);
  EXPECT_EQ(item.m_cKind, kItemCmdFlowChange);
  EXPECT_EQ(item.m_nnParam, (std::vector<int32_t>{1, 2}));
}

TEST_F(CmdTest, OldKindNumbersAtTheTopOfTheTable) {
  // Old kind 38 ("ループ") becomes 39; a damaged 127 does not wrap into the table.
  EXPECT_EQ(ReadCmd(700, 0, 38, {3, 4}).m_cKind, 39);
  // The same pair in the item set: 38 - 15 = 23 and 39 - 15 = 24.
  EXPECT_EQ(ReadCmd(700, 1, 23, {3, 4}).m_cKind, 24);
  // ReadCmd also expects the read to succeed, so a kind outside the table does not fail the file:
  // the command falls back to kind 0 and loses its stored parameters.
  const cEdCmd damaged = ReadCmd(700, 0, 127, {3, 4});
  EXPECT_EQ(damaged.m_cKind, 0);
  EXPECT_TRUE(damaged.m_nnParam.empty());
}

}  // namespace
