/*
 * Builds the text of a condition from its kind and the name tables. CondText bundles the tables in
 * cNames, starts with the kind's name and appends the part that belongs to the kind, leaving
 * status and flag conditions to AddStatusCond and AddFlagCond. FormatCondText calls it with the
 * current subject form and the global variable names.
 */
#include "editor/data_editors/cond_text.h"

#include <cstdint>

#include "base/str_append.h"
#include "data_model/cmd_param_labels.h"
#include "data_model/ed_stage.h"
#include "data_model/globals.h"
#include "data_model/status_desc.h"
#include "framework/windows/edit_value.h"

namespace {

// Object, status and label numbers are read as signed bytes.
int Byte(uint8_t by) {
  // 0xFF becomes -1, which the range tests on objects reject, instead of 255.
  return static_cast<int8_t>(by);
}

// Holds references only, so it must not outlive the vectors passed to CondText.
struct cNames {
  const cLabelTable& subject;
  const std::vector<cValInfo>& vCommon;
  const std::vector<cValInfo>& vStage;
};

// NNN: at least three digits, a minus sign in front of a negative number.
std::string Num3(int nVar) {
  std::string s;
  NumberText(s, nVar, 3, 1, 0);
  return s;
}

// The name of variable n of scope 0 (common) or 1 (stage); record 0 is
// never a variable.
const char* VarName(const cNames& names, int nScope, int nVar) {
  const std::vector<cValInfo>* pv = nScope == 0 ? &names.vCommon : nScope == 1 ? &names.vStage : nullptr;
  // With 10 records the numbers 1 to 9 have names. The returned pointer belongs to the record and
  // holds only while the vector is unchanged.
  if (pv == nullptr || nVar < 1 || static_cast<size_t>(nVar) >= pv->size()) return "";
  return (*pv)[static_cast<size_t>(nVar)].m_strName.c_str();
}

const char* StatusName(int nSubject, int nStatus) {
  const cStatusDesc* p = StatusDescAt(nSubject, nStatus);
  return p != nullptr ? p->m_strName : "";
}

// An object's status: " S の 「var」", " S の name (coord)" or " S の name",
// each followed by the particle; the system's " name" and the particle.
void AddStatus(std::string& s, const cNames& names, int nSubject, int nStatus, int nVar, int nCoord,
               const char* pParticle) {
  // A negative object, or one above kSubjectSystem, appends nothing, not even the particle.
  if (nSubject >= 0 && nSubject < kSubjectSystem) {
    const char* pS = names.subject.At(nSubject);
    if (nStatus == kCharaStatusVar) {
      StrFormatAppend(s, " %s の 「%s」%s", pS, CharaVarLabel(nVar), pParticle);
    } else if (nStatus == 6 || nStatus == 7) {
      // Only statuses 6 and 7 show the coordinate type; for the others nCoord is ignored.
      StrFormatAppend(s, " %s の %s (%s)%s", pS, StatusName(nSubject, nStatus), g_strCoordType.At(nCoord),
                      pParticle);
    } else {
      StrFormatAppend(s, " %s の %s%s", pS, StatusName(nSubject, nStatus), pParticle);
    }
  } else if (nSubject == kSubjectSystem) {
    StrFormatAppend(s, " %s%s", StatusName(nSubject, nStatus), pParticle);
  }
}

void AddStatusCond(std::string& s, const cCond& c, const cNames& names) {
  s += " ：";
  // Left side: type 1 is a variable, type 0 an object's status, and another type adds nothing. A
  // variable of a scope other than 0 and 1 is left out whole, whereas the right side below keeps
  // its brackets and number with an empty name.
  if (c.m_byLeftType == 1) {
    if (c.m_byLeftScope == 0 || c.m_byLeftScope == 1)
      StrFormatAppend(s, " 「%s %s」が", Num3(c.m_sVar).c_str(), VarName(names, c.m_byLeftScope, c.m_sVar));
  } else if (c.m_byLeftType == 0) {
    AddStatus(s, names, Byte(c.m_bySubject), Byte(c.m_byStatus), c.m_sVar, Byte(c.m_byLeftCoord), " が");
  }
  // Right side: a constant, a range, a status or a variable. For a range of 1 and 6 the text is "
  // 1～6".
  switch (c.m_byRightType) {
    case 0:
      StrFormatAppend(s, " %d", c.m_nValue);
      break;
    case 1:
      StrFormatAppend(s, " %d～%d", c.m_nRandMin, c.m_nRandMax);
      break;
    case 2:
      // No particle here, since the comparison follows directly.
      AddStatus(s, names, Byte(c.m_byRightSubject), Byte(c.m_byRightStatus), c.m_sRightVar,
                Byte(c.m_byRightCoord), "");
      break;
    case 3:
      StrFormatAppend(s, " 「%s %s」", Num3(c.m_sRightVar).c_str(),
                      VarName(names, c.m_byRightScope, c.m_sRightVar));
      break;
  }
  // Applies to each kind of right side and joins without a space, so 50 reads as " 50%".
  if (c.m_bPercent) s += "%";
  StrFormatAppend(s, " %s", g_strCompare.At(Byte(c.m_byCompare)));
}

void AddFlagCond(std::string& s, const cCond& c, const cNames& names) {
  s += " ：";
  const int nSubject = Byte(c.m_bySubject);
  const cStatusFlagDesc* pFlag = StatusFlagDescAt(nSubject, Byte(c.m_byStatus));
  // An unknown flag leaves name and value empty, but the object and the particles still appear.
  // For this kind m_sVar holds the flag's value, not a variable number.
  const char* pName = pFlag != nullptr ? pFlag->m_strName : "";
  // The state's own table knows where its values start ("巨大化" from 1).
  const char* pValue = pFlag != nullptr ? pFlag->ValueLabel(c.m_sVar) : "";
  if (nSubject >= 0 && nSubject < kSubjectSystem) {
    StrFormatAppend(s, " %s の %s が %s", names.subject.At(nSubject), pName, pValue);
  } else if (nSubject == kSubjectSystem) {
    StrFormatAppend(s, " %s が %s", pName, pValue);
  }
  StrFormatAppend(s, " %s", g_strCompare.At(Byte(c.m_byCompare)));
}

}  // namespace

void CondText(std::string& out, const cCond& c, eSubjectForm form, const std::vector<cValInfo>& vCommon,
              const std::vector<cValInfo>& vStage) {
  const cNames names{SubjectList(form, true), vCommon, vStage};
  // A kind without a case below shows its name alone.
  std::string s = g_strCondKind.At(c.m_byKind);
  switch (c.m_byKind) {
    case kCondCommonVar:
    case kCondStageVar:
      // The kind itself decides the scope here; m_byLeftScope is not read.
      StrFormatAppend(s, " ： 「%s %s」 が %d %s", Num3(c.m_sVar).c_str(),
                      VarName(names, c.m_byKind == kCondCommonVar ? 0 : 1, c.m_sVar), c.m_nValue,
                      g_strCompare.At(Byte(c.m_byCompare)));
      break;
    case kCondCharaVar:
      StrFormatAppend(s, " ： キャラ変数 「%s」が %d %s", CharaVarLabel(c.m_sVar), c.m_nValue,
                      g_strCompare.At(Byte(c.m_byCompare)));
      break;
    case kCondStatus:
      AddStatusCond(s, c, names);
      break;
    case kCondStatusFlag:
      AddFlagCond(s, c, names);
      break;
    case kCondCharaState:
      // The fields change meaning with the kind: m_byStatus picks a character state here, and
      // m_byCompare the closing words from g_strIfNot.
      StrFormatAppend(s, " ： %s が %s %s", names.subject.At(Byte(c.m_bySubject)),
                      g_strCharaState.At(Byte(c.m_byStatus)), g_strIfNot.At(Byte(c.m_byCompare)));
      break;
    case kCondDistance:
      // m_bySubject indexes the distance targets here, not the object names of the form.
      StrFormatAppend(s, " ： %s が %s %d %s", g_strDistTarget.At(Byte(c.m_bySubject)),
                      g_strDistAxis.At(Byte(c.m_byAxis)), c.m_nValue, g_strDistIn.At(Byte(c.m_byCompare)));
      break;
  }
  // Replaces whatever out held before, so a caller can reuse one string for many lines.
  out.swap(s);
}

void FormatCondText(std::string& out, int, const cCond& cond) {
  CondText(out, cond, SubjectForm(), g_vGValInfo, g_Stage.m_vValInfo);
}
