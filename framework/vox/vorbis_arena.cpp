/*
 * Allocates and frees decoder memory, noting live blocks in the arena the calling thread has made
 * current, so threads keep their blocks apart. Scopes nest, each putting back the arena before it.
 */
#include "framework/vox/vorbis_arena.h"

#include <cstdlib>

namespace {

thread_local cVorbisArena* t_pArena = nullptr;

}  // namespace

void cVorbisArena::FreeAll() {
  for (void* p : m_Blocks) std::free(p);
  m_Blocks.clear();
}

cVorbisArenaScope::cVorbisArenaScope(cVorbisArena& arena) : m_pPrevious(t_pArena) {
  t_pArena = &arena;
}

cVorbisArenaScope::~cVorbisArenaScope() {
  t_pArena = m_pPrevious;
}

void* VorbisMalloc(size_t nSize) {
  if (nSize > cVorbisArena::kMaxBlock) return nullptr;
  void* p = std::malloc(nSize);
  if (p != nullptr && t_pArena != nullptr) t_pArena->m_Blocks.insert(p);
  return p;
}

void* VorbisRealloc(void* p, size_t nSize) {
  if (nSize > cVorbisArena::kMaxBlock) return nullptr;
  void* pNew = std::realloc(p, nSize);
  // A failed realloc leaves the old block alive, so its entry must stay.
  if (pNew != nullptr && t_pArena != nullptr) {
    t_pArena->m_Blocks.erase(p);
    t_pArena->m_Blocks.insert(pNew);
  }
  return pNew;
}

void VorbisFree(void* p) {
  // Taken out of the set so that FreeAll cannot free it a second time.
  if (p != nullptr && t_pArena != nullptr) t_pArena->m_Blocks.erase(p);
  std::free(p);
}
