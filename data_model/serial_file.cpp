#include "data_model/serial_file.h"

#include <cstring>

#include "framework/path_util.h"
#include "framework/platform.h"

cSerialFile* cSerialFile::FromMemory(const void* pData, size_t nSize) {
  cSerialFile* fp = new cSerialFile();
  fp->m_bMemory = true;
  fp->m_strPath = "(memory)";
  fp->m_strMemory.assign(static_cast<const char*>(pData), nSize);
  fp->m_nSize = nSize;
  return fp;
}

cSerialFile* cSerialFile::ToMemory() {
  cSerialFile* fp = new cSerialFile();
  fp->m_bMemory = true;
  fp->m_bReading = false;
  fp->m_strPath = "(memory)";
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
  return fp;
}

// A short name in the same folder when the target's own name leaves no room.
std::string cSerialFile::TempPathFor(const char* pPath) {
  std::string strTmp = std::string(pPath) + ".qvtmp";
  if (strTmp.size() < kMaxPath) return strTmp;
  std::string strFolder = pPath;
  CutFileName(strFolder);
  return strFolder + "~qvsave.tmp";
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
  return fp;
}

cSerialFile::~cSerialFile() {
  if (m_fp != nullptr) std::fclose(m_fp);
  if (!m_strTmpPath.empty()) PlatformRemoveFile(m_strTmpPath.c_str());
}

int cSerialFile::Finish() {
  if (m_fp == nullptr) return m_bBad ? 0 : 1;
  FILE* f = m_fp;
  m_fp = nullptr;
  if (m_bReading) {
    std::fclose(f);
    return m_bBad ? 0 : 1;
  }
  bool bOk = !m_bBad && std::fflush(f) == 0 && !std::ferror(f);
  if (std::fclose(f) != 0) bOk = false;
  if (bOk && PlatformReplaceFile(m_strTmpPath.c_str(), m_strPath.c_str())) {
    m_strTmpPath.clear();
    return 1;
  }
  if (!m_bBad) SetBad("the file could not be written");
  return 0;  // the destructor removes the temporary file
}

uint64_t cSerialFile::BytesLeft() const { return m_nPos < m_nSize ? m_nSize - m_nPos : 0; }

bool cSerialFile::ReadBytes(void* pDst, size_t nSize) {
  if (nSize == 0) return !m_bBad;
  if (m_bBad || !m_bReading || nSize > BytesLeft()) {
    std::memset(pDst, 0, nSize);
    SetBad("the file ends early");
    return false;
  }
  if (m_bMemory) {
    std::memcpy(pDst, m_strMemory.data() + m_nPos, nSize);
  } else if (std::fread(pDst, 1, nSize, m_fp) != nSize) {
    std::memset(pDst, 0, nSize);
    SetBad("the file could not be read");
    return false;
  }
  m_nPos += nSize;
  return true;
}

bool cSerialFile::ReadU32(uint32_t& dwValue) {
  unsigned char b[4];
  if (!ReadBytes(b, 4)) {
    dwValue = 0;
    return false;
  }
  dwValue = static_cast<uint32_t>(b[0]) | static_cast<uint32_t>(b[1]) << 8 | static_cast<uint32_t>(b[2]) << 16 |
            static_cast<uint32_t>(b[3]) << 24;
  return true;
}

bool cSerialFile::ReadI32(int32_t& nValue) {
  uint32_t dw = 0;
  bool bOk = ReadU32(dw);
  nValue = static_cast<int32_t>(dw);
  return bOk;
}

bool cSerialFile::CheckCount(uint64_t nCount, uint64_t nMinSize, const char* pWhat) {
  if (m_bBad) return false;
  if (nMinSize != 0 && nCount > BytesLeft() / nMinSize) {
    SetBad((std::string("a count larger than the file: ") + pWhat).c_str());
    return false;
  }
  return true;
}

bool cSerialFile::WriteBytes(const void* pSrc, size_t nSize) {
  if (m_bBad || m_bReading) return false;
  if (nSize == 0) return true;
  if (m_bMemory) {
    m_strMemory.append(static_cast<const char*>(pSrc), nSize);
  } else if (std::fwrite(pSrc, 1, nSize, m_fp) != nSize) {
    SetBad("the file could not be written");
    return false;
  }
  m_nPos += nSize;
  return true;
}

bool cSerialFile::WriteU32(uint32_t dwValue) {
  unsigned char b[4] = {static_cast<unsigned char>(dwValue), static_cast<unsigned char>(dwValue >> 8),
                        static_cast<unsigned char>(dwValue >> 16), static_cast<unsigned char>(dwValue >> 24)};
  return WriteBytes(b, 4);
}

bool cSerialFile::WriteI32(int32_t nValue) { return WriteU32(static_cast<uint32_t>(nValue)); }

void cSerialFile::SetBad(const char* pReason) {
  if (m_bBad) return;
  m_bBad = true;
  m_strBadReason = pReason;
}

bool cSerialFile::Enter() {
  if (m_nDepth >= kMaxDepth) {
    SetBad("records nested too deeply");
    return false;
  }
  ++m_nDepth;
  return true;
}
