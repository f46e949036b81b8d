// The animation frame sequencer: a list of sequences, each a list of
// entries naming a picture and how many steps it stays, ended by a control
// entry (hold, start again, go on with another sequence). The owner calls
// Step once per frame and draws the picture number it returns.
//
// Sequences may come from project data, so nothing a sequence holds can make
// the sequencer leave its arrays: a sequence number outside the list is
// refused, a sequence that begins with a control entry (or has no entries)
// shows no picture (0) and stays, and one that runs out of entries holds its
// last entry.
#pragma once

#include <cstdint>
#include <vector>

class cAnime;

class cAnimeSeq {
 public:
  // Control codes in an entry's first value.
  enum : int32_t { kHold = -1, kRestart = -2, kGoTo = -3 };

  struct Entry {
    int32_t nFirst;   // picture number (0 or more), or a control code
    int32_t nSecond;  // picture: steps it stays; kGoTo: the sequence to go on with
    int32_t nThird;   // picture: non-zero while Set may not interrupt it

    friend bool operator==(const Entry& a, const Entry& b) {
      return a.nFirst == b.nFirst && a.nSecond == b.nSecond && a.nThird == b.nThird;
    }
    friend bool operator!=(const Entry& a, const Entry& b) { return !(a == b); }
  };
  using Sequence = std::vector<Entry>;
  using SequenceList = std::vector<Sequence>;

  // Replaces the sequences by a copy of vList and starts at sequence 0.
  void Load(const SequenceList& vList);
  // Replaces the sequences by the program's own tables and starts at
  // sequence 0: ppTable is a null-terminated array of pointers, each to
  // triples {picture, steps, lock} ended by a triple whose first value is
  // negative, which is copied too. The lock is kept from its low byte. A
  // null ppTable changes nothing.
  void SetTable(const int32_t* const* ppTable);
  // Starts sequence n at its first entry: 1, or 0 when the current entry is
  // locked and bForce is 0, or when there is no sequence n.
  int Set(int n, int bForce);
  // As Set, but 1 without any change when n is the current sequence.
  int Change(int n, int bForce);
  // Advances one step; the picture number to draw, 0 without sequences.
  int32_t Step();
  // As nSteps calls of Step, without going through them one by one.
  void Advance(int64_t nSteps);
  // The picture number of the current entry, without stepping.
  int32_t GetFrame() const;

  bool HasSequences() const { return !m_vSeq.empty(); }
  const SequenceList& Sequences() const { return m_vSeq; }
  uint32_t GetSequence() const { return m_nSeq; }
  uint32_t GetEntry() const { return m_nEntry; }

  static bool IsControl(int32_t nFirst) { return nFirst == kHold || nFirst == kRestart || nFirst == kGoTo; }

 private:
  const Entry* Current() const;

  SequenceList m_vSeq;
  uint32_t m_nSeq = 0;    // always a valid index while m_vSeq has sequences
  uint32_t m_nEntry = 0;  // always a valid index while the sequence has entries
  int32_t m_nCount = 0;   // steps shown of the current entry
};

// The entry of an animation frame: its cell for its time in tenths of a
// second (six steps each), both saturated to the largest int, so that no
// value of a file becomes a control code or a negative time.
cAnimeSeq::Entry FrameEntry(uint32_t nCell, uint32_t nTenths, int32_t nLock);

// The editor's preview sequence of an animation record: every frame's cell
// for its time in tenths of a second (six steps each), unlocked, then start
// again.
cAnimeSeq::Sequence AnimePreviewSequence(const cAnime& anime);
