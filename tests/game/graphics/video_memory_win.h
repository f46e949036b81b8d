// The test program's texture loaders stand between the drawing layer and
// D3DX (in front of the library's functions in its table), so that a test
// can make video memory run out.
#pragma once

namespace qvtest {

// While set, every video-memory texture (render target or managed) fails
// with D3DERR_OUTOFVIDEOMEMORY; system-memory textures are made as ever.
void SetVideoMemoryFull(bool bFull);

}  // namespace qvtest
