// The stage play scene's banners and pause menu in the real game program,
// run headless on both back ends: the banners read back as the word
// sheet's pictures over the frozen stage (each channel within a tolerance),
// whole frames as golden digests; Space during play opens the pause menu
// over the frozen stage and the decide key on "resume" plays on.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "data_model/ed_stage.h"
#include "data_model/serial.h"
#include "data_model/stage_file.h"
#include "data_model/system_data.h"
#include "framework/pictures/bmp_decode.h"
#include "tests/game/headless/opening_run_win.h"
#include "tests/game/headless/run_lines.h"
#include "tests/support/game_run_win.h"
#include "tests/support/milestone_stages.h"
#include "tests/support/temp_dir.h"

namespace qvtest {
namespace {

namespace fs = std::filesystem;

// Channels may differ this much where a back end converts a colour.
const int kTolerance = 2;

struct Rgb {
  int b = 0, g = 0, r = 0;
  bool Near(const Rgb& o) const {
    return std::abs(b - o.b) <= kTolerance && std::abs(g - o.g) <= kTolerance &&
           std::abs(r - o.r) <= kTolerance;
  }
  bool operator==(const Rgb& o) const { return b == o.b && g == o.g && r == o.r; }
};

// A dumped 640 x 480 frame of 24 bits.
struct Frame {
  std::string bmp;
  bool Whole() const { return bmp.size() == 54u + 640u * 480u * 3u; }
  Rgb At(int x, int y) const {
    const size_t at = 54 + static_cast<size_t>(479 - y) * 640 * 3 + static_cast<size_t>(x) * 3;
    return {static_cast<uint8_t>(bmp[at]), static_cast<uint8_t>(bmp[at + 1]),
            static_cast<uint8_t>(bmp[at + 2])};
  }
};

Frame ReadFrame(const fs::path& file) {
  return {ReadFileBytes(file)};
}

// A picture of the project with its transparent colour (the system data's).
class Picture {
 public:
  bool Load(const fs::path& file, const Rgb& key) {
    const std::string bytes = ReadFileBytes(file);
    key_ = key;
    return DecodeBmp(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), img_, false) ==
           eBmpError::None;
  }
  Rgb At(int x, int y) {
    const uint8_t* p = img_.View().At(x, y);
    return {p[0], p[1], p[2]};
  }
  bool Opaque(int x, int y) { return !(At(x, y) == key_); }

 private:
  BmpImage img_;
  Rgb key_;
};

// Where the picture's rectangle (sx, sy, w, h) is opaque, the frame at
// (x, y) shows it; where it is transparent and `under` is given, the frame
// shows what `under` shows there (unless skip says that pixel is covered
// there). The count of pixels that differ.
template <typename Skip>
int Mismatches(const Frame& frame, Picture& pic, int sx, int sy, int w, int h, int x, int y,
               const Frame* pUnder, Skip skip) {
  int n = 0;
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i) {
      const Rgb got = frame.At(x + i, y + j);
      if (pic.Opaque(sx + i, sy + j))
        n += got.Near(pic.At(sx + i, sy + j)) ? 0 : 1;
      else if (pUnder != nullptr && !skip(x + i, y + j))
        n += got == pUnder->At(x + i, y + j) ? 0 : 1;
    }
  return n;
}
int Mismatches(const Frame& frame, Picture& pic, int sx, int sy, int w, int h, int x, int y) {
  return Mismatches(frame, pic, sx, sy, w, h, x, y, nullptr, [](int, int) { return true; });
}

class StageBannerRun : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::copy(QV_SAMPLE_PROJECT, "project", fs::copy_options::recursive);
    cSerial::SetSerialVersion(cSerial::kVersion, 0);
    ASSERT_EQ(system_.Load("project\\data\\System.dat"), 1);
    const Rgb key{system_.m_byKeyBlue, system_.m_byKeyGreen, system_.m_byKeyRed};
    ASSERT_TRUE(word_.Load("project/bmp/Word.bmp", key));
    ASSERT_TRUE(accessory_.Load("project/bmp/Accessory.bmp", key));
  }
  cGameRun Run(const char* pIni, const std::string& strScript) {
    WriteFileBytes("project/System.ini", pIni);
    return RunGameScript(QV_GAME_EXE, "project", strScript, "results");
  }

  TempDir dir_;
  cSystemData system_;
  Picture word_;
  Picture accessory_;
};

// The sample's first stage: the fade-in (frames 1 to 11), the stage banner
// with the stage number 1 (12 to 90), then the start banner (91 to 169),
// both over the same frozen stage, then the first play frame.
TEST_F(StageBannerRun, TheStartBannersShowTheirPicturesOverTheFrozenStage) {
  const struct {
    bool bDirect3D;
    uint64_t qwFading;
  } kBackEnds[] = {{true, 0x45304012ac1b63f2u}, {false, 0x1900e95da25be2f5u}};
  for (const auto& b : kBackEnds) {
    SCOPED_TRACE(b.bDirect3D ? "Direct3D" : "DirectDraw");
    const cGameRun& run = FirstStageOpening(b.bDirect3D);
    EXPECT_EQ(run.strEnd, "stop frame 170");
    const Frame stage = ReadFrame(run.Frame(12));
    const Frame ready = ReadFrame(run.Frame(91));
    ASSERT_TRUE(stage.Whole());
    ASSERT_TRUE(ready.Whole());
    // "STAGE" at (256, 224), the digit 1 at (384, 224); "READY" at (280, 224).
    const auto inReady = [&](int x, int y) {
      return x >= 280 && x < 360 && word_.Opaque(160 + x - 280, y - 224);
    };
    const auto inStage = [&](int x, int y) { return x >= 256 && x < 384 && word_.Opaque(x - 256, y - 224); };
    EXPECT_EQ(Mismatches(stage, word_, 0, 0, 128, 32, 256, 224, &ready, inReady), 0);
    EXPECT_EQ(Mismatches(stage, word_, 32, 128, 32, 32, 384, 224, &ready, [](int, int) { return false; }), 0);
    EXPECT_EQ(Mismatches(ready, word_, 160, 0, 80, 32, 280, 224, &stage, inStage), 0);
    // Golden: the start banner's and the first play frame are the same on
    // both back ends (the stage banner's frame is the stage frame test's);
    // the fade blends apart.
    EXPECT_EQ(FrameDigest(ready.bmp), 0xde90e93050288347u) << std::hex << FrameDigest(ready.bmp);
    const std::string fading = ReadFileBytes(run.Frame(6)), playing = ReadFileBytes(run.Frame(170));
    EXPECT_EQ(FrameDigest(fading), b.qwFading) << std::hex << FrameDigest(fading);
    EXPECT_EQ(FrameDigest(playing), 0x45e91d018e661a09u) << std::hex << FrameDigest(playing);
  }
}

// The world part of a digest line.
std::string World(const std::string& strLine) {
  return strLine.substr(strLine.find(" world "));
}

// Stage A with its goal under the hero: one of the first play frames
// clears it (the start banner alone shows, frames 12 to 90).
// The clear banner comes in as stripes of 4 rows pushed 96 - 4k dots
// apart, every other stripe the other way, and stands at (256, 192) once k
// reaches 24.
TEST_F(StageBannerRun, TheClearBannerSlidesInAndStands) {
  cEdStage stage;
  BuildMilestoneStage(0, stage);
  stage.ItemAt(1, 5) = stage.ItemAt(8, 5);
  stage.ItemAt(8, 5) = cEdItem();
  stage.Validate();
  ASSERT_EQ(SaveStageFileWithBackup(stage, "project\\data\\lumd\\goal.lumd"), 1);
  // Golden digests per back end: the taken goal's picture above the hero is
  // its 16 x 16 icon as it stands, so the two agree.
  const struct {
    const char* pIni;
    uint64_t qwSliding, qwStanding;
  } kBackEnds[] = {{kDirect3D, 0xc26309696812a094u, 0x40539933483e663cu},
                   {kDirectDraw, 0xc26309696812a094u, 0x40539933483e663cu}};
  for (const auto& b : kBackEnds) {
    const char* pIni = b.pIni;
    SCOPED_TRACE(pIni);
    const std::string strStage = "stage data\\lumd\\goal.lumd\nseed 1\n";
    // The walking hero changes the world in every play frame; from the
    // clearing frame (92) on it stands still. The result's first frame
    // follows; 12 frames later the stripes are 48 dots apart, 30 frames
    // later the banner stands.
    const cGameRun run = Run(pIni, strStage + "dump 105 123\nstop frame 130");
    ASSERT_EQ(run.vDigest.size(), 131u);
    int64_t nClear = 130;
    while (nClear > 0 && World(run.vDigest[nClear - 1]) == World(run.vDigest[130])) --nClear;
    ASSERT_EQ(nClear, 92);
    const int64_t nSliding = nClear + 1 + 12, nStanding = nClear + 1 + 30;
    const Frame sliding = ReadFrame(run.Frame(nSliding));
    const Frame standing = ReadFrame(run.Frame(nStanding));
    ASSERT_TRUE(sliding.Whole());
    ASSERT_TRUE(standing.Whole());
    EXPECT_EQ(Mismatches(standing, word_, 0, 64, 128, 32, 256, 192), 0);
    for (int k = 0; k < 8; ++k) {
      const int x = 256 + (k % 2 == 0 ? 48 : -48);
      EXPECT_EQ(Mismatches(sliding, word_, 0, 64 + 4 * k, 128, 4, x, 192 + 4 * k), 0) << k;
    }
    EXPECT_EQ(FrameDigest(sliding.bmp), b.qwSliding) << std::hex << FrameDigest(sliding.bmp);
    EXPECT_EQ(FrameDigest(standing.bmp), b.qwStanding) << std::hex << FrameDigest(standing.bmp);
  }
}

// With the pause setting on, Space held for one play frame opens the pause
// menu (over the backgrounds alone: the system data hides the placed
// objects while paused); the stage stands still until the decide key takes
// the choice under the cursor, "resume", and the play goes on.
TEST_F(StageBannerRun, SpaceOpensThePauseMenuAndResumeReturns) {
  system_.m_bSpacePause = 1;
  ASSERT_EQ(system_.Save("project\\data\\System.dat"), 1);
  // The play begins at frame 170, after the banners.
  const int kSpace = 175, kDecide = 195, kStop = 210;
  const auto n = [](int k) { return std::to_string(k); };
  for (const char* pIni : {kDirect3D, kDirectDraw}) {
    SCOPED_TRACE(pIni);
    const cGameRun run =
        Run(pIni, "stage data\\lumd\\c01-1.lumd\nseed 1\nkey 0x20 " + n(kSpace) + " 1\ninput 0 0 " +
                      n(kDecide) + "\ninput 0 1 1\ndump " + n(kSpace - 1) + " " + n(kSpace + 2) + " " +
                      n(kDecide - 1) + "\nstop frame " + n(kStop));
    EXPECT_EQ(run.strEnd, "stop frame " + n(kStop));
    ASSERT_EQ(run.vDigest.size(), static_cast<size_t>(kStop + 1));
    // Playing before, standing still while paused, playing after.
    EXPECT_NE(World(run.vDigest[kSpace - 2]), World(run.vDigest[kSpace - 1]));
    for (int k = kSpace; k <= kDecide; ++k)
      EXPECT_EQ(World(run.vDigest[k]), World(run.vDigest[kSpace - 1])) << k;
    int nMoved = 0;
    for (int k = kDecide + 1; k <= kStop; ++k)
      nMoved += World(run.vDigest[k]) != World(run.vDigest[kDecide]) ? 1 : 0;
    EXPECT_GT(nMoved, 0);

    // The menu stands still; its cursor points at "resume", the second row.
    const Frame before = ReadFrame(run.Frame(kSpace - 1));
    const Frame menu = ReadFrame(run.Frame(kSpace + 2));
    const Frame later = ReadFrame(run.Frame(kDecide - 1));
    ASSERT_TRUE(menu.Whole());
    EXPECT_EQ(FrameDigest(later.bmp), FrameDigest(menu.bmp));
    EXPECT_NE(FrameRegion(menu.bmp, 240, 272, 160, 64), FrameRegion(before.bmp, 240, 272, 160, 64));
    int nCursorY = -1;
    for (int y = 256; y < 352 && nCursorY < 0; ++y)
      for (int x = 200; x < 320; ++x)
        if (Mismatches(menu, accessory_, 64, 0, 16, 16, x, y) == 0) {
          nCursorY = y;
          break;
        }
    EXPECT_EQ(nCursorY, 272 + 16);
  }
}

}  // namespace
}  // namespace qvtest
