// The database window's pages whose entries are a name and a file: the
// characters' special bitmaps, the pictures, the sound effects and the
// music. One family over the page pattern and the file rules; the sound
// effect and music pages play the file, the music page at the volume its
// track bar shows, and the special bitmap page rebuilds the editor's
// special bitmaps whenever the window commits.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "data_model/chara_bmp.h"
#include "data_model/media.h"
#include "editor/data_editors/db_file_page_win.h"
#include "editor/data_editors/db_page_win.h"

enum : WORD {
  kIddBmpCharaExcPage = 141,
  kIddPicturePage = 237,
  kIddSoundPage = 199,
  kIddBgmPage = 220,
  kIdBmpCharaExcList = 1054,
  kIdPictureList = 1232,
  kIdSoundList = 1057,
  kIdBgmList = 1198,
  kIdMediaPath = 1003,
  kIdMediaBrowse = 1055,
  kIdMediaPlay = 1309,
  kIdBgmVolume = 1491,
  kIdBgmVolumeText = 1490,
  kIdCharaExcGiant = 14391,
  kIdCharaExcGiantSize = 1266,
};

// The list, name, "ファイル名と同じ", path and "参照" of every member.
template <class T>
class cMediaPage : public cDbRecordPage<T> {
 protected:
  cMediaPage(WORD wTemplateId, cWnd* pParent, cWndList* pWndList, WORD wListId, std::vector<T>& vSource,
             int nMost, const sDbFileKind& kind)
      : cDbRecordPage<T>(wTemplateId, pParent, pWndList, wListId, vSource, 1, nMost, &NameRow), m_Kind(kind) {
    T& cur = this->m_Cur;
    SetCtrlDesc(cDbPage::Add(this->m_vText), kIdDbName, &cur.m_strName, kNameChars + 1, 0, 1, 1);
    SetCtrlDesc(cDbPage::Add(this->m_vText), kIdMediaPath, &cur.m_strPath, static_cast<int>(kPathBytes), 0, 1,
                0);
    SetCtrlDesc(cDbPage::Add(m_vCheck), kIdDbNameFromFile, &cur.m_bNameFromFile);
    SetCtrlDesc(cDbPage::Add(this->m_vButton), kIdMediaBrowse);
  }

  void CreatePageCtrls() override { CreateCtrls(this, m_vCheck); }
  void OnPageInit() override { OnRefreshRules(); }
  int OnPageCommand(WORD wId, WORD wCode, LPARAM) override {
    if (wId != kIdMediaBrowse) return 0;
    if (wCode != BN_CLICKED) return 1;
    cCtrlTextEdit* pPath = FindCtrl(this->m_vText, kIdMediaPath);
    return pPath != nullptr && ChooseDbFile(this->m_hWnd, *pPath, m_Kind) ? 1 : cDbPage::kPageCommandEnds;
  }
  void OnRefreshRules() override {
    cCtrlCheckVal* pCheck = FindCtrl(m_vCheck, kIdDbNameFromFile);
    cCtrlTextEdit* pName = FindCtrl(this->m_vText, kIdDbName);
    cCtrlTextEdit* pPath = FindCtrl(this->m_vText, kIdMediaPath);
    if (pCheck != nullptr && pName != nullptr && pPath != nullptr) NameFromFileRule(*pCheck, *pName, *pPath);
  }

  static const int kNameChars = 12;
  static const size_t kPathBytes = 260;
  cCtrlSet<cCtrlCheckVal> m_vCheck;

 private:
  static void NameRow(std::string& out, int, const T& rec) { out = rec.m_strName; }
  sDbFileKind m_Kind;
};

class cBmpCharaExcPage : public cMediaPage<cBmp_CharaExc> {
 public:
  cBmpCharaExcPage(WORD wTemplateId, cWnd* pParent, cWndList* pWndList);
  // Also when the page was never shown: the special bitmaps are rebuilt
  // from the project's list.
  void Apply() override;

 protected:
  void CreatePageCtrls() override;
  void OnRefreshRules() override;

 private:
  cCtrlSet<cCtrlCombo<uint32_t>> m_vCombo32;
};

class cPicturePage : public cMediaPage<cPicture> {
 public:
  cPicturePage(WORD wTemplateId, cWnd* pParent, cWndList* pWndList);
};

class cSoundPage : public cMediaPage<cSound> {
 public:
  cSoundPage(WORD wTemplateId, cWnd* pParent, cWndList* pWndList);

 protected:
  int OnPageCommand(WORD wId, WORD wCode, LPARAM lParam) override;
};

class cBgmPage : public cMediaPage<cBgm> {
 public:
  cBgmPage(WORD wTemplateId, cWnd* pParent, cWndList* pWndList);

 protected:
  void CreatePageCtrls() override;
  int OnPageCommand(WORD wId, WORD wCode, LPARAM lParam) override;

 private:
  cCtrlSet<cCtrlTrackBar> m_vTrackBar;
};
