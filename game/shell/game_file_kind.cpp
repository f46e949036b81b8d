/*
 * Supplies the title, start folder, filter and default extension of a file dialog for a given
 * kind. GameFileTexts takes the loading filters from the kKinds row, but builds the replay save's
 * from ReplayExt. Both go through PutFilter, which packs name and pattern into the zero-separated
 * list.
 */
#include "game/shell/game_file_kind.h"

#include <cstdio>
#include <cstring>

#include "game/records/replay_file.h"

namespace {

// The last three are null in the save row and must not be read for it.
struct cKindTexts {
  const char* pTitleJa;
  const char* pTitleEn;
  const char* pInitDir;
  const char* pFilterName;
  const char* pPattern;
  const char* pDefExt;
};

// The stage dialog also lists replays, which play their stage.
const cKindTexts kKinds[] = {
    {"ステージファイルの読み込み", "load stage file", "data\\lumd\\", "StageFile ( *.lumd_*;*.welm_* )",
     "*.lumd_*;*.welm_*", "lumd_*;welm_*"},
    {"リプレイファイルの読み込み", "load replay file", "user_data\\welm", "ReplayFile ( *.welm_* )",
     "*.welm_*", "welm_*"},
    {"リプレイファイルの保存", "save replay file", "user_data\\welm\\", nullptr, nullptr, nullptr},
};

// Name, zero, pattern, zero and the zeros after it end the list.
void PutFilter(char (&szFilter)[kGameFileFilterSize], const char* pName, const char* pPattern) {
  std::memset(szFilter, 0, sizeof(szFilter));
  const size_t nName = std::strlen(pName);
  // The 3 counts the zeros that end the name, the pattern and the list: 23 + 8 + 3 = 34 bytes for
  // the replay load. A pair that does not fit leaves the filter empty.
  if (nName + std::strlen(pPattern) + 3 > sizeof(szFilter)) return;
  std::memcpy(szFilter, pName, nName);
  std::memcpy(szFilter + nName + 1, pPattern, std::strlen(pPattern));
}

}  // namespace

bool GameFileTexts(int nKind, bool bEnglish, cGameFileTexts& out) {
  if (nKind < 0 || nKind > kGameFileReplaySave) return false;
  // The kind is the row index, so kKinds must keep the order of eGameFileKind.
  const cKindTexts& k = kKinds[nKind];
  out.pTitle = bEnglish ? k.pTitleEn : k.pTitleJa;
  out.pInitDir = k.pInitDir;
  out.bSave = nKind == kGameFileReplaySave;
  if (!out.bSave) {
    PutFilter(out.szFilter, k.pFilterName, k.pPattern);
    std::snprintf(out.szDefExt, sizeof(out.szDefExt), "%s", k.pDefExt);
    return true;
  }
  // The replays of this version only.
  const std::string strExt = ReplayExt();
  char szName[64], szPattern[64];
  std::snprintf(szName, sizeof(szName), "ReplayFile ( *.%s )", strExt.c_str());
  std::snprintf(szPattern, sizeof(szPattern), "*.%s", strExt.c_str());
  PutFilter(out.szFilter, szName, szPattern);
  std::snprintf(out.szDefExt, sizeof(out.szDefExt), "%s", strExt.c_str());
  return true;
}
