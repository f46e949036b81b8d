#include "game/graphics/wav_parse.h"

#include <cstring>

namespace {

const uint16_t kWaveFormatPcm = 1;
// A format block is 16 bytes, or 18 with its size field.
const uint32_t kFormatMin = 16;
const uint32_t kFormatMax = 18;
const uint32_t kMaxRate = 192000;

uint32_t Le32(const uint8_t* p) {
  return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

uint16_t Le16(const uint8_t* p) {
  return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

// A chunk inside [begin, end) of the file: its body starts at nBody and
// holds nSize bytes as its header says (which may run past end).
struct cChunk {
  size_t nBody = 0;
  uint32_t nSize = 0;
};

// Looks for the chunk pId from nPos on, stepping over the others (each
// padded to an even size): true with it in chunk, and nPos past it.
bool FindChunk(const uint8_t* p, size_t nEnd, size_t& nPos, const char* pId, cChunk& chunk) {
  while (nPos + 8 <= nEnd) {
    const uint32_t nSize = Le32(p + nPos + 4);
    const bool bFound = std::memcmp(p + nPos, pId, 4) == 0;
    const size_t nBody = nPos + 8;
    const uint64_t nNext = static_cast<uint64_t>(nBody) + nSize + (nSize & 1);
    nPos = nNext < nEnd ? static_cast<size_t>(nNext) : nEnd;
    if (bFound) {
      chunk.nBody = nBody;
      chunk.nSize = nSize;
      return true;
    }
  }
  return false;
}

size_t BytesPresent(size_t nEnd, const cChunk& chunk) {
  const size_t nLeft = nEnd - chunk.nBody;
  return chunk.nSize < nLeft ? chunk.nSize : nLeft;
}

bool PlayableLayout(const cWavFormat& f) {
  if (f.nChannels < 1 || f.nChannels > 2) return false;
  if (f.wBitsPerSample != 8 && f.wBitsPerSample != 16) return false;
  if (f.nBlockAlign != f.nChannels * f.wBitsPerSample / 8) return false;
  return f.nSamplesPerSec >= 1 && f.nSamplesPerSec <= kMaxRate;
}

eWavResult ReadFormat(const uint8_t* p, size_t nEnd, const cChunk& chunk, cWavFormat& f) {
  if (chunk.nSize < kFormatMin || chunk.nSize > kFormatMax) return kWavBadFormat;
  // A block cut short by the end of the file reads short.
  if (BytesPresent(nEnd, chunk) < chunk.nSize) return kWavBadFormat;
  const uint8_t* b = p + chunk.nBody;
  f = cWavFormat();
  f.wFormatTag = Le16(b);
  f.nChannels = Le16(b + 2);
  f.nSamplesPerSec = Le32(b + 4);
  f.nAvgBytesPerSec = Le32(b + 8);
  f.nBlockAlign = Le16(b + 12);
  f.wBitsPerSample = Le16(b + 14);
  if (f.wFormatTag != kWaveFormatPcm) return kWavNotPcm;
  // PCM has no extra bytes, whatever the field says.
  f.cbSize = 0;
  if (!PlayableLayout(f)) return kWavBadFormat;
  f.nAvgBytesPerSec = f.nSamplesPerSec * f.nBlockAlign;
  return kWavOk;
}

eWavResult Parse(const uint8_t* p, size_t nSize, WAVDATA& wav) {
  if (nSize < 12 || std::memcmp(p, "RIFF", 4) != 0 || std::memcmp(p + 8, "WAVE", 4) != 0) return kWavNotWave;
  // The chunks inside the RIFF chunk, never past the end of the file.
  const uint64_t nRiffEnd = 8 + static_cast<uint64_t>(Le32(p + 4));
  const size_t nEnd = nRiffEnd < nSize ? static_cast<size_t>(nRiffEnd) : nSize;
  size_t nPos = 12;
  cChunk fmt;
  if (!FindChunk(p, nEnd, nPos, "fmt ", fmt)) return kWavNoFormat;
  const eWavResult result = ReadFormat(p, nEnd, fmt, wav.Format);
  if (result != kWavOk) return result;
  cChunk data;
  if (!FindChunk(p, nEnd, nPos, "data", data)) return kWavNoData;
  size_t nBytes = BytesPresent(nEnd, data);
  if (nBytes < data.nSize) nBytes -= nBytes % wav.Format.nBlockAlign;
  if (nBytes == 0) return kWavNoData;
  wav.vData.assign(p + data.nBody, p + data.nBody + nBytes);
  return kWavOk;
}

}  // namespace

eWavResult ParseWav(const uint8_t* pBytes, size_t nSize, WAVDATA& wav) {
  wav = WAVDATA();
  const eWavResult result = pBytes != nullptr ? Parse(pBytes, nSize, wav) : kWavNotWave;
  if (result != kWavOk) wav = WAVDATA();
  return result;
}

const char* WavErrorText(eWavResult result) {
  switch (result) {
    case kWavNotWave:
      return "%s の読み込みに失敗しました…\n不正なファイルです。";
    case kWavBadFormat:
      return "%s "
             "の読み込みに失敗しました…\n対応していない形式か、不正なwavファイルです。\n本ソフトではPCM形式の"
             "み再生できます。";
    case kWavNotPcm:
      return "%s の読み込みに失敗しました…\nPCM形式以外の形式です。\n本ソフトではPCM形式のみ再生できます。";
    default:
      return nullptr;
  }
}
