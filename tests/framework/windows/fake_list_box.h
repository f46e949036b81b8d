// A record list over a fake list box that keeps rows, selection, caret,
// anchor and top row as a list box does (single or extended selection), and
// records beeps, commands sent to the owner and selection-change notices.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "framework/windows/record_list.h"

namespace qvtest {

template <class T>
class FakeList : public cRecordList<T> {
 public:
  // The user's selection, as clicks leave it: then OnSelChange.
  void UserSelect(std::initializer_list<int> rows, int caret) {
    if (!this->m_bMulti) {
      cursel = caret;
    } else {
      std::fill(sel.begin(), sel.end(), 0);
      for (int r : rows) sel.at(static_cast<size_t>(r)) = 1;
      this->caret = caret;
      anchor = caret;
    }
    this->OnSelChange();
  }
  std::vector<int> Selected() const {
    std::vector<int> v;
    for (size_t i = 0; i < sel.size(); ++i) {
      if (sel[i]) v.push_back(static_cast<int>(i));
    }
    return v;
  }

  std::vector<std::string> items;
  std::vector<int> sel;
  int cursel = -1, caret = 0, anchor = 0, top = 0;
  bool focus = true;
  int beeps = 0, selChanges = 0, redrawOn = 0;
  int rowWrites = 0;  // rows put into the list box
  int selWrites = 0;  // selection flags set in the list box
  std::vector<uint16_t> sent;

 protected:
  bool In(int r) const { return r >= 0 && r < static_cast<int>(items.size()); }
  int LbCount() override { return static_cast<int>(items.size()); }
  int LbGetCurSel() override { return cursel; }
  void LbSetCurSel(int r) override { cursel = In(r) ? r : -1; }
  int LbGetCaret() override { return caret; }
  void LbSetCaret(int r) override {
    if (In(r)) caret = r;
  }
  int LbGetAnchor() override { return anchor; }
  void LbSetAnchor(int r) override {
    if (In(r)) anchor = r;
  }
  void LbGetSelFlags(std::vector<int32_t>& v) override {
    for (size_t i = 0; i < v.size(); ++i) v[i] = i < sel.size() ? sel[i] : 0;
  }
  void LbSetSel(int b, int r) override {
    ++selWrites;
    if (r == -1) {
      std::fill(sel.begin(), sel.end(), b ? 1 : 0);
    } else if (In(r)) {
      sel[static_cast<size_t>(r)] = b ? 1 : 0;
    }
  }
  int LbGetTop() override { return top; }
  void LbSetTop(int r) override {
    if (In(r)) top = r;
  }
  void LbReset() override {
    items.clear();
    sel.clear();
    cursel = -1;
    caret = anchor = top = 0;
  }
  void LbInsert(int r, const std::string& s) override {
    const size_t at = r < 0 || r > LbCount() ? items.size() : static_cast<size_t>(r);
    items.insert(items.begin() + static_cast<std::ptrdiff_t>(at), s);
    ++rowWrites;
    sel.insert(sel.begin() + static_cast<std::ptrdiff_t>(at), 0);
  }
  void LbDelete(int r) override {
    if (!In(r)) return;
    items.erase(items.begin() + r);
    sel.erase(sel.begin() + r);
  }
  void LbRedrawOn() override { ++redrawOn; }
  int LbHasFocus() override { return focus ? 1 : 0; }
  void LbSetFocus() override { focus = true; }
  void NotifySelChange() override { ++selChanges; }
  void SendCommand(uint16_t wId) override { sent.push_back(wId); }
  void Beep() override { ++beeps; }
};

}  // namespace qvtest
