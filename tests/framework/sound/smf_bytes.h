// Standard MIDI files made in the tests, beside the hand-made fixtures.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace qvtest {

inline std::string Be32(uint32_t dw) {
  return std::string{static_cast<char>(dw >> 24), static_cast<char>(dw >> 16), static_cast<char>(dw >> 8),
                     static_cast<char>(dw)};
}

// A file of the given track bodies, each taken as it stands (with or
// without its end), and a header that counts them.
inline std::string SmfFile(const std::vector<std::string>& vTracks, uint16_t wFormat = 1,
                           uint16_t wDivision = 96) {
  std::string str = "MThd" + Be32(6);
  for (uint16_t w : {wFormat, static_cast<uint16_t>(vTracks.size()), wDivision}) {
    str += static_cast<char>(w >> 8);
    str += static_cast<char>(w);
  }
  for (const std::string& strTrack : vTracks)
    str += "MTrk" + Be32(static_cast<uint32_t>(strTrack.size())) + strTrack;
  return str;
}

// The end of a track after nDelta ticks (below 128).
inline std::string TrackEnd(uint8_t byDelta = 0) {
  return std::string{static_cast<char>(byDelta), '\xFF', '\x2F', '\x00'};
}

inline std::string Bytes(std::initializer_list<int> bytes) {
  std::string str;
  for (int n : bytes) str += static_cast<char>(n);
  return str;
}

// nNotes short messages of three bytes, one tick apart: note on and note
// off by turns, their keys counting up.
inline std::string Notes(int nNotes) {
  std::string str;
  for (int i = 0; i < nNotes; ++i) str += Bytes({1, i % 2 ? 0x80 : 0x90, (i / 2) % 128, i % 2 ? 0 : 100});
  return str;
}

}  // namespace qvtest
