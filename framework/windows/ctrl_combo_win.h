// A drop-down list combo box bound to one value of the page's data. Its
// items come from a label table (texts up to the first empty one) or from
// an array of strings the page builds; position p stands for the value
// p + offset, or for entry p of a value table (framework/windows/combo_map.h).
// Confirming with no selection, or with a position the table does not
// cover, leaves the bound value as it was.
//
// Instances: char, signed char, unsigned char, short, unsigned short, int
// and unsigned int.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "data_model/label_table.h"
#include "framework/windows/combo_map.h"
#include "framework/windows/ctrl_win.h"

template <class T>
class cCtrlCombo : public cCtrl, public cComboMap<T> {
 public:
  struct Desc {
    WORD wId = 0;
    T* pVal = nullptr;
    const char* const* pLabels = nullptr;  // ends in an empty label
    const std::vector<std::string>* pStrings = nullptr;
    int nOffset = 0;
    const std::vector<T>* pTable = nullptr;
  };
  cCtrlCombo() { m_nKind = kCtrlCombo; }

  void Attach(cDlg* pOwner, const Desc& desc);
  // Fill the items from another source; the selected value stays selected
  // when the new items have it, else the selection moves into the items.
  void SetLabels(const char* const* pLabels);
  void SetLabels(const cLabelTable& labels) { SetLabels(labels.Data()); }
  void SetStrList(const std::vector<std::string>* pStrings);
  void Refill();
  // The value of the selection: offset - 1 when there is none.
  T GetSel() const;
  void SelectValue(T value);
  // Keeps the selection within the items (not with a value table).
  void Adjust();
  // Items from nMin on: the offset becomes nMin and a smaller bound value
  // rises to it at once (not with a value table).
  void SetMin(int nMin);

  void DataToCtrl() override;
  void CtrlToData() override;

  T* m_pVal = nullptr;
  const char* const* m_pLabels = nullptr;
  const std::vector<std::string>* m_pStrings = nullptr;

 private:
  int CurSel() const;
  int ItemCount() const;
  void Fill(const char* const* pLabels, const std::vector<std::string>* pStrings);
};

extern template class cCtrlCombo<char>;
extern template class cCtrlCombo<signed char>;
extern template class cCtrlCombo<unsigned char>;
extern template class cCtrlCombo<short>;
extern template class cCtrlCombo<unsigned short>;
extern template class cCtrlCombo<int>;
extern template class cCtrlCombo<unsigned int>;
