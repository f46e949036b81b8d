// The scenes' surface containers, natively over the recording stand-in:
// descriptions kept parallel, insertion positions, removal by identity,
// release that empties both, and surfaces that never move.
#include <gtest/gtest.h>

#include <iterator>
#include <vector>

#include "base/guarded_access.h"
#include "game/graphics/surface_containers.h"
#include "tests/game/graphics/surface_fake.h"

namespace {

using qvtest::g_nFakeReleases;

// The widths of the list's surfaces and the colour keys of its
// descriptions, in order (each test gives every surface its own width and
// key to tell them apart).
std::vector<int> Widths(const DDSurfaceList& l) {
  std::vector<int> v;
  for (const DDSURFACEDATA& sd : l) v.push_back(sd.nWidth);
  return v;
}
std::vector<int> Keys(const DDBmpInfoList& l) {
  std::vector<int> v;
  for (const DDBMPINFO& info : l) v.push_back(info.bColorKey);
  return v;
}

TEST(SurfaceContainers, InsertPositions) {
  DDSurfaceList l;
  DDBmpInfoList info;
  ASSERT_TRUE(DDAddSurfaceList(l, info, 10, 1, 10, 0, 0, 0));
  ASSERT_TRUE(DDAddSurfaceList(l, info, 20, 1, 20, 0, 0, 0));
  // Before the start counts as the front; the size appends; in between
  // goes before the element at the position.
  ASSERT_TRUE(DDInsertSurfaceList(l, info, -3, 5, 1, 5, 0, 0, 0));
  ASSERT_TRUE(DDInsertSurfaceList(l, info, 3, 30, 1, 30, 0, 0, 0));
  ASSERT_TRUE(DDInsertSurfaceList(l, info, 99, 40, 1, 40, 0, 0, 0));
  ASSERT_TRUE(DDInsertSurfaceList(l, info, 2, 15, 1, 15, 1, 1, 1));
  EXPECT_EQ(Widths(l), (std::vector<int>{5, 10, 15, 20, 30, 40}));
  EXPECT_EQ(Keys(info), (std::vector<int>{5, 10, 15, 20, 30, 40}));
  const DDBMPINFO& made = *std::next(info.begin(), 2);
  EXPECT_EQ(made.nDDMemKind, 1);
  EXPECT_EQ(made.nD3DMemType, 1);
  EXPECT_EQ(made.bNoTexture, 1);
  EXPECT_EQ(made.nWidth, 0);
  // A surface that cannot be made keeps its place.
  EXPECT_FALSE(DDInsertSurfaceList(l, info, 0, -1, 1, 0, 0, 0, 0));
  EXPECT_EQ(l.size(), 7u);
  EXPECT_EQ(info.size(), 7u);
}

TEST(SurfaceContainers, RemoveByIdentity) {
  DDSurfaceList l;
  DDBmpInfoList info;
  for (int w : {1, 2, 3}) DDAddSurfaceList(l, info, w, 1, w, 0, 0, 0);
  DDSURFACEDATA& middle = *std::next(l.begin());
  const DDSURFACEDATA stranger = middle;
  g_nFakeReleases = 0;
  EXPECT_EQ(DDRemoveSurfaceList(l, info, &stranger), 0);
  EXPECT_EQ(g_nFakeReleases, 0);
  EXPECT_EQ(DDRemoveSurfaceList(l, info, &middle), 1);
  EXPECT_EQ(g_nFakeReleases, 1);
  EXPECT_EQ(Widths(l), (std::vector<int>{1, 3}));
  EXPECT_EQ(Keys(info), (std::vector<int>{1, 3}));
}

TEST(SurfaceContainers, ReleaseEmptiesBothContainers) {
  DDSurfaceVec v;
  DDBmpInfoVec info;
  for (int w : {4, 5, 6}) ASSERT_TRUE(DDAddSurface(v, info, w, 2, 1, 0, 0, 0));
  EXPECT_FALSE(DDAddSurface(v, info, 0, 2, 1, 0, 0, 0));
  EXPECT_EQ(v.size(), 4u);
  g_nFakeReleases = 0;
  DDReleaseSurfaceVec(v, info);
  EXPECT_EQ(g_nFakeReleases, 3);
  EXPECT_TRUE(v.empty());
  EXPECT_TRUE(info.empty());
  // The next surface of the scene is element 0 again, a fresh one.
  ASSERT_TRUE(DDAddSurface(v, info, 7, 2, 1, 0, 0, 0));
  EXPECT_EQ(v[0].nWidth, 7);

  DDSurfaceList l;
  DDBmpInfoList linfo;
  DDAddSurfaceList(l, linfo, 8, 8, 1, 0, 0, 0);
  DDReleaseSurfaceList(l, linfo);
  EXPECT_TRUE(l.empty());
  EXPECT_TRUE(linfo.empty());
}

TEST(SurfaceContainers, SurfacesNeverMove) {
  // Pointers taken early stay valid through many more additions (the
  // sanitizer reports any use of moved-out storage).
  DDSurfaceVec v;
  DDBmpInfoVec info;
  DDAddSurface(v, info, 1, 1, 0, 0, 0, 0);
  DDSURFACEDATA* pFirst = &v[0];
  DDSurfaceList l;
  DDBmpInfoList linfo;
  DDAddSurfaceList(l, linfo, 1, 1, 0, 0, 0, 0);
  DDSURFACEDATA* pListFirst = &l.front();
  for (int i = 2; i <= 101; ++i) {
    DDAddSurface(v, info, i, 1, 0, 0, 0, 0);
    DDInsertSurfaceList(l, linfo, i % 3 == 0 ? 0 : i, i, 1, 0, 0, 0, 0);
  }
  EXPECT_EQ(pFirst, &v[0]);
  EXPECT_EQ(pFirst->nWidth, 1);
  pFirst->bLost = 1;
  EXPECT_EQ(v[0].bLost, 1);
  EXPECT_EQ(pListFirst->nWidth, 1);
  EXPECT_EQ(v.size(), 101u);
  EXPECT_EQ(l.size(), 101u);
  // The guarded index access serves the deque as it does a vector.
  EXPECT_EQ(VecAt(v, 100).nWidth, 101);
}

}  // namespace
