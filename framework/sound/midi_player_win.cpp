/*
 * Drives the GuruGuruSMF4 binding: Open loads the library and opens its device, after which Play
 * can add a file and start it. The binding is shared by the whole program, so Unload takes the
 * library from every player.
 */
#include "framework/sound/midi_player_win.h"

#include <cstring>

#include "base/path_util.h"
#include "framework/program/program_folder_win.h"
#include "framework/sound/ggs4_win.h"

namespace {

const int32_t kDeviceMidi = -1;
const int32_t kDeviceDirectMusic = -1100;

}  // namespace

int32_t MidiMasterVolume(uint32_t nVolume) {
  if (nVolume > 100) nVolume = 100;
  // Whole numbers, so that 99 gives -2 exactly.
  return static_cast<int32_t>(nVolume * 127 / 100) - 127;
}

cMidiPlayer::cMidiPlayer() : cMidiPlayer(ProgramFolderFile(L"GuruGuruSMF4.dll")) {}

cMidiPlayer::cMidiPlayer(std::wstring strLibPath) : m_strLibPath(std::move(strLibPath)) {}

int cMidiPlayer::Open(uint32_t bDirectMusic) {
  if (cGGS4::LoadFrom(m_strLibPath) != 0) return 0;
  if (cGGS4::OpenDevice(bDirectMusic ? kDeviceDirectMusic : kDeviceMidi, 0) != 0) return 0;
  m_nListId = 0;
  m_nMasterVolume = 0;
  return 1;
}

int cMidiPlayer::Play(int nListId, const sMidiSlot* pSlot, uint32_t bLoop, uint32_t nVolume) {
  // Pauses before the checks, so a rejected slot still silences the earlier piece.
  Stop(1);
  // strPath is a fixed array; without a terminator inside it the string calls below would read
  // past its end.
  if (pSlot == nullptr || std::memchr(pSlot->strPath, '\0', sizeof(pSlot->strPath)) == nullptr) return 0;
  if (!HasExt(pSlot->strPath, "mid")) return 0;
  if (cGGS4::AddListFromFileA(pSlot->strPath, 0, nListId) != 0) return 0;
  m_nMasterVolume = MidiMasterVolume(nVolume);
  cGGS4::SetMasterVolume(m_nMasterVolume);
  cGGS4::Play(bLoop ? 1 : 0, nListId, 0, 0, 0);
  m_nListId = nListId;
  return 1;
}

void cMidiPlayer::Stop(uint32_t bPause) {
  if (bPause) {
    cGGS4::Pause();
  } else {
    cGGS4::Stop(0);
  }
}

void cMidiPlayer::Unload() {
  cGGS4::Unload();
}
