// Page 1 of the character data sheet (template 140, "1"): the parent
// palette and entry, name, control, faction and ID, the appearance
// conditions, facing, clone count and the offsets of the first position,
// with the inheritance checks of groups 0 to 8 and the character's picture.
// It holds the copy of the palette the sheet steps through (origins 1 and
// 2), stores the record on OK and Apply, remembers the page on Cancel, and
// when its window goes it hands the condition clipboard back and tells the
// stage editor that the sheet closed.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "editor/data_editors/chara_page_win.h"
#include "editor/data_editors/cond_list_win.h"

enum : WORD {
  kIdCharaName = 1002,
  kIdCharaParentKind = 1268,
  kIdCharaParentNo = 1269,
  kIdCharaPicture = 1060,
  kIdCharaControl = 1256,
  kIdCharaPlayerNo = 1257,
  kIdCharaForce = 1261,
  kIdCharaId = 1263,
  kIdCharaCondMode = 1255,
  kIdCharaCondOnce = 1051,
  kIdCharaRight = 1052,
  kIdCharaClones = 1259,
  kIdCharaOfsX = 1040,
  kIdCharaOfsXClone = 1046,
  kIdCharaFlipX = 1053,
  kIdCharaOfsY = 1048,
  kIdCharaOfsYClone = 1050,
  kIdCharaFlipY = 1055,
  kIdCharaInheritFirst = 1024,  // groups 0 to 8: 1024 to 1032
};

class cCharaBasePage : public cCharaPage {
 public:
  cCharaBasePage(WORD wTemplateId, cWnd* pParent, int nIndex, cWndList* pWndList);

  LRESULT OnInitDialog(WPARAM wParam, LPARAM lParam) override;
  LRESULT WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override;
  void OnPaint() override;
  void Rebind() override;
  int ParentKindShown() override;
  int GroupCtrlsAllowed(int nGroup) override;
  void OnPageCommand(WPARAM wParam) override;
  void OnApply() override;
  void OnReset() override;
  void UpdateEnables() override;
  void OnSetActive() override;

  // The palette copy of origins 1 and 2, else null.
  std::vector<cEdChara>* PaletteCopy();
  cCondListCtrl& Conds() { return m_Conds; }

 private:
  // Combo 1268: the parent entries of the palette chosen, or none at all
  // (every flag cleared); then the parent's groups pulled in.
  void OnParentKind();
  void OnParentNo();
  // Picture 1060 with the facing check 1052 shows.
  void DrawPicture();
  // The entries of the parent palette kind in combo 1269.
  void MakeParentNames(int nKind);
  int IsComputer();

  std::vector<cEdChara> m_vPlt;
  std::vector<std::string> m_vParentNames;
  cCtrlSet<cCtrlCombo<uint8_t>> m_vCombo8;
  cCtrlSet<cCtrlCombo<uint16_t>> m_vCombo16;
  cCtrlSet<cCtrlTextEdit> m_vText;
  cCtrlSet<cCtrlEditVal<uint8_t>> m_vEdit8;
  cCtrlSet<cCtrlEditVal<int16_t>> m_vEdit16;
  cCtrlSet<cCtrlCheckVal> m_vCheck;
  cCtrlSet<cCtrlCanvas> m_vCanvas;
  cCondListCtrl m_Conds;
};
