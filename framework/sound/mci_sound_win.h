// The editor's sound preview through the Media Control Interface: a small
// table of MCI devices, each opened on one file ("waveaudio" for WAV,
// "sequencer" for MIDI); a preview re-opens slot 0 on the chosen file and
// plays it. Failures go to the error log and the results; no box is shown.
// Used on the editor's user-interface thread only.
#pragma once

#include <windows.h>
// The multimedia declarations need the types of <windows.h> first.
#include <mmsystem.h>

#include <cstdint>
#include <string>
#include <vector>

// How a player sends its MCI commands: the system's mciSendCommandA, or a
// test's recording device.
typedef MCIERROR(WINAPI* MciSendFn)(MCIDEVICEID wDevice, UINT uMsg, DWORD_PTR dwFlags, DWORD_PTR dwParam);

class cMciSound {
 public:
  explicit cMciSound(MciSendFn pfnSend = mciSendCommandA) : m_pfnSend(pfnSend) {}
  ~cMciSound();
  cMciSound(const cMciSound&) = delete;
  cMciSound& operator=(const cMciSound&) = delete;

  // Enables the player; until then (and after Term) nothing is done.
  void Init();
  // Closes every device, then opens one slot per path (the list ends with
  // a null entry) on a device of the type; a slot whose file does not open
  // stays empty. False when the table cannot be made; true when not
  // enabled.
  bool Open(const char* pType, const char* const* ppPaths);
  // Stops, then opens the slot's device of the type on the file ("sequencer"
  // first closes every device: the system has one sequencer). True when it
  // is open; false (with an error-log line) when it did not open or the
  // slot is outside the table.
  bool ChangeSound(int nSlot, const char* pType, const char* pPath);
  // Stops the slot that plays and plays the slot, from the position
  // unless bNoFrom, telling hWnd when done with bNotify.
  void Play(HWND hWnd, int nSlot, uint32_t bNotify, uint32_t bNoFrom, uint32_t nFrom);
  // Stops (and rewinds) the slot that plays, or pauses it with bPause.
  void Stop(uint32_t bPause);
  // Closes every device and empties the table.
  void CloseAll();
  // CloseAll, and disabled.
  void Term();
  // Plays the file in the slot from the position: a WAV file ("wav",
  // "WAV") on the wave device, a MIDI file ("mid", "MID", taken as "mid")
  // on the sequencer, telling hWnd when it is done. 1 when it plays (or
  // when not enabled), 0 for another extension or a file that did not
  // open. The caller's path is left as it was.
  int PlayFile(HWND hWnd, int nSlot, const char* pPath, uint32_t nFrom);

  bool IsEnabled() const { return m_bEnabled != 0; }
  int PlayingSlot() const { return m_nPlaying; }
  int SlotCount() const { return static_cast<int>(m_vSlots.size()); }
  // The slot's device id, 0 when it holds none.
  MCIDEVICEID DeviceId(int nSlot) const;

 private:
  struct sSlot {
    MCIDEVICEID wDevice = 0;
    std::string strType;
    std::string strPath;
  };
  bool CheckSlot(int nSlot);
  bool OpenSlot(sSlot& slot);
  void CloseSlot(sSlot& slot);

  MciSendFn m_pfnSend;
  uint32_t m_bEnabled = 0;
  std::vector<sSlot> m_vSlots;
  int m_nPlaying = -1;
};

// The editor's player.
extern cMciSound g_MciSound;
