// Ogg Vorbis files as the Ogg player reads them: whatever the bytes, the
// decoder refuses them or opens them with one or two channels at a rate a
// device takes, decodes within the frames it is asked for until the end,
// and after going back decodes the same first frames again.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "framework/sound/vox/vox_decoder.h"
#include "tests/fuzz/fuzz_file.h"

using qvfuzz::Check;

namespace {

// Frames decoded at most per input, so that long streams stay quick.
const size_t kMaxFrames = 1u << 20;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize) {
  cVoxDecoder d;
  if (!d.Open(std::vector<uint8_t>(pData, pData + nSize))) {
    Check(!d.IsOpen());
    return 0;
  }
  Check(d.Channels() == 1 || d.Channels() == 2);
  Check(d.Rate() >= 1000 && d.Rate() <= 192000);
  const size_t nChannels = static_cast<size_t>(d.Channels());
  std::vector<int16_t> vFirst(1024 * nChannels);
  const size_t nFirst = d.Read(vFirst.data(), 1024);
  Check(nFirst <= 1024);
  std::vector<int16_t> vBuf(4096 * nChannels);
  size_t nTotal = nFirst;
  for (size_t n; nTotal < kMaxFrames && (n = d.Read(vBuf.data(), 4096)) > 0;) {
    Check(n <= 4096);
    nTotal += n;
  }
  if (d.Rewind()) {
    std::vector<int16_t> vAgain(1024 * nChannels);
    Check(d.Read(vAgain.data(), 1024) == nFirst);
    Check(std::equal(vAgain.begin(), vAgain.begin() + static_cast<ptrdiff_t>(nFirst * nChannels),
                     vFirst.begin()));
  }
  return 0;
}
