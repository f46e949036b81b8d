#include "framework/sound/midi_out_win.h"

#include <windows.h>
// The multimedia declarations need the types of <windows.h> first.
#include <mmsystem.h>

#include <map>

#include "base/report.h"
#include "framework/sound/midi_device_win.h"

namespace {

// A thread's queue is full at this many tries with 1 ms between them.
const int kPostTries = 2000;

class cMidiOutWin : public iMidiOut {
 public:
  cMidiOutWin() : m_Device(MidiDevice()) {}
  ~cMidiOutWin() override { Close(); }

  uint32_t Open(iMidiOutSink& sink) override {
    // Without an output the mapper cannot open: that open is not tried,
    // since Wine's winmm keeps damage from a failed one.
    if (m_Device.NumDevs() == 0) return MIDIERR_NODEVICE;
    if (!m_thread.Start(sink)) return MMSYSERR_NOMEM;
    const MMRESULT r = m_Device.Open(&m_hStream, m_thread.ThreadId());
    if (r != MMSYSERR_NOERROR) {
      m_hStream = nullptr;
      m_thread.End();
    }
    return r;
  }

  uint32_t SetTimeDivision(uint32_t dwDivision) override {
    return m_Device.SetTimeDivision(m_hStream, dwDivision);
  }

  uint32_t Prepare(sMidiBuffer& buffer) override {
    MIDIHDR& h = m_headers[buffer.nIndex];
    h.lpData = reinterpret_cast<LPSTR>(buffer.vData.data());
    h.dwBufferLength = static_cast<DWORD>(buffer.vData.size());
    h.dwBytesRecorded = buffer.dwRecorded;
    h.dwUser = static_cast<DWORD_PTR>(buffer.nIndex);
    // A prepared header stays prepared; preparing it again does nothing.
    h.dwFlags &= MHDR_PREPARED;
    h.lpNext = nullptr;
    h.reserved = 0;
    h.dwOffset = 0;
    return m_Device.Prepare(m_hStream, &h);
  }

  uint32_t Out(sMidiBuffer& buffer) override { return m_Device.Out(m_hStream, &m_headers[buffer.nIndex]); }

  bool InQueue(const sMidiBuffer& buffer) override {
    auto it = m_headers.find(buffer.nIndex);
    // The stream's own thread changes the flags.
    return it != m_headers.end() && (static_cast<volatile DWORD&>(it->second.dwFlags) & MHDR_INQUEUE) != 0;
  }

  uint32_t Restart() override { return m_Device.Restart(m_hStream); }
  uint32_t Pause() override { return m_Device.Pause(m_hStream); }
  uint32_t Stop() override { return m_Device.Stop(m_hStream); }
  uint32_t Reset() override { return m_Device.Reset(m_hStream); }

  uint32_t Unprepare(sMidiBuffer& buffer) override {
    auto it = m_headers.find(buffer.nIndex);
    if (it == m_headers.end()) return MMSYSERR_NOERROR;  // never prepared
    return m_Device.Unprepare(m_hStream, &it->second);
  }

  uint32_t Close() override {
    MMRESULT r = MMSYSERR_NOERROR;
    if (m_hStream != nullptr) r = m_Device.Close(m_hStream);
    m_hStream = nullptr;
    m_thread.End();
    return r;
  }

  std::string ErrorText(uint32_t dwError) override {
    char szText[MAXERRORLENGTH + 1] = {};
    if (m_Device.ErrorText(dwError, szText, sizeof(szText)) != MMSYSERR_NOERROR) {
      std::string str;
      return StrFormat(str, "MIDI error %u", dwError);
    }
    return szText;
  }

 private:
  iMidiDevice& m_Device;  // the device when the output was made, for its whole life
  HMIDISTRM m_hStream = nullptr;
  // By buffer index; a map keeps every header where the stream saw it.
  std::map<int, MIDIHDR> m_headers;
  cMidiMsgThread m_thread;
};

}  // namespace

cMidiMsgThread::~cMidiMsgThread() {
  End();
  if (m_hReady != nullptr) CloseHandle(m_hReady);
}

unsigned __stdcall cMidiMsgThread::Body(void* pArg) {
  cMidiMsgThread* pThis = static_cast<cMidiMsgThread*>(pArg);
  iMidiOutSink* pSink = pThis->m_pSink;
  MSG msg;
  PeekMessageA(&msg, nullptr, WM_USER, WM_USER, PM_NOREMOVE);  // makes the queue
  SetEvent(pThis->m_hReady);
  while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
    const MIDIHDR* pHeader = reinterpret_cast<const MIDIHDR*>(msg.lParam);
    if (pHeader == nullptr) continue;
    if (msg.message == MM_MOM_POSITIONCB) {
      pSink->OnPosition(static_cast<int>(pHeader->dwUser), pHeader->dwOffset);
    } else if (msg.message == MM_MOM_DONE) {
      pSink->OnDone(static_cast<int>(pHeader->dwUser));
    }
  }
  return 0;
}

bool cMidiMsgThread::Start(iMidiOutSink& sink) {
  if (!m_thread.IsEmpty()) return false;
  if (m_hReady == nullptr) m_hReady = CreateEventA(nullptr, FALSE, FALSE, nullptr);
  if (m_hReady == nullptr) return false;
  m_pSink = &sink;
  if (!m_thread.Start(Body, this)) return false;
  WaitForSingleObject(m_hReady, INFINITE);
  return true;
}

void cMidiMsgThread::End() {
  if (m_thread.IsEmpty()) return;
  // A posted quit comes after every message posted before it.
  for (int i = 0; i < kPostTries && !PostThreadMessageA(m_thread.ThreadId(), WM_QUIT, 0, 0); ++i) Sleep(1);
  m_thread.Wait();
}

std::unique_ptr<iMidiOut> CreateMidiOut() {
  return std::unique_ptr<iMidiOut>(new cMidiOutWin());
}
