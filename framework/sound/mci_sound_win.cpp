/*
 * Plays sound files through MCI, one device per slot of a table that Open builds and ChangeSound
 * refills one slot at a time. PlayFile picks the device type from the extension, has ChangeSound
 * put the file in the slot and then calls Play. The index of the playing slot is shared state:
 * Play sets it, and Stop and CloseAll put it back to -1. Init has to come first, and Open must
 * have made the slot, since ChangeSound does not enlarge the table.
 */
#include "framework/sound/mci_sound_win.h"

#include <cstring>
#include <new>

#include "base/guarded_access.h"
#include "base/path_util.h"
#include "base/report.h"

cMciSound g_MciSound;

namespace {

const char kWave[] = "waveaudio";
const char kSequencer[] = "sequencer";

}  // namespace

cMciSound::~cMciSound() {
  CloseAll();
}

void cMciSound::Init() {
  m_bEnabled = 1;
  m_nPlaying = -1;
}

bool cMciSound::Open(const char* pType, const char* const* ppPaths) {
  if (!m_bEnabled) return true;
  CloseAll();
  size_t nCount = 0;
  while (ppPaths != nullptr && ppPaths[nCount] != nullptr) ++nCount;
  try {
    m_vSlots.resize(nCount);
  } catch (const std::bad_alloc&) {
    return false;
  }
  for (size_t i = 0; i < nCount; ++i) {
    sSlot& slot = m_vSlots[i];
    slot.strType = pType != nullptr ? pType : "";
    slot.strPath = ppPaths[i];
    // A slot that fails is emptied but keeps its place, so path 2 is still slot 2 when path 1 did
    // not open.
    if (!OpenSlot(slot)) slot = sSlot();
  }
  m_nPlaying = -1;
  return true;
}

bool cMciSound::ChangeSound(int nSlot, const char* pType, const char* pPath) {
  if (!m_bEnabled) return false;
  // The stop comes before the slot check, so a bad index still silences what plays.
  Stop(0);
  if (!CheckSlot(nSlot)) return false;
  if (pType == nullptr) pType = "";
  // Only a sequencer request closes the other slots; they then hold device id 0 until they are
  // opened again.
  if (std::strcmp(pType, kSequencer) != 0) {
    sSlot& slot = m_vSlots[static_cast<size_t>(nSlot)];
    if (slot.wDevice != 0 && m_pfnSend(slot.wDevice, MCI_CLOSE, MCI_WAIT, 0) != 0) {
      ErrLogF("MCI_CLOSE失敗！ %d", nSlot);
    }
    slot = sSlot();
  } else {
    // The system has one sequencer: every device goes first.
    for (sSlot& slot : m_vSlots) CloseSlot(slot);
  }
  sSlot& slot = m_vSlots[static_cast<size_t>(nSlot)];
  slot.strType = pType;
  slot.strPath = pPath != nullptr ? pPath : "";
  if (OpenSlot(slot)) return true;
  ErrLogF("ChangeSound失敗！ %s", slot.strPath.c_str());
  return false;
}

void cMciSound::Play(HWND hWnd, int nSlot, uint32_t bNotify, uint32_t bNoFrom, uint32_t nFrom) {
  if (!m_bEnabled) return;
  if (m_nPlaying != -1) Stop(0);
  if (!CheckSlot(nSlot)) return;
  MCI_PLAY_PARMS parms = {};
  DWORD dwFlags = 0;
  if (bNotify) {
    parms.dwCallback = reinterpret_cast<DWORD_PTR>(hWnd);
    dwFlags |= MCI_NOTIFY;
  }
  // Without MCI_FROM the device goes on from its current position, so bNoFrom resumes a slot that
  // Stop(1) paused.
  if (!bNoFrom) {
    parms.dwFrom = nFrom;
    dwFlags |= MCI_FROM;
  }
  m_pfnSend(m_vSlots[static_cast<size_t>(nSlot)].wDevice, MCI_PLAY, dwFlags,
            reinterpret_cast<DWORD_PTR>(&parms));
  m_nPlaying = nSlot;
}

void cMciSound::Stop(uint32_t bPause) {
  if (m_nPlaying == -1) return;
  const int nSlot = m_nPlaying;
  // Cleared before either branch, so a paused slot no longer counts as playing and the next Play
  // does not rewind it.
  m_nPlaying = -1;
  if (nSlot < 0 || static_cast<size_t>(nSlot) >= m_vSlots.size()) return;
  const MCIDEVICEID wDevice = m_vSlots[static_cast<size_t>(nSlot)].wDevice;
  if (bPause) {
    m_pfnSend(wDevice, MCI_PAUSE, MCI_WAIT, 0);
    return;
  }
  const MCIERROR mr = m_pfnSend(wDevice, MCI_STOP, MCI_WAIT, 0);
  if (mr == 0) {
    ErrLogF("Stop成功！ mr = %8x stop =%d", static_cast<unsigned>(mr), nSlot);
  } else {
    ErrLogF("Stop失敗！ mr = %8x stop =%d", static_cast<unsigned>(mr), nSlot);
  }
  // A stop does not rewind; the seek makes a later play without MCI_FROM begin at the start.
  m_pfnSend(wDevice, MCI_SEEK, MCI_WAIT | MCI_SEEK_TO_START, 0);
}

void cMciSound::CloseAll() {
  // A slot has no destructor that closes its device, so this must come before the clear.
  for (sSlot& slot : m_vSlots) CloseSlot(slot);
  m_vSlots.clear();
  m_nPlaying = -1;
}

void cMciSound::Term() {
  CloseAll();
  m_bEnabled = 0;
}

int cMciSound::PlayFile(HWND hWnd, int nSlot, const char* pPath, uint32_t nFrom) {
  if (!m_bEnabled) return 1;
  std::string strExt;
  if (pPath == nullptr || !GetExt(strExt, pPath)) return 0;
  if (strExt == "mid" || strExt == "MID") {
    // A copy takes the extension "mid"; the caller's text stays.
    std::string strPath;
    ChangeExt(strPath, pPath, "mid");
    if (!ChangeSound(nSlot, kSequencer, strPath.c_str())) return 0;
    Play(hWnd, nSlot, 1, 0, nFrom);
    return 1;
  }
  if (strExt == "wav" || strExt == "WAV") {
    if (!ChangeSound(nSlot, kWave, pPath)) return 0;
    Play(hWnd, nSlot, 0, 0, nFrom);
    return 1;
  }
  return 0;
}

MCIDEVICEID cMciSound::DeviceId(int nSlot) const {
  return nSlot >= 0 && static_cast<size_t>(nSlot) < m_vSlots.size()
             ? m_vSlots[static_cast<size_t>(nSlot)].wDevice
             : 0;
}

bool cMciSound::CheckSlot(int nSlot) {
  if (nSlot >= 0 && static_cast<size_t>(nSlot) < m_vSlots.size()) return true;
  VecAtFw(m_vSlots, nSlot);  // reports the fault
  return false;
}

bool cMciSound::OpenSlot(sSlot& slot) {
  MCI_OPEN_PARMSA parms = {};
  parms.lpstrDeviceType = slot.strType.c_str();
  parms.lpstrElementName = slot.strPath.c_str();
  if (m_pfnSend(0, MCI_OPEN, MCI_WAIT | MCI_OPEN_TYPE | MCI_OPEN_ELEMENT,
                reinterpret_cast<DWORD_PTR>(&parms)) != 0) {
    slot.wDevice = 0;
    return false;
  }
  slot.wDevice = parms.wDeviceID;
  return true;
}

// Id 0 marks a slot without a device, so closing one twice sends nothing the second time.
void cMciSound::CloseSlot(sSlot& slot) {
  if (slot.wDevice != 0) m_pfnSend(slot.wDevice, MCI_CLOSE, MCI_WAIT, 0);
  slot.wDevice = 0;
}
