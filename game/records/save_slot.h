// The story save slots, the challenge file and the save menu's slot list.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/platform.h"
#include "data_model/serial.h"
#include "game/graphics/draw_sink.h"

// One slot of the list: whether it holds a save, and when that was made.
class cSlotEntry : public cSerial {
 public:
  SERIAL_RECORD(cSlotEntry)
  cSlotEntry() { Regist(kVersion); }
  void Regist(uint32_t dwVersion) override;

  int32_t m_bUsed = 0;
  cSysTime m_SaveTime;
};

// The slot list, one entry per slot (cSaveData::kSlotCount).
extern std::vector<cSlotEntry> g_vSlotList;

// "user_data\\story\\Story01.dat" for slot 0 ... "Story99.dat" for slot 98.
std::string SaveSlotName(int nSlot);
// Stamps the live record with the local time and saves it in the slot; the
// slot's list entry changes only when the file was written. 1, or 0 when
// the slot is outside the list or the file could not be written.
int SaveSlot(int nSlot);
// Loads the slot into the live record and applies the story lives rule.
// 1, or 0 with the live record unchanged.
int LoadSlot(int nSlot);
// The same for the challenge file, with the challenge lives rule.
int LoadChallenge();
// Saves the live record into the challenge file: 1, or 0 when it could not
// be written.
int SaveChallenge();
// Marks each slot of the list used, with its save time, when its file reads
// whole; else free.
void ReadSlotList(std::vector<cSlotEntry>& vList);
// Rows of the list from slot nFirst onto the target: a frame of font 16,
// 320 x 16 rows at (x, y), the slot numbers and the save times of used
// slots, separator lines between rows.
void DrawSlotList(const cSurfaceRef& target, int x, int y, const std::vector<cSlotEntry>& vList, int nFirst,
                  int nRows);
