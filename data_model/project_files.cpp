/*
 * Fills the global project objects from their files and writes them back when the files on disk
 * are of an older version. UpgradeProject saves what those objects hold at that moment, so it
 * relies on a load that has succeeded before it.
 */
#include "data_model/project_files.h"

#include "data_model/data_path.h"
#include "data_model/database.h"
#include "data_model/ed_palette.h"
#include "data_model/globals.h"
#include "data_model/prj_option.h"
#include "data_model/serial.h"
#include "data_model/system_data.h"
#include "data_model/val_info.h"
#include "data_model/world_map.h"

namespace {

int LoadRecord(cSerial& record, int nPath) {
  if (record.Load(g_DataPath[nPath])) return 1;
  cSerial::LoadErrMsg(g_DataPath[nPath]);
  return 0;
}

}  // namespace

int LoadProjectFiles() {
  if (!LoadCommonValInfo(g_vGValInfo, g_DataPath[kPathGValInfo])) {
    cSerial::LoadErrMsg(g_DataPath[kPathGValInfo]);
    return 0;
  }
  // The database shows its own message.
  if (!g_Database.Load()) return 0;
  return LoadRecord(g_SystemData, kPathSystem) && LoadRecord(g_CommonPlt, kPathCommonPlt) &&
         LoadRecord(g_PrjOption, kPathPrjOption) && LoadRecord(g_WorldMap, kPathWorldMap);
}

int UpgradeProject() {
  const char* pSystem = g_DataPath[kPathSystem];
  const char* pWorldMap = g_DataPath[kPathWorldMap];
  int nOk = 1;
  // A file that cannot be opened, or is newer, does not count as old, so it is neither written nor
  // a failure. A failed save only clears nOk, and the remaining files still get their turn.
  if (cSerial::IsOldVersionFile(pSystem, cSerial::kVersion) && !g_SystemData.SaveFile(1)) nOk = 0;
  if (!g_Database.Save(1)) nOk = 0;
  if (cSerial::IsOldVersionFile(pWorldMap, cSerial::kVersion) && !g_WorldMap.Save(pWorldMap)) nOk = 0;
  return nOk;
}
