// The program's persistent data objects and the label tables that belong to
// no record. Each exists once, for the whole run, and holds its defaults
// before any start-up code runs (globals.cpp builds them in a fixed order).
#pragma once

#include <vector>

#include "data_model/app_record.h"
#include "data_model/data_path.h"
#include "data_model/edit_config.h"
#include "data_model/label_table.h"
#include "data_model/sheet_size.h"
#include "data_model/system_data.h"
#include "data_model/val_info.h"
#include "data_model/world_map.h"

// The data file path table (data_path.h) and the names of the versioned file
// kinds, by file kind: "tosva", "lumd", "kavr", "rkg" (no empty end entry).
extern const cLabelTable g_strFileKind;
// The colour schemes of a character's effects: "なし", "白" ... "4色".
extern const cLabelTable g_strColorName;

extern cSheetSize SheetSize;
extern cEditConfig EditConfig;
// The names of the common variables, kValInfoCount once the project is loaded.
extern std::vector<cValInfo> g_vGValInfo;
extern cApp g_App;
