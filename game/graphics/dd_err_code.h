// The DirectDraw set-up codes of DDInitFullScreen and DDInitWindow.
#pragma once

enum : int {
  DDINIT_OK = 0,
  DDINIT_CREATEEX_ERR = 1,
  DDINIT_SETCOOPLEVEL_ERR = 2,
  DDINIT_SETDISPLAYMODE_ERR = 3,
  DDINIT_CREATESURFACE_ERR = 4,
  DDINIT_GETATTACHEDSURFACE_ERR = 5,
  DDINIT_CREATEPALETTE_ERR = 6,
  DDINIT_SETPALETTE_ERR = 7,
  // The surface codes of DDCreateSurfaceFromFile and DDErrBox.
  DDSURF_LOADIMAGE_ERR = 8,
  DDSURF_SETCOLORKEY_ERR = 9,
  DDINIT_CLIPPER_ERR = 10,
  DDINIT_SETHWND_ERR = 11,
  DDINIT_SETCLIPPER_ERR = 12,
};
// DDCreateSurfaceFromFile's own code: the mirrored copy failed.
enum : int { DDSURF_MIRROR_ERR = 1 };

// The name of a set-up code ("SETDISPLAYMODE_ERR"), null for 0 and for
// codes that are not set-up failures.
const char* DDErrCodeName(int nCode);

// A set-up failure writes its name to the error log and gives false; 0 and
// every code that is not a set-up failure give true.
bool DDErrCodeMsg(int nCode);

// The surface codes: 4 "CREATESURFACE_ERR", 8 "LOADIMAGE_ERR" and 9
// "SETCOLORKEY_ERR" go to the error log and give false; every other code
// (0, the mirror's 1, a Direct3D result) gives true.
bool DDErrBox(int nCode);
