#include "framework/sound_mgr_win.h"

#include "framework/midi_player_win.h"
#include "framework/vox_player_win.h"

cSoundMgr g_SoundMgr(std::unique_ptr<iOggPlayer>(new cVoxPlayer()),
                     std::unique_ptr<iMidiLibPlayer>(new cMidiPlayer()), CreateMidiOut);
