// The one-line texts of the flow page's flow and key condition lists, and
// what each flow trigger allows on the page.
#pragma once

#include <string>

#include "data_model/ed_flow.h"

// "×<commands> <group> <ID>", e.g. "×3 - B".
void FormatFlowRow(std::string& out, int nIndex, const cEdFlow& flow);
// The press time ("1～∞ ： " or "<from>～<to> ： ") and the pressed keys
// joined by the judge's separator, e.g. "1～∞ ： ← + Z ". Released and
// untested keys do not show.
void FormatKeyCondRow(std::string& out, int nIndex, const cEdKeyCond& key);

// Whether a flow of the trigger may make the character involved a target
// (check 1418), and the note the page shows for the trigger (" " when none).
int FlowTriggerTargetable(int nTrigger);
const char* FlowTriggerNote(int nTrigger);
