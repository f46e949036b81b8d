// The requests of stage play to the main window. The window alone may show
// dialogs and reach the sound devices, so the game-loop thread asks it and
// waits until it has been served (or the window started closing).
//
// The game program puts its window in place at start-up
// (InstallGameRequests, game/shell/game_requests_win.h); until then, and in
// native builds, nothing is delivered. Tests and the headless driver put
// fakes in its place.
#pragma once

class IGameRequests {
 public:
  virtual ~IGameRequests() = default;
  // The save dialog for the current play's replay (nWhich 0) or the kept
  // one's (1), then the save; returns once served.
  virtual void SaveReplay(int nWhich) = 0;
  // The load dialog, then the load: 1 when a replay was loaded.
  virtual int LoadReplay() = 0;
  // A built-in sound effect (the system data's numbering).
  virtual void PlaySoundEffect(int nSound) = 0;
  // The ranking's name entry dialog over the name that NameEntryTarget
  // gives (game/shell/name_entry.h); returns once it has ended.
  virtual void EnterName() {}
};

// The requests' receiver: the one set, else one that delivers nothing.
IGameRequests& GameRequests();
// Replaces it (null: nothing delivered again).
void SetGameRequests(IGameRequests* pRequests);
