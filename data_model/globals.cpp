// The data unit: every global data object of the data model, defined in the
// one order in which they are built (and, reversed, destroyed). Keeping them
// in one unit makes the order independent of how the programs are linked.
// The objects only the editor has (undo histories, windows, bitmaps) live in
// the editor's own unit; none of these needs them to be built.
#include "data_model/globals.h"

#include "data_model/database.h"
#include "data_model/ed_palette.h"
#include "data_model/ed_stage.h"
#include "data_model/prj_option.h"

namespace {

const char* const kFileKind[] = {"tosva", "lumd", "kavr", "rkg"};
const char* const kColorName[] = {"なし", "白", "黒", "赤", "緑", "青", "黄", "赤紫", "青紫", "4色", ""};

}  // namespace

// The path table: constants only, ready before anything else.
const cDataPath g_DataPath;

// The file-kind names.
const cLabelTable g_strFileKind(kFileKind);

// The colour-scheme labels.
const cLabelTable g_strColorName(kColorName);

// The property-sheet calibration.
cSheetSize SheetSize;

// The editor configuration; its default template stage is a path of the
// table above.
cEditConfig EditConfig;

// The project options.
cPrjOption g_PrjOption;

// The common variable names.
std::vector<cValInfo> g_vGValInfo;

// The application record.
cApp g_App;

// The stage. Its palette is the stage palette that entries inherit from
// and are checked against whenever no reader binds another.
cEdStage g_Stage;
namespace {
const bool s_bStagePltBound = (SetStagePlt(&g_Stage), true);
}  // namespace

// The world map.
cEdWorldMap g_WorldMap;

// The common palette.
cEdPalette g_CommonPlt;

// The system data.
cSystemData g_SystemData;

// The databases.
cDatabase g_Database;
