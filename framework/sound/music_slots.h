// The music slots a program plays its pieces from: per slot one record for
// Ogg Vorbis and one for standard MIDI, each a path relative to the
// project folder and a volume from 0 to 100 (100 full). The program owns
// the tables; the music manager (framework/sound/sound_mgr.h) keeps their
// addresses and writes into them.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

struct sOggSlot {
  char strPath[260];
  uint32_t nVolume;
};

struct sMidiSlot {
  char strPath[264];
  uint32_t nVolume;
};

class cMusicSlots {
 public:
  // Slot i starts with "bgm\\<name i>.ogg" and "bgm\\<name i>.mid" at full
  // volume.
  explicit cMusicSlots(std::initializer_list<const char*> names);

  // The game's five slots: title menu, world map, challenge, options and
  // stage.
  static cMusicSlots Game();
  // The editor's one slot of every preview.
  static cMusicSlots Editor();

  sOggSlot* Ogg() { return m_vOgg.data(); }
  sMidiSlot* Midi() { return m_vMidi.data(); }
  int Count() const { return static_cast<int>(m_vOgg.size()); }

 private:
  std::vector<sOggSlot> m_vOgg;
  std::vector<sMidiSlot> m_vMidi;
};
