/*
 * Loads the GuruGuruSMF4 library at run time and forwards sound calls to it. LoadFrom looks up the
 * entries by name and stores their addresses in the one cGGS4 object; each wrapper fetches its
 * address through EntryAs and calls it only when it is not null. The library handle and the object
 * are globals used without a lock. Unload releases both, after which a library can be loaded
 * again.
 */
#include "framework/sound/ggs4_win.h"

#include "framework/program/program_folder_win.h"

namespace {

// The library's calls: the callee removes its arguments.
typedef int32_t(__stdcall* PFN_OpenDevice)(int32_t, intptr_t);
typedef void(__stdcall* PFN_NoArgs)();
typedef int32_t(__stdcall* PFN_AddListFromFileA)(const char*, intptr_t, int32_t);
typedef void(__stdcall* PFN_SetMasterVolume)(int32_t);
typedef int32_t(__stdcall* PFN_Play)(int32_t, int32_t, intptr_t, intptr_t, intptr_t);
typedef void(__stdcall* PFN_Stop)(intptr_t);

// Indexes in kEntryNames of the entries called.
enum {
  // Each value must equal the position of its name in kEntryNames. A name inserted there shifts
  // the later ones, and a wrapper would then call another function with the wrong arguments.
  kOpenDevice = 0,
  kCloseDevice = 1,
  kPlay = 4,
  kStop = 5,
  kPause = 6,
  kSetMasterVolume = 9,
  kAddListFromFileA = 13
};

HMODULE g_hLib = nullptr;
cGGS4* g_pBinding = nullptr;

// F must be the signature of the entry at nIndex; the cast checks nothing.
template <class F>
F EntryAs(int nIndex) {
  return reinterpret_cast<F>(cGGS4::Entry(nIndex));
}

}  // namespace

const char* const cGGS4::kEntryNames[kEntries] = {"GGS4OpenDevice",
                                                  "GGS4CloseDevice",
                                                  "GGS4AddDlsW",
                                                  "GGS4AddDlsA",
                                                  "GGS4Play",
                                                  "GGS4Stop",
                                                  "GGS4Pause",
                                                  "GGS4Restart",
                                                  "GGS4SetMasterTempo",
                                                  "GGS4SetMasterVolume",
                                                  "GGS4SetMasterPitch",
                                                  "GGS4GetPlayerStatus",
                                                  "GGS4AddListFromFileW",
                                                  "GGS4AddListFromFileA",
                                                  "GGS4AddListFromMemory",
                                                  "GGS4DeleteListItem",
                                                  "GGS4ClearList",
                                                  "GGS4EnumList",
                                                  "GGS4GetSmfInformation"};

cGGS4& cGGS4::Get() {
  // Made on first use. Unload deletes the object and a later call makes a new one, so a reference
  // must not be kept across Unload.
  if (g_pBinding == nullptr) g_pBinding = new cGGS4();
  return *g_pBinding;
}

int cGGS4::Load() {
  return LoadFrom(ProgramFolderFile(L"GuruGuruSMF4.dll"));
}

int cGGS4::LoadFrom(const std::wstring& strPath) {
  cGGS4& binding = Get();
  // A library already loaded stays in use and counts as success, even if strPath names another
  // one.
  if (g_hLib != nullptr) return 0;
  if (strPath.empty()) return 1;
  g_hLib = LoadLibraryW(strPath.c_str());
  if (g_hLib == nullptr) return 1;
  for (int i = 0; i < kEntries; ++i) {
    // A name the library lacks is stored as null and loading still succeeds; only calls to that
    // entry are affected.
    binding.m_apEntry[i] = reinterpret_cast<void*>(GetProcAddress(g_hLib, kEntryNames[i]));
  }
  return 0;
}

void cGGS4::Unload() {
  if (g_pBinding != nullptr) {
    // The device is closed first, because this call needs both the address table and the library's
    // code still in place.
    CloseDevice();
    delete g_pBinding;
    g_pBinding = nullptr;
  }
  if (g_hLib != nullptr) FreeLibrary(g_hLib);
  g_hLib = nullptr;
}

// True says only that the library is loaded; single entries may still be null.
bool cGGS4::IsLoaded() {
  return g_hLib != nullptr;
}

void* cGGS4::Entry(int nIndex) {
  // An index out of range reads as null, just like an entry the library lacks, so callers need one
  // test for both.
  return nIndex >= 0 && nIndex < kEntries ? Get().m_apEntry[nIndex] : nullptr;
}

int32_t cGGS4::OpenDevice(int32_t nDevice, intptr_t nOwner) {
  const PFN_OpenDevice pfn = EntryAs<PFN_OpenDevice>(kOpenDevice);
  // kMissing reports that there was nothing to call; any other path hands back the library's own
  // result.
  return pfn != nullptr ? pfn(nDevice, nOwner) : kMissing;
}

void cGGS4::CloseDevice() {
  if (const PFN_NoArgs pfn = EntryAs<PFN_NoArgs>(kCloseDevice)) pfn();
}

int32_t cGGS4::AddListFromFileA(const char* pPath, intptr_t nOption, int32_t nListId) {
  const PFN_AddListFromFileA pfn = EntryAs<PFN_AddListFromFileA>(kAddListFromFileA);
  return pfn != nullptr ? pfn(pPath, nOption, nListId) : kMissing;
}

void cGGS4::SetMasterVolume(int32_t nVolume) {
  if (const PFN_SetMasterVolume pfn = EntryAs<PFN_SetMasterVolume>(kSetMasterVolume)) pfn(nVolume);
}

int32_t cGGS4::Play(int32_t bLoop, int32_t nListId, intptr_t nSkip, intptr_t nFadeIn, intptr_t nKeyShift) {
  const PFN_Play pfn = EntryAs<PFN_Play>(kPlay);
  return pfn != nullptr ? pfn(bLoop, nListId, nSkip, nFadeIn, nKeyShift) : kMissing;
}

void cGGS4::Stop(intptr_t nFadeOut) {
  if (const PFN_Stop pfn = EntryAs<PFN_Stop>(kStop)) pfn(nFadeOut);
}

void cGGS4::Pause() {
  if (const PFN_NoArgs pfn = EntryAs<PFN_NoArgs>(kPause)) pfn();
}
