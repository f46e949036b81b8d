// The summaries of the two status operation commands.
#include "data_model/cmd_param_labels.h"
#include "data_model/status_desc.h"
#include "editor/flow_editors/cmd_summary.h"
#include "editor/flow_editors/cmd_summary_parts.h"

using namespace cmdtext;

namespace {

const int kStatusX = 6, kStatusY = 7;

// A subject or status number without a description gives an empty name, not null, because callers
// pass the result straight to %s.
const char* StatusName(int32_t nSubject, int32_t nStatus) {
  const cStatusDesc* p = StatusDescAt(nSubject, nStatus);
  return p != nullptr ? p->m_strName : "";
}

// One side's status of a character (subject 0..4): its variable, or a
// status with the coordinate type of X and Y.
void AddCharaStatus(std::string& s, int32_t nSubject, int32_t nStatus, int32_t nVar, int32_t nCoord) {
  // Tested before any table look-up: this number means one of the character's variables, so the
  // label comes from nVar and nCoord is ignored.
  if (nStatus == kCharaStatusVar) {
    StrFormatAppend(s, " %s の 「%s」", Label(g_strSubject, nSubject), CharaVarLabel(nVar));
    return;
  }
  StrFormatAppend(s, " %s の %s", Label(g_strSubject, nSubject), StatusName(nSubject, nStatus));
  if (nStatus == kStatusX || nStatus == kStatusY) StrFormatAppend(s, " (%s)", Label(g_strCoordType, nCoord));
}

// A variable 7 shows as 007. The string made by Num3 lives until the call ends, which is long
// enough for its c_str().
void AddVariable(std::string& s, int32_t nScope, int32_t nVar) {
  StrFormatAppend(s, " 「%s %s」", Num3(nVar).c_str(), VarName(nScope, nVar));
}

// Parameter 0 chooses the left side: 1 takes a variable (scope in 1, number in 2), 0 a status
// (subject in 3, status in 4), and other values add nothing. Parameter 2 has two uses, since for a
// character's status it is the variable number.
void AddLeft(std::string& s, const cEdCmd& cmd) {
  if (cmd.Param(0) == 1) {
    AddVariable(s, cmd.Param(1), cmd.Param(2));
    s += "を";
    return;
  }
  if (cmd.Param(0) != 0) return;
  const int32_t nSubject = cmd.Param(3), nStatus = cmd.Param(4);
  if (nSubject >= 0 && nSubject < kSubjectSystem) {
    AddCharaStatus(s, nSubject, nStatus, cmd.Param(2), cmd.Param(18));
    // A variable ends in a closing bracket and takes the particle directly; a status name needs
    // the space.
    s += nStatus == kCharaStatusVar ? "を" : " を";
  } else if (nSubject == kSubjectSystem) {
    StrFormatAppend(s, " %s を", StatusName(nSubject, nStatus));
  }
}

// Parameter 6 chooses the right side: a constant, a range, a status or a variable; other values
// add nothing. With 8 and 9 holding 1 and 10, the range reads " 1～10". Parameter 11 is the
// variable number both in form 3 and for a character's variable in form 2.
void AddRight(std::string& s, const cEdCmd& cmd) {
  switch (cmd.Param(6)) {
    case 0:
      StrFormatAppend(s, " %d", cmd.Param(7));
      break;
    case 1:
      StrFormatAppend(s, " %d～%d", cmd.Param(8), cmd.Param(9));
      break;
    case 2: {
      const int32_t nSubject = cmd.Param(12), nStatus = cmd.Param(13);
      if (nSubject >= 0 && nSubject < kSubjectSystem) {
        AddCharaStatus(s, nSubject, nStatus, cmd.Param(11), cmd.Param(19));
      } else if (nSubject == kSubjectSystem) {
        StrFormatAppend(s, " %s", StatusName(nSubject, nStatus));
      }
      break;
    }
    case 3:
      AddVariable(s, cmd.Param(10), cmd.Param(11));
      break;
  }
}

}  // namespace

void FormatCmdStatus(std::string& out, const cEdCmd& cmd) {
  // The text is shared between summaries, so Finish has to copy it out before another summary
  // calls NewText.
  std::string& s = NewText();
  AppendCmdTime(s, cmd, 0);
  AddHead(s, cmd);
  AddLeft(s, cmd);
  StrFormatAppend(s, " %s", Label(g_strCalc, cmd.Param(5)));
  AddRight(s, cmd);
  // Follows whatever AddRight wrote, so a constant 50 reads " 50%".
  if (cmd.Param(14) != 0) s += "%";
  Finish(out, s, cmd);
}

void FormatCmdStatus2(std::string& out, const cEdCmd& cmd) {
  std::string& s = NewText();
  AppendCmdTime(s, cmd, 0);
  AddHead(s, cmd);
  const int32_t nSubject = cmd.Param(0);
  // Without a description the name and the value both stay empty, but the fixed words of the
  // sentence are still written.
  const cStatusFlagDesc* pFlag = StatusFlagDescAt(nSubject, cmd.Param(1));
  const char* pName = pFlag != nullptr ? pFlag->m_strName : "";
  const char* pValue = pFlag != nullptr ? pFlag->ValueLabel(cmd.Param(2)) : "";
  if (nSubject >= 0 && nSubject < kSubjectSystem) {
    StrFormatAppend(s, " %s の %s を %s にする", Label(g_strSubject, nSubject), pName, pValue);
  } else if (nSubject == kSubjectSystem) {
    StrFormatAppend(s, " %s を %s にする", pName, pValue);
  }
  Finish(out, s, cmd);
}
