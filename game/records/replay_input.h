// The input of a stage play as a replay keeps it: the random seed of the
// stage and the two input words of every update step (direction bits and
// button bits), each word run-length coded in a stream of its own.
//
// Stage play records the current play step by step and keeps a copy of the
// previous play; in replay playback the loaded record gives the words in
// place of the devices. The same stream serves the headless test driver as
// its input script: Record(wDir, wButton, nSteps) appends a script line.
//
// In a file (replay files, replay_file.h) the record is the serializer's
// base part with one number (the seed) and no string, then u32 n and n × i16
// direction values, u32 n and n × i16 button values, u32 n and n × i32
// direction runs, u32 n and n × i32 button runs.
#pragma once

#include <cstdint>
#include <vector>

#include "data_model/serial.h"

// One word's stream: the value of each run and its number of steps (equal
// lengths, every run at least 1), and where playback stands in it.
struct cReplayStream {
  std::vector<int16_t> vValue;
  std::vector<int32_t> vRun;
  int32_t nRun = 0;   // the run being played
  int32_t nUsed = 0;  // its steps played so far

  // The word of this step appended (nSteps times).
  void Record(uint16_t wWord, int32_t nSteps);
  // False at the end of the stream; else true with this step's word.
  bool Peek(uint16_t& wWord) const;
  // One step of the run being played.
  void Advance();
  // Runs in the stream and steps they cover.
  size_t Runs() const { return vValue.size(); }
  int64_t Steps() const;
};

class cReplayInput : public cSerial {
 public:
  SERIAL_RECORD(cReplayInput)

  cReplayInput() { Regist(kVersion); }
  void Regist(uint32_t dwVersion) override;
  // Reads the record of a file; what the record held before goes first. A
  // stream whose counts do not fit the file, whose value and run counts
  // differ or that holds a run of less than one step marks the file bad.
  // The record takes the file's version.
  void Read(cSerialFile* fp) override;
  void Write(cSerialFile* fp) override;

  // Appends the words of nSteps update steps (one by default). A run that
  // reaches 2147483647 steps is followed by a new run of the same word.
  void Record(uint16_t wDir, uint16_t wButton, int32_t nSteps = 1);
  // The words of the next step: 0 with both, or 1 at the end of the record
  // (either stream played out), leaving both words as they were.
  int Play(uint16_t& wDir, uint16_t& wButton);
  // The seed, the streams and the version of another record.
  void Assign(const cReplayInput& src);
  // Seed 0, both streams empty, playback at the start, this version.
  void Clear();
  // Playback back to the first step.
  void Rewind();
  // True when no step was recorded.
  bool IsEmpty() const { return m_Dir.Runs() == 0; }

  int32_t m_nSeed = 0;  // the stage's random seed
  cReplayStream m_Dir;
  cReplayStream m_Button;
  // Not stored: the version of the file the record was read from (the
  // replay's rules follow it), this version for a record made here.
  uint32_t m_dwVersion = kVersion;
};

// The current play's record and the previous play's copy (their progress
// snapshots are g_SaveDataCur and g_SaveDataPrev).
extern cReplayInput g_ReplayCur;
extern cReplayInput g_ReplayPrev;

// The file version whose rules a play follows: the loaded replay's in
// playback, else 0.
uint32_t PlayReplayVersion(int bPlayback);

// The replays' part of a stage set-up; gives the stage's random seed, which
// the caller seeds the play's generator with. In playback: the loaded
// record's seed, its playback back to the start. Otherwise dwNow (the
// millisecond clock), and while replay recording is on (the system data's
// m_bReplayKey) the current play becomes the previous one, record and
// progress snapshot, the live progress record becomes the current snapshot,
// and the current record starts empty with the seed.
uint32_t PrepareReplayForStage(int bPlayback, uint32_t dwNow);
