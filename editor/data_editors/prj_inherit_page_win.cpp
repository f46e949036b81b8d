/*
 * Ties a check box to each default inheritance flag and a combo box to each default parent palette
 * in g_PrjOption, for every pair of kind and relation. All of it happens in the constructor; the
 * base page does the rest.
 */
#include <cstdint>
#include <vector>

#include "data_model/palette_labels.h"
#include "data_model/prj_option.h"
#include "editor/data_editors/prj_option_ids.h"
#include "editor/data_editors/prj_option_pages_win.h"

namespace {

// "ステージ→配置" offers no common palette: its second label stands for 2.
const std::vector<uint32_t> kStagePlaceValues = {0, 2};

}  // namespace

cPrjInheritPage::cPrjInheritPage(WORD wTemplateId, cWnd* pParent, cWndList* pWndList)
    : cPrjPage(wTemplateId, pParent, pWndList) {
  cPrjOption& po = g_PrjOption;
  // The record's reader keeps every list at its group count, so each box
  // has its byte.
  for (int nKind = 0; nKind < cPrjOption::kKinds; ++nKind) {
    for (int nRel = 0; nRel < cPrjOption::kRelations; ++nRel) {
      // The record is indexed by relation first, the combo id table by kind first. The boxes hold
      // pointers into this vector, so it must not be resized while the page lives.
      std::vector<uint8_t>& bbFlags = po.DefInheritCheck[nRel][nKind];
      const int nFirst = PrjInheritFirst(nKind, nRel);
      for (int i = 0; i < kPrjInheritGroups[nKind]; ++i) {
        SetCtrlDesc(Add(m_vCheck), static_cast<WORD>(kPrjInheritIds[nFirst + i]), &bbFlags[i]);
      }
    }
  }
  for (int nKind = 0; nKind < cPrjOption::kKinds; ++nKind) {
    for (int nRel = 0; nRel < cPrjOption::kRelations; ++nRel) {
      uint32_t* pVal = &po.DefInheritPlt[nRel][nKind];
      const WORD wId = kPrjInheritCombo[nKind][nRel];
      // Picking the second row of this combo stores 2, not its row number 1.
      if (nRel == cPrjOption::kRelStagePlace) {
        SetCtrlDesc<uint32_t>(Add(m_vCombo), wId, pVal, g_strInheritPltStage.Data(), nullptr, 0,
                              &kStagePlaceValues);
      } else {
        SetCtrlDesc<uint32_t>(Add(m_vCombo), wId, pVal, g_strInheritPltCommon, 0);
      }
    }
  }
}
