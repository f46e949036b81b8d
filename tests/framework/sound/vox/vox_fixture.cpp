/*
 * Gives the player's tests reference PCM and a sound output that records instead of sounding. A
 * test hands a shared sink to RecordingOut and the result to the player, whose calls then land in
 * the sink as text and samples. The sink's one mutex guards that record, and its condition
 * variable wakes both a waiting test and a held Write. Open has to come before Write, since it
 * sets the channel count that sizes the copy.
 */
#include "tests/framework/sound/vox/vox_fixture.h"

#include <cstdlib>

#include "tests/support/temp_dir.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

namespace qvtest {

std::string VoxMusic(const char* pName) {
  return std::string(QV_VOX_MUSIC) + "/" + pName;
}

sPcm DecodeDirectly(const std::string& strPath) {
  const std::string bytes = ReadFileBytes(strPath);
  sPcm pcm;
  short* pOut = nullptr;
  const int nFrames =
      stb_vorbis_decode_memory(reinterpret_cast<const unsigned char*>(bytes.data()),
                               static_cast<int>(bytes.size()), &pcm.nChannels, &pcm.nRate, &pOut);
  // The decoder counts frames, so 100 stereo frames are 200 samples; a failed decode returns a
  // negative count and leaves vSamples empty.
  if (nFrames > 0) pcm.vSamples.assign(pOut, pOut + static_cast<size_t>(nFrames) * pcm.nChannels);
  std::free(pOut);
  return pcm;
}

namespace {

class cRecordingOut : public iVoxOut {
 public:
  explicit cRecordingOut(std::shared_ptr<sVoxSink> pSink) : m_pSink(std::move(pSink)) {}

  bool Open(int nChannels, int nRate) override {
    std::lock_guard<std::mutex> hold(m_pSink->lock);
    m_pSink->vCalls.push_back("Open " + std::to_string(nChannels) + " " + std::to_string(nRate));
    m_pSink->bOpen = !m_pSink->bNoDevice;
    m_nChannels = nChannels;
    m_pSink->changed.notify_all();
    return m_pSink->bOpen;
  }
  bool Write(const int16_t* p, size_t nFrames, const sVoxCancel& cancel) override {
    std::unique_lock<std::mutex> hold(m_pSink->lock);
    EXPECT_TRUE(m_pSink->bOpen);
    EXPECT_LE(nFrames, kMaxWriteFrames);
    sVoxSink& s = *m_pSink;
    // The limit is in frames but vPcm holds samples, and it is tested before the copy: with a
    // limit of 1 the first Write goes in whole and the next one waits.
    if (s.nBlockAfter != 0 && s.vPcm.size() >= s.nBlockAfter * static_cast<size_t>(m_nChannels)) {
      s.bBlocked = true;
      s.changed.notify_all();
      // Waiting gives up the lock, which Wake needs; a wake without a cancel only tests the
      // condition again.
      s.changed.wait(hold, [&] { return cancel.IsSet(); });
      s.bBlocked = false;
      return false;
    }
    s.vPcm.insert(s.vPcm.end(), p, p + nFrames * static_cast<size_t>(m_nChannels));
    s.changed.notify_all();
    return true;
  }
  bool Drain(const sVoxCancel&) override {
    std::lock_guard<std::mutex> hold(m_pSink->lock);
    m_pSink->vCalls.push_back("Drain");
    return true;
  }
  void Wake() override {
    // Under the sink's lock, so that a waiting Write cannot miss it.
    std::lock_guard<std::mutex> hold(m_pSink->lock);
    m_pSink->changed.notify_all();
  }
  void Close() override {
    std::lock_guard<std::mutex> hold(m_pSink->lock);
    m_pSink->vCalls.push_back("Close");
    m_pSink->bOpen = false;
    m_pSink->changed.notify_all();
  }

 private:
  std::shared_ptr<sVoxSink> m_pSink;
  int m_nChannels = 1;
};

}  // namespace

std::unique_ptr<iVoxOut> RecordingOut(std::shared_ptr<sVoxSink> pSink) {
  return std::unique_ptr<iVoxOut>(new cRecordingOut(std::move(pSink)));
}

std::vector<int16_t> Repeated(const std::vector<int16_t>& v, int nTimes) {
  std::vector<int16_t> out;
  for (int i = 0; i < nTimes; ++i) out.insert(out.end(), v.begin(), v.end());
  return out;
}

}  // namespace qvtest
