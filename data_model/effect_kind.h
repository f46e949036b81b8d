// The kind tables of character effects and screen effects: the name and the
// speed note of each kind, and the label, range and default of each of its
// five parameters.
//
// Kind 0 is "none": it has a parameter row (all empty) but no name or note;
// kind k from 1 on has its name and note at position k - 1.
#pragma once

#include <cstdint>

#include "data_model/label_table.h"

struct cEffectParam {
  constexpr cEffectParam(const char* strLabel = "", int16_t sMin = 0, int16_t sMax = 0, int16_t sDefault = 0)
      : m_strLabel(strLabel), m_sMin(sMin), m_sMax(sMax), m_sDefault(sDefault) {}

  const char* m_strLabel;  // empty for a parameter the kind does not use
  int16_t m_sMin;
  int16_t m_sMax;
  int16_t m_sDefault;
};

const int kEffectParamCount = 5;
// Rows of the parameter tables, kind 0 included.
const int kCharaEffectKindCount = 17;
const int kScrEffectKindCount = 14;

extern const cLabelTable g_strCharaEffectName;
extern const cLabelTable g_strCharaEffectNote;
extern const cEffectParam g_CharaEffectParam[kCharaEffectKindCount][kEffectParamCount];

extern const cLabelTable g_strScrEffectName;
extern const cLabelTable g_strScrEffectNote;
extern const cEffectParam g_ScrEffectParam[kScrEffectKindCount][kEffectParamCount];

// Parameter p of kind k; the empty entry of kind 0 for any index outside
// the table, so that a kind read from a file can be passed as it is.
const cEffectParam& CharaEffectParam(int64_t nKind, int nParam);
const cEffectParam& ScrEffectParam(int64_t nKind, int nParam);
