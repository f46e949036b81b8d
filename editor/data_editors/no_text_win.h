// The entry number a data editor's page shows beside its arrows.
#pragma once

#include "framework/windows/ctrl_win.h"

// For a sheet opened on a stage or common palette entry, the static (when
// there is one) shows "No.%d" with the entry's number.
void ShowEntryNo(cCtrl* pCtrl);
