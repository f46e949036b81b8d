// What the title menu and the options share: their command lists, their
// screen music, the cursor sound, and the fade-out that ends them.
#pragma once

#include <cstdint>
#include <vector>

#include "data_model/system_items.h"

class cInput;

// The indices of the enabled commands in list order, at most nMax; the
// single index 0 when none is enabled.
std::vector<int> EnabledCommandList(const std::vector<cCmd>& vCmd, size_t nMax);
// The caption of command n, empty outside the list.
const std::string& CommandCaption(const std::vector<cCmd>& vCmd, int n);

// The system data's music of screen slot nSlot (0 title, 3 options)
// through the scene manager.
void PlayScreenMusic(int nSlot);

// The menus' cursor sound: once for each direction pair of wDir whose
// mask bit is set (bit 0 left and right, bit 1 up and down).
void PlayCursorSound(uint16_t wDir, int nMask);

// The buttons of wMask down in wButton that were not down in the last
// frame; wHeld keeps them from frame to frame. Keys that act once per press
// (the ranking board's) read them.
uint16_t NewPresses(uint16_t wButton, uint16_t wMask, uint16_t& wHeld);

// One frame of a one-column list's cursor: moved by record 0's directions
// from (x, y) in rows nStep apart, with the cursor sound; record 0 returned.
cInput& MoveListCursor(int x, int y, int nStep, int nRows);
// The command of the cursor row in a list of nEntries commands (0 outside).
int CursorCommand(const int32_t* pEntry, int nEntries);

// A DirectDraw display of 256 colours, where a fade changes the palette
// and the window surfaces are drawn again before it.
bool PaletteDisplay();

// One step of the fade-out; when it is complete the back buffer is
// cleared with colour 16 and true is returned.
bool FadeOutAndClear();
// The hand-over at the end of a menu scene's leave: the cursor reset, the
// manager's previous type := nOwnType and current := next.
void HandOverScene(int32_t nOwnType);
