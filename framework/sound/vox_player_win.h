// The binding of the Ogg player library Vox.dll: it loads the library from
// the program's folder, makes one player object per music channel through
// its export CreateVox, plays a slot record on a channel and releases it
// all at shut-down. The music manager (framework/sound/sound_mgr.h) is its only
// user.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "framework/sound/sound_mgr.h"
#include "framework/sound/vox/vox_api.h"

class cVoxPlayer : public iOggPlayer {
 public:
  // Vox.dll beside the program.
  cVoxPlayer();
  // The library at that path.
  explicit cVoxPlayer(std::wstring strLibPath);
  ~cVoxPlayer() override;
  cVoxPlayer(const cVoxPlayer&) = delete;
  cVoxPlayer& operator=(const cVoxPlayer&) = delete;

  // 1 when CreateVox was found (also when loaded before); else the error
  // box "oggの初期化に失敗！" and 0.
  int Load() override;
  // Releases the objects it holds, then makes nCount new ones: 1, or 0
  // after NoMemoryExit when one cannot be made (or 0 without the library).
  int Create(int nCount) override;
  // Stops what plays, then resets the channel's object, opens the slot's
  // file, sets the volume (only below 100: the reset made it full) and the
  // loop count, and starts: 1, or 0 when the file did not open (nothing
  // plays then). An empty slot changes nothing; a channel without an
  // object is refused (reported when it lies outside the objects).
  int Play(int nChannel, const sOggSlot* pSlot, uint32_t bLoop, uint32_t nVolume) override;
  void Stop() override;
  // The object's result; 0 for a channel without an object.
  int SetVolume(int nChannel, float fVolume);
  // Releases every object and unloads the library. Safe twice.
  void Release() override;

  int PlayingChannel() const { return m_nPlaying; }
  int Count() const { return m_nCount; }
  bool IsLoaded() const { return m_pfnCreate != nullptr; }

 private:
  iVox* Object(int nChannel);
  void ReleaseObjects();

  std::vector<iVox*> m_vObjects;
  int m_nCount = 0;
  int m_nPlaying = -1;
  HMODULE m_hLib = nullptr;
  PFN_CreateVox m_pfnCreate = nullptr;
  std::wstring m_strLibPath;
};
