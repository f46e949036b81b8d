#include "game/graphics/display_report.h"

namespace {

// Direct3D results the marks tell apart.
const int32_t kD3DOk = 0;
const int32_t kD3DErrNotAvailable = static_cast<int32_t>(0x8876086Au);
const int32_t kD3DErrInvalidCall = static_cast<int32_t>(0x8876086Cu);
// Far above any version, and never the cause of an overflow.
const int kDdiDigitLimit = 100000;

}  // namespace

const cFormatUsage g_FormatUsages[kFormatUsageCount] = {
    {"AU", 0x400},   // AUTOGENMIPMAP
    {"DE", 0x2},     // DEPTHSTENCIL
    {"DM", 0x4000},  // DMAP
    {"DO", 0x20},    // DONOTCLIP
    {"DY", 0x200},   // DYNAMIC
    {"NP", 0x100},   // NPATCHES
    {"PO", 0x40},    // POINTS
    {"RT", 0x80},    // RTPATCHES
    {"RE", 0x1},     // RENDERTARGET
    {"SO", 0x10},    // SOFTWAREPROCESSING
    {"WR", 0x8},     // WRITEONLY
};

const char* FormatMark(int32_t hr) {
  if (hr == kD3DOk) return "○ ";
  if (hr == kD3DErrNotAvailable) return "× ";
  if (hr == kD3DErrInvalidCall) return "？ ";
  return "－ ";
}

std::string FormatTableRow(const cFormatUsage& usage, int32_t hrSurface, int32_t hrTexture) {
  std::string str = usage.pLabel;
  str += "-SU";
  str += FormatMark(hrSurface);
  str += usage.pLabel;
  str += "-TE";
  str += FormatMark(hrTexture);
  return str;
}

int DdiVersionOfText(const char* pText) {
  int nVersion = 0;
  for (const char* p = pText; *p >= '0' && *p <= '9'; ++p) {
    nVersion = nVersion * 10 + (*p - '0');
    if (nVersion >= kDdiDigitLimit) return kDdiUnknown;
  }
  return nVersion == 0 ? kDdiUnknown : nVersion;
}
