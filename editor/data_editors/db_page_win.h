// What every page of the database window shares: a working copy of one of
// the project's record lists shown in a main list (numbered rows, an end
// row, several rows selectable, cut, copy, paste, new and clear), the
// current record under edit bound to the page's other controls, the
// buttons "新規", "クリア" and "データ数", and a fixed order of work after
// every command: the page's own refresh rules, a changed value stored into
// the current record and its row, the lists refreshed, and the sheet told
// that Apply has something to do. Nothing reaches the project's list
// before the window's Apply.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "framework/windows/ctrl_set_win.h"
#include "framework/windows/dlg_win.h"

enum : WORD {
  kIdDbName = 1002,
  kIdDbClear = 1056,
  kIdDbNew = 1066,
  kIdDbCount = 11071,
};

class cDbPage : public cDlg {
 public:
  void OnCommand(WPARAM wParam, LPARAM lParam) override;
  LRESULT WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override;
  LRESULT OnInitDialog(WPARAM wParam, LPARAM lParam) override;
  // The working copy into the project's list, once the page was shown.
  virtual void Apply() = 0;

 protected:
  cDbPage(WORD wTemplateId, cWnd* pParent, cWndList* pWndList, WORD wListId);

  // The record's part (cDbRecordPage).
  virtual cListRows& MainRows() = 0;
  virtual cCtrl& MainCtrl() = 0;
  virtual void CreateMainList() = 0;
  // The current record := the selected entry (or the first shown one).
  virtual void LoadCurrent() = 0;
  // The current record back into its row (not the end row).
  virtual void StoreCurrent() = 0;
  // The largest number of shown entries.
  virtual int MostEntries() const = 0;
  virtual int ShownEntries() const = 0;
  virtual void SetShownEntries(int n) = 0;

  // The page's part.
  virtual void CreatePageCtrls() {}
  virtual void OnPageInit() {}
  // A command of the page's own: 1 when it was the page's, kPageCommandEnds
  // when it was and nothing more may follow (a dropped choice, a failure).
  virtual int OnPageCommand(WORD /*wId*/, WORD /*wCode*/, LPARAM /*lParam*/) { return 0; }
  static const int kPageCommandEnds = 2;
  // The page's second list (null: none), its right click and its commands.
  virtual cListRows* SecondRows() { return nullptr; }
  virtual int SecondRightClick(POINT /*pt*/) { return 0; }
  virtual HMENU SecondMenu() { return nullptr; }
  // Run after every command of an initialised page, before a changed value
  // is stored.
  virtual void OnRefreshRules() {}
  // Run after every command, whether initialised or not.
  virtual void OnAfterCommand() {}
  // After the base's message work: the page's own messages; 1 when the
  // page answered one.
  virtual int OnPageMessage(UINT /*uMsg*/, WPARAM /*wParam*/, LPARAM /*lParam*/) { return 0; }
  // The main list's right click at a screen point: 1 when the menu may open.
  virtual int MainRightClick(POINT pt) = 0;

  // Every control but the lists writes its value into the current record.
  void PlainCtrlsToData();
  // The current record was loaded, before the controls show it; it is
  // about to be stored, the controls' values written into it.
  virtual void OnCurrentLoaded() {}
  virtual void OnCurrentStored() {}
  // The controls show the record just loaded.
  virtual void OnCurrentShown() {}
  // 1 when the controls show the current record after initialisation as
  // showing it again would: the activation that follows at once skips it.
  virtual int InitShowIsFinal() { return 0; }
  // Every control but the main list shows the current record.
  void ShowCurrent() {
    OnCurrentLoaded();
    UpdateCtrlsExcept(&MainCtrl());
    OnCurrentShown();
  }
  template <class C>
  static typename C::Desc& Add(cCtrlSet<C>& set) {
    set.Resize(set.Size() + 1);
    return set.Desc(set.Size() - 1);
  }

  WORD m_wListId;
  cCtrlSet<cCtrlTextEdit> m_vText;
  cCtrlSet<cCtrlEditVal<uint32_t>> m_vEditU32;
  cCtrlSet<cCtrlEditVal<uint16_t>> m_vEditU16;
  cCtrlSet<cCtrlCombo<uint8_t>> m_vCombo8;
  cCtrlSet<cCtrlCheck> m_vButton;
  cCtrlSet<cCtrlCanvas> m_vCanvas;

 private:
  void OnCount();
  int m_bShownByInit = 0;  // nothing happened since InitShowIsFinal
};

// The page over one record class: the project's list, its working copy,
// the current record and the main list bound to all three.
template <class T>
class cDbRecordPage : public cDbPage {
 public:
  void Apply() override {
    if (m_hWnd != nullptr && m_vList.m_bCreated) m_vSource = m_vWork;
  }

 protected:
  // nFirst: the entries in front of the first shown one (never shown);
  // the project's list gets default records up to nFirst + 1 entries.
  cDbRecordPage(WORD wTemplateId, cWnd* pParent, cWndList* pWndList, WORD wListId, std::vector<T>& vSource,
                int nFirst, int nMost, typename cRecordList<T>::NameFn pfnName)
      : cDbPage(wTemplateId, pParent, pWndList, wListId),
        m_vSource(vSource),
        m_nFirst(nFirst),
        m_nMost(nMost) {
    if (vSource.size() < static_cast<size_t>(nFirst + 1)) vSource.resize(static_cast<size_t>(nFirst + 1));
    m_vWork = vSource;
    m_vList.Resize(1);
    // The list works on the copy alone: bound to the project's list as
    // well, it would copy that list again when the window is made and when
    // it first shows its rows, which a list of 999 animations feels.
    SetCtrlDesc<T>(m_vList.Desc(0), wListId, nullptr, &m_vWork, &m_Cur, 1, pfnName, 1, 1, nMost, nFirst, 1,
                   0);
    LoadCurrent();
  }

  cListRows& MainRows() override { return m_vList.At(0); }
  cCtrl& MainCtrl() override { return m_vList.At(0); }
  void CreateMainList() override {
    CreateCtrls(this, m_vList);
    m_vList.At(0).SetCmdSet(105, 112, 0, 1);
  }
  void LoadCurrent() override {
    const int nRow = m_vList.m_bCreated ? m_vList.At(0).GetCurPos() : -1;
    const size_t nAt = nRow >= 0 ? static_cast<size_t>(nRow) : static_cast<size_t>(m_nFirst);
    if (nAt < m_vWork.size()) m_Cur = m_vWork[nAt];
  }
  void StoreCurrent() override { m_vList.At(0).StoreEditRecord(); }
  int MostEntries() const override { return m_nMost; }
  int ShownEntries() const override { return static_cast<int>(m_vWork.size()) - m_nFirst; }
  void SetShownEntries(int n) override { m_vList.At(0).SetCount(n); }
  int MainRightClick(POINT pt) override { return m_vList.At(0).OnClick(pt); }
  // The entry of the selected row, or null (none, or the end row).
  T* SelectedEntry() {
    const int nPos = m_vList.m_bCreated ? m_vList.At(0).GetCurPos() : -1;
    return nPos >= 0 && static_cast<size_t>(nPos) < m_vWork.size() ? &m_vWork[static_cast<size_t>(nPos)]
                                                                   : nullptr;
  }

  std::vector<T>& m_vSource;
  std::vector<T> m_vWork;
  T m_Cur;
  cCtrlSet<cCtrlList<T>> m_vList;
  int m_nFirst;
  int m_nMost;
};
