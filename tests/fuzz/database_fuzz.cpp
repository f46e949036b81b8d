// Database file bodies: the first byte picks one of the ten lists, the next
// four are the file version, the rest is the list as stored. Whatever the
// bytes, reading must stay inside them and Validate must leave the effect
// lists sound; a list read without fault writes and reads back to the same
// bytes.
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "data_model/database.h"
#include "tests/fuzz/fuzz_file.h"

namespace {

// The list as the database saves it: validated, then written; read back
// into a fresh database and saved again, it must give the same bytes.
template <class T>
void CheckListRewrite(cDatabase& db, std::vector<T> cDatabase::*pList) {
  db.Validate();
  std::unique_ptr<cSerialFile> out(cSerialFile::ToMemory());
  WriteVector(db.*pList, out.get());
  const std::string strFirst = out->Bytes();
  std::unique_ptr<cSerialFile> in(cSerialFile::FromMemory(strFirst.data(), strFirst.size()));
  cDatabase again;
  cSerial::m_dwReadVersion = cSerial::kVersion;
  ReadVector(again.*pList, in.get());
  qvfuzz::Check(!in->IsBad() && in->BytesLeft() == 0);
  again.Validate();
  std::unique_ptr<cSerialFile> out2(cSerialFile::ToMemory());
  WriteVector(again.*pList, out2.get());
  qvfuzz::Check(out2->Bytes() == strFirst);
}

template <class T>
void ReadList(cDatabase& db, std::vector<T> cDatabase::*pList, cSerialFile* fp) {
  ReadVector(db.*pList, fp);
  if (!fp->IsBad()) CheckListRewrite(db, pList);
}

}  // namespace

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
      ReadList(db, &cDatabase::m_vAnimeSet, fp.get());
      break;
    case 1:
      ReadList(db, &cDatabase::m_vAnime, fp.get());
      break;
    case 2:
      ReadList(db, &cDatabase::m_vBmp_CharaExc, fp.get());
      break;
    case 3:
      ReadList(db, &cDatabase::m_vSwordType, fp.get());
      break;
    case 4:
      ReadList(db, &cDatabase::m_vEffect, fp.get());
      break;
    case 5:
      ReadList(db, &cDatabase::m_vCharaEffect, fp.get());
      break;
    case 6:
      ReadList(db, &cDatabase::m_vScrEffect, fp.get());
      break;
    case 7:
      ReadList(db, &cDatabase::m_vPicture, fp.get());
      break;
    case 8:
      ReadList(db, &cDatabase::m_vSound, fp.get());
      break;
    default:
      ReadList(db, &cDatabase::m_vBgm, fp.get());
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
