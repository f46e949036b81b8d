// The music manager's front end to the outside MIDI library
// (framework/sound/ggs4_win.h): open its device, play a MIDI slot record under a
// list id, stop or pause.
#pragma once

#include <cstdint>
#include <string>

#include "framework/sound/sound_mgr.h"

// The library's master volume for a slot volume: trunc(v × 1.27) - 127
// (100 gives 0, 50 gives -64, 0 gives -127; above 100 counts as 100).
int32_t MidiMasterVolume(uint32_t nVolume);

class cMidiPlayer : public iMidiLibPlayer {
 public:
  // GuruGuruSMF4.dll beside the program.
  cMidiPlayer();
  // The library at that path.
  explicit cMidiPlayer(std::wstring strLibPath);

  // Loads the library and opens its device (-1100, DirectMusic's, with
  // the flag, else -1): 1 when both worked; the library stays loaded
  // when only the device failed.
  int Open(uint32_t bDirectMusic) override;
  // Pauses what plays, then adds the slot's file (extension "mid" only)
  // under the list id, sets the master volume and plays: 1 when started.
  int Play(int nListId, const sMidiSlot* pSlot, uint32_t bLoop, uint32_t nVolume) override;
  void Stop(uint32_t bPause) override;
  void Unload() override;

  int32_t m_nListId = 0;        // the list id of the last piece started
  int32_t m_nMasterVolume = 0;  // the last master volume given

 private:
  std::wstring m_strLibPath;
};
