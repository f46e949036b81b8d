// The memory of one Ogg Vorbis decoder. stb_vorbis takes its memory with
// malloc and gives most of it back, but not on every path that refuses a
// damaged file; every block it takes while a decoder's arena is current is
// noted, and what is left is freed with the arena. Blocks above a limit
// are refused, as a failed malloc would be.
#pragma once

#include <cstddef>
#include <unordered_set>

class cVorbisArena {
 public:
  static constexpr size_t kMaxBlock = 256u << 20;

  cVorbisArena() = default;
  ~cVorbisArena() { FreeAll(); }
  cVorbisArena(const cVorbisArena&) = delete;
  cVorbisArena& operator=(const cVorbisArena&) = delete;

  void FreeAll();
  size_t Blocks() const { return m_Blocks.size(); }

 private:
  friend void* VorbisMalloc(size_t nSize);
  friend void* VorbisRealloc(void* p, size_t nSize);
  friend void VorbisFree(void* p);
  std::unordered_set<void*> m_Blocks;
};

// Makes the arena current on this thread while the decoder works.
class cVorbisArenaScope {
 public:
  explicit cVorbisArenaScope(cVorbisArena& arena);
  ~cVorbisArenaScope();
  cVorbisArenaScope(const cVorbisArenaScope&) = delete;
  cVorbisArenaScope& operator=(const cVorbisArenaScope&) = delete;

 private:
  cVorbisArena* m_pPrevious;
};

// stb_vorbis's malloc, realloc and free (stb_vorbis_impl.cpp); without a
// current arena they are the plain ones.
void* VorbisMalloc(size_t nSize);
void* VorbisRealloc(void* p, size_t nSize);
void VorbisFree(void* p);
