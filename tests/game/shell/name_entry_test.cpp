// The ranking name of the name entry dialog: its limit and which string the
// dialog edits.
#include "game/shell/name_entry.h"

#include <gtest/gtest.h>

#include "game/records/game_option.h"
#include "game/shell/scene_mgr.h"

namespace {

TEST(NameEntry, TheNameKeepsWholeCharactersOfAtMostThreeBytes) {
  struct Case {
    const char* pIn;
    const char* pWant;
  } const kCases[] = {
      {"abcd", "abc"}, {"あい", "あ"},  {"aあ", "aあ"},   {"abあ", "ab"},
      {"abc", "abc"},  {"", ""},        {"ab\x82", "ab"},  // a lead byte without its trail byte
      {"\x82", ""},    {"ｱｲｳｴ", "ｱｲｳ"},                    // single-byte katakana count one byte each
  };
  for (const Case& c : kCases) {
    std::string str = c.pIn;
    LimitRankName(str);
    EXPECT_EQ(str, c.pWant) << c.pIn;
  }
}

class SceneWithName : public cScene {
 public:
  std::string* RankName() override { return &strName; }
  std::string strName;
};

TEST(NameEntry, TheOptionsNameTheStageNameOrNone) {
  cSceneMgr& mgr = g_SceneMgr;
  const int32_t nOldChoice = mgr.g_nTitleChoice;
  EXPECT_EQ((mgr.g_nTitleChoice = 1, NameEntryTarget()), nullptr);
  SceneWithName stage;
  mgr.m_pStage = &stage;
  EXPECT_EQ(NameEntryTarget(), &stage.strName);
  mgr.g_nTitleChoice = 5;  // the options scene asked
  EXPECT_EQ(NameEntryTarget(), &g_GameOption.m_strRankName);
  mgr.m_pStage = nullptr;
  EXPECT_EQ(NameEntryTarget(), &g_GameOption.m_strRankName);
  mgr.g_nTitleChoice = nOldChoice;
}

}  // namespace
