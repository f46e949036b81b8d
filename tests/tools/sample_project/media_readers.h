// Small readers of the sample project's media for the tests: 8-bit BMP
// pictures, PCM WAV files and standard MIDI files, each checking the
// structure its players rely on and summing up what the tests look at;
// MIDI files are checked by the MIDI file reader itself (framework/sound/smf.h)
// as well.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace qvtest {

// The sample project the build wrote (bin/sample).
inline std::filesystem::path BuiltSample() {
  return std::filesystem::path(QV_SAMPLE_PROJECT);
}

// A project path ("bmp\\Block.bmp") inside a folder.
std::filesystem::path ProjectFile(const std::filesystem::path& folder, const std::string& strProjectPath);

struct cBmp8 {
  int nWidth = 0;
  int nHeight = 0;
  std::vector<uint32_t> vColor;  // 0x00RRGGBB per colour number
  std::vector<uint8_t> vPixel;   // top row first

  uint8_t At(int x, int y) const { return vPixel[static_cast<size_t>(y) * nWidth + x]; }
  // The colour numbers of a rectangle, row by row.
  std::string Cell(int x, int y, int w, int h) const;
  bool IsEmpty(int x, int y, int w, int h) const;
};

// Reads an uncompressed 8-bit BMP with a 40-byte header through the
// framework's decoder; the reason in strError when it is not one.
bool ReadBmp8(const std::string& bytes, cBmp8& bmp, std::string& strError);

struct cWav {
  int nFormat = 0;
  int nChannels = 0;
  int nRate = 0;
  int nBits = 0;
  uint32_t nFmtSize = 0;
  std::string data;
};

// Reads the "fmt " and "data" chunks of a RIFF WAVE file.
bool ReadWav(const std::string& bytes, cWav& wav, std::string& strError);

struct cSmfSummary {
  int nFormat = 0;
  int nTracks = 0;
  int nDivision = 0;
  int nNotes = 0;       // note-ons with a velocity
  uint32_t nTempo = 0;  // microseconds a quarter note, 0 when none
};

// Summarises a standard MIDI file track by track, walking every track to
// its end-of-track event inside its chunk, running status included.
bool CheckSmf(const std::string& bytes, cSmfSummary& smf, std::string& strError);

}  // namespace qvtest
