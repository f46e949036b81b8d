// Special character bitmaps of the database ("キャラの専用bmp"): a bitmap a
// character can use as its own graphic sheet, optionally as a giant.
#pragma once

#include <cstdint>
#include <string>

#include "data_model/serial.h"

class cBmp_CharaExc : public cSerial {
 public:
  SERIAL_RECORD(cBmp_CharaExc)
  cBmp_CharaExc();
  void Init();
  void Regist(uint32_t dwVersion) override;
  void Read(cSerialFile* fp) override;

  uint32_t m_bNameFromFile = 0;
  uint32_t m_bGiant = 0;
  uint32_t m_nGiantSize = 2;  // 2 to 10, g_strGiantSize at value - 2
  std::string m_strName;
  std::string m_strPath;
};
