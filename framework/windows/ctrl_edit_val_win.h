// The edit-value control: an edit item bound to one number of the page's
// data, with an optional up-down control beside it. It filters what may be
// typed (full-width digits from the input method become ordinary ones),
// keeps the text in step with the value while the user types (a number
// below the minimum stays as typed until the field loses the focus), clamps
// the value to its limits, steps it by the up-down control, and shows it
// again in its canonical form when the field loses the focus. The value reaches
// the data only through CtrlToData. The numbers themselves are
// cEditValue's (framework/windows/edit_value.h).
//
// Instances: char, signed char, unsigned char, short, unsigned short, int,
// unsigned int, float and double.
#pragma once

#include <windows.h>

#include <string>

#include "framework/windows/ctrl_win.h"
#include "framework/windows/edit_value.h"

// The edit base of the edit-value control and the text field: the edit
// type is 1 for an edit-value control, 2 for a text field.
class cCtrlEdit : public cCtrl {
 public:
  int m_nEditType = 0;
};

// What the edit-value control does apart from its numbers: subclassing
// its item (window property "CTRL_EDITVAL_CLASS"), filtering characters
// and the input method's results, and its up-down control.
class cCtrlEditValBase : public cCtrlEdit {
 public:
  cCtrlEditValBase() { m_nKind = kCtrlEditVal; }
  ~cCtrlEditValBase() override;

  // The edit item and its up-down control together.
  void Enable(int bOn) override;

  cCtrlSpin m_Spin;

 protected:
  // The field's text as the window holds it, at most 1024 bytes.
  std::string ReadText() const;
  void SetEditText(const std::string& strText);
  // The user is typing into the field.
  bool HasFocus() const;
  // The item without ES_NUMBER (the control filters by itself).
  void AttachEdit(cDlg* pOwner, WORD wId);
  // The up-down control, which must never write the edit's text itself.
  void AttachSpin(cDlg* pOwner, WORD wSpinId, int32_t nMin, int32_t nMax);
  void SubclassEdit();
  // The up-down id of a UDN_DELTAPOS notification, and its delta.
  bool IsSpinDelta(WPARAM wParam, LPARAM lParam, int& nDelta) const;

 private:
  static LRESULT CALLBACK SubclassProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam);
};

template <class T>
class cCtrlEditVal : public cCtrlEditValBase, public cEditValue<T> {
 public:
  struct Desc {
    WORD wId = 0;
    T* pVal = nullptr;
    T min = T();
    T max = T();
    WORD wSpinId = 0;  // 0: none
    T step = T(1);
  };

  void Attach(cDlg* pOwner, const Desc& desc);
  // Shows a value in its canonical form, clamped (the field is no longer
  // empty).
  void SetValueText(T value);
  void ShowValue(T value, int bForce);
  // The field's value within the limits; sets the empty flag and the typed
  // text.
  T ParseText();
  // New limits, also for the up-down control; OnChange then re-clamps the
  // shown value.
  void SetRange(T min, T max);

  void DataToCtrl() override;
  void CtrlToData() override;
  void OnChange() override;
  int OnNotify(WPARAM wParam, LPARAM lParam) override;
  void OnKillFocus() override;

  T* m_pVal = nullptr;
};

extern template class cCtrlEditVal<char>;
extern template class cCtrlEditVal<signed char>;
extern template class cCtrlEditVal<unsigned char>;
extern template class cCtrlEditVal<short>;
extern template class cCtrlEditVal<unsigned short>;
extern template class cCtrlEditVal<int>;
extern template class cCtrlEditVal<unsigned int>;
extern template class cCtrlEditVal<float>;
extern template class cCtrlEditVal<double>;
