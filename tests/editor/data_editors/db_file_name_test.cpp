#include "editor/data_editors/db_file_name.h"

#include <gtest/gtest.h>

namespace {

// The name after the last separator up to its last "."; a path that gives
// none leaves the name as it was.
TEST(DbFileNameTest, NameFromThePath) {
  const struct {
    const char* pPath;
    int bTaken;
    const char* pName;
  } aCase[] = {
      {"bgm\\Title.ogg", 1, "Title"},
      {"bmp\\chara_sp\\boss.v2.bmp", 1, "boss.v2"},
      {"wave\\noext", 1, "noext"},
      {"x.wav", 1, "x"},
      {"bmp\\\x83\x5c\x83\x74\x83\x67.bmp", 1, "\x83\x5c\x83\x74\x83\x67"},  // "ソフト": 0x5C inside a character
      {"", 0, "old"},
      {"bgm\\", 0, "old"},
      {"bgm\\.ogg", 0, "old"},
  };
  for (const auto& c : aCase) {
    std::string strName = "old";
    EXPECT_EQ(DbNameFromPath(strName, c.pPath), c.bTaken) << c.pPath;
    EXPECT_EQ(strName, c.pName) << c.pPath;
  }
}

}  // namespace
