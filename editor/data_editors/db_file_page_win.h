// The database pages that keep a name together with a file of the project
// (special bitmaps, sword types, effects, pictures, sound effects, music)
// share two rules: "参照" picks the file into the page's path field as a
// path relative to the project folder, and "ファイル名と同じ" makes the
// entry's name follow the file name of a path field.
#pragma once

#include <windows.h>

#include <string>

#include "framework/windows/ctrl_set_win.h"
#include "framework/windows/dlg_win.h"

enum : WORD { kIdDbNameFromFile = 14390 };

// The open dialog of one kind of file: its folder, title, filter (the
// system's pairs of texts) and default extension.
struct sDbFileKind {
  const char* pFolder;
  const char* pTitle;
  const char* pFilter;
  const char* pExt;
};

// "参照": the chosen file's relative path into the field and the string it
// is bound to; 1 when chosen, 0 when cancelled or when no relative path
// reaches the file (then nothing changes).
int ChooseDbFile(HWND hOwner, cCtrlTextEdit& path, const sDbFileKind& kind);

// "ファイル名と同じ", run after every command of an initialised page: with
// the check off the name field is enabled; with it on the field is
// disabled and shows the path field's file name without its extension,
// unless the path has none to give.
void NameFromFileRule(const cCtrlCheckVal& check, cCtrlTextEdit& name, const cCtrlTextEdit& path);
