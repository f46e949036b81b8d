// The palette readers over any bytes: the first byte picks the record (the
// common palette, the project options, one block, character or item
// entry), the next four are the file version, the rest is the record.
// Whatever the bytes, reading stays inside them, and a record read whole
// comes out with flag arrays of its table's size and fields inside their
// label tables, and writes and reads back to the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

#include "data_model/ed_palette.h"
#include "data_model/prj_option.h"
#include "tests/fuzz/fuzz_file.h"

namespace {

void Check(bool b) {
  if (!b) __builtin_trap();
}

void CheckBlock(const cEdBlock& e) {
  Check(e.m_bbInherit.size() == cEdBlock::kInheritGroups);
  Check(e.m_byParentKind <= 2 && e.m_byGraphicKind <= 4 && e.m_byBlockType <= 2 && e.m_byAction <= 5);
  Check(e.m_byIgnoreForce <= 7 || e.m_byIgnoreForce == 255);
}

void CheckChara(const cEdChara& e) {
  Check(e.m_bbInherit.size() == cEdChara::kInheritGroups);
  Check(e.m_byParentKind <= 2 && e.m_byGraphicKind <= 4 && e.m_byZ <= 7 && e.m_byForce <= 7);
  Check(e.m_byGiant >= 1 && e.m_byGiant <= 10 && e.m_byFly <= 3 && e.m_byInvincibleColor <= 9);
}

void CheckItem(const cEdItem& e) {
  Check(e.m_bbInherit.size() == cEdItem::kInheritGroups);
  Check(e.m_byParentKind <= 2 && e.m_byGraphicKind <= 4 && e.m_byZ <= 7 && e.m_byTakeType <= 2);
  Check(e.m_byGiant >= 1 && e.m_byGiant <= 10);
}

template <class T>
bool ReadWhole(T& r, cSerialFile* fp) {
  r.Read(fp);
  return !fp->IsBad();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize) {
  if (nSize < 5) return 0;
  uint32_t dwVersion = 0;
  std::memcpy(&dwVersion, pData + 1, 4);
  if (dwVersion > cSerial::kVersion) return 0;  // refused by OpenRead
  cSerial::SetSerialVersion(cSerial::kVersion, 0);
  cSerial::m_dwReadVersion = dwVersion;
  std::unique_ptr<cSerialFile> fp(cSerialFile::FromMemory(pData + 5, nSize - 5));
  std::unique_ptr<cSerialFile> out(cSerialFile::ToMemory());
  switch (pData[0] % 5) {
    case 0: {
      cEdPalette plt;
      if (!ReadWhole(plt, fp.get())) return 0;
      Check(plt.m_vBlock.size() >= 2 && plt.m_vChara.size() >= 2 && plt.m_vItem.size() >= 2);
      for (const cEdBlock& e : plt.m_vBlock) CheckBlock(e);
      for (const cEdChara& e : plt.m_vChara) CheckChara(e);
      for (const cEdItem& e : plt.m_vItem) CheckItem(e);
      plt.Write(out.get());
      qvfuzz::CheckRewrite(plt);
      break;
    }
    case 1: {
      cPrjOption opt;
      if (!ReadWhole(opt, fp.get())) return 0;
      for (int r = 0; r < cPrjOption::kRelations; ++r) {
        for (int k = 0; k < cPrjOption::kKinds; ++k) {
          Check(opt.DefInheritCheck[r][k].size() == cPrjOption::GroupCount(k));
          Check(opt.DefInheritPlt[r][k] <= 2);
        }
      }
      Check(opt.m_strGamePath.size() <= cPrjOption::kMaxGamePath && opt.m_nOldStageFile <= 2);
      opt.Write(out.get());
      qvfuzz::CheckRewrite(opt);
      break;
    }
    case 2: {
      cEdBlock e;
      if (!ReadWhole(e, fp.get())) return 0;
      CheckBlock(e);
      e.Write(out.get());
      qvfuzz::CheckRewrite(e);
      break;
    }
    case 3: {
      cEdChara e;
      if (!ReadWhole(e, fp.get())) return 0;
      CheckChara(e);
      e.Write(out.get());
      qvfuzz::CheckRewrite(e);
      break;
    }
    default: {
      cEdItem e;
      if (!ReadWhole(e, fp.get())) return 0;
      CheckItem(e);
      e.Write(out.get());
      qvfuzz::CheckRewrite(e);
      break;
    }
  }
  return 0;
}
