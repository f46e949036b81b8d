// The requests the game threads send to the main window, and what serving
// them reaches in the rest of the game.
//
// A game thread never opens a window or a dialog, plays a sound or music,
// or restores the display itself: it sends one of these messages with
// SendGameRequest and waits (as a parked thread) while the main thread
// serves it. The dialog requests run their dialog modally with every game
// thread parked and the display in dialog mode, then their follow-up, and
// set their done flag last.
#pragma once

#include <windows.h>

#include <atomic>
#include <cstdint>
#include <string>

#include "game/shell/game_file_kind.h"

class cDlg;
class cWnd;

enum : UINT {
  UM_NAMEENTRY = 0x401,   // the name-entry dialog
  UM_LOADSTAGE = 0x402,   // the stage file dialog, then the stage is opened
  UM_LOADREPLAY = 0x403,  // the replay file dialog, then the replay is loaded
  UM_SAVEREPLAY = 0x404,  // wParam 0 the current play's replay, 1 the kept one
  UM_PLAYSE = 0x405,      // wParam: the sound-effect index
  UM_BGM = 0x406,         // wParam: music slot 0-4; lParam (slot 4): Bgm database index
  UM_RESTORE = 0x464,     // the Direct3D device is restored
};

// Set to 1 at the end of UM_NAMEENTRY, and of the three file requests.
extern std::atomic<int> g_bNameEntryDone;
extern std::atomic<int> g_bFileDone;
// 1 when the last file request's dialog was closed with a file that could
// be used, else 0.
extern std::atomic<int> g_bFileChosen;

// The music manager as UM_BGM and the close use it.
class cMusicPort {
 public:
  virtual ~cMusicPort() = default;
  virtual int SetSlot(int nSlot, const char* pPath, uint32_t nVolume) = 0;
  virtual int Play(int nChannel, int nSlot, int bLoop, int bForce) = 0;
  virtual void Stop() = 0;
};

// What the main window's requests and its close reach in the other parts
// of the game (game_wnd_host_win.cpp holds the program's). Tests put
// fakes in its place.
class cGameWndHost {
 public:
  virtual ~cGameWndHost() = default;

  // The scene manager's current scene (0 the title menu).
  virtual int CurrentScene();

  // The dialogs: true when the program has such a dialog, with a new
  // object in pDlg (null when it could not be allocated), which the request
  // runs modally and deletes. The file dialog (nKind an eGameFileKind)
  // reads and writes strPath.
  virtual bool NewNameEntryDlg(cWnd* pOwner, cDlg*& pDlg);
  virtual bool NewFileDlg(cWnd* pOwner, int nKind, std::string* pPath, cDlg*& pDlg);

  // The follow-ups: each true on success.
  // The stage file request's stage: 1 opened, 0 failed (the user was told),
  // -1 a quit came during the load (nothing more to do).
  virtual int OpenStage(const std::string& strPath);
  // Loads a replay and makes its path the one in play.
  virtual bool ReplayLoad(const std::string& strPath);
  // The default name for a replay of the stage in play; false when there
  // is no stage to name it after.
  virtual bool MakeReplayName(std::string& strPath);
  // nWhich: 0 the current play, 1 the kept one.
  virtual bool ReplaySave(const std::string& strPath, int nWhich);

  // The sound-effect table: its size, and playing entry n.
  virtual int SoundEffectCount();
  virtual void PlaySoundEffect(int n);

  // The music manager; null while there is none.
  virtual cMusicPort* Music();

  // The Direct3D device and its surfaces restored after a loss.
  virtual void RestoreDevice();
};

cGameWndHost& GameWndHost();
// Puts a host in place of the program's own; null puts it back.
void SetGameWndHost(cGameWndHost* pHost);

// On a game thread: sends a request to the main window and waits, as a
// parked thread, until it is served. For the dialog requests the done flag
// is cleared first and waited for afterwards. False when the main window
// is gone or a quit request ended the wait.
bool SendGameRequest(UINT uMsg, WPARAM wParam = 0, LPARAM lParam = 0);

// Stage play's requests (game/objects/window_request.h) go to the main
// window through SendGameRequest from now on.
void InstallGameRequests();

// On the main thread, from the window procedure: serves one request.
void ServeGameRequest(UINT uMsg, WPARAM wParam, LPARAM lParam);

// Deletes a dialog through its virtual destructor and clears the pointer.
void DeleteDialog(cDlg** ppDlg);
