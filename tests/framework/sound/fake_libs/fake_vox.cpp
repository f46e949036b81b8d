// A stand-in for Vox.dll that logs every call of its objects ("2 Open
// bgm\\a.ogg", "2 Volume 0.50", ...). Open succeeds for files that exist.
#include "framework/sound/vox/vox_api.h"
#include "tests/framework/sound/fake_libs/fake_log.h"

namespace {

// Raised before use, so the first object is number 1. It is never set back, so the numbers run on
// for as long as the library stays loaded.
int g_nNext = 0;
int g_nLive = 0;
bool g_bFailCreate = false;

// The destructor is private, so an object can end only through Release, which keeps g_nLive
// matched to the constructor's count.
class cFakeVox final : public iVox {
 public:
  explicit cFakeVox(int nId) : m_nId(nId) { ++g_nLive; }
  uint8_t VOX_CALL Open(const char* pPath) override {
    // Logged before the file is looked for, so failed opens appear too.
    fakelib::LogF("%d Open %s", m_nId, pPath);
    return fakelib::FileExists(pPath) ? 1 : 0;
  }
  int32_t VOX_CALL Play() override { return Note("Play"); }
  int32_t VOX_CALL Stop() override { return Note("Stop"); }
  int32_t VOX_CALL Reset() override { return Note("Reset"); }
  int32_t VOX_CALL SetLoop(uint32_t nCount) override {
    fakelib::LogF("%d Loop %u", m_nId, nCount);
    return 1;
  }
  // Reserved slots are logged as well, so a call that lands in the wrong place of the table shows
  // up.
  int32_t VOX_CALL Reserved5() override { return Note("Slot5"); }
  int32_t VOX_CALL SetVolume(float fVolume) override {
    fakelib::LogF("%d Volume %.2f", m_nId, static_cast<double>(fVolume));
    return 1;
  }
  int32_t VOX_CALL Reserved7() override { return Note("Slot7"); }
  int32_t VOX_CALL Reserved8() override { return Note("Slot8"); }
  int32_t VOX_CALL Release() override {
    // Has to come before the delete, as it reads m_nId.
    Note("Release");
    --g_nLive;
    delete this;
    return 1;
  }

 private:
  ~cFakeVox() = default;
  int Note(const char* pCall) {
    fakelib::LogF("%d %s", m_nId, pCall);
    return 1;
  }
  int m_nId;
};

}  // namespace

extern "C" __declspec(dllexport) iVox* CreateVox() {
  // A refused creation uses up no number and logs nothing.
  if (g_bFailCreate) return nullptr;
  iVox* p = new cFakeVox(++g_nNext);
  fakelib::LogF("Create %d", g_nNext);
  return p;
}

extern "C" __declspec(dllexport) int FakeVoxTakeLog(char* pOut, int nSize) {
  return fakelib::TakeLog(pOut, nSize);
}

// Objects made and not released.
extern "C" __declspec(dllexport) int FakeVoxLive() {
  return g_nLive;
}

// Stays in force until it is called again with 0.
extern "C" __declspec(dllexport) void FakeVoxFailCreate(int bFail) {
  g_bFailCreate = bFail != 0;
}
