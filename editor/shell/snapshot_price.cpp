#include "editor/shell/snapshot_price.h"

#include <algorithm>
#include <string>
#include <vector>

#include "data_model/cond.h"
#include "data_model/ed_cmd.h"
#include "data_model/ed_flow.h"
#include "data_model/ed_move.h"
#include "data_model/ed_shot.h"

namespace {

// One block of the heap: what was asked, with the heap's own header, in
// its steps of 16 bytes.
uint64_t HeapBlock(uint64_t nBytes) {
  return nBytes == 0 ? 0 : (nBytes + 8 + 15) / 16 * 16;
}

// What a copy of each owns apart from its own bytes.
uint64_t Owned(const std::string& s) {
  // Short texts live inside the string.
  return s.size() <= 15 ? 0 : HeapBlock(s.size() + 1);
}

template <class T>
uint64_t Owned(const std::vector<T>& v);

template <size_t N>
uint64_t Owned(const cInheritFlags<N>& f) {
  return f.size() > std::max<size_t>(N, sizeof(uint8_t*)) ? HeapBlock(f.size()) : 0;
}

uint64_t Owned(int32_t) {
  return 0;
}
uint64_t Owned(uint8_t) {
  return 0;
}
uint64_t Owned(const cCond&) {
  return 0;
}
uint64_t Owned(const cEdKeyCond& k) {
  return Owned(k.m_byKey);
}
uint64_t Owned(const cEdCmd& c);
uint64_t Owned(const cEdFlow& f) {
  return Owned(f.m_strMemo) + Owned(f.m_vCond) + Owned(f.m_vKeyCond) + Owned(f.m_vCmd);
}

// A command's parts are copied whole, each with its control block.
template <class T>
uint64_t Part(const std::shared_ptr<T>& sp) {
  return sp ? HeapBlock(sizeof(T) + 16) : 0;
}
uint64_t Owned(const cEdCmd& c) {
  uint64_t n = Owned(c.m_strText) + Owned(c.m_nnParam) + Owned(c.m_vFlow);
  n += Part(c.m_spMove) + Part(c.m_spShot) + Part(c.m_spCondList);
  if (c.m_spCondList) n += Owned(c.m_spCondList->m_vCond);
  return n;
}

template <class T>
uint64_t Owned(const std::vector<T>& v) {
  uint64_t n = HeapBlock(v.size() * sizeof(T));
  for (const T& e : v) n += Owned(e);
  return n;
}

}  // namespace

uint64_t CopyBytes(const cEdBlock& e) {
  return sizeof(e) + Owned(e.m_strName) + Owned(e.m_bbInherit) + Owned(e.m_vCond);
}

uint64_t CopyBytes(const cEdChara& e) {
  return sizeof(e) + Owned(e.m_strName) + Owned(e.m_bbInherit) + Owned(e.m_vCond) + Owned(e.m_vFlow);
}

uint64_t CopyBytes(const cEdItem& e) {
  return sizeof(e) + Owned(e.m_strName) + Owned(e.m_bbInherit) + Owned(e.m_vCond) + Owned(e.m_vCmd);
}
