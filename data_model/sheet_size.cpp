#include "data_model/sheet_size.h"

#include <cmath>

#include "base/report.h"

namespace {

// A rate a damaged file holds would give pages of no size.
bool UsableRate(double dRate) {
  return std::isfinite(dRate) && dRate > 0;
}

}  // namespace

void cSheetSize::Regist(uint32_t) {
  ResetRegist();
  RegistInt(&m_dwOsMajor);
  RegistInt(&m_dwOsMinor);
  RegistStr(&m_strFont);
  RegistInt(&m_nFontWidth);
  RegistInt(&m_nFontHeight);
  RegistDouble(&m_dRateX);
  RegistDouble(&m_dRateY);
}

int LoadSheetSize(cSheetSize& size, const char* pPath, const cSheetSize& now) {
  cSheetSize stored;
  if (!stored.Load(pPath)) return 0;
  // Files before 874 were measured in a way that no longer fits.
  if (cSerial::m_dwReadVersion < 874) return 0;
  if (stored.m_dwOsMajor != now.m_dwOsMajor || stored.m_dwOsMinor != now.m_dwOsMinor ||
      stored.m_strFont != now.m_strFont || stored.m_nFontWidth != now.m_nFontWidth ||
      stored.m_nFontHeight != now.m_nFontHeight)
    return 0;
  if (!UsableRate(stored.m_dRateX) || !UsableRate(stored.m_dRateY)) return 0;
  size = stored;
  Report("Sheet Rate : OK");
  return 1;
}
