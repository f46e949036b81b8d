// The world map file at its version gates, its repairs after reading, and
// the grid and event operations of the document.
#include "data_model/world_map.h"

#include <gtest/gtest.h>

#include "base/report.h"
#include "tests/data_model/hand_bytes.h"
#include "tests/support/temp_dir.h"

namespace {

using qvtest::Base;
using qvtest::ReadFileBytes;
using qvtest::Str;
using qvtest::TempDir;
using qvtest::U32;
using qvtest::WriteFileBytes;

// The version is set before each test because MapBytes files, new documents and saved files all
// have to agree on 896 as the current layout.
class WorldMapTest : public ::testing::Test {
 protected:
  void SetUp() override {
    cSerial::SetSerialVersion(896, 0);
    ReportCreate("report.txt");
  }
  TempDir dir_;
};

// A page of the current layout with a type, world number, start stage and
// variation.
std::string PageBytes(uint32_t nType, uint32_t nWorldNo, const std::string& strStage = "",
                      uint32_t bVariation = 0, uint32_t nVarVar = 1, uint32_t nVarValue = 0) {
  // Fourteen numbers and two texts: the type is number 0, the world number is number 2, the score
  // condition is number 10, and the variation takes the last three.
  return Base({nType, 0, nWorldNo, 0, 0, 0, 0, 0, 0, 0, 0, bVariation, nVarVar, nVarValue}, {"", strStage});
}

std::string EventBytes(uint32_t x, uint32_t y, const std::string& strName, const std::string& strPages,
                       uint32_t nPages) {
  // strPages holds the pages already joined together, so nPages has to be given to match them;
  // nothing here checks it.
  return Base({x, y}, {strName}) + U32(nPages) + strPages;
}

std::string ChipBytes(uint32_t bBlock, uint32_t nGraphic, const std::string& strName) {
  return Base({0, bBlock, nGraphic}, {strName, ""});
}

// Writes the count and then that many cells of one value. With a count of 0 just the number is
// left, which is a different case for the reader than a short list.
std::string CellBytes(uint32_t nCount, uint32_t nFill = 0) {
  std::string s = U32(nCount);
  for (uint32_t i = 0; i < nCount; ++i) s += U32(nFill);
  return s;
}

// A 20 × 15 map file of a version with the given chips, cells, events and no
// templates.
std::string MapBytes(uint32_t dwVersion, const std::string& strChips, const std::string& strCells,
                     const std::string& strEvents, uint32_t nWidth = 20, uint32_t nHeight = 15,
                     uint32_t nPitch = 32, uint32_t nShift = 5, uint32_t nStartX = 9) {
  // The chips, cells and events must bring their own counts with them. The last 0 is the count of
  // templates, and a file without it would be cut short.
  return U32(dwVersion) + Base({nWidth, nHeight, nPitch, nShift, nStartX, 7, 16, 0}, {"ワールド", ""}) +
         strChips + strCells + strEvents + U32(0);
}

// The cell array has 480 entries and not 300: a row takes the pitch of 32 cells, even though only
// 20 columns are used, and 32 times 15 is 480.
TEST_F(WorldMapTest, NewDocument) {
  cEdWorldMap map;
  EXPECT_TRUE(map.m_vChip.empty());
  EXPECT_EQ(map.m_nWidth, 20u);
  EXPECT_EQ(map.m_nHeight, 15u);
  EXPECT_EQ(map.m_nPitch, 32u);
  EXPECT_EQ(map.m_nPitchShift, 5u);
  EXPECT_EQ(map.m_vCell, std::vector<uint32_t>(480, 0));
  EXPECT_EQ(map.m_nStartX, 9u);
  EXPECT_EQ(map.m_nStartY, 7u);
  EXPECT_EQ(map.m_nBackColor, 16u);
  EXPECT_EQ(map.m_strName, "ワールド");
  EXPECT_TRUE(map.m_vEvent.empty());
  ASSERT_EQ(map.m_vTemplate.size(), 1u);
  EXPECT_EQ(map.m_vTemplate[0].m_strName, "デフォルト");
  ASSERT_EQ(map.m_vTemplate[0].m_vEntry.size(), 1u);
  EXPECT_EQ(map.m_vTemplate[0].m_vEntry[0].m_nVarVar, 1u);
  EXPECT_EQ(map.m_vTemplate[0].m_vEntry[0].m_nType, 0u);
}

TEST_F(WorldMapTest, FileBytesOfANewDocument) {
  cEdWorldMap map;
  ASSERT_EQ(map.Save("WorldMap.dat"), 1);
  // A template is stored like an event at 0, 0, so the same helper builds its bytes.
  const std::string strTemplate = EventBytes(0, 0, "デフォルト", PageBytes(0, 0), 1);
  EXPECT_EQ(ReadFileBytes("WorldMap.dat"), U32(896) + Base({20, 15, 32, 5, 9, 7, 16, 0}, {"ワールド", ""}) +
                                               U32(0) + CellBytes(480) + U32(0) + U32(1) + strTemplate);
}

// Puts a chip and an event on the same cell, 4, 3, and compares two saves, so that members without
// a check of their own are covered too.
TEST_F(WorldMapTest, RoundTrip) {
  cEdWorldMap map;
  // Cell value 2 needs at least three chips, because loading resets cells that point beyond the
  // chip list.
  map.m_vChip.resize(3);
  map.m_vChip[2].m_strName = "山";
  map.m_vChip[2].m_nReserved = 44;
  // A cell is found at y shifted by the pitch shift, plus x. Here that is 3 * 32 + 4, which is
  // 100.
  map.GetCells()[(3 << 5) + 4] = 2;
  cEdWorldEvent e;
  e.m_strName = "城";
  e.m_vEntry[0].m_strStartStage = "data\\lumd\\World1-1.lumd_896";
  // The file helpers write unsigned numbers, so a negative value checks that the sign comes back.
  e.m_vEntry[0].m_nCondValue = -5;
  e.m_vEntry.push_back(cEdWorldEntry());
  e.m_vEntry[1].m_nType = kWorldEntryWall;
  map.SetEvent(e, 4, 3);
  map.m_strBackImage = "bmp\\back.bmp";
  ASSERT_EQ(map.Save("WorldMap.dat"), 1);
  cEdWorldMap back;
  ASSERT_EQ(back.Load("WorldMap.dat"), 1);
  // The expected side is a lambda that saves the loaded map again and returns the bytes of that
  // second file.
  EXPECT_EQ(ReadFileBytes("WorldMap.dat"), [&] {
    EXPECT_EQ(back.Save("again.dat"), 1);
    return ReadFileBytes("again.dat");
  }());
  ASSERT_EQ(back.m_vEvent.size(), 1u);
  EXPECT_EQ(back.m_vEvent[0].m_vEntry.size(), 2u);
  EXPECT_EQ(back.m_vEvent[0].m_vEntry[0].m_nCondValue, -5);
  EXPECT_EQ(back.m_vChip[2].m_nReserved, 44u);
  ASSERT_NE(back.GetChip(4, 3), nullptr);
  EXPECT_EQ(back.GetChip(4, 3)->m_strName, "山");
}

TEST_F(WorldMapTest, PageVersionGates) {
  // 208: ten numbers, no score condition; 757: eleven; 758: fourteen.
  const std::string strPage208 = Base({0, 1, 5, 0, 0, 0, 0, 0, 0, 0}, {"W", "s"});
  // The eleventh number is the score condition of 300, which is stored from version 209 on.
  const std::string strPage757 = Base({0, 1, 5, 0, 0, 0, 0, 0, 0, 0, 300}, {"W", "s"});
  // 0xFFFFFFFE is -2 when read as a signed 32-bit number, the value expected in the last case.
  const std::string strPage758 = Base({0, 1, 5, 0, 0, 0, 0, 0, 0, 0, 300, 1, 8, 0xFFFFFFFE}, {"W", "s"});
  // The borders lie at 209 and 758. A number that the file does not have keeps its default: score
  // 0, variation off, variable 1 and value 0.
  struct Case {
    uint32_t dwVersion;
    std::string strPage;
    int32_t nScore;
    uint32_t bVariation, nVarVar;
    int32_t nVarValue;
  } cases[] = {
      {208, strPage208, 0, 0, 1, 0},
      {209, strPage757, 300, 0, 1, 0},
      {757, strPage757, 300, 0, 1, 0},
      {758, strPage758, 300, 1, 8, -2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dwVersion);
    WriteFileBytes("WorldMap.dat", MapBytes(c.dwVersion, U32(0), CellBytes(480),
                                            U32(1) + EventBytes(1, 2, "e", c.strPage, 1)));
    cEdWorldMap map;
    ASSERT_EQ(map.Load("WorldMap.dat"), 1);
    ASSERT_EQ(map.m_vEvent.size(), 1u);
    const cEdWorldEntry& page = map.m_vEvent[0].m_vEntry.at(0);
    EXPECT_EQ(page.m_nWorldNo, 5u);
    EXPECT_EQ(page.m_strStartStage, "s");
    EXPECT_EQ(page.m_nCondScore, c.nScore);
    EXPECT_EQ(page.m_bVariation, c.bVariation);
    EXPECT_EQ(page.m_nVarVar, c.nVarVar);
    EXPECT_EQ(page.m_nVarValue, c.nVarValue);
  }
}

// Before 812 the chips in the file are read but not kept. Ten standard ones take their place, with
// graphics 0 to 9, of which the first five block the way.
TEST_F(WorldMapTest, FilesBefore812GetTheTenStandardChips) {
  const std::string strTwoChips = U32(2) + ChipBytes(0, 40, "a") + ChipBytes(1, 41, "b");
  WriteFileBytes("811.dat", MapBytes(811, strTwoChips, CellBytes(480, 1), U32(0)));
  cEdWorldMap map;
  ASSERT_EQ(map.Load("811.dat"), 1);
  ASSERT_EQ(map.m_vChip.size(), 10u);
  for (uint32_t i = 0; i < 10; ++i) {
    EXPECT_EQ(map.m_vChip[i].m_nGraphic, i);
    EXPECT_EQ(map.m_vChip[i].m_bBlock, i < 5 ? 1u : 0u);
    EXPECT_EQ(map.m_vChip[i].m_strName, i < 5 ? "移動不可" : "移動可");
  }
  // The cells are still taken from the file, and 1 is a valid index in the new list as well.
  EXPECT_EQ(map.m_vCell[0], 1u);

  WriteFileBytes("812.dat", MapBytes(812, strTwoChips, CellBytes(480, 1), U32(0)));
  // Loading into the same map shows that the ten chips of the first load are replaced and not
  // added to.
  ASSERT_EQ(map.Load("812.dat"), 1);
  ASSERT_EQ(map.m_vChip.size(), 2u);
  EXPECT_EQ(map.m_vChip[1].m_nGraphic, 41u);
  EXPECT_EQ(map.m_vChip[1].m_strName, "b");
}

// Damage that can be mended does not make the load fail: bad cells become 0, events outside the
// grid are dropped, and the start is moved to the nearest column.
TEST_F(WorldMapTest, ReadingMendsCellsEventsAndStart) {
  std::string strChips = U32(5);
  for (int i = 0; i < 5; ++i) strChips += ChipBytes(0, 0, "");
  std::string strCells = U32(480);
  // With five chips, 4 is the last valid index and stays, while 7 becomes 0.
  for (uint32_t i = 0; i < 480; ++i) strCells += U32(i == 0 ? 7 : i == 1 ? 4 : 0);
  // The first event is at column 30 of 20. The last one has -1 stored as an unsigned number, which
  // must not pass as a valid column either.
  const std::string strEvents = U32(3) + EventBytes(30, 0, "out", PageBytes(0, 1), 1) +
                                EventBytes(2, 3, "in", PageBytes(0, 2), 1) +
                                EventBytes(0xFFFFFFFF, 3, "negative", PageBytes(0, 3), 1);
  // The start column 25 lies outside the 20 columns and is brought back to 19, the last one.
  WriteFileBytes("WorldMap.dat", MapBytes(896, strChips, strCells, strEvents, 20, 15, 32, 5, 25));
  cEdWorldMap map;
  ASSERT_EQ(map.Load("WorldMap.dat"), 1);
  EXPECT_EQ(map.m_vCell[0], 0u);
  EXPECT_EQ(map.m_vCell[1], 4u);
  ASSERT_EQ(map.m_vEvent.size(), 1u);
  EXPECT_EQ(map.m_vEvent[0].m_strName, "in");
  EXPECT_EQ(map.m_nStartX, 19u);
}

TEST_F(WorldMapTest, CellArrayIsBroughtToPitchTimesHeight) {
  // The grid is 40 by 10 with a pitch of 64, so 640 cells are needed. 10 and 480 are too few and
  // 700 too many, and all three are accepted and resized.
  for (uint32_t nStored : {10u, 480u, 700u}) {
    SCOPED_TRACE(nStored);
    WriteFileBytes("WorldMap.dat", MapBytes(896, U32(0), CellBytes(nStored), U32(0), 40, 10, 64, 6));
    cEdWorldMap map;
    ASSERT_EQ(map.Load("WorldMap.dat"), 1);
    EXPECT_EQ(map.m_vCell.size(), 640u);
  }
  // A stored count of 0 keeps the cells in memory, at the file's grid size.
  WriteFileBytes("WorldMap.dat", MapBytes(896, U32(0), U32(0), U32(0), 40, 10, 64, 6));
  cEdWorldMap map;
  ASSERT_EQ(map.Load("WorldMap.dat"), 1);
  EXPECT_EQ(map.m_vCell.size(), 640u);
}

// SetSize refuses 201 columns or 151 rows, but a file may hold them as long as its cell count
// fits. The last case has a pitch of 64 for 20 columns, larger than CalcPitch would choose, and it
// must be kept.
TEST_F(WorldMapTest, GridsBeyondTheEditorsLimitsLoadAsStored) {
  const struct {
    uint32_t w, h, pitch, shift;
  } cases[] = {{201, 15, 256, 8}, {20, 151, 32, 5}, {300, 200, 512, 9}, {20, 15, 64, 6}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
    std::string strCells = U32(c.pitch * c.h);
    // Only the last column of the first row gets chip 1. If the pitch were read wrongly, GetChip
    // would find another cell there.
    for (uint32_t i = 0; i < c.pitch * c.h; ++i) strCells += U32(i == c.w - 1 ? 1 : 0);
    const std::string strEvents = U32(1) + EventBytes(c.w - 1, c.h - 1, "corner", PageBytes(0, 1), 1);
    WriteFileBytes("WorldMap.dat", MapBytes(896, U32(2) + ChipBytes(0, 0, "") + ChipBytes(1, 3, ""), strCells,
                                            strEvents, c.w, c.h, c.pitch, c.shift, c.w - 1));
    cEdWorldMap map;
    ASSERT_EQ(map.Load("WorldMap.dat"), 1);
    EXPECT_EQ(map.m_nWidth, c.w);
    EXPECT_EQ(map.m_nHeight, c.h);
    EXPECT_EQ(map.m_nPitch, c.pitch);
    EXPECT_EQ(map.m_nPitchShift, c.shift);
    // One factor is widened first so that the product is worked out as size_t.
    EXPECT_EQ(map.m_vCell.size(), static_cast<size_t>(c.pitch) * c.h);
    EXPECT_EQ(map.m_nStartX, c.w - 1);
    ASSERT_NE(map.GetChip(c.w - 1, 0), nullptr);
    EXPECT_EQ(map.GetChip(c.w - 1, 0)->m_nGraphic, 3u);
    ASSERT_NE(map.GetEvent(c.w - 1, c.h - 1), nullptr);
    // Saved and loaded again unchanged.
    ASSERT_EQ(map.Save("again.dat"), 1);
    EXPECT_EQ(ReadFileBytes("again.dat"), ReadFileBytes("WorldMap.dat"));
  }
}

// Four cells fit none of these grids. A wrong count alone is mended for a map within the editor's
// limits, but beyond them it makes the load fail.
TEST_F(WorldMapTest, BadSizesAreRefusedAndTheDocumentKept) {
  struct Case {
    uint32_t w, h, pitch, shift;
  } cases[] = {
      {0, 15, 1, 0},           // no columns
      {20, 0, 32, 5},          // no rows
      {201, 15, 256, 8},       // beyond the editor's limits, cells not matching
      {20, 151, 32, 5},        // the same
      {20, 15, 16, 4},         // pitch below the width
      {20, 15, 32, 4},         // pitch and shift disagree
      {20, 15, 1u << 31, 31},  // cells not matching a huge pitch
      {20, 15, 1u << 31, 32},  // a shift beyond 31
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " " << c.pitch << "/" << c.shift);
    // With a pitch of 2 to the power of 31 and 15 rows the product no longer fits in 32 bits, and
    // shifting a 32-bit number by 32 is undefined in C++, so such values must be refused before
    // they are used.
    WriteFileBytes("WorldMap.dat", MapBytes(896, U32(0), CellBytes(4), U32(0), c.w, c.h, c.pitch, c.shift));
    cEdWorldMap map;
    map.m_strBackImage = "keep";
    EXPECT_EQ(map.Load("WorldMap.dat"), 0);
    EXPECT_EQ(map.m_nWidth, 20u);
    EXPECT_EQ(map.m_nPitch, 32u);
    EXPECT_EQ(map.m_strBackImage, "keep");
    EXPECT_EQ(map.m_vCell.size(), 480u);
  }
  // A refused file is also named in the report.
  EXPECT_NE(ReadFileBytes("report.txt").find("WorldMap.dat"), std::string::npos);
}

// The first file breaks off inside the last part, after the name and the cells could be read. The
// second one claims 0x10000000 cells that the file does not hold. Neither may leave traces in the
// map.
TEST_F(WorldMapTest, DamagedFileLeavesTheDocument) {
  const std::string good =
      MapBytes(896, U32(0), CellBytes(480), U32(1) + EventBytes(1, 1, "e", PageBytes(0, 1), 1));
  for (const std::string& bytes :
       {good.substr(0, good.size() - 3), MapBytes(896, U32(0), U32(0x10000000), U32(0))}) {
    WriteFileBytes("WorldMap.dat", bytes);
    cEdWorldMap map;
    map.m_strName = "keep";
    EXPECT_EQ(map.Load("WorldMap.dat"), 0);
    EXPECT_EQ(map.m_strName, "keep");
    EXPECT_TRUE(map.m_vEvent.empty());
  }
}

// GetChip checks both the position and the chip index, and gives null when either is out of range.
TEST_F(WorldMapTest, ChipOfACellBeyondTheChipListIsEmpty) {
  cEdWorldMap map;
  map.m_vChip.resize(2);
  map.GetCells()[0] = 1;
  // With two chips, 2 is the first index past the end. Writing through GetCells skips the mending
  // that loading does.
  map.GetCells()[1] = 2;  // set behind the document's back
  ASSERT_NE(map.GetChip(0, 0), nullptr);
  EXPECT_EQ(map.GetChip(0, 0), &map.m_vChip[1]);
  EXPECT_EQ(map.GetChip(1, 0), nullptr);
  // Column 20 has a cell in memory, because the pitch is 32, but it lies outside the width and
  // counts as no chip.
  EXPECT_EQ(map.GetChip(20, 0), nullptr);
  EXPECT_EQ(map.GetChip(0, 15), nullptr);
  EXPECT_EQ(map.GetChip(0xFFFFFFFF, 0xFFFFFFFF), nullptr);
}

// The pitch is the smallest power of two that holds the width: 32 stays 32 and 33 needs 64. No
// larger power than 2 to the 31 fits in 32 bits, so the biggest widths stop there.
TEST_F(WorldMapTest, CalcPitch) {
  struct Case {
    uint32_t nWidth, nPitch, nShift;
  } cases[] = {
      {1, 1, 0}, {2, 2, 1}, {20, 32, 5}, {32, 32, 5}, {33, 64, 6}, {200, 256, 8}, {0xFFFFFFFF, 1u << 31, 31}};
  for (const Case& c : cases) {
    // Starting from 0 shows that both results are really written, even for width 1, where the
    // pitch is 1.
    uint32_t nPitch = 0, nShift = 0;
    cEdWorldMap::CalcPitch(c.nWidth, nPitch, nShift);
    EXPECT_EQ(nPitch, c.nPitch) << c.nWidth;
    EXPECT_EQ(nShift, c.nShift) << c.nWidth;
  }
}

// A 20 × 15 map whose cell (x, y) holds y * 100 + x + 1.
cEdWorldMap NumberedMap() {
  // The value tells where a cell came from, and the added 1 keeps it from being 0, so a 0 after
  // resizing marks a new cell. The last one, at 19, 14, holds 1420.
  cEdWorldMap map;
  for (uint32_t y = 0; y < 15; ++y) {
    for (uint32_t x = 0; x < 20; ++x) map.GetCells()[(y << 5) + x] = y * 100 + x + 1;
  }
  return map;
}

TEST_F(WorldMapTest, SetSizeGrowingKeepsEveryCell) {
  cEdWorldMap map = NumberedMap();
  // 25 columns still fit in the pitch of 32, so here just the unused part of each row comes into
  // use and has to be 0.
  ASSERT_EQ(map.SetSize(25, 15), 1);
  EXPECT_EQ(map.m_nPitch, 32u);
  ASSERT_EQ(map.m_vCell.size(), 32u * 15);
  for (uint32_t y = 0; y < 15; ++y) {
    for (uint32_t x = 0; x < 25; ++x) EXPECT_EQ(map.m_vCell[(y << 5) + x], x < 20 ? y * 100 + x + 1 : 0);
  }
  // Now the pitch grows to 256 and each row has to move: the cell at 19, 14 goes from index 467 to
  // 3603.
  ASSERT_EQ(map.SetSize(150, 150), 1);
  EXPECT_EQ(map.m_nPitch, 256u);
  EXPECT_EQ(map.m_vCell.size(), 256u * 150);
  EXPECT_EQ(map.m_vCell[(14 << 8) + 19], 1420u);
  EXPECT_EQ(map.m_vCell[(149 << 8) + 149], 0u);
}

TEST_F(WorldMapTest, SetSizeShrinkingAndRepitching) {
  cEdWorldMap map = NumberedMap();
  // Width grows while height shrinks: the pitch doubles to 64 and the last five rows are dropped.
  ASSERT_EQ(map.SetSize(40, 10), 1);
  EXPECT_EQ(map.m_nPitch, 64u);
  EXPECT_EQ(map.m_nPitchShift, 6u);
  ASSERT_EQ(map.m_vCell.size(), 640u);
  for (uint32_t y = 0; y < 10; ++y) {
    for (uint32_t x = 0; x < 40; ++x) EXPECT_EQ(map.m_vCell[(y << 6) + x], x < 20 ? y * 100 + x + 1 : 0);
  }
  // Three columns take a pitch of 4. The fourth cell of each row is outside the width and must be
  // 0, although the larger map held 4 and 104 there.
  ASSERT_EQ(map.SetSize(3, 2), 1);
  EXPECT_EQ(map.m_nPitch, 4u);
  EXPECT_EQ(map.m_vCell, (std::vector<uint32_t>{1, 2, 3, 0, 101, 102, 103, 0}));
}

// A refused size must leave the map untouched, so the cells are compared as a whole after each
// attempt.
TEST_F(WorldMapTest, SetSizeRefusesZeroAndTooLarge) {
  cEdWorldMap map = NumberedMap();
  const std::vector<uint32_t> vBefore = map.m_vCell;
  for (auto size : {std::make_pair(0u, 15u), std::make_pair(20u, 0u), std::make_pair(201u, 15u),
                    std::make_pair(20u, 151u), std::make_pair(0xFFFFFFFFu, 15u)}) {
    EXPECT_EQ(map.SetSize(size.first, size.second), 0);
    EXPECT_EQ(map.m_nWidth, 20u);
    EXPECT_EQ(map.m_nHeight, 15u);
    EXPECT_EQ(map.m_vCell, vBefore);
  }
}

cEdWorldEvent WorldEvent(std::initializer_list<uint32_t> worldNos, uint32_t nType = kWorldEntryWorld) {
  cEdWorldEvent e;
  // A new event already has one page. Without clearing it, the event would carry an extra page
  // with a number the test did not ask for.
  e.m_vEntry.clear();
  for (uint32_t n : worldNos) {
    cEdWorldEntry page;
    page.m_nType = nType;
    page.m_nWorldNo = n;
    e.m_vEntry.push_back(page);
  }
  return e;
}

// The numbers 1, 2 and 4 are taken, so 3 is the first gap. The road page with 3 does not fill it,
// since only pages that are worlds count.
TEST_F(WorldMapTest, NewEntryNoTakesTheFirstGap) {
  cEdWorldMap map;
  EXPECT_EQ(map.NewEntryNo(nullptr), 1u);
  cEdWorldEvent a = WorldEvent({1, 2});
  cEdWorldEvent b = WorldEvent({4});
  cEdWorldEvent road = WorldEvent({3}, kWorldEntryRoad);
  map.SetEvent(a, 0, 0);
  map.SetEvent(b, 1, 0);
  map.SetEvent(road, 2, 0);
  map.m_vTemplate[0] = WorldEvent({3});  // templates do not count
  EXPECT_EQ(map.NewEntryNo(nullptr), 3u);
  // The excluded event's numbers are free again.
  EXPECT_EQ(map.NewEntryNo(&map.m_vEvent[0]), 1u);
}

// The numbers run from 1 to 999. When all are in use the result is 0, so callers have to treat 0
// as no number found.
TEST_F(WorldMapTest, NewEntryNoWhenEveryNumberIsUsed) {
  cEdWorldMap map;
  cEdWorldEvent all;
  all.m_vEntry.clear();
  for (uint32_t n = 1; n <= 999; ++n) {
    all.m_vEntry.push_back(cEdWorldEntry());
    all.m_vEntry.back().m_nWorldNo = n;
  }
  map.SetEvent(all, 5, 5);
  EXPECT_EQ(map.NewEntryNo(nullptr), 0u);
  EXPECT_EQ(map.NewEntryNo(&map.m_vEvent[0]), 1u);
  // Placing a new event on the full one's cell: it replaces it, so the
  // numbers are free for the new one.
  cEdWorldEvent placed = WorldEvent({0, 0});
  placed.m_vEntry[1].m_nType = kWorldEntryWall;
  // The event being replaced is passed as the one to leave out; otherwise no number would be free.
  // Only the world page gets one, and the wall page stays at 0.
  map.AssignEntryNo(placed, map.GetEvent(5, 5));
  EXPECT_EQ(placed.m_vEntry[0].m_nWorldNo, 1u);
  EXPECT_EQ(placed.m_vEntry[1].m_nWorldNo, 0u);
}

// A cell holds at most one event: setting a second one on it replaces the first. The cases below
// go through finding, moving and the three ways of deleting.
TEST_F(WorldMapTest, EventListOperations) {
  cEdWorldMap map;
  cEdWorldEvent e;
  e.m_strName = "a";
  map.SetEvent(e, 3, 4);
  // SetEvent also writes the position into the event that was passed in, not just into the map's
  // own copy.
  EXPECT_EQ(e.m_nX, 3u);
  EXPECT_EQ(e.m_nY, 4u);
  e.m_strName = "b";
  map.SetEvent(e, 3, 4);  // replaces a
  e.m_strName = "c";
  map.SetEvent(e, 5, 4);
  ASSERT_EQ(map.m_vEvent.size(), 2u);
  EXPECT_EQ(map.GetEvent(3, 4)->m_strName, "b");
  EXPECT_EQ(map.HasEvent(5, 4), 1);
  EXPECT_EQ(map.HasEvent(4, 4), 0);
  EXPECT_EQ(map.GetEvent(4, 4), nullptr);
  // The point form.
  EXPECT_EQ(map.GetEvent(cWorldPoint{3, 4}), map.GetEvent(3, 4));
  EXPECT_EQ(map.GetEvent(cWorldPoint{5, 4})->m_strName, "c");
  EXPECT_EQ(map.GetEvent(cWorldPoint{4, 4}), nullptr);
  // Negative coordinates must be turned away before they are compared as unsigned numbers.
  EXPECT_EQ(map.GetEvent(cWorldPoint{-1, 4}), nullptr);
  EXPECT_EQ(map.GetEvent(cWorldPoint{3, -4}), nullptr);

  // Moving an event of the list onto another one's cell.
  map.SetEvent(*map.GetEvent(5, 4), 3, 4);
  // The event passed in was itself part of the list that SetEvent changes. One event must be left,
  // with its contents intact, and the old cell must be free.
  ASSERT_EQ(map.m_vEvent.size(), 1u);
  EXPECT_EQ(map.GetEvent(3, 4)->m_strName, "c");

  cEdWorldEvent copy = map.m_vEvent[0];
  // DeleteEvent goes by address and not by contents, so an equal copy is not found and nothing is
  // removed.
  EXPECT_EQ(map.DeleteEvent(&copy), 0);
  // One event is left, so index 1 is just past the end and is refused.
  EXPECT_EQ(map.EraseEvent(1), 0);
  EXPECT_EQ(map.DeleteEvent(&map.m_vEvent[0]), 1);
  EXPECT_TRUE(map.m_vEvent.empty());

  // The same object is set twice and gives two events, because the map stores its own copies.
  map.SetEvent(e, 1, 1);
  map.SetEvent(e, 2, 1);
  EXPECT_EQ(map.DeleteEventAt(7, 7), 0);
  EXPECT_EQ(map.DeleteEventAt(1, 1), 1);
  // After the deletion at 1, 1 the other event has moved up to index 0.
  EXPECT_EQ(map.EraseEvent(0), 1);
  EXPECT_TRUE(map.m_vEvent.empty());
}

TEST_F(WorldMapTest, IsWorldStartStage) {
  cEdWorldMap map;
  cEdWorldEvent e = WorldEvent({1});
  e.m_vEntry[0].m_strStartStage = "data\\lumd\\World3-1.lumd_896";
  map.SetEvent(e, 0, 0);
  // The key is the start stage without its "-1" and without what follows the dot, so
  // World3-1.lumd_896 is matched by "World3.".
  const std::string strKey = "data\\lumd\\World3.";
  EXPECT_EQ(map.IsWorldStartStage(strKey, 0, 0, 0), 1);
  // The page's default variable 1 and value 0 agree with the call, but the variation flags differ,
  // and that alone makes it no match.
  EXPECT_EQ(map.IsWorldStartStage(strKey, 1, 1, 0), 0);
  // Upper and lower case are told apart.
  EXPECT_EQ(map.IsWorldStartStage("data\\lumd\\world3.", 0, 0, 0), 0);

  // The same page with its variation set answers only that variation.
  map.m_vEvent[0].m_vEntry[0].m_bVariation = 1;
  map.m_vEvent[0].m_vEntry[0].m_nVarVar = 4;
  map.m_vEvent[0].m_vEntry[0].m_nVarValue = -2;
  // Once the variation is on, flag, variable and value must all agree, so the call without a
  // variation no longer finds the page.
  EXPECT_EQ(map.IsWorldStartStage(strKey, 0, 0, 0), 0);
  EXPECT_EQ(map.IsWorldStartStage(strKey, 1, 4, -2), 1);
  EXPECT_EQ(map.IsWorldStartStage(strKey, 1, 4, 2), 0);
  EXPECT_EQ(map.IsWorldStartStage(strKey, 1, 5, -2), 0);

  // A start stage without "-1" keeps its whole name; only world pages count.
  cEdWorldEvent bonus = WorldEvent({2});
  bonus.m_vEntry[0].m_strStartStage = "data\\lumd\\Bonus.lumd_896";
  map.SetEvent(bonus, 1, 0);
  // The road's stage would give a matching key, so the last check fails if the page type is
  // ignored.
  cEdWorldEvent road = WorldEvent({0}, kWorldEntryRoad);
  road.m_vEntry[0].m_strStartStage = "data\\lumd\\Road-1.lumd_896";
  map.SetEvent(road, 2, 0);
  EXPECT_EQ(map.IsWorldStartStage("data\\lumd\\Bonus.", 0, 0, 0), 1);
  EXPECT_EQ(map.IsWorldStartStage("data\\lumd\\Road.", 0, 0, 0), 0);
}

}  // namespace
