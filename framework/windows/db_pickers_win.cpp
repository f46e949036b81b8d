/*
 * Plays the sound picked in a combo box. The public overloads, one per value type, forward to one
 * template, which finds the box by its id and hands the selection to PlaySoundEntry; an id that no
 * box has gives 0.
 */
#include "framework/windows/db_pickers_win.h"

#include "base/report.h"
#include "data_model/database.h"
#include "framework/sound/sound_preview.h"

namespace {

// With 5 records, entries 1 to 4 can play; -1, 0 and 5 return 0 without a box.
int PlaySoundEntry(HWND hWnd, int nEntry) {
  // Entry 0 is the "なし" of the sound pickers.
  if (nEntry < 1 || static_cast<size_t>(nEntry) >= g_Database.m_vSound.size()) return 0;
  if (!SoundPreview().PlayWave(hWnd, 0, g_Database.m_vSound[static_cast<size_t>(nEntry)].m_strPath.c_str(),
                               0)) {
    ErrBox("読み込み失敗！");
    return 0;
  }
  return 1;
}

template <class T>
int PlayPicked(HWND hWnd, cCtrlSet<cCtrlCombo<T>>& set, WORD wId) {
  cCtrlCombo<T>* pCombo = FindCtrl(set, wId);
  return pCombo != nullptr ? PlaySoundEntry(hWnd, pCombo->GetSel()) : 0;
}

}  // namespace

int PlayPickedSound(HWND hWnd, cCtrlSet<cCtrlCombo<short>>& set, WORD wId) {
  return PlayPicked(hWnd, set, wId);
}

int PlayPickedSound(HWND hWnd, cCtrlSet<cCtrlCombo<unsigned short>>& set, WORD wId) {
  return PlayPicked(hWnd, set, wId);
}

int PlayPickedSound(HWND hWnd, cCtrlSet<cCtrlCombo<int>>& set, WORD wId) {
  return PlayPicked(hWnd, set, wId);
}
