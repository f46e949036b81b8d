/*
 * Moves one step's direction and button words between a recording and the input record, and turns
 * the save keys and the menu's load into game requests. Playback and recording handle the same two
 * words; the direction code is worked out again from them. Only the refusal countdown is kept here
 * between calls.
 */
#include "game/objects/replay_keys.h"

#include "data_model/system_data.h"
#include "game/objects/input.h"
#include "game/objects/input_source.h"
#include "game/objects/window_request.h"
#include "game/records/replay_input.h"

namespace {

constexpr int kVkF1 = 0x70;
constexpr int kVkF2 = 0x71;
// Built-in sounds: a replay saved, and nothing to save.
constexpr int kSoundDecide = 1;
constexpr int kSoundRefused = 3;
// Calls between two refusal sounds.
constexpr int kRefusalCoolDown = 60;

int g_nRefusalCoolDown = 0;

bool KeyDown(int nVk) {
  // The high bit means the key is down at this moment.
  return (InputDevices().AsyncKeyState(nVk) & 0x8000) != 0;
}

}  // namespace

int PlayReplayStep(cReplayInput& rec, cInput& input) {
  input.Reset();
  input.ClearButtons();
  if (rec.Play(input.m_wDir, input.m_wButton)) return 1;
  input.m_nDirCode = DirectionCode(input.m_wDir);
  return 0;
}

void RecordReplayStep(cReplayInput& rec, const cInput& input) {
  if (g_SystemData.m_bReplayKey) rec.Record(input.m_wDir, input.m_wButton);
}

int ReplaySaveKey(int bPlayback) {
  if (bPlayback || !g_SystemData.m_bReplayKey) return 0;
  // Counts down before the keys are read, so calls without a key shorten the wait too.
  if (g_nRefusalCoolDown > 0) --g_nRefusalCoolDown;
  int nWhich = 0;
  if (KeyDown(kVkF1)) {
    nWhich = 0;
  } else if (KeyDown(kVkF2)) {
    nWhich = 1;
  } else {
    return 0;
  }
  const cReplayInput& rec = nWhich == 0 ? g_ReplayCur : g_ReplayPrev;
  if (rec.IsEmpty()) {
    if (g_nRefusalCoolDown == 0) {
      GameRequests().PlaySoundEffect(kSoundRefused);
      g_nRefusalCoolDown = kRefusalCoolDown;
    }
    return 0;
  }
  GameRequests().PlaySoundEffect(kSoundDecide);
  GameRequests().SaveReplay(nWhich);
  return 1;
}

int ReplayLoadRequest() {
  return GameRequests().LoadReplay();
}
