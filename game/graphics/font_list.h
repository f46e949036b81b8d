// The fonts the display restore reaches: every font registers itself here
// while it lives, so that a device loss and restore can release and re-make
// what each holds on the device.
#pragma once

#include <cstdint>
#include <list>

class cFontDeviceLink {
 public:
  virtual ~cFontDeviceLink() = default;
  // Direct3D device lost: OnLostDevice of the font's D3DX font and of its
  // sprite; each answers its result (0 success).
  virtual int32_t FontOnLostDevice() = 0;
  virtual int32_t SpriteOnLostDevice() = 0;
  // The display is back: the font makes again what it lost.
  virtual void Restore() = 0;
};

// In registration order.
extern std::list<cFontDeviceLink*> g_FontList;
