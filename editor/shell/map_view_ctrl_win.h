// The view control of the editor's map windows: a static of the window's
// template that paints nothing itself (its window draws the map into it)
// and hands the mouse to its window in the window's coordinates, as if the
// control were not there.
#pragma once

#include <windows.h>

// Subclasses the control once; a null handle does nothing.
void AttachMapView(HWND hView);
