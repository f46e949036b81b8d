// Standard MIDI files (format 0 and 1) read into one in-memory image of a
// single merged track, the form the MIDI stream player plays.
//
// The image is itself a format 0 file: "MThd", length 6, format 0, one
// track, the source's time division, then "MTrk", the track length and the
// events in play order, every event with its own status byte and its delta
// time in the shortest form, closed by one FF 2F 00 at the latest track end.
//
// The reader trusts nothing it reads: every read stays inside its chunk and
// the file, and a damaged file is refused with a reason instead.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class cSmf {
 public:
  // Bytes of the image header before the first event.
  static constexpr size_t kImageHeaderSize = 22;
  // Files larger than this are refused before they are read.
  static constexpr size_t kMaxFileSize = 16u * 1024u * 1024u;
  // The largest value a variable-length quantity holds (28 bits).
  static constexpr uint32_t kMaxVarLen = 0x0FFFFFFF;

  // Reads the file (Load).
  explicit cSmf(const char* pPath);
  virtual ~cSmf();
  cSmf(const cSmf&) = delete;
  cSmf& operator=(const cSmf&) = delete;

  // Reads and checks the file; a refused or missing file leaves no image
  // and writes "Midi <file> Create ..." or "Midi <file> Init ..." to the
  // report and the error log.
  void Load(const char* pPath);

  bool HasImage() const { return !m_vImage.empty(); }
  const std::vector<uint8_t>& Image() const { return m_vImage; }
  const std::string& FileName() const { return m_strFileName; }

  // The file check as the player makes it, for anyone who writes or keeps
  // MIDI files. True when the bytes are a file the player accepts, with its
  // image in *pImage; false with the reason in *pReason, the text that
  // follows "Midi <file> " in the report ("Init 標準MIDIでない(4)").
  static bool CheckBytes(const void* pData, size_t nSize, std::string* pReason = nullptr,
                         std::vector<uint8_t>* pImage = nullptr);
  // The same over a file ("Create ファイルが開けません" when it cannot be read).
  static bool CheckFile(const char* pPath, std::string* pReason = nullptr,
                        std::vector<uint8_t>* pImage = nullptr);

  // A variable-length quantity at p, read no further than pEnd: the number
  // of bytes it takes (1 to 4), or 0 when it runs past pEnd or all four
  // bytes carry the continuation bit.
  static int ReadVarLen(const uint8_t* p, const uint8_t* pEnd, uint32_t& dwValue);
  // Writes dwValue in the shortest form into pOut (room for 4 bytes): the
  // number of bytes written, or 0 for a value above kMaxVarLen.
  static int WriteVarLen(uint8_t* pOut, uint32_t dwValue);

  // The offset just past the image's last event: 22 plus the track length.
  static size_t ImageEnd(const std::vector<uint8_t>& vImage);
  // The image's time division (its bytes 12-13).
  static uint16_t ImageTimeDivision(const std::vector<uint8_t>& vImage);

 protected:
  std::vector<uint8_t> m_vImage;  // empty when the file was not accepted
  std::string m_strFileName;
};
