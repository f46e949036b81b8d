// The pictures of the stage editor window's own tool bar buttons (from
// "e_bmp\\ToolBar_TestPlay.bmp"), read back pixel by pixel from the tool
// bar drawn into a bitmap: enabled, they stand on the button face without
// the grey box of the file; disabled, they show a greyed picture, not a
// blank square.
#include <gtest/gtest.h>
#include <windows.h>
// windows.h first
#include <commctrl.h>

#include <cstdint>
#include <vector>

#include "editor/shell/stage_edit.h"
#include "editor/shell/stage_edit_wnd_win.h"
#include "tests/editor/shell/editor_session_win.h"
#include "tests/editor/shell/stage_wnd_win.h"

namespace {

using namespace qvtest;

const WORD kTestPlay = 40081;

// The pixels of one button as the tool bar draws it on its face colour:
// 0x00RRGGBB each, row by row.
struct ButtonPixels {
  int nW = 0, nH = 0;
  std::vector<uint32_t> v;
  uint32_t At(int x, int y) const { return v[static_cast<size_t>(y * nW + x)]; }
};

ButtonPixels DrawButton(WORD wId) {
  ButtonPixels out;
  HWND hBar = GetDlgItem(StageWnd(), 124);
  RECT rcBar = {}, rcButton = {};
  if (hBar == nullptr || !GetClientRect(hBar, &rcBar) ||
      !SendMessageA(hBar, TB_GETRECT, wId, reinterpret_cast<LPARAM>(&rcButton)))
    return out;
  BITMAPINFO bi = {};
  bi.bmiHeader.biSize = sizeof(bi.bmiHeader);
  bi.bmiHeader.biWidth = rcBar.right;
  bi.bmiHeader.biHeight = -rcBar.bottom;
  bi.bmiHeader.biPlanes = 1;
  bi.bmiHeader.biBitCount = 32;
  void* pBits = nullptr;
  HDC hDC = CreateCompatibleDC(nullptr);
  HBITMAP hBmp = CreateDIBSection(hDC, &bi, DIB_RGB_COLORS, &pBits, nullptr, 0);
  HGDIOBJ hOld = SelectObject(hDC, hBmp);
  HBRUSH hFace = GetSysColorBrush(COLOR_BTNFACE);
  FillRect(hDC, &rcBar, hFace);
  SendMessageA(hBar, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(hDC), PRF_CLIENT);
  GdiFlush();
  out.nW = rcButton.right - rcButton.left;
  out.nH = rcButton.bottom - rcButton.top;
  const uint32_t* p = static_cast<const uint32_t*>(pBits);
  for (int y = rcButton.top; y < rcButton.bottom; ++y) {
    for (int x = rcButton.left; x < rcButton.right; ++x)
      out.v.push_back(p[static_cast<size_t>(y * rcBar.right + x)] & 0xFFFFFF);
  }
  SelectObject(hDC, hOld);
  DeleteObject(hBmp);
  DeleteDC(hDC);
  return out;
}

uint32_t Rgb(COLORREF c) {
  return static_cast<uint32_t>(GetRValue(c)) << 16 | GetGValue(c) << 8 | GetBValue(c);
}

int Count(const ButtonPixels& px, uint32_t rgb) {
  int n = 0;
  for (uint32_t v : px.v) n += v == rgb;
  return n;
}

TEST(ToolBarPictures, TheEditorsOwnPicturesStandOnTheFaceAndGreyWhenDisabled) {
  EditorSession editor;
  ASSERT_TRUE(editor.StartOn(kStage));
  const uint32_t face = Rgb(GetSysColor(COLOR_BTNFACE));
  // The file's grey would not show on a face of the same grey.
  ASSERT_NE(face, 0xC0C0C0u);

  // Enabled: the triangle on the face, no pixel of the file's grey.
  ButtonPixels on = DrawButton(kTestPlay);
  ASSERT_GT(on.nW, 16);
  ASSERT_GT(on.nH, 15);
  EXPECT_EQ(Count(on, 0xC0C0C0), 0);
  const int nFace = Count(on, face);
  EXPECT_GT(nFace, on.nW * on.nH / 2);
  EXPECT_LT(nFace, on.nW * on.nH);

  // Disabled (no stage open): a greyed triangle, a few pixels drawn on
  // the face, not the whole picture's square.
  Command(40130);
  editor.Pump(100);
  ASSERT_EQ(g_StageEdit.g_bStageOpen, 0);
  ASSERT_EQ(SendMessageA(GetDlgItem(StageWnd(), 124), TB_ISBUTTONENABLED, kTestPlay, 0), 0);
  ButtonPixels off = DrawButton(kTestPlay);
  const int nArea = off.nW * off.nH;
  const int nDrawn = nArea - Count(off, face);
  EXPECT_GT(nDrawn, 10);
  EXPECT_LT(nDrawn, 16 * 15 * 2 / 3);
  EXPECT_EQ(Count(off, 0xC0C0C0), 0);
  editor.EndUnsaved();
}

}  // namespace
