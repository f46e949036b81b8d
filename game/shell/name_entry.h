// The ranking name that the name entry dialog edits: which string it is
// and how long it may be.
#pragma once

#include <string>

#include "game/records/ranking.h"

// Cuts the name to whole characters within kRankNameBytes bytes
// (CutRankName).
void LimitRankName(std::string& strName);

// The string the dialog edits: the options' fixed name when the options
// scene asked (title choice 5), else the stage play's name field when a
// stage play exists; null with neither.
std::string* NameEntryTarget();
