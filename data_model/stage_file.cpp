#include "data_model/stage_file.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "base/path_util.h"
#include "base/platform.h"
#include "base/platform_ui.h"
#include "base/report.h"
#include "data_model/data_path.h"
#include "data_model/ed_stage.h"
#include "data_model/globals.h"
#include "data_model/prj_option.h"
#include "data_model/serial.h"
#include "data_model/stage_copy.h"

namespace {

const char kRecoverCaption[] = "ファイルの復旧";

std::atomic<bool> g_bStageLoadStop{false};

// The last four bytes of a file as a little-endian number: true when the
// file has them.
bool ReadLastU32(const char* pPath, uint32_t& dwValue) {
  FILE* f = PlatformOpenFile(pPath, "rb");
  if (f == nullptr) return false;
  unsigned char b[4];
  bool bOk = std::fseek(f, -4, SEEK_END) == 0 && std::fread(b, 1, 4, f) == 4;
  std::fclose(f);
  if (!bOk) return false;
  dwValue = static_cast<uint32_t>(b[0]) | static_cast<uint32_t>(b[1]) << 8 |
            static_cast<uint32_t>(b[2]) << 16 | static_cast<uint32_t>(b[3]) << 24;
  return true;
}

bool EndsWithMarker(const char* pPath) {
  uint32_t dw = 0;
  return ReadLastU32(pPath, dw) && dw == kStageEndMarker;
}

// The folder part of a project path without its final separator.
std::string FolderOf(const std::string& strPath) {
  std::string str = strPath;
  CutFileName(str);
  if (!str.empty()) str.pop_back();
  return str;
}

// Moves strFrom over strTo on one volume. Where both name one file the move
// may do nothing and still report success (Windows and POSIX alike): strTo
// has the file then, and strFrom's name goes.
bool ReplaceChecked(const std::string& strFrom, const std::string& strTo) {
  if (!PlatformReplaceFile(strFrom.c_str(), strTo.c_str())) return false;
  if (!PlatformExists(strFrom.c_str())) return true;
  return PlatformSameFile(strFrom.c_str(), strTo.c_str()) && PlatformRemoveFile(strFrom.c_str());
}

enum class eMoveResult { Moved, CopyFailed, ReplaceFailed };

// Moves a file over pTo. On one volume it replaces pTo in one step; between
// volumes the move copies, first beside pTo and then over it, and removes
// pFrom last. A failure leaves both files as they were.
eMoveResult MoveOver(const std::string& strFrom, const char* pTo) {
  if (ReplaceChecked(strFrom, pTo)) return eMoveResult::Moved;
  const std::string strTmp = cSerialFile::TempPathFor(pTo);
  if (!PlatformCopyFile(strFrom.c_str(), strTmp.c_str())) {
    PlatformRemoveFile(strTmp.c_str());
    return eMoveResult::CopyFailed;
  }
  if (!ReplaceChecked(strTmp, pTo)) {
    PlatformRemoveFile(strTmp.c_str());
    return eMoveResult::ReplaceFailed;
  }
  PlatformRemoveFile(strFrom.c_str());
  return eMoveResult::Moved;
}

// Whole: the stage reader reads the file through (or, judged by the marker
// alone, the load may read it as it stands). Newer: the load refuses it,
// and what lies beside it is not this program's to judge.
enum class eStageState { Missing, Whole, Damaged, Newer };

// bFullRead: whole only when the stage reader reads all of it, as it must
// be before anything beside it is removed; otherwise the header and the
// marker tell.
eStageState StageState(const char* pPath, bool bFullRead) {
  cSerialFile* fp = cSerial::OpenRead(pPath);
  if (fp == nullptr) {
    if (cSerial::m_bNewerFile) return eStageState::Newer;
    // A file too short for its header is damaged like one without its marker.
    return PlatformExists(pPath) ? eStageState::Damaged : eStageState::Missing;
  }
  const uint32_t dwVersion = cSerial::m_dwReadVersion;
  cSerial::Close(fp);
  if (bFullRead) return IsWholeStageFile(pPath) ? eStageState::Whole : eStageState::Damaged;
  return dwVersion < kStageMarkerTestedFromVersion || EndsWithMarker(pPath) ? eStageState::Whole
                                                                            : eStageState::Damaged;
}

// A file's own temporary file, or "" when its name leaves room only for the
// folder's shared one, which may be any file's there.
std::string OwnTempPath(const std::string& strPath) {
  std::string strTmp = cSerialFile::TempPathFor(strPath.c_str());
  return strTmp.compare(0, strPath.size(), strPath) == 0 ? strTmp : std::string();
}

bool Exists(const std::string& strPath) {
  return !strPath.empty() && PlatformExists(strPath.c_str());
}

// What saves of a stage file that were cut off may have left: the new file
// not yet moved into place, and this program's copies of the stage in
// "data\\work\\" with their step files.
struct cSaveLeftovers {
  explicit cSaveLeftovers(const char* pPath) : strNew(OwnTempPath(pPath)), vCopies(FindStageCopies(pPath)) {}
  std::string strNew;
  std::vector<cStageCopy> vCopies;

  bool Any() const { return Exists(strNew) || !vCopies.empty(); }
  // Once the stage file is known whole, each of them is stale.
  void RemoveAll() const {
    if (Exists(strNew)) PlatformRemoveFile(strNew.c_str());
    for (const cStageCopy& copy : vCopies) copy.Remove();
  }
  // Temporary files that are no whole stage are no copy of anything; a
  // copy stays, whatever it holds, and with it its record.
  void RemoveBroken() const {
    if (Exists(strNew) && !IsWholeStageFile(strNew.c_str())) PlatformRemoveFile(strNew.c_str());
    for (const cStageCopy& copy : vCopies) {
      const std::string strStep = copy.StepPath();
      if (Exists(strStep) && !(copy.Holds(strStep) && IsWholeStageFile(strStep.c_str())))
        PlatformRemoveFile(strStep.c_str());
      copy.RemoveIfEmpty();
    }
  }
  // The newest whole one, or "": the new file, then each copy not yet moved
  // into place, then the copy; a copy only while it holds the bytes its
  // record vouches for.
  std::string NewestWhole() const {
    if (Exists(strNew) && IsWholeStageFile(strNew.c_str())) return strNew;
    for (const cStageCopy& copy : vCopies) {
      for (const std::string& str : {copy.StepPath(), copy.strCopy}) {
        if (Exists(str) && copy.Holds(str) && IsWholeStageFile(str.c_str())) return str;
      }
    }
    return std::string();
  }
};

// The stage reader reads the file through, each placed record as a load
// reads it: a saved file's proof, at the cost of one record, not of a
// second stage of its size.
bool ReadsBack(const char* pPath) {
  std::unique_ptr<cEdStage> spBack(new cEdStage());
  spBack->m_bReadToCheck = true;
  return ReadStageRecord(*spBack, pPath) != 0;
}

}  // namespace

const char kStageFolder[] = "data\\lumd\\";

std::string StageFileExt() {
  std::string str;
  return StrFormat(str, "%s_%u", g_strFileKind[kFileStage], cSerial::m_dwVersion);
}

std::string StageBackupPath(const char* pPath) {
  std::string strName = pPath ? pPath : "";
  GetFileName(strName);
  return std::string(g_DataPath[kPathWork]) + strName;
}

int IsWholeStageFile(const char* pPath) {
  std::unique_ptr<cEdStage> spStage(new cEdStage());
  return ReadStageRecord(*spStage, pPath);
}

int LacksStageEndMarker(const char* pPath) {
  cSerialFile* fp = cSerial::OpenRead(pPath);
  if (fp == nullptr) return 0;
  const uint32_t dwVersion = cSerial::m_dwReadVersion;
  cSerial::Close(fp);
  return dwVersion >= kStageMarkerTestedFromVersion && !EndsWithMarker(pPath) ? 1 : 0;
}

int RecoverStageFile(const char* pPath) {
  RemoveCopyRecordTemps();
  const cSaveLeftovers left(pPath);
  // With nothing beside it to restore or to remove, the marker tells what
  // the user is to hear; the load reads the file whole anyway.
  const eStageState state = StageState(pPath, left.Any());
  if (state == eStageState::Newer) return 1;  // the load says so
  if (state == eStageState::Whole) {
    left.RemoveAll();
    return 1;
  }

  const std::string strGood = left.NewestWhole();
  if (strGood.empty()) {
    left.RemoveBroken();
    if (state == eStageState::Missing) return 1;  // the load says so
    ErrBox("ステージファイル %s は破損しています！\n%s に復旧用のファイルがないため、復旧できませんでした。",
           pPath, g_DataPath[kPathWork]);
    return 0;
  }
  switch (MoveOver(strGood, pPath)) {
    case eMoveResult::Moved:
      break;
    case eMoveResult::CopyFailed:
      ErrBox("ステージファイル %s は破損しています！\n%s からの復旧に失敗しました。", pPath, strGood.c_str());
      return 0;
    case eMoveResult::ReplaceFailed:
      ErrBox("破損ファイルの削除に失敗しました！");
      return 0;
  }
  left.RemoveAll();
  std::string strText;
  StrFormat(strText,
            "破損ファイル %s を復旧しました！\n※ただし、前回の更新内容が保存されていない可能性があります…",
            pPath);
  MsgBox(strText.c_str(), kRecoverCaption, QV_MB_OK);
  return 1;
}

void SweepStageLeftovers() {
  RemoveCopyRecordTemps();
  // Every stage a copy's record names, and every stage of the stage folder
  // (or kept in the work folder) whose new file a save left.
  // A copy not yet moved into place is its stage's, not a stage's new file.
  std::vector<std::string> vStages, vDone;
  for (const cStageCopy& copy : FindStageCopies(nullptr)) {
    vStages.push_back(copy.record.m_strStage);
    vDone.push_back(copy.strCopy);
  }
  const std::string strTmpExt = StageFileExt() + "." + cSerialFile::kTempExt;
  for (const char* pFolder : {kStageFolder, g_DataPath[kPathWork]}) {
    std::vector<std::string> vNames;
    PlatformFindFiles(FolderOf(pFolder).c_str(), strTmpExt.c_str(), vNames);
    for (const std::string& strName : vNames) {
      const std::string strTarget = cSerialFile::TargetOfTemp(strName);
      if (HasExt(strTarget, StageFileExt())) vStages.push_back(pFolder + strTarget);
    }
  }

  for (const std::string& strPath : vStages) {
    if (std::any_of(vDone.begin(), vDone.end(),
                    [&](const std::string& str) { return IsSamePath(str, strPath); }))
      continue;
    vDone.push_back(strPath);
    const cSaveLeftovers left(strPath.c_str());
    switch (StageState(strPath.c_str(), true)) {
      case eStageState::Whole:
        left.RemoveAll();
        break;
      case eStageState::Missing:
      case eStageState::Damaged:
        // A whole copy stays for the editor's open of the stage to restore.
        left.RemoveBroken();
        break;
      case eStageState::Newer:
        break;
    }
  }
}

int SaveStageFileWithBackup(cEdStage& stage, const char* pPath) {
  RemoveCopyRecordTemps();
  const cSaveLeftovers left(pPath);
  if (left.Any()) {
    // What cut-off saves of this file left is settled as the open settles
    // it, without a word: a damaged file is first replaced by the newest
    // whole one there is, so that a failure of this save leaves that.
    eStageState state = StageState(pPath, true);
    if (state == eStageState::Damaged || state == eStageState::Missing) {
      const std::string strGood = left.NewestWhole();
      if (!strGood.empty() && MoveOver(strGood, pPath) == eMoveResult::Moved) state = eStageState::Whole;
    }
    if (state == eStageState::Whole) left.RemoveAll();
  }
  cStageCopy copy;
  bool bBackedUp = false;
  if (PlatformExists(pPath)) {
    bBackedUp = MakeStageCopy(pPath, copy);
    // The save itself never destroys the old file, so it goes on without
    // the copy.
    if (!bBackedUp) ReportErr("%s : バックアップファイルを作成できませんでした", pPath);
  }

  // A failed write never reaches the file: the copy has nothing to undo.
  if (!stage.Save(pPath)) {
    if (bBackedUp) copy.Remove(true);
    return 0;
  }
  // The new file counts as saved only once the stage reader has read it
  // whole: a file it refuses would lose the stage at its next open. The
  // previous file then goes back in its place; where it cannot, the copy
  // stays for the open to restore.
  if (!ReadsBack(pPath)) {
    ReportErr("%s : 保存したファイルを読み込めません", pPath);
    if (bBackedUp && MoveOver(copy.strCopy, pPath) == eMoveResult::Moved) copy.Remove(true);
    return 0;
  }
  if (bBackedUp && !copy.Remove(true)) DebugBox("バックアップファイルの削除に失敗しました！");
  // Whatever earlier saves left and the settling kept is stale now.
  left.RemoveAll();
  return 1;
}

int DisposeOldStageFile(const char* pOldPath, int nOldStageFile) {
  if (nOldStageFile == static_cast<int>(cPrjOption::kOldStageFileDelete))
    return PlatformRemoveFile(pOldPath) ? 1 : 0;
  // Keep, and any value outside the choices, as the project options read it.
  if (nOldStageFile != static_cast<int>(cPrjOption::kOldStageFileMove)) return 1;
  std::string strName = pOldPath;
  GetFileName(strName);
  PlatformCreateFolder(FolderOf(g_DataPath[kPathOldVer]).c_str());
  std::string strTo = std::string(g_DataPath[kPathOldVer]) + strName;
  return PlatformReplaceFile(pOldPath, strTo.c_str()) ? 1 : 0;
}

int ReadStageRecord(cSerial& stage, const char* pPath) {
  cSerialFile* fp = cSerial::OpenRead(pPath);
  if (fp == nullptr) return 0;
  stage.Read(fp);
  return cSerial::Close(fp);
}

void SetStageLoadStop(bool bStop) {
  g_bStageLoadStop = bStop;
}

bool StageLoadStopRequested() {
  return g_bStageLoadStop.load(std::memory_order_relaxed);
}
