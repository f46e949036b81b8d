/*
 * Fills in where the four name-and-file pages differ. Each constructor hands the base its list id,
 * the database vector it edits, an entry limit and a file kind; three of them then describe extra
 * controls, with the value controls bound to fields of m_Cur. Control sets a page adds of its own
 * get their windows in CreatePageCtrls, after the base's. The sound and music pages catch the play
 * button, pass m_Cur's path to the shared sound preview and leave other commands to the base.
 */
#include "editor/data_editors/media_pages_win.h"

#include "base/report.h"
#include "data_model/database.h"
#include "data_model/globals.h"
#include "data_model/palette_labels.h"
#include "editor/shell/edit_sheets_win.h"
#include "framework/sound/sound_preview.h"

namespace {

// The \0 written after each pattern is needed: with the literal's own terminator it makes the
// double null that ends a filter list for the Windows file dialogs.
const sDbFileKind kCharaExcFiles = {"bmp\\chara_sp\\", "専用bmpの選択", "BitmapFile ( *.bmp )\0*.bmp\0", "bmp"};
const sDbFileKind kPictureFiles = {"bmp\\picture\\", "ビットマップの選択", "BitmapFile ( *.bmp )\0*.bmp\0",
                                   "bmp"};
const sDbFileKind kSoundFiles = {"wave", "効果音の選択", "WaveFile ( *.wav )\0*.wav\0", "wav"};
const sDbFileKind kBgmFiles = {"bgm\\", "BGMの選択", "BgmFile ( *.mid;*.ogg )\0*.mid;*.ogg\0", "mid;ogg"};
const char kPlayFailed[] = "読み込み失敗！";
const int kMostEntries = 999;
const int kMostSounds = 9999;
const int32_t kVolumeMax = 100;
const int32_t kVolumePage = 10;

}  // namespace

// --- special bitmaps ---

cBmpCharaExcPage::cBmpCharaExcPage(WORD wTemplateId, cWnd* pParent, cWndList* pWndList)
    : cMediaPage<cBmp_CharaExc>(wTemplateId, pParent, pWndList, kIdBmpCharaExcList, g_Database.m_vBmp_CharaExc,
                                kMostEntries, kCharaExcFiles) {
  SetCtrlDesc(Add(m_vCheck), kIdCharaExcGiant, &m_Cur.m_bGiant);
  // The side in blocks: "×4" stands for 2.
  SetCtrlDesc<uint32_t>(Add(m_vCombo32), kIdCharaExcGiantSize, &m_Cur.m_nGiantSize, g_strGiantSize, 2);
}

// The base creates its check boxes but knows nothing of the size combo, which would stay without a
// window if not created here.
void cBmpCharaExcPage::CreatePageCtrls() {
  cMediaPage<cBmp_CharaExc>::CreatePageCtrls();
  CreateCtrls(this, m_vCombo32);
}

// The size can be chosen only while the giant box is ticked. Before the box has its window there
// is no state to read, and the combo is left as it is.
void cBmpCharaExcPage::OnRefreshRules() {
  cMediaPage<cBmp_CharaExc>::OnRefreshRules();
  const cCtrlCheckVal* pGiant = FindCtrl(m_vCheck, kIdCharaExcGiant);
  if (pGiant != nullptr && pGiant->m_hWnd != nullptr)
    EnableCtrl(m_vCombo32, kIdCharaExcGiantSize, pGiant->GetCheck() == BST_CHECKED);
}

void cBmpCharaExcPage::Apply() {
  // The base goes first, as LoadBmpList reads the database list that the base was given to edit.
  cMediaPage<cBmp_CharaExc>::Apply();
  // The loader has named the picture that failed.
  if (!LoadBmpList(g_vCharaExcBmp, g_Database.m_vBmp_CharaExc)) ErrBox("キャラの専用bmpの生成に失敗しました！");
}

// --- pictures ---

cPicturePage::cPicturePage(WORD wTemplateId, cWnd* pParent, cWndList* pWndList)
    : cMediaPage<cPicture>(wTemplateId, pParent, pWndList, kIdPictureList, g_Database.m_vPicture, kMostEntries,
                           kPictureFiles) {}

// --- sound effects ---

cSoundPage::cSoundPage(WORD wTemplateId, cWnd* pParent, cWndList* pWndList)
    : cMediaPage<cSound>(wTemplateId, pParent, pWndList, kIdSoundList, g_Database.m_vSound, kMostSounds,
                         kSoundFiles) {
  SetCtrlDesc(Add(m_vButton), kIdMediaPlay);
}

int cSoundPage::OnPageCommand(WORD wId, WORD wCode, LPARAM lParam) {
  if (wId != kIdMediaPlay) return cMediaPage<cSound>::OnPageCommand(wId, wCode, lParam);
  // A notice other than a click, or an entry without a file, counts as handled and stays silent.
  if (wCode != BN_CLICKED || m_Cur.m_strPath.empty()) return 1;
  if (SoundPreview().PlayWave(m_hWnd, 0, m_Cur.m_strPath.c_str(), 0)) return 1;
  ErrBox(kPlayFailed);
  return kPageCommandEnds;
}

// --- music ---

cBgmPage::cBgmPage(WORD wTemplateId, cWnd* pParent, cWndList* pWndList)
    : cMediaPage<cBgm>(wTemplateId, pParent, pWndList, kIdBgmList, g_Database.m_vBgm, kMostEntries, kBgmFiles) {
  SetCtrlDesc(Add(m_vButton), kIdMediaPlay);
  // A signed view of the percentage, which the track bar keeps in 0..100.
  SetCtrlDesc(Add(m_vTrackBar), kIdBgmVolume, reinterpret_cast<int32_t*>(&m_Cur.m_nVolume), 0, kVolumeMax,
              kVolumePage, 1, kIdBgmVolumeText);
}

void cBgmPage::CreatePageCtrls() {
  cMediaPage<cBgm>::CreatePageCtrls();
  CreateCtrls(this, m_vTrackBar);
}

int cBgmPage::OnPageCommand(WORD wId, WORD wCode, LPARAM lParam) {
  if (wId != kIdMediaPlay) return cMediaPage<cBgm>::OnPageCommand(wId, wCode, lParam);
  if (wCode != BN_CLICKED || m_Cur.m_strPath.empty()) return 1;
  const cCtrlTrackBar* pVolume = FindCtrl(m_vTrackBar, kIdBgmVolume);
  // m_Cur's volume serves only when the bar is not in the set.
  const uint32_t nVolume = pVolume != nullptr ? static_cast<uint32_t>(pVolume->GetPos()) : m_Cur.m_nVolume;
  // Slot 0 from its start, looping, even when it plays already.
  iSoundPreview& preview = SoundPreview();
  // PlayMusic runs only if the slot took the file; a failure of either ends in the same message.
  if (preview.SetMusicSlot(0, m_Cur.m_strPath.c_str(), nVolume) && preview.PlayMusic(0, 0, 1, 1)) return 1;
  ErrBox(kPlayFailed);
  return kPageCommandEnds;
}
