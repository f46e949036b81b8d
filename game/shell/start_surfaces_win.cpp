// The start-up steps that make the first off-screen pictures: the loading
// picture, shown while the rest loads, and the pictures every scene needs.
#include "game/graphics/dd_display_win.h"
#include "game/graphics/dd_err_code.h"
#include "game/graphics/dd_surface_win.h"
#include "game/graphics/offscreen_table.h"
#include "game/shell/game_init.h"
#include "game/shell/scene_mgr.h"

namespace {

const int kLoadingPicture = 45;
// "bmp\\Debug.bmp", "bmp\\Symbol.bmp", "bmp\\Loading.bmp".
const int kStartSurfaces[] = {1, 51, kLoadingPicture};

}  // namespace

bool ShowLoadingPicture(cStartArgs&) {
  const DDBMPINFO& info = g_OffScreenInfo[kLoadingPicture];
  // An optional picture: a failure only reaches the error log.
  DDErrBox(DDCreateSurfaceFromFile(&g_OffScreen[kLoadingPicture], info.szFileName, info.bColorKey, g_nDDBpp,
                                   info.nDDMemKind, info.nD3DMemType, info.bNoTexture, info.bKeepIndexMap,
                                   info.nMirrorWidth, info.nMirrorHeight, 0));
  ShowLoadingScreen();
  return true;
}

bool LoadStartSurfaces(cStartArgs&) {
  return DDLoadOffScreens(g_OffScreen, kStartSurfaces,
                          static_cast<int>(sizeof(kStartSurfaces) / sizeof(int)));
}
