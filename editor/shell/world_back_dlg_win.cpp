/*
 * Edits the world map's settings in a modal sheet. The constructor ties each control to a
 * variable: the start cell, the colour, the picture switch and the picture's name straight to
 * g_WorldMap, the size to two members of the dialog. DataToCtrls fills the controls from them, and
 * Apply brings the values back with CtrlsToData before it resizes the map, so Cancel only has to
 * close.
 */
#include "editor/shell/world_back_dlg_win.h"

#include "data_model/world_map.h"
#include "editor/shell/edit_sheet_table.h"
#include "editor/shell/edit_sheets_win.h"
#include "resources/editor_ids.h"
#include "resources/world_map_ids.h"

namespace {

const WORD kIdWidth = 11210, kIdWidthSpin = 11212;
const WORD kIdHeight = 11211, kIdHeightSpin = 11166;
const WORD kIdStartX = 1213, kIdStartXSpin = 1214;
const WORD kIdStartY = 1215, kIdStartYSpin = 1216;
const WORD kIdColor = 1257, kIdColorSpin = 1258;
const WORD kIdSwatch = 1259;
const WORD kIdUseImage = 1035;
const WORD kIdPath = 1255, kIdBrowse = 1256;

}  // namespace

cWorldBackDlg::cWorldBackDlg(cWnd* pParent) : cBackDlg(IDD_WORLD_BACK, pParent, kWndDialog, nullptr, pParent, 1) {
  SetLayout(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
  // The size goes through copies because both numbers must reach SetSize together; writing the
  // map's own width and height would bypass that resize.
  m_nNewWidth = static_cast<int32_t>(g_WorldMap.m_nWidth);
  m_nNewHeight = static_cast<int32_t>(g_WorldMap.m_nHeight);
  m_vSize.Resize(2);
  SetCtrlDesc<int32_t>(m_vSize.Desc(0), kIdWidth, &m_nNewWidth, 20, cEdWorldMap::kMaxWidth, kIdWidthSpin, 1);
  SetCtrlDesc<int32_t>(m_vSize.Desc(1), kIdHeight, &m_nNewHeight, 15, cEdWorldMap::kMaxHeight, kIdHeightSpin,
                       1);
  m_vEdit.Resize(3);
  SetCtrlDesc<uint32_t>(m_vEdit.Desc(0), kIdStartX, &g_WorldMap.m_nStartX, 0, cEdWorldMap::kMaxWidth - 1,
                        kIdStartXSpin, 1);
  SetCtrlDesc<uint32_t>(m_vEdit.Desc(1), kIdStartY, &g_WorldMap.m_nStartY, 0, cEdWorldMap::kMaxHeight - 1,
                        kIdStartYSpin, 1);
  SetCtrlDesc<uint32_t>(m_vEdit.Desc(2), kIdColor, &g_WorldMap.m_nBackColor, 16, 207, kIdColorSpin, 1);
  m_vCheck.Resize(1);
  SetCtrlDesc(m_vCheck.Desc(0), kIdUseImage, &g_WorldMap.m_bBackImage);
  BindPathAndSwatch(kIdPath, &g_WorldMap.m_strBackImage, kIdSwatch);
}

LRESULT cWorldBackDlg::OnInitDialog(WPARAM wParam, LPARAM lParam) {
  cDlg::OnInitDialog(wParam, lParam);
  if (HWND hHolder = GetDlgItem(m_hWnd, IDC_FOCUS_HOLDER2)) ShowWindow(hHolder, SW_HIDE);
  CreateCtrls(this, m_vSize);
  CreateCtrls(this, m_vEdit);
  CreateCtrls(this, m_vCheck);
  CreatePathAndSwatch();
  DataToCtrls();
  // Set only after the controls are filled: until then OnCommand leaves the swatch alone, and the
  // OnPaint below draws it once.
  m_bInit = 1;
  OnPaint();
  return 0;
}

void cWorldBackDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (!CommandFilter(wParam)) return;
  switch (LOWORD(wParam)) {
    case 1000:
      Apply();
      return;
    case 1001:
      Close(0);
      return;
    case kIdBrowse:
      if (HIWORD(wParam) == BN_CLICKED) ChoosePicture("bmp\\", "背景画像の選択");
      return;
  }
  cDlg::OnCommand(wParam, lParam);
  if (m_bInit && GetChangedCtrlId(wParam) == kIdColor) OnPaint();
}

void cWorldBackDlg::OnPaint() {
  // What the field shows, not yet the map's colour.
  PaintSwatch(m_vEdit, kIdColor);
}

void cWorldBackDlg::Apply() {
  // First, since this is what fills m_nNewWidth and m_nNewHeight for SetSize.
  CtrlsToData();
  g_WorldMap.SetSize(static_cast<uint32_t>(m_nNewWidth), static_cast<uint32_t>(m_nNewHeight));
  // An empty name keeps the picture the sheet holds.
  if (!g_WorldMap.m_strBackImage.empty())
    ReloadEditSheet(kEditSheetWorldBack, g_WorldMap.m_strBackImage.c_str());
  // The parent gets a size message with its unchanged client size, so that it lays itself out
  // again for the new map.
  if (m_hParent != nullptr) {
    RECT rc = {};
    ::GetClientRect(m_hParent, &rc);
    SendMessageA(m_hParent, WM_SIZE, SIZE_RESTORED, MAKELPARAM(rc.right, rc.bottom));
  }
  Close(1);
}
