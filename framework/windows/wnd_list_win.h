// The program's modeless windows and modeless property sheets. Modal
// dialogs hide or disable them while they run, and the editor's main loop
// routes every message through RouteDlgMsg first (their accelerators and
// dialog navigation; closed sheets are deleted there).
#pragma once

#include <windows.h>

#include <vector>

#include "framework/windows/wnd_win.h"

class cWndList {
 public:
  // A sheet: the object, its window handle's address, and the owner's
  // pointer to it, which is cleared when the list deletes the sheet.
  struct Sheet {
    void* pSheet;
    HWND* phSheetWnd;
    void* pOwnerSlot;
    void (*pfnDelete)(void* pOwnerSlot);  // deletes through the owner's pointer and nulls it
  };

  void AddWnd(cWnd* pWnd);
  // False when the window is not listed.
  bool RemoveWnd(cWnd* pWnd);
  // Appends a sheet; *ppOwner is the owner's member that holds it.
  template <class TSheet>
  void AddSheet(TSheet* pSheet, HWND* phSheetWnd, TSheet** ppOwner) {
    m_vSheet.push_back(Sheet{pSheet, phSheetWnd, ppOwner, [](void* pSlot) {
                               TSheet*& p = *static_cast<TSheet**>(pSlot);
                               delete p;
                               p = nullptr;
                             }});
  }
  // False when the sheet is not listed.
  bool RemoveSheet(void* pSheet);

  std::vector<cWnd*> m_vWnd;
  std::vector<Sheet> m_vSheet;
};

extern cWndList g_WndList;

void ShowWndList(cWndList& list, int bShow);
void EnableWndList(cWndList& list, int bEnable);
// 1 when the message was consumed.
int RouteDlgMsg(cWndList& list, MSG* pMsg);
// Destroys the window of every listed sheet the user closed (its current
// page is gone), deletes the sheet and clears its owner's member, as the
// routing does before each message: the number deleted. A loop that
// drained its queue calls it too, since the close itself may leave no
// message behind.
int DeleteClosedSheets(cWndList& list);
// Deletes at once the listed sheet held in the owner's member pOwnerSlot
// (its window first), as the routing does once the user closed it: for an
// owner going away before its sheets. False when none is listed there.
bool DeleteListedSheet(cWndList& list, void* pOwnerSlot);
