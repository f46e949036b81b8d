// The sample project's 256 colours, the layout every picture of the project
// is painted for:
//   0        the transparent colour (0, 177, 0), used by no other entry;
//   1-9      the system's static colours of an 8-bit display;
//   10-15    the line colours (black, greys, white, and 15 black again:
//            the editor's mask colour);
//   16-207   the free colours: twelve groups of sixteen shades, group 1
//            grey (16 black to 31 white), groups 2-12 hues from red round
//            to magenta, each from dark (level 0) to light (level 15); the
//            8-bit palette variations recolour these groups;
//   208-239  the hit-range colours, eight colours of four shades;
//   240-245  the text-box frame (240), text (241) and interface colours;
//   246-255  the system's static colours of the top of an 8-bit display.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

struct cRgb {
  uint8_t r, g, b;
  bool operator==(const cRgb& o) const { return r == o.r && g == o.g && b == o.b; }
};

using cPaletteColors = std::array<cRgb, 256>;

// Colour numbers the pictures use.
namespace pal {
constexpr uint8_t kClear = 0;
constexpr uint8_t kBlack = 10;
constexpr uint8_t kDarkGrey = 11;
constexpr uint8_t kGrey = 12;
constexpr uint8_t kLightGrey = 13;
constexpr uint8_t kWhite = 14;
constexpr uint8_t kOutline = 15;
constexpr uint8_t kFrame = 240;
constexpr uint8_t kText = 241;
constexpr uint8_t kUiDark = 242;
constexpr uint8_t kUiBlue = 243;
constexpr uint8_t kGold = 244;
constexpr uint8_t kPink = 245;
constexpr uint8_t kButtonFace = 7;  // the static (192, 192, 192) of the tool bars
// The hue groups of the free colours.
enum : int {
  kGreyGroup = 1,
  kRed,
  kOrange,
  kYellow,
  kLime,
  kGreen,
  kTeal,
  kCyan,
  kSky,
  kBlue,
  kPurple,
  kMagenta,
};
// Free colour: group 1-12, level 0 (dark) to 15 (light).
inline uint8_t Shade(int nGroup, int nLevel) {
  return static_cast<uint8_t>(16 * nGroup + nLevel);
}
// Hit-range colour c (0-7), shade s (0-3).
inline uint8_t HitColor(int nColor, int nShade) {
  return static_cast<uint8_t>(208 + 4 * nColor + nShade);
}
}  // namespace pal

// The palette as "bmp\\plt\\Palette.bmp" carries it.
const cPaletteColors& ProjectPalette();

// The palette of 8-bit variation n (0-23): for n below 12 group k takes the
// colours of group ((k - 1 + n) mod 12) + 1, from 12 on every group takes
// those of group n - 11; the other entries stay.
cPaletteColors VariationPalette(int nVariation);

// The 65536-byte half-blend table of a palette: entry [i × 256 + j] is the
// colour nearest to the even mix of i and j among the entries that an 8-bit
// display keeps (10-245), except that a mix with colour 0 (transparent) is
// the other colour and a colour mixed with itself stays.
std::vector<uint8_t> HalfBlendTable(const cPaletteColors& colors);
