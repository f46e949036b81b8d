/*
 * Puts a display window and the sample pictures in place for each test, then gives the tests ways
 * to compare what a surface holds. SetUp and TearDown bracket a test, which starts one back end
 * itself and then loads entries of the global g_OffScreen. ReadPixels and PixelBits choose the
 * back end by lpDT: a texture when it is set, the DirectDraw surface otherwise. ExpectSameAsLoop
 * builds on both to check a drawing against a plain memory loop.
 */
#include "tests/game/graphics/offscreen_fixture_win.h"

#include <d3d9.h>

#include <filesystem>

#include "game/graphics/dd_display_win.h"
#include "game/graphics/dd_surface_win.h"
#include "game/graphics/offscreen_table.h"
#include "game/graphics/sd_lock_win.h"
#include "tests/game/graphics/video_memory_win.h"
#include "tests/support/temp_dir.h"

namespace qvtest {

namespace fs = std::filesystem;

void OffscreenTest::SetUp() {
  // Each test shows and activates a display window: on the shared screen
  // that would take the focus from the dialogs of the tests running beside.
  if (!OnOwnScreen()) GTEST_SKIP() << "runs on the screens of its own (the _16bit and _640 entries)";
  // The paths below are relative, so the pictures land in whatever folder is current once the base
  // SetUp is done.
  DisplayTest::SetUp();
  fs::create_directory("bmp");
  // The iterator does not descend: files in a subfolder such as bmp\plt are not copied here.
  for (const fs::directory_entry& e : fs::directory_iterator(fs::path(QV_SAMPLE_PROJECT) / "bmp")) {
    if (e.is_regular_file()) fs::copy_file(e.path(), fs::path("bmp") / e.path().filename());
  }
}

void OffscreenTest::TearDown() {
  // gtest runs TearDown after a skipped SetUp too, when the base SetUp never ran.
  if (hWnd_ == nullptr) return;
  SetVideoMemoryFull(false);
  DisplayTest::TearDown();
  // Blanking overwrites the surface pointers, so it has to come after the base teardown.
  for (DDSURFACEDATA& sd : g_OffScreen) sd = DDSURFACEDATA{};
}

bool OffscreenTest::StartDirect3D() {
  // The first argument picks the back end (1 here, 0 for DirectDraw) and the last is 1 for a
  // window; a failed start is released before reporting false.
  if (Init(1, Direct3DWindowBpp(), 1)) return true;
  DDRelease();
  return false;
}

bool OffscreenTest::StartDirectDraw() {
  return Init(0, DesktopBpp(), 1);
}

bool OffscreenTest::Load(std::initializer_list<int> entries) {
  const std::vector<int> v(entries);
  return DDLoadOffScreens(g_OffScreen, v.data(), static_cast<int>(v.size()));
}

int PixelBits(const DDSURFACEDATA& sd) {
  if (sd.lpDT != nullptr) {
    const D3DFORMAT fmt = sd.lpDT->Desc.Format;
    return fmt == D3DFMT_A8R8G8B8 || fmt == D3DFMT_X8R8G8B8 ? 32 : 16;
  }
  DDSURFACEDESC2 desc = {};
  // DirectDraw reads dwSize to tell the struct's version and refuses a description without it.
  desc.dwSize = sizeof(desc);
  sd.lpDDS->lpSurface->GetSurfaceDesc(&desc);
  return static_cast<int>(desc.ddpfPixelFormat.dwRGBBitCount);
}

uint32_t TexelArgb(uint32_t dwTexel, int nBits) {
  if (nBits == 32) return dwTexel;
  // The top bits are repeated below so that the full range is reached: 31 gives 248 | 7 = 255, 16
  // gives 128 | 4 = 132.
  const auto widen = [](uint32_t c) { return c << 3 | c >> 2; };
  return (dwTexel & 0x8000 ? 0xFF000000u : 0) | widen(dwTexel >> 10 & 31) << 16 |
         widen(dwTexel >> 5 & 31) << 8 | widen(dwTexel & 31);
}

std::vector<uint32_t> ReadPixels(DDSURFACEDATA& sd) {
  std::vector<uint32_t> v;
  const uint8_t* pBits = nullptr;
  ptrdiff_t nPitch = 0;
  IDirect3DSurface9* pLocked = nullptr;
  DDSURFACEDESC2 desc = {};
  if (sd.lpDT != nullptr) {
    DTDATA& dt = *sd.lpDT;
    pLocked = dt.lpSurface;
    if (dt.bRenderTarget) {
      // A render target is not generally lockable, so its pixels are first copied to a system
      // memory surface.
      if (FAILED(lpDevice->GetRenderTargetData(dt.lpSurface, dt.lpSystemSurface))) return v;
      pLocked = dt.lpSystemSurface;
    }
    D3DLOCKED_RECT lr = {};
    if (pLocked == nullptr || FAILED(pLocked->LockRect(&lr, nullptr, D3DLOCK_READONLY))) return v;
    pBits = static_cast<const uint8_t*>(lr.pBits);
    nPitch = lr.Pitch;
  } else {
    desc.dwSize = sizeof(desc);
    if (sd.lpDDS->lpSurface->Lock(nullptr, &desc, DDLOCK_WAIT | DDLOCK_READONLY, nullptr) != DD_OK) return v;
    pBits = static_cast<const uint8_t*>(desc.lpSurface);
    nPitch = desc.lPitch;
  }
  const int nBits = PixelBits(sd);
  for (int32_t y = 0; y < sd.nHeight; ++y) {
    // Rows are nPitch bytes apart, which may exceed the visible width; the result is packed, with
    // pixel (x, y) at y * nWidth + x.
    const uint8_t* pRow = pBits + y * nPitch;
    for (int32_t x = 0; x < sd.nWidth; ++x) {
      if (nBits == 32)
        v.push_back(reinterpret_cast<const uint32_t*>(pRow)[x]);
      else if (nBits == 16)
        v.push_back(reinterpret_cast<const uint16_t*>(pRow)[x]);
      else
        v.push_back(pRow[x]);
    }
  }
  // Only the DirectDraw path gets here with pLocked null, as the other one has returned by then.
  if (pLocked != nullptr)
    pLocked->UnlockRect();
  else
    sd.lpDDS->lpSurface->Unlock(nullptr);
  return v;
}

BmpImage DecodeFile(const std::string& path) {
  const std::string bytes = ReadFileBytes(path);
  BmpImage img;
  DecodeBmp(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), img, true);
  return img;
}

void ExpectSameAsLoop(DDSURFACEDATA& dest, DDSURFACEDATA& src, const std::function<void()>& draw,
                      const std::function<void(const SurfaceView& d, const SurfaceView& s)>& loop) {
  std::vector<uint32_t> vSrc = ReadPixels(src), vDest = ReadPixels(dest);
  // The depth of src is used for both surfaces, so they must share it.
  const int nBits = PixelBits(src);
  auto view = [&](std::vector<uint32_t>& v, std::vector<uint8_t>& bytes, DDSURFACEDATA& sd) {
    bytes.resize(v.size() * nBits / 8);
    for (size_t i = 0; i < v.size(); ++i) std::memcpy(&bytes[i * nBits / 8], &v[i], nBits / 8);
    cSDLock lock(&sd);
    SurfaceView sv = lock.View();
    // Only size and layout come from the locked surface; the pixels are the packed copy, which
    // stays valid after the lock ends.
    sv.pBits = bytes.data();
    sv.nPitch = sd.nWidth * nBits / 8;
    return sv;
  };
  std::vector<uint8_t> bSrc, bDest;
  const SurfaceView s = view(vSrc, bSrc, src), d = view(vDest, bDest, dest);
  // Both copies were taken before this, so the loop starts from the same pixels as the drawing.
  draw();
  loop(d, s);
  const std::vector<uint32_t> vGot = ReadPixels(dest);
  ASSERT_EQ(vGot.size(), vDest.size());
  for (size_t i = 0; i < vGot.size(); ++i) {
    uint32_t dwWant = 0;
    std::memcpy(&dwWant, &bDest[i * nBits / 8], nBits / 8);
    ASSERT_EQ(vGot[i], dwWant) << "pixel " << i % dest.nWidth << "," << i / dest.nWidth;
  }
}

}  // namespace qvtest
