// Saves killed at every step that changes a name in the project folder,
// then the folder settled as the programs settle it: a stage file's save,
// then the stage opened as the editor opens it or the folder swept as both
// programs do at start-up; the common palette's save, then the start's
// settling of the project's files. The file is the old or the new one,
// whole, nothing a save made is left beside it, every file no save made
// stays, and no box is shown.
//
// The harness stands in for the C library's name changes (rename, link,
// unlink) in this test program: in a child process a chosen call ends the
// process at once, as a kill would, before it does anything. A kill while
// a file is being written is the kill before that file's move with the
// file cut short.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <set>

#include "data_model/data_path.h"
#include "data_model/ed_palette.h"
#include "data_model/save_leftovers.h"
#include "data_model/stage_file.h"
#include "tests/data_model/marked_stage.h"

namespace {

int g_nKillAt = 0;   // the name change that ends the process (1 the first), 0 none
int g_nChanges = 0;  // name changes made since the count was armed
// Ends the process at the move of the file being written instead, with that
// file cut short: a kill while it is being written.
constexpr int kKillWriting = -1;
const char* g_pWritten = "";  // that file, as the C library sees it

constexpr int kKilled = 3;

void MaybeKill(const char* pFrom, const char* pTo) {
  if (g_nKillAt == kKillWriting) {
    if (pTo == nullptr || std::strcmp(pTo, g_pWritten) != 0) return;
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
const char kRecordHost[] = "data/work/Stage1.lumd_896.qvcopy";
const char kRecordNewHost[] = "data/work/Stage1.lumd_896.qvcopy.qvtmp";
const char kPaletteHost[] = "data/CommonPalette.tosva";

using Files = std::map<std::string, std::string>;

// The files of the project's data folder, each with its bytes.
Files DataFiles() {
  Files m;
  for (const auto& e : fs::recursive_directory_iterator("data")) {
    if (e.is_regular_file()) m[e.path().generic_string()] = ReadFileBytes(e.path());
  }
  return m;
}

std::string Names(const Files& files) {
  std::string str;
  for (const auto& f : files) str += (str.empty() ? "" : ", ") + f.first;
  return str;
}

// What a kill left, in the words of the steps: which of the save's files
// are there and how far each got.
std::string Shape(const std::string& strOld, const std::string& strNew) {
  std::string str;
  const auto files = DataFiles();
  auto said = [&](const char* pHost, const char* pName) {
    auto it = files.find(pHost);
    if (it == files.end()) return;
    str += std::string(str.empty() ? "" : ", ") + pName;
    if (pHost != kRecordHost && pHost != kRecordNewHost)
      str += it->second == strOld ? " old" : it->second == strNew ? " new" : " other";
  };
  said(kStageHost, "stage");
  said(kNewHost, "new file");
  said(kCopyHost, "copy");
  said(kCopyNewHost, "copy's new file");
  said(kRecordHost, "record");
  said(kRecordNewHost, "record's new file");
  struct stat stStage, stCopy;
  for (const char* pCopy : {kCopyHost, kCopyNewHost}) {
    if (::stat(kStageHost, &stStage) == 0 && ::stat(pCopy, &stCopy) == 0 && stStage.st_ino == stCopy.st_ino)
      str += ", a second name of the stage";
  }
  return str;
}

// A save in a child, killed before its nKillAt-th name change (0: never)
// or while writing the file the C library knows as pWritten. True when it
// was killed.
bool KilledAt(int nKillAt, const char* pWritten, const std::function<int()>& save) {
  std::fflush(nullptr);
  const pid_t pid = fork();
  if (pid == 0) {
    g_nKillAt = nKillAt;
    g_pWritten = pWritten;
    _exit(save() == 1 ? 0 : 1);
  }
  int nStatus = 0;
  EXPECT_EQ(waitpid(pid, &nStatus, 0), pid);
  EXPECT_TRUE(WIFEXITED(nStatus)) << nStatus;
  const int nCode = WEXITSTATUS(nStatus);
  EXPECT_TRUE(nCode == 0 || nCode == kKilled) << "the save failed without a kill";
  return nCode == kKilled;
}

bool SaveKilledAt(int nKillAt, int32_t nValue) {
  return KilledAt(nKillAt, kStageHost, [nValue] {
    cMarked stage;
    stage.m_nValue = nValue;
    return SaveStageFileWithBackup(stage, kStage);
  });
}

// "at name change n", or "writing" for the kill while a file is written.
std::string KillName(int nKillAt) {
  return nKillAt > 0 ? "at name change " + std::to_string(nKillAt) : "writing";
}

// Runs killed(n) for each name change in turn until the save goes through,
// then for the kill while the file is written.
void EveryKill(const std::function<bool(int)>& killed) {
  for (int nKillAt = 1; killed(nKillAt); ++nKillAt) {
  }
  EXPECT_TRUE(killed(kKillWriting));
}

// How a program settles the folder after the kill.
struct Settle {
  const char* name;
  void (*run)();
};

const Settle kSettles[] = {
    {"the editor opens the stage", [] { EXPECT_EQ(RecoverStageFile(kStage), 1); }},
    {"a program starts", [] { SweepStageLeftovers(); }},
};

void FreshProject() {
  fs::remove_all("data");
  fs::create_directories("data/lumd");
  fs::create_directories("data/work");
}

using StageKillTest = StageFolderTest;

// Each kill of a save, after nothing but the stage, after a file no save
// made took the copy's name, or after each kill of an earlier save that
// nothing settled (then settled by a start alone: no restore is due after a
// kill, so the open settles as the start does).
TEST_F(StageKillTest, EveryKillLeavesTheOldOrTheNewStageAndNothingElse) {
  const std::string strOld = MarkedFile(896, 1), strNew = MarkedFile(896, 2), strMine = MarkedFile(896, 7);
  std::set<std::string> vShapes;
  struct Start {
    std::string strName;
    std::string strFolder;  // what the start leaves, kept apart
  };
  std::vector<Start> vStarts = {{"nothing beside the stage", "start0"},
                                {"a file no save made in the copy's place", "start1"}};
  for (const Start& start : vStarts) {
    FreshProject();
    WriteFileBytes(kStageHost, strOld);
    if (&start != &vStarts[0]) WriteFileBytes(kCopyHost, strMine);
    fs::copy("data", start.strFolder, fs::copy_options::recursive);
  }
  EveryKill([&](int nKillAt) {
    FreshProject();
    WriteFileBytes(kStageHost, strOld);
    const bool bKilled = SaveKilledAt(nKillAt, 3);
    if (bKilled) {
      vStarts.push_back(
          {"an earlier save killed " + KillName(nKillAt), "start" + std::to_string(vStarts.size())});
      fs::copy("data", vStarts.back().strFolder, fs::copy_options::recursive);
    }
    return bKilled;
  });
  for (const Start& start : vStarts) {
    const bool bEarlier = start.strFolder != "start0" && start.strFolder != "start1";
    for (const Settle& settle : kSettles) {
      if (bEarlier && &settle != &kSettles[1]) continue;
      // One save killed as nKillAt says, then the folder settled; true when
      // the kill met the save.
      EveryKill([&](int nKillAt) {
        SCOPED_TRACE(start.strName + "; " + settle.name + "; killed " + KillName(nKillAt));
        fs::remove_all("data");
        fs::copy(start.strFolder, "data", fs::copy_options::recursive);
        Files mine;
        if (start.strFolder == "start1") mine[kCopyHost] = strMine;
        const std::string strBefore = ReadFileBytes(kStageHost);
        const bool bKilled = SaveKilledAt(nKillAt, 2);
        const std::string strShape = Shape(strBefore, strNew);
        if (start.strFolder == "start0") vShapes.insert(strShape);
        SCOPED_TRACE("left: " + strShape);
        Files before = mine, after = mine;
        before[kStageHost] = strBefore;
        after[kStageHost] = strNew;
        if (!bKilled) {
          // A save that went through leaves nothing beside the stage.
          EXPECT_TRUE(DataFiles() == after) << Names(DataFiles());
          return false;
        }
        settle.run();
        const Files files = DataFiles();
        EXPECT_TRUE(files == before || files == after)
            << "left after settling: " << Shape(strBefore, strNew) << " (" << Names(files) << ")";
        EXPECT_TRUE(TakeShownBoxes().empty());
        return true;
      });
    }
  }
  // The kills met the save at each step that matters.
  for (const char* pShape : {
           "stage old, record's new file",                                        // writing the record
           "stage old, record",                                                   // before the copy
           "stage old, copy's new file old, record, a second name of the stage",  // before the copy's move
           "stage old, new file other, copy old, record, a second name of the stage",  // writing the new file
           "stage old, new file new, copy old, record, a second name of the stage",  // the new file not moved
           "stage new, copy old, record",                                            // after the move
           "stage new, record",                                                      // the copy gone
       }) {
    EXPECT_EQ(vShapes.count(pShape), 1u) << pShape;
  }
}

// A save of the common palette killed at its move or while it is written,
// over an old palette or where there was none: the start leaves the old or
// the new palette, whole, and no temporary file.
TEST_F(StageKillTest, AKilledPaletteSaveIsSettledAtTheStart) {
  cEdPalette oldPlt, newPlt;
  newPlt.m_vBlock.resize(2);
  newPlt.m_vBlock[1].m_strName = "new";
  std::unique_ptr<cSerialFile> spOld(cSerialFile::ToMemory()), spNew(cSerialFile::ToMemory());
  oldPlt.Write(spOld.get());
  newPlt.Write(spNew.get());
  const std::string strOld = U32(896) + spOld->Bytes(), strNew = U32(896) + spNew->Bytes();
  for (bool bOld : {true, false}) {
    EveryKill([&](int nKillAt) {
      SCOPED_TRACE(std::string(bOld ? "over the old palette" : "the first palette") + "; killed " +
                   KillName(nKillAt));
      FreshProject();
      if (bOld) WriteFileBytes(kPaletteHost, strOld);
      const bool bKilled =
          KilledAt(nKillAt, kPaletteHost, [&] { return newPlt.Save(g_DataPath[kPathCommonPlt]); });
      if (bKilled) {
        EXPECT_TRUE(fs::exists(std::string(kPaletteHost) + ".qvtmp"));
        SettleProjectSaves();
      }
      const Files files = DataFiles();
      const Files oldOnly{{kPaletteHost, strOld}}, newOnly{{kPaletteHost, strNew}};
      EXPECT_TRUE(files == newOnly || files == oldOnly || (!bOld && files.empty()))
          << files.size() << " files";
      if (!files.empty()) {
        cEdPalette read;
        EXPECT_EQ(read.Load(g_DataPath[kPathCommonPlt]), 1);
      }
      return bKilled;
    });
  }
}

}  // namespace stage_kill_test
}  // namespace qvtest
