#include "framework/sound/vox/vox_engine.h"

#include <cmath>
#include <vector>

#include "framework/sound/vox/vox_api.h"

cVoxEngine::cVoxEngine(std::unique_ptr<iVoxOut> pOut) : m_pOut(std::move(pOut)) {
  m_thread = std::thread(&cVoxEngine::Run, this);
}

cVoxEngine::~cVoxEngine() {
  {
    std::lock_guard<std::mutex> hold(m_lock);
    StopLocked();
    m_bQuit = true;
  }
  m_pOut->Wake();
  m_wake.notify_all();
  if (m_thread.joinable()) m_thread.join();
}

bool cVoxEngine::Open(const char* pPath) {
  Stop();
  // Read outside the lock: the thread may be busy with the device.
  cVoxDecoder decoder;
  const bool bOk = decoder.OpenFile(pPath);
  {
    std::lock_guard<std::mutex> hold(m_lock);
    StopLocked();
    m_Decoder.Swap(decoder);
  }
  return bOk;
}

bool cVoxEngine::OpenBytes(std::vector<uint8_t> vBytes) {
  Stop();
  cVoxDecoder decoder;
  const bool bOk = decoder.Open(std::move(vBytes));
  {
    std::lock_guard<std::mutex> hold(m_lock);
    StopLocked();
    m_Decoder.Swap(decoder);
  }
  return bOk;
}

bool cVoxEngine::Play() {
  bool bWasPlaying = false;
  {
    std::lock_guard<std::mutex> hold(m_lock);
    bWasPlaying = StopLocked();
    if (!m_Decoder.IsOpen() || !m_Decoder.Rewind()) return false;
    m_nLoopsLeft = m_nLoop;
    m_bPlaying = true;
  }
  if (bWasPlaying) m_pOut->Wake();
  m_wake.notify_all();
  return true;
}

void cVoxEngine::Stop() {
  bool bWasPlaying = false;
  {
    std::lock_guard<std::mutex> hold(m_lock);
    bWasPlaying = StopLocked();
  }
  if (!bWasPlaying) return;
  m_pOut->Wake();
  m_wake.notify_all();
}

void cVoxEngine::Reset() {
  Stop();
  std::lock_guard<std::mutex> hold(m_lock);
  m_Decoder.Close();
  m_nLoop = 0;
  m_nLoopsLeft = 0;
  m_fVolume = 1.0f;
}

void cVoxEngine::SetLoop(uint32_t nCount) {
  std::lock_guard<std::mutex> hold(m_lock);
  m_nLoop = nCount;
  m_nLoopsLeft = nCount;
}

void cVoxEngine::SetVolume(float fVolume) {
  // NaN falls to silence.
  m_fVolume = fVolume >= 1.0f ? 1.0f : (fVolume > 0.0f ? fVolume : 0.0f);
}

bool cVoxEngine::IsPlaying() const {
  std::lock_guard<std::mutex> hold(m_lock);
  return m_bPlaying;
}

uint32_t cVoxEngine::Loop() const {
  std::lock_guard<std::mutex> hold(m_lock);
  return m_nLoop;
}

float cVoxEngine::Volume() const {
  return m_fVolume;
}

bool cVoxEngine::StopLocked() {
  const bool bWas = m_bPlaying;
  m_bPlaying = false;
  ++m_nGen;
  return bWas;
}

size_t cVoxEngine::DecodeLocked(int16_t* p, size_t nFrames) {
  size_t n = m_Decoder.Read(p, nFrames);
  // At the end of a pass the next begins, as often as the loop count says;
  // a stream that gives nothing after going back ends there.
  if (n == 0 && m_nLoopsLeft > 0 && m_Decoder.Rewind()) {
    if (m_nLoopsLeft != kVoxLoopEndless) --m_nLoopsLeft;
    n = m_Decoder.Read(p, nFrames);
  }
  const float fVolume = m_fVolume;
  if (fVolume < 1.0f) {
    const size_t nSamples = n * static_cast<size_t>(m_Decoder.Channels());
    for (size_t i = 0; i < nSamples; ++i) p[i] = static_cast<int16_t>(std::lround(p[i] * fVolume));
  }
  return n;
}

void cVoxEngine::Run() {
  std::vector<int16_t> vChunk(iVoxOut::kMaxWriteFrames * 2);
  std::unique_lock<std::mutex> lock(m_lock);
  uint64_t nGen = 0;     // the start whose piece the device plays
  bool bDevice = false;  // the device is open
  while (!m_bQuit) {
    if (!m_bPlaying || m_nGen != nGen) {
      // What played has ended: the device goes, and the next start opens
      // it again for its file's format.
      if (bDevice) {
        lock.unlock();
        m_pOut->Close();
        lock.lock();
        bDevice = false;
        continue;
      }
      if (!m_bPlaying) {
        m_wake.wait(lock, [this] { return m_bQuit || m_bPlaying; });
        continue;
      }
      nGen = m_nGen;
      const int nChannels = m_Decoder.Channels();
      const int nRate = m_Decoder.Rate();
      lock.unlock();
      bDevice = m_pOut->Open(nChannels, nRate);
      lock.lock();
      // No device: the piece plays without sound until it is stopped.
      if (!bDevice) m_wake.wait(lock, [this, nGen] { return m_bQuit || m_nGen != nGen; });
      continue;
    }
    const sVoxCancel cancel = {&m_nGen, nGen};
    const size_t nFrames = DecodeLocked(vChunk.data(), iVoxOut::kMaxWriteFrames);
    lock.unlock();
    if (nFrames == 0) {
      // The end: what is queued plays out, then the piece is over.
      const bool bDrained = m_pOut->Drain(cancel);
      lock.lock();
      if (bDrained && m_nGen == nGen) StopLocked();
      continue;
    }
    m_pOut->Write(vChunk.data(), nFrames, cancel);
    lock.lock();
  }
  lock.unlock();
  if (bDevice) m_pOut->Close();
}
