// Hand-made bytes of database records, written field by field as the file
// layout lists them, for comparing with what the records write and for
// feeding them files of older versions.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "data_model/serial.h"
#include "tests/data_model/record_bytes.h"

namespace dbbytes {

// The numbers and strings are the layout tests' own, so that files using
// either header can share a batch.
using qvtest::I32;
using qvtest::Le;
using qvtest::Str;
using qvtest::U16;
using qvtest::U32;
using qvtest::U8;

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
