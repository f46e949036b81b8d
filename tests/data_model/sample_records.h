// Small record classes that exercise every part of the serializer, and
// helpers to build file bytes by hand.
#pragma once

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "data_model/serial.h"
#include "tests/data_model/record_bytes.h"

namespace qvtest {

// An int, a string and an int; a short that versions before 890 stored and
// later ones dropped; an int that exists from 896 on. Notes the version of
// its last registration and how often it registered.
struct cSample : public cSerial {
  SERIAL_RECORD(cSample)
  int32_t m_nA = 7;
  std::string m_strName = "x";
  int32_t m_nB = 9;
  int32_t m_nNew = 5;
  uint32_t m_dwLastRegist = 0;
  int m_nRegistCount = 0;
  cSample() { Regist(cSerial::kVersion); }
  void Regist(uint32_t dwVersion) override {
    m_dwLastRegist = dwVersion;
    ++m_nRegistCount;
    ResetRegist();
    RegistInt(&m_nA);
    if (dwVersion < 890) RegistShort(&g_wSerialDummy);
    RegistStr(&m_strName);
    RegistInt(&m_nB);
    if (dwVersion >= 896) RegistInt(&m_nNew);
  }
};

struct cEmpty : public cSerial {
  SERIAL_RECORD(cEmpty)
};

// Members of every element size, some as fixed arrays.
struct cWide : public cSerial {
  SERIAL_RECORD(cWide)
  uint8_t m_byFlag = 1;
  int16_t m_sPos[2] = {2, 3};
  int32_t m_nVal[3] = {4, 5, 6};
  double m_dRate = 0.5;
  std::string m_strA = "a";
  std::string m_strB = "b";
  cWide() { Regist(cSerial::kVersion); }
  void Regist(uint32_t) override {
    ResetRegist();
    RegistByte(&m_byFlag);
    RegistStr(&m_strA);
    RegistShort(m_sPos, 2);
    RegistInt(m_nVal, 3);
    RegistDouble(&m_dRate);
    RegistStr(&m_strB);
  }
};

// A record with appended data of every form: an array of records, arrays
// of plain numbers, an optional sub-record and, from 896 on, an optional
// child of its own kind (so that records nest).
struct cHolder : public cSerial {
  SERIAL_RECORD(cHolder)
  int32_t m_nId = 1;
  std::string m_strTitle = "t";
  std::vector<cSample> m_vItem;
  std::vector<int32_t> m_vNum;
  std::vector<uint8_t> m_vFlag;
  std::shared_ptr<cSample> m_spOpt;
  std::shared_ptr<cHolder> m_spChild;
  cHolder() { Regist(cSerial::kVersion); }
  void Regist(uint32_t) override {
    ResetRegist();
    RegistInt(&m_nId);
    RegistStr(&m_strTitle);
  }
  void Read(cSerialFile* fp) override {
    cSerial::Read(fp);
    ReadVector(m_vItem, fp);
    ReadNumVector(m_vNum, fp);
    ReadNumVector(m_vFlag, fp);
    ReadOptional(m_spOpt, fp);
    if (cSerial::m_dwReadVersion >= 896) ReadOptional(m_spChild, fp);
  }
  void Write(cSerialFile* fp) override {
    cSerial::Write(fp);
    WriteVector(m_vItem, fp);
    WriteNumVector(m_vNum, fp);
    WriteNumVector(m_vFlag, fp);
    WriteOptional(m_spOpt, fp);
    WriteOptional(m_spChild, fp);
  }
};

// The bytes a record writes (its record, no file header).
inline std::string RecordBytes(cSerial& r) {
  std::unique_ptr<cSerialFile> fp(cSerialFile::ToMemory());
  r.Write(fp.get());
  return fp->Bytes();
}

// A holder with something in every part.
inline cHolder FullHolder() {
  cHolder h;
  h.m_nId = 42;
  h.m_strTitle = "表ソ";
  h.m_vItem.resize(2);
  h.m_vItem[1].m_strName = "second";
  h.m_vNum = {-1, 2, 300000};
  h.m_vFlag = {1, 0, 1};
  h.m_spOpt = std::make_shared<cSample>();
  h.m_spOpt->m_nA = 77;
  h.m_spChild = std::make_shared<cHolder>();
  h.m_spChild->m_vNum = {5};
  return h;
}

}  // namespace qvtest
