#include "data_model/stage_file.h"

#include <atomic>
#include <cstdio>

#include "data_model/data_path.h"
#include "data_model/prj_option.h"
#include "data_model/serial.h"
#include "framework/path_util.h"
#include "framework/platform.h"
#include "framework/report.h"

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

enum class eMoveResult { Moved, CopyFailed, ReplaceFailed };

// Moves a file over pTo. On one volume it replaces pTo in one step; between
// volumes the move copies, first beside pTo and then over it, and removes
// pFrom last. A failure leaves both files as they were.
eMoveResult MoveOver(const std::string& strFrom, const char* pTo) {
  if (PlatformReplaceFile(strFrom.c_str(), pTo)) return eMoveResult::Moved;
  const std::string strTmp = cSerialFile::TempPathFor(pTo);
  if (!PlatformCopyFile(strFrom.c_str(), strTmp.c_str())) {
    PlatformRemoveFile(strTmp.c_str());
    return eMoveResult::CopyFailed;
  }
  if (!PlatformReplaceFile(strTmp.c_str(), pTo)) {
    PlatformRemoveFile(strTmp.c_str());
    return eMoveResult::ReplaceFailed;
  }
  PlatformRemoveFile(strFrom.c_str());
  return eMoveResult::Moved;
}

}  // namespace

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
  cSerialFile* fp = cSerial::OpenRead(pPath);
  if (fp == nullptr) {
    // Missing or newer: the load says so. A file too short for its header
    // is damaged like one without its marker.
    if (cSerial::m_bNewerFile || !PlatformExists(pPath)) return 1;
  } else {
    uint32_t dwVersion = cSerial::m_dwReadVersion;
    cSerial::Close(fp);
    if (dwVersion < kStageMarkerTestedFromVersion || EndsWithMarker(pPath)) return 1;
  }

  std::string strCopy = StageBackupPath(pPath);
  if (!IsWholeStageFile(strCopy.c_str())) {
    ErrBox("ステージファイル %s は破損しています！\n%s に復旧用のファイルがないため、復旧できませんでした。",
           pPath, g_DataPath[kPathWork]);
    return 0;
  }
  switch (MoveOver(strCopy, pPath)) {
    case eMoveResult::Moved:
      break;
    case eMoveResult::CopyFailed:
      ErrBox("ステージファイル %s は破損しています！\n%s からの復旧に失敗しました。", pPath, strCopy.c_str());
      return 0;
    case eMoveResult::ReplaceFailed:
      ErrBox("破損ファイルの削除に失敗しました！");
      return 0;
  }
  std::string strText;
  StrFormat(strText,
            "破損ファイル %s を復旧しました！\n※ただし、前回の更新内容が保存されていない可能性があります…",
            pPath);
  MsgBox(strText.c_str(), kRecoverCaption, QV_MB_OK);
  return 1;
}

int SaveStageFileWithBackup(cSerial& stage, const char* pPath) {
  std::string strCopy = StageBackupPath(pPath);
  const std::string strCopyTmp = cSerialFile::TempPathFor(strCopy.c_str());
  // What an interrupted save of this file left behind goes first.
  PlatformRemoveFile(strCopyTmp.c_str());
  PlatformRemoveFile(cSerialFile::TempPathFor(pPath).c_str());
  bool bBackedUp = false;
  if (PlatformExists(pPath)) {
    PlatformCreateFolder(FolderOf(strCopy).c_str());
    // The save puts a new file in the old one's place and never writes into
    // it, so a second name of the old bytes is a whole copy at no cost. A
    // real copy is written beside its place and then moved there, so that a
    // full disk never leaves a partial copy for a restore to take.
    bBackedUp = (PlatformLinkFile(pPath, strCopyTmp.c_str()) || PlatformCopyFile(pPath, strCopyTmp.c_str())) &&
                PlatformReplaceFile(strCopyTmp.c_str(), strCopy.c_str());
    // The save itself never destroys the old file, so it goes on without
    // the copy.
    if (!bBackedUp) {
      PlatformRemoveFile(strCopyTmp.c_str());
      ReportErr("%s : バックアップファイルを作成できませんでした", strCopy.c_str());
    }
  }

  if (!stage.Save(pPath) || !IsWholeStageFile(pPath)) {
    // Where the copy is a second name of the untouched file, the move
    // leaves both names: the copy's goes then.
    if (bBackedUp && MoveOver(strCopy, pPath) == eMoveResult::Moved) PlatformRemoveFile(strCopy.c_str());
    return 0;
  }
  if (bBackedUp && !PlatformRemoveFile(strCopy.c_str()))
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
