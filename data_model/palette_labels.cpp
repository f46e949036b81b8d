/*
 * Holds the label texts and wraps each array in a table object that other code indexes by value. A
 * label's position is its value unless the header notes an offset, so reordering changes what
 * stored data means. The empty string ends the count, and FitLabel takes that count as its limit:
 * a label added before it also widens the accepted range.
 */
#include "data_model/palette_labels.h"

#include "data_model/chara_flag_words.h"

namespace {

const char* const kInheritPlt[] = {"継承しない", "コモンパレット", "ステージパレット", ""};
const char* const kInheritPltCommon[] = {"継承しない", "コモンパレット", ""};
const char* const kInheritNone[] = {"継承しない", ""};
// Here position and value part: index 1 is the stage palette, whose stored value is 2. Looking up
// 2 directly gives the empty label.
const char* const kInheritPltStage[] = {"継承しない", "ステージパレット", ""};

// UpgradeShotGraphic tests for sheet 3, the position of "ショット", so that label must stay fourth.
const char* const kGraphicKind[] = {"ブロック", "キャラ", "アイテム", "ショット", "専用bmp", ""};
const char* const kMarkShow[] = {"表示しない", "表示する", "エディターでのみ表示", ""};
const char* const kBlockType[] = {"当たらない", "当たる", "主人公が当たると即死", ""};
// Shifted by one to make room for "なし": force 0 is at index 1, force 7 at index 8.
const char* const kBlockForce[] = {"なし", "0", "1", "2", "3", "4", "5", "6", "7", ""};
const char* const kBlockAction[] = {"なし",
                                    "ジャンプ X=高さ(hbl)",
                                    "ジャンプ禁止",
                                    "移動速度変更 X=％",
                                    "左移動 X=移動速度",
                                    "右移動 X=移動速度",
                                    ""};
const char* const kItemPlt[] = {"なし", "コモンパレット", "ステージパレット", ""};
const char* const kItemPltCommon[] = {"なし", "コモンパレット", ""};

const char* const kControl[] = {"プレイヤー", "コンピューター", ""};
const char* const kPlayerNo[] = {"1", ""};
// Index i reads (i + 2) squared: index 0 is ×4, index 8 is ×100.
const char* const kGiantSize[] = {"×4", "×9", "×16", "×25", "×36", "×49", "×64", "×81", "×100", ""};
const char* const kVision[] = {"画面内全て",           "キャラを中心とした円形",
                               "キャラの前方に円形",   "キャラを中心とした正方形",
                               "キャラの前方に正方形", ""};
const char* const kBodyHitRange[] = {"キャラ対キャラの当たり判定範囲（推奨）",
                                     "キャラ対ショットの当たり判定範囲", "ショット対キャラの当たり判定範囲",
                                     "32×32", ""};
const char* const kActRange[] = {"画面内", "X座標のみ画面内", "Y座標のみ画面内", "全範囲", ""};
const char* const kActJudge[] = {"範囲かグループが真なら成立",
                                 "一度範囲かグループが真になると、以後無条件で成立",
                                 "範囲とグループが偽なら成立", ""};

const char* const kTakeType[] = {"1回だけ取れる", "何回でも取れる", "取れない", ""};

// The order must match kOldStageFileMove, Keep and Delete (0, 1, 2) in cPrjOption. With three
// labels, a stored 3 falls back to Keep there.
const char* const kOldStageFile[] = {"旧バージョンのステージファイルを「old_ver」フォルダへ移動",
                                     "旧バージョンのステージファイルをそのまま残す",
                                     "旧バージョンのステージファイルを削除", ""};

}  // namespace

// A const object at namespace scope is local to its file by default; the extern declarations in
// the header are what let other files link to these.
const cLabelTable g_strInheritPlt(kInheritPlt);
const cLabelTable g_strInheritPltCommon(kInheritPltCommon);
const cLabelTable g_strInheritNone(kInheritNone);
const cLabelTable g_strInheritPltStage(kInheritPltStage);

const cLabelTable g_strBlockGraphicKind(kGraphicKind);
const cLabelTable g_strGraphicKind(kGraphicKind);
// Tables built on the same array share its texts, so an edit to kOffOnWords shows in g_strOffOn,
// g_strOffOnView and g_strBlockChara alike.
const cLabelTable g_strOffOn(kOffOnWords);
const cLabelTable g_strOffOnView(kOffOnWords);
const cLabelTable g_strMarkShow(kMarkShow);
const cLabelTable g_strBlockType(kBlockType);
const cLabelTable g_strBlockForce(kBlockForce);
const cLabelTable g_strBlockAction(kBlockAction);
const cLabelTable g_strItemPlt(kItemPlt);
const cLabelTable g_strItemPltCommon(kItemPltCommon);

const cLabelTable g_strControl(kControl);
const cLabelTable g_strPlayerNo(kPlayerNo);
const cLabelTable g_strFly(kFlyWords);
const cLabelTable g_strInvincible(kInvincibleWords);
const cLabelTable g_strBlockChara(kOffOnWords);
const cLabelTable g_strGiant(kGiantWords);
const cLabelTable g_strGiantSize(kGiantSize);
const cLabelTable g_strVision(kVision);
const cLabelTable g_strBodyHitRange(kBodyHitRange);
const cLabelTable g_strActRange(kActRange);
const cLabelTable g_strActJudge(kActJudge);

const cLabelTable g_strTakeType(kTakeType);

const cLabelTable g_strOldStageFile(kOldStageFile);
