/*
 * Holds the rows behind the status and state indexes and the checked lookups into them. A lookup
 * first asks the matching count function how long the subject's list is, then picks the system or
 * the character table by the same subject test. The row it returns lies in a constant table, so
 * callers never free it. Row order is the index, so moving a row changes what stored indexes mean.
 */
#include "data_model/status_desc.h"

#include "data_model/chara_flag_words.h"

namespace {

// The value labels each row copies when it is built, beside those it shares
// with the character entries: the scroll modes of the stage.
const char* const kScroll[] = {"主人公の位置に合わせてスクロール", "オートスクロール", ""};
const char* const kOnOnly[] = {"ON", ""};

}  // namespace

// For HP the value stops at 0 but the constant goes down to -999999, so that an operation can also
// lower it. Only HP and SP may be compared as a percentage.
const cStatusDesc g_CharaStatus[kCharaStatusNum] = {
    {"キャラ変数", -999999, 999999, -999999, 999999, 0, 0, 1},
    {"HP", 0, 999999, -999999, 999999, 0, 1, 1},
    {"SP", 0, 999999, -999999, 999999, 0, 1, 1},
    {"最大HP", 0, 999999, -999999, 999999, 0, 0, 1},
    {"最大SP", 0, 999999, -999999, 999999, 0, 0, 1},
    {"キャラID", 0, 99, -99, 99, 0, 0, 0},
    {"X座標", -16384, 16384, -16384, 16384, 0, 0, 0},
    {"Y座標", -16384, 16384, -16384, 16384, 0, 0, 0},
    {"Z座標", 0, 8, -8, 8, 0, 0, 0},
    {"マーク番号", 0, 119, -121, 119, 0, 0, 0},
    {"視界範囲(hbl)", 0, 40, -40, 40, 0, 0, 1},
    {"体当たりの威力", -999999, 999999, -999999, 999999, 0, 0, 1},
    {"体当たりの衝撃", -20, 20, -20, 20, 0, 0, 1},
    {"防御力", 0, 999999, -999999, 999999, 0, 0, 1},
    {"衝撃耐性", 0, 20, -20, 20, 0, 0, 1},
    {"止まりやすさ", 0, 200, -200, 200, 0, 0, 1},
    {"倒したら獲得するスコア", -999999, 999999, -999999, 999999, 0, 0, 1},
};

const cStatusDesc g_SystemStatus[kSystemStatusNum] = {
    {"時間", 0, 999, -999, 999, 0, 0, 1},
    {"横スクロール速度", -480, 480, -480, 480, 0, 0, 1},
    {"縦スクロール速度", -480, 480, -480, 480, 0, 0, 1},
    {"スコア", 0, 999999, -999999, 999999, 0, 0, 1},
    {"残り人数", 0, 99, -99, 99, 0, 0, 1},
};

const cStatusFlagDesc g_CharaStatusFlag[kCharaStatusFlagNum] = {
    {"消滅", 0, 0, cLabelTable(kOnOnly), 0},
    {"透明", 0, 1, cLabelTable(kOffOnWords), 0},
    {"向き固定", 0, 1, cLabelTable(kOffOnWords), 0},
    {"飛行", 0, 3, cLabelTable(kFlyWords), 0},
    {"無敵", 0, 2, cLabelTable(kInvincibleWords), 0},
    {"巨大化", 1, 10, cLabelTable(kGiantWords), 1},
    {"オートスクロールとシンクロ", 0, 1, cLabelTable(kOffOnWords), 0},
};

// Built with the others, so the game has it too and nothing reads it empty.
const cStatusFlagDesc g_SystemStatusFlag[kSystemStatusFlagNum] = {
    {"横スクロール", 0, 1, cLabelTable(kScroll), 0},
    {"縦スクロール", 0, 1, cLabelTable(kScroll), 0},
};

const char* cStatusFlagDesc::ValueLabel(int32_t nValue) const {
  // The range check keeps the label index inside the table, and the 64-bit subtraction cannot
  // overflow. Labels count from m_nMin: for a state running from 1 to 10, value 3 gives label 2.
  if (nValue < m_nMin || nValue > m_nMax) return "";
  return m_strValue.At(static_cast<int>(static_cast<int64_t>(nValue) - m_nMin));
}

int StatusNum(int nSubject) {
  if (nSubject >= 0 && nSubject < kSubjectSystem) return kCharaStatusNum;
  return nSubject == kSubjectSystem ? kSystemStatusNum : 0;
}

int StatusFlagNum(int nSubject) {
  if (nSubject >= 0 && nSubject < kSubjectSystem) return kCharaStatusFlagNum;
  return nSubject == kSubjectSystem ? kSystemStatusFlagNum : 0;
}

const cStatusDesc* StatusDescAt(int nSubject, int nStatus) {
  // A subject outside 0 to 5 has a list length of 0, so this one test refuses a bad subject as
  // well. Index 5 is a row for subject 0 but null for subject 5, whose list ends at 4.
  if (nStatus < 0 || nStatus >= StatusNum(nSubject)) return nullptr;
  return nSubject == kSubjectSystem ? &g_SystemStatus[nStatus] : &g_CharaStatus[nStatus];
}

const cStatusFlagDesc* StatusFlagDescAt(int nSubject, int nState) {
  if (nState < 0 || nState >= StatusFlagNum(nSubject)) return nullptr;
  return nSubject == kSubjectSystem ? &g_SystemStatusFlag[nState] : &g_CharaStatusFlag[nState];
}
