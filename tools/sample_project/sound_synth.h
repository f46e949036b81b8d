// Sound made by code: tones of square, triangle or noise waves with a
// frequency sweep and a volume envelope, mixed in whole numbers so that
// every build machine makes the same samples, and the PCM WAV files that
// carry them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The format the game's sound-effect player mixes in.
const int kEffectRate = 22050;

enum eWave { kSquare, kTriangle, kNoise };

// One tone: a wave sweeping from nStartHz to nEndHz in nMillis, at nVolume
// (0 to 100), fading out linearly when bFade is set.
struct cTone {
  eWave wave;
  int nStartHz;
  int nEndHz;
  int nMillis;
  int nVolume;
  bool bFade;
};

// Signed 16-bit samples of tones played one after the other.
std::vector<int16_t> SynthTones(const std::vector<cTone>& tones, int nRate);

// Adds one tone into samples from nStart on (the buffer grows to fit).
void MixTone(std::vector<int32_t>& mix, size_t nStart, const cTone& tone, int nRate, uint32_t& noiseState);

// A PCM WAV file: "RIFF" "WAVE", a 16-byte "fmt " chunk, the "data" chunk.
// 8-bit files hold unsigned samples (128 silence), 16-bit ones signed.
std::string EncodeWav(const std::vector<int16_t>& samples, int nRate, int nBits);

// The sound effects of the sample project, by file name under "wave\\".
struct cEffectSound {
  const char* pFile;  // e.g. "wave\\Cursor.wav"
  std::vector<cTone> tones;
};
// The 17 built-in sound effects of the system data, in its order.
const std::vector<cEffectSound>& SystemSounds();
// The sounds of the Sound database, from entry 1 on, and "wave\\free.wav"
// that the editor opens its preview device with.
const std::vector<cEffectSound>& DatabaseSounds();
const cEffectSound& FreeSound();
