#include "data_model/serial.h"

#include <algorithm>
#include <cstring>

#include "data_model/crt_rand.h"
#include "framework/guarded_access.h"
#include "framework/path_util.h"
#include "framework/report.h"

uint32_t cSerial::m_dwVersion = 0;
uint32_t cSerial::m_dwReadVersion = 0;
uint32_t cSerial::m_bNewerFile = 0;
uint32_t cSerial::m_bDelCR = 0;

std::string g_strSerialDummy;
uint32_t g_dwSerialDummy = 0;
uint16_t g_wSerialDummy = 0;

namespace {

// The version records are walked for. Global records are built, and may be
// cleared, before start-up sets m_dwVersion; they must see this release's
// member list then too.
uint32_t WalkVersion() {
  return cSerial::m_dwVersion != 0 ? cSerial::m_dwVersion : cSerial::kVersion;
}

}  // namespace

void cSerial::Regist(uint32_t) {
  ResetRegist();
}

void cSerial::ResetRegist() {
  m_vField.clear();
  m_vStr.clear();
}

void cSerial::RegistField(void* pAddr, uint32_t nCount, int8_t cSize) {
  if (nCount == 0) return;
  m_vField.push_back(Field{pAddr, nCount, cSize});
}

void cSerial::RegistByte(void* pAddr, uint32_t nCount) {
  RegistField(pAddr, nCount, 1);
}
void cSerial::RegistShort(void* pAddr, uint32_t nCount) {
  RegistField(pAddr, nCount, 2);
}
void cSerial::RegistInt(void* pAddr, uint32_t nCount) {
  RegistField(pAddr, nCount, 4);
}
void cSerial::RegistDouble(void* pAddr, uint32_t nCount) {
  RegistField(pAddr, nCount, 8);
}
void cSerial::RegistStr(std::string* pStr) {
  m_vStr.push_back(pStr);
}

void cSerial::Read(cSerialFile* fp) {
  Regist(m_dwReadVersion);
  uint32_t nField = 0;
  fp->ReadU32(nField);
  // More stored fields than this version registers means the file is not
  // what its header says.
  if (nField > m_vField.size()) {
    fp->SetBad("more number fields than the record has");
  } else {
    for (uint32_t i = 0; i < nField && !fp->IsBad(); ++i) {
      Field& f = VecAtFw(m_vField, static_cast<int>(i));
      fp->ReadBytes(f.pAddr, static_cast<size_t>(f.nCount) * static_cast<size_t>(f.cSize));
    }
    ReadStr(fp);
  }
  if (!fp->IsBad() && m_bDelCR) DelCR();
  if (WalkVersion() != m_dwReadVersion) Regist(WalkVersion());
}

void cSerial::ReadStr(cSerialFile* fp) {
  uint32_t nStr = 0;
  if (!fp->ReadU32(nStr)) return;
  if (nStr > m_vStr.size()) {
    fp->SetBad("more strings than the record has");
    return;
  }
  std::string strBuf;
  for (uint32_t i = 0; i < nStr; ++i) {
    uint32_t nLen = 0;
    if (!fp->ReadU32(nLen)) return;
    std::string* pStr = VecAtFw(m_vStr, static_cast<int>(i));
    if (nLen <= 1) {
      // 1 is the empty string; 0 never occurs in a good file but means the same.
      pStr->clear();
      continue;
    }
    if (!fp->CheckCount(nLen, 1, "string length")) return;
    strBuf.resize(nLen);
    if (!fp->ReadBytes(&strBuf[0], nLen)) return;
    // Up to the first zero byte, and never the last byte, which belongs to
    // the terminating zero even when the file holds something else there.
    const char* p = strBuf.data();
    pStr->assign(p, std::find(p, p + nLen - 1, '\0'));
  }
}

void cSerial::Write(cSerialFile* fp) {
  Regist(WalkVersion());
  fp->WriteU32(static_cast<uint32_t>(m_vField.size()));
  for (const Field& f : m_vField)
    fp->WriteBytes(f.pAddr, static_cast<size_t>(f.nCount) * static_cast<size_t>(f.cSize));
  WriteStr(fp);
}

void cSerial::WriteStr(cSerialFile* fp) {
  fp->WriteU32(static_cast<uint32_t>(m_vStr.size()));
  for (const std::string* pStr : m_vStr) {
    // Up to the first zero character; a long text is written whole rather
    // than cut, since the format has no limit of its own.
    size_t n = std::strlen(pStr->c_str());
    fp->WriteU32(static_cast<uint32_t>(n + 1));
    if (n == 0) continue;
    fp->WriteBytes(pStr->data(), n);
    const char cZero = 0;
    fp->WriteBytes(&cZero, 1);
  }
}

void cSerial::Clear() {
  Regist(WalkVersion());
  for (const Field& f : m_vField)
    std::memset(f.pAddr, 0, static_cast<size_t>(f.nCount) * static_cast<size_t>(f.cSize));
  for (std::string* pStr : m_vStr) pStr->clear();
}

void cSerial::Copy(cSerial& other) {
  if (&other == this) return;
  Regist(WalkVersion());
  other.Regist(WalkVersion());
  size_t nField = std::min(m_vField.size(), other.m_vField.size());
  for (size_t i = 0; i < nField; ++i) {
    const Field& to = m_vField[i];
    const Field& from = other.m_vField[i];
    size_t nBytes = std::min(static_cast<size_t>(to.nCount) * static_cast<size_t>(to.cSize),
                             static_cast<size_t>(from.nCount) * static_cast<size_t>(from.cSize));
    std::memmove(to.pAddr, from.pAddr, nBytes);
  }
  size_t nStr = std::min(m_vStr.size(), other.m_vStr.size());
  for (size_t i = 0; i < nStr; ++i) *m_vStr[i] = *other.m_vStr[i];
}

int cSerial::IsEqual(cSerial& a, cSerial& b) {
  a.Regist(WalkVersion());
  b.Regist(WalkVersion());
  if (a.m_vField.size() != b.m_vField.size() || a.m_vStr.size() != b.m_vStr.size()) return 0;
  for (size_t i = 0; i < a.m_vField.size(); ++i) {
    const Field& fa = a.m_vField[i];
    const Field& fb = b.m_vField[i];
    if (fa.nCount != fb.nCount || fa.cSize != fb.cSize) return 0;
    if (fa.cSize == 8) {
      for (uint32_t e = 0; e < fa.nCount; ++e) {
        double da, db;
        std::memcpy(&da, static_cast<const char*>(fa.pAddr) + e * 8, 8);
        std::memcpy(&db, static_cast<const char*>(fb.pAddr) + e * 8, 8);
        if (da != db) return 0;
      }
    } else if (std::memcmp(fa.pAddr, fb.pAddr,
                           static_cast<size_t>(fa.nCount) * static_cast<size_t>(fa.cSize)) != 0) {
      return 0;
    }
  }
  for (size_t i = 0; i < a.m_vStr.size(); ++i) {
    if (*a.m_vStr[i] != *b.m_vStr[i]) return 0;
  }
  return 1;
}

void cSerial::DelCR() {
  for (std::string* pStr : m_vStr) {
    size_t nOut = 0;
    for (char c : *pStr) {
      if (c != '\r') (*pStr)[nOut++] = c;
    }
    pStr->resize(nOut);
  }
}

int cSerial::Load(const char* pPath) {
  cSerialFile* fp = OpenRead(pPath);
  if (fp == nullptr) return 0;
  // Read into a copy and take it over only when the whole file was good.
  std::unique_ptr<cSerial> pFresh(Clone());
  pFresh->Read(fp);
  int nResult = Close(fp);
  if (nResult) TakeOver(*pFresh);
  return nResult;
}

int cSerial::Save(const char* pPath) {
  cSerialFile* fp = OpenWrite(pPath);
  if (fp == nullptr) return 0;
  Write(fp);
  return Close(fp);
}

cSerialFile* cSerial::OpenRead(const char* pPath) {
  if (pPath == nullptr || pPath[0] == '\0') pPath = "err";
  if (std::strlen(pPath) >= kMaxPath) {
    m_bNewerFile = 0;
    return nullptr;
  }
  cSerialFile* fp = cSerialFile::OpenFileRead(pPath);
  if (fp == nullptr) {
    m_bNewerFile = 0;
    return nullptr;
  }
  uint32_t dwVersion = 0;
  if (!fp->ReadU32(dwVersion)) {
    // Not even a header: a damaged file, not a newer one.
    m_bNewerFile = 0;
    m_dwReadVersion = 0;
    ReportErr("%s : %s", pPath, fp->BadReason().c_str());
    delete fp;
    return nullptr;
  }
  m_dwReadVersion = dwVersion;
  if (m_dwReadVersion > WalkVersion()) {
    delete fp;
    m_bNewerFile = 1;
    return nullptr;
  }
  m_bNewerFile = 0;
  return fp;
}

cSerialFile* cSerial::OpenWrite(const char* pPath) {
  if (pPath == nullptr || pPath[0] == '\0' || std::strlen(pPath) >= kMaxPath) return nullptr;
  cSerialFile* fp = cSerialFile::OpenFileWrite(pPath);
  if (fp == nullptr) return nullptr;
  // A save before start-up set the version still writes this release's
  // header, matching the member list Write walks.
  fp->WriteU32(WalkVersion());
  return fp;
}

int cSerial::Close(cSerialFile* fp) {
  if (fp == nullptr) return 0;
  int nResult = fp->Finish();
  if (!nResult) ReportErr("%s : %s", fp->Path().c_str(), fp->BadReason().c_str());
  delete fp;
  return nResult;
}

int cSerial::IsOldVersionFile(const char* pPath, uint32_t dwVersion) {
  cSerialFile* fp = OpenRead(pPath);
  if (fp == nullptr) return 0;
  Close(fp);
  ErrLogF("cSerial::m_dwReadVersion = %u", m_dwReadVersion);
  return m_dwReadVersion < dwVersion ? 1 : 0;
}

void cSerial::SetSerialVersion(uint32_t dwVersion, uint32_t bDelCR) {
  m_dwVersion = dwVersion;
  m_bDelCR = bDelCR;
  m_bNewerFile = 0;
}

int cSerial::LoadLatestVersion(cSerial& record, const char* pPath, const char* pExt) {
  std::string strFound;
  if (!FindLatestVersionFile(strFound, pPath, pExt)) return 0;
  return record.Load(strFound.c_str());
}

namespace {
void (*g_pfnLoadErrMsg)(const char*) = nullptr;
}  // namespace

void cSerial::SetLoadErrMsg(void (*pfnLoadErrMsg)(const char* pPath)) {
  g_pfnLoadErrMsg = pfnLoadErrMsg;
}

void cSerial::LoadErrMsg(const char* pPath) {
  if (g_pfnLoadErrMsg != nullptr) {
    g_pfnLoadErrMsg(pPath);
    return;
  }
  if (m_bNewerFile) {
    ReportErrBox(
        "%s の読み込みに失敗しました！\n実行ファイル(.exe)より上位のバージョンのファイルは使用できません。",
        pPath);
  } else {
    ReportErrBox(
        "%s "
        "の読み込みに失敗しました！\nこのファイルが存在しない場合は「default」フォルダから「data」フォルダへ"
        "同名の"
        "ファイルをコピーして下さい。",
        pPath);
  }
}

int RandRange(int a, int b) {
  return CrtRandSpan(CrtRand(), a, b);
}

std::string StrMid(const std::string& str, int nStart, int nLength) {
  const int nSize = static_cast<int>(str.size());
  if (nLength == 0) return std::string();
  if (nStart < 0) {
    if (nLength >= 0) {
      nLength += nStart;
      if (nLength <= 0) return std::string();
    }
    nStart = 0;
  }
  if (nStart >= nSize) return std::string();
  if (nLength < 0 || nLength > nSize - nStart) nLength = nSize - nStart;
  return str.substr(static_cast<size_t>(nStart), static_cast<size_t>(nLength));
}
