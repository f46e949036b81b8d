// What the game and the editor know of each other during a test play: the
// editor's main window, which the game looks up by class and title, and the
// two WM_COPYDATA messages the game sends it (dwData below, one int32 of
// data).
#pragma once

#include <cstdint>

inline constexpr char kEditorClass[] = "Quorvane_Editor";
inline constexpr char kEditorTitle[] = "クォルヴェイン";

enum : uintptr_t {
  TESTPLAY_END = 0,    // 1 after a normal end, 0 after a failed start
  TESTPLAY_START = 1,  // 1
};
