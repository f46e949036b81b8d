// The stage play scene: construction, entry, the phases and leaving.
#include "game/shell/scene_stage.h"

#include <algorithm>
#include <cstring>

#include "base/mb_text.h"
#include "base/platform_ui.h"
#include "base/report.h"
#include "data_model/system_data.h"
#include "framework/windows/menu_cursor.h"
#include "game/graphics/blit_sink.h"
#include "game/graphics/offscreen_table.h"
#include "game/objects/effect_state.h"
#include "game/objects/graphic_cell.h"
#include "game/objects/input.h"
#include "game/objects/input_source.h"
#include "game/objects/player.h"
#include "game/objects/replay_keys.h"
#include "game/objects/stage_objects.h"
#include "game/records/game_option.h"
#include "game/records/ranking.h"
#include "game/records/ranking_draw.h"
#include "game/records/replay_input.h"
#include "game/records/save_data.h"
#include "game/shell/cmd_menu.h"
#include "game/shell/game_init.h"
#include "game/shell/scene_fade.h"
#include "game/shell/scene_mgr.h"
#include "game/shell/sound_requests.h"
#include "game/shell/stage_host.h"
#include "game/shell/stage_load.h"
#include "game/shell/stage_pictures.h"

namespace {

// Runs one play of a stage as a chain of phases: each phase method handles one frame and moves on
// by writing m_nPhase, while m_nValue holds the sub-step inside a phase. Enter loads the sheets
// and sets the stage up, the banners lead into play, and the result, miss, game-over and pause
// screens choose m_nNext before switching to the leave phase. Leave makes that choice the current
// scene once the fade-out is over. The pause and miss menus share g_MenuCursor, so each sets the
// cursor's row on its own first frame.
const int kVkSpace = 0x20;
const int kVkF3 = 0x72;
const uint16_t kMenuButtons = kButtonDecide | kButtonCancel;
// The menus' centre line and top; the box's rows.
const int kMenuCentreX = 320;
const int kMenuTop = 272;
const int kMenuRow = 16;
const int kHintY = 456;
const size_t kRankSlots = 5;

bool KeyHeld(int nVk) {
  // Bit 0x8000 is the "down now" bit, so this stays true on each frame the key is held, not just
  // on the press.
  return (InputDevices().AsyncKeyState(nVk) & 0x8000) != 0;
}

const std::string& SystemText(size_t n) {
  static const std::string s_empty;
  const std::vector<std::string>& v = g_SystemData.m_strTerm;
  // The result is a reference, so an index past the loaded terms gets a static empty string that
  // outlives the call.
  return n < v.size() ? v[n] : s_empty;
}

// The hint lines are centred on x 320 at 8 dots per character.
void DrawHint(const std::string& strText) {
  DrawSink().DrawString(BackBufferSurface(), kFont16, kMenuCentreX - 8 * CountMbChars(strText), kHintY,
                      strText);
}

}  // namespace

cSceneStage* SceneStage() {
  // The cast gives null both when no stage is set and when the object is of another class.
  return dynamic_cast<cSceneStage*>(g_SceneMgr.m_pStage);
}

cScene* NewSceneStage() {
  return new (std::nothrow) cSceneStage();
}

void RegisterSceneStage() {
  SetSceneFactory(kSceneStage, NewSceneStage);
}

cSceneStage::cSceneStage()
    : m_RankPos(kRankSlots, -1), m_RankValue(kRankSlots, 0), m_PauseMenu(kPauseEntries) {
  // The order must follow the enum from kPhaseBanner (1) to kPhaseGameOver (6), because the phase
  // number picks the method.
  SetPhases<cSceneStage>({&cSceneStage::StartBanner, &cSceneStage::PlayFrame, &cSceneStage::PauseMenu,
                          &cSceneStage::Result, &cSceneStage::MissMenu, &cSceneStage::GameOver});
  g_SaveData.m_nStageBgm = 0;
  // The scene itself implements IStageServices, so requests from the game objects come back to
  // this object.
  m_pServices = this;
  m_nPhase = -1;
}

cSceneStage::~cSceneStage() {
  ReleaseStagePictures();
  StageHost().ReleaseStageSurfaces();
}

void cSceneStage::Update() {
  // The play frame reads the devices its own way; the menus of the other
  // phases filter record 0 themselves (MenuInput).
  RunPhase(false);
}

// Filters the shared record in place and returns a reference to it, so a caller reads directions
// and buttons after key repeat and latching. Each menu phase calls it at most once per frame.
cInput& cSceneStage::MenuInput() {
  cInput& input = PlayerInput(g_vInput);
  input.ApplyKeyRepeat();
  input.LatchButtons(kMenuButtons);
  return input;
}

void cSceneStage::SetBackLayerNames() {
  const std::vector<cEdStageBack>& vBack = g_RunStage.m_vBack;
  // Walks all the possible layers, not just those the stage has, so that a name left by an earlier
  // stage is cleared.
  for (size_t i = 0; i < cEdStage::kMaxBackLayers; ++i) {
    DDBMPINFO& info = g_OffScreenInfo[kOffScreenBackLayer + i];
    info.szFileName[0] = '\0';
    if (i >= vBack.size() || vBack[i].m_bUseColor) continue;
    const std::string& strName = vBack[i].m_strPicture;
    // The comparison is >= because the closing zero needs a byte too: an array of n bytes holds a
    // name of at most n - 1.
    if (strName.size() >= sizeof(info.szFileName)) {
      // A name that does not fit would be cut to another file's name.
      Report("background layer %d: the picture name of %d bytes is too long", static_cast<int>(i) + 1,
             static_cast<int>(strName.size()));
      continue;
    }
    std::memcpy(info.szFileName, strName.c_str(), strName.size() + 1);
    // The name has to be copied first, since the size test reads it from the table entry.
    info.nDDMemKind = StageHost().PictureTooLarge(info.szFileName) ? kDDMemSystem : kDDMemVideo;
  }
}

void cSceneStage::Enter() {
  ShowLoadingScreen();
  m_RankPos.assign(kRankSlots, 0);
  m_RankValue.assign(kRankSlots, 0);
  ResetFades();
  SelectWorkSurfaces();
  SetBackLayerNames();
  // Leave records the stage as the previous scene, so this is true when one stage follows another.
  // Then only the background sheets are loaded, and ResetPlay and UseLife are skipped, which lets
  // the score run on and costs no life here.
  const bool bReload = g_SceneMgr.m_nPrevious == kSceneStage;
  cStageHost& host = StageHost();
  if (!bReload) {
    if (!host.LoadStageSheets()) {
      PlatformCloseMainWindow(true);
      return;
    }
    BuildMiniSheets();
    LoadCharaBitmaps();
    LoadSwordBitmaps();
    LoadEffectBitmaps();
    ResetPlay();
    UseLife(g_SaveData);  // entering the stage spends a life
  } else if (!host.LoadBackSheets()) {
    PlatformCloseMainWindow(true);
    return;
  }
  StartStage(bReload ? 1 : 0, 1);
  g_MenuCursor.Reset();
  m_nValue = 0;
}

// The retries of the pause and miss menus call this directly with bStartMusic 0 and go on to the
// banner, without passing through Enter or the fade-in.
void cSceneStage::StartStage(int bReload, int bStartMusic) {
  ClearTimedObjects();
  PrepareCharaEffectTables();
  SetStage(bReload, bStartMusic);
}

void cSceneStage::FadeIn() {
  // Freeze is 1, so the stage stands still behind the fade.
  Draw(0, 1, 0, 1);
  if (FadeInStep(g_SceneMgr.m_nFadeSteps)) m_nPhase = kPhaseBanner;
}

// Shows the banners one after the other, returning early while one is up. Each counter is raised
// before the test, so a banner shows for 79 frames and the 80th falls through to the next step. A
// switched-off banner does not advance its counter.
void cSceneStage::StartBanner() {
  Draw(0, 1, 0, 1);
  if (!(g_bFromEditor && g_bFreeStage)) {
    cDrawSink& sink = DrawSink();
    const cSurfaceRef back = BackBufferSurface();
    const cSurfaceRef word = OffScreenSurface(kSheetWord);
    if (g_SceneMgr.g_nTitleChoice == 4) {
      if (++m_nBanner1 < kBannerFrames) {
        sink.Blt(back, 256, 224, 128, 32, word, 0, 32, 1);
        return;
      }
    } else {
      if (g_RunStage.m_bTextStage && ++m_nBanner1 < kBannerFrames) {
        sink.Blt(back, 256, 224, 128, 32, word, 0, 0, 1);
        // The number starts at x 384, which is the word's left edge 256 plus its width 128.
        BltNumber(back, 384, 224, 32, 32, word, 0, 128, 1, g_SaveData.m_nStageNo, 1, 0);
        return;
      }
      if (g_RunStage.m_bTextReady && ++m_nBanner2 < kBannerFrames) {
        sink.Blt(back, 280, 224, 80, 32, word, 160, 0, 1);
        return;
      }
    }
  }
  if (!g_PlayerList.empty()) {
    cPlayer& hero = g_PlayerList[0];
    hero.m_Anime.Seq.Set(hero.m_bFly ? 2 : 0, 1);
  }
  // The result screen times itself with the same counter.
  m_nBanner1 = 0;
  m_nPhase = kPhasePlay;
}

void cSceneStage::PlayFrame() {
  if (m_bSetupFailed) return;
  SweepFinished();
  if (m_bDeathEnded) {
    // The hero's death ended in the last frame's drawing; this frame
    // restarts (or leaves for a menu) and draws nothing.
    m_bDeathEnded = 0;
    HeroDeathEnded();
    return;
  }
  Play();
}

// Runs on each frame of the pause menu that gets past the replay save key. All entries start
// enabled with system texts 19 to 22, then the game mode switches some off.
void cSceneStage::BuildPauseMenu() {
  for (int i = 0; i < kPauseEntries; ++i) {
    m_PauseMenu[i].m_bEnable = 1;
    m_PauseMenu[i].m_strText = SystemText(19 + static_cast<size_t>(i));
  }
  const cSaveData& progress = g_SaveData;
  switch (g_SceneMgr.g_nGameMode) {
    case 0: {
      const int32_t nWorld = progress.m_nWorldNo;
      // A world number outside the table counts as not cleared, which disables both entries.
      const bool bCleared = nWorld >= 0 && static_cast<size_t>(nWorld) < progress.m_vWorldFlag.size() &&
                            progress.m_vWorldFlag[static_cast<size_t>(nWorld)] != 0;
      m_PauseMenu[kPauseRetry].m_bEnable = g_SystemData.m_bStoryRetry && bCleared;
      m_PauseMenu[kPauseMap].m_bEnable = g_SystemData.m_bStoryToMap && bCleared;
      break;
    }
    case 1: {
      // Challenge worlds count from 1 but the table from 0: world 3 reads m_vChalWorld[2]. The
      // story case above uses its number unshifted.
      const int32_t nIndex = progress.m_nWorldNo - 1;
      const bool bCleared = nIndex >= 0 && static_cast<size_t>(nIndex) < progress.m_vChalWorld.size() &&
                            progress.m_vChalWorld[static_cast<size_t>(nIndex)].m_bCleared != 0;
      m_PauseMenu[kPauseRetry].m_bEnable = g_SystemData.m_bChalRetry && bCleared;
      m_PauseMenu[kPauseMap].m_bEnable = 0;
      break;
    }
    default:
      m_PauseMenu[kPauseMap].m_bEnable = 0;
      break;
  }
}

// The returned row counts enabled entries only, so it is not an entry number when something above
// it is hidden. The sound plays only if the row really changed.
int cSceneStage::MoveMenuCursor(cInput& input, const std::vector<cCmd>& vMenu) {
  const int nRows = CountEnabledCmds(vMenu);
  const int x = GetCmdMenuLeft(kMenuCentreX, vMenu);
  const int nRow = g_MenuCursor.m_pTop->nRow;
  g_MenuCursor.Move(input.m_wDir & (cMenuCursor::kUp | cMenuCursor::kDown), x, kMenuTop, 0, kMenuRow, 1,
                    nRows);
  if (g_MenuCursor.m_pTop->nRow != nRow) PlaySE(kSeCursor);
  return g_MenuCursor.m_pTop->nRow;
}

void cSceneStage::DrawMenu(const std::vector<cCmd>& vMenu) {
  const int x = GetCmdMenuLeft(kMenuCentreX, vMenu);
  DrawCmdMenu(BackBufferSurface(), x, kMenuTop, vMenu);
  // The arrow uses the position stored in the cursor record, so MoveMenuCursor has to run earlier
  // in the frame.
  const cCursorRec& at = *g_MenuCursor.m_pTop;
  DrawSink().Blt(BackBufferSurface(), at.nX, at.nY, 16, 16, OffScreenSurface(kSheetAccessory), 64, 0, 1);
}

void cSceneStage::PauseMenu() {
  if (ReplaySaveKey(ReplayPlayback())) return;
  BuildPauseMenu();
  if (m_nValue == 0) {
    // The cursor starts on "resume": the entries before it that show.
    int nLine = 0;
    // The title entry is enabled in every mode, so this comes to row 1.
    for (int i = 0; i < kPauseResume; ++i) nLine += m_PauseMenu[i].m_bEnable ? 1 : 0;
    g_MenuCursor.m_pTop->nColumn = 0;
    g_MenuCursor.m_pTop->nRow = nLine;
    m_nValue = 1;
  } else if (m_nValue > 1) {
    return;  // no such sub-step
  }
  cInput& input = MenuInput();
  const int nRow = MoveMenuCursor(input, m_PauseMenu);
  if (!(input.m_wButton & kButtonDecide)) {
    if (input.m_wButton & kButtonCancel) {
      PlaySE(kSeCancel);
      // Phase and sub-step go back together. A pause taken from the result screen after its first
      // frame returns with m_nValue 1, so the clear banner does not start over.
      m_nPhase = m_nSavedPhase;
      m_nValue = m_nSavedStep;
      m_bKeyLatch = 1;
      return;
    }
    Draw(0, 1, 0, 1);
    DrawMenu(m_PauseMenu);
    return;
  }
  PlaySE(kSeDecide);
  // Turns the row back into an entry: with retry disabled and the map enabled, row 2 is kPauseMap
  // (3).
  switch (GetCmdNum(nRow, m_PauseMenu)) {
    case kPauseTitle:
      m_nPhase = kPhaseLeave;
      // A single free stage ends the game; the opening stage goes on to
      // the title as its end would.
      if (g_bFreeStage && !g_bFreeStageBoot) {
        PlatformCloseMainWindow(true);
        return;
      }
      g_SceneMgr.m_nNext = kSceneMenu;
      g_MenuCursor.Reset();
      g_MenuCursor.m_pTop->nRow = g_SceneMgr.g_nTitleChoice;
      m_nValue = 0;
      break;
    case kPauseResume:
      m_nPhase = m_nSavedPhase;
      m_nValue = m_nSavedStep;
      m_bKeyLatch = 1;
      break;
    case kPauseRetry:
      m_bKeyLatch = 1;
      // The progress is restored before the stage is set up again, so the set-up starts from the
      // restored values.
      g_SaveData.RestoreStageStart(1, g_SceneMgr.g_nGameMode, m_bTestPlay);
      StartStage(1, 0);
      m_nPhase = kPhaseBanner;
      m_nValue = 0;
      break;
    default:
      m_bKeyLatch = 1;
      g_SaveData.RestoreStageStart(0, g_SceneMgr.g_nGameMode, m_bTestPlay);
      g_SceneMgr.g_bLeftStage = 1;
      g_SceneMgr.m_nNext = kSceneWorldMap;
      m_nValue = 0;
      m_nPhase = kPhaseLeave;
      break;
  }
}

// A stage with m_bNoKeyAfterClear leaves by itself and takes no pause, replay or ranking key.
// Otherwise the decide button leaves, once the counter has reached kResultReady. In the manual
// rank modes F3 opens the ranking entry; in the others a qualifying result opens it on leaving.
void cSceneStage::Result() {
  const bool bAuto = g_RunStage.m_bNoKeyAfterClear != 0;
  const bool bManualRank = g_GameOption.m_nRankMode <= cGameOption::kRankManualFixed;
  if (!bAuto) {
    if (CheckPauseKey()) {
      m_nValue = 0;
      m_nPhase = kPhasePause;
      return;
    }
    ReplaySaveKey(ReplayPlayback());
    if (bManualRank && KeyHeld(kVkF3)) EnterRanking();
  }
  if (m_nValue == 0) {
    m_nBanner1 = 0;
    m_nValue = 1;
  }
  cInput& input = MenuInput();
  const bool bLeave =
      bAuto ? m_nBanner1 >= kResultReady : (input.m_wButton & kButtonDecide) && m_nBanner1 >= kResultReady;
  if (bLeave) {
    if (!bAuto) {
      if (m_bRankQualifies && !bManualRank)
        EnterRanking();
      else
        PlaySE(kSeDecide);
    }
    // Comes after the ranking entry because it may already make the next stage current. It also
    // has to set m_nNext before the leave phase uses it.
    FinishStage();
    m_nBanner1 = 0;
    m_nValue = 0;
    m_nPhase = kPhaseLeave;
    return;
  }

  const bool bUnranked = std::all_of(m_RankPos.begin(), m_RankPos.end(), [](int32_t n) { return n == -1; });
  // The hint for the ranking key shows only while that key is of use: manual mode, entry not yet
  // done and at least one rank reached.
  if (bAuto || m_bRankDone || bUnranked || !bManualRank) {
    Draw(0, 1, 0, 1);
  } else {
    Draw(0, 1, 0, 0);
    DrawHint(SystemText(28));
  }
  if (g_RunStage.m_bTextClear) {
    const int32_t nOld = m_nBanner1;
    // Four per frame takes the counter to 200 in 50 frames. The interlace value falls from 96 to 4
    // over the first 24 of them (counter 0 to 92), then the word is drawn plainly. Without the
    // clear text the counter jumps to 200 at once.
    if (m_nBanner1 < kResultReady) m_nBanner1 += 4;
    const cSurfaceRef back = BackBufferSurface();
    const cSurfaceRef word = OffScreenSurface(kSheetWord);
    if (nOld < 96)
      BltInterlace(back, 256, 192, 128, 32, 4, 96 - nOld, word, 0, 64, 1, 0);
    else
      DrawSink().Blt(back, 256, 192, 128, 32, word, 0, 64, 1);
  } else {
    m_nBanner1 = kResultReady;
  }
  if (m_nBanner1 >= kResultReady && g_SceneMgr.g_bRankingOn && !bAuto) {
    cBoardView view;
    view.nGameType = g_SceneMgr.g_nGameMode;
    DrawStatus(BackBufferSurface(), 336, 224, m_RankPos, view);
  }
}

void cSceneStage::MissMenu() {
  std::vector<cCmd> vMenu(2);
  ReplaySaveKey(ReplayPlayback());
  for (size_t i = 0; i < vMenu.size(); ++i) {
    vMenu[i].m_bEnable = 1;
    vMenu[i].m_strText = SystemText(23 + i);
  }
  if (m_nValue == 0) {
    g_MenuCursor.m_pTop->nColumn = 0;
    g_MenuCursor.m_pTop->nRow = 0;
    m_nValue = 1;
  }
  cInput& input = MenuInput();
  const int nRow = MoveMenuCursor(input, vMenu);
  if (input.m_wButton & kButtonDecide) {
    PlaySE(kSeDecide);
    // Both entries are always enabled, so here the row is the entry number.
    if (nRow == 0) {
      StartStage(1, 0);
      m_nPhase = kPhaseBanner;
    } else {
      g_SceneMgr.g_bLeftStage = 1;
      g_SceneMgr.m_nNext = kSceneWorldMap;
      m_nValue = 0;
      m_nPhase = kPhaseLeave;
    }
    return;
  }
  Draw(0, 1, 0, 1);
  DrawMenu(vMenu);
}

void cSceneStage::GameOver() {
  if (CheckPauseKey()) {
    m_nValue = 0;
    m_nPhase = kPhasePause;
    return;
  }
  ReplaySaveKey(ReplayPlayback());
  if (MenuInput().m_wButton & kButtonDecide) {
    PlaySE(kSeDecide);
    m_nPhase = kPhaseLeave;
    g_SceneMgr.m_nNext = kSceneMenu;
    return;
  }
  Draw(0, 1, 0, 1);
  if (g_RunStage.m_bTextGameOver)
    DrawSink().Blt(BackBufferSurface(), 248, 224, 144, 32, OffScreenSurface(kSheetWord), 0, 96, 1);
}

void cSceneStage::Leave() {
  // Nothing below runs until the fade is complete, so the scene change happens once, on the last
  // frame.
  if (!FadeOutStep(g_SceneMgr.m_nFadeSteps)) return;
  ClearTimedObjects();
  DrawSink().FillRect(BackBufferSurface(), 0, 0, 640, 480, 16);
  if (g_SceneMgr.m_bBackToTitle) g_SceneMgr.m_nNext = kSceneMenu;
  if ((g_SceneMgr.g_nTitleChoice == 3 && !g_SaveData.m_bNumbered) || g_bFreeStage) {
    g_SaveData.m_bNumbered = 0;
    // OpenStage resolves the name into g_strStagePath: read from a copy.
    const std::string strPath = g_strStagePath;
    if (OpenStage(strPath.c_str(), 0) != kStageLoadDone) PlatformCloseMainWindow(true);
  }
  g_SceneMgr.m_nFrameRate = 60;
  g_SceneMgr.m_nCurrent = g_SceneMgr.m_nNext;
  // Enter compares this with its own scene type to choose between a full load and the shorter
  // reload.
  g_SceneMgr.m_nPrevious = kSceneStage;
  m_nPhase = -1;
}

void cSceneStage::ResetPlay() {
  const int bPlayback = ReplayPlayback();
  cSaveData& progress = g_SaveData;
  progress.m_nScore = 0;
  m_StartPos = cStartPos();
  m_ScrollX.m_dPos = 0.0;
  m_ScrollY.m_dPos = 0.0;
  m_nValue = 0;
  m_nBanner1 = 0;
  m_nBanner2 = 0;
  m_bKeyLatch = 0;
  m_nTimeLeft = 0;
  m_bRankDone = 0;
  ClearTimedObjects();
  // During playback the replay record and its save data are the source of the run, so they are
  // kept.
  if (!bPlayback) {
    g_ReplayCur.Clear();
    g_SaveDataCur = cSaveData();
  }
  if (g_bFreeStage) progress.m_nStageNo = 1;
  if (g_SceneMgr.g_bRankingOn)
    LoadRanking(g_RankingSet, g_SceneMgr.g_nGameMode, progress.m_strRankName, progress.m_nWorldPart,
                progress.m_nStagePart);
}

// The infinite marker is tested before the count, so it is never decremented. With 1 life left the
// call returns 1 and leaves 0; the next returns 0 and changes nothing.
int cSceneStage::UseLife(cSaveData& progress) {
  if (g_bFreeStage) return 1;
  if (progress.m_nLives == kLivesInfinite) return 1;
  if (progress.m_nLives <= 0) return 0;
  --progress.m_nLives;
  return 1;
}

int cSceneStage::CheckPauseKey() {
  if (!g_SystemData.m_bSpacePause || !KeyHeld(kVkSpace)) return 0;
  PlaySE(kSeMenuOpen);
  // Saves the place to return to but leaves the phase alone: the caller then sets m_nValue to 0
  // and switches to kPhasePause. Clearing m_nValue before this call would lose the sub-step.
  m_nSavedPhase = m_nPhase;
  m_nSavedStep = m_nValue;
  return 1;
}

int cSceneStage::RunPauseFrameLoop() {
  return StageHost().RunPauseLoop(*this);
}
