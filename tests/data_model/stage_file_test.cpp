// The end marker, the copy in "data\\work\\" around a save and the restore
// of a damaged stage file, with the real file functions.
#include "data_model/stage_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <iterator>
#include <set>

#include "base/platform.h"
#include "base/report.h"
#include "data_model/serial.h"
#include "tests/data_model/marked_stage.h"
#include "tests/support/platform_host.h"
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
namespace fs = std::filesystem;

const char kStage[] = "data\\lumd\\Stage1.lumd_896";
const char kCopy[] = "data\\work\\Stage1.lumd_896";
const char kStageHost[] = "data/lumd/Stage1.lumd_896";
const char kCopyHost[] = "data/work/Stage1.lumd_896";

using StageFileTest = qvtest::StageFolderTest;

TEST_F(StageFileTest, BackupPathIsTheWorkFolderAndTheName) {
  EXPECT_EQ(StageBackupPath("data\\lumd\\Stage1.lumd_896"), "data\\work\\Stage1.lumd_896");
  EXPECT_EQ(StageBackupPath("Stage1.lumd_896"), "data\\work\\Stage1.lumd_896");
}

TEST_F(StageFileTest, WholeOldOrUnreadableFilesAreLeftAlone) {
  struct Case {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"whole", MarkedFile(896, 1)},
      {"version 173 is not tested", MarkedFile(173, 1).substr(0, 18)},
      {"version 172 has no marker", U32(172) + U32(1) + U32(5) + U32(0)},
      {"newer than the program", U32(897) + U32(0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteFileBytes(kStageHost, c.bytes);
    WriteFileBytes(kCopyHost, MarkedFile(896, 2));
    EXPECT_EQ(RecoverStageFile(kStage), 1);
    EXPECT_EQ(ReadFileBytes(kStageHost), c.bytes);
    EXPECT_EQ(ReadFileBytes(kCopyHost), MarkedFile(896, 2));  // no save's copy
    EXPECT_TRUE(TakeShownBoxes().empty());
  }
  PlatformRemoveFile(kStage);
  PlatformRemoveFile(kCopy);
  EXPECT_EQ(RecoverStageFile(kStage), 1);  // missing without a copy: the load says so
  EXPECT_FALSE(PlatformExists(kStage));
  EXPECT_TRUE(TakeShownBoxes().empty());
}

// What a save cut off left beside a stage file, as the open settles it: a
// whole stage file keeps nothing beside it; a damaged or missing one takes
// the newest whole file left (the new file not yet moved into place, then
// the copy, moved into place or not); temporary files that are no whole
// stage go, and a copy stays unless a whole stage file replaces it. A file
// that took the copy's name after its record was written is no copy.
TEST_F(StageFileTest, LeftoversOfACutOffSaveAtTheOpen) {
  const std::string kNewHost = std::string(kStageHost) + ".qvtmp";
  const std::string whole = MarkedFile(896, 1), damaged = whole.substr(0, 17);
  const std::string newer = MarkedFile(896, 3), copy = MarkedFile(896, 2);
  const std::string none = "-";
  enum eCopy { kNone, kPlaced, kStep, kReplaced };
  struct Case {
    const char* name;
    std::string stage, newFile, copyBytes;  // "-": no such file
    eCopy where;
    std::string stageAfter, newAfter, copyAfter;  // copyAfter: the copy's place and step together
    bool bRecordAfter;
    int nResult;
    const char* pBox;  // a part of the box's text, or null for none
  } cases[] = {
      {"whole, with everything beside it", whole, newer, copy, kPlaced, whole, none, none, false, 1, nullptr},
      {"whole, beside partial files", whole, damaged, damaged, kStep, whole, none, none, false, 1, nullptr},
      {"damaged: the new file is the newest", damaged, newer, copy, kPlaced, newer, none, none, false, 1,
       "を復旧しました"},
      {"damaged: the copy not yet in place", damaged, damaged, copy, kStep, copy, none, none, false, 1,
       "を復旧しました"},
      {"missing: the copy", none, none, copy, kPlaced, copy, none, none, false, 1, "を復旧しました"},
      {"damaged, no whole copy", damaged, damaged, damaged, kPlaced, damaged, none, damaged, true, 0,
       "復旧できませんでした"},
      {"missing, no whole copy", none, damaged, damaged, kStep, none, none, none, false, 1, nullptr},
      {"newer than the program", MarkedFile(897, 1), damaged, copy, kPlaced, MarkedFile(897, 1), damaged,
       copy, true, 1, nullptr},
      {"damaged, the copy's name taken by another file", damaged, none, copy, kReplaced, damaged, none, newer,
       true, 0, "復旧できませんでした"},
      {"whole, the copy's name taken by another file", whole, none, copy, kReplaced, whole, none, newer,
       false, 1, nullptr},
  };
  auto put = [](const std::string& strHost, const std::string& bytes) {
    fs::remove(strHost);
    if (bytes != "-") WriteFileBytes(strHost, bytes);
  };
  auto got = [](const std::string& strHost) {
    return fs::exists(strHost) ? ReadFileBytes(strHost) : std::string("-");
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all("data/work");
    fs::create_directories("data/work");
    put(kStageHost, c.stage);
    if (c.where != kNone) LeaveCopy(kStage, c.copyBytes, c.where == kStep);
    if (c.where == kReplaced) put(kCopyHost, newer);
    put(kNewHost, c.newFile);
    EXPECT_EQ(RecoverStageFile(kStage), c.nResult);
    EXPECT_EQ(got(kStageHost), c.stageAfter);
    EXPECT_EQ(got(kNewHost), c.newAfter);
    const std::string copyAfter = got(kCopyHost), stepAfter = got(std::string(kCopyHost) + ".qvtmp");
    EXPECT_EQ(copyAfter != "-" ? copyAfter : stepAfter, c.copyAfter);
    EXPECT_FALSE(copyAfter != "-" && stepAfter != "-");
    EXPECT_EQ(fs::exists(std::string(kCopyHost) + ".qvcopy"), c.bRecordAfter);
    auto boxes = TakeShownBoxes();
    if (c.pBox == nullptr) {
      EXPECT_TRUE(boxes.empty());
    } else {
      ASSERT_EQ(boxes.size(), 1u);
      EXPECT_NE(boxes[0].text.find(c.pBox), std::string::npos) << boxes[0].text;
    }
  }
}

// A stage kept in the work folder is its own copy's place: neither its
// save nor its open nor the sweep takes it for a copy.
TEST_F(StageFileTest, AStageInTheWorkFolderIsNoCopy) {
  for (const char* pPath : {"data\\work\\W.lumd_896", ".\\data\\work\\W.lumd_896"}) {
    SCOPED_TRACE(pPath);
    WriteFileBytes("data/work/W.lumd_896", MarkedFile(896, 1));
    cMarked stage;
    stage.m_nValue = 2;
    EXPECT_EQ(SaveStageFileWithBackup(stage, pPath), 1);
    EXPECT_EQ(RecoverStageFile(pPath), 1);
    SweepStageLeftovers();
    EXPECT_EQ(ReadFileBytes("data/work/W.lumd_896"), MarkedFile(896, 2));
    EXPECT_FALSE(std::filesystem::exists("data/work/W.lumd_896.qvtmp"));
  }
  EXPECT_TRUE(TakeShownBoxes().empty());
}

// A file of the work folder that no save of the stage made is never taken
// for its copy, whatever stage of that name the stage folder holds: neither
// the start nor the open nor a save removes it (an author's stage kept
// there, say).
TEST_F(StageFileTest, NoCleanUpRemovesAFileNoSaveMade) {
  const std::string mine = MarkedFile(896, 7);
  struct Case {
    const char* name;
    bool bStage;  // a whole stage of that name in the stage folder before
    void (*run)();
  } cases[] = {
      {"a program starts", true, [] { SweepStageLeftovers(); }},
      {"the editor opens the stage", true, [] { EXPECT_EQ(RecoverStageFile(kStage), 1); }},
      {"a new stage is saved", false,
       [] {
         cMarked stage;
         stage.m_nValue = 3;
         EXPECT_EQ(SaveStageFileWithBackup(stage, kStage), 1);
       }},
      {"the stage is saved over", true,
       [] {
         cMarked stage;
         stage.m_nValue = 3;
         EXPECT_EQ(SaveStageFileWithBackup(stage, kStage), 1);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove(kStageHost);
    if (c.bStage) WriteFileBytes(kStageHost, MarkedFile(896, 1));
    WriteFileBytes(kCopyHost, mine);
    c.run();
    EXPECT_EQ(ReadFileBytes(kCopyHost), mine);
    EXPECT_EQ(std::distance(fs::directory_iterator("data/work"), fs::directory_iterator()), 1);
  }
  EXPECT_TRUE(TakeShownBoxes().empty());
}

// Two stages of one name in different folders: each save's copy takes a
// name of its own, and each serves its own stage alone, whatever the other
// stage's file holds and whichever is saved, opened or swept.
TEST_F(StageFileTest, TwoStagesOfOneNameKeepTheirOwnCopies) {
  const char kOther[] = "other\\Stage1.lumd_896";
  const char kOtherHost[] = "other/Stage1.lumd_896";
  fs::create_directories("other");
  const std::string a = MarkedFile(896, 1), b = MarkedFile(896, 2);
  // Saves of both cut off after their copies; the other stage's file was
  // damaged since.
  WriteFileBytes(kStageHost, a);
  WriteFileBytes(kOtherHost, b);
  LeaveCopy(kStage, a);
  LeaveCopy(kOther, b);
  EXPECT_EQ(ReadFileBytes("data/work/Stage1 (2).lumd_896"), b);
  WriteFileBytes(kOtherHost, cMarked::CutBody(b));

  // The start and the open and save of the stage of the stage folder leave
  // the other stage's copy.
  SweepStageLeftovers();
  EXPECT_EQ(RecoverStageFile(kStage), 1);
  cMarked stage;
  stage.m_nValue = 3;
  EXPECT_EQ(SaveStageFileWithBackup(stage, kStage), 1);
  EXPECT_TRUE(TakeShownBoxes().empty());
  std::set<std::string> work;
  for (const auto& e : fs::directory_iterator("data/work")) work.insert(e.path().filename().string());
  EXPECT_EQ(work, (std::set<std::string>{"Stage1 (2).lumd_896", "Stage1 (2).lumd_896.qvcopy"}));

  // The other stage opens restored from its own copy.
  EXPECT_EQ(RecoverStageFile(kOther), 1);
  EXPECT_EQ(ReadFileBytes(kOtherHost), b);
  EXPECT_TRUE(fs::is_empty("data/work"));
  auto boxes = TakeShownBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NE(boxes[0].text.find("other\\Stage1.lumd_896 を復旧しました"), std::string::npos) << boxes[0].text;
}

// A stage of another folder whose save was cut off keeps its only whole
// copy through a start, though the stage folder holds a whole stage of that
// name, and its next open restores it.
TEST_F(StageFileTest, AStageOfAnotherFolderIsRestoredAfterAStart) {
  const char kOther[] = "other\\Stage1.lumd_896";
  const char kOtherHost[] = "other/Stage1.lumd_896";
  fs::create_directories("other");
  const std::string mine = MarkedFile(896, 2);
  WriteFileBytes(kStageHost, MarkedFile(896, 1));
  WriteFileBytes(kOtherHost, mine);
  LeaveCopy(kOther, mine);
  EXPECT_EQ(ReadFileBytes(kCopyHost), mine);
  WriteFileBytes(kOtherHost, mine.substr(0, mine.size() / 2));

  SweepStageLeftovers();
  EXPECT_EQ(ReadFileBytes(kCopyHost), mine);
  EXPECT_EQ(RecoverStageFile(kOther), 1);
  EXPECT_EQ(ReadFileBytes(kOtherHost), mine);
  EXPECT_EQ(ReadFileBytes(kStageHost), MarkedFile(896, 1));
  EXPECT_TRUE(fs::is_empty("data/work"));
  auto boxes = TakeShownBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NE(boxes[0].text.find("を復旧しました"), std::string::npos) << boxes[0].text;
}

// The start-up sweep asks nothing and restores nothing: beside a whole stage
// file everything a save left goes, beside a damaged or missing one only
// what is no whole stage; files no save made stay, whatever their names,
// and so does the stage a copy stood beside when that copy took another
// name.
TEST_F(StageFileTest, TheStartUpSweep) {
  const std::string whole = MarkedFile(896, 1), damaged = whole.substr(0, 17), copy = MarkedFile(896, 2);
  const struct {
    const char* pStage;  // in "data/lumd"
    std::string bytes;   // empty: none
  } stages[] = {{"A", whole}, {"B", damaged}, {"N", MarkedFile(897, 1)}, {"O", std::string()}};
  // An author's stage kept in the work folder under A's name: A's copy takes
  // another.
  WriteFileBytes("data/work/A.lumd_896", copy);
  for (const auto& st : stages) {
    const std::string strName = std::string("data/lumd/") + st.pStage + ".lumd_896";
    if (!st.bytes.empty()) WriteFileBytes(strName, st.bytes);
    LeaveCopy((std::string("data\\lumd\\") + st.pStage + ".lumd_896").c_str(), copy);
    WriteFileBytes(strName + ".qvtmp", damaged);
  }
  WriteFileBytes("data/lumd/C.lumd_896.qvtmp", copy);  // a whole new file of a missing stage
  WriteFileBytes("data/work/notes.txt", "mine");
  WriteFileBytes("data/work/A.lumd_850", copy);  // an older program's
  // What records cut off while written and a copy gone before its record
  // left.
  LeaveCopy("data\\lumd\\D.lumd_896", whole);
  fs::remove("data/work/D.lumd_896");
  WriteFileBytes("data/work/E.lumd_896.qvcopy.qvtmp", "partial");
  SweepStageLeftovers();

  std::set<std::string> left;
  for (const auto& e : fs::recursive_directory_iterator("data"))
    if (e.is_regular_file()) left.insert(e.path().generic_string());
  EXPECT_EQ(left, (std::set<std::string>{
                      "data/lumd/A.lumd_896",
                      "data/work/A.lumd_896",
                      "data/lumd/B.lumd_896",
                      "data/work/B.lumd_896",
                      "data/work/B.lumd_896.qvcopy",
                      "data/lumd/N.lumd_896",
                      "data/lumd/N.lumd_896.qvtmp",
                      "data/work/N.lumd_896",
                      "data/work/N.lumd_896.qvcopy",
                      "data/work/O.lumd_896",
                      "data/work/O.lumd_896.qvcopy",
                      "data/lumd/C.lumd_896.qvtmp",
                      "data/work/notes.txt",
                      "data/work/A.lumd_850",
                  }));
  EXPECT_EQ(ReadFileBytes("data/lumd/B.lumd_896"), damaged);
  EXPECT_EQ(ReadFileBytes("data/work/A.lumd_896"), copy);
  EXPECT_TRUE(TakeShownBoxes().empty());
}

TEST_F(StageFileTest, DamagedFileIsRestoredFromAWholeCopy) {
  const std::string damaged[] = {
      MarkedFile(896, 1).substr(0, MarkedFile(896, 1).size() - 1),  // cut short by one byte
      MarkedFile(174, 1).substr(0, 16),                             // cut at the marker
      std::string("\x80\x03", 2),                                   // too short for its header
      cMarked::CutBody(MarkedFile(896, 1)),                         // the marker in place, the body refused
  };
  for (const std::string& bytes : damaged) {
    WriteFileBytes(kStageHost, bytes);
    LeaveCopy(kStage, MarkedFile(896, 2));
    EXPECT_EQ(RecoverStageFile(kStage), 1);
    EXPECT_EQ(ReadFileBytes(kStageHost), MarkedFile(896, 2));
    EXPECT_TRUE(fs::is_empty("data/work"));
    auto boxes = TakeShownBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "ファイルの復旧");
    EXPECT_EQ(boxes[0].text,
              "破損ファイル data\\lumd\\Stage1.lumd_896 を復旧しました！\n"
              "※ただし、前回の更新内容が保存されていない可能性があります…");
  }
}

TEST_F(StageFileTest, DamagedFileIsKeptWithoutAWholeCopy) {
  const std::string bytes = MarkedFile(896, 1).substr(0, MarkedFile(896, 1).size() - 1);
  struct Case {
    const char* name;
    bool bCopy;
    std::string copy;
  } cases[] = {
      {"no copy", false, ""},
      {"the copy is damaged too", true, MarkedFile(896, 2).substr(0, 18)},
      {"the copy is newer", true, MarkedFile(897, 2)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all("data/work");
    fs::create_directories("data/work");
    WriteFileBytes(kStageHost, bytes);
    if (c.bCopy) LeaveCopy(kStage, c.copy);
    EXPECT_EQ(RecoverStageFile(kStage), 0);
    EXPECT_EQ(ReadFileBytes(kStageHost), bytes);
    if (c.bCopy) {
      EXPECT_EQ(ReadFileBytes(kCopyHost), c.copy);
    }
    auto boxes = TakeShownBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text.find("復旧しました"), std::string::npos);
    EXPECT_NE(boxes[0].text.find("復旧できませんでした"), std::string::npos);
  }
}

TEST_F(StageFileTest, SaveWithoutAnOldFile) {
  cMarked stage;
  stage.m_nValue = 5;
  EXPECT_EQ(SaveStageFileWithBackup(stage, kStage), 1);
  EXPECT_EQ(ReadFileBytes(kStageHost), MarkedFile(896, 5));
  EXPECT_FALSE(PlatformExists(kCopy));
}

TEST_F(StageFileTest, SaveOverAnOldFileRemovesAStaleCopyAndItsOwn) {
  WriteFileBytes(kStageHost, MarkedFile(896, 1));
  LeaveCopy(kStage, MarkedFile(896, 99));  // left by an earlier save
  cMarked stage;
  stage.m_nValue = 5;
  EXPECT_EQ(SaveStageFileWithBackup(stage, kStage), 1);
  EXPECT_EQ(ReadFileBytes(kStageHost), MarkedFile(896, 5));
  EXPECT_TRUE(fs::is_empty("data/work"));
}

TEST_F(StageFileTest, AStaleCopyIsNeverWrittenIntoAndStaleTemporaryFilesGo) {
  // The stale copy shares its bytes with another file (a hard link): a copy
  // written into it in place would change that file too.
  WriteFileBytes(kStageHost, MarkedFile(896, 1));
  LeaveCopy(kStage, MarkedFile(896, 99));
  fs::create_hard_link(kCopyHost, "witness");
  // What an interrupted save left: the copy's and the stage file's
  // temporary files.
  WriteFileBytes(std::string(kCopyHost) + ".qvtmp", "partial");
  WriteFileBytes(std::string(kStageHost) + ".qvtmp", "partial");
  cMarked stage;
  stage.m_nValue = 5;
  stage.m_bFailWrite = true;  // the copy is what remains to look at
  EXPECT_EQ(SaveStageFileWithBackup(stage, kStage), 0);
  EXPECT_EQ(ReadFileBytes("witness"), MarkedFile(896, 99));
  EXPECT_EQ(ReadFileBytes(kStageHost), MarkedFile(896, 1));
  EXPECT_TRUE(fs::is_empty("data/work"));
  EXPECT_FALSE(PlatformExists((kStage + std::string(".qvtmp")).c_str()));

  // A save that goes through leaves nothing either.
  LeaveCopy(kStage, MarkedFile(896, 99), true);
  stage.m_bFailWrite = false;
  EXPECT_EQ(SaveStageFileWithBackup(stage, kStage), 1);
  EXPECT_EQ(ReadFileBytes(kStageHost), MarkedFile(896, 5));
  EXPECT_TRUE(fs::is_empty("data/work"));
}

TEST_F(StageFileTest, AReadOnlyStageFileStaysAndNoTemporaryFileIsLeft) {
  WriteFileBytes(kStageHost, MarkedFile(896, 1));
  ASSERT_EQ(chmod(kStageHost, 0444), 0);
  cMarked stage;
  stage.m_nValue = 5;
  EXPECT_EQ(SaveStageFileWithBackup(stage, kStage), 0);
  EXPECT_EQ(ReadFileBytes(kStageHost), MarkedFile(896, 1));
  EXPECT_FALSE(PlatformExists((kStage + std::string(".qvtmp")).c_str()));
  EXPECT_TRUE(fs::is_empty("data/work"));
  ASSERT_EQ(chmod(kStageHost, 0644), 0);
  EXPECT_EQ(SaveStageFileWithBackup(stage, kStage), 1);
  EXPECT_EQ(ReadFileBytes(kStageHost), MarkedFile(896, 5));
}

// A folder on another file system than the current folder, or none.
std::string OtherVolumeFolder() {
  struct stat here, there;
  if (::stat(".", &here) != 0 || ::stat("/dev/shm", &there) != 0 || here.st_dev == there.st_dev) return "";
  const std::string strFolder = "/dev/shm/qvtest_restore_" + std::to_string(::getpid());
  fs::create_directories(strFolder);
  return strFolder;
}

TEST_F(StageFileTest, DamagedFileOnAnotherVolumeIsRestored) {
  const std::string strFolder = OtherVolumeFolder();
  if (strFolder.empty()) GTEST_SKIP() << "no second file system here";
  const std::string strStage = strFolder + "/Stage1.lumd_896";
  std::string strStagePath = strStage;
  for (char& c : strStagePath) c = c == '/' ? '\\' : c;
  const std::string good = MarkedFile(896, 2);
  for (int nRound = 0; nRound < 2; ++nRound) {
    SCOPED_TRACE(nRound);
    WriteFileBytes(strStage, MarkedFile(896, 1).substr(0, 17));
    LeaveCopy(strStagePath.c_str(), good);
    EXPECT_EQ(RecoverStageFile(strStagePath.c_str()), 1);
    EXPECT_EQ(ReadFileBytes(strStage), good);
    EXPECT_TRUE(fs::is_empty("data/work"));
    EXPECT_FALSE(PlatformExists((strStagePath + ".qvtmp").c_str()));
    auto boxes = TakeShownBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "ファイルの復旧");
  }
  // The save copies the file there, and a failed one puts it back.
  cMarked stage;
  stage.m_nValue = 7;
  stage.m_bNoMarker = true;
  EXPECT_EQ(SaveStageFileWithBackup(stage, strStagePath.c_str()), 0);
  EXPECT_EQ(ReadFileBytes(strStage), good);
  stage.m_bNoMarker = false;
  EXPECT_EQ(SaveStageFileWithBackup(stage, strStagePath.c_str()), 1);
  EXPECT_EQ(ReadFileBytes(strStage), MarkedFile(896, 7));
  EXPECT_TRUE(TakeShownBoxes().empty());
  fs::remove_all(strFolder);
}

// A save that fails, or whose new file the stage reader refuses however it
// ends, reports it and leaves the previous file in its place; a file of
// the copy's name that no save made stays as it was.
TEST_F(StageFileTest, FailedSavePutsTheOldFileBack) {
  struct Case {
    const char* name;
    bool bFailWrite, bNoMarker, bCutBody;
  } cases[] = {
      {"the write fails", true, false, false},
      {"the new file lacks its marker", false, true, false},
      {"the new file's body is refused, its marker in place", false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteFileBytes(kStageHost, MarkedFile(896, 1));
    WriteFileBytes(kCopyHost, MarkedFile(896, 99));
    cMarked stage;
    stage.m_nValue = 5;
    stage.m_bFailWrite = c.bFailWrite;
    stage.m_bNoMarker = c.bNoMarker;
    stage.m_bCutBody = c.bCutBody;
    const size_t nReported = qvtest::ReadTextFile("report.txt").size();
    EXPECT_EQ(SaveStageFileWithBackup(stage, kStage), 0);
    EXPECT_EQ(ReadFileBytes(kStageHost), MarkedFile(896, 1));
    EXPECT_FALSE(PlatformExists((kStage + std::string(".qvtmp")).c_str()));
    std::set<std::string> work;
    for (const auto& e : fs::directory_iterator("data/work")) work.insert(e.path().filename().string());
    EXPECT_EQ(work, std::set<std::string>{"Stage1.lumd_896"});
    EXPECT_EQ(ReadFileBytes(kCopyHost), MarkedFile(896, 99));
    EXPECT_GT(qvtest::ReadTextFile("report.txt").size(), nReported);
  }
}

TEST_F(StageFileTest, OldVersionFileAfterASave) {
  const char kOld[] = "data\\lumd\\Stage1.lumd_850";
  const char kOldHost[] = "data/lumd/Stage1.lumd_850";
  const std::string bytes = MarkedFile(850, 3);

  WriteFileBytes(kOldHost, bytes);
  EXPECT_EQ(DisposeOldStageFile(kOld, 1), 1);  // left
  EXPECT_EQ(ReadFileBytes(kOldHost), bytes);

  EXPECT_EQ(DisposeOldStageFile(kOld, 0), 1);  // moved into old_ver, made when missing
  EXPECT_FALSE(PlatformExists(kOld));
  EXPECT_EQ(ReadFileBytes("data/lumd/old_ver/Stage1.lumd_850"), bytes);

  WriteFileBytes(kOldHost, bytes);
  EXPECT_EQ(DisposeOldStageFile(kOld, 2), 1);  // deleted
  EXPECT_FALSE(PlatformExists(kOld));
  EXPECT_EQ(DisposeOldStageFile(kOld, 2), 0);  // nothing left to delete
}

TEST_F(StageFileTest, ReadStageRecordReadsInPlace) {
  WriteFileBytes(kStageHost, MarkedFile(896, 42));
  cMarked stage;
  EXPECT_EQ(ReadStageRecord(stage, kStage), 1);
  EXPECT_EQ(stage.m_strName, "stage 42");
  EXPECT_EQ(ReadStageRecord(stage, "data\\lumd\\missing.lumd_896"), 0);
}

}  // namespace
