/*
 * Passes the stream calls on to the winmm functions and keeps the pointer that decides which
 * device new outputs use. MidiDevice gives out the current one and SetMidiDevice swaps it; an
 * output that already holds a reference stays on its old device.
 */
#include "framework/sound/midi_device_win.h"

namespace {

// The midiOut functions accept a stream handle once it is cast.
HMIDIOUT OutOf(HMIDISTRM hStream) {
  return reinterpret_cast<HMIDIOUT>(hStream);
}

class cSystemMidiDevice : public iMidiDevice {
 public:
  UINT NumDevs() override { return midiOutGetNumDevs(); }
  MMRESULT Open(HMIDISTRM* phStream, DWORD dwThreadId) override {
    // midiStreamOpen takes the device id by pointer, so it needs a variable. CALLBACK_THREAD makes
    // dwThreadId a thread id, and that thread needs its message queue before the stream posts to
    // it.
    UINT nDevice = MIDI_MAPPER;
    return midiStreamOpen(phStream, &nDevice, 1, dwThreadId, 0, CALLBACK_THREAD);
  }
  MMRESULT SetTimeDivision(HMIDISTRM hStream, DWORD dwDivision) override {
    MIDIPROPTIMEDIV prop;
    prop.cbStruct = sizeof(prop);
    prop.dwTimeDiv = dwDivision;
    return midiStreamProperty(hStream, reinterpret_cast<LPBYTE>(&prop), MIDIPROP_SET | MIDIPROP_TIMEDIV);
  }
  MMRESULT Prepare(HMIDISTRM hStream, MIDIHDR* pHeader) override {
    return midiOutPrepareHeader(OutOf(hStream), pHeader, sizeof(MIDIHDR));
  }
  MMRESULT Out(HMIDISTRM hStream, MIDIHDR* pHeader) override {
    return midiStreamOut(hStream, pHeader, sizeof(MIDIHDR));
  }
  MMRESULT Restart(HMIDISTRM hStream) override { return midiStreamRestart(hStream); }
  MMRESULT Pause(HMIDISTRM hStream) override { return midiStreamPause(hStream); }
  MMRESULT Stop(HMIDISTRM hStream) override { return midiStreamStop(hStream); }
  MMRESULT Reset(HMIDISTRM hStream) override { return midiOutReset(OutOf(hStream)); }
  MMRESULT Unprepare(HMIDISTRM hStream, MIDIHDR* pHeader) override {
    return midiOutUnprepareHeader(OutOf(hStream), pHeader, sizeof(MIDIHDR));
  }
  MMRESULT Close(HMIDISTRM hStream) override { return midiStreamClose(hStream); }
  MMRESULT ErrorText(MMRESULT dwError, char* pText, UINT nSize) override {
    return midiOutGetErrorTextA(dwError, pText, nSize);
  }
};

cSystemMidiDevice g_SystemDevice;
iMidiDevice* g_pDevice = &g_SystemDevice;

}  // namespace

iMidiDevice& MidiDevice() {
  return *g_pDevice;
}

void SetMidiDevice(iMidiDevice* pDevice) {
  // The pointer is not owned: the device must outlive the outputs made on it.
  g_pDevice = pDevice != nullptr ? pDevice : &g_SystemDevice;
}
