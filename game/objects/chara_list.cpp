/*
 * Keeps the full list, its block subset and a map from block character to subset position in step,
 * so that a removal needs no search through the subset.
 */
#include "game/objects/chara_list.h"

#include <iterator>

#include "game/objects/chara_base.h"

void cCharaList::push_back(cCharaBase* pChara) {
  m_List.push_back(pChara);
  if (!pChara->m_Entry.m_bBlock) return;
  m_Blocks.push_back(pChara);
  m_BlockAt[pChara] = std::prev(m_Blocks.end());
}

void cCharaList::pop_back() {
  Forget(m_List.back());
  m_List.pop_back();
}

cCharaList::iterator cCharaList::erase(iterator it) {
  // Must come first: the erase invalidates the iterator read here.
  Forget(*it);
  return m_List.erase(it);
}

void cCharaList::clear() {
  m_List.clear();
  m_Blocks.clear();
  m_BlockAt.clear();
}

void cCharaList::Forget(const cCharaBase* pChara) {
  if (m_BlockAt.empty()) return;
  const auto at = m_BlockAt.find(pChara);
  if (at == m_BlockAt.end()) return;
  m_Blocks.erase(at->second);
  m_BlockAt.erase(at);
}
