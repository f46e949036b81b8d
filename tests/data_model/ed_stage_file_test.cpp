// The stage file: its layout, both writers, the upgrades of older files and
// the refusal of damaged ones.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <map>
#include <memory>

#include "base/report.h"
#include "data_model/database.h"
#include "data_model/ed_stage.h"
#include "data_model/stage_file.h"
#include "tests/data_model/record_bytes.h"
#include "tests/support/temp_dir.h"

namespace {

using qvtest::ReadFileBytes;
using qvtest::TempDir;
using qvtest::WriteBytes;
using qvtest::WriteFileBytes;

using qvtest::F64;
using qvtest::I32;
using qvtest::Str;
using qvtest::U32;

// The length is passed explicitly and the bytes are spelled out one by one, so comparing a file's
// last four bytes with this also checks the byte order, which a comparison through kStageEndMarker
// and U32 would share with the writer.
const std::string kMarkerBytes("\x15\xCD\x5B\x07", 4);

// The stored members of a stage, in file order: the first version storing
// each, and its value in the hand-made files (the defaults of a new stage,
// unless a test says otherwise).
struct Member {
  // Key into StageFile::values. BasePart looks overrides up by this text, so a misspelt key in a
  // test changes nothing and raises no error.
  const char* name;
  // A file stores the member when its version is at least this number; 0 puts it into every file.
  uint32_t from;
  // True for a member stored as an eight-byte double, false for a four-byte integer. A wrong flag
  // would shift every member after it.
  bool bDouble;
  // Held as a double for both kinds; BasePart casts it to int32_t for the integer members.
  double value;
};

// Builds the list in three pieces and joins them. The order is the file layout itself, because
// members are stored without names: an entry moved or left out makes the reader take each later
// value for a different member.
std::vector<Member> StageMembers() {
  // The grid defaults belong together: width 20 is padded to a pitch of 32 cells, and the shift 5
  // is the power of two for it (1 << 5 = 32). With height 15 this gives grids of 32 * 15 = 480
  // cells.
  std::vector<Member> v = {
      {"width", 0, false, 20},     {"pitch", 0, false, 32},     {"shift", 0, false, 5},
      {"height", 0, false, 15},    {"limit on L", 0, false, 0}, {"limit on R", 0, false, 0},
      {"limit on T", 0, false, 0}, {"limit on B", 0, false, 0}, {"left", 0, false, 0},
      {"right", 0, false, 0},      {"top", 0, false, 0},        {"bottom", 0, false, 0},
      {"fps", 0, false, 60},       {"time on", 0, false, 0},    {"time", 0, false, 200},
      {"warning", 0, false, 20},   {"scroll X", 0, false, 0},   {"scroll Y", 0, false, 0},
      {"auto X", 0, false, 0},     {"auto Y", 0, false, 0},     {"gravity", 0, true, 0.4},
      {"hit level", 0, false, 10}, {"precision", 0, false, 0},  {"music", 0, false, 0},
      {"loop", 166, false, 0},     {"keep", 199, false, 0},     {"z", 0, false, 1},
      {"from stock", 0, false, 0}, {"to stock", 0, false, 0},   {"status", 183, false, 1},
      {"no key", 184, false, 0},   {"STAGE", 0, false, 0},      {"READY", 225, false, 1},
      {"CLEAR", 0, false, 1},      {"GAMEOVER", 0, false, 1},
  };
  // Hit ranges, members 37 to 84.
  const std::vector<Member> hit = {
      {"p walk block w", 200, false, 16}, {"p walk block h", 200, false, 24},
      {"p fly block w", 200, false, 16},  {"p fly block h", 200, false, 16},
      {"p walk chara w", 0, false, 16},   {"p walk chara h", 0, false, 24},
      {"p fly chara w", 155, false, 16},  {"p fly chara h", 155, false, 16},
      {"p shot w", 0, false, 12},         {"p shot h", 0, false, 8},
      {"p item w", 0, false, 16},         {"p item h", 0, false, 16},
      {"pos 37", 200, false, 1},          {"pos 39", 200, false, 0},
      {"pos 41", 155, false, 1},          {"pos 43", 155, false, 0},
      {"show block", 200, false, 0},      {"show chara", 0, false, 0},
      {"show shot", 0, false, 0},         {"show item", 0, false, 0},
      {"color block", 200, false, 0},     {"color chara", 0, false, 0},
      {"color shot", 0, false, 0},        {"color item", 0, false, 0},
      {"e walk block w", 200, false, 16}, {"e walk block h", 200, false, 24},
      {"e fly block w", 200, false, 16},  {"e fly block h", 200, false, 16},
      {"e walk chara w", 0, false, 12},   {"e walk chara h", 0, false, 24},
      {"e fly chara w", 155, false, 12},  {"e fly chara h", 155, false, 16},
      {"e shot w", 0, false, 30},         {"e shot h", 0, false, 30},
      {"pos 61", 200, false, 1},          {"pos 63", 200, false, 0},
      {"pos 65", 155, false, 1},          {"pos 67", 155, false, 0},
      {"item w", 0, false, 28},           {"item h", 0, false, 28},
      {"ps chara w", 0, false, 16},       {"ps chara h", 0, false, 16},
      {"ps shot w", 0, false, 16},        {"ps shot h", 0, false, 16},
      {"es chara w", 0, false, 16},       {"es chara h", 0, false, 16},
      {"es shot w", 0, false, 16},        {"es shot h", 0, false, 16},
  };
  v.insert(v.end(), hit.begin(), hit.end());
  // The members that follow the hit ranges, again in file order. They are all in the list from
  // version 0, so no version test drops them.
  const std::vector<Member> tail = {
      {"undo", 0, false, 1},
      {"width dot", 0, false, 640},
      {"height dot", 0, false, 480},
      {"n", 0, false, 10},
      {"n f", 0, true, 10},
      {"n2", 0, true, 100},
      {"limit", 0, true, 60},
      {"gravity n", 0, true, 0.004},
      {"limit n", 0, true, 6},
      {"8n", 0, false, 80},
      {"no damage", 0, false, 1},
      {"p guard", 0, false, 30},
      {"p damage guard", 0, false, 0},
      {"e guard", 0, false, 30},
      {"e damage guard", 0, false, 0},
  };
  v.insert(v.end(), tail.begin(), tail.end());
  return v;
}

// The base part of a stage as a file of version dwVersion stores it.
std::string BasePart(uint32_t dwVersion, const std::map<std::string, double>& values,
                     const std::string& strName) {
  // The body is collected first because the field count stands in front of it and is known only
  // after the version filter has run.
  std::string body;
  uint32_t nFields = 0;
  for (const Member& m : StageMembers()) {
    // A member newer than the file is left out even when the test gave it a value. The upgrade
    // tests rely on this: "status" = 0 is stored at version 183, but in a file of version 182 it
    // is absent and the loader has to supply the value.
    if (dwVersion < m.from) continue;
    auto it = values.find(m.name);
    double value = it != values.end() ? it->second : m.value;
    body += m.bDouble ? F64(value) : I32(static_cast<int32_t>(value));
    ++nFields;
  }
  // A record is the count of its fields, the fields, the count of its strings, then the strings.
  // The count follows the version, so a file of version 154 announces fewer fields than one of
  // version 155.
  return U32(nFields) + body + U32(1) + Str(strName);
}

// An all-zero vanish record: a field count, four bytes per field (8 * 4 = 32 from version 125 on,
// 5 * 4 = 20 before) and a zero string count. Changing a field count means changing the length of
// its zero block too.
std::string VanishRecord(uint32_t dwVersion) {
  return dwVersion >= 125 ? U32(8) + std::string(32, '\0') + U32(0) : U32(5) + std::string(20, '\0') + U32(0);
}

// A background layer of version 62 to 875 with its auto-scroll switches.
std::string BackLayer(int32_t bAutoX, int32_t bAutoY, double dScrollX, double dScrollY) {
  // Ten fields: four integers, the two scroll values, the two switches and two more doubles. From
  // version 876 on a layer has two further doubles and a count of 12, so tests of those versions
  // spell the record out instead of calling this.
  return U32(10) + I32(1) + I32(0) + I32(16) + I32(0) + F64(dScrollX) + F64(dScrollY) + I32(bAutoX) +
         I32(bAutoY) + F64(0) + F64(0) + U32(1) + Str("bmp\\back\\a.bmp");
}

// A name record with no numeric fields and one string.
std::string ValInfo(const std::string& strName) {
  return U32(0) + U32(1) + Str(strName);
}

// Assembles a stage file byte by byte without the program's own stage writer, so that reader and
// writer cannot agree on the same mistake. A test changes the members it cares about and calls
// Bytes(); the rest stays a valid file of version 896.
struct StageFile {
  uint32_t dwVersion = 896;
  std::map<std::string, double> values;
  std::vector<int32_t> vRanking = std::vector<int32_t>(5, 1);
  // The lists from here on are kept as encoded bytes that include their own leading count. A test
  // that replaces one must write that count as well.
  std::string backs = U32(0);
  std::string valInfos = U32(0);
  // Three lists in the order blocks, characters, items, each a count followed by pairs of cell
  // index and record.
  std::string placed = U32(0) + U32(0) + U32(0);

  std::string Bytes() const {
    // The version number stands in front of the base part and also decides which members BasePart
    // stores and how long the vanish records are.
    std::string s = U32(dwVersion) + BasePart(dwVersion, values, "stage");
    s += U32(static_cast<uint32_t>(vRanking.size()));
    for (int32_t n : vRanking) s += I32(n);
    // Five vanish records follow the ranking without a count of their own.
    for (int i = 0; i < 5; ++i) s += VanishRecord(dwVersion);
    s += U32(0) + U32(0) + U32(0);  // the stage palette
    s += placed + backs + valInfos;
    // Files before version 173 end right after the variable names; the marker must be missing
    // there for the file to be a true old one.
    if (dwVersion >= 173) s += U32(kStageEndMarker);
    return s;
  }
};

// Keeps a copy of the global database while a test runs and puts it back afterwards, so that what
// a test changes there does not reach the next one. Every test also starts with serial version 896
// and a new report file.
class EdStageFileTest : public ::testing::Test {
 protected:
  EdStageFileTest() : database_(g_Database) {}
  void SetUp() override {
    cSerial::SetSerialVersion(896, 0);
    // The test of a stage nested too deeply reads this file to see that the failed save was
    // reported.
    ReportCreate("report.txt");
  }
  void TearDown() override { g_Database = database_; }

  // Loads a hand-made file into a new stage; false when the load failed.
  static bool LoadBytes(cEdStage& stage, const std::string& bytes) {
    // Each call overwrites the same file and leaves it in place. The damaged-file test depends on
    // that: it reads "stage.lumd" a second time through ReadStageRecord after the load.
    WriteFileBytes("stage.lumd", bytes);
    return stage.Load("stage.lumd") == 1;
  }

  // Returns what Write alone produces, beginning with the base part. The version number that Save
  // puts in front of a file is not included, so a caller that wants to load these bytes has to add
  // it.
  static std::string WriteToMemory(cEdStage& stage) {
    std::unique_ptr<cSerialFile> fp(cSerialFile::ToMemory());
    stage.Write(fp.get());
    return fp->Bytes();
  }

  TempDir dir_;

 private:
  cDatabase database_;
};

TEST_F(EdStageFileTest, HandMadeFileOfThisVersion) {
  StageFile file;
  file.values["hit level"] = 15;
  file.valInfos = U32(2) + ValInfo("hp") + ValInfo("");
  // One layer in the current layout of 12 fields: four integers, two scroll values, two switches
  // and four doubles, then one string.
  file.backs = U32(1) + U32(12) + I32(1) + I32(1) + I32(20) + I32(0) + F64(0.5) + F64(0.25) + I32(0) +
               I32(0) + F64(0) + F64(0) + F64(0) + F64(0) + U32(1) + Str("");
  cEdStage stage;
  ASSERT_TRUE(LoadBytes(stage, file.Bytes()));
  EXPECT_EQ(stage.m_strName, "stage");
  EXPECT_EQ(stage.m_nHitLevel, 15);
  EXPECT_EQ(stage.m_nSubSteps, 5);  // recomputed by the validation after reading
  ASSERT_EQ(stage.m_vValInfo.size(), 2u);
  EXPECT_EQ(stage.m_vValInfo[0].m_strName, "hp");
  ASSERT_EQ(stage.m_vBack.size(), 1u);
  EXPECT_EQ(stage.m_vBack[0].m_nColor, 20);
  EXPECT_EQ(stage.m_vBack[0].m_dScrollY, 0.25);
  // The file's block palette has a count of zero, so neither entry came from the file.
  EXPECT_EQ(stage.m_vBlock.size(), 2u);  // completed by the validation
}

TEST_F(EdStageFileTest, WriteOfAnEmptyStage) {
  cEdStage stage;
  // A new stage comes with variable names and may come with layers. Both lists are emptied so that
  // they shrink to bare zero counts and the end of the file can be compared byte for byte.
  stage.m_vValInfo.clear();
  stage.m_vBack.clear();
  const std::string bytes = WriteToMemory(stage);
  // The members of a new, validated stage are the hand-made defaults.
  const std::string base = BasePart(896, {}, "");
  EXPECT_EQ(bytes.substr(0, base.size()), base);
  // 24 bytes are the ranking's count and its five items, 6 * 4.
  EXPECT_EQ(bytes.substr(base.size(), 24), U32(5) + I32(1) + I32(1) + I32(1) + I32(1) + I32(1));
  // After the palette: three zero counts of placed records, no layers, no
  // names, the marker.
  EXPECT_EQ(bytes.substr(bytes.size() - 24), U32(0) + U32(0) + U32(0) + U32(0) + U32(0) + kMarkerBytes);
}

TEST_F(EdStageFileTest, FileOfThisReleaseEndsWithTheMarker) {
  cEdStage stage;
  // A placed record makes the grid part of the file non-empty before its end is checked.
  stage.CharaAt(3, 3).m_wGraphicNo = 1;
  ASSERT_EQ(stage.Save("stage.lumd_896"), 1);
  const std::string bytes = ReadFileBytes("stage.lumd_896");
  EXPECT_EQ(bytes.substr(0, 4), U32(896));
  EXPECT_EQ(bytes.substr(bytes.size() - 4), kMarkerBytes);
  EXPECT_EQ(IsWholeStageFile("stage.lumd_896"), 1);
}

TEST_F(EdStageFileTest, RoundTrip) {
  cEdStage stage;
  // Width 33 is the first that no longer fits a pitch of 32, so the pitch becomes 64 and each grid
  // holds 64 * 17 cells. A reader that confused width with pitch would put the records of later
  // rows into wrong cells.
  ASSERT_EQ(stage.SetSize(33, 17, 0, 0), 1);
  stage.m_strName = "森";
  stage.m_vRanking = {1, 0, 1, 0, 1};
  stage.m_nHit[cEdStage::kHitPlayerShotW] = 7;
  stage.m_Sub[cEdStage::kSubItem].m_nTop = 3;
  // The last column and the last row of a 33 by 17 stage, to catch a limit that is off by one; (0,
  // 0) below is the opposite corner.
  stage.BlockAt(32, 16).m_wGraphicNo = 4;
  stage.BlockAt(0, 0).m_wGraphicNo = 2;
  stage.CharaAt(5, 6).m_wGraphicNo = 3;
  // Control 0 makes the character a player, which IsPlayerChara confirms after the load.
  stage.CharaAt(5, 6).m_byControl = 0;
  stage.ItemAt(31, 1).m_wGraphicNo = 9;
  stage.m_vBack.resize(2);
  stage.m_vBack[1].m_strPicture = "bmp\\back\\sky.bmp";
  stage.m_vValInfo[999].m_strName = "最後";
  ASSERT_EQ(stage.Save("stage.lumd_896"), 1);

  cEdStage read;
  ASSERT_EQ(read.Load("stage.lumd_896"), 1);
  EXPECT_EQ(read.m_strName, "森");
  EXPECT_EQ(read.m_nWidth, 33);
  EXPECT_EQ(read.m_nHeight, 17);
  EXPECT_EQ(read.m_nPitch, 64);
  EXPECT_EQ(read.m_vMapBlock.size(), 64u * 17u);
  EXPECT_EQ(read.m_vRanking, stage.m_vRanking);
  EXPECT_EQ(read.m_nHit[cEdStage::kHitPlayerShotW], 7);
  EXPECT_EQ(read.m_Sub[cEdStage::kSubItem].m_nTop, 3);
  EXPECT_EQ(read.BlockAt(32, 16).m_wGraphicNo, 4);
  // The record must also know its own position after the load, not just lie in the right cell.
  EXPECT_EQ(read.BlockAt(32, 16).m_wCellX, 32);
  EXPECT_EQ(read.BlockAt(32, 16).m_wCellY, 16);
  EXPECT_EQ(read.BlockAt(0, 0).m_wGraphicNo, 2);
  EXPECT_TRUE(IsPlayerChara(read.CharaAt(5, 6)));
  EXPECT_EQ(read.ItemAt(31, 1).m_wGraphicNo, 9);
  int nPlaced = 0;
  // Counts the used cells over the grid, so a record that was additionally copied into some other
  // cell would show.
  for (const cEdBlock& e : read.m_vMapBlock) nPlaced += e.m_wGraphicNo != 0;
  EXPECT_EQ(nPlaced, 2);
  ASSERT_EQ(read.m_vBack.size(), 2u);
  EXPECT_EQ(read.m_vBack[1].m_strPicture, "bmp\\back\\sky.bmp");
  ASSERT_EQ(read.m_vValInfo.size(), 1000u);
  EXPECT_EQ(read.m_vValInfo[999].m_strName, "最後");
  // Written again, the file is the same.
  ASSERT_EQ(read.Save("again.lumd_896"), 1);
  // Comparing whole files covers the members that have no check of their own above: whatever the
  // load lost or altered would change the second save.
  EXPECT_EQ(ReadFileBytes("again.lumd_896"), ReadFileBytes("stage.lumd_896"));
}

TEST_F(EdStageFileTest, ALoadReadsIntoACopyOfTheStageWithoutItsGrids) {
  // What a file lacks keeps the stage's own value; the grids are the file's
  // alone, so the copy a load reads into leaves them out.
  cEdStage stage;
  ASSERT_EQ(stage.SetSize(40, 20, 0, 0), 1);
  stage.m_strName = "森";
  stage.m_nHit[cEdStage::kHitPlayerShotW] = 7;
  stage.m_vRanking = {1, 0, 1, 0, 1};
  stage.m_Sub[cEdStage::kSubItem].m_nTop = 3;
  stage.m_vBack.resize(2);
  stage.m_vBack[1].m_strPicture = "bmp\\back\\sky.bmp";
  stage.m_vValInfo[5].m_strName = "鍵";
  stage.m_vChara.resize(3);
  stage.m_vChara[2].m_strName = "敵";
  stage.m_strPath = "data\\lumd\\a.lumd_896";
  stage.m_bNewest = 1;
  stage.m_bLoaded = 1;
  stage.m_nWheelDir = 1;
  // An arbitrary number set by hand. Finding it in the copy shows that the field was carried over
  // and not computed anew.
  stage.m_nSubSteps6 = 42;
  stage.BlockAt(3, 4).m_wGraphicNo = 2;
  stage.CharaAt(5, 6).m_wGraphicNo = 3;
  stage.ItemAt(7, 8).m_wGraphicNo = 9;

  // The caller owns the object that ReadTarget returns, and likewise the one from Clone below.
  std::unique_ptr<cSerial> pCopy(stage.ReadTarget());
  cEdStage& copy = static_cast<cEdStage&>(*pCopy);
  // Sizes are unsigned, so a sum of zero means that all three grids are empty.
  EXPECT_EQ(copy.m_vMapBlock.size() + copy.m_vMapChara.size() + copy.m_vMapItem.size(), 0u);
  EXPECT_EQ(copy.m_strPath, stage.m_strPath);
  EXPECT_EQ(copy.m_bNewest, 1u);
  EXPECT_EQ(copy.m_bLoaded, 1u);
  EXPECT_EQ(copy.m_nWheelDir, 1);
  EXPECT_EQ(copy.m_nSubSteps6, 42);
  // Given the grids back, it stores the stage's bytes.
  copy.m_vMapBlock = stage.m_vMapBlock;
  copy.m_vMapChara = stage.m_vMapChara;
  copy.m_vMapItem = stage.m_vMapItem;
  EXPECT_EQ(WriteBytes(copy), WriteBytes(stage));
  // A clone stays a whole copy, grids and all: callers copy a stage with it.
  std::unique_ptr<cSerial> pClone(stage.Clone());
  const cEdStage& clone = static_cast<cEdStage&>(*pClone);
  // Width 40 has a pitch of 64, and there are three grids of 20 rows.
  ASSERT_EQ(clone.m_vMapBlock.size() + clone.m_vMapChara.size() + clone.m_vMapItem.size(), 3u * 64u * 20u);
  EXPECT_EQ(WriteBytes(*pClone), WriteBytes(stage));

  // Loaded over a stage holding other records, the grids are the file's
  // and what the file does not store stays.
  ASSERT_EQ(stage.Save("stage.lumd_896"), 1);
  cEdStage over;
  // The stage loaded over is larger than the file's 40 by 20. The character at (500, 500) lies
  // outside the new grid and the block at (3, 5) inside it at a cell the file leaves empty; both
  // must be gone, which the byte comparison at the end shows.
  ASSERT_EQ(over.SetSize(512, 512, 0, 0), 1);
  over.BlockAt(3, 5).m_wGraphicNo = 4;
  over.CharaAt(500, 500).m_wGraphicNo = 3;
  over.m_nWheelDir = 1;
  ASSERT_EQ(over.Load("stage.lumd_896"), 1);
  EXPECT_EQ(over.m_nWidth, 40);
  EXPECT_EQ(over.m_vMapBlock.size(), 64u * 20u);
  // The wheel direction is not in the file, so the value set before the load survives.
  EXPECT_EQ(over.m_nWheelDir, 1);
  EXPECT_EQ(WriteBytes(over), WriteBytes(stage));
}

TEST_F(EdStageFileTest, HeldItemNumbers) {
  cEdStage stage;
  // Items are numbered from 0 in the order they are stored, by rising cell index. With a pitch of
  // 32 these five lie at cells 1, 35, 69, 70 and 71 and get the numbers 0 to 4, so the item at (5,
  // 2) is number 2.
  stage.ItemAt(1, 0).m_wGraphicNo = 1;
  stage.ItemAt(3, 1).m_wGraphicNo = 1;
  stage.ItemAt(5, 2).m_wGraphicNo = 1;
  stage.ItemAt(6, 2).m_wGraphicNo = 1;
  stage.ItemAt(7, 2).m_wGraphicNo = 1;
  const struct {
    int x, y;
    int nControl, bHold;
    int32_t nExpected;
  } cases[] = {
      {5, 2, 1, 1, 2},   // an enemy holding the third stored item
      {1, 0, 1, 1, 0},   // the first
      {6, 2, 1, 0, -1},  // an enemy that holds nothing
      {7, 2, 0, 1, -1},  // the player
      {9, 9, 1, 1, -1},  // no item in its cell
  };
  for (const auto& c : cases) {
    // Characters stand on the same cells as the items they may hold. The test sets just the hold
    // flag; the item number has to come out of saving and loading, and is -1 where nothing is
    // held.
    cEdChara& e = stage.CharaAt(c.x, c.y);
    e.m_wGraphicNo = 1;
    e.m_byControl = static_cast<uint8_t>(c.nControl);
    e.m_bHoldItem = static_cast<uint8_t>(c.bHold);
  }
  ASSERT_EQ(stage.Save("stage.lumd_896"), 1);
  cEdStage read;
  ASSERT_EQ(read.Load("stage.lumd_896"), 1);
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    EXPECT_EQ(read.CharaAt(c.x, c.y).m_nHoldItemNo, c.nExpected);
  }
}

// WriteDense takes the palettes and grids from the stage it is called on and everything else from
// the source stage: base part, ranking, vanish records, layers and names. The two stages are given
// different contents so that a part taken from the wrong one shows.
TEST_F(EdStageFileTest, WriteDenseStoresEveryCell) {
  cEdStage stage;
  stage.Validate();
  stage.BlockAt(19, 14).m_wGraphicNo = 3;
  stage.CharaAt(0, 1).m_wGraphicNo = 2;
  stage.ItemAt(19, 13).m_wGraphicNo = 6;
  // Beyond the width, inside the pitch.
  stage.m_vMapItem[static_cast<size_t>(stage.CellIndex(31, 14))].m_wGraphicNo = 5;
  cEdStage source;
  source.m_strName = "source";
  source.m_vRanking = {0, 0, 0, 0, 1};
  source.m_vBack.clear();
  source.m_vValInfo.assign(2, cValInfo());

  std::unique_ptr<cSerialFile> fp(cSerialFile::ToMemory());
  stage.WriteDense(fp.get(), source);
  const std::string bytes = fp->Bytes();

  // The expected bytes, part by part.
  std::unique_ptr<cSerialFile> ex(cSerialFile::ToMemory());
  // The qualified call runs the base class writer for the plain members alone; a normal call would
  // use the stage's own Write and add its lists and grids.
  source.cSerial::Write(ex.get());
  WriteNumVector(source.m_vRanking, ex.get());
  for (cEdStageSub& sub : source.m_Sub) sub.Write(ex.get());
  WriteVector(stage.m_vBlock, ex.get());
  WriteVector(stage.m_vChara, ex.get());
  WriteVector(stage.m_vItem, ex.get());
  // 32 * 15 cells, empty ones included. Each is still preceded by its index, which is why the
  // ordinary reader of sparse files can take the dense form too.
  ex->WriteU32(480);
  for (uint32_t i = 0; i < 480; ++i) {
    ex->WriteU32(i);
    stage.m_vMapBlock[i].Write(ex.get());
  }
  ex->WriteU32(480);
  for (uint32_t i = 0; i < 480; ++i) {
    ex->WriteU32(i);
    stage.m_vMapChara[i].Write(ex.get());
  }
  ex->WriteU32(480);
  for (uint32_t i = 0; i < 480; ++i) {
    ex->WriteU32(i);
    stage.m_vMapItem[i].Write(ex.get());
  }
  WriteVector(source.m_vBack, ex.get());
  WriteVector(source.m_vValInfo, ex.get());
  // WriteDense appends the end marker itself but no version number; the load below puts U32(896)
  // in front.
  EXPECT_EQ(bytes, ex->Bytes() + kMarkerBytes);
  EXPECT_EQ(bytes.substr(bytes.size() - 4), kMarkerBytes);

  // Read like any stage file, every cell of the stage into its own cell;
  // what lies beyond the width is dropped.
  cEdStage read;
  ASSERT_TRUE(LoadBytes(read, U32(896) + bytes));
  EXPECT_EQ(read.m_strName, "source");
  EXPECT_EQ(read.m_vRanking, source.m_vRanking);
  EXPECT_EQ(read.BlockAt(19, 14).m_wGraphicNo, 3);
  EXPECT_EQ(read.CharaAt(0, 1).m_wGraphicNo, 2);
  EXPECT_EQ(read.ItemAt(19, 13).m_wGraphicNo, 6);
  EXPECT_EQ(read.m_vMapItem[static_cast<size_t>(read.CellIndex(31, 14))].m_wGraphicNo, 0);
  EXPECT_EQ(read.m_vValInfo.size(), 2u);
}

// Loads two files per gate, one from the version just before it and one from the gate's own
// version, and checks them separately. The pair pins the exact version at which an upgrade stops:
// one that ran a version too long would overwrite a stored value in the second file.
TEST_F(EdStageFileTest, UpgradesAtEveryGate) {
  struct Case {
    const char* name;
    uint32_t dwOld, dwAt;  // one version before the gate and the gate
    // Called after the file's version is set, so a case may build different bytes for the two
    // versions.
    void (*prepare)(StageFile& file);
    void (*checkOld)(cEdStage& stage);
    void (*checkAt)(cEdStage& stage);
  };
  const Case cases[] = {
      {"155: flying character ranges", 154, 155,
       [](StageFile& f) {
         f.values["p walk chara w"] = 20;
         f.values["p walk chara h"] = 22;
         f.values["e walk chara w"] = 14;
         f.values["e walk chara h"] = 26;
         // Version 154 does not store this 3, so the flying width there must come from the walking
         // width 20. At version 155 it is stored and must stay 3.
         f.values["p fly chara w"] = 3;
         f.values["pos 41"] = 1;
       },
       [](cEdStage& s) {
         EXPECT_EQ(s.m_nHit[cEdStage::kHitPlayerFlyCharaW], 20);
         EXPECT_EQ(s.m_nHit[cEdStage::kHitPlayerFlyCharaH], 22);
         EXPECT_EQ(s.m_nHit[cEdStage::kHitEnemyFlyCharaW], 14);
         EXPECT_EQ(s.m_nHit[cEdStage::kHitEnemyFlyCharaH], 26);
         // The position settings for flying characters are also absent before 155, and the upgrade
         // sets 0 although a new stage has 1 for the first of them.
         EXPECT_EQ(s.m_nHit[cEdStage::kHitPosPlayerWalkChara], 0);
         EXPECT_EQ(s.m_nHit[cEdStage::kHitPosEnemyFlyChara], 0);
       },
       [](cEdStage& s) {
         EXPECT_EQ(s.m_nHit[cEdStage::kHitPlayerFlyCharaW], 3);
         EXPECT_EQ(s.m_nHit[cEdStage::kHitPlayerFlyCharaH], 16);
         EXPECT_EQ(s.m_nHit[cEdStage::kHitPosPlayerWalkChara], 1);
       }},
      {"166: loop music", 165, 166, [](StageFile&) {}, [](cEdStage& s) { EXPECT_EQ(s.m_bBgmLoop, 1); },
       [](cEdStage& s) { EXPECT_EQ(s.m_bBgmLoop, 0); }},
      {"173: the end marker", 172, 173, [](StageFile&) {}, [](cEdStage&) {}, [](cEdStage&) {}},
      {"181: five ranking items", 180, 181,
       [](StageFile& f) {
         // A file may store fewer than five items. The check is the same on both sides of the gate
         // because the filling up does not depend on the version.
         f.vRanking = {1, 1, 1};
       },
       [](cEdStage& s) {
         EXPECT_EQ(s.m_vRanking, (std::vector<int32_t>{1, 1, 1, 0, 0}));
       },
       [](cEdStage& s) {
         // Five items in every version: those a file lacks are off.
         EXPECT_EQ(s.m_vRanking, (std::vector<int32_t>{1, 1, 1, 0, 0}));
       }},
      {"181: HP and SP left off", 180, 181,
       [](StageFile& f) {
         // Here all five are stored, and before version 181 the last two are switched off even
         // though the file has them on.
         f.vRanking = {1, 1, 1, 1, 1};
       },
       [](cEdStage& s) {
         EXPECT_EQ(s.m_vRanking, (std::vector<int32_t>{1, 1, 1, 0, 0}));
       },
       [](cEdStage& s) { EXPECT_EQ(s.m_vRanking, (std::vector<int32_t>(5, 1))); }},
      {"183: status window", 182, 183, [](StageFile& f) { f.values["status"] = 0; },
       [](cEdStage& s) { EXPECT_EQ(s.m_bStatusWindow, 1); },
       [](cEdStage& s) { EXPECT_EQ(s.m_bStatusWindow, 0); }},
      {"184: no key after clear", 183, 184, [](StageFile& f) { f.values["no key"] = 1; },
       [](cEdStage& s) { EXPECT_EQ(s.m_bNoKeyAfterClear, 0); },
       [](cEdStage& s) { EXPECT_EQ(s.m_bNoKeyAfterClear, 1); }},
      {"199: keep music", 198, 199, [](StageFile& f) { f.values["keep"] = 1; },
       [](cEdStage& s) { EXPECT_EQ(s.m_bBgmKeep, 0); }, [](cEdStage& s) { EXPECT_EQ(s.m_bBgmKeep, 1); }},
      {"200: block ranges", 199, 200, [](StageFile& f) { f.values["e walk block h"] = 20; },
       [](cEdStage& s) {
         // None of the block ranges are stored at version 199, not even the 20 set above, so these
         // values all come from the upgrade. Several differ from a new stage's: the enemy heights
         // are 30 instead of 24 and 16, and the colour is 5 instead of 0.
         EXPECT_EQ(s.m_nHit[cEdStage::kHitPlayerWalkBlockH], 24);
         EXPECT_EQ(s.m_nHit[cEdStage::kHitPosPlayerWalkBlock], 1);
         EXPECT_EQ(s.m_nHit[cEdStage::kHitPosPlayerFlyBlock], 0);
         EXPECT_EQ(s.m_nHit[cEdStage::kHitColorBlock], 5);
         EXPECT_EQ(s.m_nHit[cEdStage::kHitEnemyWalkBlockW], 16);
         EXPECT_EQ(s.m_nHit[cEdStage::kHitEnemyWalkBlockH], 30);
         EXPECT_EQ(s.m_nHit[cEdStage::kHitEnemyFlyBlockH], 30);
         EXPECT_EQ(s.m_nHit[cEdStage::kHitPosEnemyFlyBlock], 1);
       },
       [](cEdStage& s) {
         EXPECT_EQ(s.m_nHit[cEdStage::kHitEnemyWalkBlockH], 20);
         EXPECT_EQ(s.m_nHit[cEdStage::kHitEnemyFlyBlockH], 16);
         EXPECT_EQ(s.m_nHit[cEdStage::kHitColorBlock], 0);
       }},
      {"208: wheel direction", 207, 208, [](StageFile&) {}, [](cEdStage& s) { EXPECT_EQ(s.m_nWheelDir, 0); },
       [](cEdStage& s) { EXPECT_EQ(s.m_nWheelDir, 1); }},
      {"225: text READY", 224, 225, [](StageFile&) {}, [](cEdStage& s) { EXPECT_EQ(s.m_bTextReady, 0); },
       [](cEdStage& s) { EXPECT_EQ(s.m_bTextReady, 1); }},
      {"754: 1000 variable names", 753, 754,
       [](StageFile& f) { f.valInfos = U32(3) + ValInfo("a") + ValInfo("b") + ValInfo("c"); },
       [](cEdStage& s) {
         // The list is filled up to 1000 names behind the stored ones. From version 754 on the
         // stored length counts, and three names stay three.
         ASSERT_EQ(s.m_vValInfo.size(), 1000u);
         EXPECT_EQ(s.m_vValInfo[2].m_strName, "c");
       },
       [](cEdStage& s) { EXPECT_EQ(s.m_vValInfo.size(), 3u); }},
      {"876: auto-scroll speeds", 875, 876,
       [](StageFile& f) {
         f.backs = U32(2) + BackLayer(1, 0, 2.5, 0.5) + BackLayer(0, 1, 0.75, -3);
         // BackLayer writes the ten-field layout, so the same two layers are encoded again with
         // twelve fields for the newer version.
         if (f.dwVersion >= 876) {
           f.backs = U32(2) + U32(12) + I32(1) + I32(0) + I32(16) + I32(0) + F64(2.5) + F64(0.5) + I32(1) +
                     I32(0) + F64(0) + F64(0) + F64(0) + F64(0) + U32(1) + Str("bmp\\back\\a.bmp") + U32(12) +
                     I32(1) + I32(0) + I32(16) + I32(0) + F64(0.75) + F64(-3) + I32(0) + I32(1) + F64(0) +
                     F64(0) + F64(0) + F64(0) + U32(1) + Str("bmp\\back\\a.bmp");
         }
       },
       [](cEdStage& s) {
         ASSERT_EQ(s.m_vBack.size(), 2u);
         // Up to version 875 a layer with its auto-scroll switch on kept the speed in the scroll
         // value. The upgrade moves it: 2.5 goes to the auto speed and the scroll value becomes 1.
         // The Y axis has its switch off and keeps 0.5. The second layer is the mirror case, with
         // -3 on Y.
         EXPECT_EQ(s.m_vBack[0].m_dAutoSpeedX, 2.5);
         EXPECT_EQ(s.m_vBack[0].m_dScrollX, 1.0);
         EXPECT_EQ(s.m_vBack[0].m_dScrollY, 0.5);
         EXPECT_EQ(s.m_vBack[0].m_dAutoSpeedY, 0.0);
         EXPECT_EQ(s.m_vBack[1].m_dScrollX, 0.75);
         EXPECT_EQ(s.m_vBack[1].m_dAutoSpeedY, -3.0);
         EXPECT_EQ(s.m_vBack[1].m_dScrollY, 1.0);
       },
       [](cEdStage& s) {
         ASSERT_EQ(s.m_vBack.size(), 2u);
         // The switch is on here as well, but from version 876 on the two values are stored apart,
         // so nothing is moved.
         EXPECT_EQ(s.m_vBack[0].m_dScrollX, 2.5);
         EXPECT_EQ(s.m_vBack[0].m_dAutoSpeedX, 0.0);
       }},
  };
  for (const Case& c : cases) {
    for (uint32_t dwVersion : {c.dwOld, c.dwAt}) {
      SCOPED_TRACE(testing::Message() << c.name << ", version " << dwVersion);
      StageFile file;
      file.dwVersion = dwVersion;
      c.prepare(file);
      cEdStage stage;
      // The file does not store the wheel direction. Starting from 1 makes the case for version
      // 208 meaningful: an older file must reset it to 0, a newer one must leave it alone.
      stage.m_nWheelDir = 1;
      ASSERT_TRUE(LoadBytes(stage, file.Bytes()));
      (dwVersion == c.dwOld ? c.checkOld : c.checkAt)(stage);
    }
  }
}

TEST_F(EdStageFileTest, Version180GetsFiveRankingItemsAndAStatusWindow) {
  StageFile file;
  file.dwVersion = 180;
  file.vRanking = {1, 1, 1, 1, 1};
  cEdStage stage;
  // Starts from 0, so the 1 expected below must come from the upgrade and cannot be the stage's
  // own value left untouched. The file lies before two gates, 181 and 183, and both upgrades have
  // to run in one load.
  stage.m_bStatusWindow = 0;
  ASSERT_TRUE(LoadBytes(stage, file.Bytes()));
  EXPECT_EQ(stage.m_vRanking, (std::vector<int32_t>{1, 1, 1, 0, 0}));
  EXPECT_EQ(stage.m_bStatusWindow, 1);
}

TEST_F(EdStageFileTest, DamagedFilesAreRefused) {
  cEdStage model;
  model.BlockAt(1, 1).m_wGraphicNo = 3;
  model.BlockAt(19, 14).m_wGraphicNo = 4;
  ASSERT_EQ(model.Save("good.lumd_896"), 1);
  const std::string good = ReadFileBytes("good.lumd_896");

  // A stored pair whose cell index lies beyond the 32 × 15 grid.
  StageFile outside;
  // Valid cell indices run from 0 to 32 * 15 - 1 = 479, so 480 is the first one outside.
  outside.placed = U32(1) + U32(480) + U32(0) + U32(0) + U32(0) + U32(0) + U32(0);
  std::string outsideBytes = outside.Bytes();

  struct Case {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"width 0",
       [] {
         // Each lambda is called on the spot, so the table holds finished bytes and not functions.
         StageFile f;
         f.values["width"] = 0;
         return f.Bytes();
       }()},
      {"width 513",
       [] {
         StageFile f;
         // One more than 512, a width that SetSize accepts.
         f.values["width"] = 513;
         return f.Bytes();
       }()},
      {"width -5",
       [] {
         StageFile f;
         f.values["width"] = -5;
         return f.Bytes();
       }()},
      {"height 0",
       [] {
         StageFile f;
         f.values["height"] = 0;
         return f.Bytes();
       }()},
      {"height 600",
       [] {
         StageFile f;
         f.values["height"] = 600;
         return f.Bytes();
       }()},
      {"a cell index outside the grid", outsideBytes},
      {"a huge count of placed records",
       [] {
         StageFile f;
         // The count promises far more records than the file has bytes; the load has to end in a
         // refusal.
         f.placed = U32(0xFFFFFFF0u) + U32(0) + U32(0);
         return f.Bytes();
       }()},
      {"cut short by one byte", good.substr(0, good.size() - 1)},
      {"cut inside the grids", good.substr(0, good.size() / 2)},
      {"newer than the program", U32(897) + good.substr(4)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    cEdStage stage;
    // A refused load must leave the stage as it was. Name, size and one placed item are checked
    // because they are stored in different parts of the file, some of them read before the damage
    // is reached.
    stage.m_strName = "kept";
    stage.ItemAt(2, 2).m_wGraphicNo = 8;
    EXPECT_FALSE(LoadBytes(stage, c.bytes));
    EXPECT_EQ(stage.m_strName, "kept");
    EXPECT_EQ(stage.m_nWidth, 20);
    EXPECT_EQ(stage.ItemAt(2, 2).m_wGraphicNo, 8);
    // A read only to check the file refuses it as well.
    cEdStage check;
    // Uses the file that LoadBytes has just left behind, so this must stay after the load in each
    // round.
    check.m_bReadToCheck = true;
    EXPECT_EQ(ReadStageRecord(check, "stage.lumd"), 0);
  }
  // The unbroken file loads, and passes the check, which keeps no record.
  cEdStage stage;
  ASSERT_TRUE(LoadBytes(stage, good));
  EXPECT_EQ(stage.BlockAt(19, 14).m_wGraphicNo, 4);
  cEdStage check;
  check.m_bReadToCheck = true;
  EXPECT_EQ(ReadStageRecord(check, "stage.lumd"), 1);
  EXPECT_TRUE(check.m_vMapBlock.Records().empty());
}

TEST_F(EdStageFileTest, AStageTooDeepToReadBackIsNotSaved) {
  // A character palette entry whose flow changes flows 40 levels deep.
  cEdCmd cmd;
  // The innermost command, with no flow of its own yet.
  cmd.m_bySet = kCmdSetItem;
  cmd.m_cKind = kItemCmdFlowChange;
  // Each pass wraps the command so far into the flow of a new one. After the first pass there is
  // one level around the plain command, after the last there are 40.
  for (int i = 0; i < 40; ++i) {
    cEdCmd outer = cmd;
    outer.m_vFlow.assign(1, cEdFlow());
    outer.m_vFlow[0].m_vCmd.assign(1, cmd);
    cmd = outer;
  }
  cEdStage stage;
  stage.Validate();
  stage.m_vChara[1].m_vFlow.assign(1, cEdFlow());
  stage.m_vChara[1].m_vFlow[0].m_vCmd.assign(1, cmd);

  // A good file is saved under the same name first. The refused save must return 0 and leave those
  // bytes alone, so the old stage is not lost.
  cEdStage old;
  ASSERT_EQ(old.Save("deep.lumd_896"), 1);
  const std::string oldBytes = ReadFileBytes("deep.lumd_896");
  EXPECT_EQ(stage.Save("deep.lumd_896"), 0);
  EXPECT_EQ(ReadFileBytes("deep.lumd_896"), oldBytes);
  EXPECT_NE(ReadFileBytes("report.txt").find("deep.lumd_896"), std::string::npos);
}

// Values out of range do not make a load fail; they are corrected. Numbers with limits go to the
// nearest one (frame rate 500 becomes 120, a right limit of 99 becomes 19, the last column of 20),
// while a mode outside its choices falls back to 0 and a gravity that is not finite to the default
// 0.4.
TEST_F(EdStageFileTest, ValuesTheGameUsesAreReadIntoRange) {
  const double dNan = std::nan("");
  const double dInf = std::numeric_limits<double>::infinity();
  const struct {
    const char* name;
    const char* member;
    double stored;
    // Returns a double for integer and double members alike, so one table serves both.
    double (*get)(const cEdStage&);
    double expected;
  } cases[] = {
      {"frame rate 0", "fps", 0, [](const cEdStage& s) { return double(s.m_nFrameRate); }, 30},
      {"frame rate -7", "fps", -7, [](const cEdStage& s) { return double(s.m_nFrameRate); }, 30},
      {"frame rate 500", "fps", 500, [](const cEdStage& s) { return double(s.m_nFrameRate); }, 120},
      {"frame rate 90 stays", "fps", 90, [](const cEdStage& s) { return double(s.m_nFrameRate); }, 90},
      {"scroll mode X 5", "scroll X", 5, [](const cEdStage& s) { return double(s.m_nScrollModeX); }, 0},
      {"scroll mode Y -1", "scroll Y", -1, [](const cEdStage& s) { return double(s.m_nScrollModeY); }, 0},
      {"scroll mode Y 1 stays", "scroll Y", 1, [](const cEdStage& s) { return double(s.m_nScrollModeY); }, 1},
      {"shot precision 6", "precision", 6, [](const cEdStage& s) { return double(s.m_nShotPrecision); }, 0},
      {"shot precision 5 stays", "precision", 5, [](const cEdStage& s) { return double(s.m_nShotPrecision); },
       5},
      {"left limit -3", "left", -3, [](const cEdStage& s) { return double(s.m_nLimitLeft); }, 0},
      {"right limit -1", "right", -1, [](const cEdStage& s) { return double(s.m_nLimitRight); }, 0},
      {"right limit 99", "right", 99, [](const cEdStage& s) { return double(s.m_nLimitRight); }, 19},
      {"top limit -100", "top", -100, [](const cEdStage& s) { return double(s.m_nLimitTop); }, 0},
      {"bottom limit -5", "bottom", -5, [](const cEdStage& s) { return double(s.m_nLimitBottom); }, 0},
      {"gravity NaN", "gravity", dNan, [](const cEdStage& s) { return s.m_dGravity; }, 0.4},
      {"gravity infinite", "gravity", -dInf, [](const cEdStage& s) { return s.m_dGravity; }, 0.4},
      {"gravity 1.5 stays", "gravity", 1.5, [](const cEdStage& s) { return s.m_dGravity; }, 1.5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    StageFile file;
    file.values[c.member] = c.stored;
    cEdStage stage;
    ASSERT_TRUE(LoadBytes(stage, file.Bytes()));
    EXPECT_EQ(c.get(stage), c.expected);
    // Derived from the gravity, so a NaN or infinity that slipped through would show here too.
    EXPECT_TRUE(std::isfinite(stage.m_dGravityStep));
  }
}

TEST_F(EdStageFileTest, ArraysTheGameUsesAreReadIntoRange) {
  const struct {
    const char* name;
    std::vector<int32_t> stored;
    std::vector<int32_t> expected;
  } rankings[] = {
      {"two", {1, 0}, {1, 0, 0, 0, 0}},
      {"seven", {1, 1, 0, 1, 1, 1, 1}, {1, 1, 0, 1, 1}},
  };
  for (const auto& c : rankings) {
    SCOPED_TRACE(c.name);
    StageFile file;
    // Bytes() writes the real length of the vector as the count, so the file is well formed and
    // differs just in how many items it has.
    file.vRanking = c.stored;
    cEdStage stage;
    ASSERT_TRUE(LoadBytes(stage, file.Bytes()));
    EXPECT_EQ(stage.m_vRanking, c.expected);
  }

  // Ten background layers keep the first eight; 1001 variable names 1000.
  StageFile file;
  cEdStageBack back;
  file.backs = U32(10);
  for (int i = 0; i < 10; ++i) {
    // A different colour per layer shows which ones survive: the eighth has 20 + 7 = 27, so the
    // surplus is cut at the end of the list.
    back.m_nColor = 20 + i;
    file.backs += WriteBytes(back);
  }
  cValInfo name;
  file.valInfos = U32(1001);
  for (int i = 0; i < 1001; ++i) file.valInfos += WriteBytes(name);
  cEdStage stage;
  ASSERT_TRUE(LoadBytes(stage, file.Bytes()));
  ASSERT_EQ(stage.m_vBack.size(), 8u);
  EXPECT_EQ(stage.m_vBack[7].m_nColor, 27);
  EXPECT_EQ(stage.m_vValInfo.size(), 1000u);
}

TEST_F(EdStageFileTest, PlacedRecordsAreReadIntoRange) {
  cEdBlock block;
  block.m_wGraphicNo = 3;
  cEdItem item;
  item.m_wGraphicNo = 4;
  cEdChara chara;
  chara.m_wGraphicNo = 5;
  // Sets the number and returns the encoded record in one step. The calls in the long expression
  // below therefore do not disturb each other, in whatever order they are evaluated.
  auto held = [&chara](int32_t n) {
    chara.m_nHoldItemNo = n;
    return WriteBytes(chara);
  };
  StageFile file;
  // Blocks at (1, 0) and in the padding column 25 of row 0 (width 20,
  // pitch 32); one item at (2, 1); characters holding item 0, item 1 (there
  // is no second item), item -7 and none.
  file.placed = U32(2) + U32(1) + WriteBytes(block) + U32(25) + WriteBytes(block) +  //
                U32(4) + U32(32 + 2) + held(0) + U32(32 + 3) + held(1) + U32(32 + 4) + held(-7) +
                U32(32 + 5) + held(-1) +  //
                U32(2) + U32(32 + 2) + WriteBytes(item) + U32(31) + WriteBytes(item);
  cEdStage stage;
  ASSERT_TRUE(LoadBytes(stage, file.Bytes()));
  EXPECT_EQ(stage.BlockAt(1, 0).m_wGraphicNo, 3);
  EXPECT_EQ(stage.m_vMapBlock[25].m_wGraphicNo, 0);  // dropped
  // Index 31 is column 31 of row 0, beyond the width as well. With this item dropped one item is
  // left, and the character that holds number 1 has nothing to refer to.
  EXPECT_EQ(stage.m_vMapItem[31].m_wGraphicNo, 0);
  EXPECT_EQ(stage.ItemAt(2, 1).m_wGraphicNo, 4);
  // Number 0 still names the item at (2, 1). The other three characters end at -1, whether their
  // number was too high, negative or already -1.
  EXPECT_EQ(stage.CharaAt(2, 1).m_nHoldItemNo, 0);
  EXPECT_EQ(stage.CharaAt(3, 1).m_nHoldItemNo, -1);
  EXPECT_EQ(stage.CharaAt(4, 1).m_nHoldItemNo, -1);
  EXPECT_EQ(stage.CharaAt(5, 1).m_nHoldItemNo, -1);
}

}  // namespace
