// The bitmap converter's work: an 8-bit BMP picture moved onto the
// project's colour layout. Every pixel takes the conversion palette's entry
// nearest to its colour, numbers 1..15 and 208..255 (the line colours and
// the project's own colours) avoided; an optional transparent number
// becomes 0 and an optional line colour a chosen number. The output's
// colour table is the conversion palette with the project palette's line
// colours (10..15) and entries 208..239.
//
// The input is an outside file: its headers and rows are checked through
// the BMP decoder before anything is allocated, and the output reaches its
// name only when it was written whole, so a failed conversion leaves the
// target (and an input converted in place) as it was.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "framework/pictures/pixel_view.h"

class cEditConfig;

struct BmpConvertSettings {
  int32_t bTrans = 1;  // the transparent number becomes 0
  int32_t nTransColor = 0;
  int32_t bReplaceLine = 0;  // the line number becomes nLineOut
  int32_t nLineIn = 1;
  int32_t nLineOut = 15;

  static BmpConvertSettings From(const cEditConfig& config);
};

// The index of the conversion palette entry nearest to a colour, or -1
// when it cannot be told (the platform's palette could not be made).
using NearestColorFn = std::function<int(const BmpColor&)>;

struct BmpConverter {
  BmpConvertSettings settings;
  const BmpColor* pConvPalette = nullptr;     // 256 entries
  const BmpColor* pProjectPalette = nullptr;  // 256 entries
  NearestColorFn nearest;
};

enum class eBmpConvert {
  Done,
  LoadFailed,  // unreadable, damaged or of a form the converter does not take
  Not8Bit,     // a picture of another depth
  OpenFailed,  // the output could not be written
};

// Where the converted rows start: the headers and a full colour table.
const uint32_t kBmpConvertPixelOffset = 14 + 40 + 256 * 4;
// Files are read up to this size; pixels beyond it count as missing. It
// holds the largest picture the decoder takes, with its row fillers.
const size_t kBmpConvertReadMax = 80u * 1024 * 1024;

// Squared RGB distance, the lowest index on ties: the platform's choice
// where no GDI palette is at hand.
int NearestBySquares(const BmpColor* pPalette, const BmpColor& c);

// The converted file's bytes from the input's. The headers are the input's
// when it has the standard form (a 40-byte information header, 256
// colours, rows at kBmpConvertPixelOffset); otherwise they are made
// consistent with the output (that offset and size, a 40-byte header, 256
// colours), the input's other fields kept. The rows stay in their stored
// order with their filler bytes.
eBmpConvert ConvertBmpBytes(const uint8_t* pData, size_t nSize, const BmpConverter& conv,
                            std::vector<uint8_t>& vOut);

// Converts the file pIn into pOut (the same path converts in place): 1, or
// 0 after the error box "%s のロードに失敗！" or "%s は256色ではありません！"
// (input path) or "%s のオープンに失敗！" (output path).
int ConvertBmpFile(const char* pOut, const char* pIn, const BmpConverter& conv);
