/*
 * Builds, reads, upgrades and resets the player's progress record. Each class registers its stored
 * members by file version for the serializer base to move; the save time and the lists follow in a
 * fixed order that Read and Write share. Reading starts from a cleared record, fills in what older
 * versions lack, brings the lists to size and ends with Validate. That compares against g_WorldMap
 * and g_SystemData, so both have to be loaded before a record is read.
 */
#include "game/records/save_data.h"

#include <algorithm>

#include "data_model/system_data.h"
#include "data_model/world_map.h"

// The live record and the replay snapshots.
cSaveData g_SaveData;
cSaveData g_SaveDataCur;
cSaveData g_SaveDataPrev;

namespace {

// A list of plain numbers: u32 count, then the numbers. Unlike the data
// model's number arrays a count of 0 empties the list, so nothing of the
// record read over survives.
void ReadI32List(std::vector<int32_t>& v, cSerialFile* fp) {
  uint32_t nCount = 0;
  // The size is computed in 64 bits so that it cannot wrap; a return here leaves v as it was.
  if (!fp->ReadU32(nCount) || !fp->CheckCount(nCount, sizeof(int32_t), "number list") ||
      !fp->Spend(static_cast<uint64_t>(nCount) * sizeof(int32_t)))
    return;
  v.assign(nCount, 0);
  if (nCount > 0) fp->ReadBytes(v.data(), v.size() * sizeof(int32_t));
}

template <class T>
void FitTo(std::vector<T>& v, size_t nSize) {
  v.resize(nSize, T());
}

}  // namespace

void cCarryRecord::Regist(uint32_t) {
  ResetRegist();
  RegistInt(&m_nHP);
  RegistInt(&m_nSP);
  RegistInt(&m_nTime);
  RegistInt(&m_nLives);
  RegistInt(&m_nBgm);
}

void cCarryRecord::Read(cSerialFile* fp) {
  cSerial::Read(fp);
  // Leave is called only when Enter succeeded, which keeps the two paired; a refused Enter leaves
  // m_Chara unread.
  if (fp->Enter()) {
    m_Chara.Read(fp);
    fp->Leave();
  }
}

void cCarryRecord::Write(cSerialFile* fp) {
  cSerial::Write(fp);
  m_Chara.Write(fp);
}

void cStageRecord::Regist(uint32_t dwVersion) {
  ResetRegist();
  RegistStr(&m_strName);
  if (dwVersion >= 759) {
    RegistStr(&m_strKey);
    for (int32_t& n : m_nPos) RegistInt(&n);
  }
  RegistInt(&m_nBest);
}

void cStageRecord::Read(cSerialFile* fp) {
  cSerial::Read(fp);
  // Files before version 759 hold no key, so the stage name serves as one.
  if (m_dwReadVersion < 759) m_strKey = m_strName;
}

void cChalWorldRecord::Regist(uint32_t) {
  ResetRegist();
  RegistInt(&m_bCleared);
  RegistInt(&m_nBest);
}

cSaveData::cSaveData() {
  Regist(kVersion);
  // With 0 worlds given, the constructor need not ask ChallengeWorldCount, which reads
  // g_SystemData; the three global records are constructed at program start, when that object may
  // not be ready.
  ResetProgress(*this, 0);
}

// The calls follow the order in the file, not that of the versions: m_nMapState of 194 stands
// before m_bMapReturn of 190. A new member needs a version condition of its own, or older files
// would be read out of step.
void cSaveData::Regist(uint32_t dwVersion) {
  ResetRegist();
  RegistInt(&m_bCarry);
  RegistInt(&m_nMapX);
  RegistInt(&m_nMapY);
  RegistInt(&m_nMapEvent);
  RegistInt(&m_nPlayCount);
  RegistStr(&m_strStageName);
  if (dwVersion >= 724) RegistStr(&m_strRankName);
  if (dwVersion >= 758) {
    RegistInt(&m_nGameType);
    RegistInt(&m_nWorldPart);
    RegistInt(&m_nStagePart);
  }
  RegistInt(&m_nWorldNo);
  RegistInt(&m_nStageNo);
  RegistInt(&m_nStartLives);
  RegistInt(&m_nLives);
  RegistInt(&m_nScore);
  RegistInt(&m_nTotalScore);
  RegistInt(&m_nBestTotal);
  RegistInt(&m_nTimeLeft);
  RegistInt(&m_nClearTime);
  if (dwVersion >= 182) {
    RegistInt(&m_nHPLeft);
    RegistInt(&m_nSPLeft);
  }
  RegistInt(&m_bNewRun);
  RegistInt(&m_nStageBgm);
  if (dwVersion >= 166) RegistInt(&m_bStageBgmLoop);
  if (dwVersion >= 194) RegistInt(&m_nMapState);
  if (dwVersion >= 190) RegistInt(&m_bMapReturn);
  if (dwVersion >= 191) {
    RegistInt(&m_nMapReturnX);
    RegistInt(&m_nMapReturnY);
  }
  RegistInt(&m_nChalOpen);
  RegistInt(&m_nSlot);
  if (dwVersion >= 169) RegistInt(&m_bAutoSave);
  RegistStr(&m_strLastRankName);
  RegistInt(&m_bRankView);
  RegistInt(&m_nRankGenre);
  if (dwVersion >= 678) {
    RegistInt(&m_bForceStart);
    RegistInt(&m_nForceX);
    RegistInt(&m_nForceY);
  }
  if (dwVersion >= 679) RegistInt(&m_nForceDir);
}

void cSaveData::Read(cSerialFile* fp) {
  const uint32_t v = m_dwReadVersion;
  // What the file does not say is not taken over from the record read over.
  Clear();
  cSerial::Read(fp);
  // Members that older files lack and whose cleared value does not fit.
  if (v < 166) m_bStageBgmLoop = 1;
  // Stored as raw bytes, so the size and layout of cSysTime are part of the file format.
  fp->ReadBytes(&m_SaveTime, sizeof(m_SaveTime));
  if (v >= 501) {
    ReadI32List(m_vCarryFlag, fp);
  } else {
    // Files before version 501 hold no flags: all 25 items count as carried, whereas a reset gives
    // 0.
    m_vCarryFlag.assign(kCarryItems, 1);
  }
  ReadVector(m_vCarry, fp);
  ReadVector(m_vStage, fp);
  ReadVector(m_vChalWorld, fp);
  ReadI32List(m_vWorldFlag, fp);
  ReadI32List(m_vCommonVar, fp);
  if (v < 754) {
    // Those files had 1000 common variables: what lies past them is no
    // variable, and the one added since starts at 0.
    m_vCommonVar.resize(kOldCommonVars, 0);
    m_vKeptVar.resize(kOldCommonVars, 0);
  }
  // Has to come before m_vWorldFlag[0] is written, as the list in the file may be empty. For files
  // before version 754 the 1000 variables grow to 1001 here.
  FitLists();
  if (v < 804) m_vWorldFlag[0] = 1;
  Validate();
}

void cSaveData::Write(cSerialFile* fp) {
  cSerial::Write(fp);
  fp->WriteBytes(&m_SaveTime, sizeof(m_SaveTime));
  WriteNumVector(m_vCarryFlag, fp);
  WriteVector(m_vCarry, fp);
  WriteVector(m_vStage, fp);
  WriteVector(m_vChalWorld, fp);
  WriteNumVector(m_vWorldFlag, fp);
  WriteNumVector(m_vCommonVar, fp);
}

void cSaveData::FitLists() {
  FitTo(m_vCarryFlag, kCarryItems);
  // The list has one record per player, so a longer one is kept and only an empty one gets an
  // entry.
  if (m_vCarry.empty()) m_vCarry.resize(1);
  FitTo(m_vWorldFlag, kWorldFlags);
  FitTo(m_vCommonVar, kCommonVars);
  FitTo(m_vKeptVar, kCommonVars);
}

void cSaveData::Validate() {
  const cEdWorldMap& map = g_WorldMap;
  if (m_nMapX < 0 || static_cast<uint32_t>(m_nMapX) >= map.m_nWidth)
    m_nMapX = static_cast<int32_t>(map.m_nStartX);
  if (m_nMapY < 0 || static_cast<uint32_t>(m_nMapY) >= map.m_nHeight)
    m_nMapY = static_cast<int32_t>(map.m_nStartY);
  const int nWorlds = ChallengeWorldCount();
  // Surplus records are dropped: with 5 records and a count of 3 the last 2 go, and m_nChalOpen is
  // then held to at most 3.
  FitTo(m_vChalWorld, static_cast<size_t>(nWorlds));
  m_nChalOpen = std::clamp(m_nChalOpen, 0, nWorlds);
  // A damaged slot number names no slot: saving into a neighbour's would
  // overwrite it.
  if (m_nSlot < -1 || m_nSlot >= kSlotCount) m_nSlot = -1;
  m_nRankGenre = std::clamp(m_nRankGenre, 0, kGenreCount - 1);
}

int ChallengeWorldCount() {
  // A damaged file may hold a negative count.
  return std::clamp(static_cast<int32_t>(g_SystemData.m_nChallengeWorlds), 0, cSaveData::kMaxChalWorlds);
}

void ResetProgress(cSaveData& r, int nWorlds) {
  // Clear goes first, because it would wipe the registered values set below that are not zero,
  // such as the slot of -1 and the one open world.
  r.Clear();
  r.m_vCarryFlag.assign(cSaveData::kCarryItems, 0);
  r.m_vCarry.assign(1, cCarryRecord());
  r.m_vWorldFlag.assign(cSaveData::kWorldFlags, 0);
  r.m_vWorldFlag[0] = 1;
  r.m_vCommonVar.assign(cSaveData::kCommonVars, 0);
  r.m_vKeptVar.assign(cSaveData::kCommonVars, 0);
  r.m_vStage.clear();
  r.m_vChalWorld.assign(static_cast<size_t>(std::clamp(nWorlds, 0, cSaveData::kMaxChalWorlds)),
                        cChalWorldRecord());
  r.m_nChalOpen = 1;
  r.m_nSlot = -1;
  r.m_strLastRankName = "aaa";
  r.m_bNumbered = 0;
  r.m_nMapPage = 0;
}
