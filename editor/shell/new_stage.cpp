/*
 * Makes a stage in two steps, first the stage itself from a template file or from Init, then its
 * block, character and item lists by the palette choice. Build does the work on a stage that
 * BuildNewStage owns and reports a failed load as a result code. BuildNewStage turns running out
 * of memory at either step into a result code too, and hands the stage out only when Build has
 * finished.
 */
#include "editor/shell/new_stage.h"

#include <new>
#include <vector>

#include "data_model/ed_palette.h"
#include "data_model/inherit.h"
#include "data_model/prj_option.h"
#include "data_model/serial.h"

#ifdef QV_TEST_HOOKS
int g_bFailNewStageAlloc = 0;
#endif

namespace {

template <class T>
void OneDefault(std::vector<T>& v) {
  T e;
  e.Init();
  v.assign(1, e);
}

// The common palette's list of a kind, entry 0 reset, every other entry
// inheriting from the common entry of its own number as the project's
// defaults for new stage palette entries say.
template <class T>
void FromCommon(std::vector<T>& v, const std::vector<T>& vCommon, int nKind) {
  v = vCommon;
  // An empty common list gives an empty stage list; the reset of entry 0 needs at least one entry.
  if (v.empty()) return;
  v[0].Init();
  const uint32_t nParent = g_PrjOption.DefInheritPlt[cPrjOption::kRelStage][nKind];
  const std::vector<uint8_t>& bbFlags = g_PrjOption.DefInheritCheck[cPrjOption::kRelStage][nKind];
  for (size_t i = 1; i < v.size(); ++i)
    InitInherit(v[i], nKind, static_cast<int>(nParent), static_cast<int>(i), bbFlags);
}

eNewStageResult Build(cEdStage& stage, const std::string& strTemplate, int nPltSource,
                      const std::string& strPltFile) {
  if (strTemplate.empty()) {
    stage.Init();
    stage.Validate();
  } else if (!cSerial::LoadLatestVersion(stage, strTemplate.c_str(), "lumd")) {
    return kNewStageNoTemplate;
  }
  // The entries see the new stage's palette as theirs while it is made.
  cPltBinding bind(cPltBinding::kStage, &stage);
  // kPltSourceTemplate has no case: the lists that Init or the template left simply stay.
  switch (nPltSource) {
    case kPltSourceEmpty:
      OneDefault(stage.m_vBlock);
      OneDefault(stage.m_vChara);
      OneDefault(stage.m_vItem);
      break;
    case kPltSourceCommon:
      FromCommon(stage.m_vBlock, g_CommonPlt.m_vBlock, kEntryBlock);
      FromCommon(stage.m_vChara, g_CommonPlt.m_vChara, kEntryChara);
      FromCommon(stage.m_vItem, g_CommonPlt.m_vItem, kEntryItem);
      break;
    case kPltSourceFile:
      if (!stage.LoadPalette(strPltFile.c_str(), 0)) return kNewStageBadPalette;
      break;
  }
  stage.Validate();
  return kNewStageMade;
}

}  // namespace

eNewStageResult BuildNewStage(std::unique_ptr<cEdStage>& pOut, const std::string& strTemplate, int nPltSource,
                              const std::string& strPltFile) {
  // Emptied first, so a stage the caller still held here is gone even when the build fails.
  pOut.reset();
  std::unique_ptr<cEdStage> pStage;
  eNewStageResult result = kNewStageNoMemory;
  try {
#ifdef QV_TEST_HOOKS
    if (g_bFailNewStageAlloc) {
      g_bFailNewStageAlloc = 0;
      throw std::bad_alloc();
    }
#endif
    pStage.reset(new cEdStage());
    result = Build(*pStage, strTemplate, nPltSource, strPltFile);
  } catch (const std::bad_alloc&) {
    result = kNewStageNoMemory;
  }
  // On any other result pStage deletes the partial stage on return and pOut stays null.
  if (result == kNewStageMade) pOut = std::move(pStage);
  return result;
}
