#include "framework/sound/midi_stream.h"

#include "base/report.h"
#include "framework/sound/midi_records.h"

cMidiStream::cMidiStream(const char* pPath) : cMidiStream(pPath, CreateMidiOut()) {}

cMidiStream::cMidiStream(const char* pPath, std::unique_ptr<iMidiOut> pOut)
    : cSmf(pPath), m_pOut(std::move(pOut)) {
  if (HasImage() && m_pOut) Open();
}

cMidiStream::~cMidiStream() {
  if (!m_pOut) return;
  bool bOpen = false;
  {
    std::lock_guard<std::mutex> hold(m_lock);
    m_bClosing = true;  // messages still on their way change nothing now
    bOpen = m_bOpen;
    if (bOpen) {
      Check(m_pOut->Reset(), "Reset");
      for (sMidiBuffer& buffer : m_aBuffers) Check(m_pOut->Unprepare(buffer), "Unprepare");
      m_dwState = kStopped;
    }
  }
  // Without the lock: the message thread may be waiting for it to finish
  // its last message, and Close waits for that thread.
  const uint32_t dwError = m_pOut->Close();
  if (bOpen) Check(dwError, "Close");
}

void cMidiStream::Open() {
  for (int i = 0; i < kBufferCount; ++i) {
    m_aBuffers[i].nIndex = i;
    m_aBuffers[i].vData.assign(kBufferSize, 0);
  }
  m_nImageEnd = ImageEnd(m_vImage);
  const uint32_t dwError = m_pOut->Open(*this);
  if (dwError != 0) {
    Check(dwError, "Open");
    return;
  }
  std::lock_guard<std::mutex> hold(m_lock);
  m_bOpen = true;
  Check(m_pOut->SetTimeDivision(ImageTimeDivision(m_vImage)), "Property");
  Rewind();
  QueueNext();
}

bool cMidiStream::IsOpen() const {
  std::lock_guard<std::mutex> hold(m_lock);
  return m_bOpen;
}

uint32_t cMidiStream::State() const {
  std::lock_guard<std::mutex> hold(m_lock);
  return m_dwState;
}

void cMidiStream::Play(uint32_t bLoop) {
  std::lock_guard<std::mutex> hold(m_lock);
  if (!m_bOpen) return;
  m_bLoop = bLoop;
  PlayLocked();
}

void cMidiStream::Stop(uint32_t bPause) {
  std::lock_guard<std::mutex> hold(m_lock);
  if (m_bOpen) StopLocked(bPause);
}

void cMidiStream::PlayLocked() {
  if (m_dwState == kPlaying) return;
  Check(m_pOut->Restart(), "Restart");
  const uint32_t dwWas = m_dwState;
  m_dwState = kPlaying;
  // A paused piece goes on where it stood; a stopped one has its first
  // buffer queued and gets the second.
  if (dwWas == kStopped) QueueNext();
}

void cMidiStream::StopLocked(uint32_t bPause) {
  if (!bPause) {
    Check(m_pOut->Stop(), "Stop");
    m_dwState = kStopped;
    Rewind();
    QueueNext();  // the start waits in the stopped stream
  } else if (m_dwState == kPlaying) {
    Check(m_pOut->Pause(), "Pause");
    m_dwState = kPaused;
  }
}

void cMidiStream::Rewind() {
  m_nReadPos = kImageHeaderSize;
  m_dwPendingDelta = 0;
}

void cMidiStream::QueueNext() {
  if (m_nReadPos >= m_nImageEnd) return;
  sMidiBuffer& buffer = m_aBuffers[static_cast<size_t>(m_nNextBuffer)];
  if (m_pOut->InQueue(buffer)) return;  // its turn comes when the stream gives it back
  const sStreamFill fill =
      FillStreamBuffer(m_vImage, m_nReadPos, buffer.vData.data(), kBufferSize, m_dwPendingDelta);
  if (m_bFirstPass) {
    for (uint32_t dwLength : fill.vSkipped)
      ReportErr("Midi %s Out 長すぎるメッセージ(%u バイト)を飛ばしました", m_strFileName.c_str(), dwLength);
  }
  m_nReadPos += fill.nConsumed;
  if (fill.bEnd) m_bFirstPass = false;
  buffer.dwRecorded = fill.dwWritten;
  if (fill.dwWritten == 0) return;  // only events without records were left
  Check(m_pOut->Prepare(buffer), "Prepare");
  Check(m_pOut->Out(buffer), "Out");
  m_nNextBuffer = (m_nNextBuffer + 1) % kBufferCount;
}

void cMidiStream::Check(uint32_t dwError, const char* pCall) {
  if (dwError != 0)
    ReportErr("Midi %s %s %s", m_strFileName.c_str(), pCall, m_pOut->ErrorText(dwError).c_str());
}

void cMidiStream::OnPosition(int nBuffer, uint32_t dwOffset) {
  std::lock_guard<std::mutex> hold(m_lock);
  // A stopped piece waits for Play, whatever was still on its way.
  if (!m_bOpen || m_bClosing || m_dwState == kStopped || nBuffer < 0 || nBuffer >= kBufferCount) return;
  const sMidiBuffer& buffer = m_aBuffers[static_cast<size_t>(nBuffer)];
  if (dwOffset > buffer.dwRecorded || buffer.dwRecorded - dwOffset < midirec::kRecordSize) return;
  const uint32_t dwWord = midirec::GetWord(&buffer.vData[dwOffset + 8]);
  if ((dwWord & ~midirec::kCallback) == (midirec::kEndWord & ~midirec::kCallback)) {
    // The piece has ended: rewind, and start again when looping, unless it
    // was paused meanwhile; then the next Play starts it from the top.
    const bool bWasPlaying = m_dwState == kPlaying;
    StopLocked(0);
    if (m_bLoop && bWasPlaying) PlayLocked();
  } else {
    QueueNext();
  }
}

void cMidiStream::OnDone(int nBuffer) {
  std::lock_guard<std::mutex> hold(m_lock);
  // The buffer is free now; when its callback came before that, the refill
  // it asked for waited for this.
  if (m_bOpen && !m_bClosing && m_dwState == kPlaying && nBuffer >= 0 && nBuffer < kBufferCount) QueueNext();
}
