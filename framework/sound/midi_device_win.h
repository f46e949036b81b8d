// The system's MIDI stream device as the stream output uses it: the
// multimedia functions on the MIDI mapper. Tests put a recording device of
// their own in its place, so the output's buffers, threads and stops run
// on machines that have no MIDI output.
#pragma once

#include <windows.h>
// The multimedia declarations need the types of <windows.h> first.
#include <mmsystem.h>

class iMidiDevice {
 public:
  virtual ~iMidiDevice() = default;
  // The number of MIDI outputs.
  virtual UINT NumDevs() = 0;
  // Opens a stream on the mapper, paused, its messages posted to the thread.
  virtual MMRESULT Open(HMIDISTRM* phStream, DWORD dwThreadId) = 0;
  virtual MMRESULT SetTimeDivision(HMIDISTRM hStream, DWORD dwDivision) = 0;
  virtual MMRESULT Prepare(HMIDISTRM hStream, MIDIHDR* pHeader) = 0;
  virtual MMRESULT Out(HMIDISTRM hStream, MIDIHDR* pHeader) = 0;
  virtual MMRESULT Restart(HMIDISTRM hStream) = 0;
  virtual MMRESULT Pause(HMIDISTRM hStream) = 0;
  virtual MMRESULT Stop(HMIDISTRM hStream) = 0;
  virtual MMRESULT Reset(HMIDISTRM hStream) = 0;
  virtual MMRESULT Unprepare(HMIDISTRM hStream, MIDIHDR* pHeader) = 0;
  virtual MMRESULT Close(HMIDISTRM hStream) = 0;
  virtual MMRESULT ErrorText(MMRESULT dwError, char* pText, UINT nSize) = 0;
};

// The device new outputs open on.
iMidiDevice& MidiDevice();
// Puts a device in place of the system's for outputs made from now on;
// null puts it back.
void SetMidiDevice(iMidiDevice* pDevice);
