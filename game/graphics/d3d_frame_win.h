// The Direct3D frame state: what the drawing layer keeps between draws.
// Without a Direct3D context every call answers neutrally.
#pragma once

#include <cstdint>

// Adjusts a surface size to what the device accepts as a texture (powers
// of two, square), by the device's caps.
void D3DTexSize(int32_t& nWidth, int32_t& nHeight);
// 1 when the device holds textures of this size; each side that does not
// fit writes its report line, and gives 0.
int D3DCheckTexSize(int32_t nWidth, int32_t nHeight);
