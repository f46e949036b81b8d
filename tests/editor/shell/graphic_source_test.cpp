// The choice of sheet, source and target for every record and sheet kind,
// and the chip sheet copies, over the sample project's sheet sizes and over
// smaller pictures; damaged fields must read nothing outside a picture.
#include "editor/shell/graphic_source.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "data_model/anime.h"
#include "data_model/chara_bmp.h"
#include "data_model/ed_chara.h"

namespace {

// The sample project's sheets; exception pictures 2 and 3 (record 1, large,
// 2 x 2) at 512 x 64, record 2's at 160 x 64, the rest empty.
class cSampleSizes : public cGraphicSizes {
 public:
  // The sizes fit the layouts: 480 pixels give 15 rows of 32, so graphic n lies in column n / 15,
  // row n % 15. The sixteen character sheets are eight pairs, the even offset facing left and the
  // odd one facing right.
  cSampleSizes() {
    sheet[kEditSheetBlock] = {256, 480};
    for (int i = 0; i < 16; ++i) sheet[kEditSheetChara + i] = {640, 480};
    sheet[kEditSheetItem] = {512, 480};
    sheet[kEditSheetItemMini] = {256, 240};
    sheet[kEditSheetShot] = sheet[kEditSheetShotMirrored] = {128, 480};
    sheet[kEditSheetMark] = {256, 480};
    exc = {{}, {}, {512, 64}, {512, 64}, {160, 64}, {160, 64}, {288, 288}, {288, 288}};
  }
  // A number outside the list gives an empty size, as a picture that is not loaded does, so a
  // wrong sheet number ends as "nothing to draw" and not as a read past the array.
  PictureSize Sheet(int n) const override { return n >= 0 && n < kEditSheetCount ? sheet[n] : PictureSize{}; }
  PictureSize CharaExc(size_t n) const override { return n < exc.size() ? exc[n] : PictureSize{}; }

  // Public, so that a test can shrink or empty single pictures before it asks for a plan.
  PictureSize sheet[kEditSheetCount];
  // Two pictures for each record: 2n facing left, 2n + 1 facing right. Record 1 thus has 2 and 3.
  std::vector<PictureSize> exc;
};

// The expected result in a form the case tables can write in one line; Of brings the code's own
// GraphicBlit into the same form.
struct Blit {
  bool bExc;
  int nSheet;
  GraphicRect src, dst;
};

// Results are compared as text, so one expectation covers the sheet and both rectangles, and a
// failure prints them in full. "none" stands for no blit and can't equal a real one.
std::string Describe(const std::optional<Blit>& b) {
  if (!b) return "none";
  return std::string(b->bExc ? "exc " : "sheet ") + std::to_string(b->nSheet) + " src (" +
         std::to_string(b->src.x) + "," + std::to_string(b->src.y) + " " + std::to_string(b->src.w) + "x" +
         std::to_string(b->src.h) + ") dst (" + std::to_string(b->dst.x) + "," + std::to_string(b->dst.y) +
         " " + std::to_string(b->dst.w) + "x" + std::to_string(b->dst.h) + ")";
}

// The plan's flag decides whether there is a blit; with the flag off the blit's fields are not
// looked at.
std::optional<Blit> Of(bool bPresent, const GraphicBlit& b) {
  if (!bPresent) return std::nullopt;
  return Blit{b.bCharaExc, b.nSheet, b.src, b.dst};
}

// Holds the sizes, animation sets and exception records that a plan depends on. Plan hands over
// their present state at each call, so a test first changes the members and then asks.
class GraphicSourceTest : public ::testing::Test {
 protected:
  GraphicSourceTest() {
    // Sets 0 to 2 exist, so set 3 is the first one beyond the list.
    sets_.resize(3);
    // The three shifts differ, and so do their sums (10, 13, 15 and 19), so the source column
    // tells which states were added.
    sets_[1].m_nFlyShift = 4;
    sets_[1].m_nInvincibleShift = 6;
    sets_[1].m_nBlockShift = 9;
    // Records 1 and 3 are large, with cells of 2 x 2 and 3 x 3 chips; record 2 keeps plain 32 x 32
    // cells, and 4 is the first number beyond the list.
    exc_.resize(4);
    exc_[1].m_bGiant = 1;
    exc_[1].m_nGiantSize = 2;
    exc_[3].m_bGiant = 1;
    exc_[3].m_nGiantSize = 3;
  }
  GraphicPlan Plan(const GraphicRequest& r) const { return GraphicSource(r, sizes_, sets_, exc_); }

  cSampleSizes sizes_;
  std::vector<cAnimeSet> sets_;
  std::vector<cBmp_CharaExc> exc_;
};

// The target corner is (64, 96) throughout: two different values, so that swapped axes show. The
// request keeps the pointer to the character, which must therefore outlive the call to Plan.
GraphicRequest Req(int nRecordKind, int nSheetKind, int nIndex, int nFrame, const cEdChara* pChara = nullptr,
                   int bSmall = 0) {
  GraphicRequest r;
  r.x = 64;
  r.y = 96;
  r.nRecordKind = nRecordKind;
  r.nSheetKind = nSheetKind;
  r.nIndex = nIndex;
  r.nFrame = nFrame;
  r.pChara = pChara;
  r.bSmall = bSmall;
  return r;
}

// The states are taken as numbers, not flags, so that a test can store values other than 0 and 1,
// as a damaged file might.
cEdChara Chara(int nRight, uint16_t wAnimeSet, int nFly = 0, int nInvincible = 0, int nBlock = 0) {
  cEdChara c;
  c.m_bRight = static_cast<uint8_t>(nRight);
  c.m_wAnimeSet = wAnimeSet;
  c.m_byFly = static_cast<uint8_t>(nFly);
  c.m_byInvincible = static_cast<uint8_t>(nInvincible);
  c.m_bBlock = static_cast<uint8_t>(nBlock);
  return c;
}

// Checks the picture for each pairing of record and sheet kind that matters, and that no mark
// comes along when the request doesn't ask for one.
TEST_F(GraphicSourceTest, PicturesOfEveryKind) {
  const cEdChara left = Chara(0, 1), right = Chara(1, 1), flying = Chara(0, 1, 1);
  // States 2, 3 and 4 are each non-zero and add their shift once: 4 + 6 + 9 = 19, not a multiple
  // of it.
  const cEdChara allStates = Chara(0, 1, 2, 3, 4), noSet = Chara(0, 3), rightSet0 = Chara(1, 0);
  const cEdChara rightFlying = Chara(1, 1, 1);
  struct Case {
    const char* name;
    GraphicRequest req;
    std::optional<Blit> picture;
  };
  const int x = 64, y = 96;
  // Block 17 is column 1, row 2: source (32, 64). For other records, character frames from 20 on
  // come from the right-facing sheet, so frame 23 is its column 3; a character record picks the
  // sheet by its direction, and frame 20 falls off the edge. Shots are 16 pixels high, 30 to a
  // column, so shot 31 is at (32, 16). A large picture has 16 / size frames per row: at size 3
  // that is 5, which puts frame 7 in column 2, row 1.
  const Case cases[] = {
      {"block 17", Req(0, 0, 17, 0), Blit{false, 1, {32, 64, 32, 32}, {x, y, 32, 32}}},
      {"block 17 small", Req(0, 0, 17, 0, nullptr, 1), Blit{false, 1, {32, 64, 32, 32}, {x + 16, y, 16, 16}}},
      {"block record, character sheet, frame 23", Req(0, 1, 5, 23),
       Blit{false, 3, {96, 160, 32, 32}, {x, y, 32, 32}}},
      {"item record, character 40, frame 19", Req(2, 1, 40, 19),
       Blit{false, 6, {608, 320, 32, 32}, {x, y, 32, 32}}},
      {"character facing left", Req(1, 1, 5, 2, &left), Blit{false, 2, {64, 160, 32, 32}, {x, y, 32, 32}}},
      {"character facing right", Req(1, 1, 5, 2, &right), Blit{false, 3, {64, 160, 32, 32}, {x, y, 32, 32}}},
      {"character frame 20 keeps its sheet", Req(1, 1, 5, 20, &left), std::nullopt},
      {"character flying", Req(1, 1, 5, 1, &flying), Blit{false, 2, {32 + 128, 160, 32, 32}, {x, y, 32, 32}}},
      {"character in all three states", Req(1, 1, 5, 0, &allStates),
       Blit{false, 2, {19 * 32, 160, 32, 32}, {x, y, 32, 32}}},
      {"character small", Req(1, 1, 16, 0, &left, 1), Blit{false, 4, {0, 32, 32, 32}, {x + 16, y, 16, 16}}},
      {"character without a record", Req(1, 1, 5, 0), std::nullopt},
      {"character with a set beyond the list", Req(1, 1, 5, 0, &noSet), std::nullopt},
      {"item 20", Req(2, 2, 20, 1), Blit{false, 18, {64, 160, 32, 32}, {x, y, 32, 32}}},
      {"item 20 small", Req(2, 2, 20, 1, nullptr, 1), Blit{false, 19, {32, 80, 16, 16}, {x + 16, y, 16, 16}}},
      {"shot 31", Req(2, 3, 31, 0), Blit{false, 20, {32, 16, 16, 16}, {x + 8, y + 8, 16, 16}}},
      {"shot 31 small", Req(2, 3, 31, 0, nullptr, 1),
       Blit{false, 20, {32, 16, 16, 16}, {x + 20, y + 4, 8, 8}}},
      {"shot of a character facing right", Req(1, 3, 31, 0, &rightSet0),
       Blit{false, 21, {32, 16, 16, 16}, {x + 8, y + 8, 16, 16}}},
      {"shot of a character facing right, small", Req(1, 3, 31, 0, &rightSet0, 1),
       Blit{false, 20, {32, 16, 16, 16}, {x + 20, y + 4, 8, 8}}},
      {"shot of a character without a record", Req(1, 3, 31, 0), std::nullopt},
      {"exception picture, 2 x 2, frame 5", Req(2, 4, 1, 5), Blit{true, 2, {320, 0, 64, 64}, {x, y, 32, 32}}},
      {"exception picture, 2 x 2, small", Req(2, 4, 1, 0, nullptr, 1),
       Blit{true, 2, {0, 0, 64, 64}, {x + 16, y, 16, 16}}},
      {"exception picture, 32 x 32, frame 3", Req(0, 4, 2, 3),
       Blit{true, 4, {96, 0, 32, 32}, {x, y, 32, 32}}},
      {"exception picture, 32 x 32, small", Req(0, 4, 2, 3, nullptr, 1),
       Blit{true, 4, {96, 0, 32, 32}, {x + 16, y, 16, 16}}},
      {"exception picture, 3 x 3, frame 7", Req(0, 4, 3, 7),
       Blit{true, 6, {2 * 96, 96, 96, 96}, {x, y, 32, 32}}},
      {"exception picture of a character facing right, flying", Req(1, 4, 1, 2, &rightFlying),
       Blit{true, 3, {384, 0, 64, 64}, {x, y, 32, 32}}},
      {"exception picture of a character with a set beyond the list", Req(1, 4, 1, 0, &noSet), std::nullopt},
      {"exception picture of record count", Req(0, 4, 4, 0), std::nullopt},
      {"sheet kind 5", Req(0, 5, 1, 0), std::nullopt},
      {"sheet kind 255", Req(1, 255, 1, 0, &left), std::nullopt},
  };
  for (const Case& c : cases) {
    const GraphicPlan plan = Plan(c.req);
    EXPECT_EQ(Describe(Of(plan.bPicture, plan.picture)), Describe(c.picture)) << c.name;
    EXPECT_FALSE(plan.bMark) << c.name;
  }
}

// The mark is decided apart from the picture: it stays when the character's set or the sheet kind
// gives no picture, but graphic index 0 drops both.
TEST_F(GraphicSourceTest, MarksOverTheGraphic) {
  const cEdChara noSet = Chara(0, 3);
  struct Case {
    const char* name;
    GraphicRequest req;
    bool bPicture;
    std::optional<Blit> mark;
  };
  // Takes the request by value, so each case gets its own copy with the mark fields filled in.
  auto withMark = [](GraphicRequest r, int nShow, int nMark) {
    r.nMarkShow = nShow;
    r.nMark = nMark;
    return r;
  };
  // Marks use the 15-row layout too: 119 is column 7, row 14, the last chip of the 256 x 480
  // sheet, while 120 would start at x = 256, just outside. Show values 1 and 2 both give the mark
  // here.
  const Case cases[] = {
      {"block with mark 17", withMark(Req(0, 0, 1, 0), 1, 17), true,
       Blit{false, 22, {32, 64, 32, 32}, {64, 96, 32, 32}}},
      {"shown in the editor only", withMark(Req(0, 0, 1, 0), 2, 0), true,
       Blit{false, 22, {0, 0, 32, 32}, {64, 96, 32, 32}}},
      {"small", withMark(Req(2, 2, 1, 0, nullptr, 1), 1, 119), true,
       Blit{false, 22, {224, 448, 32, 32}, {80, 96, 16, 16}}},
      {"switch off", withMark(Req(0, 0, 1, 0), 0, 17), true, std::nullopt},
      {"character without a set: the mark only", withMark(Req(1, 1, 5, 0, &noSet), 1, 3), false,
       Blit{false, 22, {0, 96, 32, 32}, {64, 96, 32, 32}}},
      {"a kind without a graphic keeps its mark", withMark(Req(0, 9, 5, 0), 1, 3), false,
       Blit{false, 22, {0, 96, 32, 32}, {64, 96, 32, 32}}},
      {"graphic index 0: neither", withMark(Req(0, 0, 0, 0), 1, 3), false, std::nullopt},
      {"mark 120 lies past the sheet's 8 columns", withMark(Req(0, 0, 1, 0), 1, 120), true, std::nullopt},
  };
  for (const Case& c : cases) {
    const GraphicPlan plan = Plan(c.req);
    EXPECT_EQ(plan.bPicture, c.bPicture) << c.name;
    EXPECT_EQ(Describe(Of(plan.bMark, plan.mark)), Describe(c.mark)) << c.name;
  }
  // MarkSource called directly: mark 16 is column 1, row 1, and the small form goes to the upper
  // right quarter of the chip. A negative mark is refused.
  GraphicBlit b;
  ASSERT_TRUE(MarkSource(0, 0, 16, 1, sizes_, b));
  EXPECT_EQ(Describe(Of(true, b)), "sheet 22 src (32,32 32x32) dst (16,0 16x16)");
  EXPECT_FALSE(MarkSource(0, 0, -1, 0, sizes_, b));
}

// Fields from a damaged palette or database: whatever they hold, nothing
// is read outside a picture (the sanitizers watch the plans' users in the
// Wine tests; here every plan must lie inside its picture).
TEST_F(GraphicSourceTest, DamagedFieldsDrawNothing) {
  exc_.resize(7);
  exc_[4].m_bGiant = 1;
  exc_[4].m_nGiantSize = 0;  // 16 / 0
  exc_[5].m_bGiant = 1;
  exc_[5].m_nGiantSize = 50;  // no frame per row
  exc_[6].m_bGiant = 1;
  exc_[6].m_nGiantSize = 0xFFFFFFFF;
  // The new records 4 to 6 get pictures of 512 x 512, so a refusal must come from their size field
  // and not from a missing picture. The first eight entries keep their sizes.
  sizes_.exc.resize(14, PictureSize{512, 512});
  const cEdChara wild = Chara(7, 1, 1, 1, 1);
  cAnimeSet huge;
  huge.m_nFlyShift = huge.m_nInvincibleShift = huge.m_nBlockShift = 0xFFFFFFFF;
  // Becomes set 3, which the fixture leaves out, so hugeShift does find its set and the huge
  // shifts are really reached.
  sets_.push_back(huge);
  const cEdChara hugeShift = Chara(1, 3, 1, 1, 1);
  for (int nSheetKind : {0, 1, 2, 3, 4}) {
    for (int nRecordKind : {0, 1, 2}) {
      for (int bSmall : {0, 1}) {
        // The ends of the int range are included because states add to the frame: 2147483647 plus
        // a shift no longer fits an int. The smallest int is written as a difference because
        // 2147483648 is no int literal.
        for (int nFrame : {-5, -1, 65535, 2147483647, -2147483647 - 1}) {
          for (const cEdChara* pChara : {&wild, &hugeShift}) {
            GraphicRequest r = Req(nRecordKind, nSheetKind, 65535, nFrame, pChara, bSmall);
            // Mark 500 would be column 33, far past the sheet, so Nothing() has to hold for the
            // mark as well as the picture.
            r.nMarkShow = 255;
            r.nMark = 500;
            const GraphicPlan plan = Plan(r);
            SCOPED_TRACE(testing::Message()
                         << nSheetKind << "/" << nRecordKind << "/" << bSmall << "/" << nFrame);
            EXPECT_TRUE(plan.Nothing()) << Describe(Of(plan.bPicture, plan.picture));
          }
        }
      }
    }
  }
  struct Case {
    const char* name;
    GraphicRequest req;
  };
  // These use mostly valid indices, so the one bad field decides. Size 50 gives 16 / 50 = 0 frames
  // per row, a divisor that must not be used. Character 120 would be sheet pair 8, whose number 2
  // + 2 x 8 = 18 is the item sheet: a loaded picture, so clipping alone would not stop it.
  const Case cases[] = {
      {"large size 0", Req(0, 4, 4, 0)},
      {"large size 50", Req(0, 4, 5, 0)},
      {"large size 2^32 - 1", Req(0, 4, 6, 0)},
      {"negative frame of a 32 x 32 picture", Req(0, 4, 2, -5)},
      {"negative frame of a large picture", Req(0, 4, 1, -1)},
      {"negative index", Req(0, 0, -3, 0)},
      {"character sheet 8 and beyond", Req(0, 1, 120, 0)},
      {"shifts past the sheet", Req(1, 1, 5, 0, &hugeShift)},
  };
  for (const Case& c : cases) EXPECT_TRUE(Plan(c.req).Nothing()) << c.name;
}

// A user's picture smaller than the layout: what lies inside is drawn, the
// target shrinking in proportion, and nothing else.
TEST_F(GraphicSourceTest, SourcesAreClippedToSmallerPictures) {
  // 100 x 50 cuts through column 3 and row 1 of the character layout, so one cell is clipped on
  // both axes at once.
  sizes_.sheet[kEditSheetChara] = {100, 50};
  sizes_.sheet[kEditSheetBlock] = {40, 40};
  sizes_.exc[4] = {100, 20};
  const cEdChara left = Chara(0, 0);
  struct Case {
    const char* name;
    GraphicRequest req;
    std::optional<Blit> picture;
  };
  // Frame 3 of character 1 starts at (96, 32), leaving 100 - 96 = 4 by 50 - 32 = 18 pixels. The
  // small form halves the target to 2 x 9 but not the source. Frame 4 starts at 128 and block 30
  // at 64, both past their picture's right edge.
  const Case cases[] = {
      {"frame 3 of a 100-pixel sheet", Req(1, 1, 1, 3, &left),
       Blit{false, 2, {96, 32, 4, 18}, {64, 96, 4, 18}}},
      {"the same, small", Req(1, 1, 1, 3, &left, 1), Blit{false, 2, {96, 32, 4, 18}, {80, 96, 2, 9}}},
      {"frame 4: outside", Req(1, 1, 1, 4, &left), std::nullopt},
      {"block 1 of a 40-pixel sheet", Req(0, 0, 1, 0), Blit{false, 1, {0, 32, 32, 8}, {64, 96, 32, 8}}},
      {"block 30: outside", Req(0, 0, 30, 0), std::nullopt},
      {"the item sheet as loaded", Req(2, 2, 1, 0), Blit{false, 18, {0, 32, 32, 32}, {64, 96, 32, 32}}},
      {"exception picture cut at its bottom", Req(0, 4, 2, 3),
       Blit{true, 4, {96, 0, 4, 20}, {64, 96, 4, 20}}},
  };
  sizes_.sheet[kEditSheetItem] = {512, 480};
  for (const Case& c : cases) {
    const GraphicPlan plan = Plan(c.req);
    EXPECT_EQ(Describe(Of(plan.bPicture, plan.picture)), Describe(c.picture)) << c.name;
  }
  // With the sheet empty, the same item 1 that was drawn whole above gives nothing.
  sizes_.sheet[kEditSheetItem] = {};
  EXPECT_TRUE(Plan(Req(2, 2, 1, 0)).Nothing());
}

// Checks the copies that build the chip sheets 28 to 32 from the loaded pictures, first at full
// size, then with cut and missing sources.
TEST(ChipSheetCopies, LayOutTheFiveChipSheets) {
  PictureSize sizes[kEditSheetCount];
  sizes[kEditSheetBlock] = {256, 480};
  for (int i = 0; i < 16; ++i) sizes[kEditSheetChara + i] = {640, 480};
  sizes[kEditSheetItem] = {512, 480};
  sizes[kEditSheetShot] = {128, 480};
  sizes[kEditSheetMark] = {256, 480};
  const std::vector<SheetCopy> v = ChipSheetCopies(sizes);
  // One copy for the blocks, eight character columns, eight item columns, 120 single shots and one
  // for the marks.
  ASSERT_EQ(v.size(), 1u + 8u + 8u + 120u + 1u);
  // Looks a copy up by its target, so that a wrong source shows as a differing field. The pointer
  // refers into v; null means that nothing is copied to that place.
  auto find = [&](int nTo, int dx, int dy) -> const SheetCopy* {
    for (const SheetCopy& c : v) {
      if (c.nTo == nTo && c.dx == dx && c.dy == dy) return &c;
    }
    return nullptr;
  };
  struct Case {
    const char* name;
    int nTo, dx, dy;
    SheetCopy expected;
  };
  // Each left-facing character sheet gives its first column: Character4 is sheet 2 + 2 x 3 = 8 and
  // lands at 3 x 32 = 96. Item columns lie 64 pixels apart in the source and 32 in the target.
  // Shot 119 is read at column 3, row 29, but lands in chip column 7, row 14, moved in by 8 to
  // centre its 16 pixels.
  const Case cases[] = {
      {"blocks", 28, 0, 0, {1, 28, 0, 0, 256, 480, 0, 0}},
      {"Character4's first column", 29, 96, 0, {8, 29, 0, 0, 32, 480, 96, 0}},
      {"item column 2", 30, 64, 0, {18, 30, 128, 0, 32, 480, 64, 0}},
      {"shot 0", 31, 8, 8, {20, 31, 0, 0, 16, 16, 8, 8}},
      {"shot 46 centred in chip 46", 31, 3 * 32 + 8, 32 + 8, {20, 31, 32, 256, 16, 16, 104, 40}},
      {"shot 119", 31, 7 * 32 + 8, 14 * 32 + 8, {20, 31, 96, 464, 16, 16, 232, 456}},
      {"marks", 32, 0, 0, {22, 32, 0, 0, 256, 480, 0, 0}},
  };
  for (const Case& c : cases) {
    const SheetCopy* p = find(c.nTo, c.dx, c.dy);
    ASSERT_NE(p, nullptr) << c.name;
    EXPECT_EQ(p->nFrom, c.expected.nFrom) << c.name;
    EXPECT_EQ(p->sx, c.expected.sx) << c.name;
    EXPECT_EQ(p->sy, c.expected.sy) << c.name;
    EXPECT_EQ(p->w, c.expected.w) << c.name;
    EXPECT_EQ(p->h, c.expected.h) << c.name;
  }
  // Shot 46 is graphic 30 x 1 + 16: chip column 3, row 1.
  EXPECT_EQ((104 / 32) * 15 + 40 / 32, 46);

  // Smaller pictures: only what they hold; a missing one gives nothing.
  sizes[kEditSheetShot] = {40, 20};
  // Offset 2 is the left-facing sheet of the second pair, so one of the eight character columns
  // drops out.
  sizes[kEditSheetChara + 2] = {};
  // 100 pixels hold the item columns at 0 and 64; the next would start at 128.
  sizes[kEditSheetItem] = {100, 30};
  const std::vector<SheetCopy> cut = ChipSheetCopies(sizes);
  int nShots = 0, nCharas = 0, nItems = 0;
  // The bounds are checked for each copy against its own source picture, whichever target it goes
  // to.
  for (const SheetCopy& c : cut) {
    EXPECT_GE(c.sx, 0);
    EXPECT_GE(c.sy, 0);
    EXPECT_LE(c.sx + c.w, sizes[c.nFrom].nWidth);
    EXPECT_LE(c.sy + c.h, sizes[c.nFrom].nHeight);
    nShots += c.nTo == 31;
    nCharas += c.nTo == 29;
    nItems += c.nTo == 30;
  }
  EXPECT_EQ(nShots, 4);  // columns 0 and 1, rows 0 and 1 (the second cut at 4 pixels)
  EXPECT_EQ(nCharas, 7);
  EXPECT_EQ(nItems, 2);
  const SheetCopy* p = nullptr;
  for (const SheetCopy& c : cut) {
    // The source corner (32, 16) is shot 30 + 1 = 31, the one cut on both axes: 40 - 32 = 8 wide
    // and 20 - 16 = 4 high. It belongs to chip column 2, row 1, and clipping leaves its target
    // corner where the whole shot would have it.
    if (c.nTo == 31 && c.sx == 32 && c.sy == 16) p = &c;
  }
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->w, 8);
  EXPECT_EQ(p->h, 4);
  EXPECT_EQ(p->dx, 64 + 8);
  EXPECT_EQ(p->dy, 32 + 8);
}

}  // namespace
