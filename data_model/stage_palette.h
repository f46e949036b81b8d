// The stage palette as a file of its own ("data\\kavr\\*.kavr": the version
// header, then the block, character and item arrays), and the propagation
// of inheritance through a stage after a palette changed.
#pragma once

#include <cstdint>
#include <vector>

#include "data_model/ed_palette.h"
#include "data_model/inherit.h"

// Reads a stage palette file into plt: 1, or 0 with plt as it was (missing,
// newer or damaged file). Entry 0 of each array is reset to the empty entry
// and every entry is validated before plt is replaced. The caller then
// re-applies the inheritance of its placed records (InheritStage).
int LoadStagePalette(cPltArrays& plt, const char* pPath, uint32_t bDelCR);
// Writes plt as a stage palette file: 1, or 0 when it cannot be written.
int SaveStagePalette(cPltArrays& plt, const char* pPath);

// Inheritance is one level deep per call, so it is passed on in a fixed
// order: stage palette entries from the common palette, then placed records
// from the common palette, then placed records from the stage palette.
// The stage palette must be the one bound as StagePlt().
// vPlaced is any range of placed records (a grid's Records()).
template <class Placed>
void InheritStage(Placed& vPlaced) {
  for (auto& e : vPlaced) {
    if (e.m_wGraphicNo != 0 && e.m_byParentKind == kParentStage) e.ApplyInherit();
  }
}

// Placed records from either palette, the stage palette being up to date.
template <class Placed>
void InheritPlaced(Placed& vPlaced) {
  for (auto& e : vPlaced) {
    if (e.m_wGraphicNo != 0 && e.m_byParentKind == kParentCommon) e.ApplyInherit();
  }
  InheritStage(vPlaced);
}

template <class T, class Placed>
void InheritCommon(std::vector<T>& vStagePlt, Placed& vPlaced) {
  for (T& e : vStagePlt) {
    if (e.m_wGraphicNo != 0 && e.m_byParentKind == kParentCommon) e.ApplyInherit();
  }
  InheritPlaced(vPlaced);
}
