/*
 * Plays numbered music slots through an Ogg player or a MIDI player and stops the other kind once
 * one has started. Init comes first: it chooses between the MIDI library and the manager's own
 * streams, a choice that holds until Term, and keeps the caller's slot tables by address, so they
 * must live that long. SetSlot writes paths and volumes into these tables and records the kind,
 * which Play reads to pick the player. Without a successful Init, SetChannels, SetSlot and Play do
 * nothing yet return 1.
 */
#include "framework/sound/sound_mgr.h"

#include <cstring>
#include <string>

#include "base/guarded_access.h"
#include "base/path_util.h"
#include "base/report.h"

cSoundMgr::cSoundMgr(std::unique_ptr<iOggPlayer> pOgg, std::unique_ptr<iMidiLibPlayer> pMidiLib,
                     cMidiStreamTable::OutFactory pMidiOut)
    : m_pOgg(std::move(pOgg)), m_pMidiLib(std::move(pMidiLib)), m_Streams(std::move(pMidiOut)) {}

cSoundMgr::~cSoundMgr() {
  Term();
}

int cSoundMgr::Init(int nChannels, sOggSlot* pOggSlots, sMidiSlot* pMidiSlots, int nSlots,
                    uint32_t bDirectMusic) {
  Term();
  if (nChannels < 1 || nSlots < 1 || pOggSlots == nullptr || pMidiSlots == nullptr) {
    ReportErr("cSoundMgr::Init channels %d slots %d refused", nChannels, nSlots);
    return 0;
  }
  m_bMidiLib = m_pMidiLib->Open(bDirectMusic) ? 1 : 0;
  if (!m_bMidiLib) m_Streams.Clear();
  // Without the Ogg player the manager still plays MIDI: every array is
  // sized before it counts as set up.
  m_bOgg = m_pOgg->Load() ? 1 : 0;
  m_pOggSlots = pOggSlots;
  m_pMidiSlots = pMidiSlots;
  // Every slot starts undecided: until SetSlot settles a kind, Play tries the table's Ogg path and
  // then its MIDI path.
  m_vSlotKind.assign(static_cast<size_t>(nSlots), kNone);
  m_nCurrent = -1;
  // Set before SetChannels, which does nothing while this is 0.
  m_bInit = 1;
  SetChannels(nChannels);
  return m_bOgg ? 1 : 0;
}

int cSoundMgr::SetChannels(int nChannels) {
  if (!m_bInit) return 1;
  if (nChannels < 0) nChannels = 0;
  if (!m_bMidiLib) m_Streams.SetChannels(nChannels);
  // A failed Create turns Ogg off until the next Init; Init then returns 0 although the MIDI side
  // is set up.
  if (m_bOgg) m_bOgg = m_pOgg->Create(nChannels) ? 1 : 0;
  m_vChannelKind.assign(static_cast<size_t>(nChannels), kNone);
  return 1;
}

int cSoundMgr::SetSlot(int nSlot, const char* pPath, uint32_t nVolume) {
  if (!m_bInit) return 1;
  if (!CheckSlot(nSlot)) return 0;
  if (pPath == nullptr) pPath = "";
  // The strcpy calls below have no bound of their own and rely on this check.
  if (std::strlen(pPath) >= kMaxPath) {
    ReportErr("cSoundMgr::SetSlot %d: path of %u bytes refused", nSlot,
              static_cast<unsigned>(std::strlen(pPath)));
    ClearSlot(nSlot);
    return 0;
  }
  sOggSlot& ogg = m_pOggSlots[nSlot];
  sMidiSlot& midi = m_pMidiSlots[nSlot];
  int32_t& nKind = m_vSlotKind[static_cast<size_t>(nSlot)];
  std::string strExt;
  if (!GetExt(strExt, pPath)) {
    ClearSlot(nSlot);
    return 0;
  }
  if (strExt == "mid" || strExt == "MID") {
    // "MID" is stored as "mid", the one spelling cMidiStreamTable::Play accepts.
    ChangeExt(midi.strPath, pPath, "mid");
    midi.nVolume = nVolume;
    nKind = kMidi;
    return 1;
  }
  if (strExt == "ogg" || strExt == "OGG") {
    std::strcpy(ogg.strPath, pPath);
    ogg.nVolume = nVolume;
    nKind = kOgg;
    return 1;
  }
  // With any other extension both tables get the path and the kind is left open, so Play can still
  // try the slot although the result here is 0.
  std::strcpy(ogg.strPath, pPath);
  std::strcpy(midi.strPath, pPath);
  ogg.nVolume = nVolume;
  midi.nVolume = nVolume;
  nKind = kNone;
  return 0;
}

int cSoundMgr::Play(int nChannel, int nSlot, uint32_t bLoop, uint32_t bForce) {
  if (!m_bInit || (nSlot == m_nCurrent && !bForce)) return 1;
  if (!CheckSlot(nSlot) || !CheckChannel(nChannel)) return 0;
  m_nCurrent = nSlot;
  const int32_t nKind = m_vSlotKind[static_cast<size_t>(nSlot)];
  int32_t& nChannelKind = m_vChannelKind[static_cast<size_t>(nChannel)];
  // A slot of no decided kind tries Ogg first, then MIDI.
  if (nKind != kMidi) {
    if (PlayOgg(nChannel, nSlot, bLoop)) {
      nChannelKind = kOgg;
      StopMidi();
      return 1;
    }
  }
  if (nKind != kOgg) {
    if (PlayMidi(nChannel, nSlot, bLoop)) {
      nChannelKind = kMidi;
      if (m_bOgg) m_pOgg->Stop();
      return 1;
    }
  }
  // Neither player took the slot: with -1 as the current slot, the same request is tried again
  // next time even without bForce.
  nChannelKind = kNone;
  m_nCurrent = -1;
  if (m_bOgg) m_pOgg->Stop();
  StopMidi();
  return 0;
}

void cSoundMgr::Stop() {
  if (!m_bInit) return;
  StopMidi();
  if (m_bOgg) m_pOgg->Stop();
}

void cSoundMgr::Term() {
  if (!m_bInit) return;
  // Released whatever m_bOgg says, since a failed Create clears that flag after Load has
  // succeeded.
  m_pOgg->Release();
  if (m_bMidiLib) {
    m_pMidiLib->Unload();
  } else {
    m_Streams.Clear();
  }
  m_bInit = 0;
  m_bOgg = 0;
  m_bMidiLib = 0;
  m_pOggSlots = nullptr;
  m_pMidiSlots = nullptr;
  m_vSlotKind.clear();
  m_vChannelKind.clear();
}

int32_t cSoundMgr::SlotKind(int nSlot) const {
  return nSlot >= 0 && static_cast<size_t>(nSlot) < m_vSlotKind.size()
             ? m_vSlotKind[static_cast<size_t>(nSlot)]
             : kNone;
}

int32_t cSoundMgr::ChannelKind(int nChannel) const {
  return nChannel >= 0 && static_cast<size_t>(nChannel) < m_vChannelKind.size()
             ? m_vChannelKind[static_cast<size_t>(nChannel)]
             : kNone;
}

bool cSoundMgr::CheckSlot(int nSlot) {
  if (nSlot >= 0 && static_cast<size_t>(nSlot) < m_vSlotKind.size()) return true;
  // The caller's tables are as long as the kinds: nothing is touched.
  VecAtFw(m_vSlotKind, nSlot);
  return false;
}

bool cSoundMgr::CheckChannel(int nChannel) {
  if (nChannel >= 0 && static_cast<size_t>(nChannel) < m_vChannelKind.size()) return true;
  VecAtFw(m_vChannelKind, nChannel);
  return false;
}

int cSoundMgr::PlayOgg(int nChannel, int nSlot, uint32_t bLoop) {
  if (!m_bOgg) return 0;
  const sOggSlot& ogg = m_pOggSlots[nSlot];
  return m_pOgg->Play(nChannel, &ogg, bLoop, ogg.nVolume);
}

int cSoundMgr::PlayMidi(int nChannel, int nSlot, uint32_t bLoop) {
  const sMidiSlot& midi = m_pMidiSlots[nSlot];
  if (m_bMidiLib) return m_pMidiLib->Play(nChannel, &midi, bLoop, midi.nVolume);
  // The slot's volume goes to the library player only; the stream table takes none.
  return m_Streams.Play(nChannel, midi.strPath, bLoop);
}

void cSoundMgr::StopMidi() {
  if (m_bMidiLib) {
    m_pMidiLib->Stop(0);
  } else {
    m_Streams.Stop(0);
  }
}

void cSoundMgr::ClearSlot(int nSlot) {
  // The index must have passed CheckSlot. Clearing both records and the kind keeps a refused
  // SetSlot from leaving the old piece playable.
  m_pOggSlots[nSlot].strPath[0] = '\0';
  m_pMidiSlots[nSlot].strPath[0] = '\0';
  m_pOggSlots[nSlot].nVolume = 0;
  m_pMidiSlots[nSlot].nVolume = 0;
  m_vSlotKind[static_cast<size_t>(nSlot)] = kNone;
}
