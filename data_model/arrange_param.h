// The settings that an "アレンジ" command may change in the next command of
// its flow, per character command kind: their names, their ranges, and the
// reader and writer that reach each setting in a command record.
//
// The slot of a setting is its position in its kind's list; it is what
// parameter 1 of an "アレンジ" command stores.
#pragma once

#include <cstdint>
#include <vector>

#include "data_model/ed_cmd.h"

struct cArrangeParam {
  const char* m_strName;
  int32_t m_nMin, m_nMax;
};

// Indexed by character command kind (40 lists); kinds without settings have
// an empty list.
extern std::vector<std::vector<cArrangeParam>> g_ArrangeParam;

// Fills g_ArrangeParam. It is filled before start-up already; calling it
// again builds the same table.
void BuildArrangeParamTable();

// The list of a kind; an empty list for a kind outside the table.
const std::vector<cArrangeParam>& ArrangeParamList(int nKind);

// Reads setting nSlot of a command of character kind nKind into nOut (by
// the member's own type): 1, or 0 with nOut unchanged when the kind has no
// such slot or the command lacks the part or parameter that holds it.
int ArrangeGet(int nKind, int nSlot, const cEdCmd& cmd, int32_t& nOut);
// Stores nValue into setting nSlot, cut to the width of its member (300 in
// a byte member gives 44); the setting's range is the editor's limit and is
// not enforced. 1, or 0 with the command unchanged when the kind has no such
// slot or the command lacks the part or parameter.
int ArrangeSet(int nKind, int nSlot, int64_t nValue, cEdCmd& cmd);
