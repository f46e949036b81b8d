/*
 * Runs the title menu from fade-in to hand-over. Main moves the cursor over the enabled commands,
 * and Decide either names the next scene and goes to the leave phase or opens a slot phase. The
 * slot phases share SlotInput, which draws the list and returns to Main on cancel; m_nValue tells
 * them whether the list has been read. The menu rows are kept on a surface of their own, built in
 * Enter and copied to the back buffer each frame.
 */
#include "game/shell/scene_menu.h"

#include <algorithm>
#include <new>

#include "base/mb_text.h"
#include "data_model/system_data.h"
#include "framework/windows/menu_cursor.h"
#include "game/graphics/draw_sink.h"
#include "game/graphics/offscreen_table.h"
#include "game/objects/input.h"
#include "game/objects/input_source.h"
#include "game/objects/replay_keys.h"
#include "game/records/save_data.h"
#include "game/records/save_slot.h"
#include "game/shell/flash_colors.h"
#include "game/shell/game_init.h"
#include "game/shell/menu_host.h"
#include "game/shell/menu_scene.h"
#include "game/shell/scene_fade.h"
#include "game/shell/scene_mgr.h"
#include "game/shell/sound_requests.h"
#include "game/shell/stage_load.h"

namespace {

// These are indexes into the table the constructor fills, so their order must match the list given
// to SetPhases, with FadeIn first and Leave last.
enum : int32_t { kPhaseFadeIn = 0, kPhaseMain, kPhaseNewGame, kPhaseContinue, kPhaseLeave };

const int kMenuSheets[] = {kOffScreenTitle, kOffScreenGameMode, kOffScreenAccessory, kOffScreenWindow};
const int kMenuSheetCount = static_cast<int>(sizeof(kMenuSheets) / sizeof(kMenuSheets[0]));

const int kRow = 32;      // a row of the window, and the indent of its captions
const int kSlotRow = 16;  // a row of the slot list
const int kBorderColor = 240;
const int kPictureCentre = 288;

const cSurfaceRef kWindow = SceneSurface(0);

int PictureWidth() {
  int32_t w = 0, h = 0;
  DrawSink().SurfaceSize(OffScreenSurface(kOffScreenGameMode), w, h);
  return w;
}

}  // namespace

// Gives null instead of throwing when memory runs out; the scene manager tests for that.
cScene* NewSceneMenu() {
  return new (std::nothrow) cSceneMenu();
}

cSceneMenu::cSceneMenu() {
  SetPhases<cSceneMenu>({&cSceneMenu::Main, &cSceneMenu::NewGameSlot, &cSceneMenu::ContinueSlot});
}

// The manager deletes this scene before it makes the next one, so the sheets and the window are
// released before the next scene loads its own.
cSceneMenu::~cSceneMenu() {
  MenuHost().ReleaseOffScreens(kMenuSheets, kMenuSheetCount);
  DrawSink().ReleaseSurface(kWindow);
}

void cSceneMenu::Enter() {
  // A stage that asked for the title has been left.
  g_SceneMgr.m_bBackToTitle = 0;
  ResetFades();
  PlayScreenMusic(0);
  // A failed load only posts the close; Enter runs to its end, so the frames until then still have
  // a list and a cursor.
  if (!MenuHost().LoadOffScreens(kMenuSheets, kMenuSheetCount)) MenuHost().PostClose();
  g_MenuCursor.Reset();

  const std::vector<int> vList = EnabledCommandList(g_SystemData.m_vTitleMenu, kMaxEntries);
  m_nEntries = static_cast<int32_t>(vList.size());
  // The array has room for kMaxEntries commands, so the list must not exceed the limit passed to
  // EnabledCommandList.
  std::copy(vList.begin(), vList.end(), m_nEntry);

  cCursorRec& cursor = *g_MenuCursor.m_pTop;
  if (g_bFreeStageBoot) {
    cursor.nRow = 0;
    // Both flags are cleared here, so the next visit to the title restores the last choice
    // instead.
    g_bFreeStageBoot = 0;
    g_bFreeStage = 0;
  } else {
    // The row of the last choice; a choice no row shows keeps its index
    // until the first move brings it back into the list.
    const int32_t nChoice = g_SceneMgr.g_nTitleChoice;
    cursor.nRow = nChoice;
    // Turns the command into its row: with commands 0, 2 and 5 enabled, choice 5 puts the cursor
    // on row 2.
    for (int i = 0; i < m_nEntries; ++i) {
      if (m_nEntry[i] == nChoice) cursor.nRow = i;
    }
  }
  // The rows start 32 pixels inside the window, so the pictures centre on 288 + 32 = 320, the
  // middle of the screen. A width of 200 gives x 188.
  if (g_SystemData.m_bTitleImage) m_nMenuX = kPictureCentre - PictureWidth() / 2;
  BuildWindow();
  m_nValue = 0;
}

void cSceneMenu::BuildWindow() {
  cDrawSink& sink = DrawSink();
  sink.ReleaseSurface(kWindow);
  // Stays 0 if the surface cannot be made, which keeps DrawItems and Draw away from it.
  m_bWindow = 0;
  if (g_SystemData.m_bTitleImage) {
    m_nWindowW = PictureWidth() + kRow;
  } else {
    int nChars = 0;
    for (int i = 0; i < m_nEntries; ++i)
      nChars = std::max(nChars, CountMbChars(CommandCaption(g_SystemData.m_vTitleMenu, m_nEntry[i])));
    // A 32-pixel indent and 2 pixels for the frame are added to the widest caption: 5 characters
    // give 5 * 32 + 34 = 194.
    m_nWindowW = nChars * kRow + 34;
  }
  m_nWindowH = m_nEntries * kRow + 2;
  if (!sink.CreateSurface(kWindow, m_nWindowW, m_nWindowH, 0)) {
    // Without its window the menu shows the title alone until the close.
    MenuHost().PostClose();
    return;
  }
  m_bWindow = 1;
  DrawItems();
}

void cSceneMenu::DrawItems() {
  if (!m_bWindow) return;
  cDrawSink& sink = DrawSink();
  if (g_SystemData.m_bTitleImage) {
    const int nWidth = PictureWidth();
    sink.FillRect(kWindow, 0, 0, m_nWindowW, m_nWindowH, 0);
    // The source row follows the command, not the list position: command 5 in row 2 is taken from
    // y 160 and drawn at y 64.
    for (int i = 0; i < m_nEntries; ++i)
      sink.Blt(kWindow, kRow, kRow * i, nWidth, kRow, OffScreenSurface(kOffScreenGameMode), 0, m_nEntry[i] * kRow,
               0);
    return;
  }
  sink.BltFrame(kWindow, 1, 1, m_nWindowW - 2, m_nWindowH - 2, OffScreenSurface(kOffScreenWindow), 1,
                kBorderColor);
  for (int i = 0; i < m_nEntries; ++i)
    sink.DrawString(kWindow, kFont32, kRow, kRow * i, CommandCaption(g_SystemData.m_vTitleMenu, m_nEntry[i]));
}

void cSceneMenu::Draw() {
  cDrawSink& sink = DrawSink();
  sink.Blt(BackBufferSurface(), 0, 0, 640, 480, OffScreenSurface(kOffScreenTitle), 0, 0, 0);
  if (m_bWindow) {
    // A restored surface has lost its contents, so the rows are drawn again before the window is
    // copied.
    if (sink.TakeLost(kWindow)) DrawItems();
    sink.Blt(BackBufferSurface(), m_nMenuX, m_nMenuY, m_nWindowW, m_nWindowH, kWindow, 0, 0, 1);
  }
  UpdateFlashColors();
}

void cSceneMenu::FadeIn() {
  if (PaletteDisplay()) DrawItems();
  Draw();
  if (FadeInStep(g_SceneMgr.m_nFadeSteps)) m_nPhase = kPhaseMain;
}

// The mode is also the index into the ranking switches; a mode outside that list turns ranking
// off.
void cSceneMenu::SetMode(int32_t nMode) {
  g_SceneMgr.g_nGameMode = nMode;
  const std::vector<cSysFlagSet>& v = g_SystemData.m_vRanking;
  g_SceneMgr.g_bRankingOn =
      nMode >= 0 && static_cast<size_t>(nMode) < v.size() ? static_cast<int32_t>(v[nMode].m_bRanking) : 0;
}

void cSceneMenu::Main() {
  const cInput& input = MoveListCursor(m_nMenuX, m_nMenuY, kRow, m_nEntries);
  if (input.m_wButton & kButtonDecide) {
    PlaySE(kSeDecide);
    const int nCommand = CursorCommand(m_nEntry, m_nEntries);
    // Stored before Decide acts on it: ReplayPlayback reads it during play, and Enter uses it to
    // find the row again.
    g_SceneMgr.g_nTitleChoice = nCommand;
    Decide(nCommand);
    // The new phase does its own drawing from the next frame on.
    if (m_nPhase != kPhaseMain) return;
  }
  // A request that chose nothing leaves the menu as it was.
  Draw();
  const cCursorRec& at = *g_MenuCursor.m_pTop;
  DrawSink().Blt(BackBufferSurface(), at.nX, at.nY, 32, 32, OffScreenSurface(kOffScreenAccessory), 0, 0, 1);
}

// A command takes effect through the phase it sets. Free play and replay set the mode before their
// request, and if nothing was chosen the phase stays at Main while that mode remains set.
void cSceneMenu::Decide(int nCommand) {
  cSceneMgr& mgr = g_SceneMgr;
  switch (nCommand) {
    case kTitleNewGame:
    case kTitleContinue:
      SetMode(0);
      // The slot list works on a cursor record of its own; cancelling pops it and returns to the
      // menu's.
      g_MenuCursor.Push(0);
      // Makes the slot phase read the list on its first frame.
      m_nValue = 0;
      m_nPhase = nCommand == kTitleNewGame ? kPhaseNewGame : kPhaseContinue;
      break;
    case kTitleChallenge:
      SetMode(1);
      // Without a challenge save to load, play starts from empty progress sized for the
      // challenge's worlds.
      if (!LoadChallenge()) ResetProgress(g_SaveData, ChallengeWorldCount());
      mgr.m_nNext = kSceneSelect;
      m_nPhase = kPhaseLeave;
      break;
    case kTitleFree:
      SetMode(2);
      if (RequestStageFile() == 1) {
        mgr.m_nNext = kSceneStage;
        m_nPhase = kPhaseLeave;
      }
      break;
    case kTitleReplay:
      SetMode(3);
      if (ReplayLoadRequest() == 1) {
        mgr.m_nNext = kSceneStage;
        m_nPhase = kPhaseLeave;
      }
      break;
    case kTitleOptions:
      mgr.m_nNext = kSceneOption;
      m_nPhase = kPhaseLeave;
      break;
    case kTitleQuit:
      MenuHost().PostClose();
      break;
    default:
      break;
  }
}

// A result of -1 means the frame is finished, by drawing or by cancelling. With a slot number
// nothing has been drawn yet, and the caller must refuse the slot or leave.
int cSceneMenu::SlotInput() {
  cInput& input = PlayerInput(g_vInput);
  const int nCount = static_cast<int>(g_vSlotList.size());
  // With 12 slots 10 rows show and the list scrolls; with 4 only 4 rows are used.
  m_nSlotRows = std::min(nCount, kMaxSlotRows);
  g_MenuCursor.Scroll(input.m_wDir, 1, &m_nSlotTop, kSlotY, kSlotRow, kSlotX, m_nSlotRows, nCount, 1);
  PlayCursorSound(input.m_wDir, 3);
  if (input.m_wButton & kButtonDecide) {
    const int nSlot = g_MenuCursor.m_pTop->nRow;
    // An empty list has no valid row, so the decide button is ignored there and cancel still
    // works.
    if (nSlot >= 0 && nSlot < nCount) return nSlot;
  }
  if (input.m_wButton & kButtonCancel) {
    PlaySE(kSeCancel);
    g_MenuCursor.Pop(cMenuCursor::kPopKeep);
    m_nPhase = kPhaseMain;
    m_nValue = 0;
    return -1;
  }
  DrawSlots();
  return -1;
}

void cSceneMenu::DrawSlots() {
  cDrawSink& sink = DrawSink();
  sink.Blt(BackBufferSurface(), 0, 0, 640, 480, OffScreenSurface(kOffScreenTitle), 0, 0, 0);
  UpdateFlashColors();
  DrawSlotList(BackBufferSurface(), kSlotX, kSlotY, g_vSlotList, m_nSlotTop, m_nSlotRows);
  const cCursorRec& at = *g_MenuCursor.m_pTop;
  sink.Blt(BackBufferSurface(), at.nX, at.nY, 16, 16, OffScreenSurface(kOffScreenAccessory), 64, 0, 1);
}

void cSceneMenu::OpenSlotList() {
  ReadSlotList(g_vSlotList);
  *g_MenuCursor.m_pTop = cCursorRec();
  m_nSlotTop = 0;
  // Marks the list as read; otherwise each frame would read it again and put the cursor back at
  // the top.
  m_nValue = 1;
}

void cSceneMenu::RefuseSlot() {
  PlaySE(kSeError);
  // SlotInput returned before drawing, so the list is drawn here to complete the frame.
  DrawSlots();
}

void cSceneMenu::NewGameSlot() {
  if (m_nValue == 0) {
    // With slot selection off, the game starts at once and no slot or automatic saving is set
    // here.
    if (!g_SystemData.m_bNewGameSelect) {
      StartNewProgress();
      g_SceneMgr.m_nNext = kSceneWorldMap;
      m_nPhase = kPhaseLeave;
      return;
    }
    OpenSlotList();
  }
  const int nSlot = SlotInput();
  if (nSlot < 0) return;
  // A new game accepts only an unused slot, so it cannot take over an existing save.
  if (g_vSlotList[static_cast<size_t>(nSlot)].m_bUsed) {
    RefuseSlot();
    return;
  }
  PlaySE(kSeDecide);
  StartNewProgress();
  // Set after StartNewProgress so that preparing the new record cannot undo the slot choice.
  g_SaveData.m_bAutoSave = 1;
  g_SaveData.m_nSlot = nSlot;
  g_SceneMgr.m_nNext = kSceneWorldMap;
  m_nPhase = kPhaseLeave;
}

// A used slot is loaded as part of the test, so progress is already in place when the scene
// leaves.
void cSceneMenu::ContinueSlot() {
  if (m_nValue == 0) OpenSlotList();
  const int nSlot = SlotInput();
  if (nSlot < 0) return;
  // A slot that no longer reads whole is refused like an empty one.
  if (!g_vSlotList[static_cast<size_t>(nSlot)].m_bUsed || !LoadSlot(nSlot)) {
    RefuseSlot();
    return;
  }
  PlaySE(kSeDecide);
  g_SceneMgr.m_nNext = kSceneWorldMap;
  m_nPhase = kPhaseLeave;
}

void cSceneMenu::Leave() {
  // Repeats each frame until the fade is complete; only then does the current scene type change.
  if (!FadeOutAndClear()) return;
  HandOverScene(kSceneMenu);
}
