// The title menu's and the options' host in the program: the off-screen
// table, the main window's requests, the music manager and DirectSound.
#include "framework/sound/sound_mgr_win.h"
#include "game/graphics/dd_surface_win.h"
#include "game/graphics/offscreen_table.h"
#include "game/shell/game_requests_win.h"
#include "game/shell/menu_host.h"
#include "game/shell/sound_start_win.h"

namespace {

// Overrides all of the host but PostClose, whose base version already closes the main window.
class cMenuHostWin : public cMenuHost {
 public:
  bool LoadOffScreens(const int* pIndex, int nCount) override {
    return DDLoadOffScreens(g_OffScreen, pIndex, nCount);
  }
  void ReleaseOffScreens(const int* pIndex, int nCount) override {
    for (int i = 0; i < nCount; ++i) {
      // Indexes outside the table are skipped, so a list may hold unused entries such as -1.
      if (pIndex[i] >= 0 && pIndex[i] < kOffScreenCount) DDReleaseSurface(&g_OffScreen[pIndex[i]]);
    }
  }
  // The flag is read only after the request has been sent successfully; a failed send gives 0
  // whatever an earlier choice left in it.
  int RequestStageFile() override { return SendGameRequest(UM_LOADSTAGE) && g_bFileChosen ? 1 : 0; }
  void RequestNameEntry() override { SendGameRequest(UM_NAMEENTRY); }
  bool MusicActive() override { return g_SoundMgr.IsInit(); }
  void MusicTerm() override { g_SoundMgr.Term(); }
  void MusicInit() override { InitGameMusic(); }
  void SetSoundVolume(int32_t nVolume) override { SetSoundEffectVolume(nVolume); }
};

}  // namespace

void InstallMenuHost() {
  // Static because SetMenuHost keeps only the address: the object has to outlive this call.
  static cMenuHostWin s_Host;
  SetMenuHost(&s_Host);
  RegisterMenuScenes();
}
