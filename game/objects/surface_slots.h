// The numbered surfaces a stage makes while it runs (pictures, message
// texts): which slots are in use and, for pictures, the file each holds, so
// that a slot is reused and a file is not loaded twice for one slot.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/graphics/draw_sink.h"

class cSurfaceSlots {
 public:
  // The first free slot, marked in use with the file; the list grows when
  // every slot is in use.
  int Alloc(const std::string& strFile = std::string());
  // Releases the slot's surface through the draw sink and frees the slot;
  // a slot not in use is left alone.
  void Free(int nSlot, int nKind);
  // Every slot in use freed.
  void FreeAll(int nKind);
  int InUse(int nSlot) const;
  // The file a slot holds; empty for none.
  const std::string& File(int nSlot) const;
  void SetFile(int nSlot, const std::string& strFile);
  int Count() const { return static_cast<int>(m_vSlot.size()); }

 private:
  struct cSlot {
    int32_t bUsed = 0;
    std::string strFile;
  };
  std::vector<cSlot> m_vSlot;
};
