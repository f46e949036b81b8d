/*
 * Loads, repairs, copies and compares one step of a flow. Read takes in the registered fields, the
 * optional parts, the nested flows and the parameters, lets Upgrade bring old files to today's
 * kind numbers and parameter layout, and only then lets Validate enforce the kind tables and the
 * lists of g_Database. That database has to be filled before a Read or Write, since references
 * outside its lists are reset. ValidateSub is a separate pass because it needs the sizes of the
 * common and stage palettes. Both passes descend into the nested flows, whose commands come back
 * here.
 */
#include "data_model/ed_cmd.h"

#include <algorithm>
#include <climits>

#include "base/report.h"
#include "data_model/database.h"
#include "data_model/ed_flow.h"

namespace {

// An index stored in a file, compared as unsigned so that negative values
// fail like values past the end.
bool OutsideList(int64_t nIndex, size_t nCount) {
  // With an empty list even index 0 counts as outside. An index of -1 becomes 4294967295, past the
  // end of a list of 20.
  return static_cast<uint32_t>(nIndex) >= nCount;
}

// A 16-bit index taken as signed 16-bit first, as the game reads it.
bool OutsideList16(uint16_t wIndex, size_t nCount) {
  // 65535 turns into -1 and 40000 into -25536, so 40000 is outside even a list of 50000 entries.
  return OutsideList(static_cast<int16_t>(wIndex), nCount);
}

int32_t SaturatingAdd(int32_t a, int32_t b) {
  // The sum is formed in 64 bits, where two 32-bit values cannot overflow, and then clamped:
  // INT32_MAX plus 1 stays INT32_MAX instead of turning negative.
  const int64_t n = static_cast<int64_t>(a) + b;
  return static_cast<int32_t>(std::min<int64_t>(std::max<int64_t>(n, INT32_MIN), INT32_MAX));
}

// A part of another command's, copied for a command of its own.
template <class T>
std::shared_ptr<T> CopyPart(const std::shared_ptr<T>& sp) {
  return sp ? std::make_shared<T>(*sp) : nullptr;
}

// A part of another command's copied into the part this command holds
// alone, or a new copy where it holds none.
template <class T>
void AssignPart(std::shared_ptr<T>& sp, const std::shared_ptr<T>& from) {
  if (!from) {
    sp.reset();
  } else if (sp && sp.use_count() == 1) {
    *sp = *from;
  } else {
    // A part that another pointer holds as well must not be written through, because the other
    // holder would see the change; it gets a fresh copy instead.
    sp = CopyPart(from);
  }
}

}  // namespace

uint16_t SwordTime(int nSwordType) {
  const std::vector<cSwordType>& v = g_Database.m_vSwordType;
  if (nSwordType < 0 || static_cast<size_t>(nSwordType) >= v.size()) return 0;
  uint64_t nSum = 0;
  // The cap applies at each addition, so the sum fits the 16-bit result: times of 9000, 1500 and
  // 20 give 9000, 9999 and 9999.
  for (const cSwordPos& pos : v[static_cast<size_t>(nSwordType)].m_vPos)
    nSum = std::min<uint64_t>(nSum + pos.m_nTime, 9999);
  return static_cast<uint16_t>(nSum);
}

cEdCmd::cEdCmd() {
  Init();
}

// The members are written out because each part has to be cloned; a default copy would share the
// pointers. A data member added to the class must also be added here, in the copy assignment and
// in Swap, or copies lose it.
cEdCmd::cEdCmd(const cEdCmd& other)
    : cSerial(other),
      m_bySet(other.m_bySet),
      m_cKind(other.m_cKind),
      m_wTime(other.m_wTime),
      m_sTimeClone(other.m_sTimeClone),
      m_bParallel(other.m_bParallel),
      m_wSound(other.m_wSound),
      m_bSoundInScreen(other.m_bSoundInScreen),
      m_wAnime(other.m_wAnime),
      m_strText(other.m_strText),
      m_nnParam(other.m_nnParam),
      m_spMove(CopyPart(other.m_spMove)),
      m_spShot(CopyPart(other.m_spShot)),
      m_spCondList(CopyPart(other.m_spCondList)),
      m_vFlow(other.m_vFlow) {}

// The header only declares cEdFlow, and moving or destroying m_vFlow needs the full type, so these
// two are defaulted here. Being noexcept, the move lets a growing vector move its commands instead
// of copying them.
cEdCmd::cEdCmd(cEdCmd&& other) noexcept = default;
cEdCmd::~cEdCmd() = default;

// A copy into a command without flows of its own reuses the storage the
// command already has (its text, parameters and parts), with no allocation
// where the two are alike: a fill of a whole stage copies the placed
// character's commands once per cell. Into a command with flows, inside
// which other may live, both assignments take all of other first and only
// then release what this command held.
cEdCmd& cEdCmd::operator=(const cEdCmd& other) {
  if (&other == this) return *this;
  if (!m_vFlow.empty()) {
    cEdCmd copy(other);
    // After the swap the local holds this command's old contents and destroys them at the end of
    // the block, when other is no longer needed.
    Swap(copy);
    return *this;
  }
  // From here on this command has no flows, so other cannot lie inside it and the members may be
  // overwritten one by one.
  m_bySet = other.m_bySet;
  m_cKind = other.m_cKind;
  m_wTime = other.m_wTime;
  m_sTimeClone = other.m_sTimeClone;
  m_bParallel = other.m_bParallel;
  m_wSound = other.m_wSound;
  m_bSoundInScreen = other.m_bSoundInScreen;
  m_wAnime = other.m_wAnime;
  m_strText = other.m_strText;
  m_nnParam = other.m_nnParam;
  AssignPart(m_spMove, other.m_spMove);
  AssignPart(m_spShot, other.m_spShot);
  AssignPart(m_spCondList, other.m_spCondList);
  m_vFlow = other.m_vFlow;
  return *this;
}

cEdCmd& cEdCmd::operator=(cEdCmd&& other) noexcept {
  if (&other == this) return *this;
  // A direct swap would hand other the very flows it may lie in. Taking its contents into a local
  // first avoids that.
  cEdCmd taken(std::move(other));
  Swap(taken);
  return *this;
}

// Exchanges the members declared in cEdCmd without allocating, which lets the move assignment be
// noexcept.
void cEdCmd::Swap(cEdCmd& other) noexcept {
  std::swap(m_bySet, other.m_bySet);
  std::swap(m_cKind, other.m_cKind);
  m_strText.swap(other.m_strText);
  std::swap(m_wTime, other.m_wTime);
  std::swap(m_sTimeClone, other.m_sTimeClone);
  std::swap(m_bParallel, other.m_bParallel);
  std::swap(m_wSound, other.m_wSound);
  std::swap(m_bSoundInScreen, other.m_bSoundInScreen);
  std::swap(m_wAnime, other.m_wAnime);
  m_nnParam.swap(other.m_nnParam);
  m_spMove.swap(other.m_spMove);
  m_spShot.swap(other.m_spShot);
  m_spCondList.swap(other.m_spCondList);
  m_vFlow.swap(other.m_vFlow);
}

void cEdCmd::Init() {
  Clear();
  m_spMove.reset();
  m_spShot.reset();
  m_spCondList.reset();
  // Set after Clear, so that clearing the fields cannot undo it.
  m_bSoundInScreen = 1;
}

// The same fields are registered for each version. Parts, flows and parameters are not among them,
// so Read, Write and operator== handle those on their own.
void cEdCmd::Regist(uint32_t) {
  ResetRegist();
  RegistByte(&m_bySet);
  RegistByte(&m_cKind);
  RegistStr(&m_strText);
  RegistShort(&m_wTime);
  RegistShort(&m_sTimeClone);
  RegistByte(&m_bParallel);
  RegistShort(&m_wSound);
  RegistByte(&m_bSoundInScreen);
  RegistShort(&m_wAnime);
}

void cEdCmd::Read(cSerialFile* fp) {
  cSerial::Read(fp);
  if (fp->IsBad()) return;
  ReadOptional(m_spMove, fp);
  ReadOptional(m_spShot, fp);
  // Files below 764 have no condition list at this place, and trying to read one would consume the
  // data of the flows that follow. Upgrade creates the list where the kind needs it.
  if (m_dwReadVersion >= 764) ReadOptional(m_spCondList, fp);
  ReadVector(m_vFlow, fp);
  ReadNumVector(m_nnParam, fp);
  if (fp->IsBad()) return;
  RemoveTestFlows(m_vFlow);
  // Must run before Validate, which takes the kind by today's numbers and cuts the parameters to
  // today's count. An old kind 24 would otherwise be trimmed by the wrong row before it became 25.
  Upgrade(m_dwReadVersion);
  Validate();
}

void cEdCmd::Write(cSerialFile* fp) {
  // This changes the command in memory too. What follows is written in the order in which Read
  // takes it back, with the condition list included as in files from 764 on.
  Validate();
  cSerial::Write(fp);
  WriteOptional(m_spMove, fp);
  WriteOptional(m_spShot, fp);
  WriteOptional(m_spCondList, fp);
  WriteVector(m_vFlow, fp);
  WriteNumVector(m_nnParam, fp);
}

void cEdCmd::NewEdMove() {
  m_spMove = std::make_shared<cEdMove>();
}
void cEdCmd::NewEdShot() {
  m_spShot = std::make_shared<cEdShot>();
}
void cEdCmd::NewCondList() {
  m_spCondList = std::make_shared<cCondList>();
}

// The 0 for a missing parameter lets the upgrade steps test short arrays from old files without
// checking their length.
int32_t cEdCmd::Param(int nIndex) const {
  if (nIndex < 0 || static_cast<size_t>(nIndex) >= m_nnParam.size()) return 0;
  return m_nnParam[static_cast<size_t>(nIndex)];
}

// A negative index is ignored. Places opened before nIndex are zero: setting parameter 3 in an
// array of one value adds two zeros and then the value.
void cEdCmd::SetParam(int nIndex, int32_t nValue) {
  if (nIndex < 0) return;
  // Old files may hold fewer parameters than a step names; Validate trims
  // the array to the kind's count afterwards.
  if (static_cast<size_t>(nIndex) >= m_nnParam.size()) m_nnParam.resize(static_cast<size_t>(nIndex) + 1);
  m_nnParam[static_cast<size_t>(nIndex)] = nValue;
}

void cEdCmd::AddParam(int nIndex, int32_t nAdd) {
  SetParam(nIndex, SaturatingAdd(Param(nIndex), nAdd));
}

void cEdCmd::OpenParamSlot(int nIndex) {
  if (nIndex < 0 || static_cast<size_t>(nIndex) >= m_nnParam.size()) return;
  // Moves the values from nIndex on up by one and drops the last; the length stays. With index 1,
  // {5, 6, 7, 8} becomes {5, 6, 6, 7}, so the caller still has to set the opened slot.
  std::copy_backward(m_nnParam.begin() + nIndex, m_nnParam.end() - 1, m_nnParam.end());
}

bool cEdCmd::IsCharaKind(int nCharaKind) const {
  // Kind numbers compare as signed bytes; item kind k stands for character
  // kind k + 15 from k = 2 on, in the old numbering as in today's.
  if (m_bySet == kCmdSetChara) return m_cKind == nCharaKind;
  // Character kind 17 matches item kind 2. Character kind 16 is refused, because it would land on
  // item kind 1, which has a meaning of its own.
  if (m_bySet == kCmdSetItem)
    return nCharaKind > kItemKindOffset + 1 && m_cKind == nCharaKind - kItemKindOffset;
  return false;
}

// Treats two settings alike: one applies when parameter 0 is 0, with its list in 3 and its index
// in 4, the other when parameter 6 is 2, with 12 and 13. Indexes into nOtherList stay put. With
// nFrom 10 and nStep 1, index 9 stays and 10 becomes 11.
void cEdCmd::UpgradeStatusIndexes(int32_t nFrom, int32_t nOtherList, int32_t nStep) {
  if (Param(0) == 0 && Param(3) != nOtherList && Param(4) >= nFrom) AddParam(4, nStep);
  if (Param(6) == 2 && Param(12) != nOtherList && Param(13) >= nFrom) AddParam(13, nStep);
}

// Kind numbers below 734 are those of the old numbering, in which "消滅"
// did not exist yet: old kind 24 and up is today's + 1.
void cEdCmd::Upgrade(uint32_t v) {
  // The kind is looked up at each call, so steps after the 734 one compare with today's numbers.
  // Steps run in rising version order and build on the layout the earlier ones left.
  auto is = [this](int nKind) { return IsCharaKind(nKind); };
  // No step replaces these two parts, so the pointers stay valid throughout. Where the file stored
  // no part, the step is skipped and Validate supplies a default later.
  cEdMove* pMove = m_spMove.get();
  cEdShot* pShot = m_spShot.get();

  if (v < 145 && is(17)) ResizeParam(9);
  if (v < 166 && is(35)) {
    ResizeParam(2);
    SetParam(1, 1);
  }
  if (v < 168 && is(22)) UpgradeStatusIndexes(10, 2, 1);
  if (v < 189 && is(21)) {
    // The array gets its full length before the slot is opened, because opening drops the last
    // value and does nothing for an index past the end.
    ResizeParam(16);
    OpenParamSlot(2);
    SetParam(2, 0);
  }
  if (v < 194 && is(31)) {
    ResizeParam(16);
    OpenParamSlot(6);
    SetParam(6, 1);
  }
  if (v < 195 && (is(29) || is(30))) {
    ResizeParam(3);
    OpenParamSlot(1);
    SetParam(1, 0);
  }
  if (v < 203) {
    if (is(14) || is(15)) ResizeParam(0);
    if (is(16)) ResizeParam(4);
    if (is(22)) UpgradeStatusIndexes(5, 2, 1);
  }
  if (v < 210 && is(23) && Param(0) != 2 && Param(1) >= 6) AddParam(1, 1);
  if (v < 219 && is(25) && Param(0) == 3) SetParam(1, std::min(SaturatingAdd(Param(1), 1), 119));
  // The addition is done in int before the cap, so 32767 becomes 119 rather than wrapping to a
  // negative number.
  if (v < 220 && is(11) && pShot)
    pShot->m_sGraphic = static_cast<int16_t>(std::min(pShot->m_sGraphic + 1, 119));
  if (v < 514 && is(5) && pMove) {
    pMove->m_sAngle = 0;
    pMove->m_sAngleClone = 0;
    pMove->m_bMirrorRotate = 1;
  }
  if (v < 545) {
    if (is(19)) {
      ResizeParam(19);
      SetParam(10, 1);
    }
    if (is(31)) {
      ResizeParam(16);
      SetParam(11, 0);
    }
  }
  // For files below 545 this replaces the 1 stored just above, so the value depends on parameter 0
  // in the end.
  if (v < 546 && is(19)) SetParam(10, Param(0) == 0 || Param(0) == 7 ? 1 : 0);
  if (v < 547) {
    if (is(19)) {
      ResizeParam(19);
      SetParam(11, 0);
      SetParam(12, 0);
      SetParam(13, 0);
      SetParam(14, 1);
      SetParam(15, 0);
    }
    if (is(31)) {
      ResizeParam(16);
      SetParam(12, 0);
      SetParam(13, 0);
    }
  }
  if (v < 556 && is(19)) {
    ResizeParam(19);
    SetParam(16, 1);
  }
  if (v < 722 && is(17) && Param(0) >= 2) AddParam(0, 1);
  if (v < 723) {
    if (is(19)) {
      ResizeParam(19);
      SetParam(17, 0);
    }
    if (is(31)) {
      ResizeParam(16);
      SetParam(14, 0);
    }
  }
  if (v < 726 && is(37)) {
    ResizeParam(5);
    // Files below 726 then also meet the condition of the next step, which shifts their parameter
    // 1.
    SetParam(0, kCmdShot);
  }
  if (v < 727 && is(37) && Param(0) == kCmdShot) {
    // Slots inserted into the arrangeable settings of "ショット".
    for (int32_t nAt : {2, 3, 4, 14, 15, 16, 17}) {
      // Each test sees the result of the one before, so the slots are numbered as they are after
      // insertion: 1 stays, 2 becomes 5, 10 becomes 13 and 11 becomes 18.
      if (Param(1) >= nAt) AddParam(1, 1);
    }
  }
  if (v < 734) {
    // Character kind 24 is item kind 9, so both sets move from the same place: character 24
    // becomes 25 and item 9 becomes 10.
    const int nFrom = m_bySet == kCmdSetItem ? 24 - kItemKindOffset : 24;
    if ((m_bySet == kCmdSetChara || m_bySet == kCmdSetItem) && m_cKind >= nFrom) {
      m_cKind = static_cast<int8_t>(m_cKind + 1);
    }
    // Asked only after the command's own kind has moved, as kCmdArrange is compared in today's
    // numbering. Parameter 0 holds a kind number itself and shifts by the same rule.
    if (is(kCmdArrange) && Param(0) >= 24) AddParam(0, 1);
  }
  if (v < 747 && is(21)) {
    ResizeParam(16);
    // The 767 step opens slot 0 of this kind, so the values set here at 10, 11 and 14 end up at
    // 11, 12 and 15.
    SetParam(10, 0);
    SetParam(11, 1);
    SetParam(14, 0);
  }
  if (v < 760 && is(16)) {
    ResizeParam(4);
    SetParam(3, 0);
  }
  if (v < 764 && is(16)) {
    // These files carried no list, so the command gets one that is switched off.
    NewCondList();
    m_spCondList->m_bUse = 0;
  }
  if (v < 767) {
    // Target slots 2 to 4 were inserted.
    if (is(9) && Param(0) >= 4) AddParam(0, 6);
    if (is(20) && pMove && pMove->m_bySetType >= 2)
      pMove->m_bySetType = static_cast<uint8_t>(pMove->m_bySetType + 3);
    if (is(21)) {
      ResizeParam(16);
      OpenParamSlot(0);
      SetParam(0, 0);
    }
    if (is(22)) {
      // List 2 becomes 5 here, which is why the 882 step exempts list 5 where the earlier steps
      // exempted 2.
      if (Param(0) == 0 && Param(3) >= 2) AddParam(3, 3);
      if (Param(6) == 2 && Param(12) >= 2) AddParam(12, 3);
    }
    if (is(23) && Param(0) >= 2) AddParam(0, 3);
  }
  if (v < 820 && is(23)) ResizeParam(5);
  if (v < 879 && is(28)) {
    ResizeParam(2);
    SetParam(1, 0);
  }
  if (v < 882) {
    if (is(20) && pMove) {
      pMove->m_bTargetX = 1;
      pMove->m_bTargetY = 1;
    }
    if (is(22)) {
      ResizeParam(22);
      SetParam(18, 0);
      SetParam(19, 0);
      UpgradeStatusIndexes(6, 5, 2);
    }
  }
  if (v < 891) {
    if (is(19)) {
      ResizeParam(19);
      if (Param(0) == 8) AddParam(0, 1);
    }
    if (is(29)) {
      ResizeParam(9);
      if (Param(1) == 4) AddParam(1, 1);
    }
    if (is(32)) {
      ResizeParam(16);
      if (Param(1) == 4) AddParam(1, 1);
    }
  }
  if (v < 892) {
    if (is(20) && pMove) pMove->m_byGiantAnchor = 2;
    if (is(22)) {
      ResizeParam(22);
      SetParam(20, 2);
      SetParam(21, 0);
    }
  }
}

void cEdCmd::ValidateKind() {
  if (Kind() != nullptr) return;
  Report("コマンドの種類が不正です (セット %u, 種類 %d)。種類 0 にしました。", m_bySet, m_cKind);
  // An item command stays in the item set; any other set becomes the character set. Validate
  // depends on Kind() finding a row afterwards. Nested flows are kept, while the old kind's
  // parameters and parts go.
  if (m_bySet != kCmdSetItem) m_bySet = kCmdSetChara;
  m_cKind = kCmdNone;
  m_nnParam.clear();
  m_spMove.reset();
  m_spShot.reset();
  m_spCondList.reset();
}

void cEdCmd::Validate() {
  ValidateKind();
  if (OutsideList16(m_wAnime, g_Database.m_vAnime.size())) m_wAnime = 0;
  if (OutsideList16(m_wSound, g_Database.m_vSound.size())) m_wSound = 0;
  // Extra parameters are cut off and missing ones are added as 0, so the reference checks below
  // work on the kind's full array.
  m_nnParam.resize(Kind()->m_nParamNum);
  const int nCharaKind = CharaKind();
  // A movement or shot kind stored without its part gets a default one.
  const eCmdPart part = CmdPartOf(nCharaKind);
  if (part == kPartMove && !m_spMove) NewEdMove();
  if (part == kPartShot && !m_spShot) NewEdShot();
  ValidateDatabaseRefs(nCharaKind);
  for (cEdFlow& flow : m_vFlow) flow.Validate();
}

void cEdCmd::ValidateDatabaseRefs(int nCharaKind) {
  const cDatabase& db = g_Database;
  auto check = [this](int nIndex, size_t nCount, int32_t nReset) {
    if (OutsideList(Param(nIndex), nCount)) SetParam(nIndex, nReset);
  };
  switch (nCharaKind) {
    case kCmdSword:
      // Uses the shot part without a null test, relying on Validate to have created it. The
      // command's time is derived from the sword type and recomputed at each validation, so a
      // value set by hand does not last.
      if (OutsideList(m_spShot->m_byMove, db.m_vSwordType.size())) m_spShot->m_byMove = 0;
      m_wTime = SwordTime(m_spShot->m_byMove);
      break;
    case kCmdGraphic:
      // Parameter 1 is checked against this list only when parameter 0 is 4.
      if (Param(0) == 4) check(1, db.m_vBmp_CharaExc.size(), 1);
      break;
    case kCmdAnimeSet:
      check(0, db.m_vAnimeSet.size(), 0);
      break;
    case kCmdAnime:
      check(0, db.m_vAnime.size(), 1);
      break;
    case kCmdEffect:
      check(0, db.m_vEffect.size(), 1);
      break;
    case kCmdCharaEffect:
      check(0, db.m_vCharaEffect.size(), 1);
      break;
    case kCmdScrEffect:
      check(0, db.m_vScrEffect.size(), 1);
      break;
    case kCmdPicture:
      check(0, db.m_vPicture.size(), 1);
      break;
    case kCmdSound:
      check(0, db.m_vSound.size(), 1);
      break;
    case kCmdBgm:
      check(0, db.m_vBgm.size(), 1);
      break;
    default:
      break;
  }
}

void cEdCmd::ValidateSub(const cPltSizes& common, const cPltSizes& stage) {
  // Palette choice 0 common, 1 stage; anything else names no palette.
  auto size = [&common, &stage](int nPalette, int nEntryKind) -> size_t {
    // The size 0 for an unknown palette makes OutsideList reject whatever index comes with it.
    if (nPalette == 0) return common.Size(nEntryKind);
    return nPalette == 1 ? stage.Size(nEntryKind) : 0;
  };
  const int nCharaKind = CharaKind();
  cEdShot* pShot = m_spShot.get();
  switch (nCharaKind) {
    case kCmdShot:
    case kCmdSword:
      // The item obtained: 0 none, 1 common palette, 2 stage palette.
      if (pShot && OutsideList(pShot->m_wItem, size(pShot->m_byItemPalette - 1, kPltItem))) {
        // Palette choice 0 is passed as -1 and so has size 0: an item number left over from an
        // earlier choice is cleared as well.
        pShot->m_byItemPalette = 0;
        pShot->m_wItem = 0;
      }
      break;
    case kCmdSummonBlock:
    case kCmdSummonChara:
    case kCmdSummonItem: {
      const int nEntryKind = nCharaKind == kCmdSummonBlock   ? kPltBlock
                             : nCharaKind == kCmdSummonChara ? kPltChara
                                                             : kPltItem;
      if (pShot && OutsideList(pShot->m_wEntry, size(pShot->m_byPalette, nEntryKind))) {
        // A valid palette choice is kept and only the entry falls back to 1. An unknown choice
        // becomes the common palette.
        if (pShot->m_byPalette > 1) pShot->m_byPalette = 0;
        pShot->m_wEntry = 1;
      }
      break;
    }
    case kCmdGetItem:
      if (OutsideList(Param(1), size(Param(0), kPltItem))) {
        // Parameters are signed, so a negative palette choice has to be caught along with those
        // above 1.
        if (Param(0) != 0 && Param(0) != 1) SetParam(0, 0);
        SetParam(1, 1);
      }
      break;
    default:
      break;
  }
  for (cEdFlow& flow : m_vFlow) flow.ValidateSub(common, stage);
}

bool cEdCmd::operator==(const cEdCmd& other) const {
  // Parts are equal when both are missing or when their contents match; the pointers themselves
  // differ even between a command and its copy.
  auto samePart = [](const auto& a, const auto& b) { return a ? (b && *a == *b) : !b; };
  return IsEqual(const_cast<cEdCmd&>(*this), const_cast<cEdCmd&>(other)) != 0 &&
         samePart(m_spMove, other.m_spMove) && samePart(m_spShot, other.m_spShot) &&
         samePart(m_spCondList, other.m_spCondList) && m_nnParam == other.m_nnParam &&
         m_vFlow == other.m_vFlow;
}
