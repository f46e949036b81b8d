// Start-up and release steps whose work belongs to parts of the game that
// are not written yet. Each stands here, doing nothing or the least the
// start needs, until its own file defines it; then its entry here goes.
#include "game/shell/game_init.h"
#include "game/shell/game_window_win.h"
#include "game/shell/system_ini.h"

// --- Drawing-mode dialog ------------------------------------------------------

// Until the dialog can ask, "ask" means Direct3D.
bool ChooseDrawingMode(cStartArgs&) {
  if (g_SystemIni.Direct3D >= 2) g_SystemIni.Direct3D = 1;
  return true;
}

// --- Fonts --------------------------------------------------------------------

bool CreateGameFonts(cStartArgs&) {
  return true;
}
void ReportFontCaches() {}
void ReleaseFonts() {}
void ReleaseDigitSurfaces() {}

