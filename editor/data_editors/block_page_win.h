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
#include "editor/data_editors/plt_data_page_win.h"

enum : WORD {
  kIdBlockActionXSpin = 1087,
  kIdBlockActionX = 1130,
  kIdBlockFront = 1181,
  kIdBlockNoSummon = 1182,
  kIdBlockType = 1259,
  kIdBlockForce = 1262,
  kIdBlockAction = 1263,
  kIdBlockItemPlt = 1270,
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

class cBlockDataPage : public cPltRecordPage<cEdBlock> {
 public:
  cBlockDataPage(WORD wTemplateId, cWnd* pParent, cWndList* pWndList);

 private:
  void Bind() override;
  void CreateOwnCtrls() override;
  void OnStepped() override;
  void RememberPage(int nPage) override;
  void OnPageDestroy() override;
  void DrawShown(cMemDC& dc, const ShownGraphic& g) override;

  void MakeItemNames(int nKind);
  void OnAction();
  void OnItemPlt();

  std::vector<std::string> m_vItemNames;
  std::vector<uint8_t> m_vForceTable;
  int m_nLastAction = -1;  // the action shown for m_nLastActionEntry, -1 none
  int m_nLastActionEntry = -1;
  cCtrlSet<cCtrlEditVal<int32_t>> m_vEdit32;
};
