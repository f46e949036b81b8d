/*
 * Turns set-up and surface codes into error-log lines and a true or false for the caller. Both
 * kinds share one range of numbers, so a code must go to the check that matches the call it came
 * from.
 */
#include "game/graphics/dd_err_code.h"

#include "base/report.h"

const char* DDErrCodeName(int nCode) {
  switch (nCode) {
    case DDINIT_CREATEEX_ERR:
      return "CREATEEX_ERR";
    case DDINIT_SETCOOPLEVEL_ERR:
      return "SETCOOPLEVEL_ERR";
    case DDINIT_SETDISPLAYMODE_ERR:
      return "SETDISPLAYMODE_ERR";
    case DDINIT_CREATESURFACE_ERR:
      return "CREATESURFACE_ERR";
    case DDINIT_GETATTACHEDSURFACE_ERR:
      return "GETATTACHEDSURFACE_ERR";
    case DDINIT_CREATEPALETTE_ERR:
      return "CREATEPALETTE_ERR";
    case DDINIT_SETPALETTE_ERR:
      return "SETPALETTE_ERR";
    case DDINIT_CLIPPER_ERR:
      return "CLIPPER_ERR";
    case DDINIT_SETHWND_ERR:
      return "SETHWND_ERR";
    case DDINIT_SETCLIPPER_ERR:
      return "SETCLIPPER_ERR";
    default:
      // Codes 8 and 9 end here as well: they belong to DDErrBox.
      return nullptr;
  }
}

bool DDErrCodeMsg(int nCode) {
  const char* pName = DDErrCodeName(nCode);
  if (pName == nullptr) return true;
  ErrLog(pName);
  return false;
}

bool DDErrBox(int nCode) {
  switch (nCode) {
    case DDINIT_CREATESURFACE_ERR:
      ErrLog("CREATESURFACE_ERR");
      return false;
    case DDSURF_LOADIMAGE_ERR:
      ErrLog("LOADIMAGE_ERR");
      return false;
    case DDSURF_SETCOLORKEY_ERR:
      ErrLog("SETCOLORKEY_ERR");
      return false;
    default:
      // A 1 passes as true here, though DDErrCodeMsg would log it as CREATEEX_ERR.
      return true;
  }
}
