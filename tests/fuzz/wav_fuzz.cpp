// The WAV reader over any bytes: what it takes is a format DirectSound plays
// as it stands, with sound data of whole blocks inside the file.
#include <cstddef>
#include <cstdint>

#include "game/graphics/wav_parse.h"
#include "tests/fuzz/fuzz_file.h"

using qvfuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize) {
  WAVDATA wav;
  const eWavResult result = ParseWav(pData, nSize, wav);
  if (result != kWavOk) {
    Check(wav.vData.empty());
    return 0;
  }
  const cWavFormat& f = wav.Format;
  Check(f.wFormatTag == 1 && f.cbSize == 0);
  Check(f.nChannels == 1 || f.nChannels == 2);
  Check(f.wBitsPerSample == 8 || f.wBitsPerSample == 16);
  Check(f.nBlockAlign == f.nChannels * f.wBitsPerSample / 8);
  Check(f.nSamplesPerSec >= 1 && f.nSamplesPerSec <= 192000);
  Check(!wav.vData.empty() && wav.vData.size() <= nSize);
  return 0;
}
