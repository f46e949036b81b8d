// The parts of the display report that need nothing of Windows: the table
// of Direct3D formats by usage and the DDI version read from its text.
#pragma once

#include <cstdint>
#include <string>

// One row of the format table: a usage, tried on a surface and on a texture.
struct cFormatUsage {
  const char* pLabel;  // "AU", "DE", ...
  uint32_t dwUsage;    // the Direct3D usage flag
};
const int kFormatUsageCount = 11;
extern const cFormatUsage g_FormatUsages[kFormatUsageCount];
// The resource types of the two cells of a row: surface, then texture.
const uint32_t kFormatResSurface = 1;
const uint32_t kFormatResTexture = 3;

// The mark of a format check: "○ " supported, "× " not available, "？ "
// an invalid call, "－ " any other result.
const char* FormatMark(int32_t hr);
// "<label>-SU<mark><label>-TE<mark>" for the surface and texture results.
std::string FormatTableRow(const cFormatUsage& usage, int32_t hrSurface, int32_t hrTexture);

// The version a DDI text gives: its leading decimal digits; kDdiUnknown
// when there are none or they give 0.
const int kDdiUnknown = 99999;
int DdiVersionOfText(const char* pText);
