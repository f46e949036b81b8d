// Window properties the framework reads on every message. Each is set on
// the window as usual and mirrored in the process: under Wine every
// GetProp is a round trip to the window server, which made a list box of
// a thousand rows take tens of milliseconds to fill. Whoever sets a
// property removes it when the window is destroyed (WM_DESTROY or
// WM_NCDESTROY), so a mirrored entry never outlives its window.
#pragma once

#include <windows.h>

void SetWndProp(HWND hWnd, const char* pName, void* p);
// The property, or null; read from the process alone.
void* GetWndProp(HWND hWnd, const char* pName);
void RemoveWndProp(HWND hWnd, const char* pName);
