/*
 * Defines the global music manager and hands it ownership of both newly made players.
 */
#include "framework/sound/sound_mgr_win.h"

#include "framework/sound/midi_player_win.h"
#include "framework/sound/vox_player_win.h"

cSoundMgr g_SoundMgr(std::unique_ptr<iOggPlayer>(new cVoxPlayer()),
                     std::unique_ptr<iMidiLibPlayer>(new cMidiPlayer()), CreateMidiOut);
