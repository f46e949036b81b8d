// The MIDI stream output on the system's multimedia functions: a stream on
// the MIDI mapper whose messages go to a thread of its own.
#pragma once

#include <cstdint>

#include "framework/program/thread_win.h"
#include "framework/sound/midi_out.h"

// The message thread of one stream: it hands the stream's position and
// buffer-done messages to a sink, in order, until it is ended.
class cMidiMsgThread {
 public:
  cMidiMsgThread() = default;
  ~cMidiMsgThread();
  cMidiMsgThread(const cMidiMsgThread&) = delete;
  cMidiMsgThread& operator=(const cMidiMsgThread&) = delete;

  // Starts the thread and waits until its message queue exists, so that
  // the stream can post to it: true, or false with no thread.
  bool Start(iMidiOutSink& sink);
  // Lets the thread handle every message posted before, then joins it.
  void End();
  bool IsRunning() const { return !m_thread.IsEmpty(); }
  uint32_t ThreadId() const { return m_thread.ThreadId(); }

 private:
  static unsigned __stdcall Body(void* pArg);

  cThread m_thread;
  iMidiOutSink* m_pSink = nullptr;
  HANDLE m_hReady = nullptr;  // set once the thread's queue exists
};
