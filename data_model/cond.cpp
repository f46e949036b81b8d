/*
 * Holds the label tables of conditions, the comparison of two values and the loading of stored
 * conditions. Regist picks the members that a given file version contains; Read loads them and
 * then has Upgrade move old kinds, subjects and statuses to the current numbering. A cCondList
 * registers its own two members in the same way, but its conditions travel as a separate vector,
 * in Read, Write and the equality test alike.
 */
#include "data_model/cond.h"

namespace {

const char* const kCondKind[] = {"",
                                 "コモン変数条件",
                                 "ステージ変数条件",
                                 "キャラ変数条件",
                                 "ステータス条件",
                                 "ステータス条件2",
                                 "ステータス条件3",
                                 "距離条件"};
const char* const kCondMode[] = {"全ての条件が真なら成立", "1つ以上の条件が真なら成立", ""};
const char* const kDistTarget[] = {"主人公", "ターゲット1", "ターゲット2", "ターゲット3", "ターゲット4", ""};
const char* const kDistAxis[] = {"横", "前", "後", "縦", "前Y", "後Y", "円", ""};
const char* const kDistIn[] = {"以内", "外", ""};
const char* const kRangeShow[] = {"表示しない", "表示する", "テストプレイ時のみ表示", ""};
const char* const kCharaState[] = {
    "左向き", "右向き", "ブロックに乗っている(ブロックキャラも含む)", "画面内にいる", "存在している", ""};
// Index 5, the system, is what Upgrade turns the old subject 2 into.
const char* const kSubjectHero[] = {
    "主人公", "ターゲット1", "ターゲット2", "ターゲット3", "ターゲット4", "システム", ""};
const char* const kSubjectChara[] = {"自分", "ターゲット1", "ターゲット2", "ターゲット3", "ターゲット4", ""};
const char* const kSubjectHeroChara[] = {"主人公",      "ターゲット1", "ターゲット2",
                                         "ターゲット3", "ターゲット4", ""};

// Subtracting in unsigned form also covers the smallest int64_t, whose negation would overflow.
uint64_t Magnitude(int64_t n) {
  return n < 0 ? 0 - static_cast<uint64_t>(n) : static_cast<uint64_t>(n);
}

}  // namespace

const cLabelTable g_strCondKind(kCondKind);
const cLabelTable g_strCondMode(kCondMode);
const cLabelTable g_strDistTarget(kDistTarget);
const cLabelTable g_strDistAxis(kDistAxis);
const cLabelTable g_strDistIn(kDistIn);
const cLabelTable g_strRangeShow(kRangeShow);
const cLabelTable g_strCharaState(kCharaState);
const cLabelTable g_strSubjectHero(kSubjectHero);
const cLabelTable g_strSubjectChara(kSubjectChara);
const cLabelTable g_strSubjectHeroChara(kSubjectHeroChara);

int CompareValues(int nCompare, int64_t nLeft, int64_t nRight) {
  switch (nCompare) {
    case kCmpEqual:
      return nLeft == nRight;
    case kCmpNotEqual:
      return nLeft != nRight;
    case kCmpAtLeast:
      return nLeft >= nRight;
    case kCmpAtMost:
      return nLeft <= nRight;
    case kCmpAbove:
      return nLeft > nRight;
    case kCmpBelow:
      return nLeft < nRight;
    case kCmpMultiple:
      // Every value counts as a multiple of 0, which also keeps % away from a zero divisor. Signs
      // are ignored: -6 is a multiple of 3.
      return nRight == 0 || Magnitude(nLeft) % Magnitude(nRight) == 0;
    case kCmpNotMultiple:
      return nRight != 0 && Magnitude(nLeft) % Magnitude(nRight) != 0;
    default:
      return 0;
  }
}

// ---- cCond

cCond::cCond() {
  Init();
}

// Members are registered in stored order, leaving out those a version lacks, so a new member needs
// its own version test. m_byAxis comes last in all versions.
void cCond::Regist(uint32_t dwVersion) {
  ResetRegist();
  RegistByte(&m_byKind);
  RegistInt(&m_nValue);
  if (dwVersion >= 110) {
    RegistInt(&m_nRandMin);
    RegistInt(&m_nRandMax);
    RegistByte(&m_bySubject);
    RegistByte(&m_byStatus);
    RegistByte(&m_byLeftType);
    RegistByte(&m_byLeftScope);
    RegistShort(&m_sVar);
    RegistByte(&m_byRightType);
    RegistByte(&m_byRightSubject);
    RegistByte(&m_byRightStatus);
    RegistByte(&m_byRightScope);
    RegistShort(&m_sRightVar);
  } else {
    // Two 2-byte values that older files kept where subject and status are now.
    RegistShort(&g_wSerialDummy);
    RegistShort(&g_wSerialDummy);
  }
  RegistByte(&m_byCompare);
  if (dwVersion >= 43) RegistByte(&m_bPercent);
  if (dwVersion >= 883) {
    RegistByte(&m_byLeftCoord);
    RegistByte(&m_byRightCoord);
  }
  if (dwVersion >= 893) {
    RegistByte(&m_byLeftAnchor);
    RegistByte(&m_byRightAnchor);
  }
  RegistByte(&m_byAxis);
}

void cCond::Read(cSerialFile* fp) {
  cSerial::Read(fp);
  // A failed read is left as it is; Upgrade would be working on incomplete values.
  if (fp->IsBad()) return;
  if (m_dwReadVersion < cSerial::kVersion) Upgrade(m_dwReadVersion);
}

// Steps run from oldest to newest, each relying on the numbering the previous ones leave. In a
// version 150 status condition with subject 1 and left type 0, status 10 goes to 11, then 12 and
// finally 14.
void cCond::Upgrade(uint32_t v) {
  // Kinds 5 and 6 were inserted before the distance condition.
  if (v < 160 && m_byKind >= 5) m_byKind = static_cast<uint8_t>(m_byKind + 2);
  if (v < 161 && m_byKind == kCondCharaState && m_byStatus == 2) m_byCompare = m_byCompare == 0 ? 1 : 0;
  // Statuses inserted into the character list, at 10, then at 5, then 6.
  auto insertStatus = [this](uint8_t byAt, uint8_t byOtherList, uint8_t byStep) {
    // byOtherList is the subject with a separate status list, the system, whose numbers stay. The
    // left status is moved only with left type 0, the right one only with right type 2.
    if (m_byLeftType == 0 && m_bySubject != byOtherList && m_byStatus >= byAt) {
      m_byStatus = static_cast<uint8_t>(m_byStatus + byStep);
    }
    if (m_byRightType == 2 && m_byRightSubject != byOtherList && m_byRightStatus >= byAt) {
      m_byRightStatus = static_cast<uint8_t>(m_byRightStatus + byStep);
    }
  };
  if (v < 168 && m_byKind == kCondStatus) insertStatus(10, 2, 1);
  if (v < 203 && m_byKind == kCondStatus) insertStatus(5, 2, 1);
  if (v < 210 && m_byKind == kCondStatusFlag && m_bySubject != 2 && m_byStatus >= 6) {
    m_byStatus = static_cast<uint8_t>(m_byStatus + 1);
  }
  if (v < 657 && m_byKind == kCondDistance) m_bySubject = 0;
  if (v < 745 && m_byKind == kCondDistance) m_byLeftType = 0;
  if (v < 746 && m_byKind == kCondDistance) {
    m_byRightType = 1;
    m_byRightSubject = 1;
  }
  // Target slots 2 to 4 were inserted after target 1 (the system was 2).
  if (v < 767 && (m_byKind == kCondStatus || m_byKind == kCondStatusFlag)) {
    // Old subject 2 becomes 5 here, so the insertStatus call after this passes 5 where the earlier
    // ones passed 2.
    if (m_bySubject >= 2) m_bySubject = static_cast<uint8_t>(m_bySubject + 3);
    if (m_byRightSubject >= 2) m_byRightSubject = static_cast<uint8_t>(m_byRightSubject + 3);
  }
  if (v < 883 && m_byKind == kCondStatus) {
    m_byLeftCoord = 0;
    m_byRightCoord = 0;
    insertStatus(6, 5, 2);
  }
  if (v < 892 && m_byKind == kCondStatus) {
    m_byLeftAnchor = 0;
    m_byRightAnchor = 0;
  }
}

bool cCond::operator==(const cCond& other) const {
  return IsEqual(const_cast<cCond&>(*this), const_cast<cCond&>(other)) != 0;
}

// ---- cCondList

cCondList::cCondList() {
  Init();
}

void cCondList::Regist(uint32_t) {
  ResetRegist();
  RegistByte(&m_bUse);
  RegistByte(&m_byMode);
}

void cCondList::Read(cSerialFile* fp) {
  cSerial::Read(fp);
  if (fp->IsBad()) return;
  if (m_dwReadVersion >= 766) ReadVector(m_vCond, fp);
}

void cCondList::Write(cSerialFile* fp) {
  // The same order as in Read: the registered members, then the conditions.
  cSerial::Write(fp);
  WriteVector(m_vCond, fp);
}

// m_vCond is not registered, so it needs its own comparison.
bool cCondList::operator==(const cCondList& other) const {
  return IsEqual(const_cast<cCondList&>(*this), const_cast<cCondList&>(other)) != 0 &&
         m_vCond == other.m_vCond;
}
