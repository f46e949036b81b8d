// Copying and removing whole folders through the file seam.
#include <gtest/gtest.h>

#include <filesystem>

#include "base/platform.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using qvtest::ReadFileBytes;
using qvtest::WriteFileBytes;

TEST(FilesTreeTest, CopyNeverOverwrites) {
  qvtest::TempDir dir;
  WriteFileBytes("from/x.dat", "new x");
  WriteFileBytes("from/sub/y.dat", "new y");
  WriteFileBytes("to/sub/y.dat", "old y");
  std::string strFailed;
  // The target already holds "sub", so the copy has to fail and name the place. The test asks only
  // that "sub" appears in the text, not for the exact path.
  EXPECT_FALSE(PlatformCopyTree("from", "to", strFailed));
  EXPECT_NE(strFailed.find("sub"), std::string::npos);
  EXPECT_EQ(ReadFileBytes("to/sub/y.dat"), "old y");

  // An existing but empty target is accepted; it is entries inside it that collide.
  fs::create_directories("fresh");
  strFailed.clear();
  EXPECT_TRUE(PlatformCopyTree("from", "fresh", strFailed));
  EXPECT_TRUE(strFailed.empty());
  EXPECT_EQ(ReadFileBytes("fresh/x.dat"), "new x");
  EXPECT_EQ(ReadFileBytes("fresh/sub/y.dat"), "new y");
}

TEST(FilesTreeTest, CopyOfAMissingFolderFails) {
  qvtest::TempDir dir;
  fs::create_directories("to");
  std::string strFailed;
  EXPECT_FALSE(PlatformCopyTree("none", "to", strFailed));
  // The name reported is the missing source, not the target, which does exist.
  EXPECT_EQ(strFailed, "none");
}

TEST(FilesTreeTest, RemoveTakesEverythingReadOnlyFilesToo) {
  qvtest::TempDir dir;
  WriteFileBytes("tree/a.dat", "a");
  WriteFileBytes("tree/b/c/d.dat", "d");
  // Taking away every write bit makes the file read-only on Windows too, where a plain delete
  // refuses such a file.
  fs::permissions("tree/b/c/d.dat", fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                  fs::perm_options::remove);
  // A neighbour of the tree, to show that the removal stays within the named folder.
  WriteFileBytes("other.dat", "other");
  EXPECT_TRUE(PlatformRemoveTree("tree"));
  EXPECT_FALSE(PlatformExists("tree"));
  EXPECT_EQ(ReadFileBytes("other.dat"), "other");
  EXPECT_TRUE(PlatformRemoveTree("tree"));  // gone already
}

}  // namespace
