/*
 * Loads WAV files into DirectSound buffers and plays them, with several buffers per entry so that
 * one effect can overlap itself. DS_Init opens the device, then DSCreate fills a table: DSLoadWav
 * makes an entry's first buffer and DSDuplicate the others, which share its sound memory. DSPlay
 * uses an entry's buffers in turn, and DSRelease frees the table and then the device. A null
 * g_lpDS means no sound: DSCreateBuffer and DSLoadWav then report success without acting, and the
 * play and volume calls do nothing.
 */
#include "game/graphics/ds_sound_win.h"

#include <cstdio>
#include <cstring>
#include <new>

#include "base/platform.h"
#include "base/report.h"
#include "game/graphics/dd_display_win.h"

std::vector<DSSOUNDDATA> g_vSound;
IDirectSound* g_lpDS = nullptr;
IDirectSoundBuffer* g_lpDSPrimary = nullptr;

namespace {

const DWORD kPrimaryFlags = DSBCAPS_PRIMARYBUFFER | DSBCAPS_CTRLPAN | DSBCAPS_CTRLVOLUME;
// DirectSound refuses SetVolume and GetVolume on a buffer made without DSBCAPS_CTRLVOLUME, so the
// volume functions depend on this set.
const DWORD kEffectFlags = DSBCAPS_STATIC | DSBCAPS_CTRLFREQUENCY | DSBCAPS_CTRLPAN | DSBCAPS_CTRLVOLUME |
                           DSBCAPS_GETCURRENTPOSITION2;

// The table DSCreate was given last: DSRelease and PlayCursorSE use it.
std::vector<DSSOUNDDATA>* g_pSoundTable = nullptr;

WAVEFORMATEX ToWaveFormat(const cWavFormat& f) {
  WAVEFORMATEX wfx = {};
  wfx.wFormatTag = f.wFormatTag;
  wfx.nChannels = f.nChannels;
  wfx.nSamplesPerSec = f.nSamplesPerSec;
  wfx.nAvgBytesPerSec = f.nAvgBytesPerSec;
  wfx.nBlockAlign = f.nBlockAlign;
  wfx.wBitsPerSample = f.wBitsPerSample;
  wfx.cbSize = f.cbSize;
  return wfx;
}

// The buffer nIndex of the entry, or null when there is none.
IDirectSoundBuffer* BufferOf(DSSOUNDDATA* pEntry, int nIndex) {
  if (g_lpDS == nullptr || pEntry == nullptr || pEntry->ppBuffer == nullptr) return nullptr;
  // Also turns away failed entries: they keep their array but have nCount 0, so no index is in
  // range.
  if (nIndex < 0 || nIndex >= pEntry->nCount) return nullptr;
  return pEntry->ppBuffer[nIndex];
}

// Releases the buffers of an entry and keeps its (null) array, so that it
// stays a failed entry.
void ReleaseBuffers(DSSOUNDDATA* pEntry, int nMade) {
  // Takes the number made instead of nCount, which is not set yet while an entry is being built.
  // If the third of four buffers fails, nMade is 2 and buffers 1 and 0 are released.
  for (int i = nMade - 1; i >= 0; --i) ReleaseCom(pEntry->ppBuffer[i]);
  pEntry->nCount = 0;
  pEntry->nNext = 0;
}

bool ReadWholeFile(const char* pFile, std::vector<uint8_t>& vBytes) {
  FILE* fp = PlatformOpenFile(pFile, "rb");
  if (fp == nullptr) return false;
  uint8_t buf[65536];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof(buf), fp)) > 0) vBytes.insert(vBytes.end(), buf, buf + n);
  // fread returns 0 at the end of the file and on an error alike; ferror tells them apart. After
  // an error vBytes may hold part of the file.
  const bool bOk = std::ferror(fp) == 0;
  std::fclose(fp);
  return bOk;
}

}  // namespace

bool DS_Init(HWND hWnd, int nSamplesPerSec, int nBitsPerSample, int nChannels) {
  // A second start begins from nothing.
  DSRelease();
  if (FAILED(DirectSoundCreate(nullptr, &g_lpDS, nullptr))) {
    g_lpDS = nullptr;
    ErrLog("DIRECTSOUNDCREATE_ERR!");
    return false;
  }
  if (FAILED(g_lpDS->SetCooperativeLevel(hWnd, DSSCL_PRIORITY))) {
    ErrLog("SETCOOPERATIVELEVEL_ERR!");
    ReleaseCom(g_lpDS);
    return false;
  }
  DSBUFFERDESC desc = {};
  desc.dwSize = sizeof(desc);
  desc.dwFlags = kPrimaryFlags;
  if (FAILED(g_lpDS->CreateSoundBuffer(&desc, &g_lpDSPrimary, nullptr))) {
    g_lpDSPrimary = nullptr;
    ErrLog("CREATESOUNDBUFFER_ERR!");
    ReleaseCom(g_lpDS);
    return false;
  }
  WAVEFORMATEX wfx = {};
  wfx.wFormatTag = WAVE_FORMAT_PCM;
  wfx.nChannels = static_cast<WORD>(nChannels);
  wfx.nSamplesPerSec = static_cast<DWORD>(nSamplesPerSec);
  wfx.wBitsPerSample = static_cast<WORD>(nBitsPerSample);
  // Bytes per sample frame: 2 channels of 16 bits give 4, and at 44100 frames a second the next
  // line gives 176400 bytes.
  wfx.nBlockAlign = static_cast<WORD>(nChannels * nBitsPerSample / 8);
  wfx.nAvgBytesPerSec = wfx.nSamplesPerSec * wfx.nBlockAlign;
  // The device may keep a format of its own: the effects play all the same.
  g_lpDSPrimary->SetFormat(&wfx);
  // DSRelease returns early when there is no device, so a table given to DSCreate during that time
  // would otherwise still be remembered.
  g_pSoundTable = nullptr;
  return true;
}

int DSCreate(std::vector<DSSOUNDDATA>& vSound, const std::vector<DSSOUNDDESC>& vDesc, int nVolume) {
  g_pSoundTable = &vSound;
  // Stops at the shorter of the two lists; entries without a description stay as they are.
  for (size_t i = 0; i < vSound.size() && i < vDesc.size(); ++i) {
    // Skips loaded entries and also failed ones, whose array is kept, so a second call does not
    // try a bad file again.
    if (vSound[i].ppBuffer != nullptr) continue;
    const DSSOUNDDESC& desc = vDesc[i];
    // A nonzero nVolume overrides the volume of every description; 0 lets each keep its own.
    DSCreateBuffer(&vSound[i], desc.szFile, desc.nCount, nVolume != 0 ? nVolume : desc.nVolume);
  }
  return 1;
}

bool DSCreateBuffer(DSSOUNDDATA* pEntry, const char* pFile, int nCount, int nVolume) {
  if (g_lpDS == nullptr || pEntry == nullptr) return true;
  // At least one, since slot 0 is filled without a further test.
  if (nCount < 1) nCount = 1;
  // The entry must hold no buffers at this point: their pointers are wiped, not released. DSCreate
  // ensures this by skipping entries that have an array.
  std::memset(pEntry, 0, sizeof(*pEntry));
  // The empty parentheses set all slots to null.
  pEntry->ppBuffer = new (std::nothrow) IDirectSoundBuffer*[nCount]();
  if (pEntry->ppBuffer == nullptr) {
    ErrLogF("%sのメモリ確保失敗！", pFile);
    return false;
  }
  // On failure the array stays and nCount is still 0, which marks the entry as failed.
  if (!DSLoadWav(pEntry->ppBuffer[0], pFile)) return false;
  for (int i = 1; i < nCount; ++i) {
    if (!DSDuplicate(pEntry->ppBuffer[i], pEntry->ppBuffer[0])) {
      ErrLogF("%sのメモリ共用バッファの生成失敗！", pFile);
      ReleaseBuffers(pEntry, i);
      return false;
    }
  }
  // Set only when all buffers exist, and before the volume loop, because DSSetVolume finds its
  // buffer through BufferOf, which checks the index against nCount.
  pEntry->nCount = nCount;
  std::snprintf(pEntry->szName, sizeof(pEntry->szName), "%s", pFile);
  if (nVolume != 0) {
    // Duplicates share the sound data but each has its own volume, so every one is set.
    for (int j = 0; j < nCount; ++j) DSSetVolume(pEntry, j, nVolume, 0);
  }
  return true;
}

bool DSLoadWav(IDirectSoundBuffer*& pBuffer, const char* pFile) {
  if (g_lpDS == nullptr) return true;
  WAVDATA wav;
  if (!LoadWav(pFile, wav)) {
    ReportErr("%s の読み込みに失敗しました！", pFile);
    return false;
  }
  WAVEFORMATEX wfx = ToWaveFormat(wav.Format);
  DSBUFFERDESC desc = {};
  desc.dwSize = sizeof(desc);
  desc.dwFlags = kEffectFlags;
  desc.dwBufferBytes = static_cast<DWORD>(wav.vData.size());
  desc.lpwfxFormat = &wfx;
  if (FAILED(g_lpDS->CreateSoundBuffer(&desc, &pBuffer, nullptr))) {
    pBuffer = nullptr;
    ErrLogF("%s生成失敗！", pFile);
    return false;
  }
  void* p1 = nullptr;
  void* p2 = nullptr;
  DWORD n1 = 0;
  DWORD n2 = 0;
  // Locking the whole buffer from offset 0 does not wrap, so the data fits in the first part and
  // the second is not written.
  if (FAILED(pBuffer->Lock(0, 0, &p1, &n1, &p2, &n2, DSBLOCK_ENTIREBUFFER))) {
    ErrLogF("%s生成失敗！", pFile);
    ReleaseCom(pBuffer);
    return false;
  }
  // Copies the smaller of the two sizes, so neither the locked memory nor the file data is
  // overrun.
  std::memcpy(p1, wav.vData.data(), n1 < wav.vData.size() ? n1 : wav.vData.size());
  pBuffer->Unlock(p1, n1, p2, n2);
  FreeWav(wav);
  return true;
}

bool LoadWav(const char* pFile, WAVDATA& wav) {
  std::vector<uint8_t> vBytes;
  if (!ReadWholeFile(pFile, vBytes)) return false;
  const eWavResult result = ParseWav(vBytes.data(), vBytes.size(), wav);
  if (result == kWavOk) return true;
  // Some results may have no text; those fail without a message here, and DSLoadWav still reports
  // its own.
  if (const char* pText = WavErrorText(result)) ReportErr(pText, pFile);
  return false;
}

void FreeWav(WAVDATA& wav) {
  wav.vData.clear();
  // clear() alone would keep the memory reserved.
  wav.vData.shrink_to_fit();
}

bool DSDuplicate(IDirectSoundBuffer*& pBuffer, IDirectSoundBuffer* pSource) {
  if (g_lpDS == nullptr || pSource == nullptr) return false;
  if (FAILED(g_lpDS->DuplicateSoundBuffer(pSource, &pBuffer))) {
    pBuffer = nullptr;
    return false;
  }
  return true;
}

void DSPlay(DSSOUNDDATA* pEntry, DWORD dwFlags) {
  // The null test comes first because nNext is read before BufferOf can check the entry.
  IDirectSoundBuffer* pBuffer = BufferOf(pEntry, pEntry != nullptr ? pEntry->nNext : -1);
  if (pBuffer == nullptr) return;
  // Play on a buffer that is still playing would not start it again, and a stopped one resumes
  // where it stood, so it is stopped and rewound first.
  pBuffer->Stop();
  pBuffer->SetCurrentPosition(0);
  pBuffer->Play(0, 0, dwFlags);
  // Moves on to the next buffer: with three the order is 0, 1, 2, 0, so the fourth play cuts off
  // the first if it still sounds.
  if (++pEntry->nNext >= pEntry->nCount) pEntry->nNext = 0;
}

int DSSetVolume(DSSOUNDDATA* pEntry, int nIndex, int nVolume, int bRelative) {
  IDirectSoundBuffer* pBuffer = BufferOf(pEntry, nIndex);
  if (pBuffer == nullptr) return 0;
  // 64 bits, so that adding the current volume cannot overflow before the clamp. A relative -9000
  // on a current -2000 gives -11000, which is held at DSBVOLUME_MIN, -10000.
  int64_t n = nVolume;
  if (bRelative == 1) n += DSGetVolume(pEntry, nIndex);
  if (n < DSBVOLUME_MIN) n = DSBVOLUME_MIN;
  if (n > DSBVOLUME_MAX) n = DSBVOLUME_MAX;
  pBuffer->SetVolume(static_cast<LONG>(n));
  return static_cast<int>(n);
}

int DSGetVolume(DSSOUNDDATA* pEntry, int nIndex) {
  IDirectSoundBuffer* pBuffer = BufferOf(pEntry, nIndex);
  if (pBuffer == nullptr) return 0;
  LONG n = 0;
  // 0 is also DirectSound's full volume, so a failure cannot be told from it.
  if (FAILED(pBuffer->GetVolume(&n))) return 0;
  return static_cast<int>(n);
}

void PlayCursorSE(uint32_t nInput, uint32_t nMask, int n) {
  if (g_pSoundTable == nullptr || n < 0 || static_cast<size_t>(n) >= g_pSoundTable->size()) return;
  DSSOUNDDATA* pEntry = &(*g_pSoundTable)[n];
  // Each mask bit enables one pair of input bits: bit 0 the values 1 and 2, bit 1 the values 4 and
  // 8. Input 5 with mask 3 meets both tests and plays twice, on successive buffers if the entry
  // has more than one.
  if ((nMask & 1) != 0 && (nInput & 3) != 0) DSPlay(pEntry, 0);
  if ((nMask & 2) != 0 && (nInput & 12) != 0) DSPlay(pEntry, 0);
}

void DSReleaseBuffer(DSSOUNDDATA* pEntry) {
  if (g_lpDS == nullptr || pEntry == nullptr || pEntry->ppBuffer == nullptr) return;
  // The duplicates before the buffer that holds their sound.
  ReleaseBuffers(pEntry, pEntry->nCount);
  // Deleting the array and clearing the pointer makes the entry empty instead of failed, so
  // DSCreate may fill it again.
  delete[] pEntry->ppBuffer;
  pEntry->ppBuffer = nullptr;
}

void DSRelease() {
  if (g_lpDS == nullptr) return;
  if (g_pSoundTable != nullptr) {
    // The entries go before the device, since DSReleaseBuffer does nothing once g_lpDS is null.
    for (DSSOUNDDATA& entry : *g_pSoundTable) DSReleaseBuffer(&entry);
  }
  ReleaseCom(g_lpDSPrimary);
  ReleaseCom(g_lpDS);
  g_pSoundTable = nullptr;
}
