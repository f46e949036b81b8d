// The room of the editor's dialog items in the dialogs' own font, measured
// under Wine on the templates as they are created: each one-line label
// holds its text, no item covers another, and the unit combo boxes show
// their longest entry whole.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "data_model/cmd_param_labels.h"
#include "resources/editor_ids.h"

namespace qvtest {

namespace dlg_text_room {

INT_PTR CALLBACK PlainDlgProc(HWND, UINT uMsg, WPARAM, LPARAM) {
  return uMsg == WM_INITDIALOG ? TRUE : FALSE;
}

// A template created as it is, with a hidden window as the parent of the
// page templates.
class TemplateDlg {
 public:
  explicit TemplateDlg(WORD wTemplate) {
    m_hParent =
        CreateWindowExA(0, "Static", "", WS_POPUP, 0, 0, 1200, 900, nullptr, nullptr, nullptr, nullptr);
    m_hDlg = CreateDialogParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(wTemplate), m_hParent,
                                PlainDlgProc, 0);
  }
  ~TemplateDlg() {
    if (m_hDlg != nullptr) DestroyWindow(m_hDlg);
    DestroyWindow(m_hParent);
  }
  HWND Dlg() const { return m_hDlg; }

 private:
  HWND m_hParent = nullptr;
  HWND m_hDlg = nullptr;
};

std::string TextOf(HWND hWnd) {
  char szText[1024] = {};
  GetWindowTextA(hWnd, szText, sizeof(szText));
  return szText;
}

std::string ClassOf(HWND hWnd) {
  char szClass[64] = {};
  GetClassNameA(hWnd, szClass, sizeof(szClass));
  return szClass;
}

// The size of a text in the item's font, in pixels.
SIZE TextSize(HWND hItem, const std::string& str) {
  HDC hDc = GetDC(hItem);
  HGDIOBJ hOld = SelectObject(hDc, reinterpret_cast<HGDIOBJ>(SendMessageA(hItem, WM_GETFONT, 0, 0)));
  SIZE size = {};
  GetTextExtentPoint32A(hDc, str.c_str(), static_cast<int>(str.size()), &size);
  SelectObject(hDc, hOld);
  ReleaseDC(hItem, hDc);
  return size;
}

std::vector<HWND> Items(HWND hDlg) {
  std::vector<HWND> v;
  for (HWND h = GetWindow(hDlg, GW_CHILD); h != nullptr; h = GetWindow(h, GW_HWNDNEXT)) v.push_back(h);
  return v;
}

// A static item that shows one line of text.
bool IsOneLineLabel(HWND hItem) {
  if (ClassOf(hItem) != "Static" || TextOf(hItem).empty()) return false;
  const LONG nType = GetWindowLongA(hItem, GWL_STYLE) & SS_TYPEMASK;
  if (nType != SS_LEFT && nType != SS_CENTER && nType != SS_RIGHT && nType != SS_LEFTNOWORDWRAP) return false;
  RECT rc;
  GetClientRect(hItem, &rc);
  return rc.bottom < 2 * TextSize(hItem, "X").cy;
}

bool IsGroupBox(HWND hItem) {
  return ClassOf(hItem) == "Button" && (GetWindowLongA(hItem, GWL_STYLE) & BS_TYPEMASK) == BS_GROUPBOX;
}

RECT RectIn(HWND hDlg, HWND hItem) {
  RECT rc;
  GetWindowRect(hItem, &rc);
  MapWindowPoints(nullptr, hDlg, reinterpret_cast<POINT*>(&rc), 2);
  return rc;
}

const WORD kTemplates[] = {IDD_KEY_COND,    IDD_CMD_PICTURE, IDD_CMD_EFFECT,
                           IDD_CMD_GRAPHIC, IDD_STAGE_BACK,  IDD_STAGE_BASIC};

// Two items share more than the pixel that rounding dialog units may give
// neighbours.
bool Cover(const RECT& a, const RECT& b) {
  RECT rc;
  return IntersectRect(&rc, &a, &b) && rc.right - rc.left > 1 && rc.bottom - rc.top > 1;
}

bool IsShownItem(HWND hItem) {
  return (GetWindowLongA(hItem, GWL_STYLE) & WS_VISIBLE) != 0 && !IsGroupBox(hItem);
}

// What a failure names of an item: its id and text.
std::string Named(HWND hItem) {
  return std::to_string(GetDlgCtrlID(hItem)) + " \"" + TextOf(hItem) + "\"";
}

// Each one-line label holds its text, and no item covers another but a
// group box around them.
TEST(DlgTextRoom, LabelsHoldTheirTextsAndNoItemCoversAnother) {
  for (WORD wTemplate : kTemplates) {
    TemplateDlg dlg(wTemplate);
    ASSERT_NE(dlg.Dlg(), nullptr) << wTemplate;
    std::vector<HWND> vItem = Items(dlg.Dlg());
    for (size_t i = 0; i < vItem.size(); ++i) {
      HWND hItem = vItem[i];
      if (!IsShownItem(hItem)) continue;
      if (IsOneLineLabel(hItem)) {
        RECT rc;
        GetClientRect(hItem, &rc);
        EXPECT_LE(TextSize(hItem, TextOf(hItem)).cx, rc.right) << wTemplate << " " << Named(hItem);
      }
      const RECT rcItem = RectIn(dlg.Dlg(), hItem);
      for (size_t j = i + 1; j < vItem.size(); ++j) {
        if (!IsShownItem(vItem[j])) continue;
        const RECT rcOther = RectIn(dlg.Dlg(), vItem[j]);
        EXPECT_FALSE(Cover(rcItem, rcOther))
            << wTemplate << " " << Named(hItem) << " and " << Named(vItem[j]);
      }
    }
  }
}

// The position unit combo boxes show "(dot)で指定" whole beside their
// drop-down button.
TEST(DlgTextRoom, UnitCombosShowTheirLongestEntryWhole) {
  for (WORD wTemplate : {IDD_CMD_PICTURE, IDD_CMD_EFFECT}) {
    TemplateDlg dlg(wTemplate);
    HWND hCombo = GetDlgItem(dlg.Dlg(), 1499);
    ASSERT_NE(hCombo, nullptr) << wTemplate;
    COMBOBOXINFO info = {};
    info.cbSize = sizeof(info);
    ASSERT_TRUE(GetComboBoxInfo(hCombo, &info));
    for (int i = 0; i < g_strPosUnit.Count(); ++i) {
      const std::string strLabel = g_strPosUnit.At(i);
      EXPECT_LE(TextSize(hCombo, strLabel).cx, info.rcItem.right - info.rcItem.left - 2)
          << wTemplate << " \"" << strLabel << "\"";
    }
  }
}

}  // namespace dlg_text_room

}  // namespace qvtest
