/*
 * Holds at most one MIDI player per channel and replaces players whole: a play first pauses and
 * destroys the existing ones, then builds a new one around an output from the factory. The
 * vector's length is the channel count, so SetChannels must come before Play, and again after
 * Clear.
 */
#include "framework/sound/midi_stream_table.h"

#include "base/guarded_access.h"
#include "base/path_util.h"

cMidiStreamTable::cMidiStreamTable() : cMidiStreamTable(CreateMidiOut) {}

cMidiStreamTable::cMidiStreamTable(OutFactory pFactory) : m_pFactory(std::move(pFactory)) {}

cMidiStreamTable::~cMidiStreamTable() {
  Clear();
}

void cMidiStreamTable::SetChannels(int nChannels) {
  m_vPlayers.resize(nChannels > 0 ? static_cast<size_t>(nChannels) : 0);
}

cMidiStream* cMidiStreamTable::At(int nChannel) {
  return VecAtFw(m_vPlayers, nChannel).get();
}

void cMidiStreamTable::Stop(uint32_t bPause) {
  for (auto& pPlayer : m_vPlayers) {
    if (pPlayer) pPlayer->Stop(bPause);
  }
}

int cMidiStreamTable::Play(int nChannel, const char* pPath, uint32_t bLoop) {
  Stop(1);
  DeletePlayers();
  if (nChannel < 0 || static_cast<size_t>(nChannel) >= m_vPlayers.size()) {
    VecAtFw(m_vPlayers, nChannel);  // reports the fault; no player is made
    return 0;
  }
  if (pPath == nullptr || !HasExt(pPath, "mid")) return 0;
  std::unique_ptr<cMidiStream>& pPlayer = m_vPlayers[static_cast<size_t>(nChannel)];
  pPlayer.reset(new cMidiStream(pPath, m_pFactory()));
  // A stream that did not open plays nothing: its errors are in the report.
  if (!pPlayer->IsOpen()) return 0;
  pPlayer->Play(bLoop);
  return 1;
}

void cMidiStreamTable::Clear() {
  DeletePlayers();
  m_vPlayers.clear();
}

void cMidiStreamTable::DeletePlayers() {
  // The emptied entries stay, so the channel count survives; Play relies on that for its range
  // check after this call.
  for (auto& pPlayer : m_vPlayers) pPlayer.reset();
}
