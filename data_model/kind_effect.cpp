/*
 * Sets up, registers and reads character and screen effect records, which take the same steps with
 * their own kind tables and upgrade rows. Reading fills the members first, then gives older files
 * the table defaults for parameters they lacked. It leaves the kind unchecked; Validate is a
 * separate call.
 */
#include "data_model/kind_effect.h"

namespace {

// Files before this version lacked some parameters; they take the default
// of the kind table.
const uint32_t kParamUpgradeVersion = 511;

struct UpgradeRow {
  uint32_t nKind;
  int nParam;
};

const UpgradeRow kCharaUpgrade[] = {{4, 4}, {5, 4}, {10, 3}};  // 波（横）, 波（縦）: 粗さ; 円: 粗さ
const UpgradeRow kScrUpgrade[] = {{6, 4}, {7, 4}, {10, 3}};

// A kind without a row changes nothing. This must follow the member read: nKind picks the row, and
// a later read would overwrite the default.
template <size_t N>
void UpgradeParams(uint32_t nKind, int32_t (&nParam)[kEffectParamCount], const UpgradeRow (&rows)[N],
                   const cEffectParam& (*pTable)(int64_t, int)) {
  for (const UpgradeRow& row : rows) {
    if (row.nKind == nKind) nParam[row.nParam] = pTable(nKind, row.nParam).m_sDefault;
  }
}

}  // namespace

cCharaEffect::cCharaEffect() {
  Init();
}

void cCharaEffect::Init() {
  Clear();
  m_nKind = 1;
  for (int32_t& n : m_nParam) n = 0;
  m_strName.clear();
}

void cCharaEffect::Regist(uint32_t) {
  ResetRegist();
  RegistInt(&m_nKind);
  RegistInt(m_nParam, kEffectParamCount);
  RegistStr(&m_strName);
}

// Version 510 with kind 10: m_nParam[3] becomes the table default, whatever was read. From 511 on,
// the read value stays.
void cCharaEffect::Read(cSerialFile* fp) {
  const uint32_t dwFileVersion = m_dwReadVersion;
  cSerial::Read(fp);
  if (dwFileVersion < kParamUpgradeVersion) UpgradeParams(m_nKind, m_nParam, kCharaUpgrade, CharaEffectParam);
}

void cCharaEffect::Validate() {
  if (m_nKind >= static_cast<uint32_t>(kCharaEffectKindCount)) m_nKind = 0;
}

cScrEffect::cScrEffect() {
  Init();
}

void cScrEffect::Init() {
  Clear();
  m_nKind = 1;
  for (int32_t& n : m_nParam) n = 0;
  m_strName.clear();
}

void cScrEffect::Regist(uint32_t) {
  ResetRegist();
  RegistInt(&m_nKind);
  RegistInt(m_nParam, kEffectParamCount);
  RegistStr(&m_strName);
}

void cScrEffect::Read(cSerialFile* fp) {
  const uint32_t dwFileVersion = m_dwReadVersion;
  cSerial::Read(fp);
  if (dwFileVersion < kParamUpgradeVersion) UpgradeParams(m_nKind, m_nParam, kScrUpgrade, ScrEffectParam);
}

// Only the kind is reset; parameters and name stay.
void cScrEffect::Validate() {
  if (m_nKind >= static_cast<uint32_t>(kScrEffectKindCount)) m_nKind = 0;
}
