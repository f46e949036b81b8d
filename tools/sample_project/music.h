// The sample project's music: six short pieces written as scores, each made
// into a standard MIDI file of our own and rendered as PCM for the build's
// Ogg Vorbis encoder.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One voice of a piece: a MIDI channel and program, and a score of notes
// and rests separated by blanks. A note is its name, an optional sharp and
// its octave ("C4" is MIDI note 60, "F#3"), a rest "R", a drum "K" (bass
// drum), "S" (snare) or "H" (closed hi-hat); each followed by "/" and its
// length in sixteenths ("C5/4" a quarter note).
struct cVoice {
  int nChannel;  // 0-15; 9 is the drum channel
  int nProgram;  // General MIDI program, ignored on channel 9
  int nVelocity;
  const char* pScore;
};

struct cPiece {
  const char* pName;  // the file name under "bgm\\" without extension
  int nBpm;
  std::vector<cVoice> voices;
};

// Title, WorldMap, Challenge, Option, Stage and Free, the slots and the
// editor's preview piece.
const std::vector<cPiece>& SamplePieces();

// A note of a voice in ticks of a sixteenth.
struct cNote {
  int nKey;  // MIDI note number
  int nStart;
  int nLength;
};
// The notes of a score (rests leave gaps); an unreadable token ends it.
std::vector<cNote> ParseScore(const char* pScore);

// A standard MIDI file of format 1, 480 ticks a quarter note: a tempo
// track (name, tempo, time signature) and one track per voice, notes with
// running status and releases as note-ons of velocity 0.
std::string EncodeMidi(const cPiece& piece);
// The piece rendered once through as 16-bit mono PCM at nRate.
std::vector<int16_t> RenderPiece(const cPiece& piece, int nRate);

// The variable-length quantity of a MIDI file: seven bits a byte, most
// significant first; values up to 0x0FFFFFFF.
std::string MidiVarLen(uint32_t nValue);
