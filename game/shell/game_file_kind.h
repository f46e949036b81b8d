// The game's file dialog in its three kinds: what each shows and where it
// starts.
#pragma once

#include <cstddef>

enum eGameFileKind : int { kGameFileStage = 0, kGameFileReplayLoad = 1, kGameFileReplaySave = 2 };

// The size of the buffer the replay save's filter is built in.
const size_t kGameFileFilterSize = 512;

struct cGameFileTexts {
  const char* pTitle = nullptr;
  const char* pInitDir = nullptr;
  // The system's list of pairs of texts (name, pattern), each ending in a
  // zero, the list in an empty text.
  char szFilter[kGameFileFilterSize] = {};
  char szDefExt[32] = {};
  bool bSave = false;
};

// The texts of a kind, the title in English when bEnglish; false for a
// kind that does not exist.
bool GameFileTexts(int nKind, bool bEnglish, cGameFileTexts& out);
