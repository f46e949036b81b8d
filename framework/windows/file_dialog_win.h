// The system's open, save and folder dialogs, the quit confirmation and the
// wait cursor. The dialogs return absolute paths; callers make them
// relative with PathToRelative. Over the game's full-screen display they
// take the care the drawing layer asks for (framework/windows/display_hook_win.h).
#pragma once

#include <windows.h>

#include <string>
#include <vector>

// The filter is the system's list of pairs of texts ("StageFile ( *.lumd_* )",
// "*.lumd_*"), each ending in a zero, the list ending in an empty text.
// pInitDir is a folder relative to the project folder ("data\\lumd").
//
// Lets the user choose an existing file; 1 when chosen, 0 when cancelled or
// failed. With a list, the chosen files' full paths are appended to it (with
// bMulti the user may choose several).
int OpenFileDlg(HWND hOwner, char* pFile, DWORD nFileLen, const char* pInitDir, const char* pTitle,
                const char* pFilter, const char* pDefExt, BOOL bMulti,
                std::vector<std::string>* pList = nullptr);
// OpenFileDlg for one file of the project: its path relative to the
// project folder into strPath, 1. 0 when cancelled or when the file lies
// where no relative path reaches (another drive); strPath is then unchanged.
int OpenProjectFileDlg(HWND hOwner, std::string& strPath, const char* pInitDir, const char* pTitle,
                       const char* pFilter, const char* pDefExt);
// The same for a stage file of the project ("data\\lumd", "ステージファイルの選択").
int OpenProjectStageDlg(HWND hOwner, std::string& strPath);
// Asks for a name to save under (pFile: 260 bytes; with bKeepName its text
// is the proposed name), asking before an existing file is replaced; 1 when
// a name was chosen.
int SaveFileDlg(HWND hOwner, char* pFile, const char* pInitDir, const char* pTitle, const char* pFilter,
                const char* pDefExt, BOOL bKeepName);
// Lets the user choose a folder, starting at pInitDir (pFolder: 260 bytes);
// 1 when chosen.
int BrowseFolder(HWND hOwner, char* pFolder, const char* pInitDir, const char* pTitle);
// Asks whether to quit; true for Yes.
bool ConfirmQuit(HWND hOwner, bool bEnglish);
// The hourglass or the arrow; each returns the cursor it replaced.
HCURSOR SetWaitCursor();
HCURSOR SetArrowCursor();
