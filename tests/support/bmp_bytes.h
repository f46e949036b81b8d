// A small BMP writer for tests and fuzz seeds: any header kind, depth,
// compression field and colour table, with the pixels given by a function,
// so that a test states the picture it expects next to the file it reads.
#pragma once

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "framework/pictures/pixel_view.h"

namespace qvtest {

struct BmpSpec {
  int32_t nWidth = 1;
  int32_t nHeight = 1;  // negative: rows stored top-down
  uint16_t wBits = 24;
  uint32_t dwInfoSize = 40;  // 12, 40, 52, 56, 108 or 124
  uint32_t dwCompression = 0;
  uint32_t dwColorsUsed = 0;
  std::vector<BmpColor> vTable;  // written as it stands
  uint32_t dwMask[4] = {};       // red, green, blue, alpha for bit fields
  // The stored value of the pixel at (x, y), y = 0 being the top row: an
  // index, a 16-bit word, 0xRRGGBB for 24 bits, a 32-bit word for 32 bits.
  std::function<uint32_t(int32_t, int32_t)> pixel = [](int32_t, int32_t) { return 0u; };
  // Extra bytes between the headers and the table and after the table.
  uint32_t nGap = 0;
};

inline void PutLe(std::string& s, uint32_t v, int nBytes) {
  for (int i = 0; i < nBytes; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

inline std::string MakeBmp(const BmpSpec& spec) {
  const bool bCore = spec.dwInfoSize == 12;
  const int32_t nRows = spec.nHeight < 0 ? -spec.nHeight : spec.nHeight;
  const uint32_t nStride = (static_cast<uint32_t>(spec.nWidth) * spec.wBits + 31) / 32 * 4;
  const bool bOuterMasks = spec.dwInfoSize == 40 && spec.dwCompression == 3;
  const uint32_t nEntry = bCore ? 3 : 4;
  const uint32_t nOffset = 14 + spec.dwInfoSize + (bOuterMasks ? 12 : 0) + spec.nGap +
                           static_cast<uint32_t>(spec.vTable.size()) * nEntry;
  std::string s = "BM";
  PutLe(s, nOffset + nStride * static_cast<uint32_t>(nRows), 4);
  PutLe(s, 0, 4);
  PutLe(s, nOffset, 4);
  PutLe(s, spec.dwInfoSize, 4);
  if (bCore) {
    PutLe(s, static_cast<uint32_t>(spec.nWidth), 2);
    PutLe(s, static_cast<uint32_t>(spec.nHeight), 2);
    PutLe(s, 1, 2);
    PutLe(s, spec.wBits, 2);
  } else {
    PutLe(s, static_cast<uint32_t>(spec.nWidth), 4);
    PutLe(s, static_cast<uint32_t>(spec.nHeight), 4);
    PutLe(s, 1, 2);
    PutLe(s, spec.wBits, 2);
    PutLe(s, spec.dwCompression, 4);
    PutLe(s, nStride * static_cast<uint32_t>(nRows), 4);
    PutLe(s, 2835, 4);
    PutLe(s, 2835, 4);
    PutLe(s, spec.dwColorsUsed, 4);
    PutLe(s, 0, 4);
    for (uint32_t n = 40; n < spec.dwInfoSize; n += 4) {
      const uint32_t i = (n - 40) / 4;
      PutLe(s, i < 4 ? spec.dwMask[i] : (i == 4 ? 0x73524742u : 0), 4);  // masks, then "sRGB"
    }
    if (bOuterMasks) {
      for (int i = 0; i < 3; ++i) PutLe(s, spec.dwMask[i], 4);
    }
  }
  s.append(spec.nGap, '\0');
  for (const BmpColor& c : spec.vTable) {
    s.push_back(static_cast<char>(c.b));
    s.push_back(static_cast<char>(c.g));
    s.push_back(static_cast<char>(c.r));
    if (!bCore) s.push_back(static_cast<char>(c.a));
  }
  for (int32_t r = 0; r < nRows; ++r) {
    const int32_t y = spec.nHeight < 0 ? r : nRows - 1 - r;
    std::string row(nStride, '\0');
    for (int32_t x = 0; x < spec.nWidth; ++x) {
      const uint32_t v = spec.pixel(x, y);
      switch (spec.wBits) {
        case 1:
          row[x / 8] = static_cast<char>(row[x / 8] | ((v & 1) << (7 - x % 8)));
          break;
        case 4:
          row[x / 2] = static_cast<char>(row[x / 2] | ((v & 15) << (x % 2 ? 0 : 4)));
          break;
        case 8:
          row[x] = static_cast<char>(v);
          break;
        default: {
          std::string px;
          PutLe(px, v, spec.wBits / 8);
          row.replace(static_cast<size_t>(x) * (spec.wBits / 8), px.size(), px);
        }
      }
    }
    s += row;
  }
  return s;
}

// A table of n distinct colours: entry i is (i, 255 - i, i * 7) as blue,
// green, red, with reserved byte i ^ 0x5A.
inline std::vector<BmpColor> DistinctTable(int n) {
  std::vector<BmpColor> v(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    v[i].b = static_cast<uint8_t>(i);
    v[i].g = static_cast<uint8_t>(255 - i);
    v[i].r = static_cast<uint8_t>(i * 7);
    v[i].a = static_cast<uint8_t>(i ^ 0x5A);
  }
  return v;
}

inline const uint8_t* Bytes(const std::string& s) {
  return reinterpret_cast<const uint8_t*>(s.data());
}

}  // namespace qvtest
