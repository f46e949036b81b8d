// The relations between characters and of shots to characters. A character
// holds four targets and a parent; each character it holds lists it back as
// a referrer {character, slot} (slots 0 to 3 the targets, 4 the parent).
// A shot holds a target and an owner; each lists the shot back as a shot
// referrer {shot, kind} (0 target, 4 owner). Every operation keeps both
// sides in step, so that destroying either side (cCharaBase::Unlink,
// cShotLink's destructor) leaves no pointer to it anywhere.
#pragma once

#include <cstdint>

class cCharaBase;
class cShotLink;

// The referrer slot of a parent.
const int32_t kParentSlot = 4;
// The shot referrer kinds.
const int32_t kShotTarget = 0;
const int32_t kShotOwner = 4;

struct cCharaRef {
  cCharaBase* pChara;
  int32_t nSlot;
};

struct cShotRef {
  cShotLink* pShot;
  int32_t nKind;
};

// Both words of two pairs are equal.
inline bool PairEquals(const cCharaRef& a, const cCharaRef& b) {
  return a.pChara == b.pChara && a.nSlot == b.nSlot;
}
inline bool PairEquals(const cShotRef& a, const cShotRef& b) {
  return a.pShot == b.pShot && a.nKind == b.nKind;
}

// Target nSlot (0 to 3) of a character. With bClear the old target's back
// reference goes and the slot is emptied, then pObj (when given) takes the
// slot; without it nothing happens unless pObj is given, which then replaces
// the old target. The new target gets the back reference once.
void SetTarget(cCharaBase& chara, int nSlot, cCharaBase* pObj, int bClear);

// What a shot holds of characters. cShot keeps one; copying it links the
// copy to the same characters, destroying it unlinks it.
class cShotLink {
 public:
  cShotLink() = default;
  cShotLink(const cShotLink& other);
  cShotLink& operator=(const cShotLink& other);
  ~cShotLink();

  cCharaBase* Target() const { return m_pTarget; }
  cCharaBase* Owner() const { return m_pOwner; }
  // Each replaces the old character (null: none).
  void SetTarget(cCharaBase* pChara);
  void SetOwner(cCharaBase* pChara);

 private:
  friend class cCharaBase;
  void Link(cCharaBase*& pField, cCharaBase* pChara, int32_t nKind);

  cCharaBase* m_pTarget = nullptr;
  cCharaBase* m_pOwner = nullptr;
};
