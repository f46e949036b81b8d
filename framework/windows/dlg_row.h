// One regular row of a generated page template, as the page binds it: the
// control's id, the id of an edit's up-down control, and the kind of
// control. tools/dlg_rows writes such templates and the tables of these
// rows from one description, so a page and its template cannot disagree.
#pragma once

#include <cstdint>

enum eDlgRowKind : uint8_t {
  kRowEdit = 0,  // a number edit with its up-down control
  kRowCombo = 1,
  kRowCheck = 2,
};

struct cDlgRowId {
  uint16_t wId;
  uint16_t wSpinId;  // 0 but for kRowEdit
  eDlgRowKind nKind;
};
