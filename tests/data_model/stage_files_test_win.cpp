// On Windows: a damaged stage on a second drive, restored from the copy in
// "data\\work\\" on the project's drive, and the older-version stage file
// named in another letter case.
#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <string>

#include "base/platform.h"
#include "base/report.h"
#include "data_model/ed_stage.h"
#include "data_model/stage_copy.h"
#include "data_model/stage_file.h"
#include "data_model/stage_save.h"
#include "tests/data_model/marked_stage.h"
#include "tests/support/hang_time.h"
#include "tests/support/platform_host.h"
#include "tests/support/program_process_win.h"
#include "tests/support/temp_dir.h"

namespace {

using qvtest::cMarked;
using qvtest::LeaveCopy;
using qvtest::MarkedFile;
using qvtest::ReadFileBytes;
using qvtest::TakeShownBoxes;
using qvtest::TempDir;
using qvtest::U32;
using qvtest::WriteFileBytes;

// Starts a program of the machine under Wine (a path on drive Z:, the root
// of the file system). Wine gives no handle to wait on for such a program:
// the caller waits for what it does.
bool StartHostProgram(const std::string& strProgram, const std::string& strArgs) {
  STARTUPINFOA si = {};
  si.cb = sizeof si;
  PROCESS_INFORMATION pi = {};
  if (!qvtest::StartProcess(strProgram + " " + strArgs, nullptr, si, pi)) return false;
  CloseHandle(pi.hThread);
  CloseHandle(pi.hProcess);
  return true;
}

// Waits for a folder to exist (or, with bGone, to be gone); true when it
// came to pass.
bool WaitForFolder(const std::string& strFolder, bool bGone) {
  const DWORD dwStart = GetTickCount();
  for (;;) {
    if (PlatformIsFolder(strFolder.c_str()) != bGone) return true;
    if (GetTickCount() - dwStart >= qvtest::kHangMs) return false;
    Sleep(10);
  }
}

// A second drive for one test: a free letter that Wine maps, through a link
// in its prefix, to a folder on another file system where there is one
// (/dev/shm), so that a move between the drives cannot be a rename.
class SecondDrive {
 public:
  SecondDrive() {
    char szPrefix[MAX_PATH];
    const DWORD n = GetEnvironmentVariableA("WINEPREFIX", szPrefix, MAX_PATH);
    if (n == 0 || n >= MAX_PATH) return;
    const DWORD dwDrives = GetLogicalDrives();
    for (char c = 'Q'; c <= 'Y' && m_cLetter == 0; ++c) {
      if (!(dwDrives & (1u << (c - 'A')))) m_cLetter = c;
    }
    if (m_cLetter == 0) return;
    const std::string strBase = PlatformIsFolder("Z:\\dev\\shm") ? "/dev/shm" : std::string(szPrefix);
    m_strFolder = strBase + "/qvtest_drive_" + std::to_string(GetCurrentProcessId());
    m_strLink = std::string(szPrefix) + "/dosdevices/" + static_cast<char>(m_cLetter - 'A' + 'a') + ":";
    CreateDirectoryA(ZPath(m_strFolder).c_str(), nullptr);
    if (StartHostProgram("Z:\\bin\\ln", "-sfn " + m_strFolder + " " + m_strLink) &&
        WaitForFolder(RootOf(m_cLetter), false))
      m_strRoot = RootOf(m_cLetter);
  }
  ~SecondDrive() {
    if (m_strLink.empty()) return;
    if (StartHostProgram("Z:\\bin\\rm", "-rf " + m_strLink + " " + m_strFolder))
      WaitForFolder(ZPath(m_strFolder), true);
  }
  // "X:\\", or empty when no drive could be made.
  const std::string& Root() const { return m_strRoot; }

 private:
  static std::string RootOf(char cLetter) { return std::string(1, cLetter) + ":\\"; }
  static std::string ZPath(const std::string& strUnix) {
    std::string str = "Z:" + strUnix;
    for (char& c : str) c = c == '/' ? '\\' : c;
    return str;
  }
  char m_cLetter = 0;
  std::string m_strRoot;
  std::string m_strFolder;
  std::string m_strLink;
};

using StageFilesWinTest = qvtest::StageFolderTest;

TEST_F(StageFilesWinTest, DamagedStageOnAnotherDriveIsRestored) {
  if (GetEnvironmentVariableA("WINEPREFIX", nullptr, 0) == 0)
    GTEST_SKIP() << "drives are mapped under Wine only";
  SecondDrive drive;
  const std::string& strRoot = drive.Root();
  ASSERT_FALSE(strRoot.empty()) << "no second drive could be mapped";
  const std::string strStage = strRoot + "Stage1.lumd_896";
  const std::string strCopy = "data\\work\\Stage1.lumd_896";

  // The save keeps its copy on the project's drive and removes it after.
  cMarked stage;
  stage.m_nValue = 1;
  ASSERT_EQ(SaveStageFileWithBackup(stage, strStage.c_str()), 1);
  stage.m_nValue = 2;
  ASSERT_EQ(SaveStageFileWithBackup(stage, strStage.c_str()), 1);
  EXPECT_EQ(ReadFileBytes(strStage), MarkedFile(896, 2));
  EXPECT_FALSE(PlatformExists(strCopy.c_str()));

  // A save cut off: the stage file lacks its end, the copy is whole.
  WriteFileBytes(strStage, MarkedFile(896, 3).substr(0, 17));
  LeaveCopy(strStage.c_str(), MarkedFile(896, 2));
  EXPECT_EQ(RecoverStageFile(strStage.c_str()), 1);
  EXPECT_EQ(ReadFileBytes(strStage), MarkedFile(896, 2));
  EXPECT_FALSE(PlatformExists(strCopy.c_str()));
  EXPECT_FALSE(PlatformExists((strCopy + ".qvcopy").c_str()));
  EXPECT_FALSE(PlatformExists((strStage + ".qvtmp").c_str()));
  auto boxes = TakeShownBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].caption, "ファイルの復旧");
  EXPECT_EQ(boxes[0].text,
            "破損ファイル " + strStage +
                " を復旧しました！\n※ただし、前回の更新内容が保存されていない可能性があります…");
}

// The copy a save makes is a second name of the stage file where the volume
// has them; a save cut off leaves it so, and a move between two such names
// does nothing and reports success.
TEST_F(StageFilesWinTest, ACopyThatIsASecondNameOfTheStageFile) {
  const char kStage[] = "data\\lumd\\Stage1.lumd_896";
  const char kCopy[] = "data\\work\\Stage1.lumd_896";
  WriteFileBytes(kStage, MarkedFile(896, 1));
  cStageCopy copy;
  ASSERT_TRUE(MakeStageCopy(kStage, copy));
  EXPECT_EQ(copy.strCopy, kCopy);
  EXPECT_TRUE(PlatformSameFile(kStage, kCopy));
  WriteFileBytes("data\\work\\other", MarkedFile(896, 1));
  EXPECT_FALSE(PlatformSameFile(kStage, "data\\work\\other"));
  PlatformRemoveFile("data\\work\\other");

  // A failed save leaves the stage file as it was and no copy.
  cMarked stage;
  stage.m_nValue = 2;
  stage.m_bFailWrite = true;
  EXPECT_EQ(SaveStageFileWithBackup(stage, kStage), 0);
  EXPECT_EQ(ReadFileBytes(kStage), MarkedFile(896, 1));
  EXPECT_TRUE(std::filesystem::is_empty("data\\work"));

  ASSERT_TRUE(MakeStageCopy(kStage, copy));
  stage.m_bFailWrite = false;
  EXPECT_EQ(SaveStageFileWithBackup(stage, kStage), 1);
  EXPECT_EQ(ReadFileBytes(kStage), MarkedFile(896, 2));
  EXPECT_TRUE(std::filesystem::is_empty("data\\work"));

  // The same left before the stage is opened, with the copy not yet moved
  // into place as well: the second names go.
  ASSERT_TRUE(MakeStageCopy(kStage, copy));
  ASSERT_NE(CreateHardLinkA(copy.StepPath().c_str(), kStage, nullptr), 0);
  EXPECT_EQ(RecoverStageFile(kStage), 1);
  EXPECT_EQ(ReadFileBytes(kStage), MarkedFile(896, 2));
  EXPECT_TRUE(std::filesystem::is_empty("data\\work"));
  EXPECT_TRUE(TakeShownBoxes().empty());
}

TEST_F(StageFilesWinTest, OlderStageFileNamedInAnotherLetterCase) {
  const std::string kOldBytes = U32(850) + std::string(8, '\0');
  const struct {
    const char* loaded;
    const char* saveAs;
    bool bInPlace;
  } cases[] = {
      {"DATA\\Lumd\\s.LUMD_850", "data\\lumd\\S.lumd_850", true},
      {"data\\lumd\\S.lumd_850", ".\\Data\\LUMD\\s.lumd_850", true},
      {"Data\\Lumd\\S.lumd_850", "data\\lumd\\T.lumd_850", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.loaded + std::string(" / ") + c.saveAs);
    PlatformRemoveFile("data\\lumd\\S.lumd_896");
    PlatformRemoveFile("data\\lumd\\T.lumd_896");
    WriteFileBytes("data/lumd/S.lumd_850", kOldBytes);
    cEdStage stage;
    stage.m_strPath = c.loaded;
    ASSERT_EQ(SaveStageFile(stage, c.saveAs, 2), 1);
    EXPECT_EQ(PlatformExists("data\\lumd\\S.lumd_850"), !c.bInPlace);
  }
}

}  // namespace
