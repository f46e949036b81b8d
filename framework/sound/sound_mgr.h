// The background music of both programs. Music is addressed by slot: a
// slot holds a path and a volume, its kind (Ogg Vorbis or standard MIDI)
// decided by the path's extension when it is set, and it is played on a
// channel. Ogg goes to the Ogg player (Vox.dll), MIDI to the outside MIDI
// library when it opened its device at Init, else to the own MIDI stream
// players; only one piece sounds at a time.
//
// Each program has one manager (g_SoundMgr, framework/sound/sound_mgr_win.h),
// used on one thread: the editor's user-interface thread, the game's main
// thread.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/sound/midi_stream_table.h"
#include "framework/sound/music_slots.h"

// The Ogg player the manager drives (cVoxPlayer on Vox.dll).
class iOggPlayer {
 public:
  virtual ~iOggPlayer() = default;
  // Loads the library: 1, or 0 after telling the user "oggの初期化に失敗！".
  virtual int Load() = 0;
  // One player object per channel (those held before are released): 1
  // when all exist.
  virtual int Create(int nCount) = 0;
  // Stops what plays and plays the slot's file on the channel, endlessly
  // with bLoop, at nVolume (0 to 100): 1 when it started.
  virtual int Play(int nChannel, const sOggSlot* pSlot, uint32_t bLoop, uint32_t nVolume) = 0;
  virtual void Stop() = 0;
  // Every object released and the library unloaded.
  virtual void Release() = 0;
};

// The outside MIDI library the manager prefers (cMidiPlayer on
// GuruGuruSMF4.dll).
class iMidiLibPlayer {
 public:
  virtual ~iMidiLibPlayer() = default;
  // Loads the library and opens its device (DirectMusic's with the flag):
  // 1 when both worked.
  virtual int Open(uint32_t bDirectMusic) = 0;
  // Pauses what plays and plays the slot's file under the list id: 1 when
  // it started.
  virtual int Play(int nListId, const sMidiSlot* pSlot, uint32_t bLoop, uint32_t nVolume) = 0;
  // Pauses with bPause, else stops.
  virtual void Stop(uint32_t bPause) = 0;
  // Closes the device and unloads the library.
  virtual void Unload() = 0;
};

class cSoundMgr {
 public:
  // What a slot or a channel holds.
  enum : int32_t { kNone = 0, kOgg = 1, kMidi = 2 };

  // The own MIDI stream players play on what pMidiOut makes.
  cSoundMgr(std::unique_ptr<iOggPlayer> pOgg, std::unique_ptr<iMidiLibPlayer> pMidiLib,
            cMidiStreamTable::OutFactory pMidiOut);
  ~cSoundMgr();
  cSoundMgr(const cSoundMgr&) = delete;
  cSoundMgr& operator=(const cSoundMgr&) = delete;

  // Sets up nChannels channels over the program's slot tables (nSlots
  // slots each), asking the outside MIDI library for DirectMusic's device
  // with bDirectMusic: 1, or 0 when the Ogg player could not be loaded
  // (the user was told; MIDI still plays). A manager set up before is
  // shut down first.
  int Init(int nChannels, sOggSlot* pOggSlots, sMidiSlot* pMidiSlots, int nSlots, uint32_t bDirectMusic);
  // Makes the players of nChannels channels: 1.
  int SetChannels(int nChannels);
  // Gives the slot a file and a volume: 1 when its extension says Ogg
  // ("ogg", "OGG") or MIDI ("mid", "MID"; stored as "mid"), 0 when it says
  // neither (the file is then tried as Ogg, then as MIDI) or the path has
  // no extension (the slot is emptied) or is too long (the same, with a
  // report line). 1 when not set up.
  int SetSlot(int nSlot, const char* pPath, uint32_t nVolume);
  // Plays the slot on the channel: 1 when it plays, or when the slot is
  // the one last asked for and bForce is 0 (nothing is done then), or when
  // not set up; 0 with all music stopped when nothing could be played.
  int Play(int nChannel, int nSlot, uint32_t bLoop, uint32_t bForce);
  // Stops all music (MIDI rewinds to its start); the slot stays the one
  // last asked for.
  void Stop();
  // Releases the players and the libraries. Safe twice.
  void Term();

  bool IsInit() const { return m_bInit != 0; }
  // The outside MIDI library plays the MIDI music.
  bool UsesMidiLib() const { return m_bMidiLib != 0; }
  bool HasOgg() const { return m_bOgg != 0; }
  int CurrentSlot() const { return m_nCurrent; }
  // kNone, kOgg or kMidi; kNone outside the tables.
  int32_t SlotKind(int nSlot) const;
  int32_t ChannelKind(int nChannel) const;
  cMidiStreamTable& Streams() { return m_Streams; }

 private:
  bool CheckSlot(int nSlot);
  bool CheckChannel(int nChannel);
  int PlayOgg(int nChannel, int nSlot, uint32_t bLoop);
  int PlayMidi(int nChannel, int nSlot, uint32_t bLoop);
  void StopMidi();
  void ClearSlot(int nSlot);

  uint32_t m_bInit = 0;
  std::unique_ptr<iOggPlayer> m_pOgg;
  uint32_t m_bOgg = 0;  // the Ogg player is loaded
  sOggSlot* m_pOggSlots = nullptr;
  uint32_t m_bMidiLib = 0;
  std::unique_ptr<iMidiLibPlayer> m_pMidiLib;
  cMidiStreamTable m_Streams;
  sMidiSlot* m_pMidiSlots = nullptr;
  int32_t m_nCurrent = -1;
  std::vector<int32_t> m_vSlotKind;
  std::vector<int32_t> m_vChannelKind;
};
