/*
 * Keeps surface slots by number: Alloc takes the lowest free one, Free releases the surface and
 * clears the entry, and entries are not removed, so numbers in use stay valid.
 */
#include "game/objects/surface_slots.h"

int cSurfaceSlots::Alloc(const std::string& strFile) {
  size_t i = 0;
  while (i < m_vSlot.size() && m_vSlot[i].bUsed) ++i;
  if (i == m_vSlot.size()) m_vSlot.emplace_back();
  m_vSlot[i].bUsed = 1;
  m_vSlot[i].strFile = strFile;
  return static_cast<int>(i);
}

void cSurfaceSlots::Free(int nSlot, int nKind) {
  if (!InUse(nSlot)) return;
  DrawSink().ReleaseSurface({nKind, nSlot});
  m_vSlot[static_cast<size_t>(nSlot)] = cSlot();
}

void cSurfaceSlots::FreeAll(int nKind) {
  for (int i = 0; i < Count(); ++i) Free(i, nKind);
}

int cSurfaceSlots::InUse(int nSlot) const {
  return nSlot >= 0 && static_cast<size_t>(nSlot) < m_vSlot.size() &&
         m_vSlot[static_cast<size_t>(nSlot)].bUsed;
}

const std::string& cSurfaceSlots::File(int nSlot) const {
  // A static empty string lets the function return a reference for a free slot too.
  static const std::string s_none;
  return InUse(nSlot) ? m_vSlot[static_cast<size_t>(nSlot)].strFile : s_none;
}

void cSurfaceSlots::SetFile(int nSlot, const std::string& strFile) {
  if (InUse(nSlot)) m_vSlot[static_cast<size_t>(nSlot)].strFile = strFile;
}
