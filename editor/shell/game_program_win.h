// Finding the game program for test play: the path the project options
// store, or the first program of the project folder whose string 1 is
// "GAME". Programs are only read for their resources; none of their code
// runs.
#pragma once

#include <windows.h>

#include <string>

// String nId of the module's string table (the user's default language,
// then the neutral one): true with its text, false when it is missing or
// empty.
bool LoadResString(HMODULE hModule, UINT nId, std::u16string& strOut);
// Whether the file is a program whose string 1 is "GAME".
bool IsGameProgram(const char* pPath);
// The first "*.exe" of the current folder, in the system's order, that is
// the game program: true with its name.
bool SearchGameProgram(std::string& strOut);
// With "自動で取得" the search; otherwise the stored path, taken only when
// it names an existing ".exe" file that is the game program. False with an
// empty path when none is found.
bool FindGameProgram(std::string& strOut);
