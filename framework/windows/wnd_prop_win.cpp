/*
 * Attaches named pointers to windows, keeping each both as a window property and in a table shared
 * by all threads under one lock. Reading uses the table alone. An entry stays until RemoveWndProp
 * is called, so that must happen before the system can give the handle to a new window.
 */
#include "framework/windows/wnd_prop_win.h"

#include <cstring>
#include <mutex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

struct PropTable {
  std::mutex lock;
  // Only the address of a name is kept, so the string must outlive its entry, as a literal does.
  std::unordered_map<HWND, std::vector<std::pair<const char*, void*>>> map;
};

// Never destroyed: windows may still be torn down as the program exits.
PropTable& Table() {
  static PropTable* pTable = new PropTable;
  return *pTable;
}

}  // namespace

void SetWndProp(HWND hWnd, const char* pName, void* p) {
  if (hWnd == nullptr) return;
  SetPropA(hWnd, pName, static_cast<HANDLE>(p));
  PropTable& t = Table();
  std::lock_guard<std::mutex> guard(t.lock);
  auto& v = t.map[hWnd];
  for (auto& e : v) {
    if (std::strcmp(e.first, pName) == 0) {
      e.second = p;
      return;
    }
  }
  v.emplace_back(pName, p);
}

// Null can mean an unknown window, an unknown name or a stored null.
void* GetWndProp(HWND hWnd, const char* pName) {
  if (hWnd == nullptr) return nullptr;
  PropTable& t = Table();
  std::lock_guard<std::mutex> guard(t.lock);
  const auto it = t.map.find(hWnd);
  if (it == t.map.end()) return nullptr;
  for (const auto& e : it->second) {
    if (std::strcmp(e.first, pName) == 0) return e.second;
  }
  return nullptr;
}

void RemoveWndProp(HWND hWnd, const char* pName) {
  if (hWnd == nullptr) return;
  RemovePropA(hWnd, pName);
  PropTable& t = Table();
  std::lock_guard<std::mutex> guard(t.lock);
  const auto it = t.map.find(hWnd);
  if (it == t.map.end()) return;
  auto& v = it->second;
  for (size_t i = 0; i < v.size(); ++i) {
    if (std::strcmp(v[i].first, pName) == 0) {
      v.erase(v.begin() + static_cast<std::ptrdiff_t>(i));
      break;
    }
  }
  // The window's entry goes with its last name, so dead handles do not pile up.
  if (v.empty()) t.map.erase(it);
}
