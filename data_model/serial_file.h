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
//
// Files are read and written through a buffer of their own, so that the
// many small fields of a record cost a copy each, not a call into the C
// library.
//
// A read has a memory budget, so that no file, however made, can make a
// reader take more than its size warrants. Counts and lengths are checked
// against the bytes left, but a record costs far more in memory than in the
// file: one of eight stored bytes takes hundreds once made, and an upgrade
// or a validation may add records of its own (an old animation set of
// twelve bytes gets four animations). So the memory a read makes is
// counted, roughly and erring high, as it is made (the records made while
// the reader is open, the room its arrays take, its strings and number
// arrays), and past 16 bytes for each byte of the file plus 64 MB the file
// is refused as damaged; an array whose stated count cannot be afforded
// is refused before its records are made (serial_vector.h). Good files
// come nowhere near that: a full 512 x 512 stage takes 2.5 times its size
// and is counted at 4.3.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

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
  bool ReadBytes(void* pDst, size_t nSize) {
    if (nSize <= m_nBufEnd - m_nBufPos && !m_bBad) {
      if (nSize != 0) std::memcpy(pDst, m_pBuf + m_nBufPos, nSize);
      m_nBufPos += nSize;
      m_nPos += nSize;
      return true;
    }
    return ReadSlow(pDst, nSize);
  }
  // The next nSize bytes in place, when the buffer holds them all (the
  // caller then copies them out); null otherwise, and nothing is taken.
  const char* TakeBytes(size_t nSize) {
    if (nSize > m_nBufEnd - m_nBufPos || m_bBad) return nullptr;
    const char* p = m_pBuf + m_nBufPos;
    m_nBufPos += nSize;
    m_nPos += nSize;
    return p;
  }
  // Little-endian numbers; 0 after a short read.
  bool ReadU32(uint32_t& dwValue) {
    unsigned char b[4];
    if (!ReadBytes(b, 4)) {
      dwValue = 0;
      return false;
    }
    dwValue = static_cast<uint32_t>(b[0]) | static_cast<uint32_t>(b[1]) << 8 |
              static_cast<uint32_t>(b[2]) << 16 | static_cast<uint32_t>(b[3]) << 24;
    return true;
  }
  bool ReadI32(int32_t& nValue) {
    uint32_t dw = 0;
    const bool bOk = ReadU32(dw);
    nValue = static_cast<int32_t>(dw);
    return bOk;
  }
  // Checks that nCount elements of at least nMinSize bytes each can still be
  // in the file; marks the file bad (with the reason) when not.
  bool CheckCount(uint64_t nCount, uint64_t nMinSize, const char* pWhat) {
    if (m_bBad) return false;
    if (nMinSize != 0 && nCount > BytesLeft() / nMinSize) return CountTooLarge(pWhat);
    return true;
  }
  uint64_t BytesLeft() const { return m_nPos < m_nSize ? m_nSize - m_nPos : 0; }

  // Counts nBytes of memory the read makes against its budget; past the
  // budget the file is marked bad and false returned.
  bool Spend(uint64_t nBytes) {
    m_nSpent += nBytes;
    return m_nSpent <= m_nBudget || OverBudget();
  }
  // The read is bound to spend at least nBytes more (records a count
  // states, each costing no less than one already made): when that passes
  // the budget the file is marked bad now, before the records are made,
  // and false returned.
  bool Foresee(uint64_t nBytes) {
    return nBytes <= m_nBudget - std::min(m_nSpent, m_nBudget) || OverBudget();
  }
  uint64_t Spent() const { return m_nSpent; }

  // Writing.
  bool WriteBytes(const void* pSrc, size_t nSize) {
    if (nSize <= m_vBuf.size() - m_nBufPos && !m_bBad && !m_bReading) {
      if (nSize != 0) std::memcpy(m_vBuf.data() + m_nBufPos, pSrc, nSize);
      m_nBufPos += nSize;
      m_nPos += nSize;
      return true;
    }
    return WriteSlow(pSrc, nSize);
  }
  // Room for the next nSize bytes in the buffer, which the caller fills;
  // null when the buffer has not that much room left (or for a writer into
  // memory), and nothing is taken.
  char* PutBytes(size_t nSize) {
    if (nSize > m_vBuf.size() - m_nBufPos || m_bBad || m_bReading) return nullptr;
    char* p = m_vBuf.data() + m_nBufPos;
    m_nBufPos += nSize;
    m_nPos += nSize;
    return p;
  }
  bool WriteU32(uint32_t dwValue) {
    const unsigned char b[4] = {static_cast<unsigned char>(dwValue), static_cast<unsigned char>(dwValue >> 8),
                                static_cast<unsigned char>(dwValue >> 16),
                                static_cast<unsigned char>(dwValue >> 24)};
    return WriteBytes(b, 4);
  }
  bool WriteI32(int32_t nValue) { return WriteU32(static_cast<uint32_t>(nValue)); }
  // The bytes written so far by a writer into memory.
  const std::string& Bytes() const { return m_strMemory; }

  // The first failure of this file; later ones keep it.
  void SetBad(const char* pReason);
  bool IsBad() const { return m_bBad; }
  const std::string& BadReason() const { return m_strBadReason; }
  const std::string& Path() const { return m_strPath; }
  bool IsReading() const { return m_bReading; }

  // The extension a save's temporary file adds to its target's name.
  static constexpr const char* kTempExt = "qvtmp";
  // The temporary file a save of pPath writes before it replaces pPath:
  // beside it, so that the final move stays on one volume.
  static std::string TempPathFor(const char* pPath);
  // The file a temporary file's name was made for, or "" when the name is
  // none of a temporary file's.
  static std::string TargetOfTemp(const std::string& strTmp);
  // Removes the temporary files saves killed during their write left in a
  // folder ("" the current one). A file saved under a new name each time,
  // such as a replay, would otherwise leave its own for good, and the file
  // dialogs would list it.
  static void RemoveLeftovers(const char* pFolder);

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
  // The reader this thread opened last and has not yet closed, or null:
  // records made while it is open count against its budget. A reader is
  // closed on the thread that opened it.
  static cSerialFile* Reading() { return t_pReading; }
  // Opens path for reading; null when it cannot be opened.
  static cSerialFile* OpenFileRead(const char* pPath);
  // Creates the temporary file beside path for writing; null when it cannot.
  static cSerialFile* OpenFileWrite(const char* pPath);
  // Closes; a writer then replaces its target. 1 when all went well.
  int Finish();
  bool ReadSlow(void* pDst, size_t nSize);
  // Marks the file bad for a count that cannot fit; false.
  bool CountTooLarge(const char* pWhat);
  bool OverBudget();
  // A reader's budget from its size, and its place among the thread's open
  // readers.
  void StartReading();
  bool WriteSlow(const void* pSrc, size_t nSize);
  // A reader's next piece of the file into the buffer; false at its end.
  bool Refill();
  // A file writer's buffer to the file.
  bool Flush();

  static const size_t kBufSize = 1 << 16;

  // The budget of a reader of n bytes: kBudgetPerByte * n + s_nBudgetFloor.
  static const uint64_t kBudgetPerByte = 16;
  static const uint64_t kBudgetFloor = 64u << 20;
  static uint64_t s_nBudgetFloor;
  // Tests scale the floor down, so that a small file shows what a large
  // one would cost (defined by the tests alone).
  friend class cReadBudgetForTest;
  static thread_local cSerialFile* t_pReading;

  FILE* m_fp = nullptr;
  bool m_bReading = true;
  bool m_bBad = false;
  int m_nDepth = 0;
  std::string m_strBadReason;
  std::string m_strPath;     // the file the caller named
  std::string m_strTmpPath;  // a writer's temporary file
  // A reader over memory reads m_strMemory, which is its whole buffer; a
  // writer into memory appends to it directly.
  bool m_bMemory = false;
  std::string m_strMemory;
  uint64_t m_nPos = 0;   // bytes read or written so far
  uint64_t m_nSize = 0;  // a reader's file size
  uint64_t m_nSpent = 0;
  uint64_t m_nBudget = UINT64_MAX;
  cSerialFile* m_pOuterReader = nullptr;  // the reader opened before this one
  // A reader takes bytes m_nBufPos to m_nBufEnd of m_pBuf; a writer to a
  // file fills m_vBuf up to m_nBufPos.
  std::vector<char> m_vBuf;
  const char* m_pBuf = nullptr;
  size_t m_nBufPos = 0;
  size_t m_nBufEnd = 0;
};
