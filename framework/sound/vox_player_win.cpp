/*
 * Plays pieces through a library loaded at run time that makes one player object per channel. Load
 * finds the export, Create makes the objects with it, and Play picks one by channel number, so
 * they are called in that order. m_nPlaying holds the channel started last, or -1, and Stop acts
 * on that channel alone.
 */
#include "framework/sound/vox_player_win.h"

#include <cstring>
#include <new>

#include "base/guarded_access.h"
#include "base/report.h"
#include "framework/program/program_folder_win.h"

cVoxPlayer::cVoxPlayer() : cVoxPlayer(ProgramFolderFile(L"Vox.dll")) {}

cVoxPlayer::cVoxPlayer(std::wstring strLibPath) : m_strLibPath(std::move(strLibPath)) {}

cVoxPlayer::~cVoxPlayer() {
  Release();
}

int cVoxPlayer::Load() {
  if (m_pfnCreate != nullptr) return 1;
  if (m_hLib == nullptr && !m_strLibPath.empty()) m_hLib = LoadLibraryW(m_strLibPath.c_str());
  if (m_hLib != nullptr) {
    m_pfnCreate =
        reinterpret_cast<PFN_CreateVox>(reinterpret_cast<void*>(GetProcAddress(m_hLib, "CreateVox")));
  }
  // A library without the export is unloaded again, so a later Load starts afresh.
  if (m_pfnCreate == nullptr) {
    if (m_hLib != nullptr) FreeLibrary(m_hLib);
    m_hLib = nullptr;
    ErrBox("oggの初期化に失敗！");
    return 0;
  }
  return 1;
}

int cVoxPlayer::Create(int nCount) {
  ReleaseObjects();
  if (m_pfnCreate == nullptr) return 0;
  if (nCount < 0) nCount = 0;
  try {
    // Reserved up front, so push_back below cannot throw while a new object is held only by pVox.
    m_vObjects.reserve(static_cast<size_t>(nCount));
  } catch (const std::bad_alloc&) {
    NoMemoryExit();
    return 0;
  }
  m_nCount = nCount;
  for (int i = 0; i < nCount; ++i) {
    iVox* pVox = m_pfnCreate();
    if (pVox == nullptr) {
      NoMemoryExit();
      return 0;
    }
    m_vObjects.push_back(pVox);
  }
  return 1;
}

int cVoxPlayer::Play(int nChannel, const sOggSlot* pSlot, uint32_t bLoop, uint32_t nVolume) {
  if (pSlot == nullptr || pSlot->strPath[0] == '\0') return 0;
  // A record without its terminating zero is no path.
  if (std::memchr(pSlot->strPath, '\0', sizeof(pSlot->strPath)) == nullptr) return 0;
  iVox* pVox = Object(nChannel);
  if (pVox == nullptr) return 0;
  // Stopping waits until the checks have passed, so a refused channel leaves the current piece
  // playing.
  Stop();
  pVox->Reset();
  if (!pVox->Open(pSlot->strPath)) {
    // Missing, damaged, or more than the player will decode: silence, and
    // a line that says which file.
    Report("%s : oggの読み込みに失敗", pSlot->strPath);
    m_nPlaying = -1;
    return 0;
  }
  // A volume of 40 becomes the factor 0.4.
  if (nVolume < 100) pVox->SetVolume(static_cast<float>(nVolume * 0.01));
  // Any non-zero bLoop repeats without end; 0 plays the piece once.
  pVox->SetLoop(bLoop ? kVoxLoopEndless : 0);
  pVox->Play();
  m_nPlaying = nChannel;
  return 1;
}

void cVoxPlayer::Stop() {
  if (m_nPlaying == -1) return;
  if (iVox* pVox = Object(m_nPlaying)) pVox->Stop();
  m_nPlaying = -1;
}

int cVoxPlayer::SetVolume(int nChannel, float fVolume) {
  iVox* pVox = Object(nChannel);
  return pVox != nullptr ? pVox->SetVolume(fVolume) : 0;
}

void cVoxPlayer::Release() {
  // The objects' code lives in the library, so they must be released before FreeLibrary.
  ReleaseObjects();
  m_pfnCreate = nullptr;
  if (m_hLib != nullptr) FreeLibrary(m_hLib);
  m_hLib = nullptr;
}

iVox* cVoxPlayer::Object(int nChannel) {
  // No objects: no library, or no channels.
  if (m_vObjects.empty()) return nullptr;
  if (nChannel < 0 || static_cast<size_t>(nChannel) >= m_vObjects.size()) {
    VecAtFw(m_vObjects, nChannel);  // reports the fault
    return nullptr;
  }
  return m_vObjects[static_cast<size_t>(nChannel)];
}

void cVoxPlayer::ReleaseObjects() {
  for (iVox*& pVox : m_vObjects) {
    if (pVox != nullptr) pVox->Release();
    pVox = nullptr;
  }
  m_vObjects.clear();
  m_nCount = 0;
  m_nPlaying = -1;
}
