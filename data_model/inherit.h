// Inheritance of palette entries. An entry (block, character or item, in a
// palette or placed on the stage) may name a parent entry in the common
// palette or in the stage palette, and keeps one flag per group of its
// settings; applying inheritance copies every flagged group from the parent.
// Each entry class owns a fixed table of group copiers; the flags never
// decide how far that table is walked.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "base/report.h"

// Parent palettes (m_byParentKind).
const uint8_t kParentNone = 0;
const uint8_t kParentCommon = 1;
const uint8_t kParentStage = 2;

// Entry kinds, as the project defaults and InitInherit number them.
const int kEntryBlock = 0;
const int kEntryChara = 1;
const int kEntryItem = 2;

// Copies one group of settings from parent to heir.
template <class T>
using InheritCopier = void (*)(T& heir, const T& parent);

// The copier of a group that is a plain copy of some members, e.g.
// CopyMembers<cEdBlock, &cEdBlock::m_byMarkShow, &cEdBlock::m_wMark>.
template <class T, auto... pMember>
void CopyMembers(T& heir, const T& parent) {
  ((heir.*pMember = parent.*pMember), ...);
}

// Brings a flag array to the size of its copier table: surplus flags go,
// missing ones are 0.
template <class A>
void FitInheritFlags(A& bbFlags, size_t nGroups) {
  bbFlags.resize(nGroups, 0);
}

// Copies the flagged groups from the parent: vCommon holds the parents of
// kind 1, vStage those of kind 2. A parent beyond its array turns the
// reference off (kind 0, the index stays).
template <class T, size_t N>
void ApplyInheritFrom(T& e, const std::vector<T>& vCommon, const std::vector<T>& vStage,
                      const InheritCopier<T> (&aCopier)[N]) {
  if (e.m_wParentIndex == 0 || e.m_byParentKind == kParentNone) return;
  const std::vector<T>* pvParent = nullptr;
  if (e.m_byParentKind == kParentCommon) {
    pvParent = &vCommon;
  } else if (e.m_byParentKind == kParentStage) {
    pvParent = &vStage;
  } else {
    return;
  }
  if (e.m_wParentIndex >= pvParent->size()) {
    e.m_byParentKind = kParentNone;
    return;
  }
  const T& parent = (*pvParent)[e.m_wParentIndex];
  const size_t nGroups = std::min(N, e.m_bbInherit.size());
  for (size_t g = 0; g < nGroups; ++g) {
    if (e.m_bbInherit[g] != 0) aCopier[g](e, parent);
  }
}

// Gives an entry a parent and its flags. nCommonSize and nStageSize are the
// sizes of the arrays that bound the index. An invalid reference (an index
// beyond its palette, or a kind that is no palette) leaves the entry without
// parent and flags. The caller applies inheritance afterwards.
template <class T>
void SetInheritRef(T& e, size_t nCommonSize, size_t nStageSize, int nParentKind, int nParentIndex,
                   std::vector<uint8_t> bbFlags, size_t nGroups) {
  bool bValid = true;
  if (nParentKind == kParentCommon || nParentKind == kParentStage) {
    size_t nBound = nParentKind == kParentCommon ? nCommonSize : nStageSize;
    bValid = nParentIndex >= 0 && static_cast<size_t>(nParentIndex) < nBound;
  } else if (nParentKind != kParentNone) {
    bValid = false;
  }
  if (!bValid) {
    e.m_byParentKind = kParentNone;
    e.m_wParentIndex = 0;
    std::fill(e.m_bbInherit.begin(), e.m_bbInherit.end(), 0);
    FitInheritFlags(e.m_bbInherit, nGroups);
    return;
  }
  e.m_byParentKind = static_cast<uint8_t>(nParentKind);
  e.m_wParentIndex = static_cast<uint16_t>(nParentIndex);
  if (e.m_bbInherit.size() != bbFlags.size()) {
    DebugBox("lpData->m_bbInherit.size() != DefInheritCheck.size()\nデフォルトの継承設定がおかしい？");
  }
  e.m_bbInherit = std::move(bbFlags);
  FitInheritFlags(e.m_bbInherit, nGroups);
}

// Clears a parent reference whose index lies beyond its palette (the
// entries' Validate). A reference that ApplyInherit turned off keeps its
// index only until here: without a parent palette the index is 0.
template <class T>
void ValidateParentRef(T& e, size_t nCommonSize, size_t nStageSize) {
  bool bBad = false;
  if (e.m_byParentKind == kParentCommon) {
    bBad = e.m_wParentIndex >= nCommonSize;
  } else if (e.m_byParentKind == kParentStage) {
    bBad = e.m_wParentIndex >= nStageSize;
  } else {
    bBad = true;  // none, or no such palette
  }
  if (bBad) {
    e.m_byParentKind = kParentNone;
    e.m_wParentIndex = 0;
  }
}
