// The serializer over any bytes: a file header, then a record with nested
// arrays of records, arrays of plain numbers and optional sub-records, read
// at the file's own version. A damaged file must leave the record as it was;
// a good one must write back and read again to the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "data_model/serial.h"

namespace {

// Members of every size; an int, a short and a string that versions before
// 500 stored and later ones dropped; a double from 700 on.
struct cLeaf : public cSerial {
  SERIAL_RECORD(cLeaf)
  int32_t m_nA = 1;
  int16_t m_sPos[3] = {2, 3, 4};
  uint8_t m_byFlag = 5;
  double m_dRate = 0.5;
  std::string m_strName = "leaf";
  std::string m_strNote;
  cLeaf() { Regist(cSerial::kVersion); }
  void Regist(uint32_t dwVersion) override {
    ResetRegist();
    RegistInt(&m_nA);
    if (dwVersion < 500) RegistShort(&g_wSerialDummy);
    RegistShort(m_sPos, 3);
    RegistStr(&m_strName);
    if (dwVersion < 500) RegistInt(&g_dwSerialDummy);
    if (dwVersion < 500) RegistStr(&g_strSerialDummy);
    RegistByte(&m_byFlag);
    if (dwVersion >= 700) RegistDouble(&m_dRate);
    RegistStr(&m_strNote);
  }
};

// Appended: leaves, numbers, flags, an optional leaf; from 800 an optional
// child node, from 850 an array of child nodes.
struct cNode : public cSerial {
  SERIAL_RECORD(cNode)
  int32_t m_nId = 7;
  std::string m_strTitle = "node";
  std::vector<cLeaf> m_vLeaf;
  std::vector<int32_t> m_vNum;
  std::vector<uint8_t> m_vFlag;
  std::shared_ptr<cLeaf> m_spLeaf;
  std::shared_ptr<cNode> m_spChild;
  std::vector<cNode> m_vChild;
  cNode() { Regist(cSerial::kVersion); }
  void Regist(uint32_t) override {
    ResetRegist();
    RegistInt(&m_nId);
    RegistStr(&m_strTitle);
  }
  void Read(cSerialFile* fp) override {
    cSerial::Read(fp);
    ReadVector(m_vLeaf, fp);
    ReadNumVector(m_vNum, fp);
    ReadNumVector(m_vFlag, fp);
    ReadOptional(m_spLeaf, fp);
    if (cSerial::m_dwReadVersion >= 800) ReadOptional(m_spChild, fp);
    if (cSerial::m_dwReadVersion >= 850) ReadVector(m_vChild, fp);
  }
  void Write(cSerialFile* fp) override {
    cSerial::Write(fp);
    WriteVector(m_vLeaf, fp);
    WriteNumVector(m_vNum, fp);
    WriteNumVector(m_vFlag, fp);
    WriteOptional(m_spLeaf, fp);
    WriteOptional(m_spChild, fp);
    WriteVector(m_vChild, fp);
  }
};

std::string Bytes(cSerial& r) {
  std::unique_ptr<cSerialFile> fp(cSerialFile::ToMemory());
  r.Write(fp.get());
  return fp->Bytes();
}

void Check(bool b) {
  if (!b) __builtin_trap();
}

void LoadOnce(const uint8_t* pData, size_t nSize, uint32_t bDelCR) {
  uint32_t dwVersion = 0;
  std::memcpy(&dwVersion, pData, 4);
  cSerial::SetSerialVersion(cSerial::kVersion, bDelCR);
  if (dwVersion > cSerial::m_dwVersion) return;  // refused as newer
  cSerial::m_dwReadVersion = dwVersion;

  // As Load does it: read into a copy, take it over only when all was good.
  cNode node;
  node.m_vNum = {1, 2};
  const std::string strBefore = Bytes(node);
  std::unique_ptr<cSerialFile> fp(cSerialFile::FromMemory(pData + 4, nSize - 4));
  std::unique_ptr<cSerial> pFresh(node.ReadTarget());
  cSerial::m_dwReadVersion = dwVersion;
  pFresh->Read(fp.get());
  if (fp->IsBad()) {
    Check(Bytes(node) == strBefore);
    return;
  }
  node.TakeOver(*pFresh);

  const std::string strWritten = Bytes(node);
  std::unique_ptr<cSerialFile> again(cSerialFile::FromMemory(strWritten.data(), strWritten.size()));
  cNode copy;
  cSerial::m_dwReadVersion = cSerial::kVersion;
  copy.Read(again.get());
  Check(!again->IsBad());
  Check(again->BytesLeft() == 0);
  Check(Bytes(copy) == strWritten);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize) {
  if (nSize < 4) return 0;
  LoadOnce(pData, nSize, 0);
  LoadOnce(pData, nSize, 1);
  return 0;
}
