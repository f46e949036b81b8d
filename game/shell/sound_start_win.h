// What the main window's requests reach of the sound: the sound-effect
// table DirectSound plays and the music manager (sound_start_win.cpp).
#pragma once

#include <cstdint>

class cMusicPort;

// The size of the sound-effect table, and playing its entry n (nothing
// outside it).
int SoundEffectCount();
void PlaySoundEffect(int n);
// Every buffer of every sound effect at this volume (hundredths of a
// decibel); called on the game thread, on buffers that exist.
void SetSoundEffectVolume(int32_t nVolume);
// The music manager started over the game's music slots.
void InitGameMusic();
// The music manager, or null when the options keep the music off.
cMusicPort* GameMusic();
