// Stage play's requests as the main window's messages.
#include "game/objects/window_request.h"
#include "game/shell/game_requests_win.h"

namespace {

// Turns stage play's requests into window messages, each call returning once SendGameRequest does.
class cWindowRequests : public IGameRequests {
 public:
  void SaveReplay(int nWhich) override { SendGameRequest(UM_SAVEREPLAY, static_cast<WPARAM>(nWhich)); }
  // The flag is read only after the send succeeds; a failed send gives 0, whatever an earlier
  // request left there.
  int LoadReplay() override { return SendGameRequest(UM_LOADREPLAY) && g_bFileChosen ? 1 : 0; }
  void PlaySoundEffect(int nSound) override { SendGameRequest(UM_PLAYSE, static_cast<WPARAM>(nSound)); }
  void EnterName() override { SendGameRequest(UM_NAMEENTRY); }
};

cWindowRequests g_WindowRequests;

}  // namespace

void InstallGameRequests() {
  SetGameRequests(&g_WindowRequests);
}
