// What the main window's requests reach of the sound: the sound-effect
// table DirectSound plays and the music manager (sound_start_win.cpp).
#pragma once

class cMusicPort;

// The size of the sound-effect table, and playing its entry n (nothing
// outside it).
int SoundEffectCount();
void PlaySoundEffect(int n);
// The music manager, or null when the options keep the music off.
cMusicPort* GameMusic();
