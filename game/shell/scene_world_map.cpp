/*
 * Runs the world map as a small state machine in which FadeIn, Main, Confirm and Leave each do one
 * frame's work and m_nPhase picks the next. Enter prepares the sheets, the walker, the board
 * surface and the map picture, and the constructor registers Main and Confirm as the phases
 * between the two fades. The walker's cell lives in the top level of g_MenuCursor, and m_pEvent
 * and m_pEntry must be looked up again whenever it changes. A stage is loaded by LoadStage,
 * written to the progress record by StartEntry, and then entered through LeaveFor and Leave.
 * Progress goes through g_SaveData, which the scene reads and changes in place.
 */
#include "game/shell/scene_world_map.h"

#include <cstring>
#include <new>
#include <vector>

#include "base/report.h"
#include "data_model/system_data.h"
#include "game/graphics/offscreen_table.h"
#include "game/objects/input.h"
#include "game/records/ranking.h"
#include "game/records/save_data.h"
#include "game/records/save_slot.h"
#include "game/shell/cmd_menu.h"
#include "game/shell/menu_host.h"
#include "game/shell/menu_scene.h"
#include "game/shell/scene_fade.h"
#include "game/shell/scene_mgr.h"
#include "game/shell/sound_requests.h"
#include "game/shell/stage_load.h"
#include "game/shell/world_map_walk.h"

namespace {

// kMapPhaseMain and kMapPhaseConfirm follow the order of the list given to SetPhases, so a new
// phase has to be added in both places.
enum : int32_t { kMapPhaseFadeIn = 0, kMapPhaseMain, kMapPhaseConfirm, kMapPhaseLeave };
// The fade-in's substate after a start stage that could not be loaded.
const int32_t kFadeIdle = 2;

// One list serves both the loading in Enter and the release in the destructor, so a sheet added
// here is covered at both ends.
const int kMapSheets[] = {kOffScreenWorldBack, kOffScreenWorldChips, kOffScreenWorldEvents, kOffScreenAccessory, kOffScreenWindow, kOffScreenWork};
const int kMapSheetCount = static_cast<int>(sizeof(kMapSheets) / sizeof(kMapSheets[0]));
const int kScreenMusic = 1;

// The low four bits, any of which counts as a direction press in Step.
const int kDirBits = 15;

// The confirm menu: system words 10 ("ステージに挑む") and 11.
const int kWordChallenge = 10;
const int kMapMenuCentreX = 304;
const int kMapMenuRow = 16;

std::vector<cCmd> ConfirmMenu() {
  std::vector<cCmd> v(2);
  for (size_t i = 0; i < v.size(); ++i) {
    v[i].m_bEnable = 1;
    const size_t nWord = kWordChallenge + i;
    // A project with fewer system words still gets both menu rows, only without the text.
    if (nWord < g_SystemData.m_strTerm.size()) v[i].m_strText = g_SystemData.m_strTerm[nWord];
  }
  return v;
}

// The returned-to-map flag: stage play's (left through a menu) or the one a
// saved game holds.
bool ReturnedToMap() {
  return g_SceneMgr.g_bLeftStage != 0 || g_SaveData.m_bMapReturn != 0;
}

// Both sources are cleared together, since either one left set would make the next arrival count
// as a return.
void ClearReturnedToMap() {
  g_SceneMgr.g_bLeftStage = 0;
  g_SaveData.m_bMapReturn = 0;
}

// Entry 55 takes the world map's picture; a name that does not fit is
// left out rather than cut to another file's name.
void SetBackPictureName() {
  DDBMPINFO& info = g_OffScreenInfo[kOffScreenWorldBack];
  const std::string& strName = g_WorldMap.m_strBackImage;
  info.szFileName[0] = '\0';
  // A name exactly as long as the buffer is refused too, because the copy below includes the
  // terminating zero.
  if (strName.size() >= sizeof(info.szFileName)) {
    Report("world map: the picture name of %d bytes is too long", static_cast<int>(strName.size()));
    return;
  }
  std::memcpy(info.szFileName, strName.c_str(), strName.size() + 1);
}

}  // namespace

// Gives null when the memory for the scene cannot be had, instead of throwing.
cScene* NewSceneWorldMap() {
  return new (std::nothrow) cSceneWorldMap();
}

cSceneWorldMap::cSceneWorldMap() {
  SetPhases<cSceneWorldMap>({&cSceneWorldMap::Main, &cSceneWorldMap::Confirm});
}

cSceneWorldMap::~cSceneWorldMap() {
  MenuHost().ReleaseOffScreens(kMapSheets, kMapSheetCount);
  DrawSink().ReleaseSurface(SceneSurface(0));
}

// While the confirm menu is open the top level is the menu's, so Main stores the walker's cell
// before it pushes.
int32_t cSceneWorldMap::WalkerX() const {
  return g_MenuCursor.m_pTop->nColumn;
}

int32_t cSceneWorldMap::WalkerY() const {
  return g_MenuCursor.m_pTop->nRow;
}

// Both pointers lead into g_WorldMap and stay good only while its event and page lists are
// unchanged. Code that uses the page checks IsStageEntry first.
void cSceneWorldMap::LookUpEntry() {
  m_pEvent = EventAt(g_WorldMap, WalkerX(), WalkerY());
  m_pEntry = FindEntry(m_pEvent, g_SaveData);
}

void cSceneWorldMap::Enter() {
  cSaveData& progress = g_SaveData;
  ResetFades();
  PlayScreenMusic(kScreenMusic);
  // The name has to be in the table before the sheets are loaded, as the load comes right after.
  SetBackPictureName();
  if (!MenuHost().LoadOffScreens(kMapSheets, kMapSheetCount)) MenuHost().PostClose();

  g_MenuCursor.Reset();
  progress.RecountBestTotal();
  // A saved game may hold a cell or facing the map no longer has.
  ClampWalker(g_WorldMap, progress.m_nMapX, progress.m_nMapY, progress.m_nMapState);
  m_nFacing = progress.m_nMapState;
  PlaceWalker(progress.m_nMapX, progress.m_nMapY);
  m_Remembered = *g_MenuCursor.m_pTop;
  m_LastCell = cCursorRec();
  // No map cell has column -1, so the first stage page Main meets counts as new and is selected.
  m_LastCell.nColumn = -1;

  cDrawSink& sink = DrawSink();
  sink.ReleaseSurface(SceneSurface(0));
  m_bBoard = sink.CreateSurface(SceneSurface(0), kBoardW, kBoardH, 0);
  if (m_bBoard)
    DrawBoard();
  else
    MenuHost().PostClose();

  // An arrival on a stage page is recorded here, ahead of the automatic save below, so that the
  // save includes it.
  if (IsStageEntry(m_pEntry)) {
    SelectEntry();
    m_LastCell = *g_MenuCursor.m_pTop;
  }
  if (progress.m_bAutoSave && g_SceneMgr.m_nPrevious == kSceneStage) SaveSlot(progress.m_nSlot);
  BuildMap(OffScreenSurface(kOffScreenWork));
  m_nValue = 0;
}

// Keeps the walker at a fixed place on the screen and moves the view instead: cell (12, 5) gives
// the view origin (3, -2), and negative origins are allowed. The map picture is not rebuilt here;
// the callers see to that.
void cSceneWorldMap::PlaceWalker(int32_t x, int32_t y) {
  cCursorRec& top = *g_MenuCursor.m_pTop;
  top.nColumn = x;
  top.nRow = y;
  top.nX = kWalkerX;
  top.nY = kWalkerY;
  m_nViewX = x - kViewCellX;
  m_nViewY = y - kViewCellY;
  LookUpEntry();
}

// The stage is recorded first, because the best score and the ranking list are then fetched by the
// rank name and part numbers held in the progress record. Without ranking the list and the board
// are left alone.
void cSceneWorldMap::SelectEntry() {
  cSaveData& progress = g_SaveData;
  const cEdWorldEntry& e = *m_pEntry;
  progress.RecordStage(e.m_strStartStage, static_cast<int32_t>(e.m_bVariation),
                       static_cast<int32_t>(e.m_nVarVar), e.m_nVarValue);
  m_nBest = progress.StageBestScore(progress.m_strRankName);
  if (!g_SceneMgr.g_bRankingOn) return;
  const int nMode = g_SceneMgr.g_nGameMode;
  LoadRanking(g_RankingSet, nMode, progress.m_strRankName, progress.m_nWorldPart, progress.m_nStagePart);
  StepRankingGenre(nMode, 0);
  if (m_bBoard) DrawBoard();
}

// Both callers come here only after LoadStage has succeeded, and the record takes g_strStagePath
// rather than the page's own start stage name. The starting lives are worked out last, from the
// record as filled in above.
void cSceneWorldMap::StartEntry() {
  cSaveData& progress = g_SaveData;
  const cEdWorldEntry& e = *m_pEntry;
  // Events are stored counting from 1 and pages from 0: the first page of the third event gives 3
  // and 0.
  progress.m_nMapEvent = static_cast<int32_t>(m_pEvent - g_WorldMap.m_vEvent.data()) + 1;
  progress.m_nMapPage = static_cast<int32_t>(&e - m_pEvent->m_vEntry.data());
  progress.RecordStage(g_strStagePath, static_cast<int32_t>(e.m_bVariation),
                       static_cast<int32_t>(e.m_nVarVar), e.m_nVarValue);
  progress.m_nWorldNo = static_cast<int32_t>(e.m_nWorldNo);
  progress.m_nStageNo = 1;
  progress.m_nStartLives = StageStartLives(g_SystemData, progress);
}

// Only reports the result; closing the game or refusing the start is left to the caller.
int cSceneWorldMap::LoadStage() {
  const std::string strPath = m_pEntry->m_strStartStage;
  const int nResult = StageLoad(strPath.c_str(), 1, &g_RunStage, &g_PlayerChara);
  // A quit during the read is no failure to tell: the game is closing.
  if (nResult == kStageLoadFailed) ErrBox("ステージファイル %s が読み込めません！", strPath.c_str());
  return nResult;
}

void cSceneWorldMap::FadeIn() {
  if (m_nValue == kFadeIdle) {
    // The start stage could not be loaded and the close is on its way.
    Draw(1);
    return;
  }
  if (PaletteDisplay() && m_bBoard) DrawBoard();
  // On a return the stage information is held back, as the walker may still be moved to another
  // cell when the fade ends.
  Draw(ReturnedToMap() ? 0 : 1);
  if (!FadeInStep(g_SceneMgr.m_nFadeSteps)) return;
  // Taken before the flags are cleared, since the choice below still depends on it.
  const bool bReturned = ReturnedToMap();
  // The flag belongs to this arrival, on whatever cell it ends.
  ClearReturnedToMap();
  if (IsStageEntry(m_pEntry)) {
    cSaveData& progress = g_SaveData;
    if (bReturned) {
      // Leaving an uncleared stage puts the walker back on the cell stored before the stage began.
      // The cell is clamped again because a saved game can hold one outside the map; the clamped
      // facing is a local copy and m_nFacing stays.
      if (!IsCleared(*m_pEntry, progress)) {
        int32_t x = progress.m_nMapReturnX, y = progress.m_nMapReturnY, nFacing = m_nFacing;
        ClampWalker(g_WorldMap, x, y, nFacing);
        progress.m_nMapX = x;
        progress.m_nMapY = y;
        PlaceWalker(x, y);
        BuildMap(OffScreenSurface(kOffScreenWork));
      }
    } else if (g_SceneMgr.m_nPrevious != kSceneSave && !IsPassable(*m_pEntry, progress)) {
      // An arrival from the save menu does not start the stage at once. It goes on to Main, where
      // the same impassable page opens the confirm menu.
      const int nLoad = LoadStage();
      if (nLoad == kStageLoadDone) {
        StartEntry();
        progress.m_nMapReturnX = WalkerX();
        progress.m_nMapReturnY = WalkerY();
        LeaveFor(kSceneStage);
        return;
      }
      if (nLoad == kStageLoadFailed) MenuHost().PostClose();
      // A load stopped by a quit ends up here as well, without a message or a close request; later
      // frames then only draw.
      m_nValue = kFadeIdle;
      return;
    }
  }
  m_nPhase = kMapPhaseMain;
}

void cSceneWorldMap::Step(uint16_t wDir) {
  cSaveData& progress = g_SaveData;
  cCursorRec& top = *g_MenuCursor.m_pTop;
  // Only a direction press renews the remembered cell. Going from (4, 6) to (5, 6) keeps (4, 6),
  // which is where BackToMap returns the walker if (5, 6) cannot be passed.
  if (wDir & kDirBits) {
    progress.m_nMapReturnX = top.nColumn;
    progress.m_nMapReturnY = top.nRow;
    m_Remembered = top;
  }
  const cWalkStep step = StepWalker(g_WorldMap, progress, top.nColumn, top.nRow, wDir);
  if (step.bTurned) m_nFacing = step.nFacing;
  if (step.bMoved) {
    PlaceWalker(step.x, step.y);
    progress.m_nMapState = m_nFacing;
    // Compared with the origin last built, so that the whole map is redrawn only when the view has
    // really moved.
    if (m_nViewX != g_nMapBuiltX || m_nViewY != g_nMapBuiltY) BuildMap(OffScreenSurface(kOffScreenWork));
  } else if (step.bTurned) {
    top = m_Remembered;
  }
  top.nX = kWalkerX;
  top.nY = kWalkerY;
}

// Updates the held state in m_wRankKeys, so it has to run once a frame. Main and Confirm share
// that state, and a button held while the menu opens is not taken as a new press.
uint16_t cSceneWorldMap::RankKeysPressed(uint16_t wButton) {
  return NewPresses(wButton, kButtonBoard | kButtonGenre, m_wRankKeys);
}

// With ranking off, the board button can only switch the view off, never on. The genre button
// turns the list only if at least two genres are in use.
void cSceneWorldMap::RankingKeys(uint16_t wButton) {
  cSaveData& progress = g_SaveData;
  const int nMode = g_SceneMgr.g_nGameMode;
  const bool bRanks = g_SceneMgr.g_bRankingOn != 0;
  if (wButton & kButtonBoard) {
    if (bRanks) {
      PlaySE(kSePageTurn);
      progress.m_bRankView = progress.m_bRankView ? 0 : 1;
      if (m_bBoard) DrawBoard();
    } else if (progress.m_bRankView) {
      progress.m_bRankView = 0;
      if (m_bBoard) DrawBoard();
    }
  } else if ((wButton & kButtonGenre) && bRanks) {
    if (GenresUsed(nMode) >= 2) {
      PlaySE(kSePageTurn);
      StepRankingGenre(nMode, 1);
    }
    if (m_bBoard) DrawBoard();
  }
}

void cSceneWorldMap::Main() {
  cInput& input = PlayerInput(g_vInput);
  const uint16_t wRank = RankKeysPressed(input.m_wButton);
  Step(input.m_wDir);
  PlayCursorSound(input.m_wDir, 3);
  LookUpEntry();
  cSaveData& progress = g_SaveData;
  if (IsStageEntry(m_pEntry)) {
    cCursorRec& top = *g_MenuCursor.m_pTop;
    // Selecting may load a ranking list, so it is done once per cell and not on every frame.
    if (top.nColumn != m_LastCell.nColumn || top.nRow != m_LastCell.nRow) {
      SelectEntry();
      m_LastCell = top;
    }
    const bool bDecide = (input.m_wButton & kButtonDecide) != 0;
    // A cleared stage that may not be replayed ignores the decide button.
    const bool bDone = IsCleared(*m_pEntry, progress) && !m_pEntry->m_bReplayable;
    // An impassable page opens the menu by itself as soon as the walker stands on it; a passable
    // one waits for the decide button.
    if (!IsPassable(*m_pEntry, progress) || (bDecide && !bDone)) {
      progress.m_nMapX = top.nColumn;
      progress.m_nMapY = top.nRow;
      g_MenuCursor.Push(0);
      m_nValue = 0;
      m_nPhase = kMapPhaseConfirm;
      return;
    }
    if (bDecide) return;
    RankingKeys(wRank);
  }
  if (input.m_wButton & kButtonCancel) {
    PlaySE(kSeMenuOpen);
    progress.m_nMapX = WalkerX();
    progress.m_nMapY = WalkerY();
    LeaveFor(kSceneSave);
    return;
  }
  Draw(1);
}

void cSceneWorldMap::Confirm() {
  // The stage is loaded once, on the menu's first frame, before the player has answered.
  if (m_nValue == 0) {
    PlaySE(kSeDecide);
    m_bLoaded = LoadStage() == kStageLoadDone ? 1 : 0;
    // The cursor starts on the second row, so pressing decide straight away goes back to the map.
    g_MenuCursor.m_pTop->nRow = 1;
    m_nValue = 1;
  }
  const std::vector<cCmd> vMenu = ConfirmMenu();
  const int nMenuX = GetCmdMenuLeft(kMapMenuCentreX, vMenu);
  cInput& input = MoveListCursor(nMenuX, kMenuY, kMapMenuRow, 2);
  const uint16_t wRank = RankKeysPressed(input.m_wButton);
  if (input.m_wButton & kButtonDecide) {
    PlaySE(kSeDecide);
    // If the load did not succeed, the first row leads back to the map just like the second.
    if (g_MenuCursor.m_pTop->nRow == 0 && m_bLoaded) {
      // Step stores the facing only when the walker moves, so a turn made on the spot is saved
      // here.
      g_SaveData.m_nMapState = m_nFacing;
      StartEntry();
      LeaveFor(kSceneStage);
      return;
    }
    BackToMap();
    return;
  }
  if (input.m_wButton & kButtonCancel) {
    PlaySE(kSeCancel);
    BackToMap();
    return;
  }
  RankingKeys(wRank);
  Draw(1);
  DrawCmdMenu(BackBufferSurface(), nMenuX, kMenuY, vMenu);
  const cCursorRec& at = *g_MenuCursor.m_pTop;
  DrawSink().Blt(BackBufferSurface(), at.nX, at.nY, 16, 16, OffScreenSurface(kOffScreenAccessory), 64, 0, 1);
}

void cSceneWorldMap::BackToMap() {
  // On a passable page the walker may stay. On an impassable one Main would open the menu again on
  // the next frame, so the walker has to be moved off.
  if (IsPassable(*m_pEntry, g_SaveData)) {
    g_MenuCursor.Pop(cMenuCursor::kPopKeep);
  } else {
    // The walker goes back to the cell it came from, the view with it; the
    // pushed level stays until the next reset.
    *g_MenuCursor.m_pTop = m_Remembered;
    PlaceWalker(m_Remembered.nColumn, m_Remembered.nRow);
    if (m_nViewX != g_nMapBuiltX || m_nViewY != g_nMapBuiltY) BuildMap(OffScreenSurface(kOffScreenWork));
  }
  m_nValue = 0;
  m_nPhase = kMapPhaseMain;
}

// Only sets the target and the phase; the change of scene happens in Leave once the fade-out is
// finished.
void cSceneWorldMap::LeaveFor(int32_t nNext) {
  m_nValue = 0;
  m_nPhase = kMapPhaseLeave;
  g_SceneMgr.m_nNext = nNext;
}

// Keeps drawing the map under the fade and hands over only on the frame in which FadeOutAndClear
// reports the end.
void cSceneWorldMap::Leave() {
  Draw(1);
  if (!FadeOutAndClear()) return;
  HandOverScene(kSceneWorldMap);
}
