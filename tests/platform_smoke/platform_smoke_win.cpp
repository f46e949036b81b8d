// Checks that the chain the programs stand on works under this Windows:
// a window, a Direct3D 9 device that really draws, D3DX, DirectDraw,
// DirectSound, and code page 932 for the program's narrow texts.
#include <d3d9.h>
#include <d3dx9.h>
#include <ddraw.h>
#include <dsound.h>
#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>

namespace {

// Fixture that gives each test a window of its own, which stays hidden because nothing shows it:
// Direct3D, DirectDraw and DirectSound each need a window handle to bind to.
class PlatformSmoke : public ::testing::Test {
 protected:
  void SetUp() override {
    WNDCLASSA wc = {};
    wc.lpfnWndProc = DefWindowProcA;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "QvSmoke";
    // The class stays registered when the window goes, so for a later test in the same process
    // this call fails and CreateWindowA uses the class already there.
    RegisterClassA(&wc);
    hWnd_ = CreateWindowA("QvSmoke", "smoke", WS_OVERLAPPEDWINDOW, 0, 0, 640, 480, nullptr, nullptr,
                          wc.hInstance, nullptr);
    ASSERT_NE(hWnd_, nullptr);
  }
  void TearDown() override {
    // TearDown runs even after the assertion in SetUp has failed, when there is no window.
    if (hWnd_) DestroyWindow(hWnd_);
  }
  HWND hWnd_ = nullptr;
};

TEST_F(PlatformSmoke, Direct3D9ClearsAndReadsBackAPixel) {
  IDirect3D9* d3d = Direct3DCreate9(D3D_SDK_VERSION);
  ASSERT_NE(d3d, nullptr);
  D3DPRESENT_PARAMETERS pp = {};
  pp.Windowed = TRUE;
  pp.SwapEffect = D3DSWAPEFFECT_DISCARD;
  pp.BackBufferFormat = D3DFMT_X8R8G8B8;
  pp.BackBufferWidth = 640;
  pp.BackBufferHeight = 480;
  pp.hDeviceWindow = hWnd_;
  IDirect3DDevice9* dev = nullptr;
  HRESULT hr = d3d->CreateDevice(D3DADAPTER_DEFAULT, D3DDEVTYPE_HAL, hWnd_,
                                 D3DCREATE_SOFTWARE_VERTEXPROCESSING, &pp, &dev);
  ASSERT_EQ(hr, D3D_OK);

  ASSERT_EQ(dev->Clear(0, nullptr, D3DCLEAR_TARGET, D3DCOLOR_XRGB(0x12, 0x34, 0x56), 1.0f, 0), D3D_OK);
  IDirect3DSurface9* back = nullptr;
  ASSERT_EQ(dev->GetBackBuffer(0, 0, D3DBACKBUFFER_TYPE_MONO, &back), D3D_OK);
  IDirect3DSurface9* copy = nullptr;
  // GetRenderTargetData copies only into a system memory surface of the back buffer's own size and
  // format.
  ASSERT_EQ(dev->CreateOffscreenPlainSurface(640, 480, D3DFMT_X8R8G8B8, D3DPOOL_SYSTEMMEM, &copy, nullptr),
            D3D_OK);
  ASSERT_EQ(dev->GetRenderTargetData(back, copy), D3D_OK);
  D3DLOCKED_RECT lr;
  ASSERT_EQ(copy->LockRect(&lr, nullptr, D3DLOCK_READONLY), D3D_OK);
  // Pitch counts bytes and may exceed 640 * 4, so it is turned into DWORDs per row; with a pitch
  // of 2560 the index is 240 * 640 + 320 = 153920, the centre pixel.
  const DWORD pixel = static_cast<const DWORD*>(lr.pBits)[240 * (lr.Pitch / 4) + 320];
  copy->UnlockRect();
  // The top byte of X8R8G8B8 is undefined, so it is masked off. The three channels differ, which
  // would expose a swapped order.
  EXPECT_EQ(pixel & 0xFFFFFF, 0x123456u);

  ID3DXSprite* sprite = nullptr;
  EXPECT_EQ(D3DXCreateSprite(dev, &sprite), D3D_OK);
  if (sprite) sprite->Release();
  // Comes after the read-back, since D3DSWAPEFFECT_DISCARD leaves the back buffer undefined once
  // presented.
  EXPECT_EQ(dev->Present(nullptr, nullptr, nullptr, nullptr), D3D_OK);

  copy->Release();
  back->Release();
  dev->Release();
  d3d->Release();
}

TEST_F(PlatformSmoke, DirectDraw7Opens) {
  IDirectDraw7* dd = nullptr;
  ASSERT_EQ(DirectDrawCreateEx(nullptr, reinterpret_cast<void**>(&dd), IID_IDirectDraw7, nullptr), DD_OK);
  EXPECT_EQ(dd->SetCooperativeLevel(hWnd_, DDSCL_NORMAL), DD_OK);
  dd->Release();
}

TEST_F(PlatformSmoke, DirectSoundOpens) {
  IDirectSound* ds = nullptr;
  ASSERT_EQ(DirectSoundCreate(nullptr, &ds, nullptr), DS_OK);
  EXPECT_EQ(ds->SetCooperativeLevel(hWnd_, DSSCL_PRIORITY), DS_OK);
  ds->Release();
}

TEST(PlatformSmokeText, AnsiCodePageIs932) { EXPECT_EQ(GetACP(), 932u); }

TEST(PlatformSmokeText, Cp932LiteralConvertsToUtf16) {
  const char text[] = "ソ";
  // As UTF-8 the kana would take three bytes; two show that the compiler stored it in code page
  // 932.
  ASSERT_EQ(std::strlen(text), 2u);
  EXPECT_EQ(static_cast<unsigned char>(text[0]), 0x83);
  EXPECT_EQ(static_cast<unsigned char>(text[1]), 0x5C);
  wchar_t wide[4] = {};
  // The length -1 converts the terminator too, so one character counts as 2.
  ASSERT_EQ(MultiByteToWideChar(CP_ACP, MB_ERR_INVALID_CHARS, text, -1, wide, 4), 2);
  EXPECT_EQ(wide[0], 0x30BD);  // KATAKANA LETTER SO
}

}  // namespace

// The editor recognises the game program by its string resource 1.
TEST(PlatformSmokeResources, GameProgramCarriesItsMark) {
  // Mapped as data, the program runs no code but its resources can be read.
  HMODULE game = LoadLibraryExA(QV_GAME_EXE, nullptr, LOAD_LIBRARY_AS_DATAFILE);
  ASSERT_NE(game, nullptr) << QV_GAME_EXE;
  char text[16] = {};
  // The count returned leaves out the terminator.
  EXPECT_EQ(LoadStringA(game, 1, text, sizeof(text)), 4);
  EXPECT_STREQ(text, "GAME");
  FreeLibrary(game);
}
