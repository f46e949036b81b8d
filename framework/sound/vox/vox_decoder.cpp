/*
 * Turns an Ogg file held in memory into PCM. OpenFile reads the file and passes its bytes to Open,
 * which checks the headers, sets the arena's budget and starts stb_vorbis; Read then decodes
 * onward from the current position. Bytes, arena and decoder handle belong together, so Close
 * releases them and Swap exchanges them as one.
 */
#include "framework/sound/vox/vox_decoder.h"

#include <climits>
#include <cstdio>
#include <utility>

#include "framework/sound/vox/vorbis_headers.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

namespace {

// Rates a sound device can be asked for.
const int kMinRate = 1000;
const int kMaxRate = 192000;

}  // namespace

cVoxDecoder::~cVoxDecoder() {
  Close();
}

bool cVoxDecoder::Open(std::vector<uint8_t> vBytes) {
  Close();
  if (vBytes.empty() || vBytes.size() > kMaxFileSize) return false;
  if (!VorbisHeadersWhole(vBytes.data(), vBytes.size())) return false;
  // The bytes move into the member before the decoder opens, since it keeps pointing into them
  // until Close.
  m_vBytes = std::move(vBytes);
  int nError = 0;
  m_pArena->Reset(m_vBytes.size());
  cVorbisArenaScope scope(*m_pArena);
  m_pVorbis = stb_vorbis_open_memory(m_vBytes.data(), static_cast<int>(m_vBytes.size()), &nError, nullptr);
  if (m_pVorbis == nullptr) {
    // Also frees the bytes and whatever blocks the failed open left in the arena.
    Close();
    return false;
  }
  const stb_vorbis_info info = stb_vorbis_get_info(m_pVorbis);
  if (info.channels < 1 || info.sample_rate < static_cast<unsigned>(kMinRate) ||
      info.sample_rate > static_cast<unsigned>(kMaxRate)) {
    Close();
    return false;
  }
  m_nChannels = info.channels >= 2 ? 2 : 1;
  m_nRate = static_cast<int>(info.sample_rate);
  return true;
}

bool cVoxDecoder::OpenFile(const char* pPath) {
  Close();
  if (pPath == nullptr || pPath[0] == '\0') return false;
  FILE* fp = std::fopen(pPath, "rb");
  if (fp == nullptr) return false;
  std::vector<uint8_t> vBytes;
  uint8_t buf[65536];
  size_t n;
  bool bOk = true;
  while ((n = std::fread(buf, 1, sizeof(buf), fp)) > 0) {
    if (vBytes.size() + n > kMaxFileSize) {
      bOk = false;
      break;
    }
    vBytes.insert(vBytes.end(), buf, buf + n);
  }
  if (std::ferror(fp)) bOk = false;
  std::fclose(fp);
  return bOk && Open(std::move(vBytes));
}

void cVoxDecoder::Close() {
  if (m_pVorbis != nullptr) {
    // The arena must be current here: without it the decoder's frees would leave their notes
    // behind, and FreeAll would free those blocks a second time.
    cVorbisArenaScope scope(*m_pArena);
    stb_vorbis_close(m_pVorbis);
  }
  m_pVorbis = nullptr;
  m_pArena->FreeAll();
  m_vBytes.clear();
  m_vBytes.shrink_to_fit();
  m_nChannels = 0;
  m_nRate = 0;
}

void cVoxDecoder::Swap(cVoxDecoder& other) {
  // Swapped vectors keep their storage, which the decoders point into.
  m_vBytes.swap(other.m_vBytes);
  // The arena goes with the handle, because it holds the notes of that decoder's blocks.
  m_pArena.swap(other.m_pArena);
  std::swap(m_pVorbis, other.m_pVorbis);
  std::swap(m_nChannels, other.m_nChannels);
  std::swap(m_nRate, other.m_nRate);
}

size_t cVoxDecoder::Read(int16_t* p, size_t nFrames) {
  if (m_pVorbis == nullptr || nFrames == 0) return 0;
  // Keeps the sample count within int: in stereo at most 1073741823 frames per call, so a larger
  // request comes back short.
  const size_t nMaxFrames = static_cast<size_t>(INT_MAX) / static_cast<size_t>(m_nChannels);
  if (nFrames > nMaxFrames) nFrames = nMaxFrames;
  cVorbisArenaScope scope(*m_pArena);
  size_t nDone = 0;
  while (nDone < nFrames) {
    const int nShorts = static_cast<int>((nFrames - nDone) * static_cast<size_t>(m_nChannels));
    const int nGot = stb_vorbis_get_samples_short_interleaved(
        m_pVorbis, m_nChannels, p + nDone * static_cast<size_t>(m_nChannels), nShorts);
    if (nGot <= 0) break;
    // The decoder takes its room in samples but returns frames per channel: 4096 stereo shorts
    // hold at most 2048 frames.
    nDone += static_cast<size_t>(nGot);
  }
  return nDone;
}

bool cVoxDecoder::Rewind() {
  if (m_pVorbis == nullptr) return false;
  cVorbisArenaScope scope(*m_pArena);
  return stb_vorbis_seek_start(m_pVorbis) != 0;
}
