// The file seam natively: project paths keep their '\\' separators in the
// data model and become '/' only here.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

#include "base/path_util.h"
#include "base/platform.h"

namespace {

// A null path becomes the empty one. PathSeparators steps over double-byte characters, so a 0x5C
// that is a trail byte stays: the pair 0x95 0x5C passes unchanged, while the separator after it
// becomes '/'.
std::string ToHost(const char* pPath) {
  std::string str(pPath ? pPath : "");
  for (size_t i : PathSeparators(str)) str[i] = '/';
  return str;
}

bool Exists(const std::string& strHost, struct stat* pSt) { return ::stat(strHost.c_str(), pSt) == 0; }

// Copies one file's bytes. nCreate is O_TRUNC (replace) or O_EXCL (never
// overwrite); bSync flushes the copy to disk before it counts as done.
bool CopyHostFile(const std::string& strFrom, const std::string& strTo, int nCreate, bool bSync) {
  int fdIn = ::open(strFrom.c_str(), O_RDONLY);
  if (fdIn < 0) return false;
  int fdOut = ::open(strTo.c_str(), O_WRONLY | O_CREAT | nCreate, 0666);
  if (fdOut < 0) {
    ::close(fdIn);
    return false;
  }
  bool bOk = true;
  char buf[65536];
  for (;;) {
    ssize_t n = ::read(fdIn, buf, sizeof(buf));
    if (n == 0) break;
    if (n < 0) {
      bOk = false;
      break;
    }
    // write may take fewer bytes than asked. If it takes 40000 of 65536, the next turn starts at
    // nDone = 40000 and offers the remaining 25536.
    for (ssize_t nDone = 0; nDone < n;) {
      ssize_t w = ::write(fdOut, buf + nDone, static_cast<size_t>(n - nDone));
      if (w <= 0) {
        bOk = false;
        break;
      }
      nDone += w;
    }
    if (!bOk) break;
  }
  ::close(fdIn);
  if (bSync && ::fsync(fdOut) != 0) bOk = false;
  // Some file systems report a failed write only at close, so its result counts too. After a
  // failure the partial copy stays at strTo.
  if (::close(fdOut) != 0) bOk = false;
  return bOk;
}

}  // namespace

FILE* PlatformOpenFile(const char* pPath, const char* pMode) { return std::fopen(ToHost(pPath).c_str(), pMode); }

bool PlatformReplaceFile(const char* pFrom, const char* pTo) {
  std::string strFrom = ToHost(pFrom), strTo = ToHost(pTo);
  struct stat stTo;
  // rename asks for write permission on the folder, not on the file it replaces, so a read-only
  // target has to be refused here. A missing target passes.
  if (::stat(strTo.c_str(), &stTo) == 0 && !(stTo.st_mode & S_IWUSR)) return false;
  // The contents are flushed before the rename; otherwise a crash could leave the new name on data
  // that never reached the disk.
  int fd = ::open(strFrom.c_str(), O_RDONLY);
  if (fd < 0) return false;
  bool bSynced = ::fsync(fd) == 0;
  ::close(fd);
  if (!bSynced || std::rename(strFrom.c_str(), strTo.c_str()) != 0) return false;
  // The rename itself lasts once the folder is on disk.
  size_t nSlash = strTo.rfind('/');
  // "a/b.txt" gives "a", "/b.txt" gives "/", and a bare "b.txt" gives "." for the current folder.
  std::string strDir = nSlash == std::string::npos ? "." : nSlash == 0 ? "/" : strTo.substr(0, nSlash);
  int fdDir = ::open(strDir.c_str(), O_RDONLY | O_DIRECTORY);
  if (fdDir >= 0) {
    ::fsync(fdDir);
    ::close(fdDir);
  }
  return true;
}

bool PlatformCopyFile(const char* pFrom, const char* pTo) {
  return CopyHostFile(ToHost(pFrom), ToHost(pTo), O_TRUNC, true);
}

bool PlatformLinkFile(const char* pFrom, const char* pTo) {
  const std::string strFrom = ToHost(pFrom);
  struct stat st;
  if (::stat(strFrom.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || !(st.st_mode & S_IWUSR)) return false;
  // Both names then share one inode, so a write in place through either shows in both. link fails
  // when pTo already exists.
  return ::link(strFrom.c_str(), ToHost(pTo).c_str()) == 0;
}

// Files only, as on Windows: a folder of that name stays.
bool PlatformRemoveFile(const char* pPath) {
  return ::unlink(ToHost(pPath).c_str()) == 0;
}

bool PlatformSameFile(const char* pPath1, const char* pPath2) {
  struct stat st1, st2;
  // Inode numbers are unique only within one device, so both are compared. If either path is
  // missing, the answer is false.
  return Exists(ToHost(pPath1), &st1) && Exists(ToHost(pPath2), &st2) && st1.st_dev == st2.st_dev &&
         st1.st_ino == st2.st_ino;
}

bool PlatformExists(const char* pPath) {
  struct stat st;
  return Exists(ToHost(pPath), &st);
}

bool PlatformIsFolder(const char* pPath) {
  struct stat st;
  return Exists(ToHost(pPath), &st) && S_ISDIR(st.st_mode);
}

bool PlatformCreateFolder(const char* pPath) {
  std::string strHost = ToHost(pPath);
  ::mkdir(strHost.c_str(), 0777);
  struct stat st;
  // The result of mkdir is ignored and this check decides: a folder that already exists is a
  // success, a file of that name is not. Missing parent folders are not created.
  return Exists(strHost, &st) && S_ISDIR(st.st_mode);
}

bool PlatformFindFiles(const char* pFolder, const char* pExt, std::vector<std::string>& vNames) {
  DIR* pDir = ::opendir(ToHost(pFolder).c_str());
  if (pDir == nullptr) return false;
  const std::string strSuffix = std::string(".") + pExt;
  bool bAny = false;
  while (dirent* pEnt = ::readdir(pDir)) {
    std::string strName = pEnt->d_name;
    // The name must be longer than the suffix: for "txt", "a.txt" (5 > 4) matches and a file named
    // just ".txt" does not. Case counts. Matches are appended to what vNames already holds, and
    // finding none returns false.
    if (strName.size() > strSuffix.size() &&
        strName.compare(strName.size() - strSuffix.size(), strSuffix.size(), strSuffix) == 0) {
      vNames.push_back(strName);
      bAny = true;
    }
  }
  ::closedir(pDir);
  return bAny;
}

std::string PlatformCurrentFolder() {
  char szBuf[4096];
  if (::getcwd(szBuf, sizeof(szBuf)) == nullptr) return std::string();
  std::string str(szBuf);
  for (char& c : str) {
    // '/' is 0x2F, below the lowest trail byte 0x40, so no double-byte character can be damaged
    // here.
    if (c == '/') c = '\\';
  }
  // The root folder is "\\" alone and keeps its separator.
  if (str.size() > 1 && str.back() == '\\') str.pop_back();
  return str;
}

namespace {

// strFailed gets the failing path in project form ('\\' between folders).
bool CopyTreeHost(const std::string& strFrom, const std::string& strTo, std::string& strFailed) {
  // Returns false so that a caller can record the path and fail in one step. The recursive call
  // below does not go through it again, so the innermost failing path is kept.
  auto fail = [&strFailed](const std::string& strHost) {
    strFailed = strHost;
    for (char& c : strFailed) {
      if (c == '/') c = '\\';
    }
    return false;
  };
  DIR* pDir = ::opendir(strFrom.c_str());
  if (pDir == nullptr) return fail(strFrom);
  bool bOk = true;
  while (dirent* pEnt = ::readdir(pDir)) {
    std::string strName = pEnt->d_name;
    if (strName == "." || strName == "..") continue;
    std::string strSrc = strFrom + "/" + strName, strDst = strTo + "/" + strName;
    struct stat st;
    // Links are followed: the copy holds what they lead to.
    if (::stat(strSrc.c_str(), &st) != 0) {
      bOk = fail(strSrc);
    } else if (S_ISDIR(st.st_mode)) {
      // An existing folder makes mkdir fail, so subfolders are never merged. strTo itself is not
      // created here and must exist before the call. Whatever was copied before a failure stays.
      if (::mkdir(strDst.c_str(), 0777) != 0)
        bOk = fail(strDst);
      else
        bOk = CopyTreeHost(strSrc, strDst, strFailed);
    } else if (S_ISREG(st.st_mode)) {
      if (!CopyHostFile(strSrc, strDst, O_EXCL, false)) bOk = fail(strSrc);
    } else {
      bOk = fail(strSrc);  // devices and pipes are no project files
    }
    if (!bOk) break;
  }
  ::closedir(pDir);
  return bOk;
}

void RemoveTreeHost(const std::string& strPath) {
  struct stat st;
  // lstat looks at a symbolic link itself, so a link to a folder is unlinked below and the tree it
  // leads to is left alone.
  if (::lstat(strPath.c_str(), &st) != 0) return;
  if (S_ISDIR(st.st_mode)) {
    if (DIR* pDir = ::opendir(strPath.c_str())) {
      while (dirent* pEnt = ::readdir(pDir)) {
        std::string strName = pEnt->d_name;
        // Failures are not passed up: an entry that stays makes rmdir fail on each folder above
        // it, so the top path survives and PlatformRemoveTree sees that.
        if (strName != "." && strName != "..") RemoveTreeHost(strPath + "/" + strName);
      }
      ::closedir(pDir);
    }
    ::rmdir(strPath.c_str());
  } else {
    ::unlink(strPath.c_str());
  }
}

}  // namespace

bool PlatformCopyTree(const char* pFrom, const char* pTo, std::string& strFailed) {
  return CopyTreeHost(ToHost(pFrom), ToHost(pTo), strFailed);
}

bool PlatformRemoveTree(const char* pPath) {
  std::string strHost = ToHost(pPath);
  RemoveTreeHost(strHost);
  struct stat st;
  // Success means that nothing of that name is left, so a path that was missing from the start
  // also gives true.
  return ::lstat(strHost.c_str(), &st) != 0;
}
