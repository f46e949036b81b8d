// Vox.dll as the programs load it: its one export makes objects whose
// table of ten functions opens, plays, stops, resets and releases on the
// system's wave output (Wine's null sound device here), every call
// returning at once.
#include <gtest/gtest.h>
#include <windows.h>

#include "framework/sound/vox/vox_api.h"
#include "framework/sound/vox/vox_engine.h"
#include "tests/framework/sound/vox/vox_fixture.h"
#include "tests/support/hang_time.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace qvtest;

class VoxDllTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_hLib = LoadLibraryA(QV_VOX_DLL);
    ASSERT_NE(m_hLib, nullptr);
    m_pfnCreate =
        reinterpret_cast<PFN_CreateVox>(reinterpret_cast<void*>(GetProcAddress(m_hLib, "CreateVox")));
    ASSERT_NE(m_pfnCreate, nullptr);
  }
  void TearDown() override {
    if (m_hLib != nullptr) FreeLibrary(m_hLib);
  }
  HMODULE m_hLib = nullptr;
  PFN_CreateVox m_pfnCreate = nullptr;
};

TEST_F(VoxDllTest, PlaysStopsAndReleasesThroughItsTable) {
  TempDir dir;
  CopyFileA(VoxMusic("stereo.ogg").c_str(), "music.ogg", FALSE);
  WriteFileBytes(dir.path() / "bad.ogg", "not an Ogg file");
  iVox* pVox = m_pfnCreate();
  ASSERT_NE(pVox, nullptr);
  EXPECT_EQ(pVox->Open("missing.ogg"), 0);
  EXPECT_EQ(pVox->Open("bad.ogg"), 0);
  EXPECT_EQ(pVox->Play(), 0);  // nothing open
  pVox->Reset();
  ASSERT_NE(pVox->Open("music.ogg"), 0);  // relative to the current folder
  pVox->SetVolume(0.5f);
  pVox->SetLoop(kVoxLoopEndless);
  EXPECT_EQ(pVox->Play(), 1);
  pVox->Stop();
  EXPECT_EQ(pVox->Play(), 1);
  pVox->Reset();
  ASSERT_NE(pVox->Open(VoxMusic("mono.ogg").c_str()), 0);
  pVox->SetLoop(0);
  EXPECT_EQ(pVox->Play(), 1);
  EXPECT_EQ(pVox->Reserved5(), 0);
  EXPECT_EQ(pVox->Reserved7(), 0);
  EXPECT_EQ(pVox->Reserved8(), 0);
  pVox->Release();
}

// Several players at once, each on its own thread, playing without end
// until released (each release ends its thread: see the player's own
// tests).
TEST_F(VoxDllTest, SeveralObjectsPlayAtOnceUntilReleased) {
  iVox* apVox[3];
  for (iVox*& p : apVox) {
    p = m_pfnCreate();
    ASSERT_NE(p, nullptr);
    ASSERT_NE(p->Open(VoxMusic("stereo.ogg").c_str()), 0);
    p->SetLoop(kVoxLoopEndless);
    EXPECT_EQ(p->Play(), 1);
  }
  for (iVox* p : apVox) p->Release();
}

// The player on the system's wave output plays a piece to its end and
// closes the device (run as fast as Wine's null device takes the sound).
TEST(VoxWaveOutTest, APiecePlayedOnceEnds) {
  cVoxEngine engine(CreateWaveOut());
  ASSERT_TRUE(engine.Open(VoxMusic("stereo.ogg").c_str()));
  ASSERT_TRUE(engine.Play());
  const DWORD dwStart = GetTickCount();
  while (engine.IsPlaying() && GetTickCount() - dwStart < qvtest::kHangMs) Sleep(5);
  EXPECT_FALSE(engine.IsPlaying());
}

}  // namespace
