// The seam between portable code and the operating system.
//
// Portable code (the data model, file readers, game rules) never includes
// <windows.h>. What it needs of the platform it asks for here.
// - Files: base/files_win.cpp on Windows, base/files_posix.cpp natively
//   (where a project path's backslashes become slashes).
// - The local time: base/clock_win.cpp in the programs; native test
//   programs bring a clock they set (tests/support/fixed_clock_host.cpp).
// Message boxes and the main window are the user interface's, asked for
// through base/platform_ui.h.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

// --- Files (project paths: relative to the current folder, '\\' between
// folders, code page 932) ----------------------------------------------------

FILE* PlatformOpenFile(const char* pPath, const char* pMode);
// Moves pFrom over pTo, replacing it, and makes the move durable.
bool PlatformReplaceFile(const char* pFrom, const char* pTo);
// Copies pFrom to pTo, replacing it, and makes the copy durable.
bool PlatformCopyFile(const char* pFrom, const char* pTo);
// Makes pTo (which must not exist) a second name of pFrom's bytes. False
// where the volume has no such names, across volumes, and for a read-only
// pFrom (the second name would be read-only too): callers copy instead.
bool PlatformLinkFile(const char* pFrom, const char* pTo);
bool PlatformRemoveFile(const char* pPath);
// True when both names lead to one file (two links of it, or one name
// twice). A move between two such names may leave both and report success.
bool PlatformSameFile(const char* pPath1, const char* pPath2);
// True when a file or a folder of that name exists.
bool PlatformExists(const char* pPath);
bool PlatformIsFolder(const char* pPath);
// Creates one folder; true when it exists afterwards.
bool PlatformCreateFolder(const char* pPath);
// The names (not paths) of the entries of pFolder matching "*.<ext>" in the
// system's order; false when none matched.
bool PlatformFindFiles(const char* pFolder, const char* pExt, std::vector<std::string>& vNames);
// The current folder, without a final separator.
std::string PlatformCurrentFolder();
// Copies everything inside the folder pFrom, subfolders and all, into the
// existing folder pTo. Nothing there is overwritten: an entry that exists
// already counts as a failure. False at the first failure, with the path
// that failed in strFailed; what was copied until then stays.
bool PlatformCopyTree(const char* pFrom, const char* pTo, std::string& strFailed);
// Removes a folder with everything in it, read-only files included; links
// inside it are removed, never followed. True when it is gone.
bool PlatformRemoveTree(const char* pPath);

// --- Time -----------------------------------------------------------------

// The system's millisecond clock. It wraps to 0 after about 49.7 days, so
// only differences of two readings mean anything.
uint32_t PlatformMilliseconds();
// Gives up the processor for about nMilliseconds.
void PlatformSleep(uint32_t nMilliseconds);

// A date and time with the fields of the Windows SYSTEMTIME, in its order;
// save data stores these 16 bytes as they are.
struct cSysTime {
  uint16_t wYear = 0;
  uint16_t wMonth = 0;
  uint16_t wDayOfWeek = 0;  // 0 Sunday
  uint16_t wDay = 0;
  uint16_t wHour = 0;
  uint16_t wMinute = 0;
  uint16_t wSecond = 0;
  uint16_t wMilliseconds = 0;
};
static_assert(sizeof(cSysTime) == 16, "the SYSTEMTIME layout");

// The local date and time now.
void PlatformLocalTime(cSysTime& time);
