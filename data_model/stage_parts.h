// The stage's sub-records: the automatic-vanish settings of one class of
// objects, and one background layer.
#pragma once

#include <cstdint>
#include <string>

#include "data_model/serial.h"

// Objects of one class vanish when they are farther than the given number
// of blocks beyond an enabled screen edge.
class cEdStageSub : public cSerial {
 public:
  SERIAL_RECORD(cEdStageSub)
  cEdStageSub() { Init(); }
  void Regist(uint32_t dwVersion) override;
  // Only clears; the stage sets each record's defaults.
  void Init() { Clear(); }
  // All four edges on, at nDistance blocks.
  void SetAll(int32_t nDistance);

  int32_t m_bLeft = 0;
  int32_t m_bRight = 0;
  int32_t m_bTop = 0;
  int32_t m_bBottom = 0;
  int32_t m_nLeft = 0;  // blocks beyond the edge, 0 to 99
  int32_t m_nRight = 0;
  int32_t m_nTop = 0;
  int32_t m_nBottom = 0;
};

// One background layer: a picture or a plain colour, scrolled at its own
// rate, drawn behind or in front of the characters.
class cEdStageBack : public cSerial {
 public:
  SERIAL_RECORD(cEdStageBack)
  cEdStageBack() { Init(); }
  void Regist(uint32_t dwVersion) override;
  void Init();

  int32_t m_bShowAtStart = 1;  // "最初から表示"
  int32_t m_bUseColor = 0;     // "色で指定"
  int32_t m_nColor = 16;       // palette colour, 16 to 207
  int32_t m_bFront = 0;        // "キャラより手前に表示"
  double m_dScrollX = 0.1;     // 1.00 moves with the player
  double m_dScrollY = 0.1;
  int32_t m_bAutoScrollX = 0;
  int32_t m_bAutoScrollY = 0;
  double m_dAutoSpeedX = 0.0;
  double m_dAutoSpeedY = 0.0;
  std::string m_strPicture;  // relative path of the bitmap
  // Kept as stored; nothing in the editor sets them.
  double m_dExtra1 = 0.0;
  double m_dExtra2 = 0.0;
};
