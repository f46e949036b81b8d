// Saves of a stage file killed at every step that changes a name in the
// project folder, then the stage opened as the editor opens it, or the
// folder swept as both programs do at start-up: the stage is the old or the
// new one, whole, no temporary file or copy is left, and no box is shown.
//
// The harness stands in for the C library's name changes (rename, link,
// unlink) in this test program: in a child process a chosen call ends the
// process at once, as a kill would, before it does anything. A kill while
// the new file is being written is the kill before that file's move with
// the file cut short.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <map>
#include <set>

#include "data_model/stage_file.h"
#include "tests/data_model/marked_stage.h"

namespace {

int g_nKillAt = 0;   // the name change that ends the process (1 the first), 0 none
int g_nChanges = 0;  // name changes made since the count was armed
// Ends the process at the new stage file's move instead, with that file cut
// short: a kill while it is being written.
constexpr int kKillWritingNew = -1;

constexpr int kKilled = 3;

void MaybeKill(const char* pFrom, const char* pTo) {
  if (g_nKillAt == kKillWritingNew) {
    if (pTo == nullptr || std::strcmp(pTo, "data/lumd/Stage1.lumd_896") != 0) return;
    struct stat st;
    if (::stat(pFrom, &st) == 0) ::truncate(pFrom, st.st_size / 2);
    _exit(kKilled);
  }
  if (g_nKillAt == 0 || ++g_nChanges < g_nKillAt) return;
  _exit(kKilled);
}

}  // namespace

extern "C" int rename(const char* pFrom, const char* pTo) noexcept {
  MaybeKill(pFrom, pTo);
  return ::renameat(AT_FDCWD, pFrom, AT_FDCWD, pTo);
}

extern "C" int link(const char* pFrom, const char* pTo) noexcept {
  MaybeKill(pFrom, pTo);
  return ::linkat(AT_FDCWD, pFrom, AT_FDCWD, pTo, 0);
}

extern "C" int unlink(const char* pPath) noexcept {
  MaybeKill(pPath, nullptr);
  return ::unlinkat(AT_FDCWD, pPath, 0);
}

namespace qvtest {
namespace stage_kill_test {

namespace fs = std::filesystem;

const char kStage[] = "data\\lumd\\Stage1.lumd_896";
const char kStageHost[] = "data/lumd/Stage1.lumd_896";
const char kNewHost[] = "data/lumd/Stage1.lumd_896.qvtmp";
const char kCopyHost[] = "data/work/Stage1.lumd_896";
const char kCopyNewHost[] = "data/work/Stage1.lumd_896.qvtmp";

// The files of the project's data folder, each with its bytes.
std::map<std::string, std::string> DataFiles() {
  std::map<std::string, std::string> m;
  for (const auto& e : fs::recursive_directory_iterator("data")) {
    if (e.is_regular_file()) m[e.path().generic_string()] = ReadFileBytes(e.path());
  }
  return m;
}

// What a kill left, in the words of the steps: which of the save's files
// are there and how far each got.
std::string Shape(const std::string& strOld, const std::string& strNew) {
  std::string str;
  const auto files = DataFiles();
  auto said = [&](const char* pHost, const char* pName) {
    auto it = files.find(pHost);
    if (it == files.end()) return;
    str += std::string(str.empty() ? "" : ", ") + pName + " " +
           (it->second == strOld   ? "old"
            : it->second == strNew ? "new"
                                   : "other");
  };
  said(kStageHost, "stage");
  said(kNewHost, "new file");
  said(kCopyHost, "copy");
  said(kCopyNewHost, "copy's new file");
  struct stat stStage, stCopy;
  if (::stat(kStageHost, &stStage) == 0 && ::stat(kCopyHost, &stCopy) == 0 && stStage.st_ino == stCopy.st_ino)
    str += ", copy is the stage";
  return str;
}

// The save in a child, killed before its nKillAt-th name change (0: never)
// or while writing the new file. True when it was killed.
bool SaveKilledAt(int nKillAt, int32_t nValue) {
  std::fflush(nullptr);
  const pid_t pid = fork();
  if (pid == 0) {
    g_nKillAt = nKillAt;
    cMarked stage;
    stage.m_nValue = nValue;
    _exit(SaveStageFileWithBackup(stage, kStage) == 1 ? 0 : 1);
  }
  int nStatus = 0;
  EXPECT_EQ(waitpid(pid, &nStatus, 0), pid);
  EXPECT_TRUE(WIFEXITED(nStatus)) << nStatus;
  const int nCode = WEXITSTATUS(nStatus);
  EXPECT_TRUE(nCode == 0 || nCode == kKilled) << "the save failed without a kill";
  return nCode == kKilled;
}

// The project as a save finds it: the old stage, and what earlier cut-off
// saves left.
struct Start {
  const char* name;
  void (*make)(const std::string& strOld);
};

const Start kStarts[] = {
    {"nothing beside the stage", [](const std::string&) {}},
    {"the copy a second name of the stage",
     [](const std::string&) { fs::create_hard_link(kStageHost, kCopyHost); }},
    {"a stale copy and partial files",
     [](const std::string& strOld) {
       WriteFileBytes(kCopyHost, MarkedFile(896, 77));
       WriteFileBytes(kNewHost, strOld.substr(0, 7));
       WriteFileBytes(kCopyNewHost, strOld.substr(0, 9));
     }},
};

// How a program settles the folder after the kill.
struct Settle {
  const char* name;
  void (*run)();
};

const Settle kSettles[] = {
    {"the editor opens the stage", [] { EXPECT_EQ(RecoverStageFile(kStage), 1); }},
    {"a program starts", [] { SweepStageLeftovers(); }},
};

using StageKillTest = StageFolderTest;

TEST_F(StageKillTest, EveryKillLeavesTheOldOrTheNewStageAndNothingElse) {
  const std::string strOld = MarkedFile(896, 1), strNew = MarkedFile(896, 2);
  std::set<std::string> vShapes;
  for (const Start& start : kStarts) {
    for (const Settle& settle : kSettles) {
      // One save killed as nKillAt says, then the folder settled; true when
      // the kill met the save.
      auto killed = [&](int nKillAt) {
        SCOPED_TRACE(std::string(start.name) + "; " + settle.name + "; killed " +
                     (nKillAt > 0 ? "at name change " + std::to_string(nKillAt) : "writing the new file"));
        fs::remove_all("data");
        fs::create_directories("data/lumd");
        fs::create_directories("data/work");
        WriteFileBytes(kStageHost, strOld);
        start.make(strOld);
        const bool bKilled = SaveKilledAt(nKillAt, 2);
        const std::string strShape = Shape(strOld, strNew);
        vShapes.insert(strShape);
        SCOPED_TRACE("left: " + strShape);
        if (!bKilled) {
          // A save that went through leaves nothing beside the stage.
          EXPECT_EQ(DataFiles(), (std::map<std::string, std::string>{{kStageHost, strNew}}));
          return false;
        }
        settle.run();
        const auto files = DataFiles();
        using Files = std::map<std::string, std::string>;
        const Files oldOnly{{kStageHost, strOld}}, newOnly{{kStageHost, strNew}};
        EXPECT_TRUE(files == oldOnly || files == newOnly) << "left after settling: " << Shape(strOld, strNew);
        EXPECT_TRUE(TakeShownBoxes().empty());
        return true;
      };
      // Each name change in turn until the save goes through, then the kill
      // while the new file is written.
      for (int nKillAt = 1; killed(nKillAt); ++nKillAt) {
      }
      EXPECT_TRUE(killed(kKillWritingNew));
    }
  }
  // The kills met the save at each step that matters.
  for (const char* pShape : {
           "stage old, copy old, copy is the stage",                  // a copy of a second name
           "stage old, copy's new file old",                          // between the copy and its move
           "stage old, new file other, copy old, copy is the stage",  // writing the new file
           "stage old, new file new, copy old, copy is the stage",    // the new file whole, not moved
           "stage new, copy old",                                     // after the move
       }) {
    EXPECT_EQ(vShapes.count(pShape), 1u) << pShape;
  }
}

}  // namespace stage_kill_test
}  // namespace qvtest
