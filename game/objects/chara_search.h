// Searches for characters: the nearest one to a point on the screen and
// the first one that passes a filter by ID, exclusions and a character
// variable; and the comparison operators that conditions, searches and
// commands share.
#pragma once

#include <cstdint>
#include <list>
#include <vector>

class cCharaBase;

// l against r by operator nOp: 0 =, 1 !=, 2 >=, 3 <=, 4 >, 5 <, 6 r is 0
// or divides |l|, 7 r is not 0 and does not divide |l|; other operators 0.
int CmpByOp(int64_t nLeft, int64_t nRight, int nOp);

// What a searched character must pass beside being alive.
struct cCharaFilter {
  int32_t bId = 0;  // its "キャラID" equals nId
  int32_t nId = 0;
  int32_t bVar = 0;  // its character variable nVar (1 to 8) against nValue by nOp
  int32_t nVar = 0;
  int32_t nValue = 0;
  int32_t nOp = 0;
  int32_t bExcludeSerial = 0;       // not the character with serial nSerial
  int32_t bExcludeInvincible1 = 0;  // not "ON (ショットが当たる)"
  int32_t bExcludeInvincible2 = 0;  // not "ON (ショットがすり抜ける)"
  int32_t bExcludeBlock = 0;        // not a block character
  int32_t nSerial = 0;
};

// 1 when the character is alive and passes the filter.
int PassesFilter(const cCharaBase& chara, const cCharaFilter& filter);

// Search modes of FindNearest.
enum : int {
  kSearchOnScreenFirst = 0,  // "全範囲（画面内のキャラ優先）"
  kSearchAll = 1,            // "全範囲"
  kSearchOnScreen = 2,       // "画面内"
};

// Among the passing characters of the list in the active range, the one
// whose cell centre on the screen is nearest to (x, y) by |dx| + |dy|; the
// first of equals. Mode 0 walks the characters on screen and, only when
// none passes, those off screen; mode 1 all at once; mode 2 those on screen.
// Other modes find nobody.
cCharaBase* FindNearest(double x, double y, const std::list<cCharaBase*>& list, int nMode,
                        const cCharaFilter& filter);
// FindNearest excluding the invincible characters that shots pass through,
// on screen only when the stage gives no damage off screen, else mode 0.
cCharaBase* FindNearestChara(double x, double y, const std::list<cCharaBase*>& list);

// The first passing character of the list.
cCharaBase* FindCharaInList(const std::list<cCharaBase*>& list, const cCharaFilter& filter);

// An entry of a keyed character vector (summoned children by their key).
struct cCharaKey {
  cCharaBase* pChara;
  int32_t nKey;
};
// From the newest entry back: the first character with the key, of
// collision group nGroup (any group with bAllGroups), that passes.
cCharaBase* FindCharaInVector(const std::vector<cCharaKey>& vEntry, int32_t nKey, int32_t nGroup,
                              int bAllGroups, const cCharaFilter& filter);
