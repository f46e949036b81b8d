/*
 * Holds the sample tunes as short text scores and turns them into a MIDI file or into 16-bit
 * samples. ParseScore converts each voice's score into notes timed in sixteenths, and both
 * EncodeMidi and RenderPiece start from its result, so the two outputs follow the same notes.
 * EncodeMidi turns the notes into events that TrackBody sorts and packs into a track. RenderPiece
 * instead adds every note as a tone to one shared mix, then cuts and clamps it.
 */
#include "tools/sample_project/music.h"

#include <algorithm>
#include <cstring>

#include "tools/sample_project/byte_order.h"
#include "tools/sample_project/sound_synth.h"

namespace {

const int kTicksPerQuarter = 480;
// 120 ticks, which also divides by 8, so shortening a note to 7/8 of its length loses nothing to
// rounding.
const int kTicksPerSixteenth = kTicksPerQuarter / 4;
const int kDrumChannel = 9;
enum : int { kBassDrum = 36, kSnare = 38, kHiHat = 42 };

// General MIDI programs.
enum : int { kPiano = 0, kFlute = 73, kSquareLead = 80, kFingerBass = 33, kSynthBass = 38 };

// Sixteen hits of 4 sixteenths: 64 in all, or four bars of four quarters.
const char* const kDrums4 = "K/4 H/4 S/4 H/4 K/4 H/4 S/4 H/4 K/4 H/4 S/4 H/4 K/4 H/4 S/4 H/4";

// The length field counts the body only, not the identifier or itself. pId must have at least four
// characters.
std::string Chunk(const char* pId, const std::string& body) {
  return std::string(pId, 4) + Be32(static_cast<uint32_t>(body.size())) + body;
}

// The result begins with the 0xFF status byte. Callers that hand it to TrackBody cut that byte off
// with substr(1), because TrackBody writes the status from byStatus.
std::string Meta(int nType, const std::string& data) {
  std::string ev = "\xFF";
  ev += static_cast<char>(nType);
  return ev + MidiVarLen(static_cast<uint32_t>(data.size())) + data;
}

// One event of a track at an absolute tick; at equal ticks releases come
// before new notes.
struct cEvent {
  uint32_t nTick;
  // Rank among events at the same tick. In a voice's track 0 is the program change, 1 a release, 2
  // a new note and 3 the end of the track, which has to come last.
  int nOrder;
  uint8_t byStatus;
  std::string data;
};

std::string TrackBody(std::vector<cEvent> events) {
  std::stable_sort(events.begin(), events.end(), [](const cEvent& a, const cEvent& b) {
    return a.nTick != b.nTick ? a.nTick < b.nTick : a.nOrder < b.nOrder;
  });
  std::string body;
  uint32_t nLast = 0;
  uint8_t byRunning = 0;
  for (const cEvent& ev : events) {
    // MIDI stores the time since the previous event, so the events must already be in tick order
    // or this unsigned difference would wrap.
    body += MidiVarLen(ev.nTick - nLast);
    nLast = ev.nTick;
    // Channel messages repeat no status; meta events reset the running one.
    if (ev.byStatus != byRunning || ev.byStatus >= 0xF0) body += static_cast<char>(ev.byStatus);
    byRunning = ev.byStatus < 0xF0 ? ev.byStatus : 0;
    body += ev.data;
  }
  return body;
}

int DrumKey(char ch) {
  return ch == 'K' ? kBassDrum : ch == 'S' ? kSnare : ch == 'H' ? kHiHat : -1;
}

// The drum sounds of the rendering.
cTone DrumTone(int nKey) {
  if (nKey == kBassDrum) return {kTriangle, 150, 45, 90, 90, true};
  if (nKey == kSnare) return {kNoise, 3000, 1500, 110, 45, true};
  return {kNoise, 8000, 8000, 30, 18, true};
}

// The frequency of a MIDI note in hertz: equal temperament from A4 = 440,
// by octaves of a table of the twelve notes of octave 4 (in millihertz).
int KeyHz(int nKey) {
  const int kMilliHz[12] = {261626, 277183, 293665, 311127, 329628, 349228,
                            369994, 391995, 415305, 440000, 466164, 493883};
  // Key 60 is note 0 of octave 4, the table's own octave. Key 45 gives nOctave -2 and nNote 9:
  // 440000 shifted right twice is 110000, or 110 Hz.
  int nOctave = nKey / 12 - 5, nNote = nKey % 12;
  int64_t mhz = kMilliHz[nNote];
  mhz = nOctave >= 0 ? mhz << nOctave : mhz >> -nOctave;
  return static_cast<int>((mhz + 500) / 1000);
}

}  // namespace

// Writes seven bits a byte, highest group first, with the top bit set on all but the last byte.
// 480 is 3 × 128 + 96 and becomes 0x83 0x60; zero still gives one byte.
std::string MidiVarLen(uint32_t nValue) {
  std::string out(1, static_cast<char>(nValue & 0x7F));
  for (nValue >>= 7; nValue != 0; nValue >>= 7)
    out.insert(out.begin(), static_cast<char>(0x80 | (nValue & 0x7F)));
  return out;
}

// Reads items of the form name, slash, length in sixteenths, where the name is a drum letter, R
// for a rest, or a note with an optional # and a one-digit octave. The first malformed item ends
// the parsing without an error, and the notes read so far are returned.
std::vector<cNote> ParseScore(const char* pScore) {
  std::vector<cNote> notes;
  int nAt = 0;
  const char* p = pScore;
  while (*p) {
    while (*p == ' ') ++p;
    if (!*p) break;
    int nKey = -1;
    bool bRest = false;
    if (*p == 'R') {
      bRest = true, ++p;
    } else if (DrumKey(*p) >= 0) {
      nKey = DrumKey(*p++);
    } else if (*p >= 'A' && *p <= 'G') {
      const int kBase[7] = {9, 11, 0, 2, 4, 5, 7};  // A to G
      nKey = kBase[*p++ - 'A'];
      if (*p == '#') ++nKey, ++p;
      if (*p < '0' || *p > '9') break;
      // Octave -1 starts at key 0, hence the added 1: C5 is 0 + 6 × 12 = 72 and A4 is 9 + 60 = 69.
      nKey += (*p++ - '0' + 1) * 12;
    } else {
      break;
    }
    if (*p++ != '/') break;
    int nLength = 0;
    while (*p >= '0' && *p <= '9') nLength = nLength * 10 + (*p++ - '0');
    if (nLength <= 0) break;
    if (!bRest) notes.push_back({nKey, nAt, nLength});
    // A rest moves the time on without adding a note, so a rest at the very end of a score does
    // not lengthen the piece.
    nAt += nLength;
  }
  return notes;
}

std::string EncodeMidi(const cPiece& piece) {
  std::string file =
      Chunk("MThd", Be16(1) + Be16(static_cast<uint32_t>(1 + piece.voices.size())) + Be16(kTicksPerQuarter));
  // Microseconds per quarter note: 120 beats a minute give 500000. The event has room for three
  // bytes, the low ones of Be32, so nBpm must be at least 4.
  const uint32_t nTempo = 60000000u / static_cast<uint32_t>(piece.nBpm);
  std::string tempo = TrackBody({{0, 0, 0xFF, Meta(0x03, piece.pName).substr(1)},
                                 {0, 1, 0xFF, Meta(0x58, std::string("\x04\x02\x18\x08", 4)).substr(1)},
                                 {0, 2, 0xFF, Meta(0x51, Be32(nTempo).substr(1)).substr(1)}});
  file += Chunk("MTrk", tempo + MidiVarLen(0) + "\xFF\x2F" + std::string(1, '\0'));
  for (const cVoice& voice : piece.voices) {
    const uint8_t byNoteOn = static_cast<uint8_t>(0x90 | voice.nChannel);
    std::vector<cEvent> events;
    // Channel 9 is the percussion channel, where the key selects the drum, so no program is sent.
    if (voice.nChannel != kDrumChannel) {
      events.push_back(
          {0, 0, static_cast<uint8_t>(0xC0 | voice.nChannel), std::string(1, char(voice.nProgram))});
    }
    uint32_t nEnd = 0;
    for (const cNote& note : ParseScore(voice.pScore)) {
      uint32_t nOn = static_cast<uint32_t>(note.nStart * kTicksPerSixteenth);
      // Notes sound for most of their length, drums for a sixteenth.
      uint32_t nLen = voice.nChannel == kDrumChannel
                          ? kTicksPerSixteenth
                          : static_cast<uint32_t>(note.nLength * kTicksPerSixteenth * 7 / 8);
      std::string key(1, static_cast<char>(note.nKey));
      events.push_back({nOn, 2, byNoteOn, key + static_cast<char>(voice.nVelocity)});
      // A note-on with velocity 0 counts as a release in MIDI. Using it keeps the status byte the
      // same throughout the notes, so TrackBody can leave it out after the first.
      events.push_back({nOn + nLen, 1, byNoteOn, key + std::string(1, '\0')});
      // Uses the full written length, not the shortened sounding one, so the track ends where the
      // score does.
      nEnd = std::max(nEnd, static_cast<uint32_t>((note.nStart + note.nLength) * kTicksPerSixteenth));
    }
    events.push_back({nEnd, 3, 0xFF, std::string("\x2F\x00", 2)});
    file += Chunk("MTrk", TrackBody(events));
  }
  return file;
}

std::vector<int16_t> RenderPiece(const cPiece& piece, int nRate) {
  std::vector<int32_t> mix;
  uint32_t noise = 0x1D2C;
  auto sampleAt = [&](int nSixteenth) {
    // A sixteenth lasts 15 / nBpm seconds: at 44100 samples a second and 120 beats a minute,
    // position 1 is sample 5512. Converting the absolute position each time keeps rounding errors
    // from adding up.
    return static_cast<size_t>(int64_t(nSixteenth) * nRate * 15 / piece.nBpm);
  };
  size_t nEnd = 0;
  for (const cVoice& voice : piece.voices) {
    for (const cNote& note : ParseScore(voice.pScore)) {
      size_t nStart = sampleAt(note.nStart);
      nEnd = std::max(nEnd, sampleAt(note.nStart + note.nLength));
      if (voice.nChannel == kDrumChannel) {
        MixTone(mix, nStart, DrumTone(note.nKey), nRate, noise);
        continue;
      }
      // The same 7/8 as in EncodeMidi, in milliseconds: length 4 at 120 beats a minute gives 437.
      const int nMillis = static_cast<int>(int64_t(note.nLength) * 15000 * 7 / 8 / piece.nBpm);
      const int hz = KeyHz(note.nKey);
      const bool bBass = voice.nProgram == kFingerBass || voice.nProgram == kSynthBass;
      MixTone(mix, nStart, {bBass ? kTriangle : kSquare, hz, hz, nMillis, bBass ? 70 : 28, !bBass}, nRate,
              noise);
    }
  }
  // The piece ends where its score ends, so that it loops in time.
  mix.resize(nEnd, 0);
  std::vector<int16_t> out(mix.size());
  // The mix is summed in 32 bits because overlapping voices can exceed 16; clamping flattens such
  // peaks where a plain cast would wrap them.
  for (size_t i = 0; i < mix.size(); ++i) out[i] = static_cast<int16_t>(std::clamp(mix[i], -32768, 32767));
  return out;
}

// Built on the first call and kept for the rest of the run, so the reference stays valid. The
// voices of a piece must add up to the same length to loop together: 64 sixteenths each, or 32 in
// "Free".
const std::vector<cPiece>& SamplePieces() {
  static const std::vector<cPiece> pieces = {
      {"Title",
       120,
       {{0, kSquareLead, 100,
         "E5/2 G5/2 C6/4 G5/2 E5/2 C5/4 D5/2 E5/2 F5/2 G5/2 A5/4 G5/4 "
         "E5/2 G5/2 C6/4 B5/2 A5/2 G5/4 F5/2 E5/2 D5/2 E5/2 C5/8"},
        {1, kFingerBass, 90, "C3/4 G2/4 C3/4 G2/4 F2/4 C3/4 F2/4 G2/4 C3/4 G2/4 A2/4 E2/4 F2/4 G2/4 C3/8"},
        {kDrumChannel, 0, 80, kDrums4}}},
      {"WorldMap",
       110,
       {{0, kSquareLead, 100,
         "F5/4 A5/2 C6/2 A5/4 F5/4 G5/4 A#5/2 G5/2 E5/8 F5/2 G5/2 A5/4 C6/4 A5/4 G5/4 E5/4 F5/8"},
        {1, kFingerBass, 90, "F2/8 C3/8 C3/8 C2/8 F2/8 A2/8 C3/8 F2/8"},
        {kDrumChannel, 0, 70, "K/8 S/8 K/8 S/8 K/8 S/8 K/8 S/8"}}},
      {"Challenge",
       150,
       {{0, kSquareLead, 110,
         "A4/2 A4/2 C5/2 A4/2 E5/4 D5/2 C5/2 B4/2 B4/2 D5/2 B4/2 G5/4 F5/2 E5/2 "
         "A4/2 C5/2 E5/2 A5/2 G#5/4 E5/4 A5/2 G5/2 F5/2 D5/2 E5/8"},
        {1, kSynthBass, 100,
         "A2/2 A2/2 A3/2 A2/2 A2/2 A2/2 A3/2 A2/2 G2/2 G2/2 G3/2 G2/2 G2/2 G2/2 G3/2 G2/2 "
         "F2/2 F2/2 F3/2 F2/2 F2/2 F2/2 F3/2 F2/2 E2/2 E2/2 E3/2 E2/2 E2/2 E2/2 G#2/2 E2/2"},
        {kDrumChannel, 0, 90,
         "K/2 H/2 S/2 H/2 K/2 H/2 S/2 H/2 K/2 H/2 S/2 H/2 K/2 H/2 S/2 H/2 "
         "K/2 H/2 S/2 H/2 K/2 H/2 S/2 H/2 K/2 H/2 S/2 H/2 K/2 H/2 S/2 H/2"}}},
      {"Option",
       90,
       {{0, kFlute, 90, "F#5/8 E5/4 D5/4 A4/8 B4/4 C#5/4 D5/4 F#5/4 A5/4 G5/4 F#5/8 E5/8"},
        {1, kFingerBass, 80, "D3/16 A2/16 B2/16 A2/16"}}},
      {"Stage",
       140,
       {{0, kSquareLead, 110,
         "G5/2 G5/2 R/2 G5/2 R/2 E5/2 G5/4 C6/4 R/4 G5/4 R/4 E5/4 R/2 A5/2 B5/2 A#5/2 A5/4 "
         "G5/3 E6/3 G6/2 A6/4 F6/2 G6/2"},
        {1, kFingerBass, 100,
         "G2/4 D3/4 G2/4 D3/4 C3/4 G2/4 C3/4 G2/4 E2/4 B2/4 A2/4 E2/4 D3/4 A2/4 D3/4 D2/4"},
        {kDrumChannel, 0, 90,
         "K/2 H/2 S/2 H/2 K/2 K/2 S/2 H/2 K/2 H/2 S/2 H/2 K/2 K/2 S/2 H/2 "
         "K/2 H/2 S/2 H/2 K/2 K/2 S/2 H/2 K/2 H/2 S/2 H/2 K/2 K/2 S/2 H/2"}}},
      {"Free",
       100,
       {{0, kPiano, 100, "C5/4 E5/4 G5/4 C6/4 G5/4 E5/4 C5/8"}, {1, kFingerBass, 90, "C3/16 G2/8 C3/8"}}},
  };
  return pieces;
}
