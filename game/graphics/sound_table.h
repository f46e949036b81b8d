// The descriptions the sound-effect table is made from: per sound-effect
// number the WAV file, how many buffers play it in turn and its volume.
// Numbers 0 to 16 are the system data's built-in effects, number n from 17
// on is Sound database entry n - 16 (entry 0 of the database means "no
// sound" and is never played).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class cSound;

struct DSSOUNDDESC {
  char szFile[260];
  int32_t nCount;   // buffers that play the effect in turn
  int32_t nVolume;  // hundredths of a decibel, when the table gets none
};

// The start-up's descriptions (the main window's sound table follows them).
extern std::vector<DSSOUNDDESC> g_vSoundDesc;

// The built-in effects that come first in the table.
const int kSystemSoundCount = 17;
// Sound database entry n plays as sound-effect number n + kDbSoundBase.
const int kDbSoundBase = 16;

// The number of sound-effect entries for a Sound database of nDbSounds
// entries: the built-in ones always, then one per database entry after 0.
size_t SoundTableSize(size_t nDbSounds);

// Fills vDesc (resized to SoundTableSize) from the system data's built-in
// sound files and the Sound database: one buffer each, volume 0. File names
// too long for an entry are cut.
void BuildSoundDescs(const std::vector<std::string>& vSystem, const std::vector<cSound>& vDb,
                     std::vector<DSSOUNDDESC>& vDesc);
