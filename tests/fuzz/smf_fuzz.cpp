// Standard MIDI files: whatever the bytes, the check stays inside them and
// either refuses them with a reason or gives an image that is itself a file
// it accepts unchanged; filling stream buffers from that image, in buffers
// of the player's size and in small ones, always moves on, writes whole
// records whose last one asks for the next fill, and ends with the end.
#include <cstdint>
#include <string>
#include <vector>

#include "framework/sound/midi_records.h"
#include "framework/sound/smf.h"
#include "tests/fuzz/fuzz_file.h"

namespace {

using qvfuzz::Check;

// The records of one fill: whole, stream id 0, the callback flag on the
// last one only (or on none when nothing was written).
void CheckRecords(const std::vector<uint8_t>& vBuffer, uint32_t dwWritten) {
  Check(dwWritten <= vBuffer.size());
  for (uint32_t n = 0; n < dwWritten;) {
    Check(dwWritten - n >= midirec::kRecordSize);
    Check(midirec::GetWord(&vBuffer[n + 4]) == 0);
    const uint32_t dwWord = midirec::GetWord(&vBuffer[n + 8]);
    n += midirec::kRecordSize;
    if (dwWord & midirec::kLong) n += ((dwWord & 0xFFFFFF) + 3) & ~3u;
    Check(n <= dwWritten);
    Check(((dwWord & midirec::kCallback) != 0) == (n == dwWritten));
  }
}

void FillThrough(const std::vector<uint8_t>& vImage, uint32_t dwSize) {
  std::vector<uint8_t> vBuffer(dwSize);
  const size_t nEnd = cSmf::ImageEnd(vImage);
  size_t nPos = cSmf::kImageHeaderSize;
  uint32_t dwPending = 0;
  for (;;) {
    const sStreamFill fill = FillStreamBuffer(vImage, nPos, vBuffer.data(), dwSize, dwPending);
    CheckRecords(vBuffer, fill.dwWritten);
    Check(fill.nConsumed > 0 || fill.dwWritten > 0);
    nPos += fill.nConsumed;
    Check(nPos <= nEnd);
    if (fill.bEnd) break;
    Check(nPos < nEnd);  // an image the reader made always ends with its end
  }
  Check(nPos == nEnd && dwPending == 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize) {
  std::string strReason;
  std::vector<uint8_t> vImage;
  if (!cSmf::CheckBytes(pData, nSize, &strReason, &vImage)) {
    Check(!strReason.empty() && vImage.empty());
    return 0;
  }
  Check(strReason.empty() && vImage.size() >= cSmf::kImageHeaderSize + 4);
  Check(cSmf::ImageEnd(vImage) == vImage.size());
  std::vector<uint8_t> vAgain;
  Check(cSmf::CheckBytes(vImage.data(), vImage.size(), nullptr, &vAgain) && vAgain == vImage);
  FillThrough(vImage, 24000);
  FillThrough(vImage, 64);
  return 0;
}
