// A database page that keeps bitmaps with each record and a second list of
// entries edited through an entry dialog (effects with their frames, sword
// types with their positions): "参照" buttons for its path edits, the
// name following one of them under "ファイル名と同じ", and the second
// list's commands storing the current record they change.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "editor/data_editors/db_entry_list_win.h"
#include "editor/data_editors/db_file_page_win.h"
#include "editor/data_editors/db_page_win.h"

template <class T, class TEntry, class TDlg>
class cDbEntryListPage : public cDbRecordPage<T> {
 protected:
  // The bitmaps are chosen in pBitmapFolder.
  cDbEntryListPage(WORD wTemplateId, cWnd* pParent, cWndList* pWndList, WORD wListId, std::vector<T>& vSource,
                   int nFirst, int nMost, typename cRecordList<T>::NameFn pfnName, const char* pBitmapFolder)
      : cDbRecordPage<T>(wTemplateId, pParent, pWndList, wListId, vSource, nFirst, nMost, pfnName),
        m_Bitmaps{pBitmapFolder, "ビットマップの選択", "BitmapFile ( *.bmp )\0*.bmp\0", "bmp"} {}

  // The name edit 1002 and the check 14390, bound to the record.
  void DescribeName(std::string* pName, uint32_t* pFromFile) {
    SetCtrlDesc(this->Add(this->m_vText), kIdDbName, pName, kNameChars + 1, 0, 1, 1);
    SetCtrlDesc(this->Add(m_vCheck), kIdDbNameFromFile, pFromFile);
  }
  // A path edit and its "参照" button; with bNamePath, the path the name
  // follows.
  void DescribePath(WORD wPath, WORD wBrowse, std::string* pPath, int bNamePath) {
    SetCtrlDesc(this->Add(this->m_vText), wPath, pPath, kPathBytes + 1, kPathBytes, 1, 0);
    SetCtrlDesc(this->Add(this->m_vButton), wBrowse);
    m_vBrowse.emplace_back(wBrowse, wPath);
    if (bNamePath) m_wNamePath = wPath;
  }

  // The second list over the record's entries and its three buttons.
  void DescribeEntries(WORD wList, std::vector<TEntry>* pEntries, typename cRecordList<TEntry>::NameFn pfnRow,
                       int nMost, WORD wInsert, WORD wEdit, WORD wDelete) {
    for (WORD wId : {wInsert, wEdit, wDelete}) SetCtrlDesc(this->Add(this->m_vButton), wId);
    m_Entries.Describe(wList, pEntries, pfnRow, nMost, wInsert, wEdit, wDelete);
  }

  void CreatePageCtrls() override {
    m_Entries.Create(this);
    CreateCtrls(this, m_vCheck);
  }
  void OnPageInit() override { OnRefreshRules(); }
  // The ranges are fixed; the name rule may show another name than the
  // record's, which showing the record again would undo.
  int InitShowIsFinal() override {
    std::string strName;
    FindCtrl(this->m_vText, kIdDbName)->GetText(strName);
    return strName == this->m_Cur.m_strName ? 1 : 0;
  }
  cListRows* SecondRows() override { return m_Entries.Rows(); }
  int SecondRightClick(POINT pt) override { return m_Entries.RightClick(pt); }
  HMENU SecondMenu() override { return m_Entries.Menu(); }
  void OnRefreshRules() override {
    NameFromFileRule(*FindCtrl(m_vCheck, kIdDbNameFromFile), *FindCtrl(this->m_vText, kIdDbName),
                     *FindCtrl(this->m_vText, m_wNamePath));
  }
  int OnPageCommand(WORD wId, WORD wCode, LPARAM) override {
    for (const std::pair<WORD, WORD>& browse : m_vBrowse) {
      if (wId != browse.first) continue;
      cCtrlTextEdit* pPath = FindCtrl(this->m_vText, browse.second);
      if (pPath == nullptr) return 1;
      return ChooseDbFile(this->m_hWnd, *pPath, m_Bitmaps) ? 1 : this->kPageCommandEnds;
    }
    const int nList = m_Entries.OnCommand(this, wId, wCode);
    // The entries are part of the record.
    if (nList == m_Entries.kStore) this->StoreCurrent();
    return nList != m_Entries.kNotMine ? 1 : 0;
  }

  static const int kNameChars = 12;
  static const int kPathBytes = 260;
  cCtrlSet<cCtrlCheckVal> m_vCheck;

 private:
  cDbEntryList<TEntry, TDlg> m_Entries;
  sDbFileKind m_Bitmaps;
  std::vector<std::pair<WORD, WORD>> m_vBrowse;  // button, path edit
  WORD m_wNamePath = 0;
};
