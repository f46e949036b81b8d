// The stage's layers and resources over the recording sinks: the layout
// arithmetic of the status bar, the background tiles and the visible block
// cells; the status bar, background and block layers as drawing calls; the
// time counter's warning sound; the sight mask; the shot sheets in 32-dot
// cells; and the loading of the character-specific, sword and effect
// pictures through a recording stage host.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/report.h"
#include "data_model/database.h"
#include "data_model/ed_block.h"
#include "data_model/system_data.h"
#include "game/graphics/dd_err_code.h"
#include "game/graphics/offscreen_table.h"
#include "game/graphics/sight_mask.h"
#include "game/objects/block_map.h"
#include "game/objects/player.h"
#include "game/objects/stage_objects.h"
#include "game/records/save_data.h"
#include "game/shell/frame_stats.h"
#include "game/shell/game_init.h"
#include "game/shell/scene_stage.h"
#include "game/shell/stage_host.h"
#include "game/shell/stage_layout.h"
#include "game/shell/stage_load.h"
#include "game/shell/stage_pictures.h"
#include "tests/game/shell/scene_fakes.h"
#include "tests/support/recording_draw_sink.h"
#include "tests/support/temp_dir.h"

namespace qvtest {
namespace {

using Log = std::vector<std::string>;

// --- Layout arithmetic ---------------------------------------------------------

cStatusItemShape Item(int bShown, int bIcon, const std::string& strLabel, int nDigits) {
  // Builds one status item for the layout tests. With bIcon set the item is led by an icon and
  // strLabel adds nothing to the width; otherwise the label is measured.
  cStatusItemShape s;
  s.bShown = bShown;
  s.bIcon = bIcon;
  s.strLabel = strLabel;
  s.nDigits = nDigits;
  return s;
}

// Positions come back in item order, with -1 for an item that is not shown. The left-over dots are
// shared out as equal gaps before, between and after the shown items.
TEST(StatusLayout, ItemWidthsAndTheirEvenGaps) {
  // Only the lives: centred in the 638 dots.
  std::vector<cStatusItemShape> v(5);
  // Items 0 to 3 stay as constructed, which counts as not shown. The lone item then starts at (638
  // - 48) / 2 = 295.
  v[4] = Item(1, 1, "", 2);  // icon 16 + 2 digits 32
  EXPECT_EQ(StatusItemPositions(v), (std::vector<int32_t>{-1, -1, -1, -1, (638 - 48) / 2}));

  // Five items: label "SCORE" 80 + 6 digits 96; icon + 4 digits; the bars
  // add 50; a double-byte label counts a cell a character, a line feed none.
  v = {Item(1, 0, "SCORE", 6), Item(1, 1, "x", 4), Item(1, 0, "\x83\x67\n", 0), Item(1, 1, "", 9),
       Item(1, 0, "L", 2)};
  // A letter, a digit and an icon each take 16 dots: 5 * 16 + 6 * 16 = 176.
  EXPECT_EQ(StatusItemWidth(0, v[0]), 176);
  // The label "x" is ignored because the icon replaces it: 16 + 4 * 16 = 80.
  EXPECT_EQ(StatusItemWidth(1, v[1]), 80);
  // Items 2 and 3 are the bar items. One double-byte character gives 16, the line feed nothing,
  // and the bar 50.
  EXPECT_EQ(StatusItemWidth(2, v[2]), 66);
  // The 9 digits asked for add nothing here: a bar item is as wide as its icon or label plus 50.
  EXPECT_EQ(StatusItemWidth(3, v[3]), 66);
  EXPECT_EQ(StatusItemWidth(4, v[4]), 48);
  // The widths add up to 436, which leaves 202 dots for six gaps. Integer division gives 33, so
  // the positions are 33, 242, 355, 454 and 553, and the 4 dots of remainder fall to the right of
  // the last item.
  const int32_t a = (638 - (176 + 80 + 66 + 66 + 48)) / 6;
  EXPECT_EQ(StatusItemPositions(v),
            (std::vector<int32_t>{a, 2 * a + 176, 3 * a + 256, 4 * a + 322, 5 * a + 388}));
  // Nothing shown: no position.
  EXPECT_EQ(StatusItemPositions(std::vector<cStatusItemShape>(5)), std::vector<int32_t>(5, -1));
}

// The length is 50 * value / maximum with the fraction dropped, so 1 of 3 gives 16. Values outside
// 0 to the maximum are clamped, and a maximum of 0 gives an empty bar instead of a division by
// zero.
TEST(StatusLayout, BarLengthsStayInsideTheBar) {
  struct Case {
    int64_t nValue, nMax;
    int32_t nWant;
  } cases[] = {{0, 0, 0}, {5, 0, 0}, {5, 10, 25}, {10, 10, 50}, {15, 10, 50}, {-3, 10, 0}, {1, 3, 16}};
  for (const Case& c : cases)
    EXPECT_EQ(StatusBarLength(c.nValue, c.nMax), c.nWant) << c.nValue << "/" << c.nMax;
}

TEST(BackTiles, OriginsFollowTheFactorAndWrap) {
  // Factor 0 stays fixed, 0.5 moves at half speed, 1 with the screen.
  EXPECT_EQ(TileOrigin(1000, 0.0, 0, 0.0), 0);
  EXPECT_EQ(TileOrigin(1000, 0.5, 0, 0.0), 500);
  // 1001 * 0.5 is 500.5; the origin is a whole dot and the half is dropped.
  EXPECT_EQ(TileOrigin(1001, 0.5, 0, 0.0), 500);
  EXPECT_EQ(TileOrigin(-320, 1.0, 0, 0.0), -320);
  // The automatic offset counts only while automatic scrolling is on.
  EXPECT_EQ(TileOrigin(100, 1.0, 1, 30.0), 130);
  // The same offset of 30 as above, with the automatic flag at 0, has no effect.
  EXPECT_EQ(TileOrigin(100, 1.0, 0, 30.0), 100);

  // nSrc is the origin wrapped into the picture, also for negative origins: -100 on 640 gives 540.
  // nCount is how many pictures cover the view when the first starts nSrc dots in, that is (nSrc +
  // nView) / nSize rounded up: (99 + 640) / 100 gives 8, while 50 gives 7. A size of 0 yields no
  // tiles, and a huge view stops at kMaxTiles.
  struct Case {
    int64_t nOrigin;
    int32_t nSize, nView, nSrc, nCount;
  } cases[] = {
      {0, 640, 640, 0, 1}, {100, 640, 640, 100, 2},       {-100, 640, 640, 540, 2}, {1380, 640, 640, 100, 2},
      {0, 100, 640, 0, 7}, {50, 100, 640, 50, 7},         {99, 100, 640, 99, 8},    {0, 1, 640, 0, 640},
      {0, 0, 640, 0, 0},   {5, 1, 1 << 20, 0, kMaxTiles},
  };
  for (const Case& c : cases) {
    const cTileRun run = TileRunOf(c.nOrigin, c.nSize, c.nView);
    EXPECT_EQ(run.nSrc, c.nSrc) << c.nOrigin << " " << c.nSize;
    EXPECT_EQ(run.nCount, c.nCount) << c.nOrigin << " " << c.nSize;
  }
}

TEST(BackTiles, AutomaticOffsetsWrapInsideThePicture) {
  // Speed 3 on a 100-dot picture: 0 -> 97 -> 94 ...; a speed above the
  // picture's size still lands inside it.
  EXPECT_DOUBLE_EQ(WrapAutoOffset(0.0, 3.0, 100), 97.0);
  EXPECT_DOUBLE_EQ(WrapAutoOffset(97.0, 3.0, 100), 94.0);
  // The speed is subtracted, so a negative one moves the offset up: 99 + 3 = 102, which wraps to
  // 2.
  EXPECT_DOUBLE_EQ(WrapAutoOffset(99.0, -3.0, 100), 2.0);
  // 10 - 350 = -340, and four pictures of 100 bring it to 60. Adding the size a single time would
  // still leave a negative offset.
  EXPECT_DOUBLE_EQ(WrapAutoOffset(10.0, 350.0, 100), 60.0);
  // 10 + 1000000005 leaves 15 after whole pictures of 100 are taken off, so the wrap has to hold
  // for any number of pictures at once.
  EXPECT_DOUBLE_EQ(WrapAutoOffset(10.0, -1e9 - 5.0, 100), 15.0);
  // Feeds the result back in as a running game does. The range is half open: 0 is allowed, 64
  // itself must already have wrapped to 0.
  double d = 0.0;
  for (int i = 0; i < 1000; ++i) {
    d = WrapAutoOffset(d, 7.5, 64);
    ASSERT_GE(d, 0.0);
    ASSERT_LT(d, 64.0);
  }
}

TEST(BlockCells, VisibleWindowOfTheScroll) {
  // Cells are 32 dots wide. 40 is one whole cell and 8 dots; 70.7 loses its fraction and is two
  // cells and 6 dots.
  const cCellWindow x = CellWindowAt(40.0);
  const cCellWindow y = CellWindowAt(70.7);
  EXPECT_EQ(x.nFirst, 1);
  EXPECT_EQ(x.nShift, 8);
  EXPECT_EQ(y.nFirst, 2);
  EXPECT_EQ(y.nShift, 6);
  // Left of the stage the division rounds down: -1 is cell -1 plus 31 dots. Rounding toward zero
  // would give cell 0 with a negative shift.
  EXPECT_EQ(CellWindowAt(-1.0).nFirst, -1);
  EXPECT_EQ(CellWindowAt(-1.0).nShift, 31);
}

TEST(SightMask, RangesAndDiscRows) {
  // The range is clamped to 0 at the bottom and to kMaxSightRange at the top, so a mask surface
  // has a bounded size.
  EXPECT_EQ(SightMaskRange(-5), 0);
  EXPECT_EQ(SightMaskRange(999999), kMaxSightRange);
  EXPECT_EQ(SightMaskRange(64), 64);
  // Radius 2: rows of 2, 4, 4, 2 pixel centres.
  EXPECT_EQ(DiscRow(2, 0).nLeft, 1);
  // A pixel belongs to the disc when its centre does. In row 0 the centre lies 1.5 above the
  // middle: column 1 gives 0.25 + 2.25 = 2.5, within 4, while column 0 gives 2.25 + 2.25 = 4.5 and
  // is left out.
  EXPECT_EQ(DiscRow(2, 0).nWidth, 2);
  EXPECT_EQ(DiscRow(2, 1).nLeft, 0);
  EXPECT_EQ(DiscRow(2, 1).nWidth, 4);
  EXPECT_EQ(DiscRow(2, 3).nWidth, 2);
  // Row 4 lies below a disc of radius 2, whose rows run from 0 to 3, and has no width.
  EXPECT_EQ(DiscRow(2, 4).nWidth, 0);
  // Every row of a large disc is symmetric and inside the circle.
  const int32_t r = 100;
  for (int32_t j = 0; j < 2 * r; ++j) {
    const cDiscRow row = DiscRow(r, j);
    ASSERT_GT(row.nWidth, 0) << j;
    // Equal margins on both sides: the left margin counted twice plus the width fills the whole
    // diameter of 200.
    EXPECT_EQ(row.nLeft * 2 + row.nWidth, 2 * r) << j;
    const double dy = j + 0.5 - r;
    const double dx = row.nLeft + 0.5 - r;
    // The leftmost pixel of the row lies inside the circle and its left neighbour outside, so the
    // row is neither too wide nor too narrow.
    EXPECT_LE(dx * dx + dy * dy, double{r} * r) << j;
    EXPECT_GT((dx - 1) * (dx - 1) + dy * dy, double{r} * r) << j;
  }
}

// --- The scene over the recording sinks -------------------------------------------

// Makes what the lists ask for and writes it down; a surface fails when its
// file name is empty.
class RecordingStageHost : public cStageHost {
 public:
  // Each request is logged as file name, memory kind (m), no-texture flag (nt) and mirror width
  // (w). Successful surfaces get a made-up size of 64 x 64, which lets a test tell them from
  // failed ones, whose size is left untouched.
  int MakePictureSurface(DDSURFACEDATA& sd, const DDBMPINFO& info) override {
    made.push_back(&sd);
    calls.push_back(std::string("make ") + info.szFileName + " m" + std::to_string(info.nDDMemKind) + " nt" +
                    std::to_string(info.bNoTexture) + " w" + std::to_string(info.nMirrorWidth));
    if (info.szFileName[0] == '\0') return DDSURF_LOADIMAGE_ERR;
    sd.nWidth = 64;
    sd.nHeight = 64;
    return 0;
  }
  // Releases go into a list of their own and not into calls, so the expected call logs show no
  // trace of them.
  void ReleasePictureSurface(DDSURFACEDATA& sd) override { released.push_back(&sd); }
  void ShowStagePictures() override { calls.push_back("show"); }
  Log calls;
  std::vector<DDSURFACEDATA*> made;
  std::vector<DDSURFACEDATA*> released;
};

// A stage scene with two outside dependencies replaced: conditions are answered from bCondHolds
// without being looked at, and sounds are collected instead of played.
class LayerScene : public cSceneStage {
 public:
  int CheckCondOnce(const std::vector<cCond>&, int, int, uint8_t&) override { return bCondHolds; }
  void PlaySE(int nSound) override { sounds.push_back(nSound); }
  int bCondHolds = 1;
  std::vector<int> sounds;
};

// Puts a stage scene between a recording draw sink and a recording picture host. The tests set the
// game's global records, call one drawing or loading method and compare the logs.
class StageLayersTest : public ::testing::Test {
 protected:
  // The scene works on globals that outlive a test, so they are put back to a known state here
  // before the host and the scene are hooked in.
  void SetUp() override {
    ASSERT_EQ(ReportCreate("report.txt"), 1);
    ResetStageRecords();
    g_StageDoc = cEdStage();
    g_Database = cDatabase();
    g_PlayerList.clear();
    g_SaveData.m_nScore = 0;
    g_SaveData.m_nTotalScore = 0;
    SetStageHost(&host_);
    g_pSceneStage = &scene_;
  }
  void TearDown() override {
    g_PlayerList.clear();
    g_pSceneStage = nullptr;
    // The release goes through the stage host, so it has to come before the host is taken away in
    // the next statement.
    ReleaseStagePictures();
    SetStageHost(nullptr);
  }
  // Hands over the drawing log and empties it, so each comparison sees just what was drawn since
  // the previous call. A bare Calls() throws away what came before.
  Log Calls() {
    Log v = draw_.m_vCall;
    draw_.m_vCall.clear();
    return v;
  }

  // Members are destroyed in reverse order, so the temporary folder outlives the scene, the host
  // and the sink.
  TempDir dir_;
  SceneMgrFixture mgr_;
  cRecordingDrawSink draw_;
  RecordingStageHost host_;
  LayerScene scene_;
};

TEST_F(StageLayersTest, StatusBarWithOnlyTheLivesCentresThem) {
  scene_.m_bShowStatus = 1;
  // Hides every item first, so the result does not depend on which items the system data shows by
  // default.
  for (cSysParam& p : g_SystemData.m_vStatus) p.m_bShow = 0;
  cSysParam& lives = g_SystemData.m_vStatus[4];
  lives.m_bShow = 1;
  lives.m_bShowSymbol = 0;
  lives.m_strText = "LIFE";
  lives.m_nDigits = 2;
  g_SaveData.m_nLives = 3;
  scene_.DrawStatusDisplay();
  // Four letters of 16 and room for two digits make 96 dots, so x is 271. The width uses the two
  // reserved digits although a single "3" is printed.
  const int x = (638 - (64 + 32)) / 2;
  EXPECT_EQ(Calls(),
            (Log{"blt back 0 0 640 20 off47 0 0 t1", "text back f1 " + std::to_string(x) + " 3 LIFE3"}));

  // Unlimited lives show "-", in icon mode after the icon.
  g_SaveData.m_nLives = kLivesInfinite;
  lives.m_bShowSymbol = 1;
  scene_.DrawStatusDisplay();
  // The icon replaces the 64-dot label, so the item shrinks to 48 dots and starts at 295, with the
  // "-" 16 dots further on at 311.
  const int xi = (638 - (16 + 32)) / 2;
  EXPECT_EQ(Calls(), (Log{"blt back 0 0 640 20 off47 0 0 t1",
                          "blt back " + std::to_string(xi) + " 3 16 16 off50 64 32 t1",
                          "text back f1 " + std::to_string(xi + 16) + " 3 -"}));

  // The stage's switch off, or no item shown: nothing at all.
  scene_.m_bShowStatus = 0;
  scene_.DrawStatusDisplay();
  scene_.m_bShowStatus = 1;
  lives.m_bShow = 0;
  scene_.DrawStatusDisplay();
  // One check covers both draws above, because the log was last emptied before the first of them.
  // Even the bar's backdrop is missing.
  EXPECT_TRUE(Calls().empty());
}

TEST_F(StageLayersTest, StatusBarShowsTheWorldAndStageScoresOfTheProgressRecord) {
  scene_.m_bShowStatus = 1;
  for (cSysParam& p : g_SystemData.m_vStatus) p.m_bShow = 0;
  // Item 0 shows the total score and item 1 the current score. Different labels and values make a
  // mix-up visible.
  for (int i = 0; i < 2; ++i) {
    cSysParam& score = g_SystemData.m_vStatus[static_cast<size_t>(i)];
    score.m_bShow = 1;
    score.m_bShowSymbol = 0;
    score.m_strText = i == 0 ? "W" : "S";
    score.m_nDigits = 6;
  }
  g_SaveData.m_nTotalScore = 4321;
  // What defeats and score commands add to.
  g_SaveData.m_nScore = 250;
  scene_.DrawStatusDisplay();
  Log v = Calls();
  ASSERT_EQ(v.size(), 3u);
  // Takes the part after the last space, which is the printed text, and leaves the positions to
  // the layout tests.
  EXPECT_EQ(v[1].substr(v[1].rfind(' ') + 1), "W4321");
  EXPECT_EQ(v[2].substr(v[2].rfind(' ') + 1), "S250");
}

TEST_F(StageLayersTest, StatusBarsOfTheHero) {
  scene_.m_bShowStatus = 1;
  for (cSysParam& p : g_SystemData.m_vStatus) p.m_bShow = 0;
  cSysParam& hp = g_SystemData.m_vStatus[2];
  hp.m_bShow = 1;
  hp.m_bShowSymbol = 1;
  hp.m_bShowValue = 1;
  // The limit decides which bar row is used: a life of 5 takes the row at 144, and a life of 2,
  // equal to the limit, the one at 160.
  hp.m_nBarLimit = 2;
  g_PlayerList.emplace_back();
  cPlayer& hero = g_PlayerList[0];
  // The entry holds the maximum and m_nHP the current life, so 5 of 10 gives a bar of 25 dots.
  hero.m_Entry.m_nHP = 10;
  hero.m_nHP = 5;
  // Icon 16 plus bar 50 make 66 dots, so the icon is at 286 and the bar at 302.
  const int x = (638 - 66) / 2;
  const std::string sx = std::to_string(x);
  const std::string sb = std::to_string(x + 16);
  scene_.DrawStatusDisplay();
  EXPECT_EQ(Calls(), (Log{"blt back 0 0 640 20 off47 0 0 t1", "blt back " + sx + " 3 16 16 off50 32 32 t1",
                          "blt back " + sb + " 3 50 16 off50 0 128 t1",
                          "blt back " + sb + " 3 25 16 off50 0 144 t1", "text back f0 " + sb + " 6 5"}));
  // Low: the other bar row.
  hero.m_nHP = 2;
  scene_.DrawStatusDisplay();
  // Call 3 is the bar itself, after the backdrop, the icon and the frame; 2 of 10 gives 10 dots.
  EXPECT_EQ(Calls()[3], "blt back " + sb + " 3 10 16 off50 0 160 t1");
  // A life of 0 with a maximum of 0: the frame without a bar.
  hero.m_nHP = 0;
  hero.m_Entry.m_nHP = 0;
  scene_.DrawStatusDisplay();
  EXPECT_EQ(Calls(), (Log{"blt back 0 0 640 20 off47 0 0 t1", "blt back " + sx + " 3 16 16 off50 32 32 t1",
                          "blt back " + sb + " 3 50 16 off50 0 128 t1", "text back f0 " + sb + " 6 0"}));
}

TEST_F(StageLayersTest, WarningSoundOncePerSecondFromTheWarningTime) {
  g_StageDoc.m_nWarnTime = 10;
  scene_.m_bNoTimeLimit = 0;
  std::vector<int> perSecond;
  EveryNFrames(0, 60);
  // Runs the last 13 seconds as 60 frames each. The frame counter is stepped after every draw, as
  // the sound may come in one frame of the 60 only.
  for (int t = 12; t >= 0; --t) {
    scene_.m_nTimeLeft = t;
    scene_.sounds.clear();
    for (int f = 0; f < 60; ++f) {
      scene_.DrawTimeCount(1);
      EveryNFrames(1, 60);
    }
    perSecond.push_back(static_cast<int>(scene_.sounds.size()));
    if (!scene_.sounds.empty()) {
      EXPECT_EQ(scene_.sounds[0], 13);
    }
  }
  // Entry i belongs to the time 12 - i: silence at 12 and 11, one sound at each of 10 to 1, and
  // silence again at 0.
  EXPECT_EQ(perSecond, (std::vector<int>{0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0}));
  // The counter: 32 x 32 digits from (0, 160) of the word sheet at (272, 24).
  Calls();
  scene_.m_nTimeLeft = 7;
  scene_.DrawTimeCount(0);
  // The digit 7 is cut from x = 7 * 32 = 224. Standing alone it goes to 304, which centres its 32
  // dots on the middle of the 640-dot screen.
  EXPECT_EQ(Calls(), (Log{"blt back 304 24 32 32 off52 224 160 t1"}));
  scene_.m_bNoTimeLimit = 1;
  scene_.DrawTimeCount(1);
  // With the time limit switched off neither the 7 still in m_nTimeLeft nor anything else is
  // drawn.
  EXPECT_TRUE(Calls().empty());
}

TEST_F(StageLayersTest, BackgroundLayers) {
  // No layer shown: colour 16.
  g_StageDoc.m_vBack.assign(8, cEdStageBack());
  for (cEdStageBack& b : g_StageDoc.m_vBack) b.m_bShowAtStart = 0;
  scene_.DrawBacks(0);
  EXPECT_EQ(Calls(), (Log{"fill back 0 0 640 480 16"}));
  // The argument picks the pass: 0 for layers behind, 1 for layers in front. The fallback colour
  // belongs to the back pass; in the front pass it would paint over the whole scene.
  scene_.DrawBacks(1);
  EXPECT_EQ(Calls(), (Log{"batch begin 0", "batch flush"}));

  // Layer 1 a fixed 400 x 300 picture (factor 0), layer 2 a colour in
  // front, layer 3 a picture at half speed over it.
  cEdStageBack& pic = g_StageDoc.m_vBack[0];
  pic.m_bShowAtStart = 1;
  pic.m_dScrollX = 0.0;
  pic.m_dScrollY = 0.0;
  cEdStageBack& colour = g_StageDoc.m_vBack[1];
  colour.m_bShowAtStart = 1;
  colour.m_bUseColor = 1;
  colour.m_nColor = 40;
  // Moves this layer to the front pass, so it is absent from the first log below and alone in the
  // second.
  colour.m_bFront = 1;
  cEdStageBack& half = g_StageDoc.m_vBack[2];
  half.m_bShowAtStart = 1;
  half.m_dScrollX = 0.5;
  half.m_dScrollY = 0.5;
  // Layer n takes its picture from surface 55 + n. Surface 57 gets no size because layer 2 is a
  // plain colour.
  draw_.SetSurface(OffScreenSurface(56), 400, 300);
  draw_.SetSurface(OffScreenSurface(58), 640, 480);
  // The margin of 10 cells is 320 dots, which are taken off the scroll position before a layer's
  // factor applies.
  scene_.m_ScrollX.m_nMargin = 10;
  scene_.m_ScrollY.m_nMargin = 10;
  scene_.m_ScrollX.m_dPos = 320 + 99.6;  // 100 dots into the stage
  scene_.m_ScrollY.m_dPos = 320 + 40.9;  // truncated: 40
  scene_.DrawBacks(0);
  // The fixed 400 x 300 picture needs two by two tiles. The half-speed one starts 50 dots across
  // and 20 down, so its first tile is cut to 590 x 460 and the next ones begin at 590 and 460.
  // Later tiles keep the full picture size and run past the screen's edge.
  EXPECT_EQ(Calls(), (Log{"batch begin 0", "blt back 0 0 400 300 off56 0 0 t0",
                          "blt back 400 0 400 300 off56 0 0 t0", "blt back 0 300 400 300 off56 0 0 t0",
                          "blt back 400 300 400 300 off56 0 0 t0", "blt back 0 0 590 460 off58 50 20 t1",
                          "blt back 590 0 640 460 off58 0 20 t1", "blt back 0 460 590 480 off58 50 0 t1",
                          "blt back 590 460 640 480 off58 0 0 t1", "batch flush"}));
  scene_.DrawBacks(1);
  EXPECT_EQ(Calls(), (Log{"batch begin 0", "fill back 0 0 640 480 40", "batch flush"}));

  // A shown picture layer whose picture is missing draws nothing: colour 16.
  draw_.ClearSurfaces();
  colour.m_bShowAtStart = 0;
  half.m_bShowAtStart = 0;
  scene_.DrawBacks(0);
  // The fill follows the flush: a layer was shown, so the batch was opened, and not until it ended
  // without a picture did the colour step in.
  EXPECT_EQ(Calls(), (Log{"batch begin 0", "batch flush", "fill back 0 0 640 480 16"}));
}

TEST_F(StageLayersTest, AutomaticScrollingAndTheBackgroundCommand) {
  g_StageDoc.m_vBack.assign(3, cEdStageBack());
  cEdStageBack& b = g_StageDoc.m_vBack[0];
  b.m_bAutoScrollX = 1;
  b.m_dAutoSpeedX = 30.0;
  b.m_bAutoScrollY = 1;
  b.m_dAutoSpeedY = -7.0;
  // The picture's size sets the wrap: 100 dots across and 50 down.
  draw_.SetSurface(OffScreenSurface(56), 100, 50);
  scene_.m_nPhase = cSceneStage::kPhasePlay;
  scene_.ScrollBacks();
  // One step takes the speed off the offset: 0 - 30 wraps to 70 across, and 0 + 7 gives 7 down.
  // The running offsets are kept in the stage's own layer records.
  EXPECT_DOUBLE_EQ(b.m_dExtra1, 70.0);
  EXPECT_DOUBLE_EQ(b.m_dExtra2, 7.0);
  for (int i = 0; i < 4; ++i) scene_.ScrollBacks();
  EXPECT_DOUBLE_EQ(b.m_dExtra1, 50.0);  // 0 - 150 wrapped into 100
  // Five steps of 7 give 35, still inside the 50 dots, so nothing wraps.
  EXPECT_DOUBLE_EQ(b.m_dExtra2, 35.0);
  // The pause menu holds them; the set-up puts them back to 0.
  scene_.m_nPhase = cSceneStage::kPhasePause;
  scene_.ScrollBacks();
  EXPECT_DOUBLE_EQ(b.m_dExtra1, 50.0);
  scene_.ResetBackScroll();
  EXPECT_DOUBLE_EQ(b.m_dExtra1, 0.0);
  EXPECT_DOUBLE_EQ(b.m_dExtra2, 0.0);
  EXPECT_EQ(scene_.m_nBackLayers, 3);

  // "背景の変更": 0 show, 1 hide, 2 toggle; other layers untouched.
  scene_.SetBackShown(2, 1);
  // Layers are numbered from 1 in the command, so layer 2 is entry 1 of the list.
  EXPECT_EQ(g_StageDoc.m_vBack[1].m_bShowAtStart, 0);
  scene_.SetBackShown(2, 2);
  EXPECT_EQ(g_StageDoc.m_vBack[1].m_bShowAtStart, 1);
  scene_.SetBackShown(3, 1);
  scene_.SetBackShown(3, 0);
  EXPECT_EQ(g_StageDoc.m_vBack[2].m_bShowAtStart, 1);
  // With three layers, 4 and 0 are out of range and must be ignored. Number 0 is the delicate one,
  // as it would become index -1.
  scene_.SetBackShown(4, 1);
  scene_.SetBackShown(0, 1);
  EXPECT_EQ(g_StageDoc.m_vBack[0].m_bShowAtStart, 1);
}

TEST_F(StageLayersTest, BlockLayerDrawsTheVisibleCellsOfItsLayer) {
  // A map of 64 x 40 cells; scroll at (40, 70): cells from column 1, row 2.
  scene_.m_ScrollX.m_nCells = 64;
  scene_.m_ScrollX.m_nPitch = 64;
  // The shift must match the pitch: 1 << 6 = 64 cells a row. The map below is laid out with the
  // same 6.
  scene_.m_ScrollX.m_nPitchShift = 6;
  scene_.m_ScrollY.m_nCells = 40;
  ASSERT_TRUE(g_BlockMap.Reset(40, 6));
  // The map cells keep bare pointers to these blocks, so the blocks have to live as long as the
  // map refers to them.
  static cEdBlock behind;
  static cEdBlock front;
  static cEdBlock hidden;
  behind.m_wGraphicNo = 1;
  front.m_wGraphicNo = 2;
  front.m_bFront = 1;
  hidden.m_wGraphicNo = 3;
  // A transparent block appears in neither pass below, although its cell is in view.
  hidden.m_bTransparent = 1;
  g_BlockMap.Cell(g_BlockMap.Index(1, 2))->pBlock = &behind;    // top left visible cell
  g_BlockMap.Cell(g_BlockMap.Index(21, 17))->pBlock = &behind;  // bottom right visible cell
  g_BlockMap.Cell(g_BlockMap.Index(22, 2))->pBlock = &behind;   // beyond the 21 columns
  g_BlockMap.Cell(g_BlockMap.Index(1, 18))->pBlock = &behind;   // beyond the 16 rows
  g_BlockMap.Cell(g_BlockMap.Index(0, 5))->pBlock = &behind;    // left of the screen
  g_BlockMap.Cell(g_BlockMap.Index(5, 5))->pBlock = &front;
  g_BlockMap.Cell(g_BlockMap.Index(6, 5))->pBlock = &hidden;
  draw_.SetSurface(OffScreenSurface(2), 480, 480);
  // A cell is drawn at its index times 32 minus the scroll. Cell (1, 2) lands at (-8, -6) and (21,
  // 17) at (632, 474), both still partly visible; column 22 would start at 664 and row 18 at 506,
  // beyond the 640 x 480 screen.
  scene_.m_ScrollX.m_dPos = 40;
  scene_.m_ScrollY.m_dPos = 70;
  scene_.DrawBlockLayer(0);
  // Graphic number 1 is read from y = 32 of the sheet, and number 2 in the front pass from y = 64.
  EXPECT_EQ(Calls(), (Log{"batch begin 1", "band off43", "blt back -8 -6 32 32 off2 0 32 t1",
                          "blt back 632 474 32 32 off2 0 32 t1", "batch flush"}));
  scene_.DrawBlockLayer(1);
  // 5 * 32 - 40 = 120 and 5 * 32 - 70 = 90.
  EXPECT_EQ(Calls(),
            (Log{"batch begin 1", "band off43", "blt back 120 90 32 32 off2 0 64 t1", "batch flush"}));
  // The appearance condition decides.
  scene_.bCondHolds = 0;
  scene_.DrawBlockLayer(1);
  EXPECT_EQ(Calls(), (Log{"batch begin 1", "band off43", "batch flush"}));
  // Empties the global map, which still points at the blocks of this test.
  g_BlockMap.Reset(0, 0);
}

TEST_F(StageLayersTest, SightMaskSquareDiscAndNone) {
  const cSurfaceRef mask = OffScreenSurface(kOffScreenSightMask);
  ASSERT_EQ(BuildSightMask(mask, 0, 1), 1);
  // The mask is 2 * (640 + range) by 2 * (480 + range) and filled with colour 16; a range of 0
  // leaves it without an opening. That leaves a full screen of cover on every side of the opening,
  // wherever on the screen it is placed.
  EXPECT_EQ(Calls(), (Log{"release off66", "create off66 1280 960 s1", "fill off66 0 0 1280 960 16"}));
  ASSERT_EQ(BuildSightMask(mask, -40, 3), 1);
  // A range of -40 is treated as 0, which gives the same size. Entry 1 is the creation, after the
  // old surface's release.
  EXPECT_EQ(Calls()[1], "create off66 1280 960 s1");

  ASSERT_EQ(BuildSightMask(mask, 64, 3), 1);
  // Shape 3 opens a square of twice the range in colour 0 at (640, 480): 2 * 64 = 128 dots, on a
  // surface of 1280 + 128 by 960 + 128.
  EXPECT_EQ(Calls(), (Log{"release off66", "create off66 1408 1088 s1", "fill off66 0 0 1408 1088 16",
                          "fill off66 640 480 128 128 0"}));
  ASSERT_EQ(BuildSightMask(mask, 2, 2), 1);
  // Shape 2 opens a disc, one fill a row, with the rows of DiscRow(2, j) moved by (640, 480):
  // widths 2, 4, 4 and 2.
  EXPECT_EQ(Calls(), (Log{"release off66", "create off66 1284 964 s1", "fill off66 0 0 1284 964 16",
                          "fill off66 641 480 2 1 0", "fill off66 640 481 4 1 0", "fill off66 640 482 4 1 0",
                          "fill off66 641 483 2 1 0"}));
  // A runaway range is built at 800.
  ASSERT_EQ(BuildSightMask(mask, 999999, 0), 1);
  EXPECT_EQ(Calls()[1], "create off66 2880 2560 s1");
  // No surface: 0.
  draw_.m_bCreateFails = true;
  // A surface that cannot be created is reported by the return value.
  EXPECT_EQ(BuildSightMask(mask, 10, 1), 0);
}

TEST_F(StageLayersTest, SightMaskIsRebuiltWhenTheSightChanges) {
  g_PlayerList.emplace_back();
  cPlayer& hero = g_PlayerList[0];
  hero.m_Entry.m_byVisionShape = 3;
  hero.m_nSight = 32;
  // The flag requests a new mask; drawing answers it and clears it.
  scene_.m_bSightChanged = 1;
  scene_.DrawSightMask();
  const Log calls = Calls();
  ASSERT_GE(calls.size(), 4u);
  // A sight of 32 gives 1280 + 64 by 960 + 64.
  EXPECT_EQ(calls[1], "create off66 1344 1024 s1");
  // rfind with position 0 tests the beginning of the string. The source position at the end
  // depends on where the hero stands and is left open.
  EXPECT_EQ(calls.back().rfind("blt back 0 0 640 480 off66", 0), 0u) << calls.back();
  EXPECT_EQ(scene_.m_bSightChanged, 0);
  scene_.DrawSightMask();
  // With the flag cleared, the second draw reuses the mask and is a single copy. Without that the
  // large surface would be rebuilt every frame.
  EXPECT_EQ(Calls().size(), 1u);
}

TEST_F(StageLayersTest, MiniSheetsCentreTheShotCells) {
  draw_.SetSurface(OffScreenSurface(64), 256, 960);
  draw_.SetSurface(OffScreenSurface(65), 256, 960);
  scene_.BuildMiniSheets();
  const Log calls = Calls();
  // A 256 x 960 sheet holds 8 columns by 30 rows of 32-dot cells: one clearing fill and 240 copies
  // for each of the two sheets.
  ASSERT_EQ(calls.size(), 2u * (1 + 240));
  EXPECT_EQ(calls[0], "fill off64 0 0 256 960 0");
  // A 16-dot picture in a 32-dot cell leaves 8 dots on every side.
  EXPECT_EQ(calls[1], "blt off64 8 8 16 16 off20 0 0 t1");
  EXPECT_EQ(calls[2], "blt off64 40 8 16 16 off20 16 0 t1");
  // The last cell is column 7, row 29: 7 * 32 + 8 = 232 and 29 * 32 + 8 = 936, taken from 7 * 16 =
  // 112 and 29 * 16 = 464.
  EXPECT_EQ(calls[240], "blt off64 232 936 16 16 off20 112 464 t1");
  EXPECT_EQ(calls[241], "fill off65 0 0 256 960 0");
  EXPECT_EQ(calls[242], "blt off65 8 8 16 16 off21 0 0 t1");
}

TEST_F(StageLayersTest, LostShotSheetsAreComposedBeforeTheFrame) {
  draw_.SetSurface(OffScreenSurface(64), 256, 960);
  draw_.SetSurface(OffScreenSurface(65), 256, 960);
  // Marks the second sheet alone as lost. The first call expected is still the fill of surface 64,
  // because both sheets are composed together.
  g_OffScreen[kOffScreenShotCells + 1].bLost = 1;
  scene_.Draw(1, 1, 0, 0);
  Log calls = Calls();
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls[0], "fill off64 0 0 256 960 0");
  EXPECT_EQ(g_OffScreen[kOffScreenShotCells].bLost, 0);
  EXPECT_EQ(g_OffScreen[kOffScreenShotCells + 1].bLost, 0);
  // Composed once: the next frame draws without them.
  scene_.Draw(1, 1, 0, 0);
  calls = Calls();
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "fill off64 0 0 256 960 0"), 0);
}

TEST_F(StageLayersTest, CharaExcPicturesFromRecordOne) {
  // Record 0 alone: nothing loaded.
  g_Database.m_vBmp_CharaExc.resize(1);
  scene_.LoadCharaBitmaps();
  EXPECT_TRUE(g_CharaExcPictures.vSurface.empty());
  // Even with nothing to load, the loader ends by asking the host to show the pictures.
  EXPECT_EQ(host_.calls, (Log{"show"}));
  host_.calls.clear();

  g_Database.m_vBmp_CharaExc.resize(3);
  g_Database.m_vBmp_CharaExc[1].m_strPath = "bmp\\a.bmp";
  g_Database.m_vBmp_CharaExc[2].m_strPath = "bmp\\b.bmp";
  g_Database.m_vBmp_CharaExc[2].m_bGiant = 1;
  // A giant picture is mirrored in cells of its own size, 3 * 32 = 96 dots, against 32 for the
  // normal record.
  g_Database.m_vBmp_CharaExc[2].m_nGiantSize = 3;
  draw_.m_Mode.bDirect3D = 1;
  scene_.LoadCharaBitmaps();
  // Four surfaces for each of records 1 and 2; record 0 takes no place, so record n starts at 4 *
  // (n - 1).
  ASSERT_EQ(g_CharaExcPictures.vSurface.size(), 8u);
  ASSERT_EQ(g_CharaExcPictures.vInfo.size(), 8u);
  // Last to first within a record; memory, texture and mirror width.
  EXPECT_EQ(host_.calls,
            (Log{"make bmp\\a.bmp m1 nt1 w32", "make bmp\\a.bmp m1 nt1 w0", "make bmp\\a.bmp m0 nt1 w32",
                 "make bmp\\a.bmp m0 nt0 w0", "make bmp\\b.bmp m1 nt1 w96", "make bmp\\b.bmp m1 nt1 w0",
                 "make bmp\\b.bmp m0 nt1 w96", "make bmp\\b.bmp m0 nt0 w0", "show"}));
  // The copies point at the first surface of their own group, inside the
  // list, and stay valid once every record is in.
  for (size_t g = 0; g < 2; ++g) {
    // The first surface of a group owns the pixels and refers to none. The other three hold
    // addresses of list elements, so the list must not be reallocated once they are set.
    EXPECT_EQ(g_CharaExcPictures.vSurface[4 * g].lpMirrorSD, nullptr);
    for (size_t k = 1; k < 4; ++k)
      EXPECT_EQ(g_CharaExcPictures.vSurface[4 * g + k].lpMirrorSD, &g_CharaExcPictures.vSurface[4 * g]);
  }
  EXPECT_EQ(g_CharaExcPictures.vSurface[0].lpMirrorSD, nullptr);
  // Reading the size through the pointer shows that it reaches a surface the host really filled
  // in.
  EXPECT_EQ(g_CharaExcPictures.vSurface[3].lpMirrorSD->nWidth, 64);

  // DirectDraw: every surface holds its own pixels.
  host_.calls.clear();
  draw_.m_Mode.bDirect3D = 0;
  scene_.LoadCharaBitmaps();
  // Loading again first releases the eight surfaces of the previous load, otherwise they would be
  // leaked.
  EXPECT_EQ(host_.released.size(), 8u);  // the last load went first
  for (const std::string& s : host_.calls) EXPECT_EQ(s.find("nt1"), std::string::npos) << s;

  // The scene's end releases them.
  host_.released.clear();
  ReleaseStagePictures();
  EXPECT_EQ(host_.released.size(), 8u);
  EXPECT_TRUE(g_CharaExcPictures.vSurface.empty());
}

TEST_F(StageLayersTest, SwordPicturesWithAMissingSecondPicture) {
  ErrLogSet(1, "errlog.txt");
  g_Database.m_vSwordType.resize(2);
  g_Database.m_vSwordType[0].m_strBmpLeft = "bmp\\s0a.bmp";
  g_Database.m_vSwordType[0].m_strBmpRight = "bmp\\s0b.bmp";
  g_Database.m_vSwordType[1].m_strBmpLeft = "bmp\\s1a.bmp";
  g_Database.m_vSwordType[1].m_strBmpRight = "";
  draw_.m_Mode.bDirect3D = 1;
  scene_.LoadSwordBitmaps();
  // The log is switched off before its text is read back below.
  ErrLogSet(0, "errlog.txt");
  ASSERT_EQ(g_SwordPictures.vSurface.size(), 8u);
  // A type's four surfaces alternate A and B, made from index 3 down to 0. A failed B does not
  // stop the rest of the list.
  EXPECT_EQ(host_.calls,
            (Log{"make bmp\\s0b.bmp m1 nt1 w0", "make bmp\\s0a.bmp m1 nt1 w0", "make bmp\\s0b.bmp m0 nt0 w0",
                 "make bmp\\s0a.bmp m0 nt0 w0", "make  m1 nt1 w0", "make bmp\\s1a.bmp m1 nt1 w0",
                 "make  m0 nt0 w0", "make bmp\\s1a.bmp m0 nt0 w0", "show"}));
  // Type 1's B surfaces failed, its A surfaces are there.
  EXPECT_EQ(g_SwordPictures.vSurface[4].nWidth, 64);
  // The host returned its error before setting a size, so the width is still 0.
  EXPECT_EQ(g_SwordPictures.vSurface[5].nWidth, 0);
  EXPECT_EQ(g_SwordPictures.vSurface[6].lpMirrorSD, &g_SwordPictures.vSurface[4]);
  // The links are set whether or not a picture loaded, so surface 7 refers to the failed surface
  // 5.
  EXPECT_EQ(g_SwordPictures.vSurface[7].lpMirrorSD, &g_SwordPictures.vSurface[5]);
  const std::string strLog = ReadTextFile("errlog.txt");
  size_t nLines = 0;
  for (size_t p = strLog.find("ソード  読み込み失敗！"); p != std::string::npos;
       p = strLog.find("ソード  読み込み失敗！", p + 1))
    ++nLines;
  // One line for each failed surface, 5 and 7; they share one missing picture but are loaded
  // separately.
  EXPECT_EQ(nLines, 2u) << strLog;
  // The shots read them by reference.
  ASSERT_EQ(scene_.m_vSwordSurface.size(), 8u);
  EXPECT_EQ(scene_.m_vSwordSurface[4], SwordSurface(4));
}

TEST_F(StageLayersTest, EffectPicturesFromRecordOne) {
  g_Database.m_vEffect.resize(3);
  g_Database.m_vEffect[1].m_strPath = "bmp\\e1.bmp";
  g_Database.m_vEffect[2].m_strPath = "bmp\\e2.bmp";
  draw_.m_Mode.bDirect3D = 1;
  scene_.LoadEffectBitmaps();
  // Two surfaces for each of records 1 and 2, with record 0 skipped. Within a record the second is
  // made first and refers to the first.
  ASSERT_EQ(g_EffectPictures.vSurface.size(), 4u);
  EXPECT_EQ(host_.calls, (Log{"make bmp\\e1.bmp m1 nt1 w0", "make bmp\\e1.bmp m0 nt0 w0",
                              "make bmp\\e2.bmp m1 nt1 w0", "make bmp\\e2.bmp m0 nt0 w0", "show"}));
  EXPECT_EQ(g_EffectPictures.vInfo[0].bOptional, 1);
  EXPECT_EQ(g_EffectPictures.vSurface[3].lpMirrorSD, &g_EffectPictures.vSurface[2]);
}

}  // namespace
}  // namespace qvtest
