// The DirectDraw set-up codes: the failures are named in the error log.
#include "game/graphics/dd_err_code.h"

#include <gtest/gtest.h>

#include "base/report.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace qvtest;

// The empty read after the five passing codes proves that success writes nothing, so the single
// line after code 3 can only come from that call.
TEST(DDErrCode, FailuresAreLoggedByName) {
  TempDir dir;
  ErrLogSet(1, "ec.txt");
  EXPECT_TRUE(DDErrCodeMsg(0));
  // 8 and 9 are surface codes, not set-up failures.
  EXPECT_TRUE(DDErrCodeMsg(8));
  EXPECT_TRUE(DDErrCodeMsg(9));
  // 13 is one past the last named code and -1 lies below the first; codes outside the table pass
  // like success.
  EXPECT_TRUE(DDErrCodeMsg(13));
  EXPECT_TRUE(DDErrCodeMsg(-1));
  EXPECT_EQ(ReadFileBytes("ec.txt"), "");
  EXPECT_FALSE(DDErrCodeMsg(3));
  EXPECT_EQ(ReadFileBytes("ec.txt"), "SETDISPLAYMODE_ERR" + kEol);
  ErrLogSet(0, "ec.txt");
}

TEST(DDErrCode, Names) {
  // The index is the code itself, so entry 3 is the name logged above. The null entries 0, 8 and 9
  // are codes that DDErrCodeMsg passes.
  const char* const kNames[] = {nullptr,
                                "CREATEEX_ERR",
                                "SETCOOPLEVEL_ERR",
                                "SETDISPLAYMODE_ERR",
                                "CREATESURFACE_ERR",
                                "GETATTACHEDSURFACE_ERR",
                                "CREATEPALETTE_ERR",
                                "SETPALETTE_ERR",
                                nullptr,
                                nullptr,
                                "CLIPPER_ERR",
                                "SETHWND_ERR",
                                "SETCLIPPER_ERR"};
  for (int nCode = 0; nCode <= 12; ++nCode) {
    const char* pName = DDErrCodeName(nCode);
    if (kNames[nCode] == nullptr)
      EXPECT_EQ(pName, nullptr) << nCode;
    else
      EXPECT_STREQ(pName, kNames[nCode]) << nCode;
  }
}

}  // namespace

namespace {

// DDErrBox judges the same numbers differently from DDErrCodeMsg: 8 and 9 fail here but pass
// there, and 2 and 7 pass here although the set-up table names them.
TEST(DDErrCode, SurfaceCodesFailOnlyFor4And8And9) {
  TempDir dir;
  ErrLogSet(1, "ec.txt");
  // Success, the mirror's 1 and a Direct3D result all pass.
  for (int nCode : {0, 1, 2, 7, static_cast<int>(0x8876086Cu)}) EXPECT_TRUE(DDErrBox(nCode)) << nCode;
  EXPECT_EQ(ReadFileBytes("ec.txt"), "");
  EXPECT_FALSE(DDErrBox(4));
  EXPECT_FALSE(DDErrBox(8));
  EXPECT_FALSE(DDErrBox(9));
  // Lines are appended in call order, one for each failing code.
  EXPECT_EQ(ReadFileBytes("ec.txt"),
            "CREATESURFACE_ERR" + kEol + "LOADIMAGE_ERR" + kEol + "SETCOLORKEY_ERR" + kEol);
  ErrLogSet(0, "ec.txt");
}

}  // namespace
