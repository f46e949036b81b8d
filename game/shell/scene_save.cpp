#include "game/shell/scene_save.h"

#include <algorithm>
#include <new>
#include <string>

#include "data_model/system_data.h"
#include "framework/mb_text.h"
#include "framework/menu_cursor.h"
#include "game/graphics/draw_sink.h"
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

enum : int32_t {
  kPhaseFadeIn = 0,
  kPhaseMain,
  kPhaseSlot,
  kPhaseAutoSave,
  kPhaseBackToMap,
  kPhaseToTitle,
  kPhaseLeave,
};
// Substates of the question phases.
enum : int32_t { kStepEnter = 0, kStepChoose, kStepConfirm };
const int32_t kStepNoSlot = 2;

// Words of the questions.
const int kWordTotal = 4;
const int kWordConfirm = 12;   // "セーブする", "やっぱりやめる"
const int kWordAutoSave = 14;  // "オートセーブＯＮ", "オートセーブＯＦＦ"
const int kWordNoSlot = 16;
const int kWordToTitle = 17;  // "タイトルへ戻る", "やっぱりやめる"

const int kSheetWindow = 46;
const int kSheetAccessory = 50;
const int kSheets[] = {kSheetWindow, kSheetAccessory};
const int kSheetCount = static_cast<int>(sizeof(kSheets) / sizeof(kSheets[0]));

const int kRow = 16;
const int kCentreX = 320;
const int kClearColor = 16;
const int kBorderColor = 240;
// The cursor pictures of the accessory sheet: the moving one and the one
// that marks the row a question is about.
const int kCursorSx = 64;
const int kMarkSx = 80;

const uint16_t kDecide = 1;
const uint16_t kCancel = 2;

void ClearBack() {
  DrawSink().FillRect(BackBufferSurface(), 0, 0, 640, 480, kClearColor);
}

void DrawCursorAt(const cCursorRec& at, int sx) {
  DrawSink().Blt(BackBufferSurface(), at.nX, at.nY, 16, 16, OffScreenSurface(kSheetAccessory), sx, 0, 1);
}

int SlotCount() {
  return static_cast<int>(g_vSlotList.size());
}

// A fresh top level of the cursor on nRow.
void ZeroTop(int32_t nRow) {
  *g_MenuCursor.m_pTop = cCursorRec();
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
  MenuHost().ReleaseOffScreens(kSheets, kSheetCount);
}

void cSceneSave::Enter() {
  ResetFades();
  PlayScreenMusic(1);
  if (!MenuHost().LoadOffScreens(kSheets, kSheetCount)) MenuHost().PostClose();
  const std::vector<int> vList = EnabledCommandList(g_SystemData.m_vMapMenu, kMaxEntries);
  m_nEntries = static_cast<int32_t>(vList.size());
  std::copy(vList.begin(), vList.end(), m_nEntry);
  g_MenuCursor.Reset();
  m_nValue = kStepEnter;
}

void cSceneSave::Draw() {
  ClearBack();
  DrawCommands();
  DrawTotal();
  UpdateFlashColors();
}

void cSceneSave::DrawCommands() {
  int nChars = 0;
  for (int i = 0; i < m_nEntries; ++i)
    nChars = std::max(nChars, CountMbChars(CommandCaption(g_SystemData.m_vMapMenu, m_nEntry[i])));
  cDrawSink& sink = DrawSink();
  sink.BltFrame(BackBufferSurface(), kMenuX, kMenuY, (nChars + 1) * kRow, m_nEntries * kRow,
                OffScreenSurface(kSheetWindow), 1, kBorderColor);
  for (int i = 0; i < m_nEntries; ++i)
    sink.DrawText(BackBufferSurface(), kFont16, kMenuX + kRow, kMenuY + kRow * i,
                  CommandCaption(g_SystemData.m_vMapMenu, m_nEntry[i]));
}

void cSceneSave::DrawTotal() {
  const int32_t nTotal = g_SaveData.m_nTotalScore;
  if (!g_SystemData.m_bStoryTotal || nTotal <= 0) return;
  const std::string strText = MenuWord(kWordTotal) + std::to_string(nTotal);
  const int w = (CountMbChars(MenuWord(kWordTotal)) + static_cast<int>(std::to_string(nTotal).size())) * kRow;
  cDrawSink& sink = DrawSink();
  sink.DrawFrame(BackBufferSurface(), kFont16, kCentreX - w / 2, kTotalY, w, kRow);
  sink.DrawText(BackBufferSurface(), kFont16, kCentreX - w / 2, kTotalY, strText);
}

void cSceneSave::FadeIn() {
  Draw();
  DrawSink().Blt(BackBufferSurface(), kMenuX, kMenuY, 16, 16, OffScreenSurface(kSheetAccessory), kCursorSx, 0,
                 1);
  if (FadeInStep(g_SceneMgr.m_nFadeSteps)) m_nPhase = kPhaseMain;
}

void cSceneSave::Main() {
  const cInput& input = MoveListCursor(kMenuX, kMenuY, kRow, m_nEntries);
  if (input.m_wButton & kDecide) {
    PlaySE(kSeDecide);
    m_nPhase = CursorCommand(m_nEntry, m_nEntries) + 2;
    g_MenuCursor.Push(0);
    return;
  }
  if (input.m_wButton & kCancel) {
    PlaySE(kSeCancel);
    m_nPhase = kPhaseBackToMap;
    return;
  }
  Draw();
  DrawCursorAt(*g_MenuCursor.m_pTop, kCursorSx);
}

void cSceneSave::BackToCommands() {
  g_MenuCursor.Pop(cMenuCursor::kPopKeep);
  m_nValue = kStepEnter;
  m_nPhase = kPhaseMain;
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
  if (m_nValue == kStepEnter) {
    // A damaged slot number opens the list at its top, as a record without
    // a slot does.
    ZeroTop(SlotInUse(g_SaveData.m_nSlot, SlotCount()));
    ReadSlotList(g_vSlotList);
    m_nSlotRows = SlotListRows(SlotCount());
    m_nSlotTop = g_MenuCursor.m_pTop->nRow;
    m_nValue = kStepChoose;
  }
  cInput& input = PlayerInput(g_vInput);
  if (m_nValue == kStepChoose) {
    g_MenuCursor.Scroll(input.m_wDir, 1, &m_nSlotTop, kSlotY, kRow, kSlotX, m_nSlotRows, SlotCount(), 1);
    PlayCursorSound(input.m_wDir, 3);
    if (input.m_wButton & kDecide) {
      PlaySE(kSeDecide);
      g_MenuCursor.Push(0);
      g_MenuCursor.m_pTop->nRow = 1;
      m_nValue = kStepConfirm;
    } else if (input.m_wButton & kCancel) {
      PlaySE(kSeCancel);
      BackToCommands();
    } else {
      DrawSlots();
      DrawCursorAt(*g_MenuCursor.m_pTop, kCursorSx);
    }
    return;
  }
  const int x = GetWordMenuLeft(kCentreX, kWordConfirm, 2, 1);
  MoveListCursor(x, kConfirmY, kRow, 2);
  const bool bDecide = (input.m_wButton & kDecide) != 0;
  if (bDecide && g_MenuCursor.m_pTop->nRow == 0) {
    // The slot is the row of the list, the level below; the record names
    // its slot before it is written into it.
    g_SaveData.m_nSlot = g_MenuCursor.m_pBelow != nullptr ? g_MenuCursor.m_pBelow->nRow : 0;
    PlaySE(SaveSlot(g_SaveData.m_nSlot) ? kSeSave : kSeError);
  } else if (bDecide) {
    PlaySE(kSeDecide);
  } else if (input.m_wButton & kCancel) {
    PlaySE(kSeCancel);
  } else {
    DrawSlots();
    DrawWordMenu(BackBufferSurface(), x, kConfirmY, kWordConfirm, 2, 1);
    if (g_MenuCursor.m_pBelow != nullptr) DrawCursorAt(*g_MenuCursor.m_pBelow, kMarkSx);
    DrawCursorAt(*g_MenuCursor.m_pTop, kCursorSx);
    return;
  }
  g_MenuCursor.Pop(cMenuCursor::kPopKeep);
  m_nValue = kStepChoose;
}

void cSceneSave::AutoSaveMenu() {
  const int nSlot = SlotInUse(g_SaveData.m_nSlot, SlotCount());
  if (m_nValue == kStepEnter) {
    ZeroTop(g_SaveData.m_bAutoSave ? 0 : 1);
    m_nValue = nSlot < 0 ? kStepNoSlot : kStepChoose;
  }
  cInput& input = PlayerInput(g_vInput);
  if (m_nValue == kStepNoSlot) {
    if (input.m_wButton & (kDecide | kCancel)) {
      PlaySE((input.m_wButton & kDecide) ? kSeDecide : kSeCancel);
      BackToCommands();
      return;
    }
    ClearBack();
    const int nChars = CountMbChars(MenuWord(kWordNoSlot));
    DrawWordMenu(BackBufferSurface(), WordBoxLeft(kCentreX, nChars, 0), kNoSlotY, kWordNoSlot, 1, 0);
    return;
  }
  const int x = GetWordMenuLeft(kCentreX, kWordAutoSave, 2, 1);
  MoveListCursor(x, kAutoSaveY, kRow, 2);
  if (input.m_wButton & kDecide) {
    PlaySE(kSeDecide);
    if (g_MenuCursor.m_pTop->nRow == 0) {
      // The slot keeps the switch it was saved with.
      g_SaveData.m_bAutoSave = 1;
      SaveSlot(nSlot);
    } else {
      g_SaveData.m_bAutoSave = 0;
    }
    BackToCommands();
    return;
  }
  if (input.m_wButton & kCancel) {
    PlaySE(kSeCancel);
    BackToCommands();
    return;
  }
  DrawQuestion(x, kAutoSaveY, kWordAutoSave);
  DrawCursorAt(*g_MenuCursor.m_pTop, kCursorSx);
}

void cSceneSave::BackToMap() {
  m_nValue = kStepEnter;
  g_SceneMgr.m_nNext = kSceneWorldMap;
  m_nPhase = kPhaseLeave;
}

void cSceneSave::ToTitleMenu() {
  if (m_nValue == kStepEnter) {
    ZeroTop(1);
    m_nValue = kStepChoose;
  }
  const int x = GetWordMenuLeft(kCentreX, kWordToTitle, 2, 1);
  const cInput& input = MoveListCursor(x, kToTitleY, kRow, 2);
  if ((input.m_wButton & kDecide) && g_MenuCursor.m_pTop->nRow == 0) {
    PlaySE(kSeDecide);
    g_SceneMgr.m_nNext = kSceneMenu;
    m_nPhase = kPhaseLeave;
    return;
  }
  if (input.m_wButton & (kDecide | kCancel)) {
    PlaySE((input.m_wButton & kDecide) ? kSeDecide : kSeCancel);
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
  g_SceneMgr.m_nCurrent = g_SceneMgr.m_nNext;
  m_nPhase = -1;
}
