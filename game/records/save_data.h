// The player's progress: where the game stands, lives, scores and result
// values, common variables, the best score of every stage played and the
// player's status carried from one stage to the next. One live record serves
// the whole game; it is saved in the story slots and the challenge file
// (save_slot.h), and a snapshot of it travels in every replay.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/platform.h"
#include "data_model/ed_chara.h"
#include "data_model/serial.h"
#include "data_model/world_event.h"

// Lives of 999999 stand for unlimited lives.
const int32_t kLivesInfinite = 999999;

// The status a player carries to the next stage.
class cCarryRecord : public cSerial {
 public:
  SERIAL_RECORD(cCarryRecord)
  cCarryRecord() { Regist(kVersion); }
  void Regist(uint32_t dwVersion) override;
  void Read(cSerialFile* fp) override;
  void Write(cSerialFile* fp) override;

  int32_t m_nHP = 0;
  int32_t m_nSP = 0;
  int32_t m_nTime = 0;  // remaining time of the stage
  int32_t m_nLives = 0;
  int32_t m_nBgm = 0;  // the stage's music
  cEdChara m_Chara;    // the carried character values
};

// The best score of one stage. The key names the record; the stage name and
// the three position values (a world page's variation: flag, variable,
// value) find the stage among the world map's events.
class cStageRecord : public cSerial {
 public:
  SERIAL_RECORD(cStageRecord)
  cStageRecord() { Regist(kVersion); }
  void Regist(uint32_t dwVersion) override;
  void Read(cSerialFile* fp) override;

  std::string m_strName;
  std::string m_strKey;
  int32_t m_nPos[3] = {0, 0, 0};
  int32_t m_nBest = 0;
};

// One challenge world.
class cChalWorldRecord : public cSerial {
 public:
  SERIAL_RECORD(cChalWorldRecord)
  cChalWorldRecord() { Regist(kVersion); }
  void Regist(uint32_t dwVersion) override;

  int32_t m_bCleared = 0;
  int32_t m_nBest = 0;
};

// What a stage takes back from the carried status besides the player's
// entry: its remaining time and its music, each when carried.
struct cCarriedStage {
  int bTime = 0;
  int32_t nTime = 0;
  int bBgm = 0;
  int32_t nBgm = 0;
};

class cSaveData : public cSerial {
 public:
  SERIAL_RECORD(cSaveData)

  // Sizes of the lists after every reset and read.
  static constexpr size_t kCarryItems = 25;
  static constexpr size_t kWorldFlags = 1000;
  static constexpr size_t kCommonVars = 1001;     // numbered from 1
  static constexpr size_t kOldCommonVars = 1000;  // files before version 754
  // Slots 0 to 98; the challenge worlds a record can hold.
  static constexpr int kSlotCount = 99;
  static constexpr int kMaxChalWorlds = 99;
  // Result value genres: score, remaining time, clear time, HP, SP.
  static constexpr int kGenreCount = 5;

  // Carry-over items (the order of the system data's stock switches).
  enum : int {
    kItemGraphic = 0,
    kItemAnimeSet,
    kItemZ,
    kItemTransparent,
    kItemEffect,
    kItemFixDir,
    kItemFly,
    kItemInvincible,
    kItemGiant,
    kItemScrollSync,
    kItemVision,
    kItemHP,
    kItemSP,
    kItemMaxHP,
    kItemMaxSP,
    kItemBodyRange,
    kItemBodyPower,
    kItemBodyImpact,
    kItemDefense,
    kItemImpactResist,
    kItemStopEase,
    kItemFlow,
    kItemTime,
    kItemLives,
    kItemBgm,
  };

  // A record right after ResetProgress with no challenge worlds.
  cSaveData();
  void Regist(uint32_t dwVersion) override;
  // Reads and upgrades a record of the file's version. The record then
  // holds only what the file says: members an older file lacks take their
  // reset values. The lists get their sizes and the record is validated even
  // when the file proves damaged (the caller then drops it).
  void Read(cSerialFile* fp) override;
  void Write(cSerialFile* fp) override;
  // World-map position inside the world map (else its start), challenge
  // worlds as the system data counts them, genre in its range, a slot
  // outside the slot list none (-1).
  void Validate();

  // Play count + 1, every world closed but world 0, the world map's start.
  void NewGame();
  // The result values of the ranking genres back to 0.
  void ClearResults();
  // Sets aside the common variables, the lives and the total score.
  void KeepStageStart();
  // bAll: takes back all three. Otherwise the total score, and the common
  // variables when the play's kind asks for it (nGameType 0 story,
  // 1 challenge, 2 free, any other always; bTestPlay: a test play started
  // from the editor, by its own setting).
  void RestoreStageStart(int bAll, int nGameType, int bTestPlay);

  // Stores the stage file name cut to the stage's base name ("x.lumd" and
  // "x-1.lumd" give "x."), the name parts, and the ranking name.
  void RecordStage(const std::string& strStageFile, int32_t nGameType, int32_t nWorldPart,
                   int32_t nStagePart);
  // Records a stage's score under its key: a better score replaces the best
  // and raises the best-score total by the difference.
  void AddStageScore(const std::string& strName, const std::string& strKey, int32_t nPos0, int32_t nPos1,
                     int32_t nPos2, int32_t nScore);
  // The best score under a key; 0 when there is none.
  int32_t StageBestScore(const std::string& strKey) const;
  // The best-score total over the stages the world map still holds.
  void RecountBestTotal();
  // A challenge world cleared with the play's total score: its record
  // marked cleared, a better score made its best (the best-score total
  // gains the difference), and the next world opened (at most as many as
  // the system data counts). A world outside the records changes nothing.
  void RecordChalClear(int32_t nWorld);
  // The world-map page whose stage is being played; null when none is.
  const cEdWorldEntry* CurrentMapEntry() const;

  // End of a stage: keeps what the system data's stock switches carry.
  // nEffect, nEffectRun and nEffectLoop: the character effect running now.
  void StoreCarryOver(int nPlayer, const cEdChara& entry, int32_t nHP, int32_t nSP, int32_t nEffect,
                      int32_t nEffectRun, int32_t nEffectLoop, int32_t nTime, int32_t nLives, int32_t nBgm);
  // Start of a stage: gives the player's entry (and the lives, and through
  // pStage the stage's time and music) what is carried. 1 when the record
  // held a carry-over, else 0 and nothing changes.
  int RestoreCarryOver(int nPlayer, cEdChara& entry, cCarriedStage* pStage);
  // The carried HP and SP, each only when carried; else left as they are.
  void CarriedHpSp(int nPlayer, int32_t& nHP, int32_t& nSP);
  // After a death: forgets the items the system data resets.
  void DropCarryOver();

  int32_t m_bCarry = 0;  // a carry-over was stored
  int32_t m_nMapX = 0;   // world-map cursor cell
  int32_t m_nMapY = 0;
  int32_t m_nMapEvent = 0;  // index + 1 of the world-map event being played, 0 none
  int32_t m_nPlayCount = 0;
  std::string m_strStageName;  // ends with "."
  std::string m_strRankName;   // the ranking and replay file name stem
  int32_t m_nGameType = 0;     // the parts RecordStage was given
  int32_t m_nWorldPart = 0;
  int32_t m_nStagePart = 0;
  int32_t m_nWorldNo = 0;  // from 1
  int32_t m_nStageNo = 0;  // from 1
  int32_t m_nStartLives = 0;
  int32_t m_nLives = 0;
  int32_t m_nScore = 0;  // of the stage being played
  int32_t m_nTotalScore = 0;
  int32_t m_nBestTotal = 0;
  int32_t m_nTimeLeft = 0;
  int32_t m_nClearTime = 0;  // hundredths of a second
  int32_t m_nHPLeft = 0;
  int32_t m_nSPLeft = 0;
  int32_t m_bNewRun = 0;
  int32_t m_nStageBgm = 0;  // Bgm database entry, 0 none
  int32_t m_bStageBgmLoop = 0;
  int32_t m_nMapState = 0;  // the world map scene's stored state
  int32_t m_bMapReturn = 0;
  int32_t m_nMapReturnX = 0;
  int32_t m_nMapReturnY = 0;
  int32_t m_nChalOpen = 0;  // challenge worlds that can be chosen
  int32_t m_nSlot = 0;      // save slot in use, -1 none
  int32_t m_bAutoSave = 0;
  std::string m_strLastRankName;
  int32_t m_bRankView = 0;
  int32_t m_nRankGenre = 0;  // 0 to 4
  int32_t m_bForceStart = 0;
  int32_t m_nForceX = 0;  // blocks
  int32_t m_nForceY = 0;
  int32_t m_nForceDir = 0;  // 0 left, 1 right

  cSysTime m_SaveTime;
  std::vector<int32_t> m_vCarryFlag;
  std::vector<cCarryRecord> m_vCarry;  // one per player
  std::vector<cStageRecord> m_vStage;
  std::vector<cChalWorldRecord> m_vChalWorld;
  std::vector<int32_t> m_vWorldFlag;  // world k opened
  std::vector<int32_t> m_vCommonVar;

  // Not stored: the stage-start copy.
  std::vector<int32_t> m_vKeptVar;
  int32_t m_nKeptLives = 0;
  int32_t m_nKeptTotal = 0;
  // Not stored: the play runs through a numbered series of stages (stage n
  // of "x-1.lumd" is "x-n.lumd"): set by RecordStage for such a first stage
  // (the challenge stage select starts one); a free play without it plays
  // its one stage again after a clear.
  int32_t m_bNumbered = 0;
  // Not stored: the page of event m_nMapEvent that was started (its
  // conditions may hold for another page once the stage is cleared).
  int32_t m_nMapPage = 0;

 private:
  // Every list at its size.
  void FitLists();
};

// Scores and totals are summed in 64 bits and kept inside the stored 32.
int32_t ClampedSum(int64_t nSum);

// The number of challenge worlds of the system data, 0 to 99.
int ChallengeWorldCount();

// The reset of a new play: registered members cleared, then 25 carry flags
// of 0, one carry record, 1000 world flags with world 0 open, 1001 common
// variables of 0, no stage records, nWorlds (0 to 99) challenge worlds, one
// challenge world open, no slot, last ranking name "aaa".
void ResetProgress(cSaveData& r, int nWorlds);

// The ranking name of a game type other than 0 gets the name parts: "x."
// becomes "x_cWWW_S." (world part in three digits, stage part in decimal).
void StageNameParts(std::string& strName, int32_t nGameType, int32_t nWorldPart, int32_t nStagePart);

// The live record, and the snapshots taken for the current and the previous
// play's replay.
extern cSaveData g_SaveData;
extern cSaveData g_SaveDataCur;
extern cSaveData g_SaveDataPrev;
