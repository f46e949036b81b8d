// Effects of the database: small animations cut from a bitmap of equally
// sized cells, shown at a place in the stage.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data_model/serial.h"

class cEffectFrame : public cSerial {
 public:
  SERIAL_RECORD(cEffectFrame)
  cEffectFrame();
  void Init();
  void Regist(uint32_t dwVersion) override;

  uint32_t m_nCell = 0;
  uint32_t m_nTime = 1;  // tenths of a second
};

class cEffect : public cSerial {
 public:
  SERIAL_RECORD(cEffect)
  cEffect();
  void Init();
  void Regist(uint32_t dwVersion) override;
  void Read(cSerialFile* fp) override;
  void Write(cSerialFile* fp) override;

  uint32_t m_bNameFromFile = 0;
  uint32_t m_nWidth = 32;  // of one cell, in dots
  uint32_t m_nHeight = 32;
  uint32_t m_bEnlarge = 0;
  std::string m_strName;
  std::string m_strPath;
  std::vector<cEffectFrame> m_vFrame;
};
