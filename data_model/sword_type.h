// Sword types of the database: the two bitmaps of a sword swing and the
// rectangles it shows, one after another, around the character.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data_model/label_table.h"
#include "data_model/serial.h"

// Attack directions of a sword position: "前", "後", "上", "下".
extern const cLabelTable g_strSwordDir;

// One position of a swing: a rectangle of the bitmap placed at an offset
// from the character.
class cSwordPos : public cSerial {
 public:
  SERIAL_RECORD(cSwordPos)
  cSwordPos();
  void Init();
  void Regist(uint32_t dwVersion) override;

  int32_t m_nOfsX = 0;
  int32_t m_nOfsY = 0;
  uint32_t m_bFlipX = 1;  // mirror the offset for a right-facing character
  uint32_t m_bFlipY = 0;
  uint32_t m_nDir = 0;  // g_strSwordDir
  uint32_t m_nSrcX = 0;
  uint32_t m_nSrcY = 0;
  uint32_t m_nWidth = 0;
  uint32_t m_nHeight = 0;
  uint32_t m_nTime = 0;  // tenths of a second
};

class cSwordType : public cSerial {
 public:
  SERIAL_RECORD(cSwordType)
  cSwordType();
  void Init();
  void Regist(uint32_t dwVersion) override;
  void Read(cSerialFile* fp) override;
  void Write(cSerialFile* fp) override;

  uint32_t m_bNameFromFile = 0;
  std::string m_strName;
  std::string m_strBmpLeft;   // for a character facing left
  std::string m_strBmpRight;  // for a character facing right
  std::vector<cSwordPos> m_vPos;
};
