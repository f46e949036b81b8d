/*
 * Builds two parallel slot tables from a list of piece names, the same index in both standing for
 * the same piece.
 */
#include "framework/sound/music_slots.h"

#include <cstdio>

cMusicSlots::cMusicSlots(std::initializer_list<const char*> names) {
  for (const char* pName : names) {
    sOggSlot ogg = {};
    std::snprintf(ogg.strPath, sizeof(ogg.strPath), "bgm\\%s.ogg", pName);
    ogg.nVolume = 100;
    m_vOgg.push_back(ogg);
    sMidiSlot midi = {};
    std::snprintf(midi.strPath, sizeof(midi.strPath), "bgm\\%s.mid", pName);
    midi.nVolume = 100;
    m_vMidi.push_back(midi);
  }
}

cMusicSlots cMusicSlots::Game() {
  // The order fixes the slot numbers: Title is 0, Stage is 4.
  return cMusicSlots({"Title", "WorldMap", "Challenge", "Option", "Stage"});
}

cMusicSlots cMusicSlots::Editor() {
  return cMusicSlots({"Free"});
}
