// A track bar bound to a 32-bit value, shown also in an optional buddy
// edit-value field. Moving it updates the buddy and tells the owner with a
// WM_COMMAND of the track bar's id, and a number typed into the buddy moves
// it; it is enabled and disabled together with its buddy.
#pragma once

#include <windows.h>

#include <cstdint>

#include "framework/windows/ctrl_edit_val_win.h"
#include "framework/windows/ctrl_win.h"

class cCtrlTrackBar : public cCtrl {
 public:
  struct Desc {
    WORD wId = 0;
    int32_t* pVal = nullptr;
    int32_t nMin = 0, nMax = 0;
    int32_t nPage = 0, nLine = 0;
    WORD wBuddyId = 0;  // 0: none
  };
  cCtrlTrackBar() { m_nKind = kCtrlTrackBar; }
  void Attach(cDlg* pOwner, const Desc& desc);
  // The position the user chose (TBM_GETPOS).
  int32_t GetPos() const;

  void Enable(int bOn) override;
  void DataToCtrl() override;
  void CtrlToData() override;
  // Always 0: the scroll goes on to the other controls.
  int OnScroll(WPARAM wParam, LPARAM lParam) override;
  // The buddy box's notifications (its id is not the control's): a number
  // typed into it moves the slider there. 1 when the command was the
  // buddy's.
  int OnBuddyCommand(WORD wId, WORD wCode);

  int32_t* m_pVal = nullptr;
  int32_t m_nMin = 0, m_nMax = 0;
  int32_t m_nPage = 0, m_nLine = 0;
  cCtrlEditVal<int32_t> m_Buddy;

 private:
  void Notify();
};
