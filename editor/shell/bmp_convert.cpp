/*
 * Recolours an 8-bit BMP in memory and puts the result in place of the target file. ConvertBmpFile
 * loads the input, ConvertBmpBytes checks it, has BuildPixelMap make a table from old to new pixel
 * numbers, and fills in headers, colour table and mapped rows. WriteWhole then saves the bytes
 * through a temporary file. A failure at any stage becomes an eBmpConvert value, which Refuse
 * turns into an error box and the result 0.
 */
#include "editor/shell/bmp_convert.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>

#include "base/platform.h"
#include "base/report.h"
#include "data_model/edit_config.h"
#include "data_model/serial_file.h"
#include "framework/pictures/bmp_decode.h"
#include "framework/pictures/bmp_palette.h"

namespace {

const uint32_t kInfoSize = 40;
const uint32_t kTableEntries = 256;

void PutU32(uint8_t* p, uint32_t v) {
  // The low byte goes first, as BMP headers store numbers: 1078 (0x436) becomes 36 04 00 00.
  for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}

// The input's headers as the output carries them (see ConvertBmpBytes).
void WriteHeaders(const uint8_t* pData, const BmpHeader& h, uint32_t nFileSize, uint8_t* pOut) {
  // Copies 54 bytes, which is within the input only because the caller has refused information
  // headers shorter than 40 bytes. The extra fields of a longer header are left behind.
  std::memcpy(pOut, pData, 14 + kInfoSize);
  const bool bStandard = h.dwInfoSize == kInfoSize && h.dwPixelOffset == kBmpConvertPixelOffset &&
                         (h.dwColorsUsed == 0 || h.dwColorsUsed == kTableEntries);
  if (bStandard) return;
  // Positions count from the start of the file: size at 2, row offset at 10, information header
  // size at 14, and colours used at 14 + 32 = 46.
  PutU32(pOut + 2, nFileSize);
  PutU32(pOut + 10, kBmpConvertPixelOffset);
  PutU32(pOut + 14, kInfoSize);
  PutU32(pOut + 14 + 32, kTableEntries);
}

// What each input number becomes; false when the nearest colour cannot be
// told.
bool BuildPixelMap(const BmpConverter& conv, const BmpColor* pTable, int nTable, uint8_t* pMap) {
  const BmpConvertSettings& s = conv.settings;
  // Clamped before the cast to a byte, so that a setting of 300 gives 255 and not 44.
  const int nLineOut = std::clamp<int32_t>(s.nLineOut, 0, 255);
  for (int p = 0; p < 256; ++p) {
    // Tested before the line number, so 0 wins when both settings name the same number. Both cases
    // skip the colour search and its reserved ranges, which is how a line can become 15.
    if (s.bTrans && p == s.nTransColor) {
      pMap[p] = 0;
      continue;
    }
    if (s.bReplaceLine && p == s.nLineIn) {
      pMap[p] = static_cast<uint8_t>(nLineOut);
      continue;
    }
    // Numbers past a short table have no colour of their own: black, as
    // the decoder shows them.
    const BmpColor c = p < nTable ? pTable[p] : BmpColor();
    // The map covers all 256 numbers, used by the picture or not, so one colour without an answer
    // refuses the whole picture.
    int n = conv.nearest ? conv.nearest(c) : -1;
    if (n < 0 || n > 255) return false;
    // The line colours and the project's own colours are kept for those.
    if ((n >= 1 && n <= 15) || (n >= 208 && n <= 254)) {
      // A reserved result gets a fixed number, not the next nearest one: 12 or 210 becomes 16, 0
      // becomes 52 and 255 becomes 31. Pixels mapped by colour therefore never become 0, the
      // number of the transparent colour.
      n = 16;
    } else if (n == 0) {
      n = 52;
    } else if (n == 255) {
      n = 31;
    }
    pMap[p] = static_cast<uint8_t>(n);
  }
  return true;
}

void WriteTable(const BmpConverter& conv, uint8_t* pOut) {
  for (uint32_t i = 0; i < kTableEntries; ++i) {
    const bool bProject = (i >= 10 && i <= 15) || (i >= 208 && i <= 239);
    const BmpColor& c = bProject ? conv.pProjectPalette[i] : conv.pConvPalette[i];
    uint8_t* p = pOut + 4 * i;
    // A BMP colour table entry starts with blue, not red.
    p[0] = c.b;
    p[1] = c.g;
    p[2] = c.r;
    p[3] = c.a;
  }
}

int Refuse(eBmpConvert e, const char* pOut, const char* pIn) {
  switch (e) {
    case eBmpConvert::Not8Bit:
      ErrBox("%s は256色ではありません！", pIn);
      break;
    case eBmpConvert::OpenFailed:
      ErrBox("%s のオープンに失敗！", pOut);
      break;
    default:
      ErrBox("%s のロードに失敗！", pIn);
      break;
  }
  return 0;
}

// The bytes into a file beside pOut, then moved over it: false, with the
// file beside removed, when any step failed.
bool WriteWhole(const char* pOut, const std::vector<uint8_t>& vBytes) {
  const std::string strTmp = cSerialFile::TempPathFor(pOut);
  FILE* fp = PlatformOpenFile(strTmp.c_str(), "wb");
  if (fp == nullptr) return false;
  bool bOk = std::fwrite(vBytes.data(), 1, vBytes.size(), fp) == vBytes.size();
  // The calls stand left of && so that they run even after a failed write: the file is closed in
  // every case, and an error that shows up only on flushing or closing still counts.
  bOk = std::fflush(fp) == 0 && bOk;
  bOk = std::fclose(fp) == 0 && bOk;
  if (bOk && PlatformReplaceFile(strTmp.c_str(), pOut)) return true;
  PlatformRemoveFile(strTmp.c_str());
  return false;
}

}  // namespace

BmpConvertSettings BmpConvertSettings::From(const cEditConfig& config) {
  BmpConvertSettings s;
  s.bTrans = config.m_bConvTrans;
  s.nTransColor = config.m_nConvTransColor;
  s.bReplaceLine = config.m_bConvReplaceLine;
  s.nLineIn = config.m_nConvLineIn;
  s.nLineOut = config.m_nConvLineOut;
  return s;
}

int NearestBySquares(const BmpColor* pPalette, const BmpColor& c) {
  int nBest = 0;
  int nBestDist = -1;
  for (int i = 0; i < 256; ++i) {
    const int dr = pPalette[i].r - c.r, dg = pPalette[i].g - c.g, db = pPalette[i].b - c.b;
    const int nDist = dr * dr + dg * dg + db * db;
    // A negative best distance means that no entry has been taken yet. Real distances run from 0
    // to 3 * 255 * 255 = 195075, which fits an int.
    if (nBestDist < 0 || nDist < nBestDist) {
      nBest = i;
      nBestDist = nDist;
    }
  }
  return nBest;
}

eBmpConvert ConvertBmpBytes(const uint8_t* pData, size_t nSize, const BmpConverter& conv,
                            std::vector<uint8_t>& vOut) {
  // Emptied first, so a refused input leaves no bytes of an earlier call. For the same reason
  // pData must not point into vOut.
  vOut.clear();
  BmpHeader h;
  if (ReadBmpHeader(pData, nSize, h) != eBmpError::None || h.dwInfoSize < kInfoSize)
    return eBmpConvert::LoadFailed;
  // The depth is tested before compression and rows, so that a picture of another depth gets its
  // own message and not the general load error.
  if (h.wBitCount != 8) return eBmpConvert::Not8Bit;
  if (h.dwCompression != 0 || h.dwColorsUsed > kTableEntries || CheckBmpPixels(nSize, h) != eBmpError::None)
    return eBmpConvert::LoadFailed;
  BmpColor table[256];
  // With a 40-byte header the table starts at 54: 256 entries need the rows at 1078 or later,
  // while 16 entries end at 118.
  const int nTable = ReadBmpColorTable(pData, nSize, h, table);
  // The whole table lies in front of the rows.
  if (nTable < 1 || h.nTableOffset + 4u * static_cast<uint32_t>(nTable) > h.dwPixelOffset)
    return eBmpConvert::LoadFailed;
  if (conv.pConvPalette == nullptr || conv.pProjectPalette == nullptr) return eBmpConvert::LoadFailed;
  uint8_t map[256];
  if (!BuildPixelMap(conv, table, nTable, map)) return eBmpConvert::LoadFailed;

  // The checks above bound the rows well below 4 GB.
  const size_t nRow = static_cast<size_t>(h.nRowBytes);
  const size_t nRows = static_cast<size_t>(h.nHeight);
  // nRowBytes includes the filler up to a multiple of four: a picture 5 wide and 3 high has rows
  // of 8 bytes and gives 1078 + 24 = 1102 bytes.
  const size_t nOutSize = kBmpConvertPixelOffset + nRow * nRows;
  try {
    vOut.assign(nOutSize, 0);
  } catch (const std::bad_alloc&) {
    vOut.clear();
    return eBmpConvert::LoadFailed;
  }
  WriteHeaders(pData, h, static_cast<uint32_t>(nOutSize), vOut.data());
  WriteTable(conv, vOut.data() + 14 + kInfoSize);
  const size_t nWidth = static_cast<size_t>(h.nWidth);
  for (size_t r = 0; r < nRows; ++r) {
    const size_t nFrom = h.dwPixelOffset + r * nRow;
    // The last row's filler may be missing from the file: it stays 0.
    const size_t nHave = std::min(nRow, nSize - nFrom);
    const uint8_t* pIn = pData + nFrom;
    uint8_t* pOut = vOut.data() + kBmpConvertPixelOffset + r * nRow;
    for (size_t x = 0; x < nWidth; ++x) pOut[x] = map[pIn[x]];
    // Filler is copied without mapping, since it holds no pixels: for width 5 these are bytes 5 to
    // 7 of the row.
    if (nHave > nWidth) std::memcpy(pOut + nWidth, pIn + nWidth, nHave - nWidth);
  }
  return eBmpConvert::Done;
}

int ConvertBmpFile(const char* pOut, const char* pIn, const BmpConverter& conv) {
  std::vector<uint8_t> vIn, vOut;
  eBmpConvert e = eBmpConvert::LoadFailed;
  try {
    // The input is completely in memory before the output is opened, which is what lets pIn and
    // pOut be the same path. If loading fails, e keeps LoadFailed.
    if (LoadFileBytes(pIn, kBmpConvertReadMax, vIn)) e = ConvertBmpBytes(vIn.data(), vIn.size(), conv, vOut);
  } catch (const std::bad_alloc&) {
    e = eBmpConvert::LoadFailed;
  }
  if (e == eBmpConvert::Done && !WriteWhole(pOut, vOut)) e = eBmpConvert::OpenFailed;
  return e == eBmpConvert::Done ? 1 : Refuse(e, pOut, pIn);
}
