// The drawing-mode choice of start-up, "user_data\\Boot.dat": Direct3D or
// DirectDraw, and whether to ask again at the next start. Consulted only
// when "System.ini" leaves the back end open ("Direct3D" 2 or more).
//
// The file is the serializer's: header 896, 2 numbers (draw mode, no-ask),
// 0 strings.
#pragma once

#include <cstdint>
#include <functional>

#include "data_model/serial.h"

struct SYSTEMINI;

class cBootData : public cSerial {
 public:
  SERIAL_RECORD(cBootData)
  void Regist(uint32_t dwVersion) override;

  int32_t m_nDrawMode = 1;  // 1 Direct3D, anything else DirectDraw
  int32_t m_bNoAsk = 0;     // 1: start without the dialog
};

extern cBootData g_BootData;

// Start-up step 11 apart from its dialog. With "Direct3D" 2 or more: boot
// takes the file at pPath (a missing or damaged one leaves it as it is),
// ask runs unless the file says not to ask (false: the player cancelled,
// and so does this), and "Direct3D" becomes 1 for draw mode 1, else 0.
// "Direct3D" 0 or 1 decides without the file.
bool SettleDrawingMode(SYSTEMINI& ini, cBootData& boot, const char* pPath,
                       const std::function<bool(cBootData&)>& ask);
