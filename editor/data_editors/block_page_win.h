// The page "1" of the block data editor (template 137): every field of a
// block record in its eleven inheritance groups, the appearance conditions,
// two pictures of the block as the controls show it, and for palette
// entries the arrows that step through a copy of the palette. OK and Apply
// store the copy by the editor's origin; Cancel stores nothing.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "data_model/ed_block.h"
#include "editor/data_editors/chara_page_win.h"
#include "editor/data_editors/cond_list_win.h"
#include "framework/ctrl_set_win.h"
#include "framework/dlg_win.h"

enum : WORD {
  kIdBlockName = 1002,
  kIdBlockInheritFirst = 1024,  // group i: 1024 + i
  kIdBlockGraphicNo = 1036,
  kIdBlockGraphicNoSpin = 1037,
  kIdBlockFrame = 1038,
  kIdBlockFrameSpin = 1039,
  kIdBlockMarkSpin = 1047,
  kIdBlockCondOnce = 1051,
  kIdBlockPicture = 1060,
  kIdBlockPicture2 = 1070,
  kIdBlockActionXSpin = 1087,
  kIdBlockActionX = 1130,
  kIdBlockFront = 1181,
  kIdBlockNoSummon = 1182,
  kIdBlockGraphicKind = 1254,
  kIdBlockCondMode = 1255,
  kIdBlockTransparent = 1258,
  kIdBlockType = 1259,
  kIdBlockMarkShow = 1260,
  kIdBlockForce = 1262,
  kIdBlockAction = 1263,
  kIdBlockParentKind = 1268,
  kIdBlockParentNo = 1269,
  kIdBlockItemPlt = 1270,
  kIdBlockMarkPick = 1445,
  kIdBlockGraphicPick = 1446,
  kIdBlockMark = 11040,
  kIdBlockItemNo = 12640,
};

// The range and default of an action's X; both limits 0: no X.
struct BlockActionRange {
  int32_t nMin;
  int32_t nMax;
  int32_t nDefault;
};
// The row of an action (0 for one past the table).
const BlockActionRange& BlockActionOf(int nAction);

class cBlockDataPage : public cDlg {
 public:
  cBlockDataPage(WORD wTemplateId, cWnd* pParent, cWndList* pWndList);

  void OnCommand(WPARAM wParam, LPARAM lParam) override;
  LRESULT WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override;
  void OnPaint() override;
  LRESULT OnInitDialog(WPARAM wParam, LPARAM lParam) override;

  cEdBlock m_Copy;
  // The palette copy of origins 1 and 2.
  std::vector<cEdBlock> m_vPlt;
  cCondListCtrl& Conds() { return m_Conds; }

 private:
  void Bind();
  void MakeParentNames(int nKind);
  void MakeItemNames(int nKind);
  void AddBinding(int nKind, WORD wId, std::function<void()> fnHandler);
  int RunBinding(WPARAM wParam);
  void RunRefreshHandlers(WORD wExcept = 0);
  cCtrl* PageCtrl(WORD wId);
  void EnablePageCtrl(WORD wId, int bOn);
  int IsGroupChecked(int nGroup);
  void UpdateGroup(int nGroup);
  void UpdateGroups();
  void PullInherit();
  void ShowNo();

  void OnParentKind();
  void OnGraphicKind();
  void OnMarkShow();
  void OnAction();
  void OnItemPlt();
  void OnGraphicPick();
  void OnMarkPick();
  void Step(int nDelta);
  void OnApply();
  // The block as the controls show it, drawn into both pictures.
  void DrawPictures();

  std::vector<CmdBinding> m_vBinding;
  std::vector<std::string> m_vParentNames;
  std::vector<std::string> m_vItemNames;
  std::vector<uint8_t> m_vForceTable;
  int m_nLastAction = -1;  // the action shown for m_nLastActionEntry, -1 none
  int m_nLastActionEntry = -1;

  cCtrlSet<cCtrlCheckVal> m_vInherit;
  cCtrlSet<cCtrlCombo<uint8_t>> m_vCombo8;
  cCtrlSet<cCtrlCombo<uint16_t>> m_vCombo16;
  cCtrlSet<cCtrlTextEdit> m_vText;
  cCtrlSet<cCtrlEditVal<uint16_t>> m_vEditU16;
  cCtrlSet<cCtrlEditVal<int32_t>> m_vEdit32;
  cCtrlSet<cCtrlCheckVal> m_vCheck;
  cCtrlSet<cCtrlCheck> m_vButton;
  cCtrlSet<cCtrlStatic> m_vStatic;
  cCtrlSet<cCtrlCanvas> m_vCanvas;
  cCondListCtrl m_Conds;
};
