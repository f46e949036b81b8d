// The control objects of dialogs and property pages. A control object wraps
// one item of a dialog template, found by its id, knows its kind and is
// usually bound to a field of the page's data. The owning dialog (cDlg)
// keeps a list of its controls and drives them through the virtual
// operations below: data into the controls when it (re)loads them, back
// into the data on confirmation, and the change, notification, scroll, key
// and focus-loss events of their windows.
//
// An item the template lacks leaves its object without a window; every
// operation then does nothing, and the dialog works without that control.
//
// This header holds the base and the small controls: static text, button
// or check box, check box bound to a value, radio button, canvas, up-down
// and the dialog's own scroll bars. The edit-value control, track bar and
// combo box have headers of their own; control sets are in ctrl_set_win.h.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

#include "base/bound_int.h"
#include "base/report.h"
#include "framework/pictures/mem_dc_win.h"

class cDlg;

// The kind codes the owning dialog routes messages by.
enum eCtrlKind {
  kCtrlStatic = 0,
  kCtrlButton = 1,
  kCtrlEditVal = 2,
  kCtrlTextEdit = 3,
  kCtrlCanvas = 4,
  kCtrlCheckVal = 5,
  kCtrlRadio = 6,
  kCtrlCombo = 7,
  kCtrlList = 8,
  kCtrlSpin = 9,
  kCtrlTrackBar = 10,
  kCtrlScroll = 11,
};

class cCtrl {
 public:
  cCtrl() = default;
  virtual ~cCtrl() = default;

  // Virtual operations, in slot order.
  virtual void Enable(int bOn);
  virtual void DataToCtrl() {}
  virtual void CtrlToData() {}
  // EN_UPDATE of edits, selection changes of combo boxes and lists.
  virtual void OnChange() {}
  // Offered WM_NOTIFY until a control answers non-zero.
  virtual int OnNotify(WPARAM, LPARAM) { return 0; }
  // Offered WM_HSCROLL and WM_VSCROLL until a control answers non-zero.
  virtual int OnScroll(WPARAM, LPARAM) { return 0; }
  virtual void Reserved() {}
  virtual void Refresh() {}
  virtual void OnKillFocus() {}
  // Keys a modal dialog receives through the keyboard hook.
  virtual void OnKeyDown(WPARAM, LPARAM, int) {}

  // Binds the object to the owner's item wId (m_hWnd stays null when the
  // template has none).
  void Attach(cDlg* pOwner, WORD wId);
  // Screen and owner-relative positions of the control's window.
  void UpdateRect();
  void SetSize(int nWidth, int nHeight);
  // 1 when the screen point lies inside the control, edges included.
  int HitTest(POINT pt) const;
  void Show(int bOn);
  void RemoveStyle(DWORD dwBits);
  int HasStyle(DWORD dwBits) const;
  int IsEnabled() const;
  void SetText(const char* pText);
  // Sets the item's text through the owner dialog (by the control id).
  void SetItemString(const std::string& str);
  // The control window's whole text.
  void GetText(std::string& out) const;
  // The window's text followed by the given one.
  void AppendText(const char* pText);
  void AppendTextF(const char* pFormat, ...) QV_PRINTF(2, 3);
  // While the owner loads its controls, bound controls write nothing back.
  bool OwnerUpdating() const;

  HWND m_hWnd = nullptr;
  WNDPROC m_pfnOldProc = nullptr;  // when the class subclasses its item
  cDlg* m_pOwner = nullptr;
  HWND m_hOwnerWnd = nullptr;
  int m_nKind = kCtrlStatic;
  WORD m_wId = 0;
  HMENU m_hPopup = nullptr;  // a record list's pop-up menu
  int m_nScreenX = 0, m_nScreenY = 0;
  int m_nRelX = 0, m_nRelY = 0;  // in the owner's client area
  int m_bBusy = 0;               // re-entrancy guard of the edit-value control
  std::string m_strText;         // tooltip text

 protected:
  // Subclasses the item under the window property pProp; nothing when it
  // is already ours. The procedure finds the object through the property.
  void Subclass(const char* pProp, WNDPROC pfnProc);
  // Gives the item its own procedure back when ours is still in place
  // (also when the object goes before its window does).
  void Unsubclass(const char* pProp, WNDPROC pfnProc);
};

// Static text: the page sets its text with SetText.
class cCtrlStatic : public cCtrl {
 public:
  struct Desc {
    WORD wId = 0;
  };
  cCtrlStatic() { m_nKind = kCtrlStatic; }
  void Attach(cDlg* pOwner, const Desc& desc) { cCtrl::Attach(pOwner, desc.wId); }
};

// Push button or check box, not bound: the page reads and sets its state.
class cCtrlCheck : public cCtrl {
 public:
  struct Desc {
    WORD wId = 0;
  };
  cCtrlCheck() { m_nKind = kCtrlButton; }
  void Attach(cDlg* pOwner, const Desc& desc) { cCtrl::Attach(pOwner, desc.wId); }
  // The shown state only (BM_SETCHECK / BM_GETCHECK).
  void SetCheck(int nState);
  int GetCheck() const;
};

// Check box bound to an integer field of any width: checked when it is 1.
class cCtrlCheckVal : public cCtrl {
 public:
  struct Desc {
    WORD wId = 0;
    cBoundInt val;
  };
  cCtrlCheckVal() { m_nKind = kCtrlCheckVal; }
  void Attach(cDlg* pOwner, const Desc& desc);
  void DataToCtrl() override;
  void CtrlToData() override;
  void SetCheck(int nState);
  int GetCheck() const;

  cBoundInt m_Val;
};

// Radio button bound to a value it sets to its own value when checked.
class cCtrlRadio : public cCtrl {
 public:
  struct Desc {
    WORD wId = 0;
    cBoundInt val;
    int32_t nOwn = 0;
  };
  cCtrlRadio() { m_nKind = kCtrlRadio; }
  void Attach(cDlg* pOwner, const Desc& desc);
  void DataToCtrl() override;
  void CtrlToData() override;

  cBoundInt m_Val;
  int32_t m_nOwn = 0;
};

// A static used as a drawing area: the page draws into the back surface
// and copies it to the window surface (Flip).
class cCtrlCanvas : public cCtrl {
 public:
  struct Desc {
    WORD wId = 0;
    int nWidth = 0, nHeight = 0;  // pixels; 0: the template's size
    int nLeft = -1, nTop = -1;    // dialog units; -1: the template's place
  };
  cCtrlCanvas() { m_nKind = kCtrlCanvas; }
  cCtrlCanvas(const cCtrlCanvas&) = delete;
  cCtrlCanvas& operator=(const cCtrlCanvas&) = delete;
  void Attach(cDlg* pOwner, const Desc& desc);
  // Copies the whole back surface onto the control while its window lives.
  void Flip();

  cMemDC m_BackDC;  // 32 bits per pixel, the drawing area's size
  int m_nWidth = 0, m_nHeight = 0;
};

// The up-down control of an edit-value control, which drives it: its range
// is 32-bit, and it never writes the edit's text itself.
class cCtrlSpin : public cCtrl {
 public:
  struct Desc {
    WORD wId = 0;
    HWND hBuddy = nullptr;
    int32_t nMin = 0, nMax = 0;
  };
  cCtrlSpin() { m_nKind = kCtrlSpin; }
  void Attach(cDlg* pOwner, const Desc& desc);
  void SetRange(int32_t nMin, int32_t nMax);

  HWND m_hBuddy = nullptr;
  int32_t m_nMin = 0, m_nMax = 0;
  int m_bNegative = 0;
};

// A dialog's own scroll bar: a scroll bar item, or an outside window's bar.
class cCtrlScroll : public cCtrl {
 public:
  struct Desc {
    WORD wId = 0;
    HWND* phOuter = nullptr;  // the outside window, or null for the item
    int nBar = 0;             // of the outside window: 0 horizontal, 1 vertical
    int nMin = 0, nMax = 0, nPage = 0;
    int bRedraw = 0;
  };
  cCtrlScroll() { m_nKind = kCtrlScroll; }
  ~cCtrlScroll() override;
  void Create(cDlg* pOwner, const Desc& desc);
  int GetPos() const;
  // Sets the position (the system keeps it in range) and reads it back.
  int SetPos(int nPos);
  int ScrollBy(int nDelta);
  void SetRange(int nMin, int nMax);
  void SetPage(int nPage);
  // The whole scroll information; false when there is no bar.
  bool GetInfo(SCROLLINFO& si) const;
  // The bar exists (the item, or the outside window).
  bool Exists() const;

  HWND* m_phOuter = nullptr;
  int m_nBar = 0;
  int m_nMin = 0, m_nMax = 0, m_nPage = 0;
  int m_bRedraw = 0;

 private:
  HWND Target(int& nBar) const;
  static LRESULT CALLBACK SubclassProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam);
};
