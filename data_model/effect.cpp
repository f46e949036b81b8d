/*
 * Keeps an effect as registered header fields followed by its list of frames; Read and Write must
 * handle the two parts in the same order.
 */
#include "data_model/effect.h"

cEffectFrame::cEffectFrame() {
  Init();
}

void cEffectFrame::Init() {
  Clear();
  m_nCell = 0;
  m_nTime = 1;
}

void cEffectFrame::Regist(uint32_t) {
  ResetRegist();
  RegistInt(&m_nCell);
  RegistInt(&m_nTime);
}

cEffect::cEffect() {
  Init();
}

void cEffect::Init() {
  Clear();
  m_bNameFromFile = 0;
  m_nWidth = 32;
  m_nHeight = 32;
  m_bEnlarge = 0;
  m_strName.clear();
  m_strPath.clear();
  // A fresh effect has one frame: cell 0 for a tenth of a second.
  m_vFrame.assign(1, cEffectFrame());
}

void cEffect::Regist(uint32_t dwVersion) {
  ResetRegist();
  // Versions 151 and 152 do store the flag, so it must be read to keep the width after it in
  // place.
  if (dwVersion >= 151) RegistInt(&m_bNameFromFile);
  RegistInt(&m_nWidth);
  RegistInt(&m_nHeight);
  RegistInt(&m_bEnlarge);
  RegistStr(&m_strName);
  RegistStr(&m_strPath);
}

void cEffect::Read(cSerialFile* fp) {
  const uint32_t dwFileVersion = m_dwReadVersion;
  cSerial::Read(fp);
  if (fp->IsBad()) return;
  ReadVector(m_vFrame, fp);
  // The flag stored by 151 and 152 is not taken over.
  if (dwFileVersion < 153) m_bNameFromFile = 0;
}

void cEffect::Write(cSerialFile* fp) {
  cSerial::Write(fp);
  WriteVector(m_vFrame, fp);
}
