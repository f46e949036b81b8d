// The paths of the project's files, of their templates under "default\\" and
// of the player's files, relative to the project folder; the names of the
// versioned file kinds; and the folders each program makes at start-up.
#pragma once

#include "data_model/label_table.h"

// Positions in the path table. A "Def" entry is the template of the entry
// before it; templates are copied as one folder, never read one by one.
enum : int {
  kPathData = 0,     // "data\\": its existence decides about default data
  kPathDefault = 1,  // "default\\"
  kPathOldVer = 2,   // stage files of an older version, kept on saving
  kPathWork = 3,     // a stage file's copy while it is rewritten
  kPathSheetSize = 4,
  kPathEditConfig = 5,
  kPathPrjOption = 6,
  kPathPrjOptionDef = 7,
  kPathCommonPlt = 8,
  kPathCommonPltDef = 9,
  kPathGValInfo = 10,
  kPathGValInfoDef = 11,
  kPathDefaultStage = 12,  // versioned ("***" stands for the version)
  kPathDefaultStageDef = 13,
  kPathWorldMap = 14,
  kPathWorldMapDef = 15,
  kPathAnimeSet = 16,  // the ten database files, each with its template
  kPathAnimeSetDef = 17,
  kPathAnime = 18,
  kPathAnimeDef = 19,
  kPathBmpCharaExc = 20,
  kPathBmpCharaExcDef = 21,
  kPathSwordType = 22,
  kPathSwordTypeDef = 23,
  kPathEffect = 24,
  kPathEffectDef = 25,
  kPathCharaEffect = 26,
  kPathCharaEffectDef = 27,
  kPathScrEffect = 28,
  kPathScrEffectDef = 29,
  kPathPicture = 30,
  kPathPictureDef = 31,
  kPathSound = 32,
  kPathSoundDef = 33,
  kPathBgm = 34,
  kPathBgmDef = 35,
  kPathSystem = 36,
  kPathSystemDef = 37,
  kPathChallengeStage = 38,  // prefix of the challenge stage names
  kPathStoryFolder = 39,
  kPathChallengeFolder = 40,
  kPathFreeFolder = 41,
  kPathStorySlot = 42,  // prefix of the story save slot files
  kPathChallengeRecord = 43,
  kPathOption = 44,
  kPathUserData = 45,
  kPathKeyConfig = 46,
  kPathBoot = 47,
  kPathWindow = 48,
  kDataPathCount = 49
};

// The path table. It holds only constants, so it is ready before any code
// runs and can be used from static constructors of any unit.
class cDataPath {
 public:
  constexpr cDataPath() = default;
  // The path at a position; the empty string outside the table.
  const char* At(int nIndex) const;
  const char* operator[](int nIndex) const { return At(nIndex); }
  int Size() const { return kDataPathCount; }
};

extern const cDataPath g_DataPath;

// File kinds, the positions in g_strFileKind.
enum : int { kFileCommonPlt = 0, kFileStage, kFileStagePlt, kFileRanking };

// The folders the editor makes for itself, then those of the project.
extern const cLabelTable g_strEditorFolder;
extern const cLabelTable g_strProjectFolder;

// Create the folders of a list in order; one that exists already, or cannot
// be made, is passed over.
void CreateFolders(const cLabelTable& folders);
