/*
 * Shows the system's open, save and folder dialogs and hands back the user's choice; it also asks
 * before quitting and changes the mouse cursor. Opening and saving prepare the caller's buffer,
 * fill a record through FileDlgRecord and then create a cDialogCare, which must come before the
 * system call because it may change the record's flags. Opening then splits the buffer into full
 * paths when the caller passed a list. The project variants build on OpenFileDlg and store a
 * relative path. The folder dialog works through a callback, with COM started around it.
 */
#include "framework/windows/file_dialog_win.h"

#include <commdlg.h>
#include <objbase.h>
#include <shlobj.h>

#include <cstring>

#include "base/path_util.h"
#include "base/report.h"
#include "framework/program/system_info_win.h"
#include "framework/windows/display_hook_win.h"

namespace {

// Returning 0 leaves each message to the dialog's own handling, so the hook has no effect beyond
// being installed.
UINT_PTR CALLBACK NoHook(HWND, UINT, WPARAM, LPARAM) {
  return 0;
}

// Keeps a file dialog usable over the game's display: on Windows 6.0 a
// hook makes the system use its older dialog, which shows over a
// full-screen display; on an 8-bit DirectDraw display palette entry 0 is
// black while the dialog is up, and set back afterwards whatever happened.
class cDialogCare {
 public:
  explicit cDialogCare(OPENFILENAMEA& ofn) {
    const cDisplayHook* pDisplay = GetDisplayHook();
    if (pDisplay == nullptr || !pDisplay->pfnHasDisplay()) return;
    if (!pDisplay->pfnIsWindowMode() && IsOsVersion(6, 0)) {
      ofn.Flags |= OFN_ENABLEHOOK;
      ofn.lpfnHook = NoHook;
    }
    if (pDisplay->pfnIsDirectDraw8Bit()) {
      pDisplay->pfnSetPaletteEntry0Black(true);
      // Set only once the entry has been blackened, so the destructor undoes just what was done
      // here.
      m_pPalette = pDisplay;
    }
  }
  ~cDialogCare() {
    if (m_pPalette != nullptr) m_pPalette->pfnSetPaletteEntry0Black(false);
  }
  cDialogCare(const cDialogCare&) = delete;
  cDialogCare& operator=(const cDialogCare&) = delete;

 private:
  const cDisplayHook* m_pPalette = nullptr;
};

// The texts of a multiple-selection result: the folder, then the names;
// or the one full path. Never reads past the buffer.
std::vector<std::string> SplitResult(const char* pBuf, size_t nLen) {
  std::vector<std::string> v;
  size_t i = 0;
  // An empty text ends the list: "C:\d", "a.txt" and "b.txt", each with its zero and then one more
  // zero, give three texts. The test on nLen ends it when that last zero is missing.
  while (i < nLen && pBuf[i] != '\0') {
    size_t nEnd = i;
    while (nEnd < nLen && pBuf[nEnd] != '\0') ++nEnd;
    v.emplace_back(pBuf + i, nEnd - i);
    i = nEnd + 1;
  }
  return v;
}

HINSTANCE OwnerInstance(HWND hOwner) {
  if (hOwner != nullptr) return reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(hOwner, GWLP_HINSTANCE));
  return GetModuleHandleA(nullptr);
}

}  // namespace

namespace {

// What the open and the save dialog fill alike.
OPENFILENAMEA FileDlgRecord(HWND hOwner, char* pFile, DWORD nFileLen, const char* pInitDir,
                            const char* pTitle, const char* pFilter, const char* pDefExt) {
  // Only the pointers are stored, so the buffer and the texts must stay alive until the dialog
  // call returns.
  OPENFILENAMEA ofn = {};
  ofn.lStructSize = sizeof(ofn);
  ofn.hwndOwner = hOwner;
  ofn.lpstrFilter = pFilter;
  ofn.lpstrFile = pFile;
  ofn.nMaxFile = nFileLen;
  ofn.nMaxFileTitle = MAX_PATH;
  ofn.lpstrInitialDir = pInitDir;
  ofn.lpstrTitle = pTitle;
  ofn.lpstrDefExt = pDefExt;
  return ofn;
}

}  // namespace

int OpenFileDlg(HWND hOwner, char* pFile, DWORD nFileLen, const char* pInitDir, const char* pTitle,
                const char* pFilter, const char* pDefExt, BOOL bMulti, std::vector<std::string>* pList) {
  if (pFile == nullptr || nFileLen < 2) return 0;
  // An empty buffer proposes no file name.
  ZeroMemory(pFile, nFileLen);
  OPENFILENAMEA ofn = FileDlgRecord(hOwner, pFile, nFileLen, pInitDir, pTitle, pFilter, pDefExt);
  ofn.hInstance = OwnerInstance(hOwner);
  // OFN_EXPLORER matters to the result: with it a multiple selection comes back with zeros between
  // the names, as SplitResult expects, and not with spaces.
  ofn.Flags = OFN_EXPLORER | OFN_NONETWORKBUTTON | OFN_FILEMUSTEXIST | OFN_NOCHANGEDIR | OFN_HIDEREADONLY;
  if (bMulti) ofn.Flags |= OFN_ALLOWMULTISELECT;
  BOOL bChosen;
  {
    // The block ends the care as soon as the dialog closes, so the palette is back before the
    // result is worked on.
    cDialogCare care(ofn);
    bChosen = GetOpenFileNameA(&ofn);
  }
  if (!bChosen) return 0;
  if (pList != nullptr) {
    std::vector<std::string> vText = SplitResult(pFile, nFileLen);
    // With several files the first text is the folder, joined to each name after it. A single
    // choice is already a full path, even with bMulti set.
    if (vText.size() > 1) {
      for (size_t i = 1; i < vText.size(); ++i) pList->push_back(JoinPath(vText[0], vText[i]));
    } else if (vText.size() == 1) {
      pList->push_back(vText[0]);
    }
  }
  return 1;
}

int SaveFileDlg(HWND hOwner, char* pFile, const char* pInitDir, const char* pTitle, const char* pFilter,
                const char* pDefExt, BOOL bKeepName) {
  if (pFile == nullptr) return 0;
  if (bKeepName) {
    // The proposed name comes from the caller; a zero in the last byte keeps it within the buffer.
    pFile[MAX_PATH - 1] = '\0';
  } else {
    ZeroMemory(pFile, MAX_PATH);
  }
  OPENFILENAMEA ofn = FileDlgRecord(hOwner, pFile, MAX_PATH, pInitDir, pTitle, pFilter, pDefExt);
  // Neither "file must exist" nor multiple selection: a save names one
  // file, often a new one.
  ofn.Flags = OFN_EXPLORER | OFN_NONETWORKBUTTON | OFN_NOCHANGEDIR | OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT;
  cDialogCare care(ofn);
  return GetSaveFileNameA(&ofn) ? 1 : 0;
}

namespace {

int CALLBACK BrowseProc(HWND hWnd, UINT uMsg, LPARAM lParam, LPARAM lpData) {
  if (uMsg == BFFM_INITIALIZED) {
    // The start folder can be set only now that the dialog window exists. TRUE says that lpData is
    // a path text and not an item list.
    SendMessageA(hWnd, BFFM_SETSELECTIONA, TRUE, lpData);
  } else if (uMsg == BFFM_SELCHANGED) {
    char szPath[MAX_PATH] = {};
    // An item without a file system path leaves the status line as it was.
    if (SHGetPathFromIDListA(reinterpret_cast<PCIDLIST_ABSOLUTE>(lParam), szPath))
      SendMessageA(hWnd, BFFM_SETSTATUSTEXTA, 0, reinterpret_cast<LPARAM>(szPath));
  }
  return 0;
}

}  // namespace

int BrowseFolder(HWND hOwner, char* pFolder, const char* pInitDir, const char* pTitle) {
  if (pFolder == nullptr) return 0;
  ZeroMemory(pFolder, MAX_PATH);
  // Must live until the dialog closes, since bi.lParam points to its characters and BrowseProc
  // passes them on.
  std::string strInit = pInitDir != nullptr ? pInitDir : "";
  PathToAbsolute(strInit);
  char szDisplay[MAX_PATH] = {};
  BROWSEINFOA bi = {};
  bi.hwndOwner = hOwner;
  bi.pszDisplayName = szDisplay;
  bi.lpszTitle = pTitle;
  bi.ulFlags = BIF_RETURNONLYFSDIRS | BIF_STATUSTEXT;
  bi.lpfn = BrowseProc;
  bi.lParam = reinterpret_cast<LPARAM>(strInit.c_str());
  // S_FALSE, for COM already started on this thread, also counts as success and needs its
  // CoUninitialize. If the thread has another threading model the call fails and must not be
  // balanced.
  HRESULT hrCom = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
  PIDLIST_ABSOLUTE pidl = SHBrowseForFolderA(&bi);
  int nResult = 0;
  if (pidl != nullptr) {
    char szPath[MAX_PATH] = {};
    if (SHGetPathFromIDListA(pidl, szPath)) {
      std::memcpy(pFolder, szPath, MAX_PATH);
      nResult = 1;
    }
    // The item list is the caller's to free, also when it yields no path.
    CoTaskMemFree(pidl);
  }
  if (SUCCEEDED(hrCom)) CoUninitialize();
  return nResult;
}

bool ConfirmQuit(HWND hOwner, bool bEnglish) {
  const char* pText = bEnglish ? "Would you like to quit?\n" : "終了しますか？\n";
  const char* pCaption = bEnglish ? "End confirmation" : "終了確認";
  return MsgBoxOwned(hOwner, pText, pCaption, MB_YESNO) == IDYES;
}

HCURSOR SetWaitCursor() {
  return SetCursor(LoadCursorA(nullptr, IDC_WAIT));
}

HCURSOR SetArrowCursor() {
  return SetCursor(LoadCursorA(nullptr, IDC_ARROW));
}

int OpenProjectFileDlg(HWND hOwner, std::string& strPath, const char* pInitDir, const char* pTitle,
                       const char* pFilter, const char* pDefExt) {
  char szFile[MAX_PATH] = {};
  if (!OpenFileDlg(hOwner, szFile, sizeof(szFile), pInitDir, pTitle, pFilter, pDefExt, FALSE)) return 0;
  // Works on a copy, so strPath changes only once the conversion has succeeded.
  std::string strChosen = szFile;
  if (!PathToRelative(strChosen)) return 0;
  strPath = strChosen;
  return 1;
}

int OpenProjectStageDlg(HWND hOwner, std::string& strPath) {
  // The literal's own closing zero, after the written one, makes the empty text that ends the
  // filter list.
  return OpenProjectFileDlg(hOwner, strPath, "data\\lumd", "ステージファイルの選択",
                            "StageFile ( *.lumd_* )\0*.lumd_*\0", "lumd_*");
}
