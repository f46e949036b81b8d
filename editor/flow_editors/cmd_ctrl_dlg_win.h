// A parameter dialog made of typed control sets: the base of the movement,
// direction change and jump dialogs. A derived constructor adds its
// controls (bound to the command, its parameters or its movement part);
// OnInitDialog creates the sets in the order text fields, edit-value
// controls (16-bit, integer, double, byte), check boxes, label combo
// boxes, the database and name lists, static texts, push buttons,
// pictures, then shows the
// values, runs UpdateEnable and marks the dialog initialised. The enable
// rules read the controls by id.
#pragma once

#include <windows.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "data_model/label_table.h"
#include "editor/flow_editors/cmd_param_dlg_win.h"
#include "framework/windows/ctrl_set_win.h"

class cCmdCtrlDlg : public cCmdParamDlg {
 public:
  cCmdCtrlDlg(WORD wTemplateId, cWnd* pParent, int nKind, const CmdEditCtx* pCtx, cWndList* pWndList,
              const cCtrl* pAnchor, int nAnchorMode);
  ~cCmdCtrlDlg() override;

  LRESULT OnInitDialog(WPARAM wParam, LPARAM lParam) override;
  // The base's routing; a pick in the Sound list plays the sound at once.
  void OnCommand(WPARAM wParam, LPARAM lParam) override;

 protected:
  // 1117 "並列実行", 1113 the time (1..9999) and 1115 its clone
  // increment (-500..500), which most kinds show.
  void AddParallelTime();
  // A movement part's target coordinates: 1397 "目標X" with the value
  // 1135, the dots 1137 and the mirroring 1144; 1149 "目標Y" with 1388,
  // 1390 and 1145.
  void AddMoveTarget(cEdMove& move);
  // Controls of the constructor, one id each; every spin step is 1.
  void AddTime(WORD wId, uint16_t* pVal, uint16_t wMin, uint16_t wMax, WORD wSpinId);
  void AddEdit(WORD wId, int16_t* pVal, int16_t sMin, int16_t sMax, WORD wSpinId);
  void AddEdit(WORD wId, int32_t* pVal, int32_t nMin, int32_t nMax, WORD wSpinId);
  void AddEdit(WORD wId, double* pVal, double dMin, double dMax, WORD wSpinId, double dStep);
  void AddEdit(WORD wId, uint16_t* pVal, uint16_t wMin, uint16_t wMax, WORD wSpinId);
  void AddEdit(WORD wId, uint8_t* pVal, uint8_t byMin, uint8_t byMax, WORD wSpinId);
  void AddEdit(WORD wId, int8_t* pVal, int8_t cMin, int8_t cMax, WORD wSpinId);
  void AddCheck(WORD wId, uint8_t* pVal);
  void AddCheck(WORD wId, int32_t* pVal);
  void AddCombo(WORD wId, uint8_t* pVal, const cLabelTable& labels);
  // nOffset: the value stored for the first label.
  void AddCombo(WORD wId, int32_t* pVal, const cLabelTable& labels, int nOffset = 0);
  void AddCombo(WORD wId, int8_t* pVal, const cLabelTable& labels, int nOffset);
  // A combo box over a string list the dialog keeps: position p stores
  // p + nOffset.
  void AddCombo(WORD wId, uint8_t* pVal, const std::vector<std::string>* pNames, int nOffset);
  void AddCombo(WORD wId, uint16_t* pVal, const std::vector<std::string>* pNames, int nOffset);
  void AddCombo(WORD wId, int32_t* pVal, const std::vector<std::string>* pNames, int nOffset);
  // A text field of at most nMaxLines lines of nMaxPerLine characters, a
  // double-byte character counting as one.
  void AddTextEdit(WORD wId, std::string* pStr, int nMaxPerLine, int nMaxLines);
  // A combo box over a string list whose first entry stands for 1.
  void AddNameList(WORD wId, int16_t* pVal, const std::vector<std::string>* pNames);
  void AddButton(WORD wId);
  // The Anime list ("なし（変更しない）" first) and the Sound list ("なし"
  // first) of the database, the index stored.
  void AddAnimeList(WORD wId, uint16_t* pVal);
  void AddSoundList(WORD wId, uint16_t* pVal);
  void AddText(WORD wId);
  // A picture of nWidth x nHeight pixels.
  void AddCanvas(WORD wId, int nWidth, int nHeight);
  // A combo box over database labels; nOffset: the value stored for the
  // first label.
  void AddDbList(WORD wId, int32_t* pVal, const std::vector<std::string>* pNames, int nOffset);
  // A slider 0..nMax (line step 1) with its number box.
  void AddTrackBar(WORD wId, int32_t* pVal, int32_t nMax, int32_t nPage, WORD wBuddyId);
  // Where a display shows: the position 1232 over the labels at *pPos,
  // the coordinates 1206, 1210 (0..16383) at pPos[1], pPos[2], the offsets
  // in dots 1040, 1048 (-999..999) at pPos[3], pPos[4] and the unit of the
  // coordinates 1499 at *pUnit.
  void AddDisplayPlace(const cLabelTable& positions, int32_t* pPos, int32_t* pUnit);
  // The rules of the display time 1233 over "一時停止" 1231, the time 1113,
  // "瞬間表示(1/60s)" 1239 and "画面に追従する" 1456: waiting for the key
  // always pauses, showing until the stage ends never does, an instant
  // display lasts one frame.
  void UpdateDisplayTime();
  // The common (wCommonId) and the stage variable names (wStageId) for
  // reference, nothing of them stored in the command; their "_" buttons
  // rename the selected variable at once: 1378 a common one (the names
  // saved to "data\\GValInfo.dat" right away), 1051 a stage one (saved
  // with the stage).
  void AddVarRefLists(WORD wCommonId, WORD wStageId);
  // A click on one of those buttons handled: 1 when it was one.
  int OnVarRefRename(WPARAM wParam, LPARAM lParam);

  // The command's parameters, at least nCount of them (a command of
  // another kind, or the dialog's blank one, has fewer).
  std::vector<int32_t>& SizedParams(size_t nCount);
  // For a new command: time 0, running beside the flow. Whether it is new.
  bool NewInParallel();

  // The control with the id, or null.
  cCtrl* CtrlById(WORD wId);
  void EnableIds(std::initializer_list<WORD> ids, int bOn);
  // What the controls show now: a combo box's selected value, a check
  // box's state, an edit's value within its limits (0 for an unknown id).
  int SelOf(WORD wId);
  int CheckOf(WORD wId);
  int32_t ValueOf(WORD wId);
  void UncheckId(WORD wId);
  void SetCheckOf(WORD wId, int bOn);
  // Shows a value in a number edit, clamped into its limits.
  void SetValueOf(WORD wId, int32_t nValue);
  // New limits of a number edit; the shown value is clamped at once.
  void SetRangeOf(WORD wId, int32_t nMin, int32_t nMax);
  // Fills a string-list combo box anew; the selected value stays when the
  // new list has it.
  void RefillList(WORD wId, const std::vector<std::string>* pNames);
  cCtrlCanvas* CanvasById(WORD wId);

  // Palettes of a palette entry list.
  enum : int { kPltCommon = 0, kPltStage = 1, kPltNone = -1 };
  // Entry kinds of a palette.
  enum : int { kEntryBlock = 0, kEntryChara = 1, kEntryItem = 2 };
  // Lists the palette's entries of the kind from entry 1 in m_vEntryNames
  // and the combo box (a palette other than kPltCommon and kPltStage leaves
  // the list as it is); the selected number stays when the new list has it.
  void ShowPltEntries(WORD wListId, int nPlt, int nEntryKind);
  void SetTextOf(WORD wId, const std::string& strText);

  cCtrlSet<cCtrlTextEdit> m_vTextEdit;
  cCtrlSet<cCtrlEditVal<unsigned short>> m_vTime;
  cCtrlSet<cCtrlEditVal<short>> m_vEdit;
  cCtrlSet<cCtrlEditVal<int>> m_vEditInt;
  cCtrlSet<cCtrlEditVal<double>> m_vEditDouble;
  cCtrlSet<cCtrlEditVal<unsigned char>> m_vEditByte;
  cCtrlSet<cCtrlEditVal<signed char>> m_vEditChar;
  cCtrlSet<cCtrlCheckVal> m_vCheck;
  cCtrlSet<cCtrlCombo<unsigned char>> m_vCombo;
  cCtrlSet<cCtrlCombo<int>> m_vComboInt;
  cCtrlSet<cCtrlCombo<signed char>> m_vComboChar;
  cCtrlSet<cCtrlCombo<unsigned short>> m_vDbList;
  cCtrlSet<cCtrlCombo<int16_t>> m_vNameList;
  cCtrlSet<cCtrlStatic> m_vText;
  cCtrlSet<cCtrlCheck> m_vButton;
  cCtrlSet<cCtrlCanvas> m_vCanvas;
  cCtrlSet<cCtrlTrackBar> m_vTrackBar;
  std::vector<std::string> m_vAnimeNames;
  std::vector<std::string> m_vSoundNames;
  WORD m_wSoundId = 0;  // the Sound list, 0 none
  std::vector<std::string> m_vEntryNames;

 private:
  // The palette m_vEntryNames lists, -2 none yet.
  int m_nEntryPlt = -2;
  // The variables picked in the reference lists; the dialog's own.
  int16_t m_sCommonRef = 1;
  int16_t m_sStageRef = 1;
  std::vector<std::string> m_vCommonRefNames;
  std::vector<std::string> m_vStageRefNames;
  WORD m_wCommonRefId = 0;
  WORD m_wStageRefId = 0;
};
