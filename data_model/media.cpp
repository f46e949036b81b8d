/*
 * Sets up, registers and reads the picture, sound and music records. The version decides which
 * members are registered, and each Read then clears the name flag for files older than its
 * threshold, whatever value the record held before.
 */
#include "data_model/media.h"

namespace {

// The name flag stored by files before this version is not taken over.
const uint32_t kNameFlagVersion = 153;

}  // namespace

cPicture::cPicture() {
  Init();
}

void cPicture::Init() {
  Clear();
  m_bNameFromFile = 0;
  m_strName.clear();
  m_strPath.clear();
}

void cPicture::Regist(uint32_t dwVersion) {
  ResetRegist();
  // Versions 151 and 152 store a flag that Read then clears. It is registered all the same, so
  // that its bytes are not taken for the name.
  if (dwVersion >= 151) RegistInt(&m_bNameFromFile);
  RegistStr(&m_strName);
  RegistStr(&m_strPath);
}

void cPicture::Read(cSerialFile* fp) {
  const uint32_t dwFileVersion = m_dwReadVersion;
  cSerial::Read(fp);
  if (dwFileVersion < kNameFlagVersion) m_bNameFromFile = 0;
}

cSound::cSound() {
  Init();
}

void cSound::Init() {
  Clear();
  m_bNameFromFile = 0;
  m_strName.clear();
  m_strPath.clear();
}

void cSound::Regist(uint32_t dwVersion) {
  ResetRegist();
  if (dwVersion >= 151) RegistInt(&m_bNameFromFile);
  RegistStr(&m_strName);
  RegistStr(&m_strPath);
}

void cSound::Read(cSerialFile* fp) {
  const uint32_t dwFileVersion = m_dwReadVersion;
  cSerial::Read(fp);
  if (dwFileVersion < kNameFlagVersion) m_bNameFromFile = 0;
}

cBgm::cBgm() {
  Init();
}

void cBgm::Init() {
  Clear();
  m_bNameFromFile = 0;
  m_nVolume = 100;
  m_strName.clear();
  m_strPath.clear();
}

void cBgm::Regist(uint32_t dwVersion) {
  ResetRegist();
  if (dwVersion >= 151) RegistInt(&m_bNameFromFile);
  // Files before 814 carry no volume, so a newly built record keeps the 100 from Init.
  if (dwVersion >= 814) RegistInt(&m_nVolume);
  RegistStr(&m_strName);
  RegistStr(&m_strPath);
}

void cBgm::Read(cSerialFile* fp) {
  const uint32_t dwFileVersion = m_dwReadVersion;
  cSerial::Read(fp);
  if (dwFileVersion < kNameFlagVersion) m_bNameFromFile = 0;
}
