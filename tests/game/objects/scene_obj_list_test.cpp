// The scene's lists of timed objects: finished objects are marked and kept
// until a sweep, owned ones until their owner removes them, and a pass may
// pick its objects.
#include "game/objects/scene_obj_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/graphics/draw_sink.h"

namespace {

std::vector<std::string> g_vLog;

// Notes each update; finishes after nLife of them; may add a follower.
class NoteObj : public cSceneObj {
 public:
  NoteObj(std::string strName, int nLife, cSceneObjList* pAddTo = nullptr)
      : strName_(std::move(strName)), nLife_(nLife), pAddTo_(pAddTo) {}
  ~NoteObj() override { g_vLog.push_back("~" + strName_); }
  int Update(const cSurfaceRef&, int bPaused) override {
    g_vLog.push_back(strName_ + (bPaused ? " p" : ""));
    if (pAddTo_ != nullptr) {
      pAddTo_->Add(std::make_unique<NoteObj>(strName_ + "+", 5));
      pAddTo_ = nullptr;
    }
    return --nLife_ <= 0 ? 1 : 0;
  }
  int bFront = 0;

 private:
  std::string strName_;
  int nLife_;
  cSceneObjList* pAddTo_;
};

TEST(SceneObjList, FinishedObjectsWaitForTheSweepUnlessOwned) {
  g_vLog.clear();
  cSceneObjList list;
  list.Add(std::make_unique<NoteObj>("a", 1, &list));
  cSceneObj* pOwned = list.Add(std::make_unique<NoteObj>("b", 1));
  int nOwner = 0;
  pOwned->m_pOwner = &nOwner;
  list.DrawAll(BackBufferSurface(), 1, 0);
  // The follower added during the walk is drawn in the same pass.
  EXPECT_EQ(g_vLog, (std::vector<std::string>{"a p", "b p", "a+ p"}));
  list.DrawAll(BackBufferSurface(), 1, 0);
  EXPECT_EQ(g_vLog.back(), "a+ p");  // the finished ones are not drawn again
  EXPECT_EQ(list.Size(), 3u);
  g_vLog.clear();
  list.Sweep();
  EXPECT_EQ(g_vLog, std::vector<std::string>{"~a"});
  EXPECT_TRUE(list.Remove(pOwned));
  EXPECT_FALSE(list.Remove(pOwned));
  EXPECT_EQ(list.Size(), 1u);
  list.Clear();
  EXPECT_TRUE(list.Empty());
}

TEST(SceneObjList, APassPicksItsObjectsAndCanSweepAtOnce) {
  g_vLog.clear();
  cSceneObjList list;
  list.Add(std::make_unique<NoteObj>("back", 1));
  auto pFront = std::make_unique<NoteObj>("front", 1);
  pFront->bFront = 1;
  list.Add(std::move(pFront));
  const auto front = [](const cSceneObj& obj) { return static_cast<const NoteObj&>(obj).bFront != 0; };
  list.DrawAll(BackBufferSurface(), 0, 1, front);
  EXPECT_EQ(g_vLog, (std::vector<std::string>{"front", "~front"}));
  EXPECT_EQ(list.Size(), 1u);
}

}  // namespace
