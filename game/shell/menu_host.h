// What the menu scenes (title menu, world map, save menu, stage select,
// options) reach beyond the draw and sound sinks: their pictures of the
// off-screen table, the main window's stage file and name entry requests,
// the music manager and the volume of the sound effects. The program's host
// (menu_host_win.cpp) drives the display, the main window and the sound
// devices; the native default has none of them: pictures load, requests
// choose nothing. Tests put fakes in place.
#pragma once

#include <cstdint>

class cMenuHost {
 public:
  virtual ~cMenuHost() = default;

  // Entries of the off-screen table loaded from their files: false when
  // one could not be.
  virtual bool LoadOffScreens(const int* /*pIndex*/, int /*nCount*/) { return true; }
  virtual void ReleaseOffScreens(const int* /*pIndex*/, int /*nCount*/) {}
  // UM_LOADSTAGE, waited for: 1 when a stage file was chosen and opened.
  virtual int RequestStageFile() { return 0; }
  // UM_NAMEENTRY, waited for.
  virtual void RequestNameEntry() {}
  // The music manager: whether it runs; ended; started with the game's
  // music slots.
  virtual bool MusicActive() { return false; }
  virtual void MusicTerm() {}
  virtual void MusicInit() {}
  // Every sound-effect entry at this volume (hundredths of a decibel).
  virtual void SetSoundVolume(int32_t /*nVolume*/) {}
  // Posts the close that asks nothing.
  virtual void PostClose();
};

cMenuHost& MenuHost();
// Puts a host in place (null: the default again).
void SetMenuHost(cMenuHost* pHost);

// The game-loop side of the stage file request: 1 when a stage was chosen.
int RequestStageFile();

// The title menu, the world map, the save menu, the stage select and the
// options made by the scene manager.
void RegisterMenuScenes();
// The program's host in place and the menu scenes registered
// (menu_host_win.cpp).
void InstallMenuHost();
