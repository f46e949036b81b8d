// The run script's replay statements: read, and a replay that cannot be
// read or written refused with nothing changed.
#include "game/headless/script_replay.h"

#include <gtest/gtest.h>

#include "game/headless/run_script.h"
#include "game/shell/scene_mgr.h"
#include "tests/support/temp_dir.h"

namespace qvtest {
namespace {

TEST(ScriptReplay, StatementsRead) {
  cRunScript s;
  std::string strError;
  // The first argument holds a space: the path must run to the end of its line, not stop at the
  // first blank.
  ASSERT_TRUE(ParseRunScript("replay user_data\\welm\\a b.welm_896\nsave-replay c.welm_896\nstop frame 1", s,
                             strError))
      << strError;
  EXPECT_EQ(s.strReplay, "user_data\\welm\\a b.welm_896");
  EXPECT_EQ(s.strSaveReplay, "c.welm_896");
  EXPECT_TRUE(s.strStage.empty());
  for (const char* p : {"replay", "save-replay"}) {
    cRunScript bad;
    EXPECT_FALSE(ParseRunScript(std::string("stop frame 1\n") + p, bad, strError));
    EXPECT_EQ(strError, std::string("line 2: \"") + p + "\" needs a folder or file");
  }
}

TEST(ScriptReplay, AFileThatCannotBeReadOrWrittenIsRefused) {
  TempDir dir;
  // g_SceneMgr is global and may hold values from earlier tests, so the refusals are compared with
  // this snapshot, not with fixed numbers.
  struct {
    int32_t m_nCurrent, g_nTitleChoice, g_nGameMode;
  } const before = {g_SceneMgr.m_nCurrent, g_SceneMgr.g_nTitleChoice, g_SceneMgr.g_nGameMode};
  EXPECT_FALSE(StartScriptReplay("missing.welm_896"));
  EXPECT_EQ(g_SceneMgr.m_nCurrent, before.m_nCurrent);
  EXPECT_EQ(g_SceneMgr.g_nTitleChoice, before.g_nTitleChoice);
  EXPECT_EQ(g_SceneMgr.g_nGameMode, before.g_nGameMode);
  // The length 11 (4 bytes and "garbage") is needed: without it the string would end at the first
  // zero, after 2 bytes.
  WriteFileBytes("damaged.welm_896", std::string("\x80\x03\x00\x00garbage", 11));
  EXPECT_FALSE(StartScriptReplay("damaged.welm_896"));
  EXPECT_EQ(g_SceneMgr.m_nCurrent, before.m_nCurrent);
  EXPECT_FALSE(SaveScriptReplay("no such folder\\b.welm_896"));
}

}  // namespace
}  // namespace qvtest
