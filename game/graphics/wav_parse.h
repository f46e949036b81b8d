// The reader of sound-effect files: a RIFF/WAVE file of uncompressed PCM,
// walked chunk by chunk over its bytes. It trusts no size it reads: chunks
// that run past the end of the file are cut to what is there, and only the
// formats DirectSound plays as they stand are taken (mono or stereo, 8 or
// 16 bits).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// The format block of a "fmt " chunk, laid out like the Windows WAVEFORMATEX.
struct cWavFormat {
  uint16_t wFormatTag = 0;
  uint16_t nChannels = 0;
  uint32_t nSamplesPerSec = 0;
  uint32_t nAvgBytesPerSec = 0;
  uint16_t nBlockAlign = 0;
  uint16_t wBitsPerSample = 0;
  uint16_t cbSize = 0;
};

// A sound effect read from its file: the format and the sound data.
struct WAVDATA {
  cWavFormat Format;
  std::vector<uint8_t> vData;
};

enum eWavResult : int {
  kWavOk = 0,
  kWavNotWave,    // no RIFF chunk of form "WAVE"
  kWavNoFormat,   // no "fmt " chunk
  kWavBadFormat,  // a format block of a size or layout not played
  kWavNotPcm,     // a format other than PCM
  kWavNoData,     // no "data" chunk, or no sound in it
};

// Reads a WAV file held in memory into wav: kWavOk, or why it was refused
// (wav is then empty).
eWavResult ParseWav(const uint8_t* pBytes, size_t nSize, WAVDATA& wav);

// The report line of a refusal, with one "%s" for the file name; null for
// the refusals that are not reported.
const char* WavErrorText(eWavResult result);
