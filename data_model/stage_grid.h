// One of a stage's three grids of placed records (blocks, characters or
// items): pitch × height cells, of which only those that were given a record
// of their own (read from a file, or reached for a change) hold one. Every
// other cell reads as the record type's default, so an empty cell costs the
// four bytes of its slot.
//
// Reading a cell through a const grid never gives it a record; reaching it
// through a non-const one does, and the record stays until the grid is
// rebuilt (assign, Read, SetSize). References to records stay valid until
// then, as they did when every cell held a record.
//
// A cell without a record holds a newly made record until the stage is
// validated, and from then on that record as validation leaves it, as
// every cell did when each held a record of its own.
//
// The records lie in a few large blocks (cRecordBlocks); a reader that knows
// how many records will come reserves them ahead, so a stage of many
// records is read into one block per grid.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <utility>
#include <vector>

#include "data_model/record_blocks.h"

// While one lives, grids copied on its thread come out without cells, so
// that a record holding grids is copied whole but for them: the load's
// copy of a stage (cEdStage::ReadTarget) takes every other member that
// way, one added later too.
class cGridlessCopy {
 public:
  cGridlessCopy() { ++s_nDepth; }
  ~cGridlessCopy() { --s_nDepth; }
  cGridlessCopy(const cGridlessCopy&) = delete;
  cGridlessCopy& operator=(const cGridlessCopy&) = delete;
  static bool Active() { return s_nDepth != 0; }

 private:
  static inline thread_local int s_nDepth = 0;
};

template <class T>
class cStageGrid {
 public:
  cStageGrid() = default;
  cStageGrid(const cStageGrid& o) {
    if (!cGridlessCopy::Active()) *this = o;
  }
  cStageGrid(cStageGrid&&) = default;
  cStageGrid& operator=(const cStageGrid&) = default;
  cStageGrid& operator=(cStageGrid&&) = default;

  // Reads every cell in index order.
  class const_iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = T;
    using difference_type = std::ptrdiff_t;
    using pointer = const T*;
    using reference = const T&;
    const_iterator(const cStageGrid* pGrid, size_t nCell) : m_pGrid(pGrid), m_nCell(nCell) {}
    const T& operator*() const { return (*m_pGrid)[m_nCell]; }
    const T* operator->() const { return &(*m_pGrid)[m_nCell]; }
    const_iterator& operator++() {
      ++m_nCell;
      return *this;
    }
    bool operator==(const const_iterator& o) const { return m_nCell == o.m_nCell; }
    bool operator!=(const const_iterator& o) const { return m_nCell != o.m_nCell; }

   private:
    const cStageGrid* m_pGrid;
    size_t m_nCell;
  };

  size_t size() const { return m_vCell.size(); }
  bool empty() const { return m_vCell.empty(); }
  const_iterator begin() const { return const_iterator(this, 0); }
  const_iterator end() const { return const_iterator(this, m_vCell.size()); }

  // The record of cell i, or the default one. i must be below size().
  const T& operator[](size_t i) const {
    const uint32_t nSlot = m_vCell[i];
    return nSlot != 0 ? m_Record[nSlot - 1] : Default();
  }
  // The record of cell i for a change: the cell gets a copy of the default
  // record first when it has none.
  T& operator[](size_t i) {
    if (m_vCell[i] == 0) Give(i, Default());
    return m_Record[m_vCell[i] - 1];
  }
  // The record of cell i for a file to be read into: the cell gets a newly
  // made record (the one an older file's missing members keep) when it has
  // none.
  T& ForRead(size_t i) {
    if (m_vCell[i] == 0) return Give(i);
    return m_Record[m_vCell[i] - 1];
  }
  // Room for nMore records to come, taken in one block where it can be.
  void ReserveRecords(size_t nMore) { m_Record.Reserve(nMore); }
  bool HasRecord(size_t i) const { return m_vCell[i] != 0; }

  // nCells cells, none with a record, each holding a newly made one.
  void assign(size_t nCells) {
    m_Record.clear();
    m_vCell.assign(nCells, 0);
    m_bValidated = false;
  }
  void swap(cStageGrid& other) {
    m_vCell.swap(other.m_vCell);
    m_Record.swap(other.m_Record);
    std::swap(m_bValidated, other.m_bValidated);
  }
  // The records were validated: cells without one hold the validated default.
  void MarkValidated() { m_bValidated = true; }
  bool Validated() const { return m_bValidated; }
  // Moves the record of cell nFrom of other, if it has one, into cell nTo.
  void TakeCell(size_t nTo, cStageGrid& other, size_t nFrom) {
    if (!other.HasRecord(nFrom)) return;
    T& from = other.m_Record[other.m_vCell[nFrom] - 1];
    if (m_vCell[nTo] == 0) {
      Give(nTo, std::move(from));
    } else {
      m_Record[m_vCell[nTo] - 1] = std::move(from);
    }
  }

  // Cell by cell equal, as T's == compares.
  friend bool operator==(const cStageGrid& a, const cStageGrid& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
      if (!(a[i] == b[i])) return false;
    }
    return true;
  }
  friend bool operator!=(const cStageGrid& a, const cStageGrid& b) { return !(a == b); }

  // The records cells hold, in no particular order: for walks that change
  // records and need not touch the default ones (validation, inheritance).
  cRecordBlocks<T>& Records() { return m_Record; }
  const cRecordBlocks<T>& Records() const { return m_Record; }

  // What every cell without a record holds.
  const T& Default() const {
    static const T s_fresh;
    static const T s_validated = [] {
      T e;
      e.Validate();
      return e;
    }();
    return m_bValidated ? s_validated : s_fresh;
  }

 private:
  // Cell i's own record, made from the arguments.
  template <class... A>
  T& Give(size_t i, A&&... args) {
    T& e = m_Record.emplace_back(std::forward<A>(args)...);
    m_vCell[i] = static_cast<uint32_t>(m_Record.size());
    return e;
  }

  std::vector<uint32_t> m_vCell;  // 0: no record; n: record n - 1
  cRecordBlocks<T> m_Record;
  bool m_bValidated = false;
};
