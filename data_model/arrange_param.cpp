/*
 * Reaches one setting of a command record from a kind and a slot number. BuildRows pairs each
 * setting's name and range with a function that finds its member in a given command; ArrangeGet
 * and ArrangeSet look the row up with RowAt, call that function and copy the value through the
 * cFieldRef it returns. g_ArrangeParam holds the names and ranges alone, copied from the same
 * rows, so its slots agree with theirs.
 */
#include "data_model/arrange_param.h"

#include <climits>
#include <cstring>
#include <type_traits>

namespace {

// Where a setting lives in one command: its address and how wide and
// signed the member is; no address when the command lacks it.
struct cFieldRef {
  void* p = nullptr;
  int nSize = 0;
  bool bSigned = false;
};

// Takes width and sign from the member's declared type, so a table row need not state them. The
// result points into the command itself and holds only while that command, and for Param its
// parameter vector, stays in place.
template <class T>
cFieldRef Ref(T& value) {
  static_assert(std::is_integral<T>::value && sizeof(T) <= 4, "integer members only");
  return cFieldRef{&value, static_cast<int>(sizeof(T)), std::is_signed<T>::value};
}

// Needs a non-null f.p. The bytes are copied out unsigned and then read by the member's sign: a
// byte 0xFF gives -1 from a signed member and 255 from an unsigned one.
int64_t GetValue(const cFieldRef& f) {
  switch (f.nSize) {
    case 1: {
      uint8_t u;
      std::memcpy(&u, f.p, 1);
      return f.bSigned ? static_cast<int8_t>(u) : u;
    }
    case 2: {
      uint16_t u;
      std::memcpy(&u, f.p, 2);
      return f.bSigned ? static_cast<int16_t>(u) : u;
    }
    default: {
      uint32_t u;
      std::memcpy(&u, f.p, 4);
      return f.bSigned ? static_cast<int32_t>(u) : u;
    }
  }
}

// Stores the low bytes of n: the value cut to the member's width.
void SetValue(const cFieldRef& f, int64_t n) {
  // Unsigned types make the cut plain modulo arithmetic, for negative values too: 70000 stored in
  // a 16-bit member leaves 4464.
  const uint32_t u = static_cast<uint32_t>(static_cast<uint64_t>(n));
  if (f.nSize == 1) {
    const uint8_t b = static_cast<uint8_t>(u);
    std::memcpy(f.p, &b, 1);
  } else if (f.nSize == 2) {
    const uint16_t w = static_cast<uint16_t>(u);
    std::memcpy(f.p, &w, 2);
  } else {
    std::memcpy(f.p, &u, 4);
  }
}

using Locate = cFieldRef (*)(cEdCmd&);

// The member is a template argument, so each setting gets a plain function without captured state,
// which a Locate pointer can hold. A command without a move part gives an empty reference, which
// ArrangeGet and ArrangeSet turn into a return of 0.
template <class T, T cEdMove::*pm>
cFieldRef MoveField(cEdCmd& cmd) {
  cEdMove* p = cmd.GetMove();
  return p ? Ref(p->*pm) : cFieldRef{};
}

template <class T, T cEdShot::*pm>
cFieldRef ShotField(cEdCmd& cmd) {
  cEdShot* p = cmd.GetShot();
  return p ? Ref(p->*pm) : cFieldRef{};
}

// An array element cannot be named by a pointer to member, so its index is the template argument
// instead. N must lie within m_wFormParam.
template <int N>
cFieldRef FormParam(cEdCmd& cmd) {
  cEdShot* p = cmd.GetShot();
  return p ? Ref(p->m_wFormParam[N]) : cFieldRef{};
}

template <int N>
cFieldRef MoveParam(cEdCmd& cmd) {
  cEdShot* p = cmd.GetShot();
  return p ? Ref(p->m_wMoveParam[N]) : cFieldRef{};
}

// The parameters are a vector whose length is the command's own, so the index is checked at each
// call: Param<6> on a command with six parameters gives an empty reference.
template <int N>
cFieldRef Param(cEdCmd& cmd) {
  return static_cast<size_t>(N) < cmd.m_nnParam.size() ? Ref(cmd.m_nnParam[N]) : cFieldRef{};
}

#define QV_MOVE(m) &MoveField<decltype(cEdMove::m), &cEdMove::m>
#define QV_SHOT(m) &ShotField<decltype(cEdShot::m), &cEdShot::m>

struct cArrangeRow {
  cArrangeParam param;
  Locate locate;
};

const int32_t kAny = INT32_MAX;

// A row's position is the slot number that commands store, so new rows belong at the end of a
// kind's list; inserting or moving one would point stored slots at other settings. Kinds not
// filled in below keep the empty list they start with.
std::vector<std::vector<cArrangeRow>> BuildRows() {
  std::vector<std::vector<cArrangeRow>> rows(kCmdKindCharaNum);
  rows[kCmdMoveLine] = {
      {{"目標X", -16383, 16383}, QV_MOVE(m_sTargetX)},
      {{"目標X(dot)", -640, 640}, QV_MOVE(m_sTargetDotX)},
      {{"目標Y", -16383, 16383}, QV_MOVE(m_sTargetY)},
      {{"目標Y(dot)", -640, 640}, QV_MOVE(m_sTargetDotY)},
      {{"角度", -7200, 7200}, QV_MOVE(m_sAngle)},
      {{"分身値による増加角度", -7200, 7200}, QV_MOVE(m_sAngleClone)},
  };
  // The same six members as for kCmdMoveLine, here labelled as offsets, so X and Y are limited to
  // 640 either way instead of 16383.
  rows[kCmdMoveCharge] = {
      {{"目標のズレX(bl)", -640, 640}, QV_MOVE(m_sTargetX)},
      {{"目標Xのズレ(dot)", -640, 640}, QV_MOVE(m_sTargetDotX)},
      {{"目標Yのズレ(bl)", -640, 640}, QV_MOVE(m_sTargetY)},
      {{"目標Yのズレ(dot)", -640, 640}, QV_MOVE(m_sTargetDotY)},
      {{"角度", -7200, 7200}, QV_MOVE(m_sAngle)},
      {{"分身値による増加角度", -7200, 7200}, QV_MOVE(m_sAngleClone)},
  };
  rows[kCmdMoveHoming] = {
      {{"誘導性能の悪さ", 0, 10}, QV_MOVE(m_sHoming)},
      {{"分身値による増加誘導性能の悪さ", 0, 10}, QV_MOVE(m_sHomingClone)},
      {{"目標Xのズレ(bl)", -640, 640}, QV_MOVE(m_sTargetX)},
      {{"目標Xのズレ(dot)", -640, 640}, QV_MOVE(m_sTargetDotX)},
      {{"目標Yのズレ(bl)", -640, 640}, QV_MOVE(m_sTargetY)},
      {{"目標Yのズレ(dot)", -640, 640}, QV_MOVE(m_sTargetDotY)},
  };
  rows[kCmdShot] = {
      {{"グラフィック", 1, 120}, QV_SHOT(m_sGraphic)},
      {{"Z座標", 0, 7}, QV_SHOT(m_byZ)},
      {{"フォーメーション固有1", 0, kAny}, &FormParam<0>},
      {{"フォーメーション固有2", 0, kAny}, &FormParam<1>},
      {{"フォーメーション固有3", 0, kAny}, &FormParam<2>},
      {{"発射数", 1, 127}, QV_SHOT(m_byNum)},
      {{"発射数に対する分身数", 0, 20}, QV_SHOT(m_byClone)},
      {{"角度のズレ", -7200, 7200}, QV_SHOT(m_sAngle)},
      {{"分身値による角度のズレ", -7200, 7200}, QV_SHOT(m_sAngleClone)},
      {{"分散角度", 0, 180}, QV_SHOT(m_sSpread)},
      {{"発射位置のズレX(dot)", -640, 640}, QV_SHOT(m_sPosX)},
      {{"分身値による発射位置のズレX(dot)", -640, 640}, QV_SHOT(m_sPosXClone)},
      {{"発射位置のズレY(dot)", -640, 640}, QV_SHOT(m_sPosY)},
      {{"分身値による発射位置のズレY(dot)", -640, 640}, QV_SHOT(m_sPosYClone)},
      {{"勢力", 0, 7}, QV_SHOT(m_byForce)},
      {{"移動タイプ固有1", 0, kAny}, &MoveParam<0>},
      {{"移動タイプ固有2", 0, kAny}, &MoveParam<1>},
      {{"移動タイプ固有3", 0, kAny}, &MoveParam<2>},
      {{"速度", -200, 200}, QV_SHOT(m_sSpeed)},
      {{"分身値による増加速度", -200, 200}, QV_SHOT(m_sSpeedClone)},
      {{"加速度", -200, 200}, QV_SHOT(m_sAccel)},
      {{"分身値による増加加速度", -200, 200}, QV_SHOT(m_sAccelClone)},
      {{"飛距離(hbl)", 0, 64}, QV_SHOT(m_sRange)},
      {{"分身値による増加飛距離", -40, 40}, QV_SHOT(m_sRangeClone)},
      {{"存在時間(1/10s)", 1, 999}, QV_SHOT(m_sLife)},
      {{"分身値よる増加存在時間", -99, 99}, QV_SHOT(m_sLifeClone)},
      {{"消滅値", 1, 9}, QV_SHOT(m_byVanishValue)},
      {{"威力", -999999, 999999}, QV_SHOT(m_nPower)},
      {{"衝撃", -20, 20}, QV_SHOT(m_cImpact)},
  };
  rows[kCmdSword] = {
      {{"勢力", 0, 7}, QV_SHOT(m_byForce)},
      {{"Z座標", 0, 7}, QV_SHOT(m_byZ)},
      {{"威力", -999999, 999999}, QV_SHOT(m_nPower)},
      {{"衝撃", -20, 20}, QV_SHOT(m_cImpact)},
  };
  rows[kCmdSummonBlock] = {
      {{"フォーメーション固有1", 0, kAny}, &FormParam<0>},
      {{"フォーメーション固有2", 0, kAny}, &FormParam<1>},
      {{"フォーメーション固有3", 0, kAny}, &FormParam<2>},
      {{"数", 1, 127}, QV_SHOT(m_byNum)},
      {{"召喚位置のズレX(dot)", -640, 640}, QV_SHOT(m_sPosX)},
      {{"召喚位置のズレY(dot)", -640, 640}, QV_SHOT(m_sPosY)},
  };
  // The lifetime sits in m_sRange here, the member a shot uses for its flying distance; a shot's
  // own lifetime is in m_sLife.
  rows[kCmdSummonChara] = {
      {{"存在時間(1/10s)", 1, 9999}, QV_SHOT(m_sRange)},
      {{"勢力", 0, 7}, QV_SHOT(m_byForce)},
      {{"フォーメーション固有1", 0, kAny}, &FormParam<0>},
      {{"フォーメーション固有2", 0, kAny}, &FormParam<1>},
      {{"フォーメーション固有3", 0, kAny}, &FormParam<2>},
      {{"数", 1, 127}, QV_SHOT(m_byNum)},
      {{"召喚位置のズレX(dot)", -640, 640}, QV_SHOT(m_sPosX)},
      {{"召喚位置のズレY(dot)", -640, 640}, QV_SHOT(m_sPosY)},
  };
  rows[kCmdSummonItem] = {
      {{"存在時間(1/10s)", 1, 9999}, QV_SHOT(m_sRange)},
      {{"フォーメーション固有1", 0, kAny}, &FormParam<0>},
      {{"フォーメーション固有2", 0, kAny}, &FormParam<1>},
      {{"フォーメーション固有3", 0, kAny}, &FormParam<2>},
      {{"数", 1, 127}, QV_SHOT(m_byNum)},
      {{"召喚位置のズレX(dot)", -640, 640}, QV_SHOT(m_sPosX)},
      {{"召喚位置のズレY(dot)", -640, 640}, QV_SHOT(m_sPosY)},
  };
  // Slots and parameter indexes are separate numberings: slot 1 here is parameter 6, and slot 4 is
  // parameter 4.
  rows[kCmdStageClear] = {
      {{"次のステージの番号", 1, 99}, &Param<1>},
      {{"次のステージの初期位置X(bl)", 0, 999}, &Param<6>},
      {{"次のステージの初期位置Y(bl)", 0, 999}, &Param<7>},
      {{"クリア後のワールドマップの位置X", 0, 999}, &Param<3>},
      {{"クリア後のワールドマップの位置Y", 0, 999}, &Param<4>},
  };
  rows[kCmdMessage] = {
      {{"メッセージID", 0, 999}, &Param<13>},
      {{"座標X", 0, 16383}, &Param<1>},
      {{"座標Y", 0, 16383}, &Param<2>},
      {{"表示位置のズレX(dot)", -999, 999}, &Param<3>},
      {{"表示位置のズレY(dot)", -999, 999}, &Param<4>},
  };
  rows[kCmdWarp] = {
      {{"距離(hbl)", 0, 64}, QV_MOVE(m_sDist)},
      {{"分身値による増加距離(hbl)", -40, 40}, QV_MOVE(m_sDistClone)},
      {{"目標X", -16383, 16383}, QV_MOVE(m_sTargetX)},
      {{"目標Y", -16383, 16383}, QV_MOVE(m_sTargetY)},
      {{"目標Xのズレ(dot)", -640, 640}, QV_MOVE(m_sTargetDotX)},
      {{"目標Yのズレ(dot)", -640, 640}, QV_MOVE(m_sTargetDotY)},
  };
  rows[kCmdTarget] = {
      {{"対象勢力", 0, 7}, &Param<2>},
      {{"対象キャラID", 0, 99}, &Param<10>},
      {{"キャラ変数と比較する数値", -999999, 999999}, &Param<13>},
  };
  rows[kCmdStatus] = {
      {{"乱数の最小値", -999999, 999999}, &Param<8>},
      {{"乱数の最大値", -999999, 999999}, &Param<9>},
  };
  rows[kCmdVanish] = {
      {{"対象勢力", 0, 7}, &Param<1>},
  };
  rows[kCmdGraphic] = {
      {{"グラフィック", 1, 119}, &Param<1>},
      {{"ズレ", -999, 999}, &Param<2>},
  };
  rows[kCmdEffect] = {
      {{"座標X", 0, 16383}, &Param<2>},
      {{"座標Y", 0, 16383}, &Param<3>},
      {{"表示位置のズレX(dot)", -999, 999}, &Param<4>},
      {{"表示位置のズレY(dot)", -999, 999}, &Param<5>},
      {{"表示倍率(%)", 1, 1000}, &Param<6>},
  };
  rows[kCmdPicture] = {
      {{"ピクチャーID", 0, 999}, &Param<13>},
      {{"座標X", 0, 16383}, &Param<2>},
      {{"座標Y", 0, 16383}, &Param<3>},
      {{"表示位置のズレX(dot)", -999, 999}, &Param<4>},
      {{"表示位置のズレY(dot)", -999, 999}, &Param<5>},
      {{"表示倍率(%)", 1, 1000}, &Param<7>},
  };
  rows[kCmdScreenColor] = {
      {{"R", 0, 255}, &Param<0>},
      {{"G", 0, 255}, &Param<1>},
      {{"B", 0, 255}, &Param<2>},
      {{"%", 0, 100}, &Param<3>},
  };
  rows[kCmdBack] = {
      {{"背景番号", 1, 8}, &Param<0>},
  };
  return rows;
}

#undef QV_MOVE
#undef QV_SHOT

// Built at the first call, which may come before the entry point; a function-local static is ready
// in time whatever the order of initialization.
const std::vector<std::vector<cArrangeRow>>& Rows() {
  static const std::vector<std::vector<cArrangeRow>> rows = BuildRows();
  return rows;
}

// The sign is tested before the casts, since a negative number would turn into a huge index. Null
// means no such setting.
const cArrangeRow* RowAt(int nKind, int nSlot) {
  if (nKind < 0 || nKind >= kCmdKindCharaNum) return nullptr;
  const std::vector<cArrangeRow>& list = Rows()[static_cast<size_t>(nKind)];
  if (nSlot < 0 || static_cast<size_t>(nSlot) >= list.size()) return nullptr;
  return &list[static_cast<size_t>(nSlot)];
}

}  // namespace

// Must stay defined above g_bArrangeBuilt: globals of one file are initialized in order, and the
// filling needs this vector constructed.
std::vector<std::vector<cArrangeParam>> g_ArrangeParam;

void BuildArrangeParamTable() {
  // Starting from empty lists keeps a second call from doubling the rows. It also invalidates
  // references handed out earlier by ArrangeParamList.
  g_ArrangeParam.assign(kCmdKindCharaNum, std::vector<cArrangeParam>());
  for (size_t k = 0; k < g_ArrangeParam.size(); ++k) {
    for (const cArrangeRow& row : Rows()[k]) g_ArrangeParam[k].push_back(row.param);
  }
}

namespace {
// Filled before the entry point, so that nothing meets an empty table.
const bool g_bArrangeBuilt = (BuildArrangeParamTable(), true);
}  // namespace

const std::vector<cArrangeParam>& ArrangeParamList(int nKind) {
  static const std::vector<cArrangeParam> empty;
  if (nKind < 0 || static_cast<size_t>(nKind) >= g_ArrangeParam.size()) return empty;
  return g_ArrangeParam[static_cast<size_t>(nKind)];
}

int ArrangeGet(int nKind, int nSlot, const cEdCmd& cmd, int32_t& nOut) {
  const cArrangeRow* pRow = RowAt(nKind, nSlot);
  if (pRow == nullptr) return 0;
  // The locators take a mutable command because ArrangeSet shares them; here the member is only
  // read.
  const cFieldRef f = pRow->locate(const_cast<cEdCmd&>(cmd));
  if (f.p == nullptr) return 0;
  // Every member is at most 32 bits wide and an unsigned one at most 16.
  nOut = static_cast<int32_t>(GetValue(f));
  return 1;
}

// For kCmdStageClear and slot 1 the row's function is Param<6>: the value goes to m_nnParam[6], or
// the call returns 0 when the command has fewer than seven parameters. Both failures are settled
// before anything is written.
int ArrangeSet(int nKind, int nSlot, int64_t nValue, cEdCmd& cmd) {
  const cArrangeRow* pRow = RowAt(nKind, nSlot);
  if (pRow == nullptr) return 0;
  const cFieldRef f = pRow->locate(cmd);
  if (f.p == nullptr) return 0;
  // The table's range is the editor's limit; the game stores what the
  // variable holds, as far as the member's width goes.
  SetValue(f, nValue);
  return 1;
}
