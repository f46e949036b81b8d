// Codes typed into the "コードの実行" dialog: the first byte picks the 7.51
// switch, the rest is the text (up to the longest code the language reads).
// The check must end, report every refusal and accept only in silence.
#include <cstdint>
#include <string>

#include "data_model/code_expr.h"
#include "editor/flow_editors/expr_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize) {
  if (nSize < 1 || nSize - 1 > kExprMaxText) return 0;
  const std::string strText(reinterpret_cast<const char*>(pData + 1), nSize - 1);
  size_t nMsgs = 0;
  const int bAccepted = CheckExpr(strText, pData[0] & 1, [&](const std::string& s) {
    if (s.empty()) __builtin_trap();
    ++nMsgs;
  });
  if ((bAccepted != 0) != (nMsgs == 0)) __builtin_trap();
  return 0;
}
