// A sound sink for the tests that writes down the number of every effect
// played. While it lives it is the sink in force (PlaySE).
//
//   qvtest::cRecordingSoundSink sounds;
//   PlayDbSE(3);
//   // sounds.m_vPlayed: {19}
#pragma once

#include <vector>

#include "game/shell/sound_requests.h"

namespace qvtest {

class cRecordingSoundSink : public cSoundSink {
 public:
  cRecordingSoundSink() : m_pPrevious(g_pSoundSink) { g_pSoundSink = this; }
  ~cRecordingSoundSink() override { g_pSoundSink = m_pPrevious; }
  cRecordingSoundSink(const cRecordingSoundSink&) = delete;
  cRecordingSoundSink& operator=(const cRecordingSoundSink&) = delete;

  int PlaySE(int nSound) override {
    m_vPlayed.push_back(nSound);
    return 0;
  }

  std::vector<int> m_vPlayed;

 private:
  cSoundSink* m_pPrevious;
};

}  // namespace qvtest
