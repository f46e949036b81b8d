/*
 * Supplies the buffered streams behind the serializer, over a disk file or a string in memory. The
 * inline calls of the header serve what fits the buffer; ReadSlow and WriteSlow take over at its
 * edge and move data through Refill and Flush. Open readers form a chain per thread, headed by
 * t_pReading, which StartReading joins and the destructor leaves. A file writer must go through
 * Finish before it is deleted: the destructor alone drops buffered bytes and removes the temporary
 * file.
 */
#include "data_model/serial_file.h"

#include <algorithm>
#include <cstring>

#include "base/path_util.h"
#include "base/platform.h"

cSerialFile* cSerialFile::FromMemory(const void* pData, size_t nSize) {
  cSerialFile* fp = new cSerialFile();
  fp->m_bMemory = true;
  fp->m_strPath = "(memory)";
  fp->m_strMemory.assign(static_cast<const char*>(pData), nSize);
  fp->m_nSize = nSize;
  // Taken after the copy, since the buffer pointer must point into the stream's own string, not
  // the caller's bytes.
  fp->m_pBuf = fp->m_strMemory.data();
  fp->m_nBufEnd = nSize;
  fp->StartReading();
  return fp;
}

cSerialFile* cSerialFile::ToMemory() {
  cSerialFile* fp = new cSerialFile();
  fp->m_bMemory = true;
  fp->m_bReading = false;
  fp->m_strPath = "(memory)";
  // m_vBuf stays empty here, so any write of one byte or more falls through to WriteSlow, which
  // appends to the string.
  return fp;
}

cSerialFile* cSerialFile::OpenFileRead(const char* pPath) {
  FILE* f = PlatformOpenFile(pPath, "rb");
  if (f == nullptr) return nullptr;
  cSerialFile* fp = new cSerialFile();
  fp->m_fp = f;
  fp->m_strPath = pPath;
  if (std::fseek(f, 0, SEEK_END) == 0) {
    long n = std::ftell(f);
    fp->m_nSize = n > 0 ? static_cast<uint64_t>(n) : 0;
  }
  std::fseek(f, 0, SEEK_SET);
  fp->m_vBuf.resize(kBufSize);
  fp->m_pBuf = fp->m_vBuf.data();
  fp->StartReading();
  return fp;
}

uint64_t cSerialFile::s_nBudgetFloor = cSerialFile::kBudgetFloor;
thread_local cSerialFile* cSerialFile::t_pReading = nullptr;

void cSerialFile::StartReading() {
  // Needs m_nSize set beforehand. A file of 1,000,000 bytes with the default floor gets 16,000,000
  // + 67,108,864 = 83,108,864 bytes.
  m_nBudget = kBudgetPerByte * m_nSize + s_nBudgetFloor;
  m_pOuterReader = t_pReading;
  t_pReading = this;
}

namespace {

const char kShortTempName[] = "~qvsave.tmp";

}  // namespace

// A short name in the same folder when the target's own name leaves no room.
std::string cSerialFile::TempPathFor(const char* pPath) {
  std::string strTmp = std::string(pPath) + "." + kTempExt;
  if (strTmp.size() < kMaxPath) return strTmp;
  std::string strFolder = pPath;
  CutFileName(strFolder);
  return strFolder + kShortTempName;
}

std::string cSerialFile::TargetOfTemp(const std::string& strTmp) {
  const size_t nExt = std::strlen(kTempExt) + 1;
  // The extension and its dot take 6 characters, so "a.dat.qvtmp" gives "a.dat", while a bare
  // ".qvtmp" has no target and gives "".
  if (strTmp.size() <= nExt || !HasExt(strTmp, kTempExt)) return std::string();
  return strTmp.substr(0, strTmp.size() - nExt);
}

void cSerialFile::RemoveLeftovers(const char* pFolder) {
  std::string strFolder = pFolder != nullptr ? pFolder : "";
  const std::vector<size_t> vSep = PathSeparators(strFolder);
  if (!vSep.empty() && vSep.back() + 1 == strFolder.size()) strFolder.pop_back();
  const std::string strPrefix = strFolder.empty() ? "" : strFolder + "\\";
  std::vector<std::string> vNames;
  PlatformFindFiles(strFolder.empty() ? "." : strFolder.c_str(), kTempExt, vNames);
  // The short name ends in another extension, so the search above does not list it.
  vNames.push_back(kShortTempName);
  // Folders of such a name stay: removing a file never removes one.
  for (const std::string& strName : vNames) PlatformRemoveFile((strPrefix + strName).c_str());
}

cSerialFile* cSerialFile::OpenFileWrite(const char* pPath) {
  std::string strTmp = TempPathFor(pPath);
  FILE* f = PlatformOpenFile(strTmp.c_str(), "wb");
  if (f == nullptr) return nullptr;
  cSerialFile* fp = new cSerialFile();
  fp->m_fp = f;
  fp->m_bReading = false;
  fp->m_strPath = pPath;
  fp->m_strTmpPath = strTmp;
  fp->m_vBuf.resize(kBufSize);
  return fp;
}

cSerialFile::~cSerialFile() {
  // Out of the thread's open readers, wherever it stands among them.
  for (cSerialFile** pp = &t_pReading; *pp != nullptr; pp = &(*pp)->m_pOuterReader) {
    if (*pp == this) {
      *pp = m_pOuterReader;
      break;
    }
  }
  if (m_fp != nullptr) std::fclose(m_fp);
  // Finish clears this path once the target is replaced, so a finished save has nothing to remove.
  if (!m_strTmpPath.empty()) PlatformRemoveFile(m_strTmpPath.c_str());
}

int cSerialFile::Finish() {
  if (m_fp == nullptr) return m_bBad ? 0 : 1;
  bool bOk = Flush();
  FILE* f = m_fp;
  // Cleared before closing, so that the destructor cannot close the same handle again.
  m_fp = nullptr;
  if (m_bReading) {
    std::fclose(f);
    return m_bBad ? 0 : 1;
  }
  bOk = bOk && !m_bBad && std::fflush(f) == 0 && !std::ferror(f);
  // Closing can still report a failed write, so it comes before the replacement and counts towards
  // its condition.
  if (std::fclose(f) != 0) bOk = false;
  if (bOk && PlatformReplaceFile(m_strTmpPath.c_str(), m_strPath.c_str())) {
    m_strTmpPath.clear();
    return 1;
  }
  if (!m_bBad) SetBad("the file could not be written");
  return 0;  // the destructor removes the temporary file
}

bool cSerialFile::CountTooLarge(const char* pWhat) {
  SetBad((std::string("a count larger than the file: ") + pWhat).c_str());
  return false;
}

bool cSerialFile::OverBudget() {
  SetBad("the read would take more memory than the file's size warrants");
  return false;
}

bool cSerialFile::ReadSlow(void* pDst, size_t nSize) {
  char* pOut = static_cast<char*>(pDst);
  if (m_bBad || !m_bReading || nSize > BytesLeft()) {
    std::memset(pDst, 0, nSize);
    SetBad("the file ends early");
    return false;
  }
  size_t nDone = 0;
  while (nDone < nSize) {
    // A read may span buffers: with 4 bytes left and 10 wanted, 4 are copied, the buffer is
    // refilled and 6 follow. If the file yields less than its measured size, the part already
    // copied is zeroed too.
    if (m_nBufPos == m_nBufEnd && !Refill()) {
      std::memset(pDst, 0, nSize);
      SetBad("the file could not be read");
      return false;
    }
    size_t n = std::min(nSize - nDone, m_nBufEnd - m_nBufPos);
    std::memcpy(pOut + nDone, m_pBuf + m_nBufPos, n);
    m_nBufPos += n;
    nDone += n;
  }
  m_nPos += nSize;
  return true;
}

bool cSerialFile::Refill() {
  if (m_bMemory || m_fp == nullptr) return false;
  m_nBufPos = 0;
  m_nBufEnd = std::fread(m_vBuf.data(), 1, m_vBuf.size(), m_fp);
  return m_nBufEnd != 0;
}

bool cSerialFile::WriteSlow(const void* pSrc, size_t nSize) {
  if (m_bBad || m_bReading) return false;
  if (m_bMemory) {
    m_strMemory.append(static_cast<const char*>(pSrc), nSize);
  } else if (!Flush()) {
    // Flushing first keeps the bytes in order. With 65,530 of 65,536 bytes used, a 10-byte write
    // sends those out and then starts the buffer anew; a piece of a full buffer's size or more
    // skips the buffer.
    return false;
  } else if (nSize < m_vBuf.size()) {
    std::memcpy(m_vBuf.data(), pSrc, nSize);
    m_nBufPos = nSize;
  } else if (std::fwrite(pSrc, 1, nSize, m_fp) != nSize) {
    SetBad("the file could not be written");
    return false;
  }
  m_nPos += nSize;
  return true;
}

bool cSerialFile::Flush() {
  // For a reader m_nBufPos is the read position, not pending output, so nothing may be written
  // from it.
  if (m_bReading || m_bMemory || m_nBufPos == 0) return !m_bBad;
  const size_t n = m_nBufPos;
  m_nBufPos = 0;
  if (m_bBad || m_fp == nullptr) return false;
  if (std::fwrite(m_vBuf.data(), 1, n, m_fp) != n) {
    SetBad("the file could not be written");
    return false;
  }
  return true;
}

void cSerialFile::SetBad(const char* pReason) {
  if (m_bBad) return;
  m_bBad = true;
  m_strBadReason = pReason;
}

bool cSerialFile::Enter() {
  // A refused call leaves the depth unchanged, so Leave must follow only a successful Enter. 64
  // levels pass and the 65th fails.
  if (m_nDepth >= kMaxDepth) {
    SetBad("records nested too deeply");
    return false;
  }
  ++m_nDepth;
  return true;
}
