// The world map reader over any bytes: a file header, then the document.
// A document read without fault writes and reads back to the same bytes.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "data_model/world_map.h"
#include "tests/fuzz/fuzz_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize) {
  cSerial::SetSerialVersion(cSerial::kVersion, 0);
  if (!qvfuzz::TakeHeader(pData, nSize)) return 0;
  std::unique_ptr<cSerialFile> fp(cSerialFile::FromMemory(pData, nSize));
  cEdWorldMap map;
  map.Read(fp.get());
  if (!fp->IsBad()) qvfuzz::CheckRewrite(map);
  // Whatever was read, the document's readers stay inside it.
  for (uint32_t y = 0; y <= map.m_nHeight; ++y) {
    for (uint32_t x = 0; x <= map.m_nWidth; ++x) map.GetChip(x, y);
  }
  map.SetSize(map.m_nWidth + 1, map.m_nHeight);
  std::unique_ptr<cSerialFile> out(cSerialFile::ToMemory());
  map.Write(out.get());
  return 0;
}
