/*
 * Builds a whole BMP file in one string: headers, palette, then pixel rows, appended strictly in
 * file order because the sizes and offsets are written before the data they describe.
 */
#include "tools/sample_project/bmp_file.h"

#include <cstdint>

#include "tools/sample_project/byte_order.h"

std::string EncodeBmp8(const cCanvas& canvas, const cPaletteColors& colors) {
  const uint32_t kHeaders = 14 + 40 + 256 * 4;
  // Rounds the width up to a multiple of four: 5 becomes 8, while 8 stays 8.
  const uint32_t nStride = (static_cast<uint32_t>(canvas.Width()) + 3) & ~3u;
  const uint32_t nImage = nStride * static_cast<uint32_t>(canvas.Height());
  std::string out;
  out.reserve(kHeaders + nImage);
  out += "BM";
  PutLe32(out, kHeaders + nImage);
  PutLe32(out, 0);
  // Offset of the first pixel, 1078, which holds only if colors supplies exactly 256 entries.
  PutLe32(out, kHeaders);
  PutLe32(out, 40);
  PutLe32(out, static_cast<uint32_t>(canvas.Width()));
  PutLe32(out, static_cast<uint32_t>(canvas.Height()));
  PutLe16(out, 1);  // planes
  PutLe16(out, 8);  // bits per pixel
  PutLe32(out, 0);  // no compression
  PutLe32(out, nImage);
  PutLe32(out, 2835);  // 72 dots per inch
  PutLe32(out, 2835);
  PutLe32(out, 256);  // colours used
  PutLe32(out, 0);
  for (const cRgb& c : colors) {
    out += static_cast<char>(c.b);
    out += static_cast<char>(c.g);
    out += static_cast<char>(c.r);
    out += '\0';
  }
  // The height is written as a positive number, which in BMP means the bottom row is stored first.
  for (int y = canvas.Height() - 1; y >= 0; --y) {
    const uint8_t* row = &canvas.Pixels()[static_cast<size_t>(y) * canvas.Width()];
    out.append(reinterpret_cast<const char*>(row), static_cast<size_t>(canvas.Width()));
    out.append(nStride - static_cast<uint32_t>(canvas.Width()), '\0');
  }
  return out;
}
