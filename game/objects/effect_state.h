// The run-time states of character effects (CharaEffect database) and
// screen effects (ScrEffect database), plain records copied by value.
//
// A state carries its record's kind and parameters and a value that runs
// from a start to an end by a step per frame; an effect without such a
// value, or whose start equals its end, is a pure timer that counts its
// elapsed time (tenths of a second, 1/6 per frame) up to its time. Start-up
// prepares two states per record in the tables below: one that runs
// forward, and one from the working copy of the record with its start and
// end exchanged, which runs backward. Starting an effect copies one of them.
#pragma once

#include <cstdint>
#include <vector>

#include "data_model/kind_effect.h"

// What both kinds of state hold.
struct cEffectState {
  // Run types.
  enum : int32_t { kRunNormal = 0, kRunReverse = 1, kRunBackAndForth = 2 };

  int32_t m_nNo = 0;                         // database record, 0 none
  int32_t m_nKind = 0;                       // the record's kind
  int32_t m_nParam[kEffectParamCount] = {};  // the record's, exchanged for the backward state
  int32_t m_nRunType = kRunNormal;
  int32_t m_bLoop = 0;
  int32_t m_bReversed = 0;  // running the backward state
  int32_t m_nCount = 0;     // the kind's frame or direction counter
  int32_t m_bToggle = 0;    // the kind's on/off state (blinking)
  int32_t m_nStart = 0;     // the value's start and end
  int32_t m_nEnd = 0;
  double m_dValue = 0.0;    // current value (the start for a timer)
  double m_dStep = 0.0;     // per frame: of the value, or 1/6 of a timer
  double m_dElapsed = 0.0;  // a timer's elapsed time, tenths of a second
  int32_t m_nTime = 0;      // a timer's time, tenths of a second
  int32_t m_bTimer = 0;     // a pure timer

  // The value from nStart to nEnd in nTime tenths of a second, or, with
  // bValued 0 or equal ends, a timer of nTime (a time of 0 or less ends at
  // the first step; a value then reaches its end in one step).
  void Prepare(int bValued, int32_t nStart, int32_t nEnd, int32_t nTime);
  // One frame of the value or the timer, without restarts: 1 when it has
  // passed its end.
  int StepValue();
  // 1 when an effect that has passed its end starts its next pass.
  int Continues() const { return m_bLoop || (m_nRunType == kRunBackAndForth && !m_bReversed); }
};

class cCharaEffectState : public cEffectState {
 public:
  // Prepares the state of CharaEffect record n: from the database with
  // bReverse 0, from the working copy with bReverse 1, whose start and end
  // are exchanged first (for the kinds that have them). A kind with a value
  // whose start equals its end becomes kind 0 for its time.
  void Setup(int n, int bReverse);
  // Copies the prepared state of record n (the backward one for
  // kRunReverse) and runs it as given.
  void Start(int n, int nRunType, int bLoop);
  // The next pass: back and forth turns round; the prepared state of the
  // direction now in force is copied again.
  void Restart();
  // One frame: 1 when the effect is over; a looping effect, or one going
  // forth and back that has gone forth, restarts and gives 0.
  int Step();
};

class cScrEffectState : public cEffectState {
 public:
  // Kind 1 ("移動") moves from (start x, start y) to (end x, end y) over its
  // time, which the timer measures; the shakes (2, 3) and blinking (8) are
  // timers; the others run their value from parameter 1 to parameter 2.
  // A time below 1 counts as 1.
  void Setup(int n, int bReverse);
  void Start(int n, int nRunType, int bLoop);
  void Restart();
  // One frame, as cCharaEffectState::Step.
  int Advance();

  int32_t StartX() const { return m_nParam[1]; }
  int32_t StartY() const { return m_nParam[2]; }
  int32_t EndX() const { return m_nParam[3]; }
  int32_t EndY() const { return m_nParam[4]; }

  double m_dValue2 = 0.0;  // the shakes' offset
};

// The working copies of the CharaEffect and ScrEffect databases, which the
// backward set-up changes; the databases stay as loaded.
extern std::vector<cCharaEffect> g_CharaEffectWork;
extern std::vector<cScrEffect> g_ScrEffectWork;
// The prepared states, one per record.
extern std::vector<cCharaEffectState> g_CharaEffectFwd;
extern std::vector<cCharaEffectState> g_CharaEffectRev;
extern std::vector<cScrEffectState> g_ScrEffectFwd;
extern std::vector<cScrEffectState> g_ScrEffectRev;

// The working copies from the database (g_Database).
void MakeEffectWorkCopies();
// Fill fwd and rev with one state per record. Run once after the working
// copies were made: a second backward set-up would exchange their values
// back.
void BuildCharaEffectStates(std::vector<cCharaEffectState>& vFwd, std::vector<cCharaEffectState>& vRev);
void BuildScrEffectStates(std::vector<cScrEffectState>& vFwd, std::vector<cScrEffectState>& vRev);
// The stage's start of the character effects: the CharaEffect working copy
// from the database and the two prepared tables (g_CharaEffectFwd, Rev).
void PrepareCharaEffectTables();
