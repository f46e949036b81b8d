#include "tools/sample_project/bmp_file.h"

#include <cstdint>

namespace {

void Put16(std::string& out, uint32_t v) {
  out += static_cast<char>(v & 0xFF);
  out += static_cast<char>((v >> 8) & 0xFF);
}

void Put32(std::string& out, uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}

}  // namespace

std::string EncodeBmp8(const cCanvas& canvas, const cPaletteColors& colors) {
  const uint32_t kHeaders = 14 + 40 + 256 * 4;
  const uint32_t nStride = (static_cast<uint32_t>(canvas.Width()) + 3) & ~3u;
  const uint32_t nImage = nStride * static_cast<uint32_t>(canvas.Height());
  std::string out;
  out.reserve(kHeaders + nImage);
  out += "BM";
  Put32(out, kHeaders + nImage);
  Put32(out, 0);
  Put32(out, kHeaders);
  Put32(out, 40);
  Put32(out, static_cast<uint32_t>(canvas.Width()));
  Put32(out, static_cast<uint32_t>(canvas.Height()));
  Put16(out, 1);  // planes
  Put16(out, 8);  // bits per pixel
  Put32(out, 0);  // no compression
  Put32(out, nImage);
  Put32(out, 2835);  // 72 dots per inch
  Put32(out, 2835);
  Put32(out, 256);  // colours used
  Put32(out, 0);
  for (const cRgb& c : colors) {
    out += static_cast<char>(c.b);
    out += static_cast<char>(c.g);
    out += static_cast<char>(c.r);
    out += '\0';
  }
  for (int y = canvas.Height() - 1; y >= 0; --y) {
    const uint8_t* row = &canvas.Pixels()[static_cast<size_t>(y) * canvas.Width()];
    out.append(reinterpret_cast<const char*>(row), static_cast<size_t>(canvas.Width()));
    out.append(nStride - static_cast<uint32_t>(canvas.Width()), '\0');
  }
  return out;
}
