/*
 * Sizes the stage's cell grid and tells whether a cell holds a block; a block whose graphic number
 * is 0 counts as none.
 */
#include "game/objects/block_map.h"

#include <new>

#include "data_model/ed_block.h"

cBlockMap g_BlockMap;

bool cBlockCell::HasBlock() const {
  return pBlock != nullptr && pBlock->m_wGraphicNo != 0;
}

bool cBlockMap::Reset(int nRows, int nShift) {
  m_nShift = nShift;
  m_vCell.clear();
  const size_t nCells = static_cast<size_t>(nRows > 0 ? nRows : 0) << nShift;
  // A failed allocation is the one outcome the caller must handle itself.
  try {
    m_vCell.assign(nCells, cBlockCell());
  } catch (const std::bad_alloc&) {
    std::vector<cBlockCell>().swap(m_vCell);
    return false;
  }
  return true;
}

// The comparison is inclusive: width 44 gives 63 and shift 6, width 45 gives 64 and needs shift 7.
int MapPitchShift(int nWidth) {
  int nShift = 0;
  while ((1 << nShift) <= nWidth + 19) ++nShift;
  return nShift;
}
