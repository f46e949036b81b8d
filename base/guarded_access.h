// Guarded element access: every indexed access to a growable array or a
// list goes through these. A bad index writes "err V[i] ( n , s )" (or
// "err L[...]") to the error log and the report, asks the main window to
// close, and the caller goes on with a harmless element.
#pragma once

#include <cstddef>
#include <list>
#include <vector>

// How a bad index closes the main window: VecAt and ListAt destroy it at
// once when called on its thread (and post WM_CLOSE from any other),
// VecAtFw always posts WM_CLOSE.
enum class eCloseHow { DestroyNow, Post };

void GuardedAccessFailed(char cKind, int nIndex, int nSize, int nElemSize, eCloseHow how);

// One default element per type that bad indexes of an empty container get.
template <class T>
T& GuardedDummy() {
  static T dummy{};
  return dummy;
}

// The vector forms serve every container with index access (std::vector,
// and the std::deque of elements that must not move).
template <class C>
typename C::value_type& GuardedVecAt(C& v, int nIndex, eCloseHow how) {
  using T = typename C::value_type;
  if (nIndex >= 0 && static_cast<size_t>(nIndex) < v.size()) return v[static_cast<size_t>(nIndex)];
  GuardedAccessFailed('V', nIndex, static_cast<int>(v.size()), static_cast<int>(sizeof(T)), how);
  return v.empty() ? GuardedDummy<T>() : v[0];
}

template <class C>
typename C::value_type& VecAt(C& v, int nIndex) {
  return GuardedVecAt(v, nIndex, eCloseHow::DestroyNow);
}

template <class C>
typename C::value_type& VecAtFw(C& v, int nIndex) {
  return GuardedVecAt(v, nIndex, eCloseHow::Post);
}

template <class T>
T& ListAt(std::list<T>& l, int nIndex) {
  if (nIndex >= 0 && static_cast<size_t>(nIndex) < l.size()) {
    auto it = l.begin();
    for (int i = 0; i < nIndex; ++i) ++it;
    return *it;
  }
  GuardedAccessFailed('L', nIndex, static_cast<int>(l.size()), static_cast<int>(sizeof(T)),
                      eCloseHow::DestroyNow);
  return GuardedDummy<T>();
}

// Removes up to nCount records at nIndex: 1 when all went, 0 when the
// array ran out first (those removed stay removed).
template <class T>
int VecErase(std::vector<T>& v, int nIndex, int nCount) {
  for (int i = 0; i < nCount; ++i) {
    if (static_cast<unsigned>(nIndex) >= v.size()) return 0;
    v.erase(v.begin() + nIndex);
  }
  return 1;
}
