// Sound effects through DirectSound: one primary buffer in a fixed format,
// and per effect one or more static secondary buffers sharing one copy of
// its sound, played in turn so that an effect can overlap itself.
//
// Without DirectSound (before DS_Init, or after it failed) every call does
// nothing and reports success. An entry whose file could not be made into
// a buffer keeps an array of null buffers and a count of 0: playing it does
// nothing, and DSCreate does not try it again.
//
// All calls run on the main thread, except PlayCursorSE and DSSetVolume,
// which the menus call on the game thread on buffers that exist.
#pragma once

#include <windows.h>
// After windows.h, which they need.
#include <dsound.h>
#include <mmsystem.h>

#include <cstdint>
#include <vector>

#include "game/graphics/sound_table.h"
#include "game/graphics/wav_parse.h"

// One sound effect: buffer 0 holds the sound, buffers 1 to nCount - 1 are
// duplicates of it; nNext is the one the next play uses.
struct DSSOUNDDATA {
  char szName[260];
  IDirectSoundBuffer** ppBuffer;
  int32_t nCount;
  int32_t nNext;
};

// The main window's sound-effect table, by sound-effect number.
extern std::vector<DSSOUNDDATA> g_vSound;

extern IDirectSound* g_lpDS;
extern IDirectSoundBuffer* g_lpDSPrimary;

// Opens the default device at priority level for hWnd with a primary buffer
// of PCM at the given rate, bits and channels: false after an error-log line
// when DirectSound cannot be had.
bool DS_Init(HWND hWnd, int nSamplesPerSec, int nBitsPerSample, int nChannels);
// Makes every entry of vSound that has no buffer array from its description
// (same index; entries without one stay as they are), at nVolume, or at the
// description's volume when nVolume is 0. Remembers the table. Always 1:
// an entry that failed stays silent.
int DSCreate(std::vector<DSSOUNDDATA>& vSound, const std::vector<DSSOUNDDESC>& vDesc, int nVolume);
// Makes one entry: nCount buffers (at least 1) playing pFile, at nVolume
// unless it is 0. On failure whatever was made is released again and the
// entry is left failed.
bool DSCreateBuffer(DSSOUNDDATA* pEntry, const char* pFile, int nCount, int nVolume);
// A static secondary buffer holding the sound of pFile.
bool DSLoadWav(IDirectSoundBuffer*& pBuffer, const char* pFile);
// Reads a WAV file through the platform's files (a refused one gets its
// report line): true with the sound in wav.
bool LoadWav(const char* pFile, WAVDATA& wav);
void FreeWav(WAVDATA& wav);
bool DSDuplicate(IDirectSoundBuffer*& pBuffer, IDirectSoundBuffer* pSource);
// Plays the entry once from its start, on its next buffer in turn.
void DSPlay(DSSOUNDDATA* pEntry, DWORD dwFlags);
// Sets the volume of buffer nIndex of the entry (added to its current one
// with bRelative), held to -10000 ... 0: the volume set, 0 when none was.
int DSSetVolume(DSSOUNDDATA* pEntry, int nIndex, int nVolume, int bRelative);
// The volume of buffer nIndex of the entry; 0 when there is none.
int DSGetVolume(DSSOUNDDATA* pEntry, int nIndex);
// The menus' cursor sound: entry n of the table DSCreate was given, once
// for each direction pair of the repeat-filtered input bits whose mask bit
// is set (mask bit 0: bits 0-1, mask bit 1: bits 2-3).
void PlayCursorSE(uint32_t nInput, uint32_t nMask, int n);
void DSReleaseBuffer(DSSOUNDDATA* pEntry);
// Releases every entry of the table DSCreate was given, the primary buffer
// and DirectSound.
void DSRelease();
