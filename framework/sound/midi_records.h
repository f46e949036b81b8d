// The event records of the MIDI stream interface and their filling from a
// single-track image (framework/sound/smf.h).
//
// A record is three little-endian words: the delta time in ticks, the
// stream id (always 0) and the event word; a long message follows with its
// bytes, padded with zeros to a multiple of four.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace midirec {

const uint32_t kRecordSize = 12;
const uint32_t kCallback = 0x40000000;  // the stream reports when it played the record
const uint32_t kLong = 0x80000000;      // a long message: its length in the low 24 bits
const uint32_t kTempo = 0x01000000;     // microseconds per quarter note in the low 24 bits
// The image's end: a short message with the callback flag.
const uint32_t kEndWord = 0x40002FFF;
const uint32_t kEndMask = 0x00FFFFFF;

inline uint32_t GetWord(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
         (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}
inline void PutWord(uint8_t* p, uint32_t dw) {
  p[0] = static_cast<uint8_t>(dw);
  p[1] = static_cast<uint8_t>(dw >> 8);
  p[2] = static_cast<uint8_t>(dw >> 16);
  p[3] = static_cast<uint8_t>(dw >> 24);
}

}  // namespace midirec

// What one fill of a buffer did.
struct sStreamFill {
  size_t nConsumed = 0;    // image bytes taken, from the position given
  uint32_t dwWritten = 0;  // record bytes written
  bool bEnd = false;       // the end record was written: the image is done
  // The lengths of long messages that no buffer can hold, skipped.
  std::vector<uint32_t> vSkipped;
};

// Fills the buffer (cleared first) with the records of the image's events
// from nPos on, until the end record is written or the next record does
// not fit; the last record written then carries the callback flag, so that
// the stream asks for the next fill when it has played it. Meta events other
// than tempo are consumed without a record; their delta times, and those
// of skipped long messages, are kept in dwPendingDelta and added to the
// next record written, in this buffer or a later one.
sStreamFill FillStreamBuffer(const std::vector<uint8_t>& vImage, size_t nPos, uint8_t* pBuffer,
                             uint32_t dwSize, uint32_t& dwPendingDelta);
