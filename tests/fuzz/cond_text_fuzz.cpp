// Condition lines of conditions filled field by field from the bytes, in
// every object form, over short and full variable-name tables: none may
// fail or read outside a table.
#include <cstdint>
#include <string>
#include <vector>

#include "data_model/cond.h"
#include "editor/data_editors/cond_text.h"
#include "tests/fuzz/fuzz_bytes.h"

// Builds one condition from the input, then formats it six times: three object forms, each with
// the two name tables in both orders. No text is compared, so a failure shows only as a crash or a
// sanitizer report. The order of the Take calls is the input layout, so moving one changes what
// existing inputs mean.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize) {
  qvfuzz::cBytes in(pData, nSize);
  cCond c;
  c.m_byKind = in.Take<uint8_t>();
  c.m_nValue = in.Take<int32_t>();
  c.m_nRandMin = in.Take<int32_t>();
  c.m_nRandMax = in.Take<int32_t>();
  c.m_bySubject = in.Take<uint8_t>();
  c.m_byStatus = in.Take<uint8_t>();
  c.m_byLeftType = in.Take<uint8_t>();
  c.m_byLeftScope = in.Take<uint8_t>();
  // Not reduced to a table's range: bytes FF FF give -1, so the formatter meets negative and too
  // large numbers.
  c.m_sVar = in.Take<int16_t>();
  c.m_byRightType = in.Take<uint8_t>();
  c.m_byRightSubject = in.Take<uint8_t>();
  c.m_byRightStatus = in.Take<uint8_t>();
  c.m_byRightScope = in.Take<uint8_t>();
  c.m_sRightVar = in.Take<int16_t>();
  c.m_byCompare = in.Take<uint8_t>();
  c.m_bPercent = in.Take<uint8_t>();
  c.m_byLeftCoord = in.Take<uint8_t>();
  c.m_byRightCoord = in.Take<uint8_t>();
  c.m_byLeftAnchor = in.Take<uint8_t>();
  c.m_byRightAnchor = in.Take<uint8_t>();
  c.m_byAxis = in.Take<uint8_t>();
  // The + 1 lets the remainder reach kValInfoCount itself, so sizes run from an empty table to a
  // full one.
  const size_t nNames = in.Take<uint16_t>() % (kValInfoCount + 1);
  std::vector<cValInfo> vCommon(nNames), vStage(kValInfoCount);
  for (cValInfo& v : vCommon) v.m_strName = "name";
  std::string s;
  for (eSubjectForm form : {eSubjectForm::kNone, eSubjectForm::kHero, eSubjectForm::kChara}) {
    // vStage is full with default names, so swapping the arguments puts the possibly short table
    // in each position.
    CondText(s, c, form, vCommon, vStage);
    CondText(s, c, form, vStage, vCommon);
  }
  return 0;
}
