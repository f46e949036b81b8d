// What the frame step reaches outside the portable scene manager: the
// display, the frame timer's waits and the main window. The program's own
// host (scene_host_win.cpp) drives Direct3D or DirectDraw and sends its
// requests to the main window; the native default has no display; tests
// put a recording fake in its place.
#pragma once

#include <cstdint>

enum eDisplayKind : int { kDisplayNone = 0, kDisplayD3D, kDisplayDD };

// How a DirectDraw frame reaches the screen.
enum ePresentWay : int {
  kPresentVBlankBlit = 0,  // window: wait for the vertical blank, then blit to the client area
  kPresentBlit,            // window, stage above 60 fps: blit at once
  kPresentFlip,            // full screen: flip, waiting until it is accepted
  kPresentCopy,            // full screen without flipping: copy the back buffer
};

// The way for a DirectDraw display in a window or in full screen.
ePresentWay ChoosePresentWay(bool bWindow, bool bNoFlip, bool bAbove60);

class cSceneHost {
 public:
  virtual ~cSceneHost() = default;

  // The back end that runs.
  virtual int Display();
  virtual bool WindowMode();
  // The frame timer's pacing test at this rate.
  virtual bool FrameDue(int32_t nRate);
  // Sleeps up to dwMs; false when a park or quit request ended it.
  virtual bool Wait(uint32_t dwMs);
  // DirectDraw: lost surfaces recovered; 0 when the display cannot be.
  virtual int RestoreLost();
  // Direct3D: the frame presented, paced at nRate; 0 the device is lost.
  virtual int PresentD3D(int32_t nRate);
  virtual void PresentDD(ePresentWay way);
  // UM_RESTORE and UM_BGM, sent to the main window and waited for.
  virtual void SendRestore();
  virtual void SendBgm(int nSlot);
  // UM_BGM for the stage music slot: Bgm database entry nEntry (0 stops).
  virtual void SendStageBgm(int32_t nEntry);
  // The "ShowFps" line: 2 small at (549, 469), otherwise boxed at (495, 463).
  virtual void DrawFps(int nShow, const char* pText);
  // The loading picture onto the back buffer: false when there is none.
  virtual bool DrawLoadingPicture();
};

cSceneHost& SceneHost();
// Puts a host in place of the program's own; null puts it back.
void SetSceneHost(cSceneHost* pHost);
