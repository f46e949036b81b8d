/*
 * Defines the fixed tables that describe character and screen effects, and two lookups that return
 * one parameter's label, range and default. The name and note tables start at kind 1, while the
 * parameter tables start at kind 0, so the same kind has a different position in each. The lookups
 * check both indexes and answer with one shared empty entry when either is out of range.
 */
#include "data_model/effect_kind.h"

namespace {

// Sixteen names and the empty end entry. Position 6, "回転A", is kind 7, whose parameters are in row
// 7.
const char* const kCharaEffectName[] = {
    "破裂", "分割（横）", "分割（縦）", "波（横）", "波（縦）", "点滅",     "回転A",  "回転B", "回転（奥）",
    "円",   "拡大",       "レンズ",     "色変化",   "半透明",   "モザイク", "ぼかし", "",
};

// Runs parallel to kCharaEffectName: a kind added or moved there needs the same change here, or
// the notes shift to the wrong effects.
const char* const kCharaEffectNote[] = {
    "Direct3D有効時：\nDirect3D無効時：",
    "Direct3D有効時：\nDirect3D無効時：",
    "Direct3D有効時：\nDirect3D無効時：",
    "Direct3D有効時：\nDirect3D無効時：やや遅い",
    "Direct3D有効時：\nDirect3D無効時：やや遅い",
    "Direct3D有効時：速い\nDirect3D無効時：速い",
    "Direct3D有効時：回転Aと回転Bは同じ\nDirect3D無効時：巨大キャラには実行速度重視",
    "Direct3D有効時：回転Aと回転Bは同じ\nDirect3D無効時：やや遅い。巨大キャラには描画精度重視",
    "Direct3D有効時：\nDirect3D無効時：",
    "Direct3D有効時：\nDirect3D無効時：やや遅い",
    "Direct3D有効時：\nDirect3D無効時：",
    "Direct3D有効時：遅過ぎ\nDirect3D無効時：遅い",
    "Direct3D有効時：\nDirect3D無効時：画面が8bit色→精度悪い、16bit色以上→やや遅い",
    "Direct3D有効時：\nDirect3D無効時：画面が8bit色→精度悪い、16bit色以上→遅過ぎ",
    "Direct3D有効時：\nDirect3D無効時：画面が16bit色以上だと遅い",
    "Direct3D有効時：やや遅い\nDirect3D無効時：画面が16bit色以上でのみ有効。遅い",
    "",
};

// Thirteen names and the end entry. The numbering is separate from that of the character effects:
// "モザイク" is kind 13 here but kind 15 there.
const char* const kScrEffectName[] = {
    "移動", "振動（横）", "振動（縦）", "分割（横）", "分割（縦）", "波（横）", "波（縦）",
    "点滅", "回転",       "円",         "拡大",       "レンズ",     "モザイク", "",
};

// One note for each name in kScrEffectName, in the same order.
const char* const kScrEffectNote[] = {
    "Direct3D有効時：\nDirect3D無効時：",
    "Direct3D有効時：\nDirect3D無効時：",
    "Direct3D有効時：\nDirect3D無効時：",
    "Direct3D有効時：\nDirect3D無効時：",
    "Direct3D有効時：\nDirect3D無効時：",
    "Direct3D有効時：やや遅い\nDirect3D無効時：やや遅い",
    "Direct3D有効時：やや遅い\nDirect3D無効時：やや遅い",
    "Direct3D有効時：速い\nDirect3D無効時：速い",
    "Direct3D有効時：\nDirect3D無効時：遅い",
    "Direct3D有効時：やや遅い\nDirect3D無効時：やや遅い",
    "Direct3D有効時：\nDirect3D無効時：やや遅い",
    "Direct3D有効時：遅過ぎ\nDirect3D無効時：遅過ぎ",
    "Direct3D有効時：遅過ぎ\nDirect3D無効時：画面が16bit色以上だと遅過ぎ",
    "",
};

// Parameter 0 of every kind is its running time.
constexpr cEffectParam Time(int16_t sDefault) {
  // The unit is a tenth of a second, so a default of 10 runs for one second and the upper limit of
  // 9999 for 999.9 seconds.
  return cEffectParam("実行時間(1/10s)", 1, 9999, sDefault);
}

// The lookups return a reference to this entry, so it has to live as long as the program; its
// label is empty and its range is 0 to 0.
const cEffectParam kNone;

}  // namespace

const cLabelTable g_strCharaEffectName(kCharaEffectName);
const cLabelTable g_strCharaEffectNote(kCharaEffectNote);
const cLabelTable g_strScrEffectName(kScrEffectName);
const cLabelTable g_strScrEffectNote(kScrEffectNote);

// The row number is the kind, so inserting a row in the middle would change what stored kinds
// mean. Entries left out at the end of a row are filled by the constructor's defaults: kind 14
// lists two parameters, so its parameters 2 to 4 have an empty label. A start value may exceed its
// end value, as in kind 10, which goes from radius 32 to 0 by default.
const cEffectParam g_CharaEffectParam[kCharaEffectKindCount][kEffectParamCount] = {
    {},
    // 1 破裂
    {Time(5), {"開始位置(dot)", 0, 999, 0}, {"終了位置(dot)", 0, 999, 32}},
    // 2 分割（横）, 3 分割（縦）
    {Time(5), {"開始位置(dot)", 0, 999, 0}, {"終了位置(dot)", 0, 999, 32}, {"分割数", 2, 16, 4}},
    {Time(5), {"開始位置(dot)", 0, 999, 0}, {"終了位置(dot)", 0, 999, 32}, {"分割数", 2, 16, 4}},
    // 4 波（横）, 5 波（縦）
    {Time(5),
     {"開始幅(dot)", 0, 999, 0},
     {"終了幅(dot)", 0, 999, 32},
     {"波の数", 2, 16, 2},
     {"波の粗さ(dot)", 1, 4, 2}},
    {Time(5),
     {"開始幅(dot)", 0, 999, 0},
     {"終了幅(dot)", 0, 999, 32},
     {"波の数", 2, 16, 2},
     {"波の粗さ(dot)", 1, 4, 2}},
    // 6 点滅
    {Time(10), {"点滅間隔(1/60s)", 1, 9999, 2}},
    // 7 回転A, 8 回転B
    {Time(10), {"開始角度", 0, 9999, 0}, {"終了角度", 0, 9999, 1440}},
    {Time(10), {"開始角度", 0, 9999, 0}, {"終了角度", 0, 9999, 1440}},
    // 9 回転（奥）
    {Time(10), {"開始位置(dot)", 0, 9999, 0}, {"終了位置(dot)", 0, 9999, 256}},
    // 10 円
    {Time(5), {"開始半径(dot)", 0, 32, 32}, {"終了半径(dot)", 0, 32, 0}, {"円の粗さ(dot)", 1, 4, 2}},
    // 11 拡大
    {Time(10), {"開始幅(dot)", 0, 320, 32}, {"終了幅(dot)", 0, 320, 64}},
    // 12 レンズ
    {Time(10),
     {"開始距離", 0, 100, 100},
     {"終了距離", 0, 100, 5},
     {"ズレX(dot)", -16, 16, 0},
     {"ズレY(dot)", -16, 16, 0}},
    // 13 色変化
    {Time(10), {"開始合成度", 1, 4, 1}, {"終了合成度", 1, 4, 1}, {"色", 16, 207, 16}},
    // 14 半透明
    {Time(10), {"点滅間隔(1/60s)", 1, 9999, 9999}},
    // 15 モザイク
    {Time(10), {"開始強度", 1, 16, 1}, {"終了強度", 1, 16, 8}},
    // 16 ぼかし
    {Time(10), {"開始強度", 1, 4, 1}, {"終了強度", 1, 4, 4}},
};

// Laid out like the character table, but with limits that suit the direction: the horizontal shake
// of kind 2 allows up to 640 dots, the vertical one of kind 3 only 480.
const cEffectParam g_ScrEffectParam[kScrEffectKindCount][kEffectParamCount] = {
    {},
    // 1 移動
    {Time(10),
     {"開始座標X(dot)", -640, 640, 0},
     {"開始座標Y(dot)", -480, 480, 0},
     {"終了座標X(dot)", -640, 640, 640},
     {"終了座標Y(dot)", -480, 480, 0}},
    // 2 振動（横）, 3 振動（縦）
    {Time(10), {"振動幅(dot)", 1, 640, 4}, {"振動回数", 1, 9999, 4}},
    {Time(10), {"振動幅(dot)", 1, 480, 4}, {"振動回数", 1, 9999, 4}},
    // 4 分割（横）, 5 分割（縦）
    {Time(10), {"開始位置(dot)", 0, 640, 0}, {"終了位置(dot)", 0, 640, 640}, {"分割数", 2, 240, 15}},
    {Time(10), {"開始位置(dot)", 0, 480, 0}, {"終了位置(dot)", 0, 480, 480}, {"分割数", 2, 320, 20}},
    // 6 波（横）, 7 波（縦）
    {Time(10),
     {"開始幅(dot)", 0, 640, 0},
     {"終了幅(dot)", 0, 640, 640},
     {"波の数", 2, 240, 4},
     {"波の粗さ(dot)", 1, 48, 8}},
    {Time(10),
     {"開始幅(dot)", 0, 480, 0},
     {"終了幅(dot)", 0, 480, 480},
     {"波の数", 2, 320, 4},
     {"波の粗さ(dot)", 1, 64, 10}},
    // 8 点滅
    {Time(10), {"点滅間隔(1/60s)", 1, 9999, 10}},
    // 9 回転
    {Time(10), {"開始角度", 0, 9999, 0}, {"終了角度", 0, 9999, 1440}},
    // 10 円
    {Time(10), {"開始半径(dot)", 0, 640, 640}, {"終了半径(dot)", 0, 640, 0}, {"円の粗さ(dot)", 1, 48, 8}},
    // 11 拡大
    {Time(10), {"開始幅(dot)", 0, 6400, 640}, {"終了幅(dot)", 0, 6400, 1280}},
    // 12 レンズ
    {Time(10),
     {"開始距離", 0, 1500, 1500},
     {"終了距離", 0, 1500, 5},
     {"ズレX(dot)", -320, 320, 0},
     {"ズレY(dot)", -240, 240, 0}},
    // 13 モザイク
    {Time(10), {"開始強度", 1, 240, 1}, {"終了強度", 1, 240, 60}},
};

// The 64-bit kind takes signed and unsigned 32-bit values unchanged, so neither a negative nor a
// huge number can wrap into the table before the check.
const cEffectParam& CharaEffectParam(int64_t nKind, int nParam) {
  // Kind 16 is the last valid row; kind 17 or parameter 5 gives kNone.
  if (nKind < 0 || nKind >= kCharaEffectKindCount || nParam < 0 || nParam >= kEffectParamCount) return kNone;
  return g_CharaEffectParam[nKind][nParam];
}

const cEffectParam& ScrEffectParam(int64_t nKind, int nParam) {
  // The limit is this table's own: kind 14 is valid for a character but gives kNone here.
  if (nKind < 0 || nKind >= kScrEffectKindCount || nParam < 0 || nParam >= kEffectParamCount) return kNone;
  return g_ScrEffectParam[nKind][nParam];
}
