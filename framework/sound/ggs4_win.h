// The binding of the outside MIDI library GuruGuruSMF4.dll, loaded from
// the program's folder when it is there. One program-wide binding object,
// made on first use, holds the library's 19 entries looked up by name;
// every call is safe when the library or an entry is missing: an entry
// with a result gives 15 (a failure for every caller), the others do
// nothing.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

class cGGS4 {
 public:
  static constexpr int kEntries = 19;
  // The entries, in the order they are looked up.
  static const char* const kEntryNames[kEntries];
  // What a missing entry with a result gives.
  static constexpr int32_t kMissing = 15;

  // Loads GuruGuruSMF4.dll from the program's folder: 0 when the library
  // is loaded (now or before), 1 when it cannot be.
  static int Load();
  // The same from a given path.
  static int LoadFrom(const std::wstring& strPath);
  // Closes the device (when the binding object exists), deletes the
  // binding object and unloads the library.
  static void Unload();

  static bool IsLoaded();
  // The address of an entry by its index in kEntryNames, null when missing.
  static void* Entry(int nIndex);

  // Device -1 is the usual MIDI output, -1100 DirectMusic's: 0 when open.
  static int32_t OpenDevice(int32_t nDevice, intptr_t nOwner);
  static void CloseDevice();
  // Adds the file under the list id: 0 when it was taken.
  static int32_t AddListFromFileA(const char* pPath, intptr_t nOption, int32_t nListId);
  // -127 silent to 0 full.
  static void SetMasterVolume(int32_t nVolume);
  // bLoop 1 plays endlessly: 0 when started.
  static int32_t Play(int32_t bLoop, int32_t nListId, intptr_t nSkip, intptr_t nFadeIn, intptr_t nKeyShift);
  static void Stop(intptr_t nFadeOut);
  static void Pause();

 private:
  cGGS4() = default;
  static cGGS4& Get();

  void* m_apEntry[kEntries] = {};
};
