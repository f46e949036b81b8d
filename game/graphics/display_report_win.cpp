/*
 * Gathers lines of text about the display in a vector and sends them to ReportText only when all
 * are collected, and also tells callers the DDI version and the video memory. SysReportDisplay
 * takes mode, memory and refresh rate from the DirectDraw globals, then DxDiagReport appends the
 * DirectX version and has AdapterLines describe each Direct3D adapter. The DirectDraw, Direct3D
 * and device pointers are shared globals that may be null, so they are tested before use. Values
 * that cannot be read are left out or shown as zero, and the report goes on.
 */
#include "game/graphics/display_report_win.h"

#include "base/report.h"
#include "framework/program/system_report_win.h"
#include "game/graphics/dd_display_win.h"
#include "game/graphics/display_report.h"
// The DxDiag provider's identifiers are defined here, once.
#include <initguid.h>
// After initguid.h.
#include <dxdiag.h>

namespace {

const size_t kDxDiagTextSize = 100;
// A double, so that dividing a byte count by it keeps the fraction: 1572864 bytes give 1.500.
const double kMiB = 1048576.0;

// The DxDiag provider's root container, with COM started for as long as it
// is held.
class cDxDiag {
 public:
  // CoInitialize also succeeds with S_FALSE when the thread already has COM, and that call must be
  // balanced too. A failed call must not be, so m_bCom decides whether the destructor calls
  // CoUninitialize.
  cDxDiag() { m_bCom = SUCCEEDED(CoInitialize(nullptr)); }
  ~cDxDiag() {
    // The interfaces go before CoUninitialize, which may unload the library their code lives in.
    if (m_pRoot != nullptr) m_pRoot->Release();
    if (m_pProvider != nullptr) m_pProvider->Release();
    if (m_bCom) CoUninitialize();
  }
  cDxDiag(const cDxDiag&) = delete;
  cDxDiag& operator=(const cDxDiag&) = delete;

  // Lets callers tell a COM failure, which they answer with 0, from a missing provider, which only
  // leaves Root() null.
  bool ComStarted() const { return m_bCom; }
  // The root container, null when the provider is missing or fails.
  IDxDiagContainer* Root() {
    // The root is made on first use and kept. The pointer returned is borrowed: the destructor
    // releases it.
    if (m_pRoot != nullptr || !m_bCom) return m_pRoot;
    if (FAILED(CoCreateInstance(CLSID_DxDiagProvider, nullptr, CLSCTX_INPROC_SERVER, IID_IDxDiagProvider,
                                reinterpret_cast<void**>(&m_pProvider)))) {
      m_pProvider = nullptr;
      return nullptr;
    }
    DXDIAG_INIT_PARAMS params = {};
    params.dwSize = sizeof(params);
    params.dwDxDiagHeaderVersion = DXDIAG_DX9_SDK_VERSION;
    // Keeps the provider from checking the drivers' WHQL signatures.
    params.bAllowWHQLChecks = FALSE;
    if (FAILED(m_pProvider->Initialize(&params)) || FAILED(m_pProvider->GetRootContainer(&m_pRoot)))
      m_pRoot = nullptr;
    return m_pRoot;
  }

 private:
  bool m_bCom = false;
  IDxDiagProvider* m_pProvider = nullptr;
  IDxDiagContainer* m_pRoot = nullptr;
};

// A child container, released when it goes.
class cDxDiagChild {
 public:
  cDxDiagChild(IDxDiagContainer* pParent, const wchar_t* pName) {
    // A null parent is accepted and gives a null child, so lookups can be chained without a test
    // at each step: no root means no child, and TextProp then returns an empty text.
    if (pParent != nullptr && FAILED(pParent->GetChildContainer(pName, &m_p))) m_p = nullptr;
  }
  ~cDxDiagChild() {
    if (m_p != nullptr) m_p->Release();
  }
  cDxDiagChild(const cDxDiagChild&) = delete;
  cDxDiagChild& operator=(const cDxDiagChild&) = delete;
  IDxDiagContainer* Get() const { return m_p; }

 private:
  IDxDiagContainer* m_p = nullptr;
};

// A text property in the ANSI code page, cut to fit 100 bytes; empty when
// it is missing or not a text.
std::string TextProp(IDxDiagContainer* pContainer, const wchar_t* pName) {
  std::string str;
  if (pContainer == nullptr) return str;
  VARIANT var;
  VariantInit(&var);
  if (SUCCEEDED(pContainer->GetProp(pName, &var)) && var.vt == VT_BSTR && var.bstrVal != nullptr) {
    const int nSize = WideCharToMultiByte(CP_ACP, 0, var.bstrVal, -1, nullptr, 0, nullptr, nullptr);
    // The size counts the closing null, so 1 is an empty text and 0 a failed conversion. For
    // "9.0c" it is 5: five bytes are written, then the resize below drops the null and leaves
    // four.
    if (nSize > 1) {
      str.resize(static_cast<size_t>(nSize));
      WideCharToMultiByte(CP_ACP, 0, var.bstrVal, -1, &str[0], nSize, nullptr, nullptr);
      str.resize(static_cast<size_t>(nSize - 1));
      str = CutToFit(str, kDxDiagTextSize);
    }
  }
  // Frees the string GetProp put in the variant; VariantInit makes this valid when the call failed
  // as well.
  VariantClear(&var);
  return str;
}

void AddLine(std::vector<std::string>& v, const char* pFormat, ...) QV_PRINTF(2, 3);
void AddLine(std::vector<std::string>& v, const char* pFormat, ...) {
  va_list args;
  va_start(args, pFormat);
  v.push_back(FormatBoxTextV(pFormat, args));
  va_end(args);
}

// One adapter's identity and capabilities for the running device type, and
// the format table when asked.
void AdapterLines(std::vector<std::string>& v, UINT nAdapter, int bTable) {
  // Uses g_lpD3D and lpDTCon without testing them; DxDiagReport has done so before it calls.
  AddLine(v, "---デバイス%u", nAdapter);
  D3DADAPTER_IDENTIFIER9 id = {};
  if (SUCCEEDED(g_lpD3D->GetAdapterIdentifier(nAdapter, 0, &id))) {
    AddLine(v, "Description : %s", id.Description);
    // LowPart holds two 16-bit numbers, printed here as one: 15 and 4096 appear as 15 * 65536 +
    // 4096 = 987136.
    AddLine(v, "Driver : %s %d", id.Driver, static_cast<int>(id.DriverVersion.LowPart));
  }
  const D3DDEVTYPE type = static_cast<D3DDEVTYPE>(lpDTCon->nDeviceType);
  D3DCAPS9 caps = {};
  if (SUCCEEDED(g_lpD3D->GetDeviceCaps(nAdapter, type, &caps))) {
    AddLine(v, "TextureMaxSize : (%lu,%lu)", caps.MaxTextureWidth, caps.MaxTextureHeight);
    AddLine(v, "TextureMaxBlend : (%lu,%lu)", caps.MaxTextureBlendStages, caps.MaxSimultaneousTextures);
    if (caps.Caps3 & D3DCAPS3_ALPHA_FULLSCREEN_FLIP_OR_DISCARD)
      v.push_back("D3DCAPS3_ALPHA_FULLSCREEN_FLIP_OR_DISCARD");
    if (caps.TextureCaps & D3DPTEXTURECAPS_POW2) v.push_back("D3DPTEXTURECAPS_POW2");
    if (caps.TextureCaps & D3DPTEXTURECAPS_SQUAREONLY) v.push_back("D3DPTEXTURECAPS_SQUAREONLY");
    if (caps.Caps2 & D3DCAPS2_DYNAMICTEXTURES) v.push_back("D3DCAPS2_DYNAMICTEXTURES");
  }
  if (!bTable) return;
  // The formats of the running device's display.
  D3DDISPLAYMODE mode = {};
  // Without a device the format stays zero, which is D3DFMT_UNKNOWN.
  if (lpDevice != nullptr) lpDevice->GetDisplayMode(0, &mode);
  const UINT nRunning = static_cast<UINT>(lpDTCon->nAdapter);
  for (const cFormatUsage& usage : g_FormatUsages) {
    // The display's format is passed twice: as the adapter's mode and as the format to test for
    // this usage.
    const HRESULT hrSurface =
        g_lpD3D->CheckDeviceFormat(nRunning, type, mode.Format, usage.dwUsage,
                                   static_cast<D3DRESOURCETYPE>(kFormatResSurface), mode.Format);
    const HRESULT hrTexture =
        g_lpD3D->CheckDeviceFormat(nRunning, type, mode.Format, usage.dwUsage,
                                   static_cast<D3DRESOURCETYPE>(kFormatResTexture), mode.Format);
    v.push_back(FormatTableRow(usage, hrSurface, hrTexture));
  }
}

// The video memory in bytes; false without DirectDraw or an answer.
bool VidMemBytes(DWORD& dwTotal, DWORD& dwFree) {
  // Zeroed first, so that callers may ignore the result and still read defined values.
  dwTotal = dwFree = 0;
  if (g_lpDD == nullptr) return false;
  DDSCAPS2 caps = {};
  caps.dwCaps = DDSCAPS_VIDEOMEMORY;
  return g_lpDD->GetAvailableVidMem(&caps, &dwTotal, &dwFree) == DD_OK;
}

}  // namespace

int SysReportDisplay(int bTable) {
  std::vector<std::string> v;
  v.push_back(g_nDDWindowMode ? "Mode : Window" : "Mode : Fullscreen");
  AddLine(v, "Bpp : %d", g_nDDBpp);
  if (g_lpDD != nullptr) {
    DWORD dwTotal, dwFree;
    // The result is not needed: when DirectDraw gives no answer, both lines show 0.000MB.
    VidMemBytes(dwTotal, dwFree);
    AddLine(v, "VRAM Total : %.3fMB", dwTotal / kMiB);
    AddLine(v, "VRAM Free : %.3fMB", dwFree / kMiB);
    // Stays 0 when the driver cannot tell the frequency.
    DWORD dwRate = 0;
    g_lpDD->GetMonitorFrequency(&dwRate);
    AddLine(v, "RR : %lu", dwRate);
  }
  if (lpDTCon != nullptr) DxDiagReport(v, bTable);
  for (const std::string& strLine : v) {
    // The first line that cannot be written ends the report; those before it have already gone
    // out.
    if (!ReportText(strLine.c_str())) return 0;
  }
  return 1;
}

int DxDiagReport(std::vector<std::string>& v, int bTable) {
  if (lpDTCon == nullptr || g_lpD3D == nullptr) return 0;
  // Declared before the child containers, because locals are destroyed in reverse: the children
  // are released first, then the root and provider, and COM ends last.
  cDxDiag diag;
  if (!diag.ComStarted()) return 0;
  cDxDiagChild system(diag.Root(), L"DxDiag_SystemInfo");
  const std::string strVersion = TextProp(system.Get(), L"szDirectXVersionLongEnglish");
  if (!strVersion.empty()) v.push_back(strVersion);
  const UINT nTextureMem = lpDevice != nullptr ? lpDevice->GetAvailableTextureMem() : 0;
  // The shift turns bytes into whole MB: 536870912 becomes 512.
  AddLine(v, "TextureMem : %uMB", nTextureMem >> 20);
  const UINT nAdapters = g_lpD3D->GetAdapterCount();
  for (UINT i = 0; i < nAdapters; ++i) AdapterLines(v, i, bTable);
  return 1;
}

int GetDdiVersion() {
  // Windows 6.1 gets 9 at once, without starting COM; 5.1 goes on to the provider.
  if (IsOsVersionAtLeast(6, 0)) return 9;
  return GetDdiVersionFromDxDiag();
}

int GetDdiVersionFromDxDiag() {
  cDxDiag diag;
  if (!diag.ComStarted()) return 0;
  cDxDiagChild devices(diag.Root(), L"DxDiag_DisplayDevices");
  DWORD dwCount = 0;
  // The order of the tests matters: the container must exist before it is asked for its count, and
  // the count is valid only after that call succeeds.
  if (devices.Get() == nullptr || FAILED(devices.Get()->GetNumberOfChildContainers(&dwCount)) || dwCount == 0)
    return kDdiUnknown;
  WCHAR szName[256] = {};
  // Index 0 is the first display device; its name is needed because containers are opened by name.
  if (FAILED(devices.Get()->EnumChildContainerNames(0, szName, 256))) return kDdiUnknown;
  cDxDiagChild first(devices.Get(), szName);
  // A missing device or property gives an empty text, which has no digits and so ends as
  // kDdiUnknown.
  return DdiVersionOfText(TextProp(first.Get(), L"szDDIVersionEnglish").c_str());
}

void GetVidMem(int& nTotalMB, int& nFreeMB) {
  DWORD dwTotal, dwFree;
  VidMemBytes(dwTotal, dwFree);
  // Rounds down, so 1.9 MB counts as 1. The largest DWORD gives 4095, so the cast to int cannot
  // overflow.
  nTotalMB = static_cast<int>(dwTotal >> 20);
  nFreeMB = static_cast<int>(dwFree >> 20);
}
