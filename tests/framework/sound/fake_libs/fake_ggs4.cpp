// A stand-in for GuruGuruSMF4.dll that logs the calls the programs make
// ("OpenDevice -1 0", "AddListFromFileA bgm\\a.mid 0 0", "SetMasterVolume
// -64", "Play 1 0 0 0 0", ...). AddListFromFileA takes files that exist;
// a result can be set for OpenDevice, AddListFromFileA and Play. Built a
// second time with QV_FAKE_GGS4_PARTIAL, it has only the device entries.
#include <map>
#include <string>

#include "tests/framework/sound/fake_libs/fake_log.h"

#define FAKE_EXPORT extern "C" __declspec(dllexport)

namespace {

std::map<std::string, int> g_results;

int Result(const char* pEntry, int nDefault) {
  auto it = g_results.find(pEntry);
  return it != g_results.end() ? it->second : nDefault;
}

}  // namespace

FAKE_EXPORT int32_t __stdcall GGS4OpenDevice(int32_t nDevice, intptr_t nOwner) {
  fakelib::LogF("OpenDevice %d %lld", nDevice, static_cast<long long>(nOwner));
  return Result("OpenDevice", 0);
}

FAKE_EXPORT void __stdcall GGS4CloseDevice() {
  fakelib::LogF("CloseDevice");
}

#ifndef QV_FAKE_GGS4_PARTIAL

FAKE_EXPORT int32_t __stdcall GGS4AddListFromFileA(const char* pPath, intptr_t nOption, int32_t nListId) {
  fakelib::LogF("AddListFromFileA %s %lld %d", pPath, static_cast<long long>(nOption), nListId);
  return Result("AddListFromFileA", fakelib::FileExists(pPath) ? 0 : 1);
}

FAKE_EXPORT void __stdcall GGS4SetMasterVolume(int32_t nVolume) {
  fakelib::LogF("SetMasterVolume %d", nVolume);
}

FAKE_EXPORT int32_t __stdcall GGS4Play(int32_t bLoop, int32_t nListId, intptr_t nSkip, intptr_t nFadeIn,
                                       intptr_t nKeyShift) {
  fakelib::LogF("Play %d %d %lld %lld %lld", bLoop, nListId, static_cast<long long>(nSkip),
                static_cast<long long>(nFadeIn), static_cast<long long>(nKeyShift));
  return Result("Play", 0);
}

FAKE_EXPORT void __stdcall GGS4Stop(intptr_t nFadeOut) {
  fakelib::LogF("Stop %lld", static_cast<long long>(nFadeOut));
}

FAKE_EXPORT void __stdcall GGS4Pause() {
  fakelib::LogF("Pause");
}

// Looked up by the binding, never called.
FAKE_EXPORT int32_t __stdcall GGS4GetPlayerStatus(void* pStatus, int32_t nSize) {
  fakelib::LogF("GetPlayerStatus %p %d", pStatus, nSize);
  return 0;
}

#endif

FAKE_EXPORT int FakeGgs4TakeLog(char* pOut, int nSize) {
  return fakelib::TakeLog(pOut, nSize);
}

FAKE_EXPORT void FakeGgs4SetResult(const char* pEntry, int nResult) {
  g_results[pEntry] = nResult;
}

FAKE_EXPORT void FakeGgs4ClearResults() {
  g_results.clear();
}
