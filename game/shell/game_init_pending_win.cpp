// Start-up and release steps whose work belongs to parts of the game that
// are not written yet. Each stands here, doing nothing or the least the
// start needs, until its own file defines it; then its entry here goes.
#include "game/shell/game_init.h"
#include "game/shell/game_window_win.h"
#include "game/shell/system_ini.h"

// --- Fonts --------------------------------------------------------------------

bool CreateGameFonts(cStartArgs&) {
  return true;
}
void ReportFontCaches() {}
void ReleaseFonts() {}
void ReleaseDigitSurfaces() {}
