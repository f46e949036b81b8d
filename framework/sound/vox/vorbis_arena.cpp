/*
 * Keeps the decoder's heap blocks on record, so that leftovers can be freed and their total stays
 * within a budget. A scope makes one arena current on its thread; allocations then ask it for room
 * and are noted, and frees drop the note. A block must be resized or freed under the arena that
 * noted it, or a stale pointer stays there to be freed again.
 */
#include "framework/sound/vox/vorbis_arena.h"

#include <cstdlib>

namespace {

thread_local cVorbisArena* t_pArena = nullptr;

}  // namespace

void cVorbisArena::Reset(size_t nFileSize) {
  FreeAll();
  const size_t nMax = static_cast<size_t>(-1);
  // Dividing first avoids overflow: a huge size gets the largest budget instead of a wrapped one.
  // A 1 MiB file gets 16 + 32 = 48 MiB.
  m_nBudget = nFileSize > (nMax - kBudgetFloor) / kBudgetPerByte ? nMax : kBudgetPerByte * nFileSize + kBudgetFloor;
  m_nPeak = 0;
}

void cVorbisArena::FreeAll() {
  for (const auto& block : m_Blocks) std::free(block.first);
  m_Blocks.clear();
  m_nHeld = 0;
}

bool cVorbisArena::Fits(size_t nOld, size_t nNew) const {
  // Only growth counts: going from 100 to 150 bytes needs 50 left. The subtraction cannot wrap, as
  // m_nHeld never passes m_nBudget.
  return nNew <= nOld || nNew - nOld <= m_nBudget - m_nHeld;
}

void cVorbisArena::Noted(void* p, size_t nSize) {
  m_Blocks[p] = nSize;
  m_nHeld += nSize;
  if (m_nHeld > m_nPeak) m_nPeak = m_nHeld;
}

void cVorbisArena::Dropped(void* p) {
  const auto it = m_Blocks.find(p);
  if (it == m_Blocks.end()) return;
  m_nHeld -= it->second;
  m_Blocks.erase(it);
}

cVorbisArenaScope::cVorbisArenaScope(cVorbisArena& arena) : m_pPrevious(t_pArena) {
  t_pArena = &arena;
}

cVorbisArenaScope::~cVorbisArenaScope() {
  t_pArena = m_pPrevious;
}

void* VorbisMalloc(size_t nSize) {
  if (nSize > cVorbisArena::kMaxBlock) return nullptr;
  if (t_pArena != nullptr && !t_pArena->Fits(0, nSize)) return nullptr;
  void* p = std::malloc(nSize);
  if (p != nullptr && t_pArena != nullptr) t_pArena->Noted(p, nSize);
  return p;
}

void* VorbisRealloc(void* p, size_t nSize) {
  if (nSize > cVorbisArena::kMaxBlock) return nullptr;
  cVorbisArena* pArena = t_pArena;
  if (pArena == nullptr) return std::realloc(p, nSize);
  // The old block's note is found before the move: p is no key after it.
  const auto it = p != nullptr ? pArena->m_Blocks.find(p) : pArena->m_Blocks.end();
  const size_t nOld = it != pArena->m_Blocks.end() ? it->second : 0;
  if (!pArena->Fits(nOld, nSize)) return nullptr;
  void* pNew = std::realloc(p, nSize);
  if (pNew == nullptr) return nullptr;
  if (it != pArena->m_Blocks.end()) {
    // The old note goes first, because realloc may return the same address and a later erase would
    // remove the new note.
    pArena->m_nHeld -= nOld;
    pArena->m_Blocks.erase(it);
  }
  pArena->Noted(pNew, nSize);
  return pNew;
}

void VorbisFree(void* p) {
  if (p != nullptr && t_pArena != nullptr) t_pArena->Dropped(p);
  std::free(p);
}
