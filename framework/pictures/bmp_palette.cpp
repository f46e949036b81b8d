/*
 * Keeps the palette and transparency settings in globals and reads colour tables from BMP files. A
 * path is made absolute, the start of the file is read into memory, and the BMP header reader
 * finds the table there. The palette must be loaded before the two index setters run, because they
 * search it for their colour.
 */
#include "framework/pictures/bmp_palette.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "base/path_util.h"
#include "base/platform.h"
#include "framework/pictures/bmp_decode.h"

BmpColor g_ProjectPalette[256];
uint8_t g_byTransIndex = 0;
uint8_t g_byMaskIndex = 0;
BmpColor g_TransColor;

namespace {

// Headers and a whole table fit in this; a table that lies further on is
// no colour table a palette file has.
const size_t kPaletteReadMax = 64 * 1024;

// Searches upward, so of duplicate colours the lowest index wins. Without a match byIndex keeps
// its old value.
bool FindColor(const BmpColor& color, uint8_t& byIndex) {
  for (int i = 0; i < 256; ++i) {
    if (g_ProjectPalette[i].SameRgb(color)) {
      byIndex = static_cast<uint8_t>(i);
      return true;
    }
  }
  return false;
}

}  // namespace

bool LoadProjectPalette(const char* pPath) {
  return LoadBmpPalette(g_ProjectPalette, pPath) != 0;
}

void SetTransIndex(const BmpColor& entry) {
  FindColor(entry, g_byTransIndex);
}

void SetMaskIndex(const BmpColor& color) {
  FindColor(color, g_byMaskIndex);
}

void SetTransColor(const BmpColor& color) {
  g_TransColor = color;
}

int BmpPaletteFromBytes(BmpColor* pTable, const uint8_t* pData, size_t nSize) {
  BmpHeader h;
  if (ReadBmpHeader(pData, nSize, h) != eBmpError::None) return 0;
  // Only the entries the file has are written; with a table of 16, entries 16 to 255 of pTable
  // keep their former colours.
  return ReadBmpColorTable(pData, nSize, h, pTable) < 0 ? 0 : 1;
}

int LoadBmpPalette(BmpColor* pTable, const char* pPath) {
  std::string strPath = pPath;
  if (!PathToAbsolute(strPath)) return 0;
  std::vector<uint8_t> vBytes;
  // The file may be cut at the limit, rows included: the header reader does not look at the rows.
  if (!LoadFileBytes(strPath.c_str(), kPaletteReadMax, vBytes)) return 0;
  return BmpPaletteFromBytes(pTable, vBytes.data(), vBytes.size());
}

void DibColorTable(BmpColor* pTable) {
  for (int i = 0; i < 256; ++i) pTable[i] = g_ProjectPalette[i];
  pTable[0].b = pTable[0].g = pTable[0].r = 0;
  pTable[255].b = pTable[255].g = pTable[255].r = 255;
}

int LoadFileBytes(const char* pPath, size_t nMax, std::vector<uint8_t>& vBytes) {
  vBytes.clear();
  FILE* fp = PlatformOpenFile(pPath, "rb");
  if (fp == nullptr) return 0;
  uint8_t buf[16384];
  bool bOk = true;
  while (vBytes.size() < nMax) {
    const size_t nWant = std::min(sizeof(buf), nMax - vBytes.size());
    const size_t n = std::fread(buf, 1, nWant, fp);
    vBytes.insert(vBytes.end(), buf, buf + n);
    // A short read means the end of the file or an error, and only ferror tells them apart.
    if (n < nWant) {
      bOk = !std::ferror(fp);
      break;
    }
  }
  std::fclose(fp);
  if (!bOk) vBytes.clear();
  return bOk ? 1 : 0;
}
