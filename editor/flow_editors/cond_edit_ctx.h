// What a condition list hands to the condition editors, and the chooser's
// table of kinds.
#pragma once

#include <cstdint>
#include <vector>

#include "data_model/cond.h"

class cCondDlg;

// Where the conditions being edited belong, which decides whether the
// distance kind is offered.
enum : int {
  kCondForAppear = 0,  // appearance conditions of the data editors
  kCondForFlow = 1,    // conditions of a flow
  kCondForFlowOp = 2,  // conditions of a flow-operation command
};

// The list's condition being edited, whether the list inserted it just now
// (it goes again when the editor gives 0) and where it belongs; the
// chooser and every kind dialog keep their own copy.
struct CondEditCtx {
  cCond* m_pCond = nullptr;
  int m_bNew = 0;
  int m_nDistMode = kCondForAppear;
};

// One slot of the chooser, index = kind.
struct CondKindButton {
  uint16_t m_wButtonId = 0;  // 0: no button
  uint16_t m_wDlgId = 0;     // the kind's dialog template
  cCondDlg** m_ppSlot = nullptr;
};

// Kinds 1..7 have buttons 1267..1273.
const int kCondKindSlots = 8;
const int kCondKindButtons = 7;
const uint16_t kCondDistanceButton = 1273;

// The chooser's eight slots, each kind's pointing into the open-dialog
// slots given.
std::vector<CondKindButton> MakeCondKindButtons(cCondDlg* (&pSlots)[kCondKindSlots]);
