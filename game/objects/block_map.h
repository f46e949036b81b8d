// The block map of the running stage: (h + 20) rows of a power-of-two pitch
// of cells, the stage proper inside a margin of 10 blocks. A cell does not
// copy its block: it points at the record that stands there (the placed
// record of the stage document, or the palette entry a summon put in), so
// that the largest stage sets up in bounded memory and time. What play
// changes per cell (the appearance-fired flag, the cell's value) is the
// cell's own.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class cEdBlock;

struct cBlockCell {
  cEdBlock* pBlock = nullptr;  // null: no block
  int32_t nValue = 0;
  uint8_t byFired = 0;  // the block's appearance conditions have held once

  bool HasBlock() const;
};

class cBlockMap {
 public:
  // nRows x (1 << nShift) empty cells; false when memory ran out (the map
  // is then empty).
  bool Reset(int nRows, int nShift);
  // The cell at an index; null outside the map.
  cBlockCell* Cell(int nCell) {
    return nCell >= 0 && static_cast<size_t>(nCell) < m_vCell.size() ? &m_vCell[static_cast<size_t>(nCell)]
                                                                     : nullptr;
  }
  // The block of a cell; null for an empty cell or one outside the map.
  cEdBlock* Block(int nCell) {
    cBlockCell* pCell = Cell(nCell);
    return pCell != nullptr && pCell->HasBlock() ? pCell->pBlock : nullptr;
  }
  int Index(int nColumn, int nRow) const { return nColumn + (nRow << m_nShift); }
  size_t Bytes() const { return m_vCell.capacity() * sizeof(cBlockCell); }

  std::vector<cBlockCell> m_vCell;
  int m_nShift = 0;
};

// The running stage's block map.
extern cBlockMap g_BlockMap;

// The pitch shift of a map w blocks wide: the smallest power of two above
// w + 19 (the map's last column).
int MapPitchShift(int nWidth);
