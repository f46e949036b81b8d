// The dialogs of the conditions that test a state:
//   "ステータス条件2" (template 274): an on/off or graded state of an object
//     (11174) or a scroll mode of the system: the state 1173, its value
//     1397 (the value labels of the state; position p is the state's lowest
//     value + p) and the comparison 1048. A new one tests "透明".
//   "ステータス条件3" (275): a situation of a character (11174, no system):
//     the state 1173 and "なら"/"でないなら" 1048.
//   "距離条件" (219): the distance to the hero or a target (1464) along an
//     axis (1049), in half blocks 1183 (0..40) plus dots 1185 (-15..15),
//     within or outside (1048), and how the range is shown in the game:
//     1475, its colour 1476 and the flags 1474 and 1477, offered only while
//     it is shown. A new one measures 10 half blocks with both flags set.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "editor/flow_editors/cond_dlg_win.h"
#include "framework/windows/ctrl_set_win.h"

class cCondDlg_Status2 : public cCondDlg {
 public:
  cCondDlg_Status2(WORD wTemplateId, cWnd* pParent, int nKind, const CondEditCtx* pCtx, cWndList* pWndList,
                   const cCtrl* pAnchor, int nAnchorMode);

  void OnCommand(WPARAM wParam, LPARAM lParam) override;
  LRESULT OnInitDialog(WPARAM wParam, LPARAM lParam) override;

  // The value list of the state shown, from its lowest value on.
  void ValueList();
  // Between a character and the system: the other state list, its first
  // state and that state's default value.
  void ObjectChanged();

 private:
  void ShowStates(int nSubject, int nState);

  cCtrlSet<cCtrlCombo<int16_t>> m_vCombo16;
  cCtrlSet<cCtrlCombo<uint8_t>> m_vCombo8;
  std::vector<std::string> m_vCharaStates, m_vSystemStates, m_vValues;
  int m_nShownObj = 0;
};

class cCondDlg_Status3 : public cCondDlg {
 public:
  cCondDlg_Status3(WORD wTemplateId, cWnd* pParent, int nKind, const CondEditCtx* pCtx, cWndList* pWndList,
                   const cCtrl* pAnchor, int nAnchorMode);

  LRESULT OnInitDialog(WPARAM wParam, LPARAM lParam) override;

 private:
  cCtrlSet<cCtrlCombo<uint8_t>> m_vCombo8;
};

class cCondDlg_Distance : public cCondDlg {
 public:
  cCondDlg_Distance(WORD wTemplateId, cWnd* pParent, int nKind, const CondEditCtx* pCtx, cWndList* pWndList,
                    const cCtrl* pAnchor, int nAnchorMode);

  LRESULT OnInitDialog(WPARAM wParam, LPARAM lParam) override;
  void OnCtrlChanged() override;

 private:
  cCtrlSet<cCtrlEditVal<int32_t>> m_vEdit;
  cCtrlSet<cCtrlEditVal<int16_t>> m_vEdit16;
  cCtrlSet<cCtrlCombo<uint8_t>> m_vCombo8;
  cCtrlSet<cCtrlCheckVal> m_vCheck;
};
