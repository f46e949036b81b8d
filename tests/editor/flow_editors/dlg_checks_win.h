// What the flow editors' dialog tests read of a dialog besides the script's
// view: a combo box's label and the enabled state of items.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "tests/support/dlg_script_win.h"

namespace qvtest {

// The text of a combo box's selected row; empty when none is.
inline std::string Label(const DlgView& v, int nCombo) {
  const int nSel = v.ComboSel(nCombo);
  return nSel < 0 ? std::string() : v.ComboItems(nCombo).at(static_cast<size_t>(nSel));
}

// Whether each item is enabled, by id.
using Enables = std::map<int, bool>;
inline void ExpectEnables(const DlgView& v, const Enables& want) {
  for (const auto& e : want) EXPECT_EQ(v.Enabled(e.first), e.second) << e.first;
}

}  // namespace qvtest
