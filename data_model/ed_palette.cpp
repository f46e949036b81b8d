/*
 * Keeps the common palette and decides which palettes inheritance and reference checks look at.
 * Two static pointers hold the current common and stage palette; CommonPlt and StagePlt resolve
 * them, and cPltBinding swaps one for the length of a scope. Reading binds the palette to itself,
 * loads the three arrays, clears the inherit flags and validates, so its entries are measured
 * against their own palette and not the global one.
 */
#include "data_model/ed_palette.h"

#include "data_model/inherit.h"
#include "data_model/prj_option.h"

namespace {

cPltArrays* s_pCommonBound = nullptr;  // null: g_CommonPlt
cPltArrays* s_pStage = nullptr;        // null: no stage, an empty palette

// One shared object, so StagePlt can return a reference even with no stage open. Its arrays must
// stay empty, as each such call sees the same one.
cPltArrays& NoStagePlt() {
  static cPltArrays empty;
  return empty;
}

// Fewer than two entries: entry 0 and entry 1, the latter from the
// project's default record.
template <class T>
void CompletePalette(std::vector<T>& v, const T& defaultRecord) {
  if (v.size() >= 2) return;
  // Entry 0 survives if there was one; an empty array gets a default-constructed one.
  v.resize(2);
  v[1] = defaultRecord;
}

template <class T>
void ResetFirst(std::vector<T>& v) {
  if (!v.empty()) v[0] = T();
}

template <class T>
void ClearInheritFlags(std::vector<T>& v) {
  for (T& e : v) std::fill(e.m_bbInherit.begin(), e.m_bbInherit.end(), 0);
}

}  // namespace

size_t cPltArrays::Size(int nEntryKind) const {
  switch (nEntryKind) {
    case kEntryBlock:
      return m_vBlock.size();
    case kEntryChara:
      return m_vChara.size();
    case kEntryItem:
      return m_vItem.size();
    default:
      return 0;
  }
}

void cPltArrays::ReadEntries(cSerialFile* fp) {
  ReadVector(m_vBlock, fp);
  ReadVector(m_vChara, fp);
  ReadVector(m_vItem, fp);
  // After a failed read the arrays may be incomplete, so entry 0 is left alone and the caller must
  // check IsBad itself.
  if (fp->IsBad()) return;
  ResetFirst(m_vBlock);
  ResetFirst(m_vChara);
  ResetFirst(m_vItem);
}

void cPltArrays::WriteEntries(cSerialFile* fp) {
  WriteVector(m_vBlock, fp);
  WriteVector(m_vChara, fp);
  WriteVector(m_vItem, fp);
}

cPltArrays& CommonPlt() {
  return s_pCommonBound != nullptr ? *s_pCommonBound : g_CommonPlt;
}
cPltArrays& StagePlt() {
  return s_pStage != nullptr ? *s_pStage : NoStagePlt();
}
void SetStagePlt(cPltArrays* pPlt) {
  s_pStage = pPlt;
}

// The old pointer is saved before the new one is set, and the destructor puts it back. Bindings
// can therefore nest, as when Read calls Validate and that calls ValidateEntries, provided they
// end in reverse order.
cPltBinding::cPltBinding(eWhich which, cPltArrays* pPlt)
    : m_which(which), m_pPrevious(which == kCommon ? s_pCommonBound : s_pStage) {
  (which == kCommon ? s_pCommonBound : s_pStage) = pPlt;
}

cPltBinding::~cPltBinding() {
  (m_which == kCommon ? s_pCommonBound : s_pStage) = m_pPrevious;
}

cEdPalette::cEdPalette() {
  Init();
}

void cEdPalette::Regist(uint32_t) {
  ResetRegist();
}

void cEdPalette::Init() {
  Clear();
  m_vBlock.assign(1, cEdBlock());
  m_vChara.assign(1, cEdChara());
  m_vItem.assign(1, cEdItem());
}

void cEdPalette::Validate() {
  cPltBinding bind(cPltBinding::kCommon, this);
  // Filling up comes before the checks, so that the added default records are checked too and
  // references are compared with the final sizes.
  CompletePalette(m_vBlock, g_PrjOption.m_DefBlock);
  CompletePalette(m_vChara, g_PrjOption.m_DefChara);
  CompletePalette(m_vItem, g_PrjOption.m_DefItem);
  ValidateEntries(1);
}

void cEdPalette::ValidateEntries(uint32_t bRefs) {
  cPltBinding bind(cPltBinding::kCommon, this);
  for (cEdBlock& e : m_vBlock) {
    e.Validate();
    if (bRefs) e.ValidateItem();
  }
  for (cEdChara& e : m_vChara) {
    e.Validate();
    if (bRefs) e.ValidateSub();
  }
  for (cEdItem& e : m_vItem) {
    e.Validate();
    if (bRefs) e.ValidateSub();
  }
}

void cEdPalette::Read(cSerialFile* fp) {
  // Entries read here inherit from, and are checked against, this palette.
  cPltBinding bind(cPltBinding::kCommon, this);
  cSerial::Read(fp);
  if (fp->IsBad()) return;
  ReadEntries(fp);
  if (fp->IsBad()) return;
  // Common palette entries never inherit.
  ClearInheritFlags(m_vBlock);
  ClearInheritFlags(m_vChara);
  ClearInheritFlags(m_vItem);
  // References can point to entries that come later in the file, so they are checked here, after
  // all three arrays are in.
  Validate();
}

void cEdPalette::Write(cSerialFile* fp) {
  cPltBinding bind(cPltBinding::kCommon, this);
  Validate();
  cSerial::Write(fp);
  WriteEntries(fp);
}
