// The palettes and settings the converter's hand-made files were made for
// (tests/fixtures/editor/bmp_convert): a grey ramp as the conversion
// palette, a project palette that differs in every entry, transparent
// number 4 and line colour 5 becoming 12.
#pragma once

#include <string>
#include <vector>

#include "editor/shell/bmp_convert.h"
#include "tests/support/hex_fixture.h"

namespace qvtest {

inline std::vector<BmpColor> GreyRamp() {
  std::vector<BmpColor> v(256);
  for (int i = 0; i < 256; ++i) v[i].b = v[i].g = v[i].r = static_cast<uint8_t>(i);
  return v;
}

inline std::vector<BmpColor> ProjectColours() {
  std::vector<BmpColor> v(256);
  for (int i = 0; i < 256; ++i) {
    v[i].b = static_cast<uint8_t>(255 - i);
    v[i].r = static_cast<uint8_t>(i);
    v[i].a = 7;
  }
  return v;
}

struct ConvertFixture {
  std::vector<BmpColor> conv = GreyRamp();
  std::vector<BmpColor> project = ProjectColours();
  BmpConverter converter;

  ConvertFixture(const ConvertFixture&) = delete;
  ConvertFixture& operator=(const ConvertFixture&) = delete;
  ConvertFixture() {
    converter.settings.bTrans = 1;
    converter.settings.nTransColor = 4;
    converter.settings.bReplaceLine = 1;
    converter.settings.nLineIn = 5;
    converter.settings.nLineOut = 12;
    converter.pConvPalette = conv.data();
    converter.pProjectPalette = project.data();
    const BmpColor* p = conv.data();
    converter.nearest = [p](const BmpColor& c) { return NearestBySquares(p, c); };
  }
};

inline std::string ConvertInput() {
  return HexFixture("editor/bmp_convert/in_3x2.bmp.hex");
}
inline std::string ConvertExpected() {
  return HexFixture("editor/bmp_convert/out_3x2.bmp.hex");
}

}  // namespace qvtest
