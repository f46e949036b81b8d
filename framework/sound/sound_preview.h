// The editor's sound previews as one small interface: music through the
// program's music manager (g_SoundMgr), sound effects once through its MCI
// player (g_MciSound). Dialogs that play or stop a preview go through it,
// so tests can put a recorder in its place.
#pragma once

#include <cstdint>

class iSoundPreview {
 public:
  virtual ~iSoundPreview() = default;
  // cSoundMgr::SetSlot, Play and Stop of the program's music manager.
  virtual int SetMusicSlot(int nSlot, const char* pPath, uint32_t nVolume) = 0;
  virtual int PlayMusic(int nChannel, int nSlot, uint32_t bLoop, uint32_t bForce) = 0;
  virtual void StopMusic() = 0;
  // cMciSound::PlayFile of the program's MCI player (hWnd: a window handle
  // that hears when the sound ends).
  virtual int PlayWave(void* hWnd, int nSlot, const char* pPath, uint32_t nFrom) = 0;
};

// The preview in use: the one put in place, else the program's players
// (natively: players that play nothing and report success).
iSoundPreview& SoundPreview();
// Puts a preview in place (null: the program's players again); the one it
// replaces, null for the program's.
iSoundPreview* SetSoundPreview(iSoundPreview* pPreview);
