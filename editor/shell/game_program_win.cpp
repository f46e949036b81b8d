/*
 * Recognises a game program by its string resource. FindGameProgram either checks the stored path
 * or has SearchGameProgram walk the current folder; both filter by IsExeFile before IsGameProgram
 * opens the file, and LoadResString then reads the text.
 */
#include "editor/shell/game_program_win.h"

#include "base/path_util.h"
#include "data_model/prj_option.h"
#include "framework/program/string_table.h"

namespace {

const WORD kStringType = 6;
// The user's default language, then the neutral one the game's table has.
const WORD kLanguages[] = {MAKELANGID(LANG_NEUTRAL, SUBLANG_DEFAULT),
                           MAKELANGID(LANG_NEUTRAL, SUBLANG_NEUTRAL)};

bool IsExeFile(const std::string& strPath) {
  std::string strExt;
  if (!GetExt(strExt, strPath) || lstrcmpiA(strExt.c_str(), "exe") != 0) return false;
  // A name with wildcards would let the system pick some file.
  if (strPath.find_first_of("*?") != std::string::npos) return false;
  const DWORD dw = GetFileAttributesA(strPath.c_str());
  return dw != INVALID_FILE_ATTRIBUTES && !(dw & FILE_ATTRIBUTE_DIRECTORY);
}

}  // namespace

bool LoadResString(HMODULE hModule, UINT nId, std::u16string& strOut) {
  strOut.clear();
  for (WORD wLang : kLanguages) {
    // String resources are stored in blocks of 16, numbered from 1: string 1 is entry 1 of block
    // 1, string 16 is entry 0 of block 2.
    HRSRC hRes =
        FindResourceExA(hModule, MAKEINTRESOURCEA(kStringType), MAKEINTRESOURCEA(nId / 16 + 1), wLang);
    if (hRes == nullptr) continue;
    HGLOBAL hData = LoadResource(hModule, hRes);
    const void* pData = hData != nullptr ? LockResource(hData) : nullptr;
    if (pData == nullptr) continue;
    // The first language whose block loads decides; an empty entry there doesn't fall through to
    // the next language.
    return StringTableEntry(static_cast<const uint8_t*>(pData), SizeofResource(hModule, hRes), nId % 16,
                            strOut);
  }
  return false;
}

bool IsGameProgram(const char* pPath) {
  // Mapped as data only, so neither DllMain nor the program's imports are involved.
  HMODULE hModule = LoadLibraryExA(pPath, nullptr, LOAD_LIBRARY_AS_DATAFILE);
  if (hModule == nullptr) return false;
  std::u16string str;
  const bool bGame = LoadResString(hModule, 1, str) && str == u"GAME";
  FreeLibrary(hModule);
  return bGame;
}

bool SearchGameProgram(std::string& strOut) {
  strOut.clear();
  WIN32_FIND_DATAA fd;
  HANDLE hFind = FindFirstFileA(".\\*.exe", &fd);
  if (hFind == INVALID_HANDLE_VALUE) return false;
  bool bFound = false;
  do {
    // Checks the extension again because the system's pattern match can also accept longer
    // extensions through short file names.
    if ((fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) || !IsExeFile(fd.cFileName)) continue;
    if (IsGameProgram(fd.cFileName)) {
      strOut = fd.cFileName;
      bFound = true;
    }
  } while (!bFound && FindNextFileA(hFind, &fd));
  FindClose(hFind);
  return bFound;
}

bool FindGameProgram(std::string& strOut) {
  if (g_PrjOption.m_bAutoGamePath) return SearchGameProgram(strOut);
  strOut = g_PrjOption.m_strGamePath;
  // A relative stored path is resolved against the current folder.
  if (IsExeFile(strOut) && IsGameProgram(strOut.c_str())) return true;
  strOut.clear();
  return false;
}
