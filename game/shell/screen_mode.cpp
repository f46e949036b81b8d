/*
 * Settles window or full screen and vertical sync first, then the depth, whose default depends on
 * the window choice, and checks the combination last. A refusal is reported in box while the other
 * fields stay filled in, so a caller has to look at box before using them. The texts are the
 * messages for refused modes and for display start-up problems.
 */
#include "game/shell/screen_mode.h"

const char kScreenModeWindowDepthText[] =
    "画面モードが不正です！\nウインドウモードではSystem.iniの設定と画面の色の設定を合わせて下さい！";
const char kScreenModeInvalidText[] = "画面モードが不正です！\nSystem.iniと画面の設定を見直して下さい！";
const char kFullScreenRefusedLine[] = "全画面にできないため、ウインドウで起動します";
const char kNoDisplayText[] = "画面を開始できませんでした。\n詳しくは Report_Game.txt をご覧下さい。";
const char kNoD3DXText[] =
    "Direct3D に必要な d3dx9_43.dll が見つかりません。このまま DirectDraw で描画します。\n"
    "Direct3D で描画するには、Microsoft の「DirectX エンド ユーザー "
    "ランタイム」をインストールして下さい。\n\n"
    "d3dx9_43.dll, which Direct3D needs, is missing: the game draws with DirectDraw.\n"
    "To draw with Direct3D, install Microsoft's DirectX End-User Runtime.";
const char kNoD3DXCaption[] = "Direct3D";

namespace {

// The full-screen depth a "Bpp" of 0 stands for.
int32_t FullScreenDepth(const cScreenModeAsk& ask) {
  if (ask.nDirect3D != 0) return ask.nD3DFullBpp == 1 ? 16 : 32;
  if (ask.nDDFullBpp == 1) return 16;
  // 8 bits only for a project with a palette.
  if (ask.nDDFullBpp == 2 && ask.nColorMode == 0) return 8;
  return 32;
}

}  // namespace

cScreenMode ChooseScreenModeFor(const cScreenModeAsk& ask) {
  cScreenMode mode = {};
  mode.nVSync = ask.nVSync;
  const bool bDirect3D = ask.nDirect3D != 0;
  if (bDirect3D) {
    mode.bWindowMode = ask.nWindowMode != 0 ? 1 : 0;
    if (mode.nVSync >= 2) mode.nVSync = 1;
  } else if (ask.nWindowMode != 0) {
    // A DirectDraw window copies its picture; it never waits for the display.
    mode.bWindowMode = 1;
    mode.nVSync = 0;
  } else {
    mode.bWindowMode = 0;
    // Only full-screen DirectDraw gets here: a setting of 2 or more becomes 0 on Windows 6.0 and
    // later, and 1 before it.
    if (mode.nVSync >= 2) mode.nVSync = ask.bWindows6 ? 0 : 1;
  }

  if (ask.nBpp != 0)
    mode.nBpp = ask.nBpp;
  else
    mode.nBpp = mode.bWindowMode ? ask.nDesktopBpp : FullScreenDepth(ask);

  const bool bDepthKnown = mode.nBpp == 16 || mode.nBpp == 32;
  const bool bPaletteDepth = mode.nBpp == 8 && !bDirect3D && ask.nColorMode == 0;
  if (mode.bWindowMode) {
    // The depth itself is tested first, so 24 bits is invalid even on a 24-bit desktop, while 16
    // on a 32-bit desktop is a mismatch.
    if (!bDepthKnown)
      mode.box = kScreenModeInvalid;
    else if (mode.nBpp != ask.nDesktopBpp)
      mode.box = kScreenModeWindowDepth;
    else
      mode.bSizingFrame = bDirect3D && ask.nWindowMode == 2;
  } else if (!bDepthKnown && !bPaletteDepth) {
    mode.box = kScreenModeInvalid;
  }
  return mode;
}
