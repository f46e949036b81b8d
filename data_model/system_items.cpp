/*
 * Defines how the element records of the system data are reset, stored and filled. Each Regist()
 * lists the fields in file order, leaving out those that the given version did not have yet, and
 * Read() and Write() add what the field list does not cover.
 */
#include "data_model/system_items.h"

#include "data_model/flag_vector.h"

cSysParam::cSysParam() {
  Init();
}

void cSysParam::Init() {
  Clear();
}

void cSysParam::Regist(uint32_t dwVersion) {
  ResetRegist();
  RegistInt(&m_bShow);
  RegistInt(&m_bShowSymbol);
  RegistStr(&m_strText);
  RegistInt(&m_nDigits);
  if (dwVersion >= 204) RegistInt(&m_bShowValue);
  if (dwVersion >= 587) {
    RegistInt(&m_nBarLimit);
    RegistInt(&m_nBarUnit);
  }
}

void cSysParam::Read(cSerialFile* fp) {
  cSerial::Read(fp);
  // Older files lack this field, so it is set after the base read.
  if (cSerial::m_dwReadVersion < 204) m_bShowValue = 1;
}

void cSysParam::Write(cSerialFile* fp) {
  cSerial::Write(fp);
}

cSysFlagSet::cSysFlagSet() {
  Init();
}

void cSysFlagSet::Init() {
  Clear();
  m_bbItem.assign(kItemCount, 0);
}

void cSysFlagSet::Regist(uint32_t) {
  ResetRegist();
  RegistInt(&m_bRanking);
}

void cSysFlagSet::Read(cSerialFile* fp) {
  cSerial::Read(fp);
  // The flags are not in the field list and follow it in the file, just as Write() puts them.
  ReadFlagVector(m_bbItem, fp);
}

void cSysFlagSet::Write(cSerialFile* fp) {
  cSerial::Write(fp);
  WriteFlagVector(m_bbItem, fp);
}

cCmd::cCmd() {
  Init();
}

cCmd::cCmd(const std::string& strText) : cCmd() {
  m_strText = strText;
}

void cCmd::Init() {
  Clear();
  m_bEnable = 1;
}

void cCmd::Regist(uint32_t) {
  ResetRegist();
  RegistInt(&m_bEnable);
  RegistStr(&m_strText);
}

cSysOption::cSysOption() {
  Init();
}

void cSysOption::Init() {
  Clear();
}

void cSysOption::Regist(uint32_t) {
  ResetRegist();
  RegistInt(&m_bText);
  RegistStr(&m_strKey);
  RegistInt(&m_nDefault);
  RegistStr(&m_strDefault);
}

// m_strDefault keeps its old content; m_bText tells which default counts.
void cSysOption::SetNumber(const std::string& strKey, uint32_t nValue) {
  m_strKey = strKey;
  m_bText = 0;
  m_nDefault = nValue;
}

void cSysOption::SetString(const std::string& strKey, const std::string& strValue) {
  m_strKey = strKey;
  m_bText = 1;
  m_strDefault = strValue;
}
