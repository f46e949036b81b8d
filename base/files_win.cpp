// The file seam on Windows: project paths go to the ANSI functions as they
// stand (code page 932).
#include <windows.h>

#include <cstdio>

#include "base/path_util.h"
#include "base/platform.h"

FILE* PlatformOpenFile(const char* pPath, const char* pMode) { return std::fopen(pPath, pMode); }

bool PlatformReplaceFile(const char* pFrom, const char* pTo) {
  // A read-only file is never replaced (Wine would replace it).
  const DWORD dwTo = GetFileAttributesA(pTo);
  if (dwTo != INVALID_FILE_ATTRIBUTES && (dwTo & FILE_ATTRIBUTE_READONLY)) {
    SetLastError(ERROR_ACCESS_DENIED);
    return false;
  }
  // The new contents reach the disk before the name moves over the old file.
  HANDLE h = CreateFileA(pFrom, GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) return false;
  BOOL bFlushed = FlushFileBuffers(h);
  CloseHandle(h);
  return bFlushed && MoveFileExA(pFrom, pTo, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

bool PlatformCopyFile(const char* pFrom, const char* pTo) {
  if (!CopyFileA(pFrom, pTo, FALSE)) return false;
  // The copy of a read-only file is a working file: it can be written to
  // and removed again.
  SetFileAttributesA(pTo, FILE_ATTRIBUTE_NORMAL);
  HANDLE h = CreateFileA(pTo, GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) return false;
  bool bFlushed = FlushFileBuffers(h) != 0;
  CloseHandle(h);
  return bFlushed;
}

bool PlatformLinkFile(const char* pFrom, const char* pTo) {
  const DWORD dwFrom = GetFileAttributesA(pFrom);
  if (dwFrom == INVALID_FILE_ATTRIBUTES || (dwFrom & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY)))
    return false;
  return CreateHardLinkA(pTo, pFrom, nullptr) != 0;
}

bool PlatformRemoveFile(const char* pPath) { return DeleteFileA(pPath) != 0; }

namespace {

bool FileIdentity(const char* pPath, BY_HANDLE_FILE_INFORMATION& info) {
  HANDLE h = CreateFileA(pPath, 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                         OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (h == INVALID_HANDLE_VALUE) return false;
  const bool bOk = GetFileInformationByHandle(h, &info) != 0;
  CloseHandle(h);
  return bOk;
}

}  // namespace

// The volume and the file's index name it; its size and time are compared
// too, in case a volume gives no serial number of its own.
bool PlatformSameFile(const char* pPath1, const char* pPath2) {
  BY_HANDLE_FILE_INFORMATION a, b;
  return FileIdentity(pPath1, a) && FileIdentity(pPath2, b) &&
         a.dwVolumeSerialNumber == b.dwVolumeSerialNumber && a.nFileIndexHigh == b.nFileIndexHigh &&
         a.nFileIndexLow == b.nFileIndexLow && a.nFileSizeHigh == b.nFileSizeHigh &&
         a.nFileSizeLow == b.nFileSizeLow && CompareFileTime(&a.ftLastWriteTime, &b.ftLastWriteTime) == 0;
}

bool PlatformExists(const char* pPath) { return GetFileAttributesA(pPath) != INVALID_FILE_ATTRIBUTES; }

bool PlatformIsFolder(const char* pPath) {
  DWORD dw = GetFileAttributesA(pPath);
  return dw != INVALID_FILE_ATTRIBUTES && (dw & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

bool PlatformCreateFolder(const char* pPath) {
  CreateDirectoryA(pPath, nullptr);
  return PlatformIsFolder(pPath);
}

bool PlatformFindFiles(const char* pFolder, const char* pExt, std::vector<std::string>& vNames) {
  std::string strPattern = std::string(pFolder) + "\\*." + pExt;
  WIN32_FIND_DATAA fd;
  HANDLE h = FindFirstFileA(strPattern.c_str(), &fd);
  if (h == INVALID_HANDLE_VALUE) return false;
  do {
    vNames.push_back(fd.cFileName);
  } while (FindNextFileA(h, &fd));
  FindClose(h);
  return true;
}

std::string PlatformCurrentFolder() {
  char szBuf[MAX_PATH];
  DWORD n = GetCurrentDirectoryA(MAX_PATH, szBuf);
  if (n == 0 || n >= MAX_PATH) return std::string();
  std::string str(szBuf);
  if (str.size() > 3 && str.back() == '\\') str.pop_back();
  return str;
}

namespace {

bool IsDots(const char* pName) { return lstrcmpA(pName, ".") == 0 || lstrcmpA(pName, "..") == 0; }

}  // namespace

// Plain file calls rather than the shell's copy: each failure is known at
// once and by name, and no progress or error window can appear.
bool PlatformCopyTree(const char* pFrom, const char* pTo, std::string& strFailed) {
  std::string strFrom(pFrom), strTo(pTo);
  WIN32_FIND_DATAA fd;
  HANDLE h = FindFirstFileA((strFrom + "\\*").c_str(), &fd);
  if (h == INVALID_HANDLE_VALUE) {
    strFailed = strFrom;
    return false;
  }
  bool bOk = true;
  do {
    if (IsDots(fd.cFileName)) continue;
    std::string strSrc = strFrom + "\\" + fd.cFileName, strDst = strTo + "\\" + fd.cFileName;
    if (fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
      if (!CreateDirectoryA(strDst.c_str(), nullptr)) {
        strFailed = strDst;
        bOk = false;
      } else {
        bOk = PlatformCopyTree(strSrc.c_str(), strDst.c_str(), strFailed);
      }
    } else if (!CopyFileA(strSrc.c_str(), strDst.c_str(), TRUE)) {
      strFailed = strSrc;
      bOk = false;
    }
  } while (bOk && FindNextFileA(h, &fd));
  FindClose(h);
  return bOk;
}

bool PlatformRemoveTree(const char* pPath) {
  std::string strPath(pPath);
  DWORD dw = GetFileAttributesA(pPath);
  if (dw == INVALID_FILE_ATTRIBUTES) return true;
  if (dw & FILE_ATTRIBUTE_READONLY) SetFileAttributesA(pPath, dw & ~FILE_ATTRIBUTE_READONLY);
  if (!(dw & FILE_ATTRIBUTE_DIRECTORY)) {
    DeleteFileA(pPath);
  } else {
    // A junction is removed as it stands; what it leads to is not ours.
    if (!(dw & FILE_ATTRIBUTE_REPARSE_POINT)) {
      WIN32_FIND_DATAA fd;
      HANDLE h = FindFirstFileA((strPath + "\\*").c_str(), &fd);
      if (h != INVALID_HANDLE_VALUE) {
        do {
          if (!IsDots(fd.cFileName)) PlatformRemoveTree((strPath + "\\" + fd.cFileName).c_str());
        } while (FindNextFileA(h, &fd));
        FindClose(h);
      }
    }
    RemoveDirectoryA(pPath);
  }
  return GetFileAttributesA(pPath) == INVALID_FILE_ATTRIBUTES;
}
