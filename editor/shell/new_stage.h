// The new stage the new-stage dialog makes, built aside in a stage of its
// own so that the open stage stays whole until the new one is complete: a
// template stage file's newest version or a freshly initialised stage,
// with its stage palette by the user's choice (g_strPltSource).
#pragma once

#include <memory>
#include <string>

#include "data_model/ed_stage.h"

// The palette choices (values of EditConfig.m_nPltSource).
enum : int {
  kPltSourceTemplate = 0,  // the template's palette stays
  kPltSourceEmpty = 1,     // one default record per list
  kPltSourceCommon = 2,    // copies of the common palette, inheriting from it
  kPltSourceFile = 3,      // a stage palette file
};

enum eNewStageResult : int {
  kNewStageMade = 0,
  kNewStageNoTemplate,  // no version of the template, or it could not be read
  kNewStageBadPalette,  // the stage palette file could not be read
  kNewStageNoMemory,
};

// Builds the new stage into pOut (made here). Only kNewStageMade leaves a
// stage there; nothing global changes either way. The palette choice 3
// file is read from strPltFile (its existence is the caller's check).
eNewStageResult BuildNewStage(std::unique_ptr<cEdStage>& pOut, const std::string& strTemplate, int nPltSource,
                              const std::string& strPltFile);

#ifdef QV_TEST_HOOKS
// The next build finds no memory for its stage.
extern int g_bFailNewStageAlloc;
#endif
