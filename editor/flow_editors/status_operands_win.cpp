/*
 * Binds, limits and enables the operand controls that two dialogs have in common. A StatusSide
 * describes one side by its control ids and source values, so the same code can serve left and
 * right. The edits are bound first and created by the dialog; after that their ranges can be set
 * and refreshed.
 */
#include "editor/flow_editors/status_operands_win.h"

namespace {

const WORD kIdValueSpin = 1404, kIdRandMinSpin = 1053, kIdRandMaxSpin = 1055;
const int kStatusX = 6, kStatusY = 7;

}  // namespace

// The values follow the member order of StatusSide; the last two are the source positions, so
// status is 0 on the left but 2 on the right.
const StatusSide kStatusLeft = {11175, 1400, 1401, 11176, 1402, 1405, 1498, 1500, 0, 1};
const StatusSide kStatusRight = {11177, 11178, 1176, 11179, 1051, 1052, 1499, 1501, 2, 3};

void BindOperandEdits(cCtrlSet<cCtrlEditVal<int32_t>>& set, int32_t* pValue, int32_t* pRandMin,
                      int32_t* pRandMax) {
  set.Resize(3);
  SetCtrlDesc<int32_t>(set.Desc(0), kIdOperandValue, pValue, -kAnyValue, kAnyValue, kIdValueSpin, 1);
  SetCtrlDesc<int32_t>(set.Desc(1), kIdOperandRandMin, pRandMin, -kAnyValue, kAnyValue, kIdRandMinSpin, 1);
  SetCtrlDesc<int32_t>(set.Desc(2), kIdOperandRandMax, pRandMax, -kAnyValue, kAnyValue, kIdRandMaxSpin, 1);
}

// Touches only the edits in use. The lookups are not tested for null, so the set must already hold
// the created edits.
void SetOperandRange(cCtrlSet<cCtrlEditVal<int32_t>>& set, int nRightSource, int32_t nMin, int32_t nMax) {
  if (nRightSource == kRightConst) FindCtrl(set, kIdOperandValue)->SetRange(nMin, nMax);
  if (nRightSource == kRightRand) {
    FindCtrl(set, kIdOperandRandMin)->SetRange(nMin, nMax);
    FindCtrl(set, kIdOperandRandMax)->SetRange(nMin, nMax);
  }
}

void RefreshOperandEdits(cCtrlSet<cCtrlEditVal<int32_t>>& set) {
  for (WORD wEdit : {kIdOperandValue, kIdOperandRandMin, kIdOperandRandMax}) FindCtrl(set, wEdit)->OnChange();
}

// The left side has just two sources, so whatever is not a status counts as a variable.
void EnableLeftOperand(cDlg& dlg, int nSource) {
  const int bStatus = nSource == kStatusLeft.nStatusSource;
  dlg.EnableItem(kStatusLeft.wObj, bStatus);
  dlg.EnableItem(kStatusLeft.wStat, bStatus);
  dlg.EnableItem(kStatusLeft.wScope, !bStatus);
}

void EnableRightOperand(cDlg& dlg, int nSource) {
  dlg.EnableItem(kIdOperandValue, nSource == kRightConst);
  dlg.EnableItem(kIdOperandRandMin, nSource == kRightRand);
  dlg.EnableItem(kIdOperandRandMax, nSource == kRightRand);
  dlg.EnableItem(kStatusRight.wObj, nSource == kStatusRight.nStatusSource);
  dlg.EnableItem(kStatusRight.wStat, nSource == kStatusRight.nStatusSource);
  dlg.EnableItem(kStatusRight.wScope, nSource == kStatusRight.nVarSource);
}

// X enables the coordinate type alone; Y also enables the reference point, but only for coordinate
// types 1 and 2.
void EnableCoordCtrls(cDlg& dlg, const StatusSide& side, bool bChara, int nStat, int nCoord) {
  const bool bCoord = bChara && (nStat == kStatusX || nStat == kStatusY);
  dlg.EnableItem(side.wCoord, bCoord);
  dlg.EnableItem(side.wAnchor, bCoord && nStat == kStatusY && (nCoord == 1 || nCoord == 2));
}
