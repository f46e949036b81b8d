// The Ogg player's sound on the system's wave output: a few buffers queued
// on the wave mapper, their completion signalled on an event the player's
// thread waits on.
#include <windows.h>
// The multimedia declarations need the types of <windows.h> first.
#include <mmsystem.h>

#include <array>
#include <cstring>
#include <vector>

#include "framework/sound/vox/vox_out.h"

namespace {

// Four buffers of up to 4096 frames: a third of a second queued at 44.1 kHz.
const int kBuffers = 4;
// A device that stops signalling is looked at again this often.
const DWORD kWaitMs = 200;

class cWaveOut : public iVoxOut {
 public:
  cWaveOut() { m_hEvent = CreateEventA(nullptr, FALSE, FALSE, nullptr); }
  ~cWaveOut() override {
    Close();
    if (m_hEvent != nullptr) CloseHandle(m_hEvent);
  }

  bool Open(int nChannels, int nRate) override {
    Close();
    if (m_hEvent == nullptr) return false;
    WAVEFORMATEX fmt = {};
    fmt.wFormatTag = WAVE_FORMAT_PCM;
    fmt.nChannels = static_cast<WORD>(nChannels);
    fmt.nSamplesPerSec = static_cast<DWORD>(nRate);
    fmt.wBitsPerSample = 16;
    fmt.nBlockAlign = static_cast<WORD>(nChannels * 2);
    fmt.nAvgBytesPerSec = fmt.nSamplesPerSec * fmt.nBlockAlign;
    if (waveOutOpen(&m_hWave, WAVE_MAPPER, &fmt, reinterpret_cast<DWORD_PTR>(m_hEvent), 0, CALLBACK_EVENT) !=
        MMSYSERR_NOERROR) {
      m_hWave = nullptr;
      return false;
    }
    m_nFrameBytes = fmt.nBlockAlign;
    for (int i = 0; i < kBuffers; ++i) {
      m_aData[i].resize(kMaxWriteFrames * m_nFrameBytes);
      WAVEHDR& h = m_aHeaders[i];
      h = WAVEHDR();
      h.lpData = reinterpret_cast<LPSTR>(m_aData[i].data());
      h.dwBufferLength = static_cast<DWORD>(m_aData[i].size());
      if (waveOutPrepareHeader(m_hWave, &h, sizeof(h)) != MMSYSERR_NOERROR) {
        Close();
        return false;
      }
      // A prepared buffer that was never written counts as played.
      h.dwFlags |= WHDR_DONE;
    }
    return true;
  }

  bool Write(const int16_t* p, size_t nFrames, const sVoxCancel& cancel) override {
    if (m_hWave == nullptr || nFrames == 0) return m_hWave != nullptr;
    if (nFrames > kMaxWriteFrames) nFrames = kMaxWriteFrames;
    for (;;) {
      if (cancel.IsSet()) return false;
      for (WAVEHDR& h : m_aHeaders) {
        if (!IsDone(h)) continue;
        const size_t nBytes = nFrames * m_nFrameBytes;
        std::memcpy(h.lpData, p, nBytes);
        h.dwBufferLength = static_cast<DWORD>(nBytes);
        h.dwFlags &= ~static_cast<DWORD>(WHDR_DONE);
        if (waveOutWrite(m_hWave, &h, sizeof(h)) != MMSYSERR_NOERROR) {
          // A device that takes nothing more plays nothing more.
          h.dwFlags |= WHDR_DONE;
          return false;
        }
        return true;
      }
      WaitForSingleObject(m_hEvent, kWaitMs);
    }
  }

  bool Drain(const sVoxCancel& cancel) override {
    if (m_hWave == nullptr) return true;
    for (;;) {
      if (cancel.IsSet()) return false;
      bool bAllDone = true;
      for (const WAVEHDR& h : m_aHeaders) bAllDone = bAllDone && IsDone(h);
      if (bAllDone) return true;
      WaitForSingleObject(m_hEvent, kWaitMs);
    }
  }

  void Wake() override {
    if (m_hEvent != nullptr) SetEvent(m_hEvent);
  }

  void Close() override {
    if (m_hWave == nullptr) return;
    waveOutReset(m_hWave);
    for (WAVEHDR& h : m_aHeaders) {
      if (h.dwFlags & WHDR_PREPARED) waveOutUnprepareHeader(m_hWave, &h, sizeof(h));
      h = WAVEHDR();
    }
    waveOutClose(m_hWave);
    m_hWave = nullptr;
  }

 private:
  // The device's own thread sets the flag.
  static bool IsDone(const WAVEHDR& h) {
    return (static_cast<const volatile DWORD&>(h.dwFlags) & WHDR_DONE) != 0;
  }

  HWAVEOUT m_hWave = nullptr;
  HANDLE m_hEvent = nullptr;
  std::array<WAVEHDR, kBuffers> m_aHeaders{};
  std::array<std::vector<uint8_t>, kBuffers> m_aData;
  size_t m_nFrameBytes = 0;
};

}  // namespace

std::unique_ptr<iVoxOut> CreateWaveOut() {
  return std::unique_ptr<iVoxOut>(new cWaveOut());
}
