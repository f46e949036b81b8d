// Animations and animation sets of the database: a named sequence of frames,
// and a named group of the four animations a character uses for its basic
// states.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data_model/serial.h"

// One frame: a cell of the graphic sheet shown for a while.
class cAnimeFrame : public cSerial {
 public:
  SERIAL_RECORD(cAnimeFrame)
  cAnimeFrame();
  void Init();
  void Regist(uint32_t dwVersion) override;

  uint32_t m_nCell = 0;    // cell on the graphic sheet
  uint32_t m_nTime = 1;    // tenths of a second
  uint32_t m_bRunCmd = 0;  // run the command at this frame
};

class cAnime : public cSerial {
 public:
  SERIAL_RECORD(cAnime)
  cAnime();
  void Init();
  void Regist(uint32_t dwVersion) override;
  void Read(cSerialFile* fp) override;
  void Write(cSerialFile* fp) override;

  // The editor's preview of the animation.
  uint16_t m_wSampleNo = 0;
  uint8_t m_bySampleKind = 1;  // g_strGraphicKind, "キャラ"
  uint16_t m_wSampleCell = 0;
  std::string m_strName;
  std::vector<cAnimeFrame> m_vFrame;
};

// The slots of an animation set, in stored order.
enum eAnimeSlot { kAnimeStand, kAnimeStandMove, kAnimeFly, kAnimeFlyMove, kAnimeSlotCount };

class cAnimeSet : public cSerial {
 public:
  SERIAL_RECORD(cAnimeSet)
  cAnimeSet();
  void Init();
  void Regist(uint32_t dwVersion) override;
  void Read(cSerialFile* fp) override;
  void Write(cSerialFile* fp) override;

  // Cell offsets while invincible, blocking and flying.
  uint32_t m_nInvincibleShift = 4;
  uint32_t m_nBlockShift = 8;
  uint32_t m_nFlyShift = 0;
  std::string m_strName;
  std::vector<cAnime> m_vAnime;  // the four slots of eAnimeSlot
};
