// The stage document: one playable level. A grid of width × height cells of
// 32 dots, each able to hold a placed block, a placed character and a placed
// item; the stage's own palettes, from which placed records and palette
// entries inherit; its background layers, variable names and settings.
//
// The three grids hold pitch × height cells each, the pitch being the
// smallest power of two not below the width, so that cell (column, row) is
// cell (row << shift) + column. A cell is occupied when its record's graphic
// number is not 0. Only cells that were given a record hold one (see
// cStageGrid): scans that only look go through a const stage.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data_model/ed_block.h"
#include "data_model/ed_chara.h"
#include "data_model/ed_item.h"
#include "data_model/ed_palette.h"
#include "data_model/serial.h"
#include "data_model/stage_grid.h"
#include "data_model/stage_parts.h"
#include "data_model/val_info.h"

class cEdStage : public cSerial, public cPltArrays {
 public:
  SERIAL_RECORD(cEdStage)
  // The stage a load reads into: a copy of this one, whose members an older
  // file lacks stay, but without the grids, which a read always makes anew;
  // so a load over a large stage does not copy it first. The class's own
  // copy makes it, so every other member is carried, a new one too.
  cSerial* ReadTarget() const override;

  static const int kMaxSize = 512;  // blocks per axis
  static const int kCellDots = 32;
  static const int kHitRanges = 48;
  static const int kRankingItems = 5;
  static const int kSubRecords = 5;
  static const int kDefaultHitLevel = 10;
  static const int kMinFrameRate = 30;
  static const int kMaxFrameRate = 120;
  static constexpr double kDefaultGravity = 0.4;
  static const size_t kMaxBackLayers = 8;

  // Positions in m_nHit.
  enum : int {
    kHitPlayerWalkBlockW = 0,
    kHitPlayerWalkBlockH,
    kHitPlayerFlyBlockW,
    kHitPlayerFlyBlockH,
    kHitPlayerWalkCharaW,
    kHitPlayerWalkCharaH,
    kHitPlayerFlyCharaW,
    kHitPlayerFlyCharaH,
    kHitPlayerShotW,
    kHitPlayerShotH,
    kHitPlayerItemW,
    kHitPlayerItemH,
    kHitPosPlayerWalkBlock,
    kHitPosPlayerFlyBlock,
    kHitPosPlayerWalkChara,
    kHitPosPlayerFlyChara,
    kHitShowBlock,
    kHitShowChara,
    kHitShowShot,
    kHitShowItem,
    kHitColorBlock,
    kHitColorChara,
    kHitColorShot,
    kHitColorItem,
    kHitEnemyWalkBlockW,
    kHitEnemyWalkBlockH,
    kHitEnemyFlyBlockW,
    kHitEnemyFlyBlockH,
    kHitEnemyWalkCharaW,
    kHitEnemyWalkCharaH,
    kHitEnemyFlyCharaW,
    kHitEnemyFlyCharaH,
    kHitEnemyShotW,
    kHitEnemyShotH,
    kHitPosEnemyWalkBlock,
    kHitPosEnemyFlyBlock,
    kHitPosEnemyWalkChara,
    kHitPosEnemyFlyChara,
    kHitItemCharaW,
    kHitItemCharaH,
    kHitPlayerShotCharaW,
    kHitPlayerShotCharaH,
    kHitPlayerShotShotW,
    kHitPlayerShotShotH,
    kHitEnemyShotCharaW,
    kHitEnemyShotCharaH,
    kHitEnemyShotShotW,
    kHitEnemyShotShotH,
  };

  // The automatic-vanish records, in file order.
  enum : int { kSubEnemy = 0, kSubEnemyBlock, kSubItem, kSubPlayerShot, kSubEnemyShot };

  cEdStage();

  void Regist(uint32_t dwVersion) override;
  void Read(cSerialFile* fp) override;
  void Write(cSerialFile* fp) override;
  // The same layout with the settings, backgrounds and variable names of
  // source and every cell of this stage's grids (replays embed stages so).
  void WriteDense(cSerialFile* fp, cEdStage& source);

  // A new 20 × 15 stage with all defaults.
  void Init();
  // Resizes the grids to nWidth × nHeight (1 to 512 each). With bExpandLeft
  // the columns grow or are cut on the left, with bExpandUp the rows at the
  // top; placed records move with their cells. The player stays: one whose
  // cell is cut off goes to cell 0, or to the nearest free cell when another
  // character stands in cell 0. 1, or 0 with nothing changed.
  int SetSize(int nWidth, int nHeight, int bExpandLeft, int bExpandUp);
  // Stores the hit-judgement level (one outside 1 to 19 becomes 10) and
  // recomputes the sub-step members.
  void SetHitLevel(int nLevel);
  // Clamps the settings, completes the palettes, validates every record.
  void Validate();
  // Each palette entry's and placed record's Validate; with bRefs also
  // their palette-reference checks.
  void ValidateEntries(uint32_t bRefs);

  // The cell of the player character: false and (-1, -1) when there is none.
  bool FindPlayer(int& nColumn, int& nRow) const;
  int HasPlayer() const;
  // Places a character as the stage editor does, keeping one player.
  void PutChara(int nColumn, int nRow, const cEdChara& record);
  // Empties all player cells but the last in scan order.
  void KeepOnePlayer();
  void ResetBlockList(int nCount);
  void ResetCharaList(int nCount);
  void ResetItemList(int nCount);

  // The record index of a cell.
  int CellIndex(int nColumn, int nRow) const { return (nRow << m_nShift) + nColumn; }
  // The record of a cell inside the stage, for a change (the cell gets a
  // record of its own); for any other cell a bad index is reported and a
  // scratch record given.
  cEdBlock& BlockAt(int nColumn, int nRow);
  cEdChara& CharaAt(int nColumn, int nRow);
  cEdItem& ItemAt(int nColumn, int nRow);
  // The record of a cell to look at, the same way.
  const cEdBlock& BlockAt(int nColumn, int nRow) const;
  const cEdChara& CharaAt(int nColumn, int nRow) const;
  const cEdItem& ItemAt(int nColumn, int nRow) const;

  // The stage palette as a file of its own ("data\\kavr\\").
  int LoadPalette(const char* pPath, uint32_t bDelCR);
  int SavePalette(const char* pPath);
  // Inheritance after a common palette change, and after a stage palette
  // change.
  void InheritCommonBlock();
  void InheritCommonChara();
  void InheritCommonItem();
  void InheritStageBlock();
  void InheritStageChara();
  void InheritStageItem();

  // Set by the game's start-up: its Validate completes a short stage
  // palette with plain default entries, the editor's (0) with the project's
  // default records.
  static uint32_t m_bGameValidate;

  // --- Registered members, in file order. ---
  std::string m_strName;
  int32_t m_nWidth = 20;  // blocks
  int32_t m_nPitch = 32;
  int32_t m_nShift = 5;
  int32_t m_nHeight = 15;
  int32_t m_bScrollLimit[4] = {};  // left, right, top, bottom limit in force
  int32_t m_nLimitLeft = 0;
  int32_t m_nLimitRight = 0;
  int32_t m_nLimitTop = 0;
  int32_t m_nLimitBottom = 0;
  int32_t m_nFrameRate = 60;
  int32_t m_bTimeLimit = 0;
  int32_t m_nTimeLimit = 200;
  int32_t m_nWarnTime = 20;
  int32_t m_nScrollModeX = 0;  // g_strScrollMode
  int32_t m_nScrollModeY = 0;
  int32_t m_nAutoScrollX = 0;
  int32_t m_nAutoScrollY = 0;
  double m_dGravity = 0.4;
  int32_t m_nHitLevel = kDefaultHitLevel;  // 1 to 19, g_strHitLevel[level - 1]
  int32_t m_nShotPrecision = 0;            // g_strShotPrecision
  int32_t m_nBgm = 0;                      // music database index
  int32_t m_bBgmLoop = 0;
  int32_t m_bBgmKeep = 0;
  int32_t m_bZ = 1;
  int32_t m_bStatusFromStock = 0;
  int32_t m_bStatusToStock = 0;
  int32_t m_bStatusWindow = 1;
  int32_t m_bNoKeyAfterClear = 0;
  int32_t m_bTextStage = 0;
  int32_t m_bTextReady = 1;
  int32_t m_bTextClear = 1;
  int32_t m_bTextGameOver = 1;
  int32_t m_nHit[kHitRanges] = {};  // hit ranges in dots, positions, display
  int32_t m_nUndoSteps = 1;
  // Recomputed by SetSize and SetHitLevel.
  int32_t m_nWidthDot = 640;
  int32_t m_nHeightDot = 480;
  int32_t m_nSubSteps = 0;
  double m_dSubSteps = 0.0;
  double m_dSubSteps2 = 0.0;
  double m_dSpeedLimit = 0.0;
  double m_dGravityStep = 0.0;
  double m_dSpeedLimitStep = 0.0;
  int32_t m_nSubSteps8 = 0;
  int32_t m_bNoDamageOffScreen = 1;
  int32_t m_nPlayerCharaGuard = 30;  // frames
  int32_t m_nPlayerDamageGuard = 0;
  int32_t m_nEnemyCharaGuard = 30;
  int32_t m_nEnemyDamageGuard = 0;

  // --- Appended data. The stage palette is the cPltArrays part. ---
  std::vector<int32_t> m_vRanking;  // score, time left, clear time, HP left, SP left
  cEdStageSub m_Sub[kSubRecords];
  cStageGrid<cEdBlock> m_vMapBlock;
  cStageGrid<cEdChara> m_vMapChara;
  cStageGrid<cEdItem> m_vMapItem;
  std::vector<cEdStageBack> m_vBack;
  std::vector<cValInfo> m_vValInfo;

  // --- Not stored. ---
  std::string m_strPath;    // the stage file last loaded or saved
  uint32_t m_bNewest = 0;   // the last load looked for the newest version
  uint32_t m_bLoaded = 0;   // the last load succeeded
  int32_t m_nWheelDir = 0;  // g_strWheelDir
  // Set on a stage read only to learn whether a file reads through: each
  // placed record is read as a load reads it and then dropped, so the
  // grids stay empty and the check takes no room of the stage's size.
  bool m_bReadToCheck = false;
  int32_t m_nSubSteps6 = 0;  // 6 × sub-steps

 private:
  // Width, height, pitch, shift and dot sizes for a new size, and grids of
  // default records.
  void SetDimensions(int nWidth, int nHeight);
  void ClampScrollLimits();
  // Validate's clamps and palette completion, without the records.
  void ValidateSettings();
  // Validate at the end of Read, where the placed records were validated
  // as they were read, their references too unless bPlacedRefs.
  void ValidateRead(bool bPlacedRefs);
  void MarkGridsValidated();
  // Each placed character's m_nHoldItemNo, from the records as they are
  // stored.
  void SetHoldItemNumbers();
  // The steps that bring a file older than this version up to date.
  void Upgrade(uint32_t dwVersion);
  // Brings the values read from a file that the game uses into range: each
  // to its default or its nearest valid value.
  void FitStoredValues();
  bool IsCell(int nColumn, int nRow) const {
    return nColumn >= 0 && nRow >= 0 && nColumn < m_nWidth && nRow < m_nHeight;
  }
};

// The program's stage.
extern cEdStage g_Stage;

// The checks of a record's references into the palettes: a block's item,
// the commands of a character or an item.
void ValidateRefs(cEdBlock& e);
void ValidateRefs(cEdChara& e);
void ValidateRefs(cEdItem& e);

// A character record that is placed and controlled by the player.
bool IsPlayerChara(const cEdChara& e);
// One placed and controlled by the computer.
bool IsEnemyChara(const cEdChara& e);
