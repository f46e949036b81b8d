/*
 * Reads BMP, WAV and standard MIDI files held in memory as byte strings, checks their structure
 * and hands back the pixels, sound data or summary values that tests can compare. The readers
 * share the little-endian and big-endian number helpers and stop at the first fault, returning
 * false with a short text. Those helpers do not check bounds, so a reader must test the size
 * before it fetches a field.
 */
#include "tests/tools/sample_project/media_readers.h"

#include <utility>

#include "framework/pictures/bmp_decode.h"

namespace qvtest {

namespace {

// Starts at the highest byte: 28 00 00 00 in hex gives 40. The cast keeps bytes from 0x80 up from
// being sign-extended where char is signed.
uint32_t Le(const std::string& b, size_t at, int n) {
  uint32_t v = 0;
  for (int i = n - 1; i >= 0; --i) v = v << 8 | static_cast<uint8_t>(b[at + i]);
  return v;
}

uint32_t Be(const std::string& b, size_t at, int n) {
  uint32_t v = 0;
  for (int i = 0; i < n; ++i) v = v << 8 | static_cast<uint8_t>(b[at + i]);
  return v;
}

bool Fail(std::string& strError, const char* pText) {
  strError = pText;
  return false;
}

// A variable-length quantity at pos, inside [pos, end).
bool VarLen(const std::string& b, size_t& pos, size_t end, uint32_t& v) {
  // Seven bits come from each byte, and a set top bit means another follows: hex 81 48 gives 1 *
  // 128 + 72 = 200. Four bytes is the limit, so the value fits in 28 bits.
  v = 0;
  for (int i = 0; i < 4; ++i) {
    if (pos >= end) return false;
    uint8_t c = static_cast<uint8_t>(b[pos++]);
    v = v << 7 | (c & 0x7F);
    if (!(c & 0x80)) return true;
  }
  return false;
}

}  // namespace

std::filesystem::path ProjectFile(const std::filesystem::path& folder, const std::string& strProjectPath) {
  std::string str = strProjectPath;
  // A backslash separates folders on Windows but is an ordinary character elsewhere, while '/'
  // works on both.
  for (char& c : str) {
    if (c == '\\') c = '/';
  }
  return folder / str;
}

// Joins h rows of w bytes without padding. The rectangle must lie inside the picture, as nothing
// here clips it.
std::string cBmp8::Cell(int x, int y, int w, int h) const {
  std::string out;
  for (int j = y; j < y + h; ++j) {
    out.append(reinterpret_cast<const char*>(&vPixel[static_cast<size_t>(j) * nWidth + x]),
               static_cast<size_t>(w));
  }
  return out;
}

bool cBmp8::IsEmpty(int x, int y, int w, int h) const {
  return Cell(x, y, w, h).find_first_not_of('\0') == std::string::npos;
}

bool ReadBmp8(const std::string& b, cBmp8& bmp, std::string& strError) {
  // The size field is what Windows' loaders check first; the framework's
  // decoder does the rest, as the programs read the pictures.
  if (b.size() < 54 || b.compare(0, 2, "BM") != 0) return Fail(strError, "no BMP header");
  if (Le(b, 2, 4) != b.size()) return Fail(strError, "file size field");
  if (Le(b, 14, 4) != 40) return Fail(strError, "information header size");
  BmpImage img;
  eBmpError e = DecodeBmp(reinterpret_cast<const uint8_t*>(b.data()), b.size(), img, true);
  if (e != eBmpError::None) return Fail(strError, BmpErrorText(e));
  // The stored bit count is tested too, so the decoded format alone is not enough to pass.
  if (img.format != ePixelFormat::Index8 || Le(b, 28, 2) != 8) return Fail(strError, "not 8 bits per pixel");
  bmp.nWidth = img.nWidth;
  bmp.nHeight = img.nHeight;
  bmp.vColor.clear();
  for (const BmpColor& c : img.vTable) {
    bmp.vColor.push_back(static_cast<uint32_t>(c.r) << 16 | static_cast<uint32_t>(c.g) << 8 | c.b);
  }
  bmp.vPixel = std::move(img.vPixels);
  return true;
}

bool ReadWav(const std::string& b, cWav& wav, std::string& strError) {
  if (b.size() < 12 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 4, "WAVE") != 0) {
    return Fail(strError, "no RIFF WAVE header");
  }
  // The RIFF size leaves out its own 8-byte header: a 44-byte file stores 36.
  if (Le(b, 4, 4) + 8 != b.size()) return Fail(strError, "RIFF size");
  bool bFmt = false, bData = false;
  for (size_t pos = 12; pos + 8 <= b.size();) {
    const std::string id = b.substr(pos, 4);
    const uint32_t n = Le(b, pos + 4, 4);
    if (pos + 8 + n > b.size()) return Fail(strError, "chunk beyond the file");
    if (id == "fmt ") {
      // The last field read, the bit count, ends 16 bytes into the chunk's data.
      if (n < 16) return Fail(strError, "short fmt chunk");
      wav.nFmtSize = n;
      wav.nFormat = static_cast<int>(Le(b, pos + 8, 2));
      wav.nChannels = static_cast<int>(Le(b, pos + 10, 2));
      wav.nRate = static_cast<int>(Le(b, pos + 12, 4));
      wav.nBits = static_cast<int>(Le(b, pos + 22, 2));
      bFmt = true;
    } else if (id == "data") {
      wav.data = b.substr(pos + 8, n);
      bData = true;
    }
    // Chunks start at even offsets, so an odd length is followed by a pad byte: n = 5 moves on by
    // 14.
    pos += 8 + n + (n & 1);
  }
  if (!bFmt || !bData) return Fail(strError, "fmt or data chunk missing");
  return true;
}

bool CheckSmf(const std::string& b, cSmfSummary& smf, std::string& strError) {
  if (b.size() < 22 || b.compare(0, 4, "MThd") != 0) return Fail(strError, "Init 標準MIDIでない(4)");
  if (Be(b, 4, 4) != 6) return Fail(strError, "Init 標準MIDIでない(6)");
  smf.nFormat = static_cast<int>(Be(b, 8, 2));
  if (smf.nFormat >= 2) return Fail(strError, "Init 対応フォーマットが0または1でない");
  if (b.compare(14, 4, "MTrk") != 0) return Fail(strError, "Init 標準MIDIでない(4)");
  smf.nTracks = static_cast<int>(Be(b, 10, 2));
  smf.nDivision = static_cast<int>(Be(b, 12, 2));
  size_t pos = 14;
  for (int t = 0; t < smf.nTracks; ++t) {
    if (pos + 8 > b.size() || b.compare(pos, 4, "MTrk") != 0) return Fail(strError, "track chunk");
    const size_t end = pos + 8 + Be(b, pos + 4, 4);
    if (end > b.size()) return Fail(strError, "track beyond the file");
    pos += 8;
    // Running status does not carry over from one track to the next.
    uint8_t byRunning = 0;
    bool bEnded = false;
    while (pos < end && !bEnded) {
      uint32_t delta = 0, len = 0;
      if (!VarLen(b, pos, end, delta) || pos >= end) return Fail(strError, "delta time");
      uint8_t st = static_cast<uint8_t>(b[pos]);
      if (st & 0x80) {
        ++pos;
      } else {
        if (byRunning == 0) return Fail(strError, "running status without a status");
        st = byRunning;
      }
      byRunning = st;
      if (st == 0xFF) {
        if (pos >= end) return Fail(strError, "meta type");
        const uint8_t type = static_cast<uint8_t>(b[pos++]);
        if (!VarLen(b, pos, end, len) || pos + len > end) return Fail(strError, "meta length");
        if (type == 0x51 && len == 3) smf.nTempo = Be(b, pos, 3);
        bEnded = type == 0x2F;
        pos += len;
      } else if (st == 0xF0 || st == 0xF7) {
        if (!VarLen(b, pos, end, len) || pos + len > end) return Fail(strError, "system exclusive length");
        pos += len;
      } else {
        // Program change and channel pressure have one data byte, the other channel messages two.
        const size_t n = (st >= 0xC0 && st <= 0xDF) ? 1 : 2;
        if (pos + n > end) return Fail(strError, "event data");
        // A note-on with velocity 0 is a note-off: hex 90 3C 40 counts, 90 3C 00 does not.
        if ((st & 0xF0) == 0x90 && b[pos + 1] != 0) ++smf.nNotes;
        pos += n;
      }
    }
    // The end-of-track event must finish exactly where the chunk's length says, with no bytes
    // after it.
    if (!bEnded || pos != end) return Fail(strError, "track without its end");
  }
  return true;
}

}  // namespace qvtest
