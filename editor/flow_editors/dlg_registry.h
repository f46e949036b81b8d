// A table from dialog template ids to the functions that run those
// dialogs: the kind choosers look up the dialog of a kind here, and each
// family of kind dialogs registers its launcher under its templates (one
// function may serve several templates). Tests register stand-ins and put
// the previous entry back afterwards.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

template <class Fn>
class cDlgRegistry {
 public:
  // Registers fn under the template (null removes it): the entry it
  // replaces, or null.
  Fn Register(uint16_t wDlgId, Fn fn) {
    for (auto it = m_v.begin(); it != m_v.end(); ++it) {
      if (it->first != wDlgId) continue;
      Fn old = it->second;
      if (fn != nullptr) {
        it->second = fn;
      } else {
        m_v.erase(it);
      }
      return old;
    }
    if (fn != nullptr) m_v.emplace_back(wDlgId, fn);
    return nullptr;
  }
  // The function registered under the template, or null.
  Fn Find(uint16_t wDlgId) const {
    for (const auto& e : m_v) {
      if (e.first == wDlgId) return e.second;
    }
    return nullptr;
  }

 private:
  std::vector<std::pair<uint16_t, Fn>> m_v;
};

// The one registry of a launcher type, filled by Fill before its first use
// (so neither start-up nor a test needs to fill it).
template <class Fn, void (*Fill)(cDlgRegistry<Fn>&)>
cDlgRegistry<Fn>& FilledRegistry() {
  static cDlgRegistry<Fn> reg;
  static bool bFilled = false;
  if (!bFilled) {
    bFilled = true;
    Fill(reg);
  }
  return reg;
}
