/*
 * Sets up, reads and writes sword types. A type's own members go through Regist, and its list of
 * positions follows them in the file, so Read and Write must keep that same order.
 */
#include "data_model/sword_type.h"

namespace {

// A position's m_nDir counts along this list, 0 for the first label and 3 for the last, so its
// order must stay.
const char* const kSwordDir[] = {"前", "後", "上", "下", ""};

}  // namespace

const cLabelTable g_strSwordDir(kSwordDir);

cSwordPos::cSwordPos() {
  Init();
}

void cSwordPos::Init() {
  Clear();
  m_nOfsX = m_nOfsY = 0;
  m_bFlipX = 1;
  m_bFlipY = 0;
  m_nDir = m_nSrcX = m_nSrcY = m_nWidth = m_nHeight = m_nTime = 0;
}

void cSwordPos::Regist(uint32_t dwVersion) {
  ResetRegist();
  RegistInt(&m_nOfsX);
  RegistInt(&m_nOfsY);
  if (dwVersion >= 138) {
    RegistInt(&m_bFlipX);
    RegistInt(&m_bFlipY);
  }
  RegistInt(&m_nDir);
  RegistInt(&m_nSrcX);
  RegistInt(&m_nSrcY);
  RegistInt(&m_nWidth);
  RegistInt(&m_nHeight);
  RegistInt(&m_nTime);
}

cSwordType::cSwordType() {
  Init();
}

void cSwordType::Init() {
  Clear();
  m_bNameFromFile = 0;
  m_strName.clear();
  m_strBmpLeft.clear();
  m_strBmpRight.clear();
  // A new type starts with one position, lasting a tenth of a second.
  m_vPos.assign(1, cSwordPos());
  m_vPos[0].m_nTime = 1;
}

void cSwordType::Regist(uint32_t dwVersion) {
  ResetRegist();
  if (dwVersion >= 151) RegistInt(&m_bNameFromFile);
  RegistStr(&m_strName);
  RegistStr(&m_strBmpLeft);
  RegistStr(&m_strBmpRight);
}

void cSwordType::Read(cSerialFile* fp) {
  const uint32_t dwFileVersion = m_dwReadVersion;
  cSerial::Read(fp);
  // After a failed base read the position list is left alone.
  if (fp->IsBad()) return;
  ReadVector(m_vPos, fp);
  // The flag stored by 151 and 152 is not taken over.
  if (dwFileVersion < 153) m_bNameFromFile = 0;
}

void cSwordType::Write(cSerialFile* fp) {
  cSerial::Write(fp);
  WriteVector(m_vPos, fp);
}
