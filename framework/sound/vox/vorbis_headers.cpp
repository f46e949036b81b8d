#include "framework/sound/vox/vorbis_headers.h"

#include <cstring>
#include <vector>

namespace {

const size_t kPageHeader = 27;
const uint8_t kContinued = 0x01;
const uint8_t kFirstPage = 0x02;
const uint8_t kLastPage = 0x04;

// One page: its flags, lacing values and where its data starts.
struct sPage {
  uint8_t byFlags = 0;
  const uint8_t* pLacing = nullptr;
  size_t nSegments = 0;
  size_t nData = 0;  // offset of the data
  size_t nEnd = 0;   // offset after the page
};

bool ReadPage(const uint8_t* p, size_t n, size_t nAt, sPage& page) {
  if (nAt > n || n - nAt < kPageHeader) return false;
  if (std::memcmp(p + nAt, "OggS", 4) != 0 || p[nAt + 4] != 0) return false;
  page.byFlags = p[nAt + 5];
  page.nSegments = p[nAt + 26];
  if (n - nAt - kPageHeader < page.nSegments) return false;
  page.pLacing = p + nAt + kPageHeader;
  page.nData = nAt + kPageHeader + page.nSegments;
  size_t nBytes = 0;
  for (size_t i = 0; i < page.nSegments; ++i) nBytes += page.pLacing[i];
  if (n - page.nData < nBytes) return false;
  page.nEnd = page.nData + nBytes;
  return true;
}

uint32_t Get32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
         static_cast<uint32_t>(p[3]) << 24;
}

// The packet that starts with the first segment of the page at nAt, taken
// across the pages it continues on; false when it is not whole.
bool ReadPacket(const uint8_t* p, size_t n, size_t nAt, std::vector<uint8_t>& vPacket) {
  vPacket.clear();
  sPage page;
  if (!ReadPage(p, n, nAt, page) || page.nSegments == 0) return false;
  for (;;) {
    size_t nData = page.nData;
    for (size_t i = 0; i < page.nSegments; ++i) {
      const uint8_t byLen = page.pLacing[i];
      vPacket.insert(vPacket.end(), p + nData, p + nData + byLen);
      nData += byLen;
      if (byLen < 255) return true;
    }
    // The packet goes on at the start of the next page, which says so.
    const size_t nNext = page.nEnd;
    if (!ReadPage(p, n, nNext, page) || page.nSegments == 0 || !(page.byFlags & kContinued)) return false;
  }
}

bool CommentsWhole(const std::vector<uint8_t>& v) {
  const size_t n = v.size();
  if (n < 7 || v[0] != 3 || std::memcmp(&v[1], "vorbis", 6) != 0) return false;
  size_t nAt = 7;
  // The vendor text, the number of comments, and each comment.
  if (n - nAt < 4) return false;
  const uint32_t nVendor = Get32(&v[nAt]);
  nAt += 4;
  if (n - nAt < nVendor) return false;
  nAt += nVendor;
  if (n - nAt < 4) return false;
  const uint32_t nComments = Get32(&v[nAt]);
  nAt += 4;
  for (uint32_t i = 0; i < nComments; ++i) {
    if (n - nAt < 4) return false;
    const uint32_t nLen = Get32(&v[nAt]);
    nAt += 4;
    if (n - nAt < nLen) return false;
    nAt += nLen;
  }
  return nAt < n && (v[nAt] & 1) != 0;
}

}  // namespace

bool VorbisHeadersWhole(const uint8_t* p, size_t n) {
  sPage first;
  if (p == nullptr || !ReadPage(p, n, 0, first)) return false;
  if ((first.byFlags & (kFirstPage | kLastPage | kContinued)) != kFirstPage) return false;
  if (first.nSegments != 1 || first.pLacing[0] != 30) return false;
  std::vector<uint8_t> vComments;
  return ReadPacket(p, n, first.nEnd, vComments) && CommentsWhole(vComments);
}
