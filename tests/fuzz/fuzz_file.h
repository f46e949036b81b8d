// What the fuzz targets over project files share: taking the file header as
// the readers do, the bytes a record writes, the check that what is written
// reads back to the same bytes, and files for the readers that take a path.
#pragma once

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "data_model/serial.h"

namespace qvfuzz {

inline void Check(bool b) {
  if (!b) __builtin_trap();
}

// Takes the version header off the input as cSerial::OpenRead does: false
// for an input the reader never sees (too short, or a newer file).
inline bool TakeHeader(const uint8_t*& pData, size_t& nSize) {
  if (nSize < 4) return false;
  uint32_t dwVersion = 0;
  std::memcpy(&dwVersion, pData, 4);
  if (dwVersion > cSerial::kVersion) return false;
  cSerial::m_dwReadVersion = dwVersion;
  pData += 4;
  nSize -= 4;
  return true;
}

// The bytes of a record in this version's layout.
template <class T>
std::string Written(T& record) {
  std::unique_ptr<cSerialFile> fp(cSerialFile::ToMemory());
  record.Write(fp.get());
  return fp->Bytes();
}

// This version writes what it reads back unchanged: the bytes a record
// writes are read whole into a fresh record, which writes them again.
template <class T>
void CheckRewrite(T& record) {
  const std::string strFirst = Written(record);
  std::unique_ptr<cSerialFile> fp(cSerialFile::FromMemory(strFirst.data(), strFirst.size()));
  std::unique_ptr<T> pAgain(new T());
  cSerial::m_dwReadVersion = cSerial::kVersion;
  pAgain->Read(fp.get());
  Check(!fp->IsBad() && fp->BytesLeft() == 0);
  Check(Written(*pAgain) == strFirst);
}

// A file of this process's own on a memory file system, removed at exit.
inline std::string TempPath(const char* pName) {
  // Plain storage: the exit handler runs after static objects are gone.
  static char s_szDir[32];
  static std::vector<std::string>* s_pFiles = new std::vector<std::string>();
  if (s_szDir[0] == '\0') {
    std::strcpy(s_szDir, "/dev/shm/qvfuzz_XXXXXX");
    if (mkdtemp(s_szDir) == nullptr) {
      std::strcpy(s_szDir, "/tmp/qvfuzz_XXXXXX");
      if (mkdtemp(s_szDir) == nullptr) std::abort();
    }
    std::atexit([] {
      for (const std::string& str : *s_pFiles) std::remove(str.c_str());
      rmdir(s_szDir);
    });
  }
  std::string strPath = std::string(s_szDir) + "/" + pName;
  bool bKnown = false;
  for (const std::string& str : *s_pFiles) bKnown = bKnown || str == strPath;
  if (!bKnown) s_pFiles->push_back(strPath);
  return strPath;
}

inline void WriteFile(const std::string& strPath, const void* pData, size_t nSize) {
  FILE* fp = std::fopen(strPath.c_str(), "wb");
  if (fp == nullptr) std::abort();
  if (nSize > 0 && std::fwrite(pData, 1, nSize, fp) != nSize) std::abort();
  std::fclose(fp);
}

inline std::string ReadFile(const std::string& strPath) {
  std::string str;
  FILE* fp = std::fopen(strPath.c_str(), "rb");
  if (fp == nullptr) return str;
  char buf[65536];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof(buf), fp)) > 0) str.append(buf, n);
  std::fclose(fp);
  return str;
}

}  // namespace qvfuzz
