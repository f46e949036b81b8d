/*
 * Runs the list of challenge worlds, from which a world's first stage is loaded and started. The
 * list, the scores and, when switched on, the ranking are drawn onto one board surface, which each
 * frame copies to the back buffer under the cursor. Anything that alters the board's contents, a
 * cursor move or a ranking key, must therefore call DrawBoard again. Moving to a world goes
 * through SelectWorld, which records its stage in g_SaveData and loads its ranking. StartWorld
 * stores the list position in g_SceneMgr, and Enter takes it up again.
 */
#include "game/shell/scene_select.h"

#include <algorithm>
#include <new>

#include "base/guarded_access.h"
#include "base/mb_text.h"
#include "base/report.h"
#include "data_model/data_path.h"
#include "data_model/globals.h"
#include "data_model/system_data.h"
#include "framework/windows/menu_cursor.h"
#include "game/graphics/offscreen_table.h"
#include "game/objects/input.h"
#include "game/records/ranking.h"
#include "game/records/ranking_draw.h"
#include "game/records/save_data.h"
#include "game/shell/flash_colors.h"
#include "game/shell/list_rows.h"
#include "game/shell/menu_host.h"
#include "game/shell/menu_scene.h"
#include "game/shell/scene_fade.h"
#include "game/shell/scene_menu.h"
#include "game/shell/scene_mgr.h"
#include "game/shell/sound_requests.h"
#include "game/shell/stage_load.h"
#include "game/shell/word_menu.h"

namespace {

enum : int32_t { kSelectPhaseFadeIn = 0, kSelectPhaseMain, kSelectPhaseLeave };

const int kChallengeMode = 1;

const int kWordWorld = 0;
const int kWordHiScore = 3;
const int kSelectWordTotal = 4;

const int kSelectSheets[] = {kOffScreenAccessory, kOffScreenWindow};
const int kSelectSheetCount = static_cast<int>(sizeof(kSelectSheets) / sizeof(kSelectSheets[0]));

const cSurfaceRef kBoard = SceneSurface(0);

// Asks about the challenge mode itself, whatever g_nGameMode holds. The ranking view and both
// ranking keys depend on the answer.
bool ChallengeRanks() {
  return VecAtFw(g_SystemData.m_vRanking, kChallengeMode).m_bRanking != 0;
}

int Digits(int32_t n) {
  return static_cast<int>(std::to_string(n).size());
}

}  // namespace

// Worlds count from 1 and are padded to two digits: world 3 gives "03-1" and world 12 gives "12-1"
// between the path and the file kind.
std::string ChallengeStageName(int nWorld) {
  std::string strName;
  return StrFormat(strName, "%s%02d-1.%s", g_DataPath.At(kPathChallengeStage), nWorld,
                   g_strFileKind.At(kFileStage));
}

cScene* NewSceneSelect() {
  return new (std::nothrow) cSceneSelect();
}

cSceneSelect::cSceneSelect() {
  SetPhases<cSceneSelect>({&cSceneSelect::Main});
}

cSceneSelect::~cSceneSelect() {
  MenuHost().ReleaseOffScreens(kSelectSheets, kSelectSheetCount);
  DrawSink().ReleaseSurface(kBoard);
}

void cSceneSelect::Enter() {
  ResetFades();
  PlayScreenMusic(2);
  if (!MenuHost().LoadOffScreens(kSelectSheets, kSelectSheetCount)) MenuHost().PostClose();
  g_MenuCursor.Reset();
  cSceneMgr& mgr = g_SceneMgr;
  // Set before UpdateCounts, which fits the remembered top to the present number of worlds.
  m_nTop = mgr.m_nSelectTop;
  UpdateCounts();
  // The remembered row of a longer list comes back into this one.
  int32_t& nRow = g_MenuCursor.m_pTop->nRow;
  // A remembered row 9 in a list of 6 worlds becomes row 5. The inner max keeps the upper bound at
  // 0 for an empty list, since std::clamp needs bounds in order.
  nRow = std::clamp(mgr.m_nSelectRow, 0, std::max(m_nWorlds - 1, 0));
  // Comes before BuildBoard, because the board may show the ranking loaded here.
  SelectWorld(nRow + 1);
  BuildBoard();
  // Ranking keys still down from the screen before start as held, so they do not count as new
  // presses in the first frame.
  m_wHeld = static_cast<uint16_t>(PlayerInput(g_vInput).m_wButton & (kButtonBoard | kButtonGenre));
  m_nValue = 0;
}

void cSceneSelect::UpdateCounts() {
  m_nWorlds = SelectWorldCount(static_cast<int>(g_SystemData.m_bAllWorlds), ChallengeWorldCount(),
                               g_SaveData.m_nChalOpen);
  // The top goes in and comes back fitted to the count, so m_nTop, m_nRows and m_nWorlds belong
  // together and are renewed together.
  const cListRows rows = ListRowsFrom(m_nWorlds, m_nTop);
  m_nTop = rows.nTop;
  m_nRows = rows.nRows;
}

void cSceneSelect::SelectWorld(int nWorld) {
  cSaveData& progress = g_SaveData;
  // The stage is recorded first, because the ranking is looked up by the world and stage parts
  // held in the same record.
  progress.RecordStage(ChallengeStageName(nWorld), 0, 0, 0);
  if (g_SceneMgr.g_bRankingOn)
    LoadRanking(g_RankingSet, g_SceneMgr.g_nGameMode, progress.m_strRankName, progress.m_nWorldPart,
                progress.m_nStagePart);
}

void cSceneSelect::BuildBoard() {
  cDrawSink& sink = DrawSink();
  sink.ReleaseSurface(kBoard);
  if (!sink.CreateSurface(kBoard, 640, 480, 0)) {
    MenuHost().PostClose();
    return;
  }
  DrawBoard(kBoard);
}

void cSceneSelect::DrawBoard(const cSurfaceRef& surface) {
  cDrawSink& sink = DrawSink();
  const cSystemData& system = g_SystemData;
  const cSaveData& progress = g_SaveData;
  sink.DrawFrame(surface, kFont32, 1, 1, 638, 478);
  const std::string& strCaption = CommandCaption(system.m_vTitleMenu, kTitleChallenge);
  sink.DrawString(surface, kFont32, 320 - 16 * CountMbChars(strCaption), 32, strCaption);

  const int32_t nTotal = progress.m_nTotalScore;
  if (system.m_bChalTotal && nTotal > 0) {
    const std::string& strWord = MenuWord(kSelectWordTotal);
    // Letters and digits are 16 wide here. A word of 4 with a total of three digits makes 7 * 16 =
    // 112, so the text starts at 320 - 56 = 264.
    const int w = (CountMbChars(strWord) + Digits(nTotal)) * 16;
    sink.DrawString(surface, kFont16, 320 - w / 2, 88, strWord + std::to_string(nTotal));
  }
  // The heading gives way to the ranking view, while the best scores in the rows below do not
  // depend on it.
  if (!progress.m_bRankView && system.m_bChalHiScore)
    sink.DrawString(surface, kFont32, 32, 128, "         " + MenuWord(kWordHiScore));

  UpdateCounts();
  const std::string& strWorld = MenuWord(kWordWorld);
  const int nChars = CountMbChars(strWorld);
  for (int i = 0; i < m_nRows; ++i) {
    const int y = kRowY + kRowStep * i;
    // The row is counted from the top of the visible part: with m_nTop at 2 the first row shows
    // world 3, whose record has index 2.
    const int nWorld = m_nTop + i + 1;
    sink.DrawString(surface, kFont32, 64, y, strWorld + std::to_string(nWorld));
    const cChalWorldRecord& record = VecAtFw(g_SaveData.m_vChalWorld, nWorld - 1);
    // The columns follow the length of the word. With 3 letters the number starts at 64 + 96 =
    // 160, the cleared mark stands at 224 and the score at 288, which leaves room for a number of
    // two digits.
    if (record.m_bCleared)
      sink.Blt(surface, (nChars + 4) * 32, y, 32, 32, OffScreenSurface(kOffScreenAccessory), 96, 0, 1);
    if (system.m_bChalHiScore)
      sink.DrawString(surface, kFont32, 32 * nChars + 192, y, std::to_string(record.m_nBest));
  }

  if (ChallengeRanks() && progress.m_bRankView) {
    cBoardView view;
    view.nGameType = g_SceneMgr.g_nGameMode;
    DrawRankingOf(g_RankingSet, surface, kBoardX, kBoardY, progress.m_nRankGenre, -1, view);
  }
}

void cSceneSelect::Draw() {
  cDrawSink& sink = DrawSink();
  // The board is drawn again if its surface was lost, before the copy would show it without its
  // picture.
  if (sink.TakeLost(kBoard)) DrawBoard(kBoard);
  sink.Blt(BackBufferSurface(), 0, 0, 640, 480, kBoard, 0, 0, 0);
  UpdateFlashColors();
}

void cSceneSelect::FadeIn() {
  if (PaletteDisplay()) DrawBoard(kBoard);
  Draw();
  if (FadeInStep(g_SceneMgr.m_nFadeSteps)) m_nPhase = kSelectPhaseMain;
}

void cSceneSelect::Main() {
  cInput& input = PlayerInput(g_vInput);
  // Scroll below relies on the counts, so they are renewed first.
  UpdateCounts();
  g_MenuCursor.Scroll(input.m_wDir, 1, &m_nTop, kRowY, kRowStep, kCursorX, m_nRows, m_nWorlds, 1);
  PlayCursorSound(input.m_wDir, 3);
  // The test is for a direction, not for a changed row, so the ranking is loaded and the board
  // drawn again even if the cursor stays where it was. The redraw also covers a scrolled m_nTop.
  if (input.m_wDir & (cMenuCursor::kLeft | cMenuCursor::kRight | cMenuCursor::kUp | cMenuCursor::kDown)) {
    SelectWorld(g_MenuCursor.m_pTop->nRow + 1);
    DrawBoard(kBoard);
  }
  // m_wHeld makes one press of a key that stays down; without it the ranking view would flip in
  // each frame. It is handled before the early returns below.
  const uint16_t wPressed = NewPresses(input.m_wButton, kButtonBoard | kButtonGenre, m_wHeld);
  if (input.m_wButton & kButtonDecide) {
    StartWorld();
    return;
  }
  if (input.m_wButton & kButtonCancel) {
    PlaySE(kSeCancel);
    // Unlike StartWorld, this way out does not store the row and the top of the list.
    g_SceneMgr.m_nNext = kSceneMenu;
    g_SceneMgr.m_nPrevious = kSceneSelect;
    m_nPhase = kSelectPhaseLeave;
    return;
  }
  RankingKeys(wPressed);
  Draw();
  const cCursorRec& at = *g_MenuCursor.m_pTop;
  DrawSink().Blt(BackBufferSurface(), at.nX, at.nY, 32, 32, OffScreenSurface(kOffScreenAccessory), 0, 0, 1);
}

void cSceneSelect::StartWorld() {
  const int nRow = g_MenuCursor.m_pTop->nRow;
  const std::string strName = ChallengeStageName(nRow + 1);
  // The load comes before any change to the progress record. Unless it succeeds the phase stays as
  // it is, and the list simply goes on in the next frame.
  const int nResult = StageLoad(strName.c_str(), 1, &g_RunStage, &g_PlayerChara);
  // A quit during the read goes on as a quit, without a word.
  if (nResult == kStageLoadAborted) return;
  if (nResult != kStageLoadDone) {
    PlaySE(kSeError);
    ErrBox("ステージファイル %s が読み込めません！", strName.c_str());
    return;
  }
  PlaySE(kSeDecide);
  cSaveData& progress = g_SaveData;
  progress.RecordStage(g_strStagePath, 0, 0, 0);
  progress.m_nStageNo = 1;
  progress.m_nWorldNo = nRow + 1;
  SetModeLives(progress, kChallengeMode);
  // The play goes on through the world's numbered stages.
  progress.m_bNumbered = 1;
  cSceneMgr& mgr = g_SceneMgr;
  // Kept for the next Enter, so that the list opens at this world again.
  mgr.m_nSelectRow = nRow;
  mgr.m_nSelectTop = m_nTop;
  mgr.m_nNext = kSceneStage;
  mgr.m_nPrevious = kSceneSelect;
  m_nPhase = kSelectPhaseLeave;
}

void cSceneSelect::RankingKeys(uint16_t wPressed) {
  cSaveData& progress = g_SaveData;
  const int nMode = g_SceneMgr.g_nGameMode;
  if (wPressed & kButtonBoard) {
    if (ChallengeRanks()) {
      PlaySE(kSePageTurn);
      progress.m_bRankView = progress.m_bRankView ? 0 : 1;
      DrawBoard(kBoard);
    } else {
      // Without a challenge ranking the key can only switch the view off, never on.
      progress.m_bRankView = 0;
    }
  }
  if ((wPressed & kButtonGenre) && ChallengeRanks()) {
    // With a single genre there is nothing to step to, so neither the sound nor the step happens.
    if (GenresUsed(nMode) >= 2) {
      PlaySE(kSePageTurn);
      StepRankingGenre(nMode, 1);
    }
    DrawBoard(kBoard);
  }
}

void cSceneSelect::Leave() {
  // False until the fade is over, so the scene is handed over once. By then Main or StartWorld has
  // set m_nNext.
  if (!FadeOutAndClear()) return;
  HandOverScene(kSceneSelect);
}
