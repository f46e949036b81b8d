// "イベントパレット" (template 158): the world map's template events beside
// the world map editor while it places events. The selected template is
// what the pen places; the list has the record-list editor's cut, copy,
// paste and delete (its copies can be pasted on the map, and the map's into
// it), insert and edit open the event dialog, "ﾃﾞｰﾀ数" sets the count, and
// three checks steer the placing. The window goes with the editor or a
// palette switch, never by its close box.
#pragma once

#include <windows.h>

#include "data_model/world_event.h"
#include "framework/windows/ctrl_set_win.h"
#include "framework/windows/dlg_win.h"

class cWorldMapEditWnd;

class cWorldEventPltWnd : public cDlg {
 public:
  // pEditor: the world map editor window, which owns it and runs the event
  // dialog.
  explicit cWorldEventPltWnd(cWorldMapEditWnd* pEditor);
  ~cWorldEventPltWnd() override;

  // A completed right click over the list opens its menu.
  void OnIdle() override;
  void OnCommand(WPARAM wParam, LPARAM lParam) override;
  LRESULT WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override;
  LRESULT OnInitDialog(WPARAM wParam, LPARAM lParam) override;

  // The list's selection into g_ChipUndo: the template the pen places, or
  // none (a 0 x 0 brush); the world map counts as modified.
  void RefreshSelection();
  // An event cut or copied on the map, to be pasted into the list.
  void SetClipboard(const cEdWorldEvent& event);

  cCtrlList<cEdWorldEvent>* List();

 private:
  // "挿入": a default template at the current line, kept only after OK in
  // its event dialog.
  void InsertTemplate();
  void EditTemplate();
  void AskCount();
  void SavePlacement();

  cWorldMapEditWnd* m_pEditor;
  cCtrlSet<cCtrlList<cEdWorldEvent>> m_vList;
  cCtrlSet<cCtrlCheckVal> m_vCheck;
};
