// Texts of dialog items and windows, read whole: the buffer is sized from
// the window's own text length, and a limit cuts the text by whole
// characters, never inside a double-byte character.
#pragma once

#include <windows.h>

#include <string>

// The item's text, at most nLimit - 1 bytes (nLimit counts the terminating
// zero, as GetDlgItemText's does; 0 or less: the whole text).
void GetDlgItemString(HWND hDlg, int nId, std::string& out, int nLimit);
// Sets the item's text (an empty string sets an empty text).
void SetDlgItemString(HWND hDlg, int nId, const std::string& str);
// The whole text of a window; empty without a window.
std::string GetWndString(HWND hWnd);
