// Entry point of the editor, Quorvane.exe.
#include <windows.h>

#include "editor/shell/editor_entry_win.h"

int WINAPI WinMain(HINSTANCE hInst, HINSTANCE, LPSTR, int) {
  return EditorMain(hInst);
}
