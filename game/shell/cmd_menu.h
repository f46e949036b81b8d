// Command menus: lists of cCmd entries from the system data (title menu,
// pause menu, ranking list), of which only the enabled ones are offered.
// Line n of a menu is its n-th enabled entry; the box shows one line per
// enabled entry, 16 dots high, 16 dots per character of the longest
// caption plus 16 wide, each caption 16 dots in from the box's left edge.
#pragma once

#include <vector>

#include "data_model/system_items.h"
#include "game/graphics/draw_sink.h"

// The number of enabled entries.
int CountEnabledCmds(const std::vector<cCmd>& vCmd);
// The index of the n-th enabled entry (from 0); with none, the debug box
// "cCmd::GetCmdNum 番号が不正です！" and 0.
int GetCmdNum(int n, const std::vector<cCmd>& vCmd);
// The left edge of the box centred on nCentreX; nCentreX itself when no
// enabled entry has a caption.
int GetCmdMenuLeft(int nCentreX, const std::vector<cCmd>& vCmd);
// The box on surface with its top left corner at (nLeft, nTop), in the
// menu font (kFont16); nothing when no enabled entry has a caption.
void DrawCmdMenu(const cSurfaceRef& surface, int nLeft, int nTop, const std::vector<cCmd>& vCmd);
