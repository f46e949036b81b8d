// Recorders for the editor's seams: the stage editor window's calls
// (editor/shell/stage_edit_host.h) and the sound previews
// (framework/sound/sound_preview.h). Each puts itself in place for its lifetime
// and notes every call as one line of text, e.g. "PushUndo 2",
// "ApplyCharaData", "StopMusic", "PlayWave 0 wave\\hit.wav".
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "editor/shell/stage_edit_host.h"
#include "framework/sound/sound_preview.h"

namespace qvtest {

// Takes the place of the host set before it and keeps its calls as text until Take. Each one puts
// back just the host it replaced, so nested recorders must end in reverse order.
class RecordingStageEditHost : public iStageEditHost {
 public:
  RecordingStageEditHost() { m_pOld = SetStageEditHost(this); }
  ~RecordingStageEditHost() override { SetStageEditHost(m_pOld); }
  RecordingStageEditHost(const RecordingStageEditHost&) = delete;
  RecordingStageEditHost& operator=(const RecordingStageEditHost&) = delete;

  void PushUndo(int nMask) override { m_vCall.push_back("PushUndo " + std::to_string(nMask)); }
  void ApplyBlockData() override { m_vCall.push_back("ApplyBlockData"); }
  void ApplyCharaData() override { m_vCall.push_back("ApplyCharaData"); }
  void ApplyItemData() override { m_vCall.push_back("ApplyItemData"); }
  void OnDatabaseChanged() override { m_vCall.push_back("OnDatabaseChanged"); }
  void Repaint() override { m_vCall.push_back("Repaint"); }
  void ForwardCommand(uint16_t wId) override { m_vCall.push_back("ForwardCommand " + std::to_string(wId)); }
  void OnSpaceKey() override { m_vCall.push_back("OnSpaceKey"); }

  // The calls since the last Take.
  std::vector<std::string> Take() {
    // Swapping with an empty vector empties m_vCall as it hands the lines out, so a second Take
    // with no call in between is empty.
    std::vector<std::string> v;
    v.swap(m_vCall);
    return v;
  }

 private:
  iStageEditHost* m_pOld;
  std::vector<std::string> m_vCall;
};

// Nests like the recorder above. The calls that return a result answer m_nAnswer, which a test
// sets beforehand to see how its caller takes a failure.
class RecordingSoundPreview : public iSoundPreview {
 public:
  RecordingSoundPreview() { m_pOld = SetSoundPreview(this); }
  ~RecordingSoundPreview() override { SetSoundPreview(m_pOld); }
  RecordingSoundPreview(const RecordingSoundPreview&) = delete;
  RecordingSoundPreview& operator=(const RecordingSoundPreview&) = delete;

  int SetMusicSlot(int nSlot, const char* pPath, uint32_t nVolume) override {
    // pPath is joined to a std::string, so it must not be null.
    m_vCall.push_back("SetMusicSlot " + std::to_string(nSlot) + " " + pPath + " " + std::to_string(nVolume));
    return m_nAnswer;
  }
  int PlayMusic(int nChannel, int nSlot, uint32_t bLoop, uint32_t bForce) override {
    m_vCall.push_back("PlayMusic " + std::to_string(nChannel) + " " + std::to_string(nSlot) + " " +
                      std::to_string(bLoop) + " " + std::to_string(bForce));
    return m_nAnswer;
  }
  void StopMusic() override { m_vCall.push_back("StopMusic"); }
  int PlayWave(void*, int nSlot, const char* pPath, uint32_t nFrom) override {
    // The start is noted only when it is not 0: slot 2 with a.wav gives "PlayWave 2 a.wav", and
    // from 500 it gives "PlayWave 2 a.wav from 500". The unnamed first argument is not noted.
    m_vCall.push_back("PlayWave " + std::to_string(nSlot) + " " + pPath +
                      (nFrom != 0 ? " from " + std::to_string(nFrom) : std::string()));
    return m_nAnswer;
  }

  std::vector<std::string> Take() {
    std::vector<std::string> v;
    v.swap(m_vCall);
    return v;
  }
  // What the play calls answer (1: played).
  int m_nAnswer = 1;

 private:
  iSoundPreview* m_pOld;
  std::vector<std::string> m_vCall;
};

}  // namespace qvtest
