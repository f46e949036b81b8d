#include "data_model/stage_file.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "base/path_util.h"
#include "base/platform.h"
#include "base/platform_ui.h"
#include "base/report.h"
#include "data_model/data_path.h"
#include "data_model/globals.h"
#include "data_model/prj_option.h"
#include "data_model/serial.h"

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

// Whole: the load may read the file as it stands (it ends with the marker,
// or its version's marker is not tested). Newer: the load refuses it, and
// what lies beside it is not this program's to judge.
enum class eStageState { Missing, Whole, Damaged, Newer };

eStageState StageState(const char* pPath) {
  cSerialFile* fp = cSerial::OpenRead(pPath);
  if (fp == nullptr) {
    if (cSerial::m_bNewerFile) return eStageState::Newer;
    // A file too short for its header is damaged like one without its marker.
    return PlatformExists(pPath) ? eStageState::Damaged : eStageState::Missing;
  }
  const uint32_t dwVersion = cSerial::m_dwReadVersion;
  cSerial::Close(fp);
  return dwVersion < kStageMarkerTestedFromVersion || EndsWithMarker(pPath) ? eStageState::Whole
                                                                            : eStageState::Damaged;
}

// A file's own temporary file, or "" when its name leaves room only for the
// folder's shared one, which may be any file's there.
std::string OwnTempPath(const std::string& strPath) {
  std::string strTmp = cSerialFile::TempPathFor(strPath.c_str());
  return strTmp.compare(0, strPath.size(), strPath) == 0 ? strTmp : std::string();
}

// The copy of a stage file in "data\\work\\", or "" for a stage file kept
// there, which is its own copy's place and so has none.
std::string CopyPathOf(const char* pPath) {
  std::string strCopy = StageBackupPath(pPath);
  return IsSamePath(strCopy, pPath) ? std::string() : strCopy;
}

// What a save of a stage file may leave when it is cut off: the new file
// not yet moved into place, the copy of the previous one in "data\\work\\",
// and that copy not yet moved into its place ("" where there is no such
// name).
struct cSaveLeftovers {
  explicit cSaveLeftovers(const char* pPath)
      : strCopy(CopyPathOf(pPath)),
        strNew(OwnTempPath(pPath)),
        strCopyNew(strCopy.empty() ? std::string() : OwnTempPath(strCopy)) {}
  std::string strCopy, strNew, strCopyNew;

  // Newest first, as a restore prefers them.
  std::vector<std::string> NewestFirst() const { return {strNew, strCopyNew, strCopy}; }
  // Once the stage file is known whole, each of them is stale.
  void RemoveAll() const {
    for (const std::string& str : NewestFirst()) {
      if (!str.empty()) PlatformRemoveFile(str.c_str());
    }
  }
  // Temporary files that are no whole stage are no copy of anything. The
  // copy in "data\\work\\" stays whatever it holds.
  void RemoveBrokenTemporaries() const {
    for (const std::string& str : {strNew, strCopyNew}) {
      if (!str.empty() && PlatformExists(str.c_str()) && !IsWholeStageFile(str.c_str()))
        PlatformRemoveFile(str.c_str());
    }
  }
  // The newest whole one, or "".
  std::string NewestWhole() const {
    for (const std::string& str : NewestFirst()) {
      if (!str.empty() && IsWholeStageFile(str.c_str())) return str;
    }
    return std::string();
  }
};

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
  cSerialFile* fp = cSerial::OpenRead(pPath);
  if (fp == nullptr) return 0;
  cSerial::Close(fp);
  return EndsWithMarker(pPath) ? 1 : 0;
}

int LacksStageEndMarker(const char* pPath) {
  cSerialFile* fp = cSerial::OpenRead(pPath);
  if (fp == nullptr) return 0;
  const uint32_t dwVersion = cSerial::m_dwReadVersion;
  cSerial::Close(fp);
  return dwVersion >= kStageMarkerTestedFromVersion && !EndsWithMarker(pPath) ? 1 : 0;
}

int RecoverStageFile(const char* pPath) {
  const cSaveLeftovers left(pPath);
  const eStageState state = StageState(pPath);
  if (state == eStageState::Newer) return 1;  // the load says so
  if (state == eStageState::Whole) {
    left.RemoveAll();
    return 1;
  }

  const std::string strGood = left.NewestWhole();
  if (strGood.empty()) {
    left.RemoveBrokenTemporaries();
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
  // Every stage of the stage folder that a save of this version left
  // something for: by its temporary file, its copy or the copy's.
  const std::string strExt = StageFileExt();
  const std::string strTmpExt = strExt + "." + cSerialFile::kTempExt;
  const std::string strWork = FolderOf(g_DataPath[kPathWork]), strStages = FolderOf(kStageFolder);
  std::vector<std::string> vNames;
  PlatformFindFiles(strStages.c_str(), strTmpExt.c_str(), vNames);
  PlatformFindFiles(strWork.c_str(), strTmpExt.c_str(), vNames);
  for (std::string& strName : vNames) strName.resize(strName.size() - std::strlen(cSerialFile::kTempExt) - 1);
  PlatformFindFiles(strWork.c_str(), strExt.c_str(), vNames);
  std::sort(vNames.begin(), vNames.end());
  vNames.erase(std::unique(vNames.begin(), vNames.end()), vNames.end());

  for (const std::string& strName : vNames) {
    const std::string strPath = kStageFolder + strName;
    const cSaveLeftovers left(strPath.c_str());
    switch (StageState(strPath.c_str())) {
      case eStageState::Whole:
        left.RemoveAll();
        break;
      case eStageState::Missing:
      case eStageState::Damaged:
        // A whole copy stays for the editor's open of the stage to restore.
        left.RemoveBrokenTemporaries();
        break;
      case eStageState::Newer:
        break;
    }
  }
}

int SaveStageFileWithBackup(cSerial& stage, const char* pPath) {
  const cSaveLeftovers left(pPath);
  const std::string& strCopy = left.strCopy;
  const eStageState state = StageState(pPath);
  // What an interrupted save of this file left behind goes first: this save
  // replaces it.
  if (!left.strCopyNew.empty()) PlatformRemoveFile(left.strCopyNew.c_str());
  PlatformRemoveFile(cSerialFile::TempPathFor(pPath).c_str());
  bool bBackedUp = false;
  if (strCopy.empty()) {
    // Kept in the work folder: no copy of its own.
  } else if (state == eStageState::Damaged) {
    // Damaged bytes never replace a whole copy.
    bBackedUp = IsWholeStageFile(strCopy.c_str()) != 0;
  } else if (state != eStageState::Missing && PlatformSameFile(pPath, strCopy.c_str())) {
    // A save cut off after its copy left the copy as a second name of the
    // file: it is a copy already.
    bBackedUp = true;
  } else if (state != eStageState::Missing) {
    PlatformCreateFolder(FolderOf(strCopy).c_str());
    // The save puts a new file in the old one's place and never writes into
    // it, so a second name of the old bytes is a whole copy at no cost. A
    // real copy is written beside its place and then moved there, so that a
    // full disk never leaves a partial copy for a restore to take.
    const std::string strStep = cSerialFile::TempPathFor(strCopy.c_str());
    bBackedUp = (PlatformLinkFile(pPath, strStep.c_str()) || PlatformCopyFile(pPath, strStep.c_str())) &&
                ReplaceChecked(strStep, strCopy);
    // The save itself never destroys the old file, so it goes on without
    // the copy.
    if (!bBackedUp) {
      PlatformRemoveFile(strStep.c_str());
      ReportErr("%s : バックアップファイルを作成できませんでした", strCopy.c_str());
    }
  }

  if (!stage.Save(pPath) || !IsWholeStageFile(pPath)) {
    if (bBackedUp) MoveOver(strCopy, pPath);
    return 0;
  }
  if (!strCopy.empty() && PlatformExists(strCopy.c_str()) && !PlatformRemoveFile(strCopy.c_str()))
    DebugBox("バックアップファイルの削除に失敗しました！");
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
