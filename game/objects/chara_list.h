// The stage's list of characters (g_CharaList): every character in the
// order it joined, and beside it the block characters among them in the
// same order. The block-character contact runs for every moving character
// in every step; it walks only the block characters, which the list keeps
// as characters join and leave, instead of every character each time.
//
// A character joins at the end, so the block characters stay in list
// order. Whether one is a block character is read when it joins: its
// entry's block flag is set up before and never switched afterwards. The
// other conditions of acting as a block (alive, active, not marked for
// removal) change during play and are asked by the walkers.
#pragma once

#include <cstddef>
#include <list>
#include <unordered_map>

class cCharaBase;

class cCharaList {
 public:
  using List = std::list<cCharaBase*>;
  using iterator = List::iterator;
  using const_iterator = List::const_iterator;

  cCharaList() = default;
  cCharaList(const cCharaList&) = delete;
  cCharaList& operator=(const cCharaList&) = delete;

  iterator begin() { return m_List.begin(); }
  iterator end() { return m_List.end(); }
  const_iterator begin() const { return m_List.begin(); }
  const_iterator end() const { return m_List.end(); }
  size_t size() const { return m_List.size(); }
  bool empty() const { return m_List.empty(); }
  cCharaBase* front() const { return m_List.front(); }
  cCharaBase* back() const { return m_List.back(); }

  void push_back(cCharaBase* pChara);
  void pop_back();
  // Takes the entry out (the caller owns the character); the next one.
  iterator erase(iterator it);
  // Forgets every entry without destroying any.
  void clear();

  // The block characters of the list, in list order.
  const List& Blocks() const { return m_Blocks; }

 private:
  void Forget(const cCharaBase* pChara);

  List m_List;
  List m_Blocks;
  std::unordered_map<const cCharaBase*, iterator> m_BlockAt;
};
