/*
 * Runs the save menu as a set of phases that share one cursor stack. Main shows the commands;
 * choosing one pushes a cursor level and moves to that command's phase. A question phase sets
 * itself up while m_nValue is kSaveStepEnter, and BackToCommands pops the level and restores that
 * value, so each visit starts afresh. Everything is drawn straight onto the back buffer in each
 * frame, with no surface kept between frames. g_SaveData is the record being saved, from the slot
 * list or when auto-save is switched on.
 */
#include "game/shell/scene_save.h"

#include <algorithm>
#include <new>
#include <string>

#include "base/mb_text.h"
#include "data_model/system_data.h"
#include "framework/windows/menu_cursor.h"
#include "game/graphics/draw_sink.h"
#include "game/graphics/offscreen_table.h"
#include "game/objects/input.h"
#include "game/records/save_data.h"
#include "game/records/save_slot.h"
#include "game/shell/flash_colors.h"
#include "game/shell/list_rows.h"
#include "game/shell/menu_host.h"
#include "game/shell/menu_scene.h"
#include "game/shell/scene_fade.h"
#include "game/shell/scene_mgr.h"
#include "game/shell/sound_requests.h"
#include "game/shell/word_menu.h"

namespace {

// The order is fixed from two sides: Main adds 2 to a command number to get its phase, so commands
// 0 to 3 must match kSavePhaseSlot to kSavePhaseToTitle, and the list given to SetPhases must run
// the same way.
enum : int32_t {
  kSavePhaseFadeIn = 0,
  kSavePhaseMain,
  kSavePhaseSlot,
  kSavePhaseAutoSave,
  kSavePhaseBackToMap,
  kSavePhaseToTitle,
  kSavePhaseLeave,
};
// Substates of the question phases.
enum : int32_t { kSaveStepEnter = 0, kSaveStepChoose, kSaveStepConfirm };
// This has the same number as kSaveStepConfirm. They do not clash, because only AutoSaveMenu uses
// this one and only SaveSlotMenu the other.
const int32_t kSaveStepNoSlot = 2;

// Words of the questions.
const int kWordTotal = 4;
// Each two-answer question names its first word and takes the next one too, so 12 also uses 13.
// The first word is cursor row 0, the second row 1.
const int kWordConfirm = 12;   // "セーブする", "やっぱりやめる"
const int kWordAutoSave = 14;  // "オートセーブＯＮ", "オートセーブＯＦＦ"
const int kWordNoSlot = 16;
const int kWordToTitle = 17;  // "タイトルへ戻る", "やっぱりやめる"

const int kSaveSheets[] = {kOffScreenWindow, kOffScreenAccessory};
const int kSaveSheetCount = static_cast<int>(sizeof(kSaveSheets) / sizeof(kSaveSheets[0]));

const int kSaveRow = 16;
const int kCentreX = 320;
const int kSaveClearColor = 16;
const int kSaveBorderColor = 240;
// The cursor pictures of the accessory sheet: the moving one and the one
// that marks the row a question is about.
const int kCursorSx = 64;
const int kMarkSx = 80;

void ClearBack() {
  DrawSink().FillRect(BackBufferSurface(), 0, 0, 640, 480, kSaveClearColor);
}

void DrawCursorAt(const cCursorRec& at, int sx) {
  DrawSink().Blt(BackBufferSurface(), at.nX, at.nY, 16, 16, OffScreenSurface(kOffScreenAccessory), sx, 0, 1);
}

int SlotCount() {
  return static_cast<int>(g_vSlotList.size());
}

// A fresh top level of the cursor on nRow.
void ZeroTop(int32_t nRow) {
  *g_MenuCursor.m_pTop = cCursorRec();
  // Set after the reset, which would otherwise wipe the row.
  g_MenuCursor.m_pTop->nRow = nRow;
}

}  // namespace

cScene* NewSceneSave() {
  return new (std::nothrow) cSceneSave();
}

cSceneSave::cSceneSave() {
  SetPhases<cSceneSave>({&cSceneSave::Main, &cSceneSave::SaveSlotMenu, &cSceneSave::AutoSaveMenu,
                         &cSceneSave::BackToMap, &cSceneSave::ToTitleMenu});
}

cSceneSave::~cSceneSave() {
  MenuHost().ReleaseOffScreens(kSaveSheets, kSaveSheetCount);
}

void cSceneSave::Enter() {
  ResetFades();
  PlayScreenMusic(1);
  if (!MenuHost().LoadOffScreens(kSaveSheets, kSaveSheetCount)) MenuHost().PostClose();
  const std::vector<int> vList = EnabledCommandList(g_SystemData.m_vMapMenu, kMaxEntries);
  m_nEntries = static_cast<int32_t>(vList.size());
  std::copy(vList.begin(), vList.end(), m_nEntry);
  g_MenuCursor.Reset();
  m_nValue = kSaveStepEnter;
}

void cSceneSave::Draw() {
  ClearBack();
  DrawCommands();
  DrawTotal();
  UpdateFlashColors();
}

void cSceneSave::DrawCommands() {
  // The box is as wide as the longest caption plus one column for the cursor. With 6 letters it is
  // (6 + 1) * 16 = 112 wide, and the text starts 16 to the right of kMenuX.
  int nChars = 0;
  for (int i = 0; i < m_nEntries; ++i)
    nChars = std::max(nChars, CountMbChars(CommandCaption(g_SystemData.m_vMapMenu, m_nEntry[i])));
  cDrawSink& sink = DrawSink();
  sink.BltFrame(BackBufferSurface(), kMenuX, kMenuY, (nChars + 1) * kSaveRow, m_nEntries * kSaveRow,
                OffScreenSurface(kOffScreenWindow), 1, kSaveBorderColor);
  for (int i = 0; i < m_nEntries; ++i)
    sink.DrawString(BackBufferSurface(), kFont16, kMenuX + kSaveRow, kMenuY + kSaveRow * i,
                  CommandCaption(g_SystemData.m_vMapMenu, m_nEntry[i]));
}

void cSceneSave::DrawTotal() {
  const int32_t nTotal = g_SaveData.m_nTotalScore;
  // A total of zero or less is not shown, even when the system data asks for it.
  if (!g_SystemData.m_bStoryTotal || nTotal <= 0) return;
  const std::string strText = MenuWord(kWordTotal) + std::to_string(nTotal);
  // The word and the digits each take 16 per character. A word of 5 with the total 1234 makes 9 *
  // 16 = 144, so the frame starts at 320 - 72 = 248.
  const int w = (CountMbChars(MenuWord(kWordTotal)) + static_cast<int>(std::to_string(nTotal).size())) * kSaveRow;
  cDrawSink& sink = DrawSink();
  sink.DrawFrame(BackBufferSurface(), kFont16, kCentreX - w / 2, kTotalY, w, kSaveRow);
  sink.DrawString(BackBufferSurface(), kFont16, kCentreX - w / 2, kTotalY, strText);
}

void cSceneSave::FadeIn() {
  Draw();
  // The cursor is drawn at the first row by hand, since MoveListCursor runs only from Main on.
  DrawSink().Blt(BackBufferSurface(), kMenuX, kMenuY, 16, 16, OffScreenSurface(kOffScreenAccessory), kCursorSx, 0,
                 1);
  if (FadeInStep(g_SceneMgr.m_nFadeSteps)) m_nPhase = kSavePhaseMain;
}

void cSceneSave::Main() {
  const cInput& input = MoveListCursor(kMenuX, kMenuY, kSaveRow, m_nEntries);
  if (input.m_wButton & kButtonDecide) {
    PlaySE(kSeDecide);
    // The command is read before Push, while the command list is still the top level. Command 1,
    // for example, leads to phase 3, the auto-save question.
    m_nPhase = CursorCommand(m_nEntry, m_nEntries) + 2;
    g_MenuCursor.Push(0);
    return;
  }
  if (input.m_wButton & kButtonCancel) {
    PlaySE(kSeCancel);
    // Cancel goes the same way as the map command but pushes no level. BackToMap pops none, so it
    // serves both.
    m_nPhase = kSavePhaseBackToMap;
    return;
  }
  Draw();
  DrawCursorAt(*g_MenuCursor.m_pTop, kCursorSx);
}

// Undoes the Push of Main. m_nValue must return to kSaveStepEnter, or the next question would skip
// its setup and keep this one's cursor row.
void cSceneSave::BackToCommands() {
  g_MenuCursor.Pop(cMenuCursor::kPopKeep);
  m_nValue = kSaveStepEnter;
  m_nPhase = kSavePhaseMain;
}

void cSceneSave::DrawSlots() {
  ClearBack();
  DrawSlotList(BackBufferSurface(), kSlotX, kSlotY, g_vSlotList, m_nSlotTop, m_nSlotRows);
}

void cSceneSave::DrawQuestion(int x, int y, int nFirstWord) {
  ClearBack();
  DrawWordMenu(BackBufferSurface(), x, y, nFirstWord, 2, 1);
}

void cSceneSave::SaveSlotMenu() {
  if (m_nValue == kSaveStepEnter) {
    // A damaged slot number opens the list at its top, as a record without
    // a slot does.
    ZeroTop(SlotInUse(g_SaveData.m_nSlot, SlotCount()));
    ReadSlotList(g_vSlotList);
    m_nSlotRows = SlotListRows(SlotCount());
    m_nSlotTop = g_MenuCursor.m_pTop->nRow;
    m_nValue = kSaveStepChoose;
  }
  cInput& input = PlayerInput(g_vInput);
  if (m_nValue == kSaveStepChoose) {
    g_MenuCursor.Scroll(input.m_wDir, 1, &m_nSlotTop, kSlotY, kSaveRow, kSlotX, m_nSlotRows, SlotCount(), 1);
    PlayCursorSound(input.m_wDir, 3);
    if (input.m_wButton & kButtonDecide) {
      PlaySE(kSeDecide);
      g_MenuCursor.Push(0);
      // The question opens on the second answer, the one that refuses, so pressing decide twice
      // does not overwrite a slot.
      g_MenuCursor.m_pTop->nRow = 1;
      m_nValue = kSaveStepConfirm;
    } else if (input.m_wButton & kButtonCancel) {
      PlaySE(kSeCancel);
      BackToCommands();
    } else {
      DrawSlots();
      DrawCursorAt(*g_MenuCursor.m_pTop, kCursorSx);
    }
    return;
  }
  // The left edge comes from the words themselves and is used for both the cursor and the box,
  // which keeps them together.
  const int x = GetWordMenuLeft(kCentreX, kWordConfirm, 2, 1);
  MoveListCursor(x, kConfirmY, kSaveRow, 2);
  const bool bDecide = (input.m_wButton & kButtonDecide) != 0;
  if (bDecide && g_MenuCursor.m_pTop->nRow == 0) {
    // The slot is the row of the list, the level below; the record names
    // its slot before it is written into it.
    g_SaveData.m_nSlot = g_MenuCursor.m_pBelow != nullptr ? g_MenuCursor.m_pBelow->nRow : 0;
    // The result of the write is told only by the sound; success and failure both lead back to the
    // list.
    PlaySE(SaveSlot(g_SaveData.m_nSlot) ? kSeSave : kSeError);
  } else if (bDecide) {
    PlaySE(kSeDecide);
  } else if (input.m_wButton & kButtonCancel) {
    PlaySE(kSeCancel);
  } else {
    DrawSlots();
    DrawWordMenu(BackBufferSurface(), x, kConfirmY, kWordConfirm, 2, 1);
    if (g_MenuCursor.m_pBelow != nullptr) DrawCursorAt(*g_MenuCursor.m_pBelow, kMarkSx);
    DrawCursorAt(*g_MenuCursor.m_pTop, kCursorSx);
    return;
  }
  // Saving, refusing and cancelling all end here. Popping one level puts the cursor back on the
  // slot row, and another cancel from there returns to the commands.
  g_MenuCursor.Pop(cMenuCursor::kPopKeep);
  m_nValue = kSaveStepChoose;
}

void cSceneSave::AutoSaveMenu() {
  const int nSlot = SlotInUse(g_SaveData.m_nSlot, SlotCount());
  if (m_nValue == kSaveStepEnter) {
    // The cursor opens on the answer that matches the present switch: row 0 for on, row 1 for off.
    ZeroTop(g_SaveData.m_bAutoSave ? 0 : 1);
    // Auto-save needs a slot to write to. A negative nSlot means there is none, and then only a
    // notice is shown, which either button closes.
    m_nValue = nSlot < 0 ? kSaveStepNoSlot : kSaveStepChoose;
  }
  cInput& input = PlayerInput(g_vInput);
  if (m_nValue == kSaveStepNoSlot) {
    if (input.m_wButton & (kButtonDecide | kButtonCancel)) {
      PlaySE((input.m_wButton & kButtonDecide) ? kSeDecide : kSeCancel);
      BackToCommands();
      return;
    }
    ClearBack();
    const int nChars = CountMbChars(MenuWord(kWordNoSlot));
    DrawWordMenu(BackBufferSurface(), WordBoxLeft(kCentreX, nChars, 0), kNoSlotY, kWordNoSlot, 1, 0);
    return;
  }
  const int x = GetWordMenuLeft(kCentreX, kWordAutoSave, 2, 1);
  MoveListCursor(x, kAutoSaveY, kSaveRow, 2);
  if (input.m_wButton & kButtonDecide) {
    PlaySE(kSeDecide);
    if (g_MenuCursor.m_pTop->nRow == 0) {
      // The slot keeps the switch it was saved with.
      g_SaveData.m_bAutoSave = 1;
      // The switch has to be set before this call, so that the saved record already carries it.
      SaveSlot(nSlot);
    } else {
      // Switching off changes the record in memory only; no slot is written here.
      g_SaveData.m_bAutoSave = 0;
    }
    BackToCommands();
    return;
  }
  if (input.m_wButton & kButtonCancel) {
    PlaySE(kSeCancel);
    BackToCommands();
    return;
  }
  DrawQuestion(x, kAutoSaveY, kWordAutoSave);
  DrawCursorAt(*g_MenuCursor.m_pTop, kCursorSx);
}

// Passes straight on to Leave in one frame, without drawing anything.
void cSceneSave::BackToMap() {
  m_nValue = kSaveStepEnter;
  g_SceneMgr.m_nNext = kSceneWorldMap;
  m_nPhase = kSavePhaseLeave;
}

void cSceneSave::ToTitleMenu() {
  if (m_nValue == kSaveStepEnter) {
    // This question too opens on the refusing answer, so that the title is not reached by a second
    // press of decide.
    ZeroTop(1);
    m_nValue = kSaveStepChoose;
  }
  const int x = GetWordMenuLeft(kCentreX, kWordToTitle, 2, 1);
  const cInput& input = MoveListCursor(x, kToTitleY, kSaveRow, 2);
  if ((input.m_wButton & kButtonDecide) && g_MenuCursor.m_pTop->nRow == 0) {
    PlaySE(kSeDecide);
    g_SceneMgr.m_nNext = kSceneMenu;
    m_nPhase = kSavePhaseLeave;
    return;
  }
  // Decide on row 1 and cancel on either row both mean staying; only the sound tells them apart.
  if (input.m_wButton & (kButtonDecide | kButtonCancel)) {
    PlaySE((input.m_wButton & kButtonDecide) ? kSeDecide : kSeCancel);
    BackToCommands();
    return;
  }
  DrawQuestion(x, kToTitleY, kWordToTitle);
  DrawCursorAt(*g_MenuCursor.m_pTop, kCursorSx);
}

void cSceneSave::Leave() {
  if (!FadeOutAndClear()) return;
  // The cursor stack stays; the scene runs Enter again when it comes back.
  g_SceneMgr.m_nPrevious = kSceneSave;
  // m_nNext was set by BackToMap or ToTitleMenu before this phase began. The phase of -1 is none
  // of the numbers above, so no phase of this scene is left selected.
  g_SceneMgr.m_nCurrent = g_SceneMgr.m_nNext;
  m_nPhase = -1;
}
