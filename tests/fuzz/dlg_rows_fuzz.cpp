// The reader of page descriptions over any bytes: it refuses or gives pages
// of rows with ids used once each, and both writers take what it gives.
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "tests/fuzz/fuzz_file.h"
#include "tools/dlg_rows/dlg_rows.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize) {
  const std::string strText(reinterpret_cast<const char*>(pData), nSize);
  std::vector<cDlgRowPage> vPages;
  std::string strError;
  if (!ParseDlgRows(strText, vPages, strError)) {
    qvfuzz::Check(!strError.empty());
    return 0;
  }
  for (const cDlgRowPage& page : vPages) {
    qvfuzz::Check(!page.vRows.empty());
    std::set<int> ids;
    for (const cDlgRowLine& row : page.vRows) {
      qvfuzz::Check(ids.insert(row.id.wId).second);
      if (row.id.wSpinId != 0) qvfuzz::Check(ids.insert(row.id.wSpinId).second);
    }
  }
  qvfuzz::Check(!DlgRowScript(vPages).empty());
  qvfuzz::Check(!DlgRowHeader(vPages, "fuzz.rows").empty());
  return 0;
}
