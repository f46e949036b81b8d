// Stage palette files ("data\\kavr\\*.kavr") over any bytes, through the
// loader the stage editor uses. A file it takes comes out with flag arrays
// of their tables' sizes, writes, and reads back to the same bytes.
#include <cstddef>
#include <cstdint>
#include <string>

#include "data_model/ed_palette.h"
#include "data_model/stage_palette.h"
#include "tests/fuzz/fuzz_file.h"

using qvfuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize) {
  cSerial::SetSerialVersion(cSerial::kVersion, 0);
  static const std::string strIn = qvfuzz::TempPath("in.kavr");
  static const std::string strOut = qvfuzz::TempPath("out.kavr");
  qvfuzz::WriteFile(strIn, pData, nSize);
  cPltArrays plt;
  if (!LoadStagePalette(plt, strIn.c_str(), 0)) return 0;
  for (const cEdBlock& e : plt.m_vBlock) Check(e.m_bbInherit.size() == cEdBlock::kInheritGroups);
  for (const cEdChara& e : plt.m_vChara) Check(e.m_bbInherit.size() == cEdChara::kInheritGroups);
  for (const cEdItem& e : plt.m_vItem) Check(e.m_bbInherit.size() == cEdItem::kInheritGroups);

  Check(SaveStagePalette(plt, strOut.c_str()) == 1);
  const std::string strFirst = qvfuzz::ReadFile(strOut);
  cPltArrays again;
  Check(LoadStagePalette(again, strOut.c_str(), 0) == 1);
  Check(SaveStagePalette(again, strOut.c_str()) == 1);
  Check(qvfuzz::ReadFile(strOut) == strFirst);
  return 0;
}
