#include "framework/sound/midi_records.h"

#include <cstring>

#include "framework/sound/smf.h"

namespace {

// One event of the image as the stream sees it.
struct sEvent {
  uint32_t dwDelta = 0;
  size_t nNext = 0;       // offset just past the event
  uint32_t dwWord = 0;    // event word of its record
  uint32_t dwRecord = 0;  // record size; 0: no record (other meta events)
  size_t nLongAt = 0;     // long messages: offset of the data after the quantity
  uint32_t dwLong = 0;    // long messages: message length with its status byte
  uint8_t byStatus = 0;
  bool bEnd = false;
};

uint32_t AddDelta(uint32_t a, uint32_t b) {
  return a + b < a ? 0xFFFFFFFFu : a + b;
}

// Reads the event at nPos; false when the image breaks off there.
bool ReadEvent(const std::vector<uint8_t>& vImage, size_t nPos, size_t nEnd, sEvent& ev) {
  const uint8_t* p = vImage.data();
  const uint8_t* pEnd = p + nEnd;
  const int nDelta = cSmf::ReadVarLen(p + nPos, pEnd, ev.dwDelta);
  if (nDelta == 0) return false;
  size_t n = nPos + static_cast<size_t>(nDelta);
  if (n >= nEnd) return false;
  const uint8_t byStatus = p[n++];
  ev.byStatus = byStatus;
  const size_t nLeft = nEnd - n;
  if (byStatus == 0xFF || byStatus == 0xF0 || byStatus == 0xF7) {
    const size_t nType = byStatus == 0xFF ? 1 : 0;
    uint32_t dwLen = 0;
    const int nQuantity = nLeft > nType ? cSmf::ReadVarLen(p + n + nType, pEnd, dwLen) : 0;
    if (nQuantity == 0 || dwLen > nLeft - nType - static_cast<size_t>(nQuantity)) return false;
    const size_t nData = n + nType + static_cast<size_t>(nQuantity);
    ev.nNext = nData + dwLen;
    if (byStatus != 0xFF) {
      ev.nLongAt = nData;
      ev.dwLong = dwLen + 1;
      ev.dwWord = midirec::kLong | ev.dwLong;
      ev.dwRecord = midirec::kRecordSize + ((ev.dwLong + 3) & ~3u);
    } else if (p[n] == 0x2F && dwLen == 0) {
      ev.bEnd = true;
      ev.dwWord = midirec::kEndWord;
      ev.dwRecord = midirec::kRecordSize;
    } else if (p[n] == 0x51 && dwLen == 3) {
      ev.dwWord = midirec::kTempo | (static_cast<uint32_t>(p[nData]) << 16) |
                  (static_cast<uint32_t>(p[nData + 1]) << 8) | p[nData + 2];
      ev.dwRecord = midirec::kRecordSize;
    }
    return true;
  }
  const size_t nData = byStatus >= 0xC0 && byStatus <= 0xDF ? 1 : 2;
  if (nLeft < nData) return false;
  ev.nNext = n + nData;
  ev.dwWord = byStatus | (static_cast<uint32_t>(p[n]) << 8);
  if (nData == 2) ev.dwWord |= static_cast<uint32_t>(p[n + 1]) << 16;
  ev.dwRecord = midirec::kRecordSize;
  return true;
}

}  // namespace

sStreamFill FillStreamBuffer(const std::vector<uint8_t>& vImage, size_t nPos, uint8_t* pBuffer,
                             uint32_t dwSize, uint32_t& dwPendingDelta) {
  sStreamFill fill;
  std::memset(pBuffer, 0, dwSize);
  const size_t nEnd = cSmf::ImageEnd(vImage);
  uint32_t dwLast = dwSize;  // offset of the last record written; none yet
  for (size_t n = nPos; n < nEnd;) {
    sEvent ev;
    if (!ReadEvent(vImage, n, nEnd, ev)) break;
    if (ev.dwRecord == 0 || ev.dwRecord > dwSize) {
      // No record, or one that no buffer holds: only its time goes on.
      if (ev.dwRecord != 0) fill.vSkipped.push_back(ev.dwLong);
      dwPendingDelta = AddDelta(dwPendingDelta, ev.dwDelta);
    } else {
      if (ev.dwRecord > dwSize - fill.dwWritten) break;  // the next fill takes it
      uint8_t* pRecord = pBuffer + fill.dwWritten;
      midirec::PutWord(pRecord, AddDelta(dwPendingDelta, ev.dwDelta));
      midirec::PutWord(pRecord + 8, ev.dwWord);
      if (ev.dwLong != 0) {
        pRecord[12] = ev.byStatus;
        std::memcpy(pRecord + 13, &vImage[ev.nLongAt], ev.dwLong - 1);
      }
      dwPendingDelta = 0;
      dwLast = fill.dwWritten;
      fill.dwWritten += ev.dwRecord;
    }
    n = ev.nNext;
    fill.nConsumed = n - nPos;
    if (ev.bEnd) {
      fill.bEnd = true;
      break;
    }
  }
  if (dwLast < dwSize)
    midirec::PutWord(pBuffer + dwLast + 8, midirec::GetWord(pBuffer + dwLast + 8) | midirec::kCallback);
  return fill;
}
