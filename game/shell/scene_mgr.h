// The scene manager: owns the scene objects, switches between them and
// runs the frame step that thGame calls once per turn (pacing, restore of
// lost DirectDraw surfaces, input, scene switch and update, the FPS
// display and the present). The stage's nested frame loops use its input,
// restore and present too.
//
// Scenes are made through a factory table by type: each scene's file
// registers its constructor with SetSceneFactory; a type without one
// makes nothing (its frames then only present).
#pragma once

#include <cstdint>

#include "game/shell/frame_stats.h"
#include "game/shell/scene.h"

using SceneFactory = cScene* (*)();

// Registers the constructor of a scene type (null: none); the previous one
// is returned. A factory gives null when it cannot allocate.
SceneFactory SetSceneFactory(int32_t nType, SceneFactory pfnNew);

class cSceneMgr {
 public:
  ~cSceneMgr() { Release(); }

  // One frame: 0 asks the caller to close the game (the DirectDraw display
  // cannot be restored), 1 otherwise.
  int Step();
  // Makes the scene of that type exist (types above 5 none) and deletes
  // the others, in storage order.
  void Switch(int32_t nType);
  // Shows the finished back buffer.
  void Present();
  // DirectDraw: lost surfaces recovered; 0 when the display cannot be.
  int RestoreLost();
  // Asks for the music of a screen slot (0 title, 1 world map and save
  // menu, 2 stage select, 3 options) unless that music already plays.
  // m_nBgmIndex 0 forces the next request through.
  void PlayBgm(int32_t nMusic, int32_t nVolume, int nSlot);
  // Deletes every scene object.
  void Release();

  // The object of a scene type, null when it is not alive; the current one.
  cScene* Scene(int32_t nType) const;
  cScene* Current() const { return Scene(m_nCurrent); }

  // In storage order: title menu, world map, save menu, stage select,
  // options, stage play.
  cScene* m_pMenu = nullptr;
  cScene* m_pWorldMap = nullptr;
  cScene* m_pSave = nullptr;
  cScene* m_pSelect = nullptr;
  cScene* m_pOption = nullptr;
  cScene* m_pStage = nullptr;
  int32_t m_nCurrent = 0;
  int32_t m_nNext = 0;
  int32_t m_nPrevious = 0;
  int32_t g_nTitleChoice = 0;
  int32_t g_nGameMode = 0;   // 0 story, 1 challenge, 2 free, 3 replay
  int32_t m_nSelectRow = 0;  // the stage select's remembered row
  int32_t m_nSelectTop = 0;  // and its top row
  int32_t g_bRankingOn = 0;
  // The player left a stage for the world map through a menu; the world
  // map clears it.
  int32_t g_bLeftStage = 0;
  // After a clear the stage result asks for the title menu (which keeps
  // g_nGameMode); the stage's Leave goes there.
  int32_t m_bBackToTitle = 0;
  // (Whether the play runs through numbered stages, which the stage select
  // starts, is the progress record's m_bNumbered.)
  int32_t m_nFrameRate = 0;  // 60 from start-up; a stage sets its own
  int32_t m_nFadeSteps = 0;  // 10 from start-up
  int32_t m_nBgmIndex = 0;   // music of the last request, 0 none
  int32_t m_nBgmVolume = 0;

  // The FPS figures of the last frame: frames in the last full second,
  // and the average processing time of the last 16 frames shown.
  uint32_t m_dwFps = 0;
  cFpsRing m_ProcRing;

 private:
  cScene** Slot(int32_t nType);
  bool m_bNoMemory = false;  // a scene could not be made: no further tries
};

extern cSceneMgr g_SceneMgr;

// The frame rate, for the game objects.
inline int32_t FrameRate() {
  return g_SceneMgr.m_nFrameRate;
}

// A replay plays back: the title menu's choice 4 started the play.
inline bool ReplayPlayback() {
  return g_SceneMgr.g_nTitleChoice == 4;
}

// Shows the loading picture at once, when it is loaded.
void ShowLoadingScreen();
