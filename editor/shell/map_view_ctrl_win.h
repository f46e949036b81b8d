// What the editor's map windows (the stage editor and the world map editor)
// share about their view: the view control, a static of the window's
// template that paints nothing itself (its window draws the map into it)
// and hands the mouse to its window in the window's coordinates, as if the
// control were not there; the scroll ranges in cells; the drawing surface
// as large as the view can grow; and the copy of a drawn view to the screen.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

#include "framework/windows/wnd_win.h"

// Subclasses the control once; a null handle does nothing.
void AttachMapView(HWND hView);

// The view control of the window (its id) attached and the window ready to
// draw: its surface (m_BackDC) as large as the largest view. False when
// there is nothing to draw into yet.
bool PrepareMapView(cWnd& wnd, WORD wViewId, HWND& hView);
// The drawn surface onto the view, the status text (unless empty) into the
// window's status bar.
void PresentMapView(cWnd& wnd, HWND hView, const std::string& strStatus);

// The window's view control placed on its view rectangle, and both scroll
// bars ranging over the map's cells with a page of the view's whole cells.
void LayoutMapView(cWnd& wnd, WORD wViewId, HWND hScrollH, HWND hScrollV, int64_t nCellsX, int64_t nCellsY,
                   int nCellSize);

// A tool bar button and a separator.
cToolButton MakeToolButton(int nImage, int nId, const char* pTip, BYTE bStyle = TBSTYLE_BUTTON);
cToolButton MakeToolSeparator();
