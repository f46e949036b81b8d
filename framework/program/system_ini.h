// "System.ini": the player's display and sound settings, a text file in the
// project folder read once at start-up. Its key names and defaults are the
// project's own (the option table of the system data), so the reader takes
// that table rather than fixed names.
#pragma once

#include <cstdint>
#include <vector>

#include "data_model/system_items.h"

struct SYSTEMINI {
  int32_t Direct3D;
  int32_t WindowMode;
  int32_t Bpp;
  int32_t VSync;
  int32_t D3D_FontCache;
  int32_t DD_FontCache;
  int32_t DD_VideoStretch;
  int32_t ShowFps;
  int32_t English;
  int32_t Midi_DirectMusic;
  char FreeStage[260];
};

extern SYSTEMINI g_SystemIni;

// Positions in the key table.
enum : int {
  kIniDirect3D = 0,
  kIniWindowMode,
  kIniBpp,
  kIniVSync,
  kIniD3DFontCache,
  kIniDDFontCache,
  kIniDDVideoStretch,
  kIniShowFps,
  kIniFreeStage,
  kIniEnglish,
  kIniMidiDirectMusic,
  kIniKeyCount
};

// Every setting takes its default from the key table (a missing entry
// gives 0 or an empty text).
void IniDefaults(SYSTEMINI& ini, const std::vector<cSysOption>& vKeys);

// Reads "key=value" lines into ini. 1 when the file was read up to its
// "Exit" line, a NUL byte or its 10000th line; 0 when it does not open or
// ends before that (what was read stays in ini; the caller falls back to
// the defaults).
int ReadIniFile(const char* pPath, SYSTEMINI& ini, const std::vector<cSysOption>& vKeys);

// The decimal value of the leading digits with an optional sign, held to the
// int32 range; 0 when there are none.
int32_t IniNumber(const char* pText);
