/*
 * Holds the Japanese texts for the choices that command parameters offer, one array of literals
 * per choice, each wrapped in a cLabelTable for use elsewhere. A label is looked up by its
 * position, so reordering an array changes which text a number shows. Several arrays share wording
 * but not positions, and therefore cannot stand in for one another. CharaVarLabel is the one
 * lookup here that counts from 1.
 */
#include "data_model/cmd_param_labels.h"

namespace {

const char* const kDirChange[] = {"左を向く",
                                  "右を向く",
                                  "ターゲット1がいる方を向く",
                                  "ターゲット1がいる方の逆を向く",
                                  "ターゲット2がいる方を向く",
                                  "ターゲット2がいる方の逆を向く",
                                  "ターゲット3がいる方を向く",
                                  "ターゲット3がいる方の逆を向く",
                                  "ターゲット4がいる方を向く",
                                  "ターゲット4がいる方の逆を向く",
                                  "最後にブロックが当たった方を向く",
                                  "最後にブロックが当たった方の逆を向く",
                                  ""};
const char* const kJumpType[] = {"高さがキーで調節できない", "高さがキーで調節できる(主人公のみ有効)",
                                 "慣性移動速度に応じて高さを決定(主人公のみ有効)", ""};
const char* const kFlowOp[] = {"開始", "終了", "一時停止", "再開", "削除", "永久停止", ""};
const char* const kFlowOpTarget[] = {"このフロー", "このフロー以外全て", "指定IDのフロー", ""};
// Position 0 is the character itself, so ターゲット1 is at 1, as in kSubject; in kTargetNo it is at 0
// and in kTargetSet at 7.
const char* const kFlowOpSubject[] = {"自分", "ターゲット1", "ターゲット2", "ターゲット3", "ターゲット4", ""};
const char* const kStageClear[] = {"次のステージへ", "番号で指定", "パスで指定", "ワールドクリア", ""};
const char* const kClearDir[] = {"左向き", "右向き", "ステージクリア時の向きと同じ", ""};
// The coordinate choices start at position 7 here but at 3 in kEffectPos, which has fewer choices
// relative to characters.
const char* const kMesPos[] = {"画面中央に表示",
                               "自分の上に表示",
                               "自分の下に表示",
                               "自分の中心に表示",
                               "主人公の上に表示",
                               "主人公の下に表示",
                               "主人公の中心に表示",
                               "画面座標で指定（左上を指定）",
                               "画面座標で指定（中心を指定）",
                               "ステージ座標で指定（左上を指定）",
                               "ステージ座標で指定（中心を指定）",
                               ""};
// kPicTime repeats these texts in the same order for pictures.
const char* const kMesTime[] = {"進行キーが押されるまで表示", "ステージ終了まで表示", "時間で指定", ""};
const char* const kTargetSet[] = {"主人公",
                                  "自分",
                                  "最も近いキャラ",
                                  "キャラ（キャラIDで指定）",
                                  "親キャラ（自分を召喚したキャラ）",
                                  "子キャラ（最後に召喚したキャラ）",
                                  "子キャラ（条件付き。後で召喚したキャラ優先)",
                                  "ターゲット1",
                                  "ターゲット2",
                                  "ターゲット3",
                                  "ターゲット4",
                                  ""};
// The order differs from kVanishRange: 画面内 is at 2 here and at 0 there, while 全範囲 is at 1 in both.
const char* const kTargetRange[] = {"全範囲（画面内のキャラ優先）", "全範囲", "画面内", ""};
const char* const kTargetNone[] = {"ターゲット無し", "ターゲットを変更しない", ""};
const char* const kOpeLeft[] = {"ステータス", "変数", ""};
// ステータス and 変数 are at 2 and 3 here, after the constant and the random number, but at 0 and 1 in
// kOpeLeft.
const char* const kOpeRight[] = {"定数", "乱数", "ステータス", "変数", ""};
const char* const kVarScope[] = {"コモン変数", "ステージ変数", ""};
const char* const kPercentMode[] = {"通常の計算", "最大値に対する％で指定", "現在値に対する％で指定", ""};
const char* const kVanishObj[] = {"キャラ",
                                  "ショット",
                                  "子以下のキャラ",
                                  "子のショット",
                                  "子以下のキャラと子以下のショット",
                                  "子以下のキャラと孫以下のショット",
                                  ""};
const char* const kVanishRange[] = {"画面内", "全範囲", ""};
const char* const kPalette2[] = {"コモンパレット", "ステージパレット", ""};
// kPalette2 without the stage palette; the common palette is at 0 in both.
const char* const kPalette1[] = {"コモンパレット", ""};
const char* const kEffectPos[] = {"画面中央に表示",
                                  "キャラの中心に表示",
                                  "主人公の中心に表示",
                                  "画面座標で指定（左上を指定）",
                                  "画面座標で指定（中心を指定）",
                                  "ステージ座標で指定（左上を指定）",
                                  "ステージ座標で指定（中心を指定）",
                                  ""};
const char* const kEffectRun[] = {"通常実行", "反転実行", "往復実行", ""};
const char* const kPicTime[] = {"進行キーが押されるまで表示", "ステージ終了まで表示", "時間で指定", ""};
const char* const kBackShow[] = {"表示", "非表示", "反転(表示⇔非表示)", ""};
// Extends kVarScope with the character's variables at the end, so positions 0 and 1 mean the same
// in both.
const char* const kVarScope3[] = {"コモン変数", "ステージ変数", "キャラ変数", ""};
const char* const kFlowChange[] = {"追加", "変更", "削除", ""};
// Position 0 stands for all flows, which puts the letters at 1 to 26: A is 1 and Z is 26.
const char* const kFlowChangeId[] = {"全て削除", "A", "B", "C", "D", "E", "F", "G", "H", "I",
                                     "J",        "K", "L", "M", "N", "O", "P", "Q", "R", "S",
                                     "T",        "U", "V", "W", "X", "Y", "Z", ""};

// The number in a label is one more than its position; CharaVarLabel makes up the difference.
const char* const kCharaVar[] = {"1 キャラ変数-1", "2 キャラ変数-2", "3 キャラ変数-3",
                                 "4 キャラ変数-4", "5 キャラ変数-5", "6 キャラ変数-6",
                                 "7 キャラ変数-7", "8 キャラ変数-8", ""};
const char* const kCalc[] = {"＝", "＋", "－", "×", "÷", "÷ X の余り", "X ％", ""};
// Opposites are not always neighbours: 0 and 1 are a pair, as are 6 and 7, but the opposite of 以上
// at 2 is より下 at 5, and that of 以下 at 3 is より上 at 4.
const char* const kCompare[] = {"である", "でない",       "以上",         "以下", "より上",
                                "より下", "の倍数である", "の倍数でない", ""};
const char* const kIfNot[] = {"なら", "でないなら", ""};
const char* const kTargetNo[] = {"ターゲット1", "ターゲット2", "ターゲット3", "ターゲット4", ""};
const char* const kSubject[] = {
    "自分", "ターゲット1", "ターゲット2", "ターゲット3", "ターゲット4", "システム", ""};
const char* const kCoordType[] = {"相対座標", "絶対座標", "画面座標", ""};
const char* const kGiantAnchor[] = {"キャラの中心", "キャラの中央下", "歩行なら中央下、飛行なら中心", ""};
const char* const kPosUnit[] = {"(bl)で指定", "(dot)で指定", ""};
const char* const kOn[] = {"ON", ""};

}  // namespace

// The arrays above hold only literals, so they are ready whenever these tables are constructed,
// even before the entry point.
const cLabelTable g_strDirChange(kDirChange);
const cLabelTable g_strJumpType(kJumpType);
const cLabelTable g_strFlowOp(kFlowOp);
const cLabelTable g_strFlowOpTarget(kFlowOpTarget);
const cLabelTable g_strFlowOpSubject(kFlowOpSubject);
const cLabelTable g_strStageClear(kStageClear);
const cLabelTable g_strClearDir(kClearDir);
const cLabelTable g_strMesPos(kMesPos);
const cLabelTable g_strMesTime(kMesTime);
const cLabelTable g_strTargetSet(kTargetSet);
const cLabelTable g_strTargetRange(kTargetRange);
const cLabelTable g_strTargetNone(kTargetNone);
const cLabelTable g_strOpeLeft(kOpeLeft);
const cLabelTable g_strOpeRight(kOpeRight);
const cLabelTable g_strVarScope(kVarScope);
const cLabelTable g_strPercentMode(kPercentMode);
const cLabelTable g_strVanishObj(kVanishObj);
const cLabelTable g_strVanishRange(kVanishRange);
const cLabelTable g_strPalette2(kPalette2);
const cLabelTable g_strPalette1(kPalette1);
const cLabelTable g_strEffectPos(kEffectPos);
const cLabelTable g_strEffectRun(kEffectRun);
const cLabelTable g_strPicTime(kPicTime);
const cLabelTable g_strBackShow(kBackShow);
const cLabelTable g_strVarScope3(kVarScope3);
const cLabelTable g_strFlowChange(kFlowChange);
const cLabelTable g_strFlowChangeId(kFlowChangeId);

const cLabelTable g_strCharaVar(kCharaVar);
const cLabelTable g_strCalc(kCalc);
const cLabelTable g_strCompare(kCompare);
const cLabelTable g_strIfNot(kIfNot);
const cLabelTable g_strTargetNo(kTargetNo);
const cLabelTable g_strSubject(kSubject);
const cLabelTable g_strCoordType(kCoordType);
const cLabelTable g_strGiantAnchor(kGiantAnchor);
const cLabelTable g_strPosUnit(kPosUnit);
const cLabelTable g_strOn(kOn);

// Takes the variable number counted from 1: 1 gives the label at position 0 and 8 the one at
// position 7. Zero and negative numbers give an empty text without reaching At; a number above 8
// is passed on to At, less one.
const char* CharaVarLabel(int nVarNo) {
  return nVarNo >= 1 ? g_strCharaVar.At(nVarNo - 1) : "";
}
