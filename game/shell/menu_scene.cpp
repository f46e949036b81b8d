/*
 * Holds the steps that menu scenes share: listing commands, starting music, moving the cursor and
 * leaving the screen. They work on the global input records, menu cursor and scene manager, so the
 * scenes pass in little more than positions and counts. MoveListCursor moves the cursor from the
 * player's input, and CursorCommand then maps the row it stands on to an entry of the scene's
 * list.
 */
#include "game/shell/menu_scene.h"

#include "data_model/database.h"
#include "data_model/system_data.h"
#include "framework/windows/menu_cursor.h"
#include "game/graphics/draw_sink.h"
#include "game/objects/input.h"
#include "game/shell/scene.h"
#include "game/shell/scene_fade.h"
#include "game/shell/scene_mgr.h"
#include "game/shell/sound_requests.h"

namespace {

const int kClearColor = 16;

}  // namespace

std::vector<int> EnabledCommandList(const std::vector<cCmd>& vCmd, size_t nMax) {
  std::vector<int> v;
  for (size_t i = 0; i < vCmd.size() && v.size() < nMax; ++i) {
    if (vCmd[i].m_bEnable) v.push_back(static_cast<int>(i));
  }
  // The list is never empty: with nothing enabled, command 0 stands in, even when it is disabled
  // or vCmd itself is empty. CommandCaption gives an empty text for such an index.
  if (v.empty()) v.push_back(0);
  return v;
}

const std::string& CommandCaption(const std::vector<cCmd>& vCmd, int n) {
  static const std::string s_empty;
  return n >= 0 && static_cast<size_t>(n) < vCmd.size() ? vCmd[static_cast<size_t>(n)].m_strText : s_empty;
}

void PlayScreenMusic(int nSlot) {
  const std::vector<int32_t>& vMusic = g_SystemData.m_nnBgm;
  // A slot outside the list gives music 0, and the volume then stays 0 too, since only numbers
  // above 0 are looked up in the database.
  const int32_t nMusic = nSlot >= 0 && static_cast<size_t>(nSlot) < vMusic.size() ? vMusic[nSlot] : 0;
  const std::vector<cBgm>& vBgm = g_Database.m_vBgm;
  const int32_t nVolume = nMusic > 0 && static_cast<size_t>(nMusic) < vBgm.size()
                              ? static_cast<int32_t>(vBgm[nMusic].m_nVolume)
                              : 0;
  g_SceneMgr.PlayBgm(nMusic, nVolume, nSlot);
}

// Mask value 1 admits left and right, 2 admits up and down; with 3, a diagonal asks for the sound
// twice.
void PlayCursorSound(uint16_t wDir, int nMask) {
  if ((nMask & 1) && (wDir & (cMenuCursor::kLeft | cMenuCursor::kRight))) PlaySE(kSeCursor);
  if ((nMask & 2) && (wDir & (cMenuCursor::kUp | cMenuCursor::kDown))) PlaySE(kSeCursor);
}

cInput& MoveListCursor(int x, int y, int nStep, int nRows) {
  cInput& input = PlayerInput(g_vInput);
  g_MenuCursor.Move(input.m_wDir, x, y, 0, nStep, 1, nRows);
  PlayCursorSound(input.m_wDir, 2);
  return input;
}

// With wHeld 1 and buttons 3 under mask 3, the result is 2 and wHeld becomes 3. Releases are
// noticed only through these calls, so a skipped frame can hide a new press.
uint16_t NewPresses(uint16_t wButton, uint16_t wMask, uint16_t& wHeld) {
  const uint16_t wDown = wButton & wMask;
  const uint16_t wNew = wDown & static_cast<uint16_t>(~wHeld);
  wHeld = wDown;
  return wNew;
}

int CursorCommand(const int32_t* pEntry, int nEntries) {
  const int nRow = g_MenuCursor.m_pTop->nRow;
  return nRow >= 0 && nRow < nEntries ? pEntry[nRow] : 0;
}

bool PaletteDisplay() {
  const cDisplayMode mode = DrawSink().DisplayMode();
  return !mode.bDirect3D && mode.nBpp == 8;
}

bool FadeOutAndClear() {
  // The clear waits until the fade step reports its end; until then the caller gets false and has
  // to call again.
  if (!FadeOutStep(g_SceneMgr.m_nFadeSteps)) return false;
  DrawSink().FillRect(BackBufferSurface(), 0, 0, 640, 480, kClearColor);
  return true;
}

// m_nNext must be set before this call, as it becomes the current scene here.
void HandOverScene(int32_t nOwnType) {
  g_MenuCursor.Reset();
  g_SceneMgr.m_nPrevious = nOwnType;
  g_SceneMgr.m_nCurrent = g_SceneMgr.m_nNext;
}
