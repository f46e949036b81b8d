// The own MIDI players of the music manager, one entry per channel; every
// play deletes the players there are and makes a new one for the file.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "framework/sound/midi_out.h"
#include "framework/sound/midi_stream.h"

class cMidiStreamTable {
 public:
  typedef std::function<std::unique_ptr<iMidiOut>()> OutFactory;

  // Players play on the system's MIDI output, or on what pFactory makes.
  cMidiStreamTable();
  explicit cMidiStreamTable(OutFactory pFactory);
  ~cMidiStreamTable();
  cMidiStreamTable(const cMidiStreamTable&) = delete;
  cMidiStreamTable& operator=(const cMidiStreamTable&) = delete;

  // Sizes the table; new entries are empty, and the players of entries
  // cut off are deleted.
  void SetChannels(int nChannels);
  int Channels() const { return static_cast<int>(m_vPlayers.size()); }
  // The player of a channel, null when it has none. A channel outside the
  // table is a guarded-access fault.
  cMidiStream* At(int nChannel);

  // Stop(bPause) of every player.
  void Stop(uint32_t bPause);
  // Pauses what plays, deletes every player, and plays the file on the
  // channel with a new player: 1 when it was accepted, its stream opened
  // and it started, else 0. Only paths whose extension is "mid" (exactly)
  // are played. A player whose file was refused stays in its entry.
  int Play(int nChannel, const char* pPath, uint32_t bLoop);
  // Deletes every player (each closes its stream and ends its thread) and
  // empties the table.
  void Clear();

 private:
  void DeletePlayers();

  std::vector<std::unique_ptr<cMidiStream>> m_vPlayers;
  OutFactory m_pFactory;
};
