// Database file bodies: the first byte picks one of the ten lists, the next
// four are the file version, the rest is the list as stored. Whatever the
// bytes, reading must stay inside them and Validate must leave the effect
// lists sound.
#include <cstdint>
#include <cstring>
#include <memory>

#include "data_model/database.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize) {
  if (nSize < 5) return 0;
  cSerial::SetSerialVersion(cSerial::kVersion, pData[0] & 0x80);
  uint32_t dwVersion = 0;
  std::memcpy(&dwVersion, pData + 1, 4);
  if (dwVersion > cSerial::kVersion) return 0;  // refused by OpenRead
  cSerial::m_dwReadVersion = dwVersion;
  std::unique_ptr<cSerialFile> fp(cSerialFile::FromMemory(pData + 5, nSize - 5));
  cDatabase db;
  switch ((pData[0] & 0x7F) % cDatabase::kFileCount) {
    case 0:
      ReadVector(db.m_vAnimeSet, fp.get());
      break;
    case 1:
      ReadVector(db.m_vAnime, fp.get());
      break;
    case 2:
      ReadVector(db.m_vBmp_CharaExc, fp.get());
      break;
    case 3:
      ReadVector(db.m_vSwordType, fp.get());
      break;
    case 4:
      ReadVector(db.m_vEffect, fp.get());
      break;
    case 5:
      ReadVector(db.m_vCharaEffect, fp.get());
      break;
    case 6:
      ReadVector(db.m_vScrEffect, fp.get());
      break;
    case 7:
      ReadVector(db.m_vPicture, fp.get());
      break;
    case 8:
      ReadVector(db.m_vSound, fp.get());
      break;
    default:
      ReadVector(db.m_vBgm, fp.get());
      break;
  }
  db.Validate();
  if (db.m_vCharaEffect.empty() || db.m_vCharaEffect[0].m_nKind != 0) __builtin_trap();
  if (db.m_vScrEffect.empty() || db.m_vScrEffect[0].m_nKind != 0) __builtin_trap();
  for (const cCharaEffect& e : db.m_vCharaEffect) {
    if (e.m_nKind >= static_cast<uint32_t>(kCharaEffectKindCount)) __builtin_trap();
  }
  for (const cScrEffect& e : db.m_vScrEffect) {
    if (e.m_nKind >= static_cast<uint32_t>(kScrEffectKindCount)) __builtin_trap();
  }
  return 0;
}
