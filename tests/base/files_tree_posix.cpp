// Removing a folder never follows the links inside it.
#include <gtest/gtest.h>
#include <unistd.h>

#include "base/platform.h"
#include "tests/support/temp_dir.h"

namespace {

TEST(FilesTreePosixTest, RemoveLeavesWhatLinksLeadTo) {
  qvtest::TempDir dir;
  qvtest::WriteFileBytes("outside/keep.dat", "keep");
  qvtest::WriteFileBytes("tree/a.dat", "a");
  // A link's target is resolved from the folder holding the link, so "../outside" seen from tree/
  // is the folder beside it.
  ASSERT_EQ(::symlink("../outside", "tree/link"), 0);
  ASSERT_EQ(::symlink("../outside/keep.dat", "tree/file_link"), 0);
  EXPECT_TRUE(PlatformRemoveTree("tree"));
  EXPECT_FALSE(PlatformExists("tree"));
  // Had the removal gone through either link, this file would be missing.
  EXPECT_EQ(qvtest::ReadFileBytes("outside/keep.dat"), "keep");
}

}  // namespace
