// What block, character and item entries share beyond their registered
// members: the cell and the inherit flags and conditions that follow them in
// a record, the renumbering of old shot-sheet graphics, the checks of the
// parent reference and the labels every entry has, and the setting of a
// parent. T is cEdBlock, cEdChara or cEdItem.
#pragma once

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "data_model/ed_palette.h"
#include "data_model/flag_vector.h"
#include "data_model/inherit.h"
#include "data_model/palette_labels.h"
#include "data_model/serial.h"

// Every entry stands with one of eight forces and on one of eight layers.
const uint8_t kForceCount = 8;
const uint8_t kZCount = 8;

// The registered members and the cell; false when the file went bad.
template <class T>
bool ReadEntryCell(T& e, cSerialFile* fp) {
  e.cSerial::Read(fp);
  if (fp->IsBad()) return false;
  fp->ReadBytes(&e.m_wCellX, sizeof e.m_wCellX);
  fp->ReadBytes(&e.m_wCellY, sizeof e.m_wCellY);
  return true;
}

template <class T>
void WriteEntryCell(T& e, cSerialFile* fp) {
  e.cSerial::Write(fp);
  fp->WriteBytes(&e.m_wCellX, sizeof e.m_wCellX);
  fp->WriteBytes(&e.m_wCellY, sizeof e.m_wCellY);
}

// The inherit flags, brought to the entry's group count, and the conditions.
template <class T>
void ReadEntryConds(T& e, cSerialFile* fp) {
  ReadFlagVector(e.m_bbInherit, fp);
  FitInheritFlags(e.m_bbInherit, T::kInheritGroups);
  ReadVector(e.m_vCond, fp);
}

template <class T>
void WriteEntryConds(T& e, cSerialFile* fp) {
  WriteFlagVector(e.m_bbInherit, fp);
  WriteVector(e.m_vCond, fp);
}

// Graphic sheet "ショット" gained a first cell in version 219. Characters and
// items limit the moved number as a signed one, blocks as an unsigned one.
enum class ShotLimit { kUnsigned, kSigned };

template <class T>
void UpgradeShotGraphic(T& e, ShotLimit limit) {
  const uint8_t kShotSheet = 3;
  const int kLastShotGraphic = 119;
  if (cSerial::m_dwReadVersion >= 219 || e.m_byGraphicKind != kShotSheet) return;
  int nNo = e.m_wGraphicNo + 1;
  if (limit == ShotLimit::kSigned) nNo = static_cast<int16_t>(nNo);
  e.m_wGraphicNo = static_cast<uint16_t>(std::min(nNo, kLastShotGraphic));
}

// The parent reference within its palette, the flag count, and the labels
// every entry carries; vPlt selects the entry's arrays.
template <class T>
void ValidateEntryHead(T& e, std::vector<T> cPltArrays::*vPlt) {
  ValidateParentRef(e, (CommonPlt().*vPlt).size(), (StagePlt().*vPlt).size());
  FitInheritFlags(e.m_bbInherit, T::kInheritGroups);
  FitLabel<uint8_t>(e.m_byCondMode, g_strCondMode, 0);
  FitLabel<uint8_t>(e.m_bTransparent, g_strOffOnView, 0);
  FitLabel<uint8_t>(e.m_byMarkShow, g_strMarkShow, 0);
}

// The size factor labels value - 1.
inline void FitGiant(uint8_t& byGiant) {
  if (byGiant < 1 || byGiant > g_strGiant.Count()) byGiant = 1;
}

template <class T>
void InitEntryInherit(T& e, int nEntryKind, int nParentKind, int nParentIndex, std::vector<uint8_t> bbFlags) {
  SetInheritRef(e, CommonPlt().Size(nEntryKind), StagePlt().Size(nEntryKind), nParentKind, nParentIndex,
                std::move(bbFlags), T::kInheritGroups);
  e.ApplyInherit();
}
