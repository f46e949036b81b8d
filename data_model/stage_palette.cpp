#include "data_model/stage_palette.h"

#include "data_model/serial.h"

namespace {

template <class T>
void DelCRAll(std::vector<T>& v) {
  for (T& e : v) e.DelCR();
}

}  // namespace

int LoadStagePalette(cPltArrays& plt, const char* pPath, uint32_t bDelCR) {
  cSerialFile* fp = cSerial::OpenRead(pPath);
  if (fp == nullptr) return 0;
  // Read into fresh arrays, which entries see as the stage palette while
  // they are read and checked, and take them only when all went well.
  cPltArrays fresh;
  {
    cPltBinding bind(cPltBinding::kStage, &fresh);
    fresh.ReadEntries(fp);
    if (!fp->IsBad()) {
      if (bDelCR) {
        DelCRAll(fresh.m_vBlock);
        DelCRAll(fresh.m_vChara);
        DelCRAll(fresh.m_vItem);
      }
      for (cEdBlock& e : fresh.m_vBlock) {
        e.Validate();
        e.ValidateItem();
      }
      for (cEdChara& e : fresh.m_vChara) {
        e.Validate();
        e.ValidateSub();
      }
      for (cEdItem& e : fresh.m_vItem) {
        e.Validate();
        e.ValidateSub();
      }
    }
  }
  if (!cSerial::Close(fp)) return 0;
  plt = std::move(fresh);
  return 1;
}

int SaveStagePalette(cPltArrays& plt, const char* pPath) {
  cSerialFile* fp = cSerial::OpenWrite(pPath);
  if (fp == nullptr) return 0;
  cPltBinding bind(cPltBinding::kStage, &plt);
  plt.WriteEntries(fp);
  return cSerial::Close(fp);
}
