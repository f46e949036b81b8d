// The command kind choosers' layout: 45 buttons in three columns
// of fifteen, ids 1267..1298 and 1300..1312 (1299 does not exist), button i
// standing for kind i + 1; kinds 1..39 open the parameter dialog of the
// table below, the last six buttons belong to no kind and stay hidden.
#pragma once

#include <cstdint>
#include <vector>

#include "editor/flow_editors/cmd_edit_ctx.h"

class cEdCmd;

const int kCmdKindSlots = 46;  // slot 0 and one per button
const int kCmdKindButtons = 45;
const int kCmdKindsUsed = 39;      // kinds 1..39 have a dialog
const int kItemCmdKindsUsed = 24;  // item kinds 1..24 have a dialog

// The id of button i (0..44); 0 outside.
uint16_t CmdKindButtonId(int nButton);
// The template of kind k's parameter dialog (kinds 1..39); 0 otherwise.
// Kinds 7 and 8 share one dialog class on templates 262 and 273.
uint16_t CmdKindDlgId(int nKind);
// The chooser's 46 slots: slot 0 empty, slots 1..39 with button, dialog,
// ppSlots[k] and enabled, slots 40..45 with their button only. ppSlots
// holds kCmdKindSlots pointers (or is null: no open-dialog slots).
std::vector<CmdKindButton> MakeCmdKindButtons(cCmdParamDlg** ppSlots);
// The item command set's: item kind 1 "フローの変更" on template 217, item
// kind k from 2 on the dialog of character kind k + 15; 0 outside 1..24.
uint16_t ItemCmdKindDlgId(int nKind);
// The item chooser's 46 slots: slots 1..24 with their dialogs, the rest
// with their button only.
std::vector<CmdKindButton> MakeItemCmdKindButtons(cCmdParamDlg** ppSlots);

// Gives the command exactly the parameter count of its kind's row in the
// table of its set: added elements are 0, surplus ones dropped. A set or
// kind outside the tables leaves the parameters alone: false.
bool FitCmdParams(cEdCmd& cmd);
