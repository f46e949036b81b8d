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

  uint32_t m_nReserved;  // stored and copied only
  uint32_t m_bBlock;     // the player cannot walk onto the cell
  uint32_t m_nGraphic;   // cell of the chip sheet, 5 per row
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

  uint32_t m_nType;        // g_strWorldEntryType
  uint32_t m_nGraphic;     // row of the event sheet
  uint32_t m_nWorldNo;     // 0 to 999; 0 counts as cleared from the start
  uint32_t m_bPassable;    // can be passed without clearing it
  uint32_t m_bReplayable;  // can be played again after clearing
  uint32_t m_nGameClear;   // g_strWorldGameClear
  uint32_t m_nCondWorld;   // world that must be cleared; 0 none
  uint32_t m_nCondVar;     // common variable compared; 0 none
  int32_t m_nCondValue;
  uint32_t m_nCondOp;     // condition comparison 0 to 7 (g_strCompare)
  int32_t m_nCondScore;   // least total score (from 209)
  uint32_t m_bVariation;  // set a common variable before the world starts (from 758)
  uint32_t m_nVarVar;
  int32_t m_nVarValue;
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

  uint32_t m_nX;
  uint32_t m_nY;
  std::string m_strName;
  std::vector<cEdWorldEntry> m_vEntry;
};
