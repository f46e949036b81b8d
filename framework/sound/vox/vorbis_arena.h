// The memory of one Ogg Vorbis decoder. stb_vorbis takes its memory with
// malloc and gives most of it back, but not on every path that refuses a
// damaged file; every block it takes while a decoder's arena is current is
// noted, and what is left is freed with the arena. Blocks above a limit,
// and blocks that would take the arena past its budget, are refused as a
// failed malloc would be: a setup header of a few bytes may declare
// codebooks of millions of entries, which would otherwise be built one
// after the other before the file is found bad.
#pragma once

#include <cstddef>
#include <unordered_map>

class cVorbisArena {
 public:
  static constexpr size_t kMaxBlock = 256u << 20;
  // The budget of a file of n bytes: kBudgetPerByte * n + kBudgetFloor.
  // Streams as encoders make them take well under a megabyte whatever
  // their length.
  static constexpr size_t kBudgetPerByte = 16;
  static constexpr size_t kBudgetFloor = 32u << 20;

  cVorbisArena() = default;
  ~cVorbisArena() { FreeAll(); }
  cVorbisArena(const cVorbisArena&) = delete;
  cVorbisArena& operator=(const cVorbisArena&) = delete;

  // Frees what is left and sets the budget for a file of nFileSize bytes.
  void Reset(size_t nFileSize);
  void FreeAll();
  size_t Blocks() const { return m_Blocks.size(); }
  // The most the blocks held at once since the last reset.
  size_t PeakBytes() const { return m_nPeak; }

 private:
  friend void* VorbisMalloc(size_t nSize);
  friend void* VorbisRealloc(void* p, size_t nSize);
  friend void VorbisFree(void* p);
  bool Fits(size_t nOld, size_t nNew) const;
  void Noted(void* p, size_t nSize);
  void Dropped(void* p);

  std::unordered_map<void*, size_t> m_Blocks;
  size_t m_nBudget = static_cast<size_t>(-1);
  size_t m_nHeld = 0;
  size_t m_nPeak = 0;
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
