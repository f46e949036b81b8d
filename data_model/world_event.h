// The parts of the world map: map chips, the events placed on cells and the
// pages of an event.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data_model/label_table.h"
#include "data_model/serial.h"

// Event page types: 0 a world entrance, 1 a road, 2 a wall.
extern const cLabelTable g_strWorldEntryType;
// What clearing a world does to the game: 0 nothing, 1 second play-through,
// 2 back to the title.
extern const cLabelTable g_strWorldGameClear;

enum : uint32_t { kWorldEntryWorld = 0, kWorldEntryRoad = 1, kWorldEntryWall = 2 };

// One map chip: a terrain cell of 32 dots.
class cWorldChip : public cSerial {
 public:
  SERIAL_RECORD(cWorldChip)
  cWorldChip();
  void Init();
  void Regist(uint32_t dwVersion) override;

  uint32_t m_nReserved = 0;  // stored and copied only
  uint32_t m_bBlock = 0;     // the player cannot walk onto the cell
  uint32_t m_nGraphic = 0;   // cell of the chip sheet, 5 per row
  std::string m_strName;
  std::string m_strReserved;  // stored and copied only
};

// One page of an event.
class cEdWorldEntry : public cSerial {
 public:
  SERIAL_RECORD(cEdWorldEntry)
  cEdWorldEntry();
  void Init();
  void Regist(uint32_t dwVersion) override;
  void Read(cSerialFile* fp) override;
  void Write(cSerialFile* fp) override;

  uint32_t m_nType = 0;        // g_strWorldEntryType
  uint32_t m_nGraphic = 0;     // row of the event sheet
  uint32_t m_nWorldNo = 0;     // 0 to 999; 0 counts as cleared from the start
  uint32_t m_bPassable = 0;    // can be passed without clearing it
  uint32_t m_bReplayable = 0;  // can be played again after clearing
  uint32_t m_nGameClear = 0;   // g_strWorldGameClear
  uint32_t m_nCondWorld = 0;   // world that must be cleared; 0 none
  uint32_t m_nCondVar = 0;     // common variable compared; 0 none
  int32_t m_nCondValue = 0;
  uint32_t m_nCondOp = 0;     // condition comparison 0 to 7 (g_strCompare)
  int32_t m_nCondScore = 0;   // least total score (from 209)
  uint32_t m_bVariation = 0;  // set a common variable before the world starts (from 758)
  uint32_t m_nVarVar = 0;
  int32_t m_nVarValue = 0;
  std::string m_strWorldName;
  std::string m_strStartStage;
};

// One event: a cell and its pages.
class cEdWorldEvent : public cSerial {
 public:
  SERIAL_RECORD(cEdWorldEvent)
  cEdWorldEvent();
  void Init();
  void Regist(uint32_t dwVersion) override;
  void Read(cSerialFile* fp) override;
  void Write(cSerialFile* fp) override;

  uint32_t m_nX = 0;
  uint32_t m_nY = 0;
  std::string m_strName;
  std::vector<cEdWorldEntry> m_vEntry;
};
