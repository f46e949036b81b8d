/*
 * Sets the defaults of a character's own bitmap record and its stored fields by file version, with
 * one correction after reading older files.
 */
#include "data_model/chara_bmp.h"

cBmp_CharaExc::cBmp_CharaExc() {
  Init();
}

void cBmp_CharaExc::Init() {
  Clear();
  m_bNameFromFile = 0;
  m_bGiant = 0;
  m_nGiantSize = 2;
  m_strName.clear();
  m_strPath.clear();
}

void cBmp_CharaExc::Regist(uint32_t dwVersion) {
  ResetRegist();
  if (dwVersion >= 152) RegistInt(&m_bNameFromFile);
  if (dwVersion >= 172) {
    RegistInt(&m_bGiant);
    RegistInt(&m_nGiantSize);
  }
  RegistStr(&m_strName);
  RegistStr(&m_strPath);
}

void cBmp_CharaExc::Read(cSerialFile* fp) {
  // Kept from before the base read for the check after it.
  const uint32_t dwFileVersion = m_dwReadVersion;
  cSerial::Read(fp);
  // The flag stored by 152 is not taken over.
  if (dwFileVersion < 153) m_bNameFromFile = 0;
}
