/*
 * Keeps only a map from a surface's kind and index to its size: creating or loading sets an entry,
 * releasing removes it, and the size query reads it.
 */
#include "game/headless/harness_draw_sink.h"

#include <cstdio>
#include <vector>

#include "base/platform.h"
#include "framework/pictures/bmp_decode.h"

int cHarnessDrawSink::SurfaceSize(const cSurfaceRef& surface, int32_t& nWidth, int32_t& nHeight) const {
  const auto it = m_Sizes.find({surface.nKind, surface.nIndex});
  const bool bHeld = it != m_Sizes.end();
  nWidth = bHeld ? it->second.first : 0;
  nHeight = bHeld ? it->second.second : 0;
  return bHeld ? 1 : 0;
}

int cHarnessDrawSink::CreateSurface(const cSurfaceRef& surface, int32_t nWidth, int32_t nHeight, int) {
  if (nWidth <= 0 || nHeight <= 0) return 0;
  m_Sizes[{surface.nKind, surface.nIndex}] = {nWidth, nHeight};
  return 1;
}

int cHarnessDrawSink::LoadPicture(const cSurfaceRef& surface, const std::string& strPath, int) {
  // The old entry goes first, so a failed load leaves no surface rather than one of the former
  // size.
  ReleaseSurface(surface);
  FILE* f = PlatformOpenFile(strPath.c_str(), "rb");
  if (f == nullptr) return 0;
  std::vector<uint8_t> v(64);
  // Cut to the bytes really read, so that a short file is judged by its true length.
  v.resize(std::fread(v.data(), 1, v.size(), f));
  std::fclose(f);
  BmpHeader h;
  if (ReadBmpHeader(v.data(), v.size(), h) != eBmpError::None) return 0;
  return CreateSurface(surface, h.nWidth, h.nHeight, 0);
}

void cHarnessDrawSink::ReleaseSurface(const cSurfaceRef& surface) {
  m_Sizes.erase({surface.nKind, surface.nIndex});
}
