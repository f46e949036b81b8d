// The status and state lists that the status commands and the status
// conditions index: character statuses (HP, coordinates ...), system
// statuses (time, score ...) and the on/off states of characters and of
// the system, each with the range of its value.
//
// A list is chosen by the subject: 0 to 4 (the owner, targets 1 to 4) use
// the character lists, 5 the system lists. Indexes come from files, so the
// lookups check them and give null outside a list.
#pragma once

#include <cstdint>

#include "data_model/label_table.h"

// One row of a status list.
struct cStatusDesc {
  const char* m_strName;
  int32_t m_nMin, m_nMax;        // range of the status's value
  int32_t m_nOpeMin, m_nOpeMax;  // range offered for a constant operated or compared with it
  int32_t m_nReserved;
  int32_t m_bPctCond;  // a condition may give its value as a percentage of the maximum
  int32_t m_bPctOpe;   // the status command may use a percentage
};

// One row of a state list.
struct cStatusFlagDesc {
  const char* m_strName;
  int32_t m_nMin, m_nMax;
  cLabelTable m_strValue;  // labels of the values from m_nMin on
  int32_t m_nDefault;
  // The label of a value of this state; "" outside its range.
  const char* ValueLabel(int32_t nValue) const;
};

const int kCharaStatusNum = 17;
const int kSystemStatusNum = 5;
const int kCharaStatusFlagNum = 7;
const int kSystemStatusFlagNum = 2;

// Subject 5 addresses the system, 0 to 4 a character.
const int kSubjectSystem = 5;
// Character status 0 stands for the character's variables (numbered 1 to 8).
const int kCharaStatusVar = 0;
const int kCharaVarNum = 8;

extern const cStatusDesc g_CharaStatus[kCharaStatusNum];
extern const cStatusDesc g_SystemStatus[kSystemStatusNum];
extern const cStatusFlagDesc g_CharaStatusFlag[kCharaStatusFlagNum];
extern const cStatusFlagDesc g_SystemStatusFlag[kSystemStatusFlagNum];

// The status row that a subject and status index name, or null when either
// lies outside its list.
const cStatusDesc* StatusDescAt(int nSubject, int nStatus);
// The same for the on/off states.
const cStatusFlagDesc* StatusFlagDescAt(int nSubject, int nState);
// Number of rows of the status (or state) list of a subject; 0 for a
// subject outside 0..5.
int StatusNum(int nSubject);
int StatusFlagNum(int nSubject);
