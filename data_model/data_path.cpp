/*
 * Holds the project's relative paths and folder lists as constant tables, with a bounds-checked
 * lookup for the paths and a loop that makes the folders. A path is known only by its position, so
 * the enumeration in the header and the path table must change together. The folder lists are
 * wrapped as label tables, which CreateFolders walks from first to last.
 */
#include "data_model/data_path.h"

#include "base/platform.h"

namespace {

// One row for each kPath position, in the same order: row 12 is kPathDefaultStage. A row left out
// would shift the ones after it and leave a null pointer at the end.
const char* const kDataPath[kDataPathCount] = {
    "data\\",
    "default\\",
    "data\\lumd\\old_ver\\",
    "data\\work\\",
    "e_data\\SheetSize.dat",
    "e_data\\EditConfig.dat",
    "data\\PrjOption.dat",
    "default\\PrjOption.dat",
    "data\\CommonPalette.tosva",
    "default\\CommonPalette.tosva",
    "data\\GValInfo.dat",
    "default\\GValInfo.dat",
    "data\\lumd\\Default.lumd_***",
    "default\\lumd\\Default.lumd_***",
    "data\\WorldMap.dat",
    "default\\WorldMap.dat",
    "data\\database\\AnimeSet.dat",
    "default\\database\\AnimeSet.dat",
    "data\\database\\Anime.dat",
    "default\\database\\Anime.dat",
    "data\\database\\Bmp_CharaExc.dat",
    "default\\database\\Bmp_CharaExc.dat",
    "data\\database\\SwordType.dat",
    "default\\database\\SwordType.dat",
    "data\\database\\Effect.dat",
    "default\\database\\Effect.dat",
    "data\\database\\CharaEffect.dat",
    "default\\database\\CharaEffect.dat",
    "data\\database\\ScrEffect.dat",
    "default\\database\\ScrEffect.dat",
    "data\\database\\Picture.dat",
    "default\\database\\Picture.dat",
    "data\\database\\Sound.dat",
    "default\\database\\Sound.dat",
    "data\\database\\Bgm.dat",
    "default\\database\\Bgm.dat",
    "data\\System.dat",
    "default\\System.dat",
    "data\\lumd\\c",
    "user_data\\story\\",
    "user_data\\challenge\\",
    "user_data\\free\\",
    "user_data\\story\\Story",
    "user_data\\challenge\\Challenge.dat",
    "user_data\\Option.dat",
    "user_data\\",
    "user_data\\KeyConfig.dat",
    "user_data\\Boot.dat",
    "user_data\\Window.dat",
};

const char* const kEditorFolder[] = {"e_data", "e_bmp", ""};

// Each parent stands before its subfolders ("bmp" before "bmp\\back"), because CreateFolders works
// down the list and a subfolder needs its parent first.
const char* const kProjectFolder[] = {
    "user_data",
    "user_data\\story",
    "user_data\\challenge",
    "user_data\\free",
    "user_data\\welm",
    "data",
    "data\\database",
    "data\\lumd",
    "data\\lumd\\old_ver",
    "data\\work",
    "data\\kavr",
    "bmp",
    "bmp\\back",
    "bmp\\chara_sp",
    "bmp\\effect",
    "bmp\\picture",
    "bmp\\sword",
    "bmp\\convert",
    "bmp\\plt",
    "bmp\\hbt",
    "wave",
    "bgm",
    "",
};

}  // namespace

const char* cDataPath::At(int nIndex) const {
  // Never null: -1 and 49 both give the empty string.
  return nIndex >= 0 && nIndex < kDataPathCount ? kDataPath[nIndex] : "";
}

const cLabelTable g_strEditorFolder(kEditorFolder);
const cLabelTable g_strProjectFolder(kProjectFolder);

void CreateFolders(const cLabelTable& folders) {
  for (int i = 0; i < folders.Count(); ++i) PlatformCreateFolder(folders.At(i));
}
