// A window's text, as the tests read captions and fields.
#pragma once

#include <windows.h>

#include <string>

namespace qvtest {

inline std::string TextOf(HWND hWnd) {
  char sz[MAX_PATH * 2] = {};
  GetWindowTextA(hWnd, sz, sizeof(sz));
  return sz;
}

}  // namespace qvtest
