// The editor's picture sheets, loaded with the project: the table that every
// view showing blocks, characters, items, shots, marks and the world map
// draws from, the chip sheets of the chip picker built from it, and the
// exception-character pictures of the Bmp_CharaExc database.
//
// The project palette and the transparency settings (framework/pictures/bmp_palette.h)
// are set before any of these load.
#pragma once

#include <vector>

#include "data_model/chara_bmp.h"
#include "editor/shell/edit_sheet_table.h"
#include "framework/pictures/mem_dc_win.h"

// The sheet table, by eEditSheet.
extern cMemDC g_EditBmp[kEditSheetCount];
// The chip sheets: 0 block, 1 character, 2 item, 3 shot, 4 mark (places 28
// to 32 of the table).
extern cMemDC* const ChipSheets;
// Two pictures per Bmp_CharaExc record: 2k as in the file, 2k + 1 mirrored
// cell by cell; record 0's stay empty.
extern std::vector<cMemDC> g_vCharaExcBmp;

// Loads the whole table in order and builds the chip sheets. The two
// backgrounds take the names of the stage's first background layer and of
// the world map's background; an empty name leaves the sheet empty and a
// failure there is tolerated. Any other failure shows
// "%s が読み込めません！" with the file name and returns false.
bool LoadEditSheets();

// Loads one sheet from pPath with its place's parameters and nothing else:
// the chip sheets are not rebuilt. On failure the loader's box has been
// shown, the sheet is empty and the result is false.
bool ReloadEditSheet(int nSheet, const char* pPath);

// Replaces the pictures of vPictures by two per record. The first picture
// that fails shows "%s の読み込みに失敗！" with its path and returns false.
bool LoadBmpList(std::vector<cMemDC>& vPictures, const std::vector<cBmp_CharaExc>& vRecords);
