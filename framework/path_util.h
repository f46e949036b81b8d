// Paths of the project: narrow code page 932 texts of at most 259 bytes,
// relative to the project folder (the current folder), with '\\' between
// folders. A 0x5C byte that is the second byte of a double-byte character
// ("ソ", "表") is part of that character, never a separator.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

// The system's path limit, the terminating zero included.
const size_t kMaxPath = 260;

// True when c is the first byte of a double-byte character of code page 932.
bool IsCp932Lead(unsigned char c);
// The positions of the folder separators of a path, first to last.
std::vector<size_t> PathSeparators(const std::string& strPath);

// An absolute path becomes relative to the current folder: 1, or 0 (another
// drive, too long) with the path unchanged.
int PathToRelative(std::string& strPath);
// A relative path becomes absolute against the current folder.
int PathToAbsolute(std::string& strPath);
// Keeps the part after the last separator (a final separator does not count).
void GetFileName(std::string& strPath);
// Keeps the folder part with its final separator; empty when there is none.
void CutFileName(std::string& strPath);
// The text after the last "." of the file name: 1, or 0 when it has none.
int GetExt(std::string& strOut, const std::string& strPath);
int HasExt(const std::string& strPath, const std::string& strExt);
// The path with its extension replaced (pExt null: cut with its "."); 0 and
// the path unchanged when the file name has no ".".
int ChangeExt(std::string& strOut, const std::string& strPath, const char* pExt);
// Cuts the last "." of the file name and what follows it.
int RemoveExt(std::string& strPath);
// Appends "<folder>\\<name>" for every entry of the folder matching "*.<ext>".
int EnumFiles(std::vector<std::string>& vList, const char* pFolder, const char* pExt);
// The newest "<path with ext>_NNN" that exists, trying 999 down to 000.
int FindLatestVersionFile(std::string& strOut, const char* pPath, const char* pExt);
// "<path without ext> (n).<ext>".
int NumberedName(std::string& strOut, const std::string& strPath, int n);
