// Vox.dll: the Ogg player library both programs load for their music. Its
// one export, CreateVox, makes a player object used through the table of
// framework/sound/vox/vox_api.h.
#include <windows.h>

#include <new>
#include <system_error>

#include "framework/sound/vox/vox_api.h"
#include "framework/sound/vox/vox_engine.h"

namespace {

class cVox final : public iVox {
 public:
  cVox() : m_Engine(CreateWaveOut()) {}

  uint8_t VOX_CALL Open(const char* pPath) override { return m_Engine.Open(pPath) ? 1 : 0; }
  int32_t VOX_CALL Play() override { return m_Engine.Play() ? 1 : 0; }
  int32_t VOX_CALL Stop() override {
    m_Engine.Stop();
    return 1;
  }
  int32_t VOX_CALL Reset() override {
    m_Engine.Reset();
    return 1;
  }
  int32_t VOX_CALL SetLoop(uint32_t nCount) override {
    m_Engine.SetLoop(nCount);
    return 1;
  }
  int32_t VOX_CALL Reserved5() override { return 0; }
  int32_t VOX_CALL SetVolume(float fVolume) override {
    m_Engine.SetVolume(fVolume);
    return 1;
  }
  int32_t VOX_CALL Reserved7() override { return 0; }
  int32_t VOX_CALL Reserved8() override { return 0; }
  int32_t VOX_CALL Release() override {
    delete this;
    return 1;
  }

 private:
  ~cVox() = default;

  cVoxEngine m_Engine;
};

}  // namespace

extern "C" __declspec(dllexport) iVox* CreateVox() {
  // The object's thread may fail to start: no object then.
  try {
    return new cVox();
  } catch (const std::bad_alloc&) {
    return nullptr;
  } catch (const std::system_error&) {
    return nullptr;
  }
}
