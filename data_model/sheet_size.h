// The measured scale of property sheets on this system
// ("e_data\\SheetSize.dat"), with the system and font it was measured under.
#pragma once

#include <cstdint>
#include <string>

#include "data_model/serial.h"

class cSheetSize : public cSerial {
 public:
  SERIAL_RECORD(cSheetSize)
  cSheetSize() = default;
  void Regist(uint32_t dwVersion) override;
  void Init() { Clear(); }

  uint32_t m_dwOsMajor = 0;  // system version at the measurement
  uint32_t m_dwOsMinor = 0;
  std::string m_strFont;  // the icon-title font at the measurement
  int32_t m_nFontWidth = 0;
  int32_t m_nFontHeight = 0;
  double m_dRateX = 0;  // measured scale across
  double m_dRateY = 0;  // measured scale down
};

// Loads a stored calibration into size when it still holds: the file loads,
// is of version 874 or later, was measured under the system version and
// font of now, and both its rates are finite and above 0. 1 then (and "Sheet Rate : OK" is reported); 0 when
// the sheets must be measured again, with size unchanged.
int LoadSheetSize(cSheetSize& size, const char* pPath, const cSheetSize& now);
