// The editor program's life: the start-up (EditorInit), the idle step of
// the message loop (EditorIdle), the shut-down (EditorTerm) and the
// program-wide flags they share with the frame window and the stage editor
// window. Everything runs on the user-interface thread.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

// The editor is the active application (the frame window's WM_ACTIVATEAPP).
extern bool g_bAppActive;
// EditorInit ran to its end; only then does EditorTerm keep the configuration.
extern bool g_bInitDone;
// The next idle step gives the focus back to the current editor.
extern bool g_bFocusRequest;
// 0: the stage editor window has the user, 1: the world map editor.
extern int g_nCurEditor;

// Folders, configuration, the project, the last stage, "System.ini", sound,
// the frame window with the stage editor window, and the sheets'
// calibration. False when the program is to end at once (the user has been
// told why, or declined to go on).
bool EditorInit();
// One turn of the loop while no message waits and the editor is active:
// waits (or paces an animated preview), then the windows' idle work.
bool EditorIdle();
// The next idle step does its work without waiting for a message first: a
// window handled a message that leaves its idle operation work to do at
// once, which no further message may come to start.
void RequestIdleTurn();
// Keeps the configuration and the variable names, and lets go of sound and
// the keyboard hook.
void EditorTerm();

// The messages until WM_QUIT, whose wParam it returns: each offered to the
// modeless windows first, the idle step between them.
int RunEditorLoop();
// The waiting messages served as the loop serves them, up to a WM_QUIT: 1
// when one came (its wParam in *pQuit), 0 when the queue ran empty first
// (the sheets closed meanwhile deleted then).
int ServeEditorMessages(int* pQuit);

// The idle step's waiting. The default waits for a message and paces with
// the frame timer; tests put a recorder in place.
class iIdleClock {
 public:
  virtual ~iIdleClock() = default;
  virtual void WaitMessage();
  // True when the next frame of nFps frames a second is due.
  virtual bool FrameDue(uint32_t nFps);
  virtual void Sleep(uint32_t nMilliseconds);
};
iIdleClock& IdleClock();
// Puts a clock in place (null: the default); the one it replaces.
iIdleClock* SetIdleClock(iIdleClock* pClock);

// What the idle step asks of the database window while it is open: its page
// (0 and 1 show animated previews) and one step of that page.
class iDatabaseIdle {
 public:
  virtual ~iDatabaseIdle() = default;
  virtual int GetCurPage() = 0;
  virtual void OnIdleStep(int nSteps) = 0;
};
// The open database window's, or null.
iDatabaseIdle* DatabaseIdle();
// The database window puts itself in place while it is open; the one it replaces.
iDatabaseIdle* SetDatabaseIdle(iDatabaseIdle* pDatabase);
