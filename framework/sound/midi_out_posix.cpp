// Natively there is no MIDI output: every stream fails to open, and the
// player stays silent.
#include "framework/sound/midi_out.h"

namespace {

// The multimedia error code for "no device driver".
const uint32_t kNoDriver = 6;

class cNoMidiOut : public iMidiOut {
 public:
  uint32_t Open(iMidiOutSink&) override { return kNoDriver; }
  uint32_t SetTimeDivision(uint32_t) override { return kNoDriver; }
  uint32_t Prepare(sMidiBuffer&) override { return kNoDriver; }
  uint32_t Out(sMidiBuffer&) override { return kNoDriver; }
  bool InQueue(const sMidiBuffer&) override { return false; }
  uint32_t Restart() override { return kNoDriver; }
  uint32_t Pause() override { return kNoDriver; }
  uint32_t Stop() override { return kNoDriver; }
  uint32_t Reset() override { return kNoDriver; }
  uint32_t Unprepare(sMidiBuffer&) override { return kNoDriver; }
  uint32_t Close() override { return 0; }
  std::string ErrorText(uint32_t) override { return "no MIDI output"; }
};

}  // namespace

std::unique_ptr<iMidiOut> CreateMidiOut() {
  return std::unique_ptr<iMidiOut>(new cNoMidiOut());
}
