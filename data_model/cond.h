// Conditions: one test of the game state each (a variable or a status
// compared with a number, an on/off state, a situation of a character, the
// distance to the player or a target), and condition lists that combine
// them in one of two modes.
//
// The editor writes them; the game evaluates them with these comparisons.
#pragma once

#include <cstdint>
#include <vector>

#include "data_model/cmd_param_labels.h"
#include "data_model/label_table.h"
#include "data_model/serial.h"

// Condition kinds (g_strCondKind).
enum eCondKind : uint8_t {
  kCondNone = 0,
  kCondCommonVar = 1,
  kCondStageVar = 2,
  kCondCharaVar = 3,
  kCondStatus = 4,
  kCondStatusFlag = 5,
  kCondCharaState = 6,
  kCondDistance = 7,
};

// Comparisons (g_strCompare); L is the left side, R the right side.
enum eCompare : uint8_t {
  kCmpEqual = 0,        // L = R
  kCmpNotEqual = 1,     // L != R
  kCmpAtLeast = 2,      // L >= R
  kCmpAtMost = 3,       // L <= R
  kCmpAbove = 4,        // L > R
  kCmpBelow = 5,        // L < R
  kCmpMultiple = 6,     // R divides |L|; R = 0 holds
  kCmpNotMultiple = 7,  // R does not divide |L|; R = 0 fails
};

// 1 when L and R stand in the comparison; 0 for an unknown comparison.
// Works on the whole 64-bit range, so no operand can overflow or divide by
// zero (INT64_MIN's absolute value is taken without overflow, too).
int CompareValues(int nCompare, int64_t nLeft, int64_t nRight);

class cCond : public cSerial {
 public:
  SERIAL_RECORD(cCond)
  cCond();
  void Init() { Clear(); }
  void Regist(uint32_t dwVersion) override;
  void Read(cSerialFile* fp) override;

  bool operator==(const cCond& other) const;
  bool operator!=(const cCond& other) const { return !(*this == other); }

  // Kind 7: the distance in dots, m_nValue half blocks plus the correction.
  int64_t DistanceDots() const { return static_cast<int64_t>(m_nValue) * 16 + m_sRightVar; }

  uint8_t m_byKind = 0;
  int32_t m_nValue = 0;  // constant (kinds 1 to 4); distance in hbl (kind 7)
  int32_t m_nRandMin = 0;
  int32_t m_nRandMax = 0;
  uint8_t m_bySubject = 0;   // kinds 4 to 6: subject; kind 7: g_strDistTarget
  uint8_t m_byStatus = 0;    // status, state, g_strCharaState or range colour
  uint8_t m_byLeftType = 0;  // kind 4: g_strOpeLeft; kind 7: g_strRangeShow
  uint8_t m_byLeftScope = 0;
  int16_t m_sVar = 0;  // variable index, chara variable 1..8, or state value
  uint8_t m_byRightType = 0;
  uint8_t m_byRightSubject = 0;
  uint8_t m_byRightStatus = 0;
  uint8_t m_byRightScope = 0;
  int16_t m_sRightVar = 0;  // kind 7: distance correction in dots
  uint8_t m_byCompare = 0;  // g_strCompare; kind 6 g_strIfNot; kind 7 g_strDistIn
  uint8_t m_bPercent = 0;
  uint8_t m_byLeftCoord = 0;
  uint8_t m_byRightCoord = 0;
  uint8_t m_byLeftAnchor = 0;
  uint8_t m_byRightAnchor = 0;
  uint8_t m_byAxis = 0;  // kind 7: g_strDistAxis

 private:
  void Upgrade(uint32_t dwFileVersion);
};

// Combination modes (g_strCondMode).
enum eCondMode : uint8_t { kCondModeAll = 0, kCondModeAny = 1 };

// Combines the results of a condition array: mode 0 holds when every
// condition holds (an empty array holds), mode 1 when one holds (an empty
// array fails), any other mode never. eval(const cCond&) gives the result of
// one condition.
template <class Eval>
int EvalCondArray(const std::vector<cCond>& vCond, int nMode, Eval eval) {
  if (nMode == kCondModeAll) {
    for (const cCond& c : vCond) {
      if (!eval(c)) return 0;
    }
    return 1;
  }
  if (nMode == kCondModeAny) {
    for (const cCond& c : vCond) {
      if (eval(c)) return 1;
    }
  }
  return 0;
}

// The conditions of a flow, a block, a character or an item: an empty
// array holds whatever the mode; with bOnce set an array that has held
// (bHeld) holds again; every success sets bHeld (a flag of any width).
template <class Eval, class Flag>
int EvalFlowCond(const std::vector<cCond>& vCond, int nMode, bool bOnce, Flag& bHeld, Eval eval) {
  if (vCond.empty()) return 1;
  if (bOnce && bHeld) return 1;
  int nResult = EvalCondArray(vCond, nMode, eval);
  if (nResult) bHeld = 1;
  return nResult;
}

// The condition list of a "フローの操作" command.
class cCondList : public cSerial {
 public:
  SERIAL_RECORD(cCondList)
  cCondList();
  void Init() { Clear(); }
  void Regist(uint32_t dwVersion) override;
  void Read(cSerialFile* fp) override;
  void Write(cSerialFile* fp) override;

  bool operator==(const cCondList& other) const;
  bool operator!=(const cCondList& other) const { return !(*this == other); }

  template <class Fn>
  int Eval(Fn eval) const {
    return EvalCondArray(m_vCond, m_byMode, eval);
  }

  uint8_t m_bUse = 0;  // "条件あり"
  uint8_t m_byMode = 0;
  std::vector<cCond> m_vCond;
};

extern const cLabelTable g_strCondKind;  // its first label is the empty one
extern const cLabelTable g_strCondMode;
extern const cLabelTable g_strDistTarget;
extern const cLabelTable g_strDistAxis;
extern const cLabelTable g_strDistIn;
extern const cLabelTable g_strRangeShow;
extern const cLabelTable g_strCharaState;
// Subject labels: "主人公" stands for subject 0 in conditions of blocks and
// items; the lists without "システム" serve where the system is not offered.
extern const cLabelTable g_strSubjectHero;
extern const cLabelTable g_strSubjectChara;
extern const cLabelTable g_strSubjectHeroChara;
