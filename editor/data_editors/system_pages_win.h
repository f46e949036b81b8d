// The nine pages of the system settings sheet, in tab order, each over its
// part of g_SystemData.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "editor/data_editors/system_page_win.h"

// "1": title, font with its preview, pause, extra lives, effects, drawing.
class cSysGeneralPage : public cSysPage {
 public:
  cSysGeneralPage(WORD wTemplateId, cWnd* pParent, cWndList* pWndList);
  // The font preview: the face the combo box shows now.
  void OnPaint() override;
  LRESULT WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override;

 protected:
  void UpdateEnables() override;
};

// "2": lives, rankings and rules of story, challenge and free mode and of
// test play.
class cSysModePage : public cSysPage {
 public:
  cSysModePage(WORD wTemplateId, cWnd* pParent, cWndList* pWndList);

 protected:
  void UpdateEnables() override;
};

// "3": what carries over between stages, system sounds, menu music and
// the bitmap format.
class cSysStockSoundPage : public cSysPage {
 public:
  cSysStockSoundPage(WORD wTemplateId, cWnd* pParent, cWndList* pWndList);

 protected:
  void UpdateEnables() override;
  void OnClick(WORD wId) override;

 private:
  void PreviewMusic(int nScreen);
  void BrowseSound(int nSound);
  void PreviewSound(int nSound);

  // The music boxes' entries: "なし", then "%03d name" per music entry.
  std::vector<std::string> m_vMusic;
};

// "4": status window, menus and ranking registration kinds.
class cSysStatusPage : public cSysPage {
 public:
  cSysStatusPage(WORD wTemplateId, cWnd* pParent, cWndList* pWndList);

 protected:
  void UpdateEnables() override;

 private:
  // The bar limits' units: two blanks (the value itself) and "％".
  std::vector<std::string> m_vUnit;
};

// "5": the game's terms.
class cSysTermPage : public cSysPage {
 public:
  cSysTermPage(WORD wTemplateId, cWnd* pParent, cWndList* pWndList);
};

// "6": the "System.ini" keys and defaults, full-screen depths, the opening
// stage.
class cSysIniPage : public cSysPage {
 public:
  cSysIniPage(WORD wTemplateId, cWnd* pParent, cWndList* pWndList);
};

// "7" to "9": the compatibility switches.
class cSysCompatPage1 : public cSysPage {
 public:
  cSysCompatPage1(WORD wTemplateId, cWnd* pParent, cWndList* pWndList);
};
class cSysCompatPage2 : public cSysPage {
 public:
  cSysCompatPage2(WORD wTemplateId, cWnd* pParent, cWndList* pWndList);
};
class cSysCompatPage3 : public cSysPage {
 public:
  cSysCompatPage3(WORD wTemplateId, cWnd* pParent, cWndList* pWndList);
};
