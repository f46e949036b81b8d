// The ranking name that the name entry dialog edits: which string it is
// and how long it may be.
#pragma once

#include <string>

// A ranking name holds at most this many bytes.
const int kRankNameBytes = 3;

// Cuts the name to whole characters within kRankNameBytes bytes: a
// double-byte character that would lose its trail byte goes whole.
void LimitRankName(std::string& strName);

// The string the dialog edits: the options' fixed name when the options
// scene asked (title choice 5), else the stage play's name field when a
// stage play exists; null with neither.
std::string* NameEntryTarget();
