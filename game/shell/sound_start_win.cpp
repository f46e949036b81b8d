// The start-up and release steps of the music manager and the sound
// effects, what the main window's requests reach of them, and the sound
// sink of the game threads.
#include "game/shell/sound_start_win.h"

#include <windows.h>

#include "base/report.h"
#include "data_model/database.h"
#include "data_model/system_data.h"
#include "framework/program/system_ini.h"
#include "framework/sound/music_slots.h"
#include "framework/sound/sound_mgr_win.h"
#include "game/graphics/dd_display_win.h"
#include "game/graphics/ds_sound_win.h"
#include "game/graphics/sound_table.h"
#include "game/records/game_option.h"
#include "game/shell/game_init.h"
#include "game/shell/game_requests_win.h"
#include "game/shell/sound_requests.h"

namespace {

// The game's music slots; the manager keeps their addresses.
cMusicSlots g_GameMusicSlots = cMusicSlots::Game();

// A game thread's effect: the main window plays it while the thread waits.
class cRequestSoundSink : public cSoundSink {
 public:
  int PlaySE(int nSound) override {
    SendGameRequest(UM_PLAYSE, static_cast<WPARAM>(nSound));
    return 0;
  }
};

cRequestSoundSink g_RequestSoundSink;

// UM_BGM and the close on the music manager, while it runs.
class cSoundMgrPort : public cMusicPort {
 public:
  int SetSlot(int nSlot, const char* pPath, uint32_t nVolume) override {
    return g_SoundMgr.SetSlot(nSlot, pPath, nVolume);
  }
  int Play(int nChannel, int nSlot, int bLoop, int bForce) override {
    return g_SoundMgr.Play(nChannel, nSlot, static_cast<uint32_t>(bLoop), static_cast<uint32_t>(bForce));
  }
  void Stop() override { g_SoundMgr.Stop(); }
};

cSoundMgrPort g_SoundMgrPort;

}  // namespace

bool ChooseMidiDevice(cStartArgs&) {
  // DirectMusic's MIDI device does not play in full screen.
  if (g_nDDWindowMode == 0) g_SystemIni.Midi_DirectMusic = 0;
  return true;
}

void InitGameMusic() {
  // A manager without its Ogg player has told the user and still plays MIDI.
  g_SoundMgr.Init(1, g_GameMusicSlots.Ogg(), g_GameMusicSlots.Midi(), g_GameMusicSlots.Count(),
                  static_cast<uint32_t>(g_SystemIni.Midi_DirectMusic));
}

bool StartMusic(cStartArgs&) {
  if (g_GameOption.m_bMusic != 0) InitGameMusic();
  return true;
}

bool BuildSoundTable(cStartArgs&) {
  BuildSoundDescs(g_SystemData.m_strSound, g_Database.m_vSound, g_vSoundDesc);
  g_vSound.resize(g_vSoundDesc.size(), DSSOUNDDATA());
  return true;
}

bool InitSoundEffects(cStartArgs& args) {
  if (!DS_Init(static_cast<HWND>(args.hWnd), 22050, 8, 1)) {
    ErrLog("DS_Init失敗！");
    return false;
  }
  ErrLog("DSCreate");
  DSCreate(g_vSound, g_vSoundDesc, VolumeAttenuation(static_cast<int>(g_GameOption.m_nVolume)));
  g_pSoundSink = &g_RequestSoundSink;
  return true;
}

void ReleaseSoundEffects() {
  if (g_pSoundSink == &g_RequestSoundSink) g_pSoundSink = nullptr;
  DSRelease();
}

void EndMusic() {
  g_SoundMgr.Term();
}

int SoundEffectCount() {
  return static_cast<int>(g_vSound.size());
}

void PlaySoundEffect(int n) {
  if (n < 0 || n >= SoundEffectCount()) return;
  DSPlay(&g_vSound[n], 0);
}

void SetSoundEffectVolume(int32_t nVolume) {
  for (DSSOUNDDATA& entry : g_vSound) {
    for (int i = 0; i < entry.nCount; ++i) DSSetVolume(&entry, i, nVolume, 0);
  }
}

cMusicPort* GameMusic() {
  return g_SoundMgr.IsInit() ? &g_SoundMgrPort : nullptr;
}
