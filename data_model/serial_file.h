// An open project file, for reading or for writing, as the serializer and
// every record's Read and Write see it.
//
// Reading keeps track of the bytes left, so that a count or a length larger
// than the rest of the file is caught before anything is allocated; the first
// failure marks the file bad, and every later read then fails at once, so a
// reader may check IsBad() only where it must stop early.
//
// Writing goes to a temporary file beside the target; Close() moves it over
// the target only when every write succeeded, so a failed save never
// destroys the file it was meant to replace.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

class cSerialFile {
 public:
  // A reader over bytes in memory (snapshots, fuzzing, tests).
  static cSerialFile* FromMemory(const void* pData, size_t nSize);
  // A writer into memory; the bytes are in Bytes().
  static cSerialFile* ToMemory();

  ~cSerialFile();
  cSerialFile(const cSerialFile&) = delete;
  cSerialFile& operator=(const cSerialFile&) = delete;

  // Reading. A short read fails, marks the file bad and leaves dst zeroed.
  bool ReadBytes(void* pDst, size_t nSize);
  bool ReadU32(uint32_t& dwValue);
  bool ReadI32(int32_t& nValue);
  // Checks that nCount elements of at least nMinSize bytes each can still be
  // in the file; marks the file bad (with the reason) when not.
  bool CheckCount(uint64_t nCount, uint64_t nMinSize, const char* pWhat);
  uint64_t BytesLeft() const;

  // Writing.
  bool WriteBytes(const void* pSrc, size_t nSize);
  bool WriteU32(uint32_t dwValue);
  bool WriteI32(int32_t nValue);
  // The bytes written so far by a writer into memory.
  const std::string& Bytes() const { return m_strMemory; }

  // The first failure of this file; later ones keep it.
  void SetBad(const char* pReason);
  bool IsBad() const { return m_bBad; }
  const std::string& BadReason() const { return m_strBadReason; }
  const std::string& Path() const { return m_strPath; }
  bool IsReading() const { return m_bReading; }

  // The temporary file a save of pPath writes before it replaces pPath:
  // beside it, so that the final move stays on one volume.
  static std::string TempPathFor(const char* pPath);

  // Nesting of records inside records (flows in commands in flows ...).
  // Enter() fails and marks the file bad beyond a fixed depth, so a damaged
  // file cannot exhaust the stack; writers nest alike, so what is deeper
  // than a reader accepts is never saved.
  bool Enter();
  void Leave() { --m_nDepth; }
  static const int kMaxDepth = 64;

 private:
  friend class cSerial;
  cSerialFile() = default;
  // Opens path for reading; null when it cannot be opened.
  static cSerialFile* OpenFileRead(const char* pPath);
  // Creates the temporary file beside path for writing; null when it cannot.
  static cSerialFile* OpenFileWrite(const char* pPath);
  // Closes; a writer then replaces its target. 1 when all went well.
  int Finish();

  FILE* m_fp = nullptr;
  bool m_bReading = true;
  bool m_bBad = false;
  int m_nDepth = 0;
  std::string m_strBadReason;
  std::string m_strPath;     // the file the caller named
  std::string m_strTmpPath;  // a writer's temporary file
  // A reader over memory reads m_strMemory from m_nPos; a writer into memory
  // appends to it.
  bool m_bMemory = false;
  std::string m_strMemory;
  uint64_t m_nPos = 0;
  uint64_t m_nSize = 0;
};
