/*
 * Builds a path beside the executable by asking for the module's path with a growing buffer and
 * replacing the file name.
 */
#include "framework/program/program_folder_win.h"

#include <windows.h>

#include <vector>

std::wstring ProgramFolderFile(const wchar_t* pName) {
  // Long paths need a bigger buffer than the usual 520 characters.
  std::vector<wchar_t> vBuf(520);
  for (;;) {
    const DWORD n = GetModuleFileNameW(nullptr, vBuf.data(), static_cast<DWORD>(vBuf.size()));
    if (n == 0) return std::wstring();
    // A cut-off path returns the full buffer size, so only a smaller count proves that the path is
    // whole.
    if (n < vBuf.size()) break;
    if (vBuf.size() >= 32768) return std::wstring();
    vBuf.resize(vBuf.size() * 2);
  }
  std::wstring str(vBuf.data());
  const size_t nSep = str.find_last_of(L"\\/");
  str.erase(nSep == std::wstring::npos ? 0 : nSep + 1);
  return str + pName;
}
