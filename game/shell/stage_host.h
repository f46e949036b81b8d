// What the stage play scene reaches beyond the draw and sound sinks: its
// sheets in the off-screen table, the size check of background pictures,
// and the nested frame loops of thPause and thRanking with their message
// pump. The program's host (stage_host_win.cpp) drives DirectDraw or
// Direct3D and the threads; the native default has no display and runs a
// nested loop at once on the calling thread, as the tests do.
#pragma once

#include <cstdint>

#include "game/graphics/dd_surface.h"

class cSceneStage;

class cStageHost {
 public:
  // What one turn of a nested frame loop does.
  enum : int {
    kTurnEnd = 0,    // a quit message: the loop ends
    kTurnIdle = 1,   // the game is not active (or a message was served): no frame
    kTurnFrame = 2,  // the frame is due
  };

  virtual ~cStageHost() = default;

  // The 64 stage sheets, and the 8 background-layer sheets alone; false
  // when one could not be loaded.
  virtual bool LoadStageSheets() { return true; }
  virtual bool LoadBackSheets() { return true; }
  // The stage sheets and the scene's surface lists (character, sword,
  // effect and picture surfaces, message windows) released.
  virtual void ReleaseStageSurfaces() {}
  // One surface of the stage's picture lists (character-specific, sword
  // and effect pictures) made from its description's file: 0, or the
  // creation's failure code (dd_err_code.h). The default makes nothing.
  virtual int MakePictureSurface(DDSURFACEDATA& /*sd*/, const DDBMPINFO& /*info*/) { return 0; }
  virtual void ReleasePictureSurface(DDSURFACEDATA& /*sd*/) {}
  // The stage's picture lists handed to the display, which draws them by
  // reference (after every loading).
  virtual void ShowStagePictures() {}
  // 1 when the picture is larger than 640 x 480 (it then goes to system
  // memory), else 0.
  virtual int PictureTooLarge(const char* /*pFileName*/) { return 0; }

  // Runs the body on its thread (thPause or thRanking) and waits until it
  // has ended: the body's result, or 0 when a close ended it. The default
  // runs it here.
  virtual int RunPauseLoop(cSceneStage& scene);
  virtual int RunRankingLoop(cSceneStage& scene);
  // One turn of a nested loop's message pump: a waiting message served (or
  // a quit taken), a short sleep while the game is inactive, or the paced
  // frame after the restore of lost surfaces.
  virtual int LoopTurn();
  // The millisecond clock (only differences count), and the quit message
  // to the nested loop's own thread, which ends it at its next turn.
  virtual uint32_t NowMs();
  virtual void PostLoopQuit() { m_bQuitPosted = true; }
  // Returns once the game is active again (at once natively).
  virtual void WaitWhileInactive() {}

 protected:
  bool m_bQuitPosted = false;
};

cStageHost& StageHost();
// Puts a host in place (null: the default again).
void SetStageHost(cStageHost* pHost);
