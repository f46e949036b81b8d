// cSceneStage::SetStage: one play of the stage built from the stage
// document, at entry and at every restart (retry, miss, replay restart).
#include "game/shell/stage_setup.h"

#include <cstring>

#include "base/guarded_access.h"
#include "base/platform.h"
#include "base/platform_ui.h"
#include "base/report.h"
#include "data_model/ed_stage.h"
#include "data_model/system_data.h"
#include "framework/windows/menu_cursor.h"
#include "game/graphics/draw_sink.h"
#include "game/graphics/palette_ops.h"
#include "game/objects/block_map.h"
#include "game/objects/chara.h"
#include "game/objects/flow_run.h"
#include "game/objects/input.h"
#include "game/objects/item.h"
#include "game/objects/player.h"
#include "game/objects/shot.h"
#include "game/objects/stage_objects.h"
#include "game/records/replay_file.h"
#include "game/records/replay_input.h"
#include "game/records/save_data.h"
#include "game/shell/frame_stats.h"
#include "game/shell/game_init.h"
#include "game/shell/palette_host.h"
#include "game/shell/scene_host.h"
#include "game/shell/scene_mgr.h"
#include "game/shell/scene_stage.h"
#include "game/shell/stage_load.h"

std::vector<int32_t> StepMarks(int nSteps, int nPrecision) {
  if (nSteps < 1) nSteps = 1;
  if (nPrecision <= 0) return std::vector<int32_t>(static_cast<size_t>(nSteps), 1);
  std::vector<int32_t> vMark(static_cast<size_t>(nSteps), 0);
  const double dStep = static_cast<double>(nSteps) / nPrecision;
  int nMarked = 0;
  for (int k = 0; k < nPrecision; ++k) {
    const int nAt = static_cast<int>(k * dStep);
    if (nAt >= nSteps) break;
    vMark[static_cast<size_t>(nAt)] = 1;
    ++nMarked;
  }
  if (nMarked < nPrecision) vMark.back() = 1;
  return vMark;
}

int StageMusicRequest(int bStartMusic, int bKeepSame, int32_t nPlaying, int32_t nStageBgm) {
  if (!bStartMusic) return nPlaying != nStageBgm ? nStageBgm : -1;
  if (bKeepSame && nPlaying == nStageBgm) return nStageBgm != 0 ? -1 : 0;
  return nStageBgm;
}

double CloneOffsetX(const cEdChara& entry, int nClone, int nDir) {
  const double d = nClone * entry.m_sOfsXClone + entry.m_sOfsX;
  return nDir == 1 && entry.m_bFlipX ? -d : d;
}

double CloneOffsetY(const cEdChara& entry, int nClone, int nDir) {
  const double d = nClone * entry.m_sOfsYClone + entry.m_sOfsY;
  return nDir == 1 && entry.m_bFlipY ? -d : d;
}

#ifdef QV_TEST_HOOKS
int g_bScriptStageSeed = 0;
uint32_t g_dwScriptStageSeed = 0;
#endif

namespace {

uint32_t StageSeedNow() {
#ifdef QV_TEST_HOOKS
  if (g_bScriptStageSeed) return g_dwScriptStageSeed;
#endif
  return PlatformMilliseconds();
}

const int kMargin = 10;

template <class T>
struct cPlaced {
  const T* pEntry;
  int nX;
  int nY;
};

// The placed records of one grid in the stage file's order (row by row),
// with the cells they stand on.
template <class T>
std::vector<cPlaced<T>> PlacedRecords(const cEdStage& stage, const cStageGrid<T>& grid) {
  std::vector<cPlaced<T>> v;
  for (int y = 0; y < stage.m_nHeight; ++y) {
    for (int x = 0; x < stage.m_nWidth; ++x) {
      const size_t i = static_cast<size_t>(stage.CellIndex(x, y));
      if (i < grid.size() && grid.HasRecord(i) && grid[i].m_wGraphicNo != 0) v.push_back({&grid[i], x, y});
    }
  }
  return v;
}

// The player's placed record; the stage is loaded only with a player, so
// a missing one is a damaged document: reported, cell 0 taken.
cEdChara& PlayerEntry(cEdStage& stage, int& nColumn, int& nRow) {
  if (!stage.FindPlayer(nColumn, nRow)) {
    GuardedAccessFailed('V', -1, 0, static_cast<int>(sizeof(cEdChara)), eCloseHow::Post);
    nColumn = 0;
    nRow = 0;
  }
  return stage.CharaAt(nColumn, nRow);
}

void SetAxis(cScrollAxis& axis, int nAxis, int nView, int nBlocks, int nExtentDots, int nShift, int nBaseMax,
             int bAuto, int32_t nSpeed, int32_t nSteps, const int32_t* pLimit, const int32_t* pUseLimit) {
  axis.m_nAxis = nAxis;
  axis.m_nView = nView;
  axis.m_nMargin = kMargin;
  axis.m_nCells = nBlocks + 2 * kMargin;
  axis.m_nExtent = nExtentDots + 640;
  axis.m_nPitchShift = nShift;
  axis.m_nPitch = nAxis == 0 ? 1 << nShift : axis.m_nCells;
  axis.m_nBaseMin = kMargin * 32;
  axis.m_nBaseMax = nBaseMax > 0 ? nBaseMax : 0;
  axis.SetAutoScroll(bAuto, nSpeed, nSteps);
  axis.SetLimits(pLimit[0], pLimit[1], pUseLimit[0], pUseLimit[1]);
}

bool AnySwitch(const cEdStageSub& range) {
  return range.m_bLeft || range.m_bRight || range.m_bTop || range.m_bBottom;
}

// The loaded palette back in force on an 8-bit display.
void ResetPaletteInForce() {
  cPaletteHost& host = PaletteHost();
  if (!host.HasHardwarePalette()) return;
  std::memcpy(host.PaletteCur(), host.Palette(), sizeof(PALENTRY) * kPalEntries);
  host.SetHardwareEntries(0, kPalEntries);
}

}  // namespace

void cSceneStage::SetStage(int bReload, int bStartMusic) {
  ErrLogF("In SetStage bLoadStage = %d", bReload);
  m_nFrameNo = 0;
  m_bDeathEnded = 0;
  m_bSetupFailed = 0;
  cEdStage& stage = g_StageDoc;
  const bool bPlayback = g_SceneMgr.g_nTitleChoice == 4;

  // 2. Every object of the last play gone.
  ClearPlayObjects();

  // 3. A restart begins from the stage as loaded.
  if (bReload) {
    if (bPlayback) {
      cEdStage discard;
      cSaveData progress;
      if (!ReplayLoad(g_strStagePath.c_str(), stage, discard, g_ReplayCur, progress)) {
        PlatformCloseMainWindow(true);
      }
    }
    CopyStageSettings(stage, g_RunStage);
    int nColumn = 0;
    int nRow = 0;
    if (!bPlayback && !g_SystemData.m_bOld825 && stage.FindPlayer(nColumn, nRow)) {
      cEdChara& cell = stage.CharaAt(nColumn, nRow);
      const uint16_t wX = cell.m_wCellX;
      const uint16_t wY = cell.m_wCellY;
      const int32_t nHold = cell.m_nHoldItemNo;
      cell = g_PlayerChara;
      cell.m_wCellX = wX;
      cell.m_wCellY = wY;
      cell.m_nHoldItemNo = nHold;
    }
  }

  // 4. The seed (a replay's own in playback).
  m_dwSeed = PrepareReplayForStage(bPlayback ? 1 : 0, StageSeedNow());
  m_Rand.Seed(m_dwSeed);

  int nPlayerX = 0;
  int nPlayerY = 0;
  cEdChara& playerEntry = PlayerEntry(stage, nPlayerX, nPlayerY);
  // 5. Status carried from the last stage.
  if (stage.m_bStatusFromStock) g_SaveData.RestoreCarryOver(0, playerEntry, nullptr);

  // 6. Music.
  const int nMusic = StageMusicRequest(bStartMusic, stage.m_bBgmKeep, g_SaveData.m_nStageBgm, stage.m_nBgm);
  if (nMusic >= 0) BgmCommand(nMusic, stage.m_bBgmLoop);

  // 7. Counters and the running values of the hit test level.
  g_SceneMgr.m_nBgmIndex = 0;
  m_nNextCharaNo = 0;
  m_nNextItemNo = 0;
  m_nNextObjNo = 0;
  // Shots are numbered from 0 in every play too, so that a restart numbers
  // them as a fresh start and a replay do.
  m_nNextShotNo = 0;
  stage.SetHitLevel(stage.m_nHitLevel);
  TakeStageValues(stage);
  m_pStagePlt = &stage;

  // 8, 9. Scroll axes.
  const int nShift = MapPitchShift(stage.m_nWidth);
  const int32_t limitX[2] = {stage.m_nLimitLeft, stage.m_nLimitRight};
  const int32_t useX[2] = {stage.m_bScrollLimit[0], stage.m_bScrollLimit[1]};
  const int32_t limitY[2] = {stage.m_nLimitTop, stage.m_nLimitBottom};
  const int32_t useY[2] = {stage.m_bScrollLimit[2], stage.m_bScrollLimit[3]};
  SetAxis(m_ScrollX, 0, 640, stage.m_nWidth, stage.m_nWidthDot, nShift, (stage.m_nWidth + 10) * 32,
          stage.m_nScrollModeX == 1, stage.m_nAutoScrollX, m_nSubSteps, limitX, useX);
  SetAxis(m_ScrollY, 1, 480, stage.m_nHeight, stage.m_nHeightDot, 0, (stage.m_nHeight + 10) * 32,
          stage.m_nScrollModeY == 1, stage.m_nAutoScrollY, m_nSubSteps, limitY, useY);

  // 10. The block map.
  if (!g_BlockMap.Reset(stage.m_nHeight + 2 * kMargin, nShift)) {
    ErrBox("メモリ不足により、ステージの初期設定に失敗しました！");
    PlatformCloseMainWindow(true);
    m_bSetupFailed = 1;
    return;
  }
  for (int y = 0; y < stage.m_nHeight; ++y) {
    for (int x = 0; x < stage.m_nWidth; ++x) {
      const size_t i = static_cast<size_t>(stage.CellIndex(x, y));
      if (i >= stage.m_vMapBlock.size() || !stage.m_vMapBlock.HasRecord(i)) continue;
      cEdBlock& block = stage.m_vMapBlock[i];
      if (block.m_wGraphicNo != 0)
        g_BlockMap.m_vCell[g_BlockMap.Index(x + kMargin, y + kMargin)].pBlock = &block;
    }
  }

  // 11. The player.
  m_nPlayerCount = 1;
  g_PlayerList.resize(1);
  ErrLog("A");
  cPlayer& hero = g_PlayerList[0];
  const cStartPos& start = m_StartPos;
  if (start.bOn) playerEntry.m_bRight = start.byDir;
  hero.Setup(m_nNextCharaNo++, playerEntry, (nPlayerX + kMargin) * 32 + 16, (nPlayerY + kMargin) * 32 + 16);
  if (start.bOn) {
    nPlayerX = start.nX;
    nPlayerY = start.nY;
  }
  hero.SetCellPos(nPlayerX, nPlayerY, 0);
  hero.m_dX += CloneOffsetX(playerEntry, 0, hero.m_nDir);
  hero.m_dRight += CloneOffsetX(playerEntry, 0, hero.m_nDir);
  hero.m_dY += CloneOffsetY(playerEntry, 0, hero.m_nDir);
  hero.m_dBottom += CloneOffsetY(playerEntry, 0, hero.m_nDir);
  if (stage.m_bStatusFromStock) g_SaveData.CarriedHpSp(0, hero.m_nHP, hero.m_nSP);
  hero.m_Anime.Seq.Set(hero.m_bFly ? 2 : 0, 1);
  ErrLog("B");

  // 12. The screen over the player.
  m_ScrollX.m_dPos = hero.m_dX - 320 + hero.m_nWidth / 2;
  m_ScrollX.Clamp();
  m_ScrollY.m_dPos = hero.m_dY - 240 + hero.m_nHeight / 2;
  m_ScrollY.Clamp();
  hero.UpdateScreenRect();
  if (hero.m_Entry.m_byVisionShape != 0) BuildSightMask();

  m_StageVars.assign(kStageVars, 0);
  ErrLog("10");

  // 14, 15. Characters (with the items they hold) and the other items.
  const std::vector<cPlaced<cEdItem>> vItems = PlacedRecords(stage, stage.m_vMapItem);
  std::vector<uint8_t> vHeld(vItems.size(), 0);
  for (const cPlaced<cEdChara>& placed : PlacedRecords(stage, stage.m_vMapChara)) {
    const cEdChara& entry = *placed.pEntry;
    if (entry.m_byControl != 1) continue;
    const int nHold = entry.m_nHoldItemNo;
    if (nHold < 0 || static_cast<size_t>(nHold) >= vItems.size()) {
      PlaceChara(g_CharaList, placed.nX, placed.nY, &m_nNextCharaNo, entry, nullptr);
      continue;
    }
    cEdItem itemEntry = *vItems[static_cast<size_t>(nHold)].pEntry;
    cItem held;
    held.Setup(m_nNextItemNo++, itemEntry, 1);
    PlaceChara(g_CharaList, placed.nX, placed.nY, &m_nNextCharaNo, entry, &held);
    vHeld[static_cast<size_t>(nHold)] = 1;
  }
  ErrLog("11");
  for (size_t i = 0; i < vItems.size(); ++i) {
    if (!vHeld[i]) PlaceItem(g_ItemList, vItems[i].nX, vItems[i].nY, &m_nNextItemNo, *vItems[i].pEntry);
  }
  ErrLog("12");
  ErrLog("C");
  ErrLog("D");

  // 16. Collision groups.
  auto groupOf = [this](cCharaBase& chara) -> std::list<cCharaBase*>* {
    if (chara.m_nForce < 0 || chara.m_nForce >= kGroups) return nullptr;
    return &m_FactionCharas[static_cast<size_t>(chara.m_nForce)];
  };
  if (auto* pGroup = groupOf(hero)) pGroup->push_back(&hero);
  for (cCharaBase* pChara : g_CharaList) {
    if (auto* pGroup = groupOf(*pChara)) pGroup->push_back(pChara);
  }

  // 17. Erase switches.
  m_bEraseCharas = AnySwitch(stage.m_Sub[kRangeEnemy]);
  m_bEraseBlockCharas = AnySwitch(stage.m_Sub[kRangeBlockEnemy]);
  m_bEraseItems = AnySwitch(stage.m_Sub[kRangeItem]);

  // 18. Timed objects and screen states.
  m_Overlays.Clear();
  m_Effects.Clear();
  m_ScrEffect = cScrEffectState();
  m_ScreenColor = cScreenColor();
  m_ScreenColor.m_nPrevAlpha = 255;
  m_WaitReq.nSpare = 0;
  ReleasePictures();
  ReleaseMessages();

  // 19. The steps that test characters against shots.
  m_StepMarks = StepMarks(m_nSubSteps, stage.m_nShotPrecision);

  // 20. Result, banners, time and signals.
  m_nStageResult = 0;
  m_nBanner1 = 0;
  m_nBanner2 = 0;
  m_bNoTimeLimit = stage.m_bTimeLimit ? 0 : 1;
  m_nTimeLeft = stage.m_bTimeLimit ? stage.m_nTimeLimit : 999;
  m_nFrameCount = 0;
  m_nPlayTime = 0;
  m_Signals.assign(kSignals, 0);
  m_nStep = 0;
  m_nStepCount = 0;
  m_ToggledCells.clear();

  // 21. Score, progress snapshot, input and frame counter.
  // The play's score is the progress record's: a restart and a replay's
  // second loop begin from 0 as the first entry does.
  g_SaveData.m_nScore = 0;
  if (bPlayback || (g_bFromEditor && g_bFreeStage)) g_SaveData.ClearResults();
  g_SaveData.KeepStageStart();
  for (cInput& input : g_vInput) input.ResetAll();
  g_MenuCursor.Reset();
  EveryNFrames(0, stage.m_nFrameRate);

  // 22 to 24. Backgrounds, palette, frame rate.
  ResetBackScroll();
  ResetPaletteInForce();
  g_SceneMgr.m_nFrameRate = stage.m_nFrameRate;

  // 25, 26. The flows are set up with each character; the "before the
  // stage" trigger fires on those that are there.
  if (g_SystemData.m_bOld696) {
    hero.FireTrigger(kTrigBeforeStage);
  } else {
    UpdateActivity();
    hero.FireTrigger(kTrigBeforeStage);
  }
  for (auto it = g_CharaList.begin(); it != g_CharaList.end();) {
    cCharaBase& chara = **it;
    if (g_SystemData.m_bOld696 || chara.m_bActive) chara.FireTrigger(kTrigBeforeStage);
    if (chara.m_bRemoveReq) {
      it = EraseChara(g_CharaList, it);
    } else if (chara.m_nHP <= 0) {
      CheckDefeat(chara);
      it = EraseChara(g_CharaList, it);
    } else {
      ++it;
    }
  }

  // 27.
  UpdateActivity();
  m_bShowStatus = stage.m_bStatusWindow;
  DrawSink().SetVirtualBack(0);
  ErrLog("Out SetStage");
}

void cSceneStage::BgmCommand(int nEntry, int bLoop) {
  g_SaveData.m_bStageBgmLoop = bLoop;
  SceneHost().SendStageBgm(nEntry);
}

void cSceneStage::ClearPlayObjects() {
  // The shots leave their faction lists by the places they keep there, so
  // they go before the lists are emptied.
  DestroyShots();
  m_FactionShots.resize(kGroups);
  for (auto& list : m_FactionShots) list.clear();
  m_FactionCharas.resize(kGroups);
  for (auto& list : m_FactionCharas) list.clear();
  while (!g_CharaList.empty()) EraseChara(g_CharaList, g_CharaList.begin());
  for (cItem* pItem : g_ItemList) delete pItem;
  g_ItemList.clear();
  g_PlayerList.clear();
  g_BlockMap.m_vCell.clear();
}

// Every shot of the stage goes with the set-up.
void cSceneStage::DestroyShots() {
  ShotListClear(m_Shots);
}
