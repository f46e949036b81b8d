#include "tools/default_data/default_template.h"

#include <vector>

#include "base/path_util.h"
#include "base/platform.h"
#include "base/report.h"
#include "data_model/data_path.h"
#include "data_model/database.h"
#include "data_model/ed_palette.h"
#include "data_model/ed_stage.h"
#include "data_model/globals.h"
#include "data_model/prj_option.h"
#include "data_model/serial.h"
#include "data_model/system_data.h"
#include "data_model/val_info.h"
#include "data_model/world_map.h"
#include "tools/default_data/folder_writer.h"

namespace {

// The chips of a new world map: five walls, then five open grounds.
const uint32_t kChipCount = 10;
// The fixed word of the pause menu's way back to the world map.
const size_t kTermPauseToMap = 22;

// The path table entry of a project file, or of its template.
int PathOf(int nDataPath, bool bTemplate) {
  return bTemplate ? nDataPath + 1 : nDataPath;
}

// The database files, each from its list.
bool WriteDatabase(cFolderWriter& w, bool bTemplate) {
  cDatabase& db = g_Database;
  db.Validate();
  const int kFirst = PathOf(kPathAnimeSet, bTemplate);
  return w.List(db.m_vAnimeSet, w.At(kFirst)) && w.List(db.m_vAnime, w.At(kFirst + 2)) &&
         w.List(db.m_vBmp_CharaExc, w.At(kFirst + 4)) && w.List(db.m_vSwordType, w.At(kFirst + 6)) &&
         w.List(db.m_vEffect, w.At(kFirst + 8)) && w.List(db.m_vCharaEffect, w.At(kFirst + 10)) &&
         w.List(db.m_vScrEffect, w.At(kFirst + 12)) && w.List(db.m_vPicture, w.At(kFirst + 14)) &&
         w.List(db.m_vSound, w.At(kFirst + 16)) && w.List(db.m_vBgm, w.At(kFirst + 18));
}

// A new world map with the ten chips that a map older than 812 is given on
// reading, so that a new project can paint its map at once.
void InitWorldMap() {
  cEdWorldMap& map = g_WorldMap;
  map.m_vChip.assign(kChipCount, cWorldChip());
  for (uint32_t i = 0; i < kChipCount; ++i) {
    cWorldChip& chip = map.m_vChip[i];
    chip.m_nGraphic = i;
    chip.m_bBlock = i < kChipCount / 2 ? 1 : 0;
    chip.m_strName = chip.m_bBlock ? "移動不可" : "移動可";
  }
}

// A new project's system data. Where a new record leaves a text or value to
// be filled, the project starts with what the settings pages show and what
// older projects are given: the option menu captioned by its entries, the
// pause menu's way back to the map named, and the transparent colour of
// 24-bit pictures that "Palette.bmp" is painted for.
void InitSystemData() {
  cSystemData& data = g_SystemData;
  const char* const kOptionMenu[] = {"カラー", "BGM", "SE", "ランキング登録", "ランキング登録名", "もどる"};
  data.m_vOptionMenu.resize(cSystemData::kOptionMenuCount);
  for (size_t i = 0; i < cSystemData::kOptionMenuCount; ++i) data.m_vOptionMenu[i].m_strText = kOptionMenu[i];
  data.m_strTerm.resize(cSystemData::kTermCount);
  data.m_strTerm[kTermPauseToMap] = "マップへ戻る";
  data.m_byKeyRed = 0;
  data.m_byKeyGreen = 177;
  data.m_byKeyBlue = 0;
}

// The stage a new stage starts from, under its name of this version.
bool WriteDefaultStage(cFolderWriter& w, bool bTemplate) {
  std::string strStem, strPath;
  ChangeExt(strStem, w.At(PathOf(kPathDefaultStage, bTemplate)), g_strFileKind.At(kFileStage));
  StrFormat(strPath, "%s_%u", strStem.c_str(), cSerial::kVersion);
  return w.Record(g_Stage, strPath);
}

}  // namespace

void InitTemplateData() {
  // The data objects in their new state, whatever this process did with
  // them before: records validate against the database and take their
  // palette defaults from the project options.
  g_Database.Init();
  g_PrjOption.Init();
  g_CommonPlt.Init();
  g_SystemData.Init();
  g_WorldMap.Init();
  g_Stage.Init();
  g_vGValInfo.assign(kValInfoCount, cValInfo());
  InitWorldMap();
  InitSystemData();
}

bool WriteProjectData(cFolderWriter& w, bool bTemplate) {
  return w.Record(g_PrjOption, w.At(PathOf(kPathPrjOption, bTemplate))) &&
         w.Record(g_CommonPlt, w.At(PathOf(kPathCommonPlt, bTemplate))) &&
         w.ValInfo(g_vGValInfo, w.At(PathOf(kPathGValInfo, bTemplate))) &&
         w.Record(g_WorldMap, w.At(PathOf(kPathWorldMap, bTemplate))) && WriteDatabase(w, bTemplate) &&
         w.Record(g_SystemData, w.At(PathOf(kPathSystem, bTemplate))) && WriteDefaultStage(w, bTemplate);
}

int WriteDefaultTemplate(const std::string& strFolder, std::string& strFailed) {
  cFolderWriter w(strFolder);
  // A file of an older version left from an earlier run would be taken as a
  // second template.
  const std::string strRoot = w.FolderOf(kPathDefault);
  if (!PlatformRemoveTree(strRoot.c_str())) {
    strFailed = strRoot;
    return 0;
  }
  InitTemplateData();
  bool bOk = w.Folder(strRoot) && w.Folder(w.FolderOf(kPathAnimeSetDef)) &&
             w.Folder(w.FolderOf(kPathDefaultStageDef)) && WriteProjectData(w, true);
  strFailed = w.Failed();
  return bOk ? 1 : 0;
}
