// The records with which a command list opens the command editors: the
// edit context handed from the list to the kind chooser and on to the
// kind's parameter dialog, and the chooser's table of kind buttons.
#pragma once

#include <cstdint>

class cEdCmd;
class cCmdParamDlg;

// Passed by address; the chooser and every parameter dialog keep a copy.
struct CmdEditCtx {
  cEdCmd* m_pCmd = nullptr;  // the command edited, an element of the list's array
  int m_bNew = 0;            // 1: the list inserted it just now and removes it again on 0
};

// One kind slot of a chooser (index = kind).
struct CmdKindButton {
  uint16_t m_wButtonId = 0;           // 0: no button
  uint16_t m_wDlgId = 0;              // the kind's parameter dialog; 0: none
  cCmdParamDlg** m_ppSlot = nullptr;  // holds that dialog while it runs
  int m_bEnabled = 0;
};
