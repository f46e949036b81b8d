// The entry number a data editor's page shows beside its arrows.
#pragma once

#include "framework/ctrl_win.h"

// The static's text becomes "No.%d" with the number.
void SetNoText(cCtrl& ctrl, int nNo);
