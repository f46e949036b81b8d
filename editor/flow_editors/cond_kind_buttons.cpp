/*
 * Builds the chooser's table from a fixed kind-to-template array; slot 0 keeps button id 0 and so
 * matches no command, while kind 3 gets button 1269 and template 218.
 */
#include "editor/flow_editors/cond_edit_ctx.h"

namespace {

// Kind -> dialog template.
const uint16_t kCondDlgId[kCondKindSlots] = {0, 196, 197, 218, 269, 274, 275, 219};

}  // namespace

std::vector<CondKindButton> MakeCondKindButtons(cCondDlg* (&pSlots)[kCondKindSlots]) {
  std::vector<CondKindButton> v(kCondKindSlots);
  for (int k = 1; k < kCondKindSlots; ++k) {
    CondKindButton& b = v[static_cast<size_t>(k)];
    b.m_wButtonId = static_cast<uint16_t>(1266 + k);
    b.m_wDlgId = kCondDlgId[k];
    b.m_ppSlot = &pSlots[k];
  }
  return v;
}
