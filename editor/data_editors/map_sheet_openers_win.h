// The data sheets the stage map view opens on a placed object, put in place
// for the editor program (editor/shell/stage_map_sheets_win.h). Each kind
// keeps the one sheet the map opened; a new one replaces it.
#pragma once

// The openers of the kinds whose sheets exist (characters).
void InstallMapSheetOpeners();
