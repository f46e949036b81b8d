#include "data_model/serial.h"

#include <algorithm>
#include <cstring>
#include <typeinfo>

#include "base/path_util.h"
#include "base/report.h"
#include "data_model/crt_rand.h"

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

// The list Regist fills during BuildList on this thread; null otherwise.
thread_local cSerialMembers* t_pRegistList = nullptr;

}  // namespace

// The member list of one walk of one record: the list its class keeps, or
// one built for this walk alone.
class cSerial::cWalk {
 public:
  cWalk(cSerial& record, uint32_t dwVersion) : m_pBase(reinterpret_cast<char*>(&record)) {
    m_pList = record.KeptList(dwVersion);
    if (m_pList == nullptr) {
      record.BuildList(m_own, dwVersion);
      m_pList = &m_own;
    }
  }
  cWalk(const cWalk&) = delete;
  cWalk& operator=(const cWalk&) = delete;

  // The list kept for the class, with its runs and mask; null when this
  // walk built its own.
  const cSerialMembers* Kept() const { return m_pList == &m_own ? nullptr : m_pList; }
  char* Base() const { return m_pBase; }
  void* RunAddr(const cSerialMembers::Run& r) const { return Addr(r.nAt, r.bInRecord); }
  size_t FieldCount() const { return m_pList->vField.size(); }
  const cSerialMembers::Field& Field(size_t i) const { return m_pList->vField[i]; }
  void* FieldAddr(size_t i) const { return Addr(m_pList->vField[i].nAt, m_pList->vField[i].bInRecord); }
  size_t StrCount() const { return m_pList->vStr.size(); }
  std::string* Str(size_t i) const {
    return static_cast<std::string*>(Addr(m_pList->vStr[i].nAt, m_pList->vStr[i].bInRecord));
  }

 private:
  void* Addr(intptr_t nAt, bool bInRecord) const {
    return bInRecord ? static_cast<void*>(m_pBase + nAt) : reinterpret_cast<void*>(nAt);
  }

  char* m_pBase;
  const cSerialMembers* m_pList;
  cSerialMembers m_own;
};

namespace {

// Copies one field: the common sizes as single moves.
inline void CopyField(void* pDst, const void* pSrc, size_t nBytes) {
  switch (nBytes) {
    case 1:
      std::memcpy(pDst, pSrc, 1);
      break;
    case 2:
      std::memcpy(pDst, pSrc, 2);
      break;
    case 4:
      std::memcpy(pDst, pSrc, 4);
      break;
    case 8:
      std::memcpy(pDst, pSrc, 8);
      break;
    default:
      std::memcpy(pDst, pSrc, nBytes);
  }
}

// What a kept list may name outside the record: the stand-ins.
bool IsStandIn(const void* p) {
  return p == &g_strSerialDummy || p == &g_dwSerialDummy || p == &g_wSerialDummy;
}

// The list with every member inside the record [pRecord, pRecord + nSize)
// given as an offset from pBase; false when a member lies elsewhere and is
// no stand-in.
bool MakeRelative(cSerialMembers& list, const char* pBase, const char* pRecord, size_t nSize) {
  // Addresses as numbers: a stand-in and the record are unrelated objects.
  const uintptr_t nBase = reinterpret_cast<uintptr_t>(pBase);
  const uintptr_t nRecord = reinterpret_cast<uintptr_t>(pRecord);
  auto relate = [&](intptr_t& nAt, bool& bInRecord, size_t nBytes) {
    const uintptr_t n = static_cast<uintptr_t>(nAt);
    if (n >= nRecord && nBytes <= nSize && n - nRecord <= nSize - nBytes) {
      nAt = static_cast<intptr_t>(n - nBase);
      bInRecord = true;
      return true;
    }
    return IsStandIn(reinterpret_cast<const void*>(n));
  };
  for (cSerialMembers::Field& f : list.vField) {
    if (!relate(f.nAt, f.bInRecord, f.Bytes())) return false;
  }
  for (cSerialMembers::Str& str : list.vStr) {
    if (!relate(str.nAt, str.bInRecord, sizeof(std::string))) return false;
  }
  return true;
}

}  // namespace

void cSerialMembers::MakeRuns() {
  vRun.clear();
  nFieldBytes = 0;
  intptr_t nFrom = 0, nTo = 0;
  for (const Field& f : vField) {
    const size_t n = f.Bytes();
    nFieldBytes += n;
    if (!vRun.empty() && vRun.back().bInRecord && f.bInRecord &&
        vRun.back().nAt + static_cast<intptr_t>(vRun.back().nBytes) == f.nAt) {
      vRun.back().nBytes += n;
    } else {
      vRun.push_back(Run{f.nAt, n, f.bInRecord});
    }
    if (!f.bInRecord) continue;
    if (nFrom == nTo || f.nAt < nFrom) nFrom = f.nAt;
    if (f.nAt + static_cast<intptr_t>(n) > nTo) nTo = f.nAt + static_cast<intptr_t>(n);
  }
  nMaskAt = nFrom;
  vMask.assign(static_cast<size_t>(nTo - nFrom), 0);
  for (const Field& f : vField) {
    if (f.bInRecord) std::fill_n(vMask.begin() + (f.nAt - nFrom), f.Bytes(), static_cast<uint8_t>(0xFF));
  }
}

static_assert(cSerial::kVersion < cSerialLayouts::kVersions, "a kept list for every version up to this one");

const cSerialMembers* cSerialLayouts::Keep(uint32_t dwVersion, const cSerialMembers& members) {
  if (dwVersion >= kVersions) return nullptr;
  cSerialMembers* pNew = new cSerialMembers(members);
  pNew->MakeRuns();
  const cSerialMembers* pHave = nullptr;
  if (m_apMembers[dwVersion].compare_exchange_strong(pHave, pNew, std::memory_order_acq_rel)) return pNew;
  delete pNew;  // another thread kept its list first
  return pHave;
}

void cSerial::Regist(uint32_t) {
  ResetRegist();
}

void cSerial::BuildList(cSerialMembers& list, uint32_t dwVersion) {
  list.Clear();
  cSerialMembers* pOuter = t_pRegistList;
  t_pRegistList = &list;
  Regist(dwVersion);
  t_pRegistList = pOuter;
}

const cSerialMembers* cSerial::KeptList(uint32_t dwVersion) {
  cSerialLayouts& layouts = Layouts();
  // A class derived from a record class without lists of its own finds its
  // base class's lists, which are not its own.
  const std::type_info& type = typeid(*this);
  if (&type != &layouts.Type() && type != layouts.Type()) return nullptr;
  if (const cSerialMembers* pKept = layouts.Find(dwVersion)) return pKept;
  if (layouts.PerWalk() || dwVersion >= cSerialLayouts::kVersions) return nullptr;
  const char* pRecord = static_cast<const char*>(dynamic_cast<const void*>(this));
  const std::string strBefore(pRecord, layouts.Size());
  cSerialMembers list;
  BuildList(list, dwVersion);
  if (std::memcmp(strBefore.data(), pRecord, layouts.Size()) != 0 ||
      !MakeRelative(list, reinterpret_cast<const char*>(this), pRecord, layouts.Size())) {
    layouts.SetPerWalk();
    return nullptr;
  }
  return layouts.Keep(dwVersion, list);
}

void cSerial::ResetRegist() {
  if (t_pRegistList != nullptr) t_pRegistList->Clear();
}

void cSerial::RegistField(void* pAddr, uint32_t nCount, int8_t cSize) {
  if (t_pRegistList != nullptr && nCount != 0)
    t_pRegistList->vField.push_back(
        cSerialMembers::Field{reinterpret_cast<intptr_t>(pAddr), nCount, cSize, false});
}

void cSerial::RegistStr(std::string* pStr) {
  if (t_pRegistList != nullptr)
    t_pRegistList->vStr.push_back(cSerialMembers::Str{reinterpret_cast<intptr_t>(pStr), false});
}

void cSerial::Read(cSerialFile* fp) {
  const cWalk walk(*this, m_dwReadVersion);
  uint32_t nField = 0;
  fp->ReadU32(nField);
  // More stored fields than this version registers means the file is not
  // what its header says.
  if (nField > walk.FieldCount()) {
    fp->SetBad("more number fields than the record has");
  } else {
    const cSerialMembers* pKept = walk.Kept();
    const char* p = nullptr;
    if (pKept != nullptr && nField == walk.FieldCount() &&
        (p = fp->TakeBytes(pKept->nFieldBytes)) != nullptr) {
      for (const cSerialMembers::Run& r : pKept->vRun) {
        CopyField(walk.RunAddr(r), p, r.nBytes);
        p += r.nBytes;
      }
    } else {
      for (uint32_t i = 0; i < nField; ++i) {
        if (!fp->ReadBytes(walk.FieldAddr(i), walk.Field(i).Bytes())) break;
      }
    }
    ReadStr(fp, walk);
  }
  if (!fp->IsBad() && m_bDelCR) StripCR(walk);
  // A class that registers on every walk leaves Read registered for the
  // current version, as every other walk does.
  if (WalkVersion() != m_dwReadVersion && Layouts().PerWalk()) {
    cSerialMembers list;
    BuildList(list, WalkVersion());
  }
}

void cSerial::ReadStr(cSerialFile* fp, const cWalk& walk) {
  uint32_t nStr = 0;
  if (!fp->ReadU32(nStr)) return;
  if (nStr > walk.StrCount()) {
    fp->SetBad("more strings than the record has");
    return;
  }
  for (uint32_t i = 0; i < nStr; ++i) {
    uint32_t nLen = 0;
    if (!fp->ReadU32(nLen)) return;
    std::string* pStr = walk.Str(i);
    if (nLen <= 1) {
      // 1 is the empty string; 0 never occurs in a good file but means the same.
      pStr->clear();
      continue;
    }
    if (!fp->CheckCount(nLen, 1, "string length") || !fp->Spend(nLen)) return;
    pStr->resize(nLen);
    if (!fp->ReadBytes(&(*pStr)[0], nLen)) {
      pStr->clear();
      return;
    }
    // Up to the first zero byte, and never the last byte, which belongs to
    // the terminating zero even when the file holds something else there.
    const char* p = pStr->data();
    pStr->resize(static_cast<size_t>(std::find(p, p + nLen - 1, '\0') - p));
  }
}

void cSerial::Write(cSerialFile* fp) {
  const cWalk walk(*this, WalkVersion());
  fp->WriteU32(static_cast<uint32_t>(walk.FieldCount()));
  const cSerialMembers* pKept = walk.Kept();
  char* p = nullptr;
  if (pKept != nullptr && (p = fp->PutBytes(pKept->nFieldBytes)) != nullptr) {
    for (const cSerialMembers::Run& r : pKept->vRun) {
      CopyField(p, walk.RunAddr(r), r.nBytes);
      p += r.nBytes;
    }
  } else {
    for (size_t i = 0; i < walk.FieldCount(); ++i) fp->WriteBytes(walk.FieldAddr(i), walk.Field(i).Bytes());
  }
  WriteStr(fp, walk);
}

void cSerial::WriteStr(cSerialFile* fp, const cWalk& walk) {
  fp->WriteU32(static_cast<uint32_t>(walk.StrCount()));
  for (size_t i = 0; i < walk.StrCount(); ++i) {
    const std::string* pStr = walk.Str(i);
    // Up to the first zero character; a long text is written whole rather
    // than cut, since the format has no limit of its own.
    size_t n = std::strlen(pStr->c_str());
    fp->WriteU32(static_cast<uint32_t>(n + 1));
    if (n == 0) continue;
    // The bytes and the terminating zero that c_str() guarantees.
    fp->WriteBytes(pStr->c_str(), n + 1);
  }
}

void cSerial::Clear() {
  // A record's Init begins here, and records are made through Init: so a
  // record made while a file is read, whether read from it or added by an
  // upgrade or a validation, counts against that read's budget here. (The
  // few classes made without Init count as the arrays that hold them take
  // room.)
  if (cSerialFile* fp = cSerialFile::Reading()) fp->Spend(Layouts().Size());
  const cWalk walk(*this, WalkVersion());
  if (const cSerialMembers* pKept = walk.Kept()) {
    // The record's fields through the mask, eight bytes at a time; the
    // stand-ins one by one.
    char* pRecord = walk.Base() + pKept->nMaskAt;
    const uint8_t* pMask = pKept->vMask.data();
    const size_t nMask = pKept->vMask.size();
    size_t i = 0;
    for (; i + 8 <= nMask; i += 8) {
      uint64_t w, m;
      std::memcpy(&w, pRecord + i, 8);
      std::memcpy(&m, pMask + i, 8);
      w &= ~m;
      std::memcpy(pRecord + i, &w, 8);
    }
    for (; i < nMask; ++i) pRecord[i] = static_cast<char>(pRecord[i] & ~pMask[i]);
    for (const cSerialMembers::Run& r : pKept->vRun) {
      if (!r.bInRecord) std::memset(walk.RunAddr(r), 0, r.nBytes);
    }
  } else {
    for (size_t i = 0; i < walk.FieldCount(); ++i) std::memset(walk.FieldAddr(i), 0, walk.Field(i).Bytes());
  }
  for (size_t i = 0; i < walk.StrCount(); ++i) walk.Str(i)->clear();
}

void cSerial::Copy(cSerial& other) {
  if (&other == this) return;
  const cWalk to(*this, WalkVersion());
  const cWalk from(other, WalkVersion());
  size_t nField = std::min(to.FieldCount(), from.FieldCount());
  for (size_t i = 0; i < nField; ++i) {
    std::memmove(to.FieldAddr(i), from.FieldAddr(i), std::min(to.Field(i).Bytes(), from.Field(i).Bytes()));
  }
  size_t nStr = std::min(to.StrCount(), from.StrCount());
  for (size_t i = 0; i < nStr; ++i) *to.Str(i) = *from.Str(i);
}

int cSerial::IsEqual(cSerial& a, cSerial& b) {
  const cWalk wa(a, WalkVersion());
  const cWalk wb(b, WalkVersion());
  if (wa.FieldCount() != wb.FieldCount() || wa.StrCount() != wb.StrCount()) return 0;
  for (size_t i = 0; i < wa.FieldCount(); ++i) {
    const cSerialMembers::Field& fa = wa.Field(i);
    const cSerialMembers::Field& fb = wb.Field(i);
    if (fa.nCount != fb.nCount || fa.cSize != fb.cSize) return 0;
    const char* pa = static_cast<const char*>(wa.FieldAddr(i));
    const char* pb = static_cast<const char*>(wb.FieldAddr(i));
    if (fa.cSize == 8) {
      for (uint32_t e = 0; e < fa.nCount; ++e) {
        double da, db;
        std::memcpy(&da, pa + e * 8, 8);
        std::memcpy(&db, pb + e * 8, 8);
        if (da != db) return 0;
      }
    } else if (std::memcmp(pa, pb, fa.Bytes()) != 0) {
      return 0;
    }
  }
  for (size_t i = 0; i < wa.StrCount(); ++i) {
    if (*wa.Str(i) != *wb.Str(i)) return 0;
  }
  return 1;
}

void cSerial::DelCR() {
  StripCR(cWalk(*this, WalkVersion()));
}

void cSerial::StripCR(const cWalk& walk) {
  for (size_t i = 0; i < walk.StrCount(); ++i) {
    std::string* pStr = walk.Str(i);
    pStr->erase(std::remove(pStr->begin(), pStr->end(), '\r'), pStr->end());
  }
}

int cSerial::Load(const char* pPath) {
  cSerialFile* fp = OpenRead(pPath);
  if (fp == nullptr) return 0;
  // Read into a copy and take it over only when the whole file was good.
  std::unique_ptr<cSerial> pFresh(ReadTarget());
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
