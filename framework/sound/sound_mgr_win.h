// The program's music manager: the Ogg player on Vox.dll and the outside
// MIDI library GuruGuruSMF4.dll, both beside the program, and the own MIDI
// stream players on the system's MIDI output.
#pragma once

#include "framework/sound/sound_mgr.h"

extern cSoundMgr g_SoundMgr;
