/*
 * Forwards preview calls unchanged to the global music manager and MCI player, so a preview uses
 * the same slots, channels and current piece as other users of those globals.
 */
#include "framework/sound/mci_sound_win.h"
#include "framework/sound/sound_mgr_win.h"
#include "framework/sound/sound_preview.h"

namespace {

class cProgramPreview : public iSoundPreview {
 public:
  int SetMusicSlot(int nSlot, const char* pPath, uint32_t nVolume) override {
    return g_SoundMgr.SetSlot(nSlot, pPath, nVolume);
  }
  int PlayMusic(int nChannel, int nSlot, uint32_t bLoop, uint32_t bForce) override {
    return g_SoundMgr.Play(nChannel, nSlot, bLoop, bForce);
  }
  void StopMusic() override { g_SoundMgr.Stop(); }
  int PlayWave(void* hWnd, int nSlot, const char* pPath, uint32_t nFrom) override {
    // The interface passes the handle as void*, which keeps Windows types out of its header.
    return g_MciSound.PlayFile(static_cast<HWND>(hWnd), nSlot, pPath, nFrom);
  }
};

}  // namespace

iSoundPreview& ProgramSoundPreview() {
  static cProgramPreview preview;
  return preview;
}
