// Paths of the project: narrow code page 932 texts of at most 259 bytes,
// relative to the project folder (the current folder), with '\\' between
// folders. A 0x5C byte that is the second byte of a double-byte character
// ("ソ", "表") is part of that character, never a separator.
//
// Most functions come in two forms: on a string, and on a character buffer
// of kMaxPath bytes (in place, or an out buffer of kMaxPath bytes). A path
// of kMaxPath bytes or more, or a result that would not fit, is refused:
// the result is 0 and nothing changes.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "base/mb_text.h"

// The system's path limit, the terminating zero included.
const size_t kMaxPath = 260;

// The positions of the folder separators of a path, first to last.
std::vector<size_t> PathSeparators(const std::string& strPath);

// An absolute path becomes relative to the current folder in the system's
// form (".\\data\\x.dat", "..\\other\\y.dat"); a relative one stays. 1, or 0
// (another drive, too long) with the path unchanged.
int PathToRelative(std::string& strPath);
int PathToRelative(char* pPath);
// A relative path becomes absolute against the current folder; an absolute
// one stays. 1, or 0 with the path unchanged.
int PathToAbsolute(std::string& strPath);
int PathToAbsolute(char* pPath);
// The folder and file names of a path, first to last: "." steps dropped,
// each ".." taking back the name before it (a drive, "C:", stays).
std::vector<std::string> PathNames(const std::string& strPath);
// Two paths name the same file or folder: both made absolute against the
// current folder, "." and ".." steps resolved, final separators dropped and
// letters compared without case, as Windows compares file names. 0 when
// either cannot be made absolute.
int IsSamePath(const std::string& strA, const std::string& strB);
// "<folder>\\<name>", without doubling a final separator of the folder
// ("C:\\", "bmp\\"); an empty folder gives the name alone.
std::string JoinPath(const std::string& strFolder, const std::string& strName);
// Keeps the part after the last separator (a final separator does not count).
void GetFileName(std::string& strPath);
void GetFileName(char* pPath);
// Keeps the folder part with its final separator; empty when there is none.
void CutFileName(std::string& strPath);
void CutFileName(char* pPath);
// The text after the last "." of the file name: 1, or 0 when it has none.
// Only the last part of the path counts: "a.b\\c" has no extension.
int GetExt(std::string& strOut, const std::string& strPath);
int GetExt(char* pOut, const char* pPath);
// 1 when the extension equals strExt (case-sensitive).
int HasExt(const std::string& strPath, const std::string& strExt);
// The path with its extension replaced (pExt null: cut with its "."); 0 and
// the path copied unchanged when the file name has no ".".
int ChangeExt(std::string& strOut, const std::string& strPath, const char* pExt);
int ChangeExt(char* pOut, const char* pPath, const char* pExt);
// Cuts the last "." of the file name and what follows it.
int RemoveExt(std::string& strPath);
int RemoveExt(char* pPath);
// Appends "<folder>\\<name>" for every entry of the folder matching "*.<ext>",
// in the system's order: 1, or 0 when none matched.
int EnumFiles(std::vector<std::string>& vList, const char* pFolder, const char* pExt);
// The newest "<path with ext>_NNN" that exists, trying 999 down to 000.
int FindLatestVersionFile(std::string& strOut, const char* pPath, const char* pExt);
int FindLatestVersionFile(char* pOut, const char* pPath, const char* pExt);
// "<path without ext> (n).<ext>": 1, or 0 when the path has no extension.
int NumberedName(std::string& strOut, const std::string& strPath, int n);
int NumberedName(char* pOut, const char* pPath, int n);
