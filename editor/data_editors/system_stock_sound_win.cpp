#include <windows.h>

#include <string>

#include "base/report.h"
#include "data_model/database.h"
#include "data_model/system_data.h"
#include "data_model/system_labels.h"
#include "editor/data_editors/system_pages_win.h"
#include "framework/sound/sound_preview.h"
#include "framework/windows/db_pickers.h"
#include "framework/windows/file_dialog_win.h"

namespace {

// The stock boxes of the 25 carried states; the reset box of state i is
// 1457 + i.
const WORD kStockId[cSystemData::kStockCount] = {1327, 1328, 1329, 1330, 1331, 1332, 1333, 1334, 1335,
                                                 1336, 1337, 1338, 1339, 1340, 1341, 1342, 1343, 1344,
                                                 1345, 1346, 1347, 1348, 1408, 1416, 1417};
const WORD kResetFirst = 1457;

// Sound s: its edit, then "参照" and "再生" right after.
WORD SoundEditId(int nSound) {
  return nSound < 16 ? static_cast<WORD>(1355 + 3 * nSound) : 1405;
}

// The music of the title, story, challenge and option screens.
struct MusicIds {
  WORD wCombo, wPlay, wLoop;
};
const MusicIds kMusic[cSystemData::kBgmCount] = {
    {1349, 1350, 1453}, {1352, 1351, 1454}, {1354, 1353, 1455}, {1404, 1403, 1456}};

enum : WORD { kIdBmpFormat = 1409 };
const WORD kKeyColourId[] = {1410, 1412, 1414};  // the up-down follows each

const int kSoundPathChars = 260;

}  // namespace

cSysStockSoundPage::cSysStockSoundPage(WORD wTemplateId, cWnd* pParent, cWndList* pWndList)
    : cSysPage(wTemplateId, pParent, pWndList, 0) {
  cSystemData& sd = g_SystemData;
  for (size_t i = 0; i < cSystemData::kStockCount; ++i) {
    AddCheck(kStockId[i], &sd.m_bbStock[i]);
    AddCheck(static_cast<WORD>(kResetFirst + i), &sd.m_bbStockReset[i]);
  }
  for (int s = 0; s < static_cast<int>(cSystemData::kSoundCount); ++s) {
    const WORD wEdit = SoundEditId(s);
    AddText(wEdit, &sd.m_strSound[static_cast<size_t>(s)], kSoundPathChars, 0);
    AddButton(static_cast<WORD>(wEdit + 1));
    AddButton(static_cast<WORD>(wEdit + 2));
  }
  // The box position is the music entry itself.
  MakeDbNumNameList(m_vMusic, g_Database.m_vBgm, "なし", 0, 3, 0);
  for (size_t m = 0; m < cSystemData::kBgmCount; ++m) {
    SetCtrlDesc<int32_t>(Add(m_vComboI), kMusic[m].wCombo, &sd.m_nnBgm[m], &m_vMusic, 0);
    AddButton(kMusic[m].wPlay);
    AddCheck(kMusic[m].wLoop, &sd.m_bbBgmLoop[m]);
  }
  SetCtrlDesc<uint32_t>(Add(m_vCombo), kIdBmpFormat, &sd.m_nBmpFormat, g_strBmpFormat, 0);
  uint8_t* pKey[] = {&sd.m_byKeyRed, &sd.m_byKeyGreen, &sd.m_byKeyBlue};
  for (int c = 0; c < 3; ++c)
    SetCtrlDesc<uint8_t>(Add(m_vEdit8), kKeyColourId[c], pKey[c], 0, 255,
                         static_cast<WORD>(kKeyColourId[c] + 1), 1);
}

void cSysStockSoundPage::UpdateEnables() {
  // The transparent colour concerns 24-bit pictures only.
  const LRESULT nFormat = SendDlgItemMessageA(m_hWnd, kIdBmpFormat, CB_GETCURSEL, 0, 0);
  for (WORD wId : kKeyColourId) EnableItem(wId, nFormat == 1);
  for (size_t i = 0; i < cSystemData::kStockCount; ++i)
    EnableItem(static_cast<WORD>(kResetFirst + i), IsChecked(kStockId[i]));
}

void cSysStockSoundPage::OnClick(WORD wId) {
  for (int m = 0; m < static_cast<int>(cSystemData::kBgmCount); ++m) {
    if (wId == kMusic[m].wPlay) return PreviewMusic(m);
  }
  for (int s = 0; s < static_cast<int>(cSystemData::kSoundCount); ++s) {
    if (wId == SoundEditId(s) + 1) return BrowseSound(s);
    if (wId == SoundEditId(s) + 2) return PreviewSound(s);
  }
}

void cSysStockSoundPage::PreviewMusic(int nScreen) {
  // What the box shows now, not the stored choice.
  const LRESULT nSel = SendDlgItemMessageA(m_hWnd, kMusic[nScreen].wCombo, CB_GETCURSEL, 0, 0);
  if (nSel < 1 || static_cast<size_t>(nSel) >= g_Database.m_vBgm.size()) return;
  const cBgm& bgm = g_Database.m_vBgm[static_cast<size_t>(nSel)];
  SoundPreview().SetMusicSlot(0, bgm.m_strPath.c_str(), bgm.m_nVolume);
  if (!SoundPreview().PlayMusic(0, 0, 1, 1)) ErrBox("読み込み失敗！");
}

void cSysStockSoundPage::BrowseSound(int nSound) {
  // A file the project folder cannot reach relatively (another drive)
  // leaves the box as it was.
  std::string strPath;
  if (!OpenProjectFileDlg(m_hWnd, strPath, "wave\\", "効果音の選択", "WaveFile ( *.wav )\0*.wav\0", "wav"))
    return;
  if (cCtrlTextEdit* pEdit = FindCtrl(m_vText, SoundEditId(nSound))) pEdit->SetText(strPath.c_str());
}

void cSysStockSoundPage::PreviewSound(int nSound) {
  // The path the box shows now, also one typed and not applied yet.
  char szPath[kSoundPathChars + 1] = {};
  GetDlgItemTextA(m_hWnd, SoundEditId(nSound), szPath, sizeof(szPath));
  if (szPath[0] == '\0') return;
  if (!SoundPreview().PlayWave(m_hWnd, 0, szPath, 0)) ErrBox("読み込み失敗！");
}
