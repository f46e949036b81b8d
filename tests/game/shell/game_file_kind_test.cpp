// The texts of the game's file dialog kinds.
#include "game/shell/game_file_kind.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The filter's texts up to the empty one that ends the list; what follows
// it must be zeros to the end of the buffer.
std::vector<std::string> FilterTexts(const cGameFileTexts& t) {
  std::vector<std::string> v;
  size_t i = 0;
  while (i < sizeof(t.szFilter) && t.szFilter[i] != '\0') {
    v.emplace_back(t.szFilter + i);
    i += v.back().size() + 1;
  }
  for (; i < sizeof(t.szFilter); ++i) EXPECT_EQ(t.szFilter[i], '\0') << i;
  return v;
}

TEST(GameFileKind, EachKindHasItsTitlesFolderFilterAndExtension) {
  struct Case {
    int nKind;
    const char *pJa, *pEn, *pDir, *pName, *pPattern, *pExt;
    bool bSave;
  } const kCases[] = {
      {kGameFileStage, "ステージファイルの読み込み", "load stage file", "data\\lumd\\",
       "StageFile ( *.lumd_*;*.welm_* )", "*.lumd_*;*.welm_*", "lumd_*;welm_*", false},
      {kGameFileReplayLoad, "リプレイファイルの読み込み", "load replay file", "user_data\\welm",
       "ReplayFile ( *.welm_* )", "*.welm_*", "welm_*", false},
      {kGameFileReplaySave, "リプレイファイルの保存", "save replay file", "user_data\\welm\\",
       "ReplayFile ( *.welm_896 )", "*.welm_896", "welm_896", true},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.nKind);
    for (bool bEnglish : {false, true}) {
      cGameFileTexts t;
      ASSERT_TRUE(GameFileTexts(c.nKind, bEnglish, t));
      EXPECT_STREQ(t.pTitle, bEnglish ? c.pEn : c.pJa);
      EXPECT_STREQ(t.pInitDir, c.pDir);
      EXPECT_EQ(FilterTexts(t), (std::vector<std::string>{c.pName, c.pPattern}));
      EXPECT_STREQ(t.szDefExt, c.pExt);
      EXPECT_EQ(t.bSave, c.bSave);
    }
  }
  cGameFileTexts t;
  EXPECT_FALSE(GameFileTexts(3, false, t));
  EXPECT_FALSE(GameFileTexts(-1, false, t));
}

}  // namespace
