// The sprite and fill batches on a recording device: order, merging,
// bands, pauses, nesting past the limit, long groups and the fill batch.
#include "game/graphics/sprite_batch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The mark of a colour-keyed source in these tests.
const int32_t kKeyed = 77;

// Writes each group down as "<source>:<sx>,<sx>,..." (one source x per
// sprite) and can refuse the next few groups.
class RecordingDevice : public cBatchDevice {
 public:
  bool ColorKeyed(const DDSURFACEDATA* lpSrc) override { return lpSrc->nMirrorWidth == kKeyed; }
  bool DrawSprites(const D3DSPRITE* p, size_t n, bool bClearFirst) override {
    if (nRefuse > 0) {
      --nRefuse;
      return false;
    }
    std::string s = (bClearFirst ? "clear " : "") + Name(p->lpSrc) + ":";
    for (size_t k = 0; k < n; ++k) s += (k ? "," : "") + std::to_string(p[k].sx);
    vGroup.push_back(s);
    vSize.push_back(n);
    for (size_t k = 0; k < n; ++k) vSprite.push_back(p[k]);
    return true;
  }
  bool DrawFills(const D3DFILLITEM* p, size_t n) override {
    vGroup.push_back("fill " + Name(p->lpSD) + " x" + std::to_string(n));
    return true;
  }
  // Sources made up only to be told apart are never read: "?".
  std::string Name(const DDSURFACEDATA* lpSD) const {
    for (const DDSURFACEDATA* p : vKnown)
      if (p == lpSD) return p->szName;
    return "?";
  }
  std::vector<const DDSURFACEDATA*> vKnown;
  std::vector<std::string> vGroup;
  std::vector<size_t> vSize;
  std::vector<D3DSPRITE> vSprite;
  int nRefuse = 0;
};

class SpriteBatch : public ::testing::Test {
 protected:
  SpriteBatch() {
    for (DDSURFACEDATA* p : {&a_, &b_, &c_, &back_}) *p = DDSURFACEDATA{};
    a_.szName[0] = 'A';
    b_.szName[0] = 'B';
    c_.szName[0] = 'C';
    back_.szName[0] = 'K';
    dev_.vKnown = {&a_, &b_, &c_, &back_};
  }
  ~SpriteBatch() override {
    g_SpriteBatches.Clear();
    g_FillBatch = D3DFILLBATCH();
  }
  // A sprite of src whose source x tells it apart.
  bool Add(DDSURFACEDATA& src, int sx, int sy = 0, int bTrans = 1) {
    D3DSPRITE s = {};
    s.lpDest = &back_;
    s.lpSrc = &src;
    s.w = s.h = s.sw = s.sh = 8;
    s.sx = sx;
    s.sy = sy;
    s.bTrans = bTrans;
    s.dwColor = 0xFFFFFFFF;
    s.nColorOp = 4;
    s.nAlphaOp = 2;
    return g_SpriteBatches.Add(s);
  }
  std::vector<std::string> Flush() {
    g_SpriteBatches.Flush(dev_);
    return dev_.vGroup;
  }

  DDSURFACEDATA a_, b_, c_, back_;
  RecordingDevice dev_;
};

using Groups = std::vector<std::string>;

TEST_F(SpriteBatch, WithoutMergingTheCallOrderStays) {
  EXPECT_FALSE(Add(a_, 1));  // no batch: drawn at once by the caller
  g_SpriteBatches.Begin(0);
  Add(a_, 1);
  Add(b_, 2);
  Add(a_, 3);
  Add(a_, 4);
  // Bands need a merging batch.
  g_SpriteBatches.Band(&a_, false, 0, 0);
  EXPECT_TRUE(g_SpriteBatches.Current()->vBand.empty());
  EXPECT_EQ(Flush(), (Groups{"A:1", "B:2", "A:3,4"}));
  EXPECT_EQ(g_SpriteBatches.Current(), nullptr);
  // A flush without a batch does nothing.
  Flush();
  EXPECT_EQ(dev_.vGroup.size(), 3u);
}

TEST_F(SpriteBatch, MergingDrawsASourceTogetherAtItsFirstPlace) {
  g_SpriteBatches.Begin(1);
  Add(a_, 1);
  Add(b_, 2);
  Add(a_, 3);
  Add(c_, 4);
  Add(b_, 5);
  EXPECT_EQ(Flush(), (Groups{"A:1,3", "B:2,5", "C:4"}));
}

TEST_F(SpriteBatch, OtherSettingsSplitAGroup) {
  g_SpriteBatches.Begin(1);
  Add(a_, 1);
  Add(a_, 2, 0, 0);  // opaque
  Add(a_, 3);
  EXPECT_EQ(Flush(), (Groups{"A:1", "A:2", "A:3"}));
}

TEST_F(SpriteBatch, OpaqueSpritesOfAColourKeyedSourceClearFirst) {
  b_.nMirrorWidth = kKeyed;
  g_SpriteBatches.Begin(0);
  Add(a_, 1, 0, 0);
  Add(b_, 2, 0, 0);
  Add(b_, 3, 0, 1);
  EXPECT_EQ(Flush(), (Groups{"A:1", "clear B:2", "B:3"}));
}

TEST_F(SpriteBatch, BandsLiftTheirSourcesInRegistrationOrder) {
  g_SpriteBatches.Begin(1);
  g_SpriteBatches.Band(&a_, false, 0, 0);
  g_SpriteBatches.Band(&a_, false, 0, 0);  // one band per surface
  EXPECT_EQ(g_SpriteBatches.Current()->vBand.size(), 1u);
  Add(a_, 1);
  Add(b_, 2);
  EXPECT_EQ(Flush(), (Groups{"B:2", "A:1"}));

  // A positional band lifts only the sprites at its source position.
  dev_.vGroup.clear();
  g_SpriteBatches.Begin(1);
  g_SpriteBatches.Band(&c_, true, 0, 208);
  g_SpriteBatches.Band(&c_, true, 0, 208);
  g_SpriteBatches.Band(&c_, true, 16, 208);
  EXPECT_EQ(g_SpriteBatches.Current()->vBand.size(), 2u);
  Add(c_, 0, 208);
  Add(c_, 0, 208);
  Add(c_, 32, 0);
  Add(b_, 2);
  Add(c_, 0, 208);
  Groups want = {"C:32", "B:2", "C:0,0,0"};
  EXPECT_EQ(Flush(), want);

  // Paused, a batch registers nothing and collects nothing.
  dev_.vGroup.clear();
  g_SpriteBatches.Begin(1);
  g_SpriteBatches.Current()->bCollect = 0;
  g_SpriteBatches.Band(&a_, false, 0, 0);
  EXPECT_FALSE(Add(a_, 1));
  EXPECT_TRUE(g_SpriteBatches.Current()->vBand.empty());
  EXPECT_TRUE(Flush().empty());
}

TEST_F(SpriteBatch, APausedBatchStillDrawsWhatItCollected) {
  g_SpriteBatches.Begin(0);
  Add(a_, 1);
  g_SpriteBatches.Current()->bCollect = 0;
  EXPECT_FALSE(Add(b_, 2));
  EXPECT_EQ(Flush(), (Groups{"A:1"}));
}

TEST_F(SpriteBatch, NestedBatchesReturnToTheOuterOne) {
  g_SpriteBatches.Begin(0);
  Add(a_, 1);
  g_SpriteBatches.Begin(0);
  Add(b_, 2);
  EXPECT_EQ(Flush(), (Groups{"B:2"}));
  Add(a_, 3);
  EXPECT_EQ(Flush(), (Groups{"B:2", "A:1,3"}));

  // 105 begins and 105 flushes: the first 100 batches each drawn once,
  // innermost first; the refused ones draw nothing and pop nothing.
  dev_.vGroup.clear();
  for (int i = 0; i < 105; ++i) {
    g_SpriteBatches.Begin(0);
    Add(a_, i);
  }
  EXPECT_EQ(g_SpriteBatches.lBatch.size(), 100u);
  EXPECT_EQ(g_SpriteBatches.Current()->vSprite.size(), 6u);  // the last 5 sprites joined the 100th
  for (int i = 0; i < 105; ++i) g_SpriteBatches.Flush(dev_);
  EXPECT_EQ(g_SpriteBatches.Current(), nullptr);
  ASSERT_EQ(dev_.vGroup.size(), 100u);
  EXPECT_EQ(dev_.vGroup[0], "A:99,100,101,102,103,104");
  for (int i = 1; i < 100; ++i) EXPECT_EQ(dev_.vGroup[i], "A:" + std::to_string(99 - i));
}

TEST_F(SpriteBatch, LongGroupsAreDrawnInPiecesInOrder) {
  g_SpriteBatches.Begin(0);
  for (int i = 0; i < 40000; ++i) Add(a_, i);
  g_SpriteBatches.Flush(dev_);
  EXPECT_EQ(dev_.vSize, (std::vector<size_t>{16383, 16383, 7234}));
  ASSERT_EQ(dev_.vSprite.size(), 40000u);
  for (int i = 0; i < 40000; ++i) ASSERT_EQ(dev_.vSprite[i].sx, i);
}

TEST_F(SpriteBatch, BandsStayAboveAHundredAndFiftyThousandSprites) {
  g_SpriteBatches.Begin(1);
  g_SpriteBatches.Band(&b_, false, 0, 0);
  g_SpriteBatches.Band(&a_, false, 0, 0);
  Add(a_, 0);
  Add(b_, 0);
  // 150,000 sources without a band, each with a counter value of its own
  // (addresses only compared, never read).
  std::vector<uint64_t> pool(150000);
  for (uint64_t& source : pool) {
    D3DSPRITE s = {};
    s.lpDest = &back_;
    s.lpSrc = reinterpret_cast<DDSURFACEDATA*>(&source);
    s.bTrans = 1;
    g_SpriteBatches.Add(s);
  }
  g_SpriteBatches.Flush(dev_);
  ASSERT_EQ(dev_.vGroup.size(), 150002u);
  EXPECT_EQ(dev_.vGroup[150000], "B:0");
  EXPECT_EQ(dev_.vGroup[150001], "A:0");
}

TEST_F(SpriteBatch, ARefusedGroupLosesOnlyItsFirstSprite) {
  g_SpriteBatches.Begin(0);
  Add(a_, 1);
  Add(a_, 2);
  Add(b_, 3);
  dev_.nRefuse = 1;
  EXPECT_EQ(Flush(), (Groups{"A:2", "B:3"}));
}

TEST_F(SpriteBatch, FillsAreDrawnBySurfaceOnlyWhileCollecting) {
  const D3DFILLITEM fill = {&a_, 0, 0, 4, 4, 0xFF000000};
  EXPECT_FALSE(g_FillBatch.Add(fill));
  g_FillBatch.Create(dev_);  // without a release: nothing, and the flag stays clear
  EXPECT_TRUE(dev_.vGroup.empty());
  EXPECT_EQ(g_FillBatch.bCollect, 0);
  g_FillBatch.Release();
  EXPECT_TRUE(g_FillBatch.Add(fill));
  EXPECT_TRUE(g_FillBatch.Add(fill));
  EXPECT_TRUE(g_FillBatch.Add({&b_, 0, 0, 4, 4, 0}));
  EXPECT_TRUE(g_FillBatch.Add(fill));
  g_FillBatch.Create(dev_);
  EXPECT_EQ(dev_.vGroup, (Groups{"fill A x2", "fill B x1", "fill A x1"}));
  EXPECT_EQ(g_FillBatch.bCollect, 0);
  EXPECT_TRUE(g_FillBatch.vItem.empty());
}

}  // namespace
