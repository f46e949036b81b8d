// The Ogg player library Vox.dll as both sides see it: the library
// (framework/sound/vox) and the programs' binding (framework/sound/vox_player_win.h).
//
// The library exports one function, CreateVox, under that plain name. It
// makes a player object that is used only through its table of ten
// functions, each called with the standard Windows calling convention and
// the object as its first argument. The table has no destructor in it, so
// the slots stay where the binding counts them.
#pragma once

#include <cstdint>

#if defined(_WIN32)
#define VOX_CALL __stdcall
#else
#define VOX_CALL
#endif

// Loop count that plays a piece without end; 0 plays it once, n plays it
// n more times after the first.
const uint32_t kVoxLoopEndless = 2147483647;

class iVox {
 public:
  // 0: reads the file (relative to the current folder); non-zero when it is
  // an Ogg Vorbis stream that can be played. What played stops.
  virtual uint8_t VOX_CALL Open(const char* pPath) = 0;
  // 1: plays the open file from its beginning.
  virtual int32_t VOX_CALL Play() = 0;
  // 2: stops playing.
  virtual int32_t VOX_CALL Stop() = 0;
  // 3: stops, lets the file go, and sets volume 1.0 and loop count 0.
  virtual int32_t VOX_CALL Reset() = 0;
  // 4: how often the piece repeats (kVoxLoopEndless: without end).
  virtual int32_t VOX_CALL SetLoop(uint32_t nCount) = 0;
  // 5: not used; does nothing.
  virtual int32_t VOX_CALL Reserved5() = 0;
  // 6: the volume as a factor, 0.0 silent to 1.0 full.
  virtual int32_t VOX_CALL SetVolume(float fVolume) = 0;
  // 7, 8: not used; do nothing.
  virtual int32_t VOX_CALL Reserved7() = 0;
  virtual int32_t VOX_CALL Reserved8() = 0;
  // 9: stops and destroys the object.
  virtual int32_t VOX_CALL Release() = 0;

 protected:
  // Not virtual: objects go through Release.
  ~iVox() = default;
};

// The export: a new player object, or null when none can be made.
typedef iVox* (*PFN_CreateVox)();
