// The pickers' combo boxes in the editor's dialogs: filling one with the
// labels of palette entries or variable names, and the sound preview that
// plays a sound entry the moment it is picked.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "framework/windows/ctrl_set_win.h"
#include "framework/windows/db_pickers.h"

// MakeNumNameList, then the combo box with the id among the set's takes
// the labels (which must outlive its use of them: dialogs hold them).
template <class T, class R>
void SetComboDataList(cCtrlSet<cCtrlCombo<T>>& set, WORD wId, std::vector<std::string>& vLabels,
                      const std::vector<R>& vEntries) {
  MakeNumNameList(vLabels, vEntries);
  if (cCtrlCombo<T>* pCombo = FindCtrl(set, wId)) pCombo->SetStrList(&vLabels);
}

// Plays the Sound entry picked in the combo box with the id through the
// editor's MCI player (SoundPreview's PlayWave: g_MciSound, slot 0, from
// the start), hWnd getting its notifications: 1 when it started, 0 for
// entry 0 ("なし") or an entry outside the Sound list, or with the box
// "読み込み失敗！" when the file does not play. For combo boxes of 16-bit
// and of 32-bit values (the command records keep the Sound index unsigned).
int PlayPickedSound(HWND hWnd, cCtrlSet<cCtrlCombo<short>>& set, WORD wId);
int PlayPickedSound(HWND hWnd, cCtrlSet<cCtrlCombo<unsigned short>>& set, WORD wId);
int PlayPickedSound(HWND hWnd, cCtrlSet<cCtrlCombo<int>>& set, WORD wId);
