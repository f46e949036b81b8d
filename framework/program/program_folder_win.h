// Files beside the running program: the libraries it loads are taken from
// its own folder by full path, never from the current folder.
#pragma once

#include <string>

// The full path of the file of that name in the program's folder; empty
// when the program's path cannot be had.
std::wstring ProgramFolderFile(const wchar_t* pName);
