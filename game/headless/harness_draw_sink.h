// The drawing of the native stage harness: no pixels, but the surfaces the
// play makes and loads (messages, pictures, the scenes' windows) are held
// with their sizes as the display holds them, so that what depends on them
// (a message that cannot be made closes the game, a picture's size) goes
// as on a display. A bench derives from it to count the drawing.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "game/graphics/draw_sink.h"

class cHarnessDrawSink : public cNullDrawSink {
 public:
  int SurfaceSize(const cSurfaceRef& surface, int32_t& nWidth, int32_t& nHeight) const override;
  int CreateSurface(const cSurfaceRef& surface, int32_t nWidth, int32_t nHeight, int bSystem) override;
  // The picture's size from its BMP header: 0 when it is not a picture.
  int LoadPicture(const cSurfaceRef& surface, const std::string& strPath, int bSystem) override;
  void ReleaseSurface(const cSurfaceRef& surface) override;

 private:
  std::map<std::pair<int32_t, int32_t>, std::pair<int32_t, int32_t>> m_Sizes;
};
