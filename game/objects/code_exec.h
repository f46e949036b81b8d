// The command "コードの実行" (character kind 37, item kind 22): the
// expression language (data_model/code_expr.h) run on the characters of the
// running stage.
#pragma once

#include <string>

class cCharaBase;

// Runs one statement for the character whose flow executes it (or that
// takes the item): 1, or 0 when an error stopped it (changes made before
// stay; the HP and SP bars are then not shown).
int ExecCode(const std::string& strText, cCharaBase& chara);
