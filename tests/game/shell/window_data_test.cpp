// The window placement record "user_data\\Window.dat" and the window-size
// menu of a Direct3D window.
#include "game/shell/window_data.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "base/platform_ui.h"
#include "game/shell/window_size.h"
#include "tests/support/hex_fixture.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace qvtest;

// Builds the file image by hand from eight 32-bit ints, so the load tests don't depend on the
// writer. The arguments are the third to seventh ints: x starts at byte 8, the width at byte 16,
// the flag at byte 24.
std::string Bytes(int32_t x, int32_t y, int32_t w, int32_t h, int32_t bZoomed) {
  std::string s(32, '\0');
  const int32_t v[8] = {896, 5, x, y, w, h, bZoomed, 0};
  std::memcpy(&s[0], v, sizeof(v));
  return s;
}

class WindowData : public ::testing::Test {
 protected:
  void SetUp() override {
    // The version is set by a static call, not on an object, so it is set again before each test
    // saves or loads.
    cSerial::SetSerialVersion(cSerial::kVersion, 1);
    // The tests write to a relative path below this directory, so it has to exist before their
    // bodies run.
    std::filesystem::create_directory("user_data");
  }
  TempDir dir_;
};

TEST_F(WindowData, WritesTheThirtyTwoBytesOfTheExample) {
  cWindowData data;
  std::unique_ptr<cSerialFile> fp(cSerialFile::ToMemory());
  data.Write(fp.get());
  // Write alone gives 28 bytes, the record from its second int on, so the expected image drops its
  // first four bytes.
  EXPECT_EQ(fp->Bytes(), Bytes(0, 0, 0, 0, 0).substr(4));  // a new record holds zeros
  data.m_nX = 100;
  data.m_nY = 100;
  data.m_nWidth = 640;
  data.m_nHeight = 480;
  ASSERT_EQ(data.Save(kWindowDataPath), 1);
  EXPECT_EQ(ReadFileBytes("user_data/Window.dat"), HexFixture("user_data/Window_640x480_at_100.dat.hex"));

  // A second object does the reading, so the values below can only have come from the file.
  cWindowData back;
  ASSERT_EQ(back.Load(kWindowDataPath), 1);
  EXPECT_EQ(back.m_nX, 100);
  EXPECT_EQ(back.m_nY, 100);
  EXPECT_EQ(back.m_nWidth, 640);
  EXPECT_EQ(back.m_nHeight, 480);
  EXPECT_EQ(back.m_bZoomed, 0);
}

// Each coordinate is clamped on its own into 0 to the full-screen size, both ends included. On a
// 1920 x 1080 screen 5000, 5000 becomes 1920, 1080, while 1920, 0 stays as it is. The limits are
// asked for at run time because they differ between machines.
TEST_F(WindowData, ReadingPullsTheCornerOntoTheScreen) {
  int nFullW = 0, nFullH = 0;
  PlatformFullScreenSize(nFullW, nFullH);
  struct Case {
    int32_t x, y, wantX, wantY;
  } const kCases[] = {
      {5000, 5000, nFullW, nFullH},
      {-3, -3, 0, 0},
      {nFullW, 0, nFullW, 0},
      {-2147483647 - 1, 2147483647, 0, nFullH},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.x);
    WriteFileBytes("user_data/Window.dat", Bytes(c.x, c.y, 99999, -5, 7));
    cWindowData data;
    ASSERT_EQ(data.Load(kWindowDataPath), 1);
    EXPECT_EQ(data.m_nX, c.wantX);
    EXPECT_EQ(data.m_nY, c.wantY);
    // The size as read (the start-up decides what it applies); any
    // maximised flag other than 0 reads as 1.
    EXPECT_EQ(data.m_nWidth, 99999);
    EXPECT_EQ(data.m_nHeight, -5);
    EXPECT_EQ(data.m_bZoomed, 1);
  }
}

TEST_F(WindowData, DamagedAndNewerFilesLeaveTheRecord) {
  cWindowData data;
  data.m_nX = 12;
  // The explicit length keeps the two zero bytes, where a plain literal would end. The first int
  // becomes 0x381, or 897, one above the 896 of Bytes.
  const std::string kNewer = std::string("\x81\x03\0\0", 4) + Bytes(1, 1, 1, 1, 1).substr(4);
  // Twenty bytes end right after the width, so x is still there to be read as 1. That m_nX stays
  // 12 shows that a load which fails halfway must not leave part of the file in the record.
  for (const std::string& bytes : {Bytes(1, 1, 1, 1, 1).substr(0, 20), kNewer}) {
    WriteFileBytes("user_data/Window.dat", bytes);
    EXPECT_EQ(data.Load(kWindowDataPath), 0);
    EXPECT_EQ(data.m_nX, 12);
  }
  // A missing file is reported by the same 0 as a damaged one, not by an exception.
  std::filesystem::remove("user_data/Window.dat");
  EXPECT_EQ(data.Load(kWindowDataPath), 0);
}

TEST_F(WindowData, ZeroAndOtherMaximisedFlagsReadAsZeroAndOne) {
  for (const int32_t bZoomed : {0, 1, 7, -1}) {
    WriteFileBytes("user_data/Window.dat", Bytes(0, 0, 640, 480, bZoomed));
    cWindowData data;
    ASSERT_EQ(data.Load(kWindowDataPath), 1);
    EXPECT_EQ(data.m_bZoomed, bZoomed != 0 ? 1 : 0) << bZoomed;
  }
}

// A stored size may be at most 4 x the full-screen client size and at least
// 64 x 64, and the work area must hold it.
TEST(StoredClientSize, AppliesWithinTheRangeAndTheWorkArea) {
  int nFullW = 0, nFullH = 0;
  PlatformFullScreenSize(nFullW, nFullH);
  const int32_t kHuge = 1 << 30;  // a work area that bounds nothing
  struct Case {
    int32_t w, h, workW, workH;
    bool bFits;
  } const kCases[] = {
      {640, 480, 1920, 1080, true},
      {64, 64, 1920, 1080, true},
      {1920, 1080, 1920, 1080, true},
      {63, 480, 1920, 1080, false},
      {640, 63, 1920, 1080, false},
      {0, 480, 1920, 1080, false},
      {640, -1, 1920, 1080, false},
      {1921, 480, 1920, 1080, false},
      {640, 1081, 1920, 1080, false},
      {4 * nFullW, 4 * nFullH, kHuge, kHuge, true},
      {4 * nFullW + 1, 480, kHuge, kHuge, false},
      {640, 4 * nFullH + 1, kHuge, kHuge, false},
      {100000, 480, kHuge, kHuge, false},
      {-2147483647 - 1, 480, kHuge, kHuge, false},
      {2147483647, 2147483647, 2147483647, 2147483647, false},
      {640, 480, 0, 0, false},  // no work area known: nothing applies
  };
  // The rows with kHuge leave the full-screen limit as the sole upper bound: for a screen 1920
  // wide, 7680 passes and 7681 fails. The other rows test the work area, whose edges are included.
  for (const Case& c : kCases) {
    EXPECT_EQ(StoredClientSizeFits(c.w, c.h, c.workW, c.workH), c.bFits) << c.w << " x " << c.h;
  }
}

// Id n stands for n times 640 x 480 and is offered while both sides fit. A work area of 1920 x
// 1080 ends at id 2, since id 3 needs a height of 1440.
TEST(SizeMenu, OffersWhatTheWorkAreaHolds) {
  EXPECT_EQ(SizeMenuIds(1920, 1080), (std::vector<int>{1, 2}));
  EXPECT_EQ(SizeMenuIds(3200, 2400), (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(SizeMenuIds(1920, 1440), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(SizeMenuIds(2560, 1439), (std::vector<int>{1, 2}));  // both edges count
  EXPECT_EQ(SizeMenuIds(639, 2400), std::vector<int>());
  EXPECT_STREQ(SizeMenuText(1), "100% (640*480)");
  EXPECT_STREQ(SizeMenuText(2), "200% (1280*960)");
  EXPECT_STREQ(SizeMenuText(5), "500% (3200*2400)");
  EXPECT_EQ(SizeMenuText(0), nullptr);
  EXPECT_EQ(SizeMenuText(6), nullptr);
}

// The new x is left + clientW / 2 - new width / 2, then kept inside the work area. From left 400
// that is 400 + 320 - 640 = 80; from 1200 it is 880, pulled back to 1920 - 1280 = 640.
TEST(SizeMenu, PlacesTheResizedWindow) {
  struct Case {
    const char* pName;
    int nId;
    int32_t left, top, clientW, right, bottom;
    cSizedPlace want;
  } const kCases[] = {
      // Centred on the old picture, the top edge kept.
      {"200% in the middle", 2, 400, 50, 640, 1920, 1080, {80, 50, 1280, 960}},
      // Pulled back inside on the left and on the right.
      {"200% near the left", 2, 100, 50, 640, 1920, 1080, {0, 50, 1280, 960}},
      {"200% near the right", 2, 1200, 50, 640, 1920, 1080, {640, 50, 1280, 960}},
      // And at the bottom.
      {"200% low down", 2, 400, 300, 640, 1920, 1080, {80, 120, 1280, 960}},
      // Back to 100% from 200%: each half truncated before the difference.
      {"100% from 200%", 1, 80, 50, 1281, 1920, 1080, {400, 50, 640, 480}},
      {"100% off the top", 1, 100, -40, 640, 1920, 1080, {100, 0, 640, 480}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.pName);
    const cSizedPlace got = SizedPlace(c.nId, c.left, c.top, c.clientW, c.right, c.bottom);
    EXPECT_EQ(got.nX, c.want.nX);
    EXPECT_EQ(got.nY, c.want.nY);
    EXPECT_EQ(got.nClientW, c.want.nClientW);
    EXPECT_EQ(got.nClientH, c.want.nClientH);
  }
}

}  // namespace
