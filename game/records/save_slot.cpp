/*
 * Keeps story saves and the challenge record on disk, and fills and draws the list that shows
 * which slots are taken. Saving and loading go through the one live record g_SaveData, and a
 * successful load ends by fitting its lives to the game type. ReadSlotList rebuilds a whole list
 * from the files, while SaveSlot updates just the saved slot's entry in g_vSlotList.
 */
#include "game/records/save_slot.h"

#include <cstdio>

#include "base/guarded_access.h"
#include "data_model/data_path.h"
#include "data_model/system_data.h"
#include "game/records/number_format.h"
#include "game/records/save_data.h"

std::vector<cSlotEntry> g_vSlotList(cSaveData::kSlotCount);

namespace {

const int kRowHeight = 16;
const int kListWidth = 320;
const int kSeparatorColor = 240;

bool IsSlot(int nSlot) {
  return nSlot >= 0 && nSlot < cSaveData::kSlotCount;
}

// Unlimited lives of the game type make both lives values unlimited;
// otherwise unlimited lives left from such a play become the initial lives.
void ApplyLivesRule(cSaveData& r, int nGameType) {
  if (VecAtFw(g_SystemData.m_nnLivesInfinite, nGameType) != 0) {
    r.m_nStartLives = kLivesInfinite;
    r.m_nLives = kLivesInfinite;
  } else if (r.m_nLives == kLivesInfinite) {
    // A finite count from the file is kept, and m_nStartLives is not touched in this branch.
    r.m_nLives = VecAtFw(g_SystemData.m_nnLives, nGameType);
  }
}

// The live record from a file, then the lives rule of its game type.
int LoadLive(const char* pPath, int nGameType) {
  if (!g_SaveData.Load(pPath)) return 0;
  ApplyLivesRule(g_SaveData, nGameType);
  return 1;
}

}  // namespace

void cSlotEntry::Regist(uint32_t) {
  ResetRegist();
  RegistInt(&m_bUsed);
}

std::string SaveSlotName(int nSlot) {
  return std::string(g_DataPath.At(kPathStorySlot)) + FormatNumber(nSlot + 1, 2, 1, 0) + ".dat";
}

int SaveSlot(int nSlot) {
  cSlotEntry& entry = VecAtFw(g_vSlotList, nSlot);
  if (!IsSlot(nSlot)) return 0;
  // Stamped before the write so that the file and the list entry carry the same time; after a
  // failed write the live record still keeps the new stamp.
  PlatformLocalTime(g_SaveData.m_SaveTime);
  if (!g_SaveData.Save(SaveSlotName(nSlot).c_str())) return 0;
  entry.m_bUsed = 1;
  entry.m_SaveTime = g_SaveData.m_SaveTime;
  return 1;
}

int LoadSlot(int nSlot) {
  if (!IsSlot(nSlot)) return 0;
  return LoadLive(SaveSlotName(nSlot).c_str(), 0);
}

int LoadChallenge() {
  return LoadLive(g_DataPath.At(kPathChallengeRecord), 1);
}

int SaveChallenge() {
  return g_SaveData.Save(g_DataPath.At(kPathChallengeRecord)) ? 1 : 0;
}

void ReadSlotList(std::vector<cSlotEntry>& vList) {
  cSaveData temp;
  for (size_t i = 0; i < vList.size(); ++i) {
    cSlotEntry& entry = vList[i];
    // A scratch record, reset before each file, takes the data, so filling the list leaves the
    // game in progress alone.
    ResetProgress(temp, 0);
    entry.m_bUsed = temp.Load(SaveSlotName(static_cast<int>(i)).c_str());
    entry.m_SaveTime = entry.m_bUsed ? temp.m_SaveTime : cSysTime();
  }
}

void DrawSlotList(const cSurfaceRef& target, int x, int y, const std::vector<cSlotEntry>& vList, int nFirst,
                  int nRows) {
  cDrawSink& sink = DrawSink();
  sink.DrawFrame(target, kFont16, x, y, kListWidth, kRowHeight * nRows);
  for (int i = 0; i < nRows; ++i) {
    const int nSlot = nFirst + i;
    // A negative nFirst leaves blank rows at the top: with -1, row 0 stays empty and row 1 shows
    // slot 0 as "1".
    if (nSlot < 0) continue;
    if (static_cast<size_t>(nSlot) >= vList.size()) break;
    const int nTop = y + kRowHeight * i;
    // The line lies on the first dot row of the next row, so the last row gets none.
    if (i < nRows - 1) sink.FillRect(target, x, nTop + kRowHeight, kListWidth, 1, kSeparatorColor);
    char szText[64];
    std::snprintf(szText, sizeof(szText), "%d", nSlot + 1);
    sink.DrawString(target, kFont16, x + 16, nTop, szText);
    const cSlotEntry& entry = vList[static_cast<size_t>(nSlot)];
    if (!entry.m_bUsed) continue;
    const cSysTime& t = entry.m_SaveTime;
    std::snprintf(szText, sizeof(szText), "%04d/%02d/%02d %02d:%02d\n", t.wYear, t.wMonth, t.wDay, t.wHour,
                  t.wMinute);
    sink.DrawString(target, kFont16, x + 64, nTop, szText);
  }
}
