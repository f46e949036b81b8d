// The world map document: a grid of map chips with events on its cells, the
// template events of the editor's event palette, the start position and the
// background. Stored in "data\\WorldMap.dat".
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data_model/serial.h"
#include "data_model/world_event.h"

// A cell of the map as the editor's mouse code gives it (signed, like a
// window point: a negative one lies outside the map).
struct cWorldPoint {
  int32_t x = 0;
  int32_t y = 0;
};

class cEdWorldMap : public cSerial {
 public:
  SERIAL_RECORD(cEdWorldMap)
  cEdWorldMap();
  void Init();
  void Regist(uint32_t dwVersion) override;
  // The stored size is taken as it is, also beyond the editor's limits; a
  // file whose size describes no grid, or whose cells do not match a grid
  // beyond those limits, is refused (marked bad).
  void Read(cSerialFile* fp) override;
  void Write(cSerialFile* fp) override;

  // The largest grid SetSize makes; the settings dialog offers 20 to 200 by
  // 15 to 150.
  static constexpr uint32_t kMaxWidth = 200;
  static constexpr uint32_t kMaxHeight = 150;

  // Brings the document into a consistent state; run after every read and
  // before every write.
  void Validate();
  // Resizes the grid, keeping the overlapping cells: 1, or 0 for a size of
  // 0 or beyond the limits, which changes nothing.
  int SetSize(uint32_t nWidth, uint32_t nHeight);
  // The smallest power of two not below the width, and its exponent.
  static void CalcPitch(uint32_t nWidth, uint32_t& nPitch, uint32_t& nShift);
  // The cells, pitch × height chip numbers; cell (x, y) is (y << shift) + x.
  std::vector<uint32_t>& GetCells() { return m_vCell; }
  // The chip of a cell; null for a cell outside the grid or whose chip
  // number lies beyond the chip list (an empty cell).
  const cWorldChip* GetChip(uint32_t x, uint32_t y) const;

  int HasEvent(uint32_t x, uint32_t y) const;
  // The first event at (x, y), or null.
  cEdWorldEvent* GetEvent(uint32_t x, uint32_t y);
  cEdWorldEvent* GetEvent(const cWorldPoint& pt);
  // Removes every event at (x, y), gives the event that position and appends
  // a copy of it. The event may be one of the list.
  void SetEvent(cEdWorldEvent& event, uint32_t x, uint32_t y);
  // Removes every event at (x, y); 1 when one was removed.
  int DeleteEventAt(uint32_t x, uint32_t y);
  // Removes that very event of the list; 0 when it is not in the list.
  int DeleteEvent(const cEdWorldEvent* pEvent);
  // Removes the event at nIndex; 0 when there is none.
  int EraseEvent(uint32_t nIndex);
  // The smallest world number 1 to 999 that no world page of a placed event
  // other than pExcluded uses; 0 when all are used.
  uint32_t NewEntryNo(const cEdWorldEvent* pExcluded) const;
  // Gives every world page of the event the number NewEntryNo(pExcluded).
  void AssignEntryNo(cEdWorldEvent& event, const cEdWorldEvent* pExcluded) const;
  // 1 when a world page starts with a stage of the stage group strKey (the
  // start stage path without its extension and without a final "-1",
  // followed by a point) and has the variation asked for.
  int IsWorldStartStage(const std::string& strKey, uint32_t bVariation, int32_t nVar, int32_t nValue) const;

  uint32_t m_nWidth = 0;
  uint32_t m_nHeight = 0;
  uint32_t m_nPitch = 0;
  uint32_t m_nPitchShift = 0;
  uint32_t m_nStartX = 0;
  uint32_t m_nStartY = 0;
  uint32_t m_nBackColor = 0;  // palette index
  uint32_t m_bBackImage = 0;
  std::string m_strName;
  std::string m_strBackImage;
  std::vector<cWorldChip> m_vChip;
  std::vector<uint32_t> m_vCell;
  std::vector<cEdWorldEvent> m_vEvent;
  std::vector<cEdWorldEvent> m_vTemplate;

 private:
  // The stage group of a start stage path, as IsWorldStartStage compares it.
  static std::string StageGroupKey(const std::string& strStartStage);
  // Whether a width, height, pitch and shift describe a grid: the pitch a
  // power of two not below the width.
  static bool IsGridShape(uint32_t nWidth, uint32_t nHeight, uint32_t nPitch, uint32_t nShift);
  // Whether the document's size and cells make a grid it can hold.
  bool HoldsGrid() const;
  uint32_t CellIndex(uint32_t x, uint32_t y) const { return (y << m_nPitchShift) + x; }
};

// The project's world map, one per program (built in globals.cpp).
extern cEdWorldMap g_WorldMap;
