// The room of every dialog item of both programs in the dialogs' own font,
// measured under Wine on the templates as they are created, read from the
// built editor and game programs: each label, check box and button holds
// its text, each item lies inside its dialog, no item covers another but
// where the layout means it, and the unit combo boxes show their longest
// entry whole.
#include <commctrl.h>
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
  TemplateDlg(HMODULE hModule, WORD wTemplate) {
    m_hParent =
        CreateWindowExA(0, "Static", "", WS_POPUP, 0, 0, 1200, 900, nullptr, nullptr, nullptr, nullptr);
    HRSRC hRes = FindResourceA(hModule, MAKEINTRESOURCEA(wTemplate), RT_DIALOG);
    HGLOBAL hData = hRes != nullptr ? LoadResource(hModule, hRes) : nullptr;
    if (hData == nullptr) return;
    m_hDlg = CreateDialogIndirectParamA(hModule, static_cast<LPCDLGTEMPLATEA>(LockResource(hData)), m_hParent,
                                        PlainDlgProc, 0);
  }
  explicit TemplateDlg(WORD wTemplate) : TemplateDlg(GetModuleHandleA(nullptr), wTemplate) {}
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

LONG StyleOf(HWND hWnd) {
  return GetWindowLongA(hWnd, GWL_STYLE);
}

// The size of a text in the item's font, in pixels; with a width, the
// size of that text broken into lines of that width.
SIZE TextSize(HWND hItem, const std::string& str, int nWrapWidth = 0) {
  HDC hDc = GetDC(hItem);
  HGDIOBJ hOld = SelectObject(hDc, reinterpret_cast<HGDIOBJ>(SendMessageA(hItem, WM_GETFONT, 0, 0)));
  SIZE size = {};
  if (nWrapWidth > 0) {
    RECT rc = {0, 0, nWrapWidth, 0};
    DrawTextA(hDc, str.c_str(), -1, &rc, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
    size.cx = rc.right;
    size.cy = rc.bottom;
  } else {
    GetTextExtentPoint32A(hDc, str.c_str(), static_cast<int>(str.size()), &size);
  }
  SelectObject(hDc, hOld);
  ReleaseDC(hItem, hDc);
  return size;
}

std::vector<HWND> Items(HWND hDlg) {
  std::vector<HWND> v;
  for (HWND h = GetWindow(hDlg, GW_CHILD); h != nullptr; h = GetWindow(h, GW_HWNDNEXT)) v.push_back(h);
  return v;
}

bool IsTextStatic(HWND hItem) {
  if (ClassOf(hItem) != "Static") return false;
  const LONG nType = StyleOf(hItem) & SS_TYPEMASK;
  return nType == SS_LEFT || nType == SS_CENTER || nType == SS_RIGHT || nType == SS_LEFTNOWORDWRAP;
}

// A static item that shows one line of text.
bool IsOneLineLabel(HWND hItem) {
  if (!IsTextStatic(hItem) || TextOf(hItem).empty()) return false;
  if ((StyleOf(hItem) & SS_TYPEMASK) == SS_LEFTNOWORDWRAP) return true;
  RECT rc;
  GetClientRect(hItem, &rc);
  return rc.bottom < 2 * TextSize(hItem, "X").cy;
}

LONG ButtonType(HWND hItem) {
  return ClassOf(hItem) == "Button" ? StyleOf(hItem) & BS_TYPEMASK : -1;
}

bool IsGroupBox(HWND hItem) {
  return ButtonType(hItem) == BS_GROUPBOX;
}

// A check box or radio button: a box or circle beside its text.
bool IsCheckBox(HWND hItem) {
  switch (ButtonType(hItem)) {
    case BS_CHECKBOX:
    case BS_AUTOCHECKBOX:
    case BS_3STATE:
    case BS_AUTO3STATE:
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON:
      return (StyleOf(hItem) & BS_PUSHLIKE) == 0;
    default:
      return false;
  }
}

// A push button, or a check box drawn as one.
bool IsPushButton(HWND hItem) {
  const LONG nType = ButtonType(hItem);
  if (nType == BS_PUSHBUTTON || nType == BS_DEFPUSHBUTTON) return true;
  return nType != BS_GROUPBOX && nType != BS_OWNERDRAW && nType >= 0 && (StyleOf(hItem) & BS_PUSHLIKE) != 0;
}

// A static that shows nothing: no text, picture or frame. The dialogs keep
// such ones as focus holders and hide them at start.
bool IsBlankStatic(HWND hItem) {
  if (ClassOf(hItem) != "Static") return false;
  if ((StyleOf(hItem) & (WS_BORDER | SS_SUNKEN)) != 0 ||
      (GetWindowLongA(hItem, GWL_EXSTYLE) & (WS_EX_CLIENTEDGE | WS_EX_STATICEDGE)) != 0)
    return false;
  const LONG nType = StyleOf(hItem) & SS_TYPEMASK;
  if (nType == SS_BITMAP || nType == SS_ICON)
    return SendMessageA(hItem, STM_GETIMAGE, nType == SS_BITMAP ? IMAGE_BITMAP : IMAGE_ICON, 0) == 0;
  return IsTextStatic(hItem) && TextOf(hItem).empty();
}

RECT RectIn(HWND hDlg, HWND hItem) {
  RECT rc;
  GetWindowRect(hItem, &rc);
  MapWindowPoints(nullptr, hDlg, reinterpret_cast<POINT*>(&rc), 2);
  return rc;
}

// Two items share more than the pixel that rounding dialog units may give
// neighbours.
bool Cover(const RECT& a, const RECT& b) {
  RECT rc;
  return IntersectRect(&rc, &a, &b) && rc.right - rc.left > 1 && rc.bottom - rc.top > 1;
}

// One lies inside the other, give or take that pixel.
bool Inside(const RECT& rcInner, const RECT& rcOuter) {
  return rcInner.left >= rcOuter.left - 1 && rcInner.top >= rcOuter.top - 1 &&
         rcInner.right <= rcOuter.right + 1 && rcInner.bottom <= rcOuter.bottom + 1;
}

bool IsShownItem(HWND hItem) {
  return (StyleOf(hItem) & WS_VISIBLE) != 0;
}

// Where a group box draws its caption: a line of text beginning a little
// to the right of its left edge.
RECT CaptionRect(HWND hGroup) {
  RECT rc = RectIn(GetParent(hGroup), hGroup);
  const std::string strText = TextOf(hGroup);
  if (strText.empty()) return RECT{rc.left, rc.top, rc.left, rc.top};
  const SIZE size = TextSize(hGroup, strText);
  return RECT{rc.left + 6, rc.top, rc.left + 6 + size.cx + 4, rc.top + size.cy};
}

// What a failure names of an item: its id, class, text and place in the
// dialog in pixels.
std::string Named(HWND hItem) {
  const RECT rc = RectIn(GetParent(hItem), hItem);
  return std::to_string(GetDlgCtrlID(hItem)) + " " + ClassOf(hItem) + " \"" + TextOf(hItem) + "\" (" +
         std::to_string(rc.left) + "," + std::to_string(rc.top) + ")-(" + std::to_string(rc.right) + "," +
         std::to_string(rc.bottom) + ")";
}

// An up-down control set on the edge of its buddy edit, sharing no more
// than the edit's border with it.
bool IsBuddyPair(HWND hA, HWND hB) {
  for (HWND hSpin : {hA, hB}) {
    if (ClassOf(hSpin) != UPDOWN_CLASSA) continue;
    const HWND hOther = hSpin == hA ? hB : hA;
    if (reinterpret_cast<HWND>(SendMessageA(hSpin, UDM_GETBUDDY, 0, 0)) != hOther ||
        (StyleOf(hSpin) & (UDS_ALIGNRIGHT | UDS_ALIGNLEFT)) == 0)
      continue;
    RECT rcShared;
    const RECT rcSpin = RectIn(GetParent(hSpin), hSpin);
    const RECT rcBuddy = RectIn(GetParent(hOther), hOther);
    IntersectRect(&rcShared, &rcSpin, &rcBuddy);
    return rcShared.right - rcShared.left <= GetSystemMetrics(SM_CXEDGE);
  }
  return false;
}

// The allow-list: items that share room on purpose, by kind. A static that
// shows nothing; an up-down control on its buddy edit's border; a group
// box around the items of its group, clear of its caption and of the two
// pixels of its frame.
bool MayShare(HWND hA, HWND hB) {
  if (IsBlankStatic(hA) || IsBlankStatic(hB) || IsBuddyPair(hA, hB)) return true;
  for (HWND hGroup : {hA, hB}) {
    if (!IsGroupBox(hGroup)) continue;
    HWND hMember = hGroup == hA ? hB : hA;
    const RECT rcMember = RectIn(GetParent(hMember), hMember);
    RECT rcInner = RectIn(GetParent(hGroup), hGroup);
    InflateRect(&rcInner, -3, -3);
    if (Inside(rcMember, rcInner) && !Cover(rcMember, CaptionRect(hGroup))) return true;
  }
  return false;
}

// The checks of one template as created; each failure names the program,
// the template and the items.
void CheckTemplate(const char* pProgram, HMODULE hModule, WORD wTemplate) {
  TemplateDlg dlg(hModule, wTemplate);
  ASSERT_NE(dlg.Dlg(), nullptr) << pProgram << " " << wTemplate;
  const std::string strWhere = std::string(pProgram) + " template " + std::to_string(wTemplate) + ": ";
  RECT rcDlg;
  GetClientRect(dlg.Dlg(), &rcDlg);
  // A check box's box and the gap before its text.
  const int nCheckBox = 13 + TextSize(dlg.Dlg(), "0").cx / 2;
  std::vector<HWND> vItem = Items(dlg.Dlg());
  for (size_t i = 0; i < vItem.size(); ++i) {
    HWND hItem = vItem[i];
    if (!IsShownItem(hItem)) continue;
    const std::string strText = TextOf(hItem);
    const bool bOneLine = (StyleOf(hItem) & BS_MULTILINE) == 0;
    RECT rcClient;
    GetClientRect(hItem, &rcClient);
    if (IsOneLineLabel(hItem)) {
      EXPECT_LE(TextSize(hItem, strText).cx, rcClient.right) << strWhere << Named(hItem);
    } else if (IsTextStatic(hItem) && !strText.empty()) {
      EXPECT_LE(TextSize(hItem, strText, rcClient.right).cy, rcClient.bottom) << strWhere << Named(hItem);
    } else if (IsCheckBox(hItem) && !strText.empty()) {
      const int nRoom = rcClient.right - nCheckBox;
      if (bOneLine)
        EXPECT_LE(TextSize(hItem, strText).cx, nRoom) << strWhere << Named(hItem);
      else
        EXPECT_LE(TextSize(hItem, strText, nRoom).cy, rcClient.bottom) << strWhere << Named(hItem);
    } else if (IsPushButton(hItem) && !strText.empty()) {
      // Inside the button's raised edge.
      const int nRoom = rcClient.right - 4;
      if (bOneLine)
        EXPECT_LE(TextSize(hItem, strText).cx, nRoom) << strWhere << Named(hItem);
      else
        EXPECT_LE(TextSize(hItem, strText, nRoom).cy, rcClient.bottom) << strWhere << Named(hItem);
    } else if (IsGroupBox(hItem)) {
      EXPECT_LE(CaptionRect(hItem).right, RectIn(dlg.Dlg(), hItem).right) << strWhere << Named(hItem);
    }
    const RECT rcItem = RectIn(dlg.Dlg(), hItem);
    EXPECT_TRUE(Inside(rcItem, rcDlg)) << strWhere << Named(hItem) << " reaches beyond the dialog";
    for (size_t j = i + 1; j < vItem.size(); ++j) {
      HWND hOther = vItem[j];
      if (!IsShownItem(hOther) || !Cover(rcItem, RectIn(dlg.Dlg(), hOther))) continue;
      EXPECT_TRUE(MayShare(hItem, hOther)) << strWhere << Named(hItem) << " and " << Named(hOther);
    }
  }
}

BOOL CALLBACK AddTemplate(HMODULE, LPCSTR, LPSTR pName, LONG_PTR lParam) {
  if (IS_INTRESOURCE(pName))
    reinterpret_cast<std::vector<WORD>*>(lParam)->push_back(
        static_cast<WORD>(reinterpret_cast<UINT_PTR>(pName)));
  else
    ADD_FAILURE() << "a template named \"" << pName << "\"";
  return TRUE;
}

// Every dialog template of both programs.
TEST(DlgTextRoom, EveryTemplateHoldsItsTextsAndNoItemCoversAnother) {
  for (const char* pProgram : {QV_EDITOR_EXE, QV_GAME_EXE}) {
    HMODULE hModule = LoadLibraryExA(pProgram, nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(hModule, nullptr) << pProgram;
    std::vector<WORD> vTemplate;
    EnumResourceNamesA(hModule, RT_DIALOG, AddTemplate, reinterpret_cast<LONG_PTR>(&vTemplate));
    EXPECT_FALSE(vTemplate.empty()) << pProgram;
    for (WORD wTemplate : vTemplate) CheckTemplate(pProgram, hModule, wTemplate);
    FreeLibrary(hModule);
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
