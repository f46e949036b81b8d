// Hand-made bytes of database records, written field by field as the file
// layout lists them, for comparing with what the records write and for
// feeding them files of older versions.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "data_model/serial.h"

namespace dbbytes {

inline std::string Le(uint64_t v, int nBytes) {
  std::string s(static_cast<size_t>(nBytes), '\0');
  for (int i = 0; i < nBytes; ++i) s[static_cast<size_t>(i)] = static_cast<char>(v >> (8 * i));
  return s;
}
inline std::string U32(uint32_t v) {
  return Le(v, 4);
}
inline std::string I32(int32_t v) {
  return Le(static_cast<uint32_t>(v), 4);
}
inline std::string U16(uint16_t v) {
  return Le(v, 2);
}
inline std::string U8(uint8_t v) {
  return Le(v, 1);
}
// A stored string: length + 1, then the bytes and a zero unless empty.
inline std::string Str(const std::string& s) {
  return s.empty() ? U32(1) : U32(static_cast<uint32_t>(s.size() + 1)) + s + std::string(1, '\0');
}

// cAnimeFrame and cEffectFrame have the same layout at every version.
inline std::string AnimeFrame(uint32_t nCell, uint32_t nTime, uint32_t bRun) {
  return U32(3) + U32(nCell) + U32(nTime) + U32(bRun) + U32(0);
}
inline std::string EffectFrame(uint32_t nCell, uint32_t nTime) {
  return U32(2) + U32(nCell) + U32(nTime) + U32(0);
}

// A cAnime of version 55 or later with one frame of the given cell.
inline std::string Anime(const std::string& strName, uint32_t nCell = 0) {
  return U32(3) + U16(0) + U8(1) + U16(0) + U32(1) + Str(strName) + U32(1) + AnimeFrame(nCell, 1, 0);
}

// The bytes a record writes at the current version.
inline std::string Written(cSerial& r) {
  std::unique_ptr<cSerialFile> fp(cSerialFile::ToMemory());
  r.Write(fp.get());
  return fp->Bytes();
}

// Reads a record body of a file of the given version; the body must be
// taken whole and found good.
inline void ReadBody(cSerial& r, uint32_t dwVersion, const std::string& body) {
  cSerial::m_dwReadVersion = dwVersion;
  std::unique_ptr<cSerialFile> fp(cSerialFile::FromMemory(body.data(), body.size()));
  r.Read(fp.get());
  EXPECT_FALSE(fp->IsBad()) << fp->BadReason();
  EXPECT_EQ(fp->BytesLeft(), 0u);
}

}  // namespace dbbytes
