// Both programs started where they cannot serve: a working folder that is
// no project, a report file that cannot be made, a folder they cannot
// write. Each says what is wrong and what to do, ends with a failure's
// exit code and leaves nothing behind.
#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <string>
#include <vector>

#include "framework/program/test_play_msg.h"
#include "tests/support/program_process_win.h"
#include "tests/support/start_refusal_texts.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace qvtest;
namespace fs = std::filesystem;

const struct Program {
  const char* pExe;
  const char* pName;
  const char* pClass;
  const char* pReport;
} kPrograms[] = {{QV_EDITOR_EXE, "Quorvane.exe", kEditorClass, "Report_Editor.txt"},
                 {QV_GAME_EXE, "Quorvane_Game.exe", "Quorvane", "Report_Game.txt"}};

// Started in dir, the program shows the box with that text and ends with 1
// without a window.
void ExpectRefusal(const Program& p, const fs::path& dir, const std::string& strText) {
  ProgramProcess program(p.pExe, dir, "", SW_SHOWNORMAL, p.pClass, true);
  ProcessBox box;
  ASSERT_TRUE(program.WaitBox(box, IDOK));
  EXPECT_EQ(box.caption, "エラー");
  EXPECT_EQ(box.text, strText);
  EXPECT_EQ(program.WaitExit(), 1u);
  EXPECT_FALSE(program.ShowedWindow());
}

std::vector<std::string> Entries(const fs::path& dir) {
  std::vector<std::string> v;
  for (const auto& e : fs::recursive_directory_iterator(dir)) v.push_back(e.path().string());
  return v;
}

// A folder of that name stands where the report goes; from a folder that is
// no project the working folder is named as the cause, and the program's
// own folder (the build's, which holds the template) as the one to start
// from.
TEST(StartRefusal, AReportInTheWayOrAForeignFolder) {
  TempDir dir;
  const std::string strHere = fs::current_path().string();
  fs::create_directory("data");
  fs::create_directory("elsewhere");
  for (const Program& p : kPrograms) {
    SCOPED_TRACE(p.pName);
    fs::create_directory(p.pReport);
    ExpectRefusal(p, dir.path(), NoReportText(strHere + "\\" + p.pReport));
    fs::remove(p.pReport);
    ExpectRefusal(p, dir.path() / "elsewhere",
                  NotProjectText(strHere + "\\elsewhere", p.pName,
                                 fs::absolute(p.pExe).parent_path().make_preferred().string()));
    EXPECT_TRUE(fs::is_empty("elsewhere"));
  }
}

// A folder the programs cannot write: a read-only mount that the
// read_only_start test entry (tests/tools/read_only_start.sh) makes and
// names in QV_READ_ONLY_PROJECT; without it there is nothing to run.
TEST(ReadOnlyStart, BothProgramsSayWhyAndEnd) {
  char sz[MAX_PATH] = {};
  const DWORD n = GetEnvironmentVariableA("QV_READ_ONLY_PROJECT", sz, sizeof(sz));
  if (n == 0 || n >= sizeof(sz)) GTEST_SKIP() << "the read_only_start test entry runs this on its mount";
  const fs::path dir = sz;
  const std::vector<std::string> before = Entries(dir);
  ASSERT_FALSE(before.empty());
  for (const Program& p : kPrograms) {
    SCOPED_TRACE(p.pName);
    ExpectRefusal(p, dir, ReadOnlyText(sz, p.pName));
  }
  EXPECT_EQ(Entries(dir), before);
}

}  // namespace
