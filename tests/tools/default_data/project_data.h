// The program's data objects as the project tests reset and save them.
#pragma once

#include <gtest/gtest.h>

#include "data_model/data_path.h"
#include "data_model/database.h"
#include "data_model/ed_palette.h"
#include "data_model/ed_stage.h"
#include "data_model/globals.h"
#include "data_model/prj_option.h"
#include "data_model/system_data.h"
#include "data_model/val_info.h"
#include "data_model/world_map.h"

namespace qvtest {

// Every data object new, as in a program that has loaded nothing yet.
inline void ResetDataObjects() {
  g_Database.Init();
  g_SystemData.Init();
  g_CommonPlt.Init();
  g_PrjOption.Init();
  g_WorldMap.Init();
  g_Stage.Init();
}

// Writes the project files that are not stages from the data objects into
// "data\\", as the editor saves them.
inline ::testing::AssertionResult SaveProjectData() {
  if (!SaveGValInfo(g_vGValInfo, g_DataPath[kPathGValInfo]))
    return ::testing::AssertionFailure() << "GValInfo";
  if (!g_Database.Save(0)) return ::testing::AssertionFailure() << "databases";
  if (!g_SystemData.SaveFile(0)) return ::testing::AssertionFailure() << "system data";
  if (!g_CommonPlt.Save(g_DataPath[kPathCommonPlt])) return ::testing::AssertionFailure() << "common palette";
  if (!g_PrjOption.Save(g_DataPath[kPathPrjOption]))
    return ::testing::AssertionFailure() << "project options";
  if (!g_WorldMap.Save(g_DataPath[kPathWorldMap])) return ::testing::AssertionFailure() << "world map";
  return ::testing::AssertionSuccess();
}

}  // namespace qvtest
