// An Ogg Vorbis stream decoded from memory into 16-bit PCM, one or two
// channels interleaved (streams with more channels are mixed down to two).
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "framework/sound/vox/vorbis_arena.h"

struct stb_vorbis;

class cVoxDecoder {
 public:
  // Files above this size are refused rather than read whole.
  static constexpr size_t kMaxFileSize = 256u << 20;

  cVoxDecoder() = default;
  ~cVoxDecoder();
  cVoxDecoder(const cVoxDecoder&) = delete;
  cVoxDecoder& operator=(const cVoxDecoder&) = delete;

  // Takes the bytes of a file: true when they begin an Ogg Vorbis stream
  // that decodes; otherwise the decoder is left closed. The decoder's
  // memory is held to a budget from the file's size: a stream that would
  // need more is refused.
  bool Open(std::vector<uint8_t> vBytes);
  // Reads a whole file and opens it: false when it cannot be read or is
  // not a stream that decodes.
  bool OpenFile(const char* pPath);
  void Close();
  void Swap(cVoxDecoder& other);
  bool IsOpen() const { return m_pVorbis != nullptr; }

  int Channels() const { return m_nChannels; }  // 1 or 2
  int Rate() const { return m_nRate; }
  // The most memory the decoder held at once since the last Open.
  size_t PeakMemory() const { return m_pArena->PeakBytes(); }

  // Decodes up to nFrames frames into p (Channels() samples each): the
  // number decoded, 0 at the end of the stream or at a packet that does not
  // decode.
  size_t Read(int16_t* p, size_t nFrames);
  // Back to the first sample: false when the stream cannot go back.
  bool Rewind();

 private:
  std::vector<uint8_t> m_vBytes;  // the decoder reads from these
  std::unique_ptr<cVorbisArena> m_pArena{new cVorbisArena()};
  stb_vorbis* m_pVorbis = nullptr;
  int m_nChannels = 0;
  int m_nRate = 0;
};
