/*
 * Runs the window side of a number field: it subclasses the edit item, filters what reaches it and
 * moves text between the window and the cEditValue base, which does the parsing and formatting.
 * Typed characters pass SubclassProc first; the resulting text change arrives in OnChange, which
 * parses it and may rewrite the field. Up-down steps come through OnNotify, and OnKillFocus tidies
 * the text at the end. OnChange and OnKillFocus share m_bBusy, so a rewrite made by either is
 * parsed but not answered with another rewrite.
 */
#include "framework/windows/ctrl_edit_val_win.h"

#include <commctrl.h>
#include <imm.h>

#include "framework/windows/dlg_win.h"
#include "framework/windows/wnd_prop_win.h"

namespace {

// SubclassProc finds its object through this window property, so subclassing, lookup and removal
// must all use the same name.
const char kEditValProp[] = "CTRL_EDITVAL_CLASS";
// Window texts and input-method results are read into this much.
const int kTextBytes = 1024;

}  // namespace

cCtrlEditValBase::~cCtrlEditValBase() {
  Unsubclass(kEditValProp, SubclassProc);
}

void cCtrlEditValBase::Enable(int bOn) {
  cCtrl::Enable(bOn);
  m_Spin.Enable(bOn);
}

// The buffer starts zeroed, so a failed read gives an empty string. A longer text is cut to 1023
// bytes plus the terminating zero.
std::string cCtrlEditValBase::ReadText() const {
  if (m_hWnd == nullptr) return std::string();
  char szText[kTextBytes] = {};
  GetWindowTextA(m_hWnd, szText, sizeof(szText));
  return szText;
}

bool cCtrlEditValBase::HasFocus() const {
  return m_hWnd != nullptr && GetFocus() == m_hWnd;
}

void cCtrlEditValBase::SetEditText(const std::string& strText) {
  if (m_hWnd != nullptr) SetWindowTextA(m_hWnd, strText.c_str());
}

// ES_NUMBER would refuse the minus sign and the decimal point, which signed and floating-point
// fields need.
void cCtrlEditValBase::AttachEdit(cDlg* pOwner, WORD wId) {
  m_nEditType = 1;
  cCtrl::Attach(pOwner, wId);
  RemoveStyle(ES_NUMBER);
}

// Call after AttachEdit, since m_hWnd becomes the buddy. With UDS_SETBUDDYINT the up-down would
// put its own integer position into the field, bypassing SteppedText.
void cCtrlEditValBase::AttachSpin(cDlg* pOwner, WORD wSpinId, int32_t nMin, int32_t nMax) {
  if (wSpinId == 0) return;
  cCtrlSpin::Desc desc;
  desc.wId = wSpinId;
  desc.hBuddy = m_hWnd;
  desc.nMin = nMin;
  desc.nMax = nMax;
  m_Spin.Attach(pOwner, desc);
  m_Spin.RemoveStyle(UDS_SETBUDDYINT);
}

void cCtrlEditValBase::SubclassEdit() {
  Subclass(kEditValProp, SubclassProc);
}

// Checks lParam for null before reading it as a notification. nDelta is written only when the
// result is true.
bool cCtrlEditValBase::IsSpinDelta(WPARAM wParam, LPARAM lParam, int& nDelta) const {
  if (m_Spin.m_hWnd == nullptr || m_Spin.m_wId == 0 || LOWORD(wParam) != m_Spin.m_wId || lParam == 0)
    return false;
  const NMUPDOWN* pNm = reinterpret_cast<const NMUPDOWN*>(lParam);
  if (pNm->hdr.code != static_cast<UINT>(UDN_DELTAPOS)) return false;
  nDelta = pNm->iDelta;
  return true;
}

LRESULT CALLBACK cCtrlEditValBase::SubclassProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
  cCtrlEditValBase* p = static_cast<cCtrlEditValBase*>(static_cast<cCtrl*>(GetWndProp(hWnd, kEditValProp)));
  if (p == nullptr) return DefWindowProcA(hWnd, uMsg, wParam, lParam);
  // Fetched before the switch because WM_DESTROY unsubclasses first and must still be passed on
  // afterwards.
  const WNDPROC pfnOld = p->m_pfnOldProc;
  switch (uMsg) {
    case WM_DESTROY:
      p->Unsubclass(kEditValProp, SubclassProc);
      break;
    case WM_CHAR:
      // Returning 0 swallows the character: the edit never sees it and no change is reported.
      if (!IsEditValChar(static_cast<unsigned>(wParam))) return 0;
      break;
    case WM_IME_COMPOSITION:
      if (lParam & GCS_RESULTSTR) {
        // The result is not terminated: it is as long as the input method
        // says.
        if (HIMC hImc = ImmGetContext(hWnd)) {
          char szResult[kTextBytes];
          const LONG nBytes = ImmGetCompositionStringA(hImc, GCS_RESULTSTR, szResult, sizeof(szResult));
          ImmReleaseContext(hWnd, hImc);
          if (nBytes > 0) {
            // Zero means an empty result and a negative count an error, so only positive counts
            // get here; the length is also capped at the buffer size.
            const size_t n = static_cast<size_t>(nBytes) < sizeof(szResult) ? static_cast<size_t>(nBytes)
                                                                            : sizeof(szResult);
            // Each character is sent to the same window and so passes the WM_CHAR filter above.
            // The unsigned char cast keeps bytes from 0x80 up from being sign-extended.
            for (char c : ImeNumberChars(szResult, n))
              SendMessageA(hWnd, WM_CHAR, static_cast<WPARAM>(static_cast<unsigned char>(c)), 1);
          }
        }
        // The edit's own procedure must not see the result, or it would insert the unconverted
        // text as well.
        return 0;
      }
      break;
  }
  return CallWindowProcA(pfnOld, hWnd, uMsg, wParam, lParam);
}

// The order matters: the edit window must exist before the up-down takes it as buddy, and the
// limits must be set before the first value is formatted.
template <class T>
void cCtrlEditVal<T>::Attach(cDlg* pOwner, const Desc& desc) {
  AttachEdit(pOwner, desc.wId);
  m_pVal = desc.pVal;
  this->SetLimits(desc.min, desc.max, desc.step);
  AttachSpin(pOwner, desc.wSpinId, this->SpinLimit(desc.min), this->SpinLimit(desc.max));
  SubclassEdit();
  if (m_pVal != nullptr) SetValueText(*m_pVal);
}

template <class T>
void cCtrlEditVal<T>::SetValueText(T value) {
  SetEditText(this->CanonicalText(value));
}

template <class T>
void cCtrlEditVal<T>::ShowValue(T value, int bForce) {
  std::string strText;
  if (this->ShowText(value, bForce, strText)) SetEditText(strText);
}

template <class T>
T cCtrlEditVal<T>::ParseText() {
  return this->ValueOf(ReadText().c_str());
}

// Changes the limits only; the text in the field stays as it is until the next change or focus
// loss.
template <class T>
void cCtrlEditVal<T>::SetRange(T min, T max) {
  this->m_Min = min;
  this->m_Max = max;
  m_Spin.SetRange(this->SpinLimit(min), this->SpinLimit(max));
}

template <class T>
void cCtrlEditVal<T>::DataToCtrl() {
  if (m_pVal != nullptr) SetValueText(*m_pVal);
}

template <class T>
void cCtrlEditVal<T>::CtrlToData() {
  // A field the template lacks writes nothing.
  if (OwnerUpdating() || m_pVal == nullptr || m_hWnd == nullptr) return;
  *m_pVal = ParseText();
}

// EN_UPDATE: every change of the text, the control's own ones included.
template <class T>
void cCtrlEditVal<T>::OnChange() {
  const std::string strText = ReadText();
  // Parsed even when busy, so the parsed state also follows texts the control writes itself.
  this->Parse(strText.c_str());
  if (m_bBusy) return;
  m_bBusy = 1;
  DWORD dwStart = 0, dwEnd = 0;
  SendMessageA(m_hWnd, EM_GETSEL, reinterpret_cast<WPARAM>(&dwStart), reinterpret_cast<LPARAM>(&dwEnd));
  // An unchanged text is not written again: the write would report a
  // change that is none and empty the field's undo.
  std::string strShow;
  if (this->TypingText(strText.c_str(), strShow, HasFocus()) && strShow != strText) SetEditText(strShow);
  // Writing the text puts the caret at the start, so the selection saved above is restored.
  SendMessageA(m_hWnd, EM_SETSEL, dwStart, dwEnd);
  m_bBusy = 0;
}

template <class T>
int cCtrlEditVal<T>::OnNotify(WPARAM wParam, LPARAM lParam) {
  int nDelta = 0;
  if (!IsSpinDelta(wParam, lParam, nDelta)) return 0;
  // m_bBusy is not set here, so the change this write reports gets the full OnChange treatment.
  SetEditText(this->SteppedText(ReadText().c_str(), nDelta));
  return 1;
}

template <class T>
void cCtrlEditVal<T>::OnKillFocus() {
  if (m_bBusy) return;
  // Keeps OnChange from reworking the final text as if it were still being typed.
  m_bBusy = 1;
  // An unchanged text is left alone, so the selection survives the window
  // losing and regaining the focus.
  const std::string strText = ReadText();
  const std::string strShow = this->FocusLostText(strText.c_str());
  if (strShow != strText) SetEditText(strShow);
  m_bBusy = 0;
}

// These match the extern template lines in the header; a new value type needs an entry in both
// places.
template class cCtrlEditVal<char>;
template class cCtrlEditVal<signed char>;
template class cCtrlEditVal<unsigned char>;
template class cCtrlEditVal<short>;
template class cCtrlEditVal<unsigned short>;
template class cCtrlEditVal<int>;
template class cCtrlEditVal<unsigned int>;
template class cCtrlEditVal<float>;
template class cCtrlEditVal<double>;
