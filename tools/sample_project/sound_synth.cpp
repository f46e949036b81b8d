/*
 * Turns short lists of tones into 16-bit samples and packs samples into mono WAV data. SynthTones
 * lets MixTone add each tone at the current end of a 32-bit mix, then limits the sum to 16 bits;
 * EncodeWav puts the header in front and converts to 8 bits where asked. The waveforms use integer
 * arithmetic and a fixed noise seed, so the same tones give the same samples on every run. The
 * sound lists at the end are the fixed material for this path.
 */
#include "tools/sample_project/sound_synth.h"

#include <algorithm>

#include "tools/sample_project/byte_order.h"

namespace {

// Full scale of one tone at volume 100.
const int32_t kAmplitude = 12000;

// A 15-bit noise register, stepped once per wave cycle half.
int32_t NoiseStep(uint32_t& state) {
  // The two lowest bits are combined and the result enters at bit 14. The state must never be 0,
  // since it would then stay 0 and the noise would fall silent. From 1 the next state is 0x4000,
  // whose low bit is 0, so the result is -1.
  uint32_t bit = (state ^ (state >> 1)) & 1;
  state = (state >> 1) | (bit << 14);
  return (state & 1) ? 1 : -1;
}

}  // namespace

// Adds to what the mix already holds, so tones may overlap when a caller picks the same start. The
// caller owns noiseState, which lets the noise run on from one tone to the next.
void MixTone(std::vector<int32_t>& mix, size_t nStart, const cTone& tone, int nRate, uint32_t& noiseState) {
  const int64_t n = int64_t(tone.nMillis) * nRate / 1000;
  // Also protects the divisions by n further down.
  if (n <= 0) return;
  if (mix.size() < nStart + static_cast<size_t>(n)) mix.resize(nStart + static_cast<size_t>(n), 0);
  // The phase counts wave cycles in units of 1/65536.
  uint32_t phase = 0;
  int32_t noise = 1;
  for (int64_t i = 0; i < n; ++i) {
    // The pitch glides in a straight line: from 880 to 1320 Hz it stands at 1100 halfway through.
    int64_t hz = tone.nStartHz + (int64_t(tone.nEndHz) - tone.nStartHz) * i / n;
    uint32_t previous = phase;
    // At 22050 samples a second, 440 Hz advances the phase by 1307 per sample. The low 16 bits are
    // the place within the cycle, so overflow of the whole counter does no harm.
    phase += static_cast<uint32_t>(hz * 65536 / nRate);
    int32_t v;  // -32768 to 32767
    switch (tone.wave) {
      case kSquare:
        v = (phase & 0x8000) ? 32767 : -32768;
        break;
      case kTriangle: {
        int32_t p = static_cast<int32_t>(phase & 0xFFFF);
        // Rises from -32768 at p = 0 through 0 at 0x4000, and falls again from 32767 at 0x8000.
        v = p < 0x8000 ? p * 2 - 32768 : 32767 - (p - 0x8000) * 2;
        break;
      }
      default:
        // Bit 15 flips every half cycle, so the tone's frequency sets how fast the noise changes.
        if ((previous ^ phase) & 0x8000) noise = NoiseStep(noiseState);
        v = noise * 32767;
        break;
    }
    int64_t amp = int64_t(kAmplitude) * tone.nVolume / 100;
    if (tone.bFade) amp = amp * (n - i) / n;
    // A short ramp at both ends keeps the tone from clicking.
    const int64_t kRamp = std::min<int64_t>(n / 2, nRate / 500);
    // The ramp lasts 2 ms, or half of a very short tone, so the two ends never overlap. With a
    // ramp of 0 neither condition holds and nothing is divided by it.
    if (i < kRamp) amp = amp * i / kRamp;
    if (n - 1 - i < kRamp) amp = amp * (n - 1 - i) / kRamp;
    // A tone at volume 100 peaks near 12000, so two together still fit 16 bits and a third can
    // reach the limit in SynthTones.
    mix[nStart + static_cast<size_t>(i)] += static_cast<int32_t>(v * amp / 32768);
  }
}

std::vector<int16_t> SynthTones(const std::vector<cTone>& tones, int nRate) {
  std::vector<int32_t> mix;
  uint32_t noise = 0x4A5B;
  size_t nAt = 0;
  for (const cTone& tone : tones) {
    MixTone(mix, nAt, tone, nRate, noise);
    // The next tone starts right where this one ended; a tone of no length moves nothing.
    nAt = mix.size();
  }
  std::vector<int16_t> out(mix.size());
  for (size_t i = 0; i < mix.size(); ++i) out[i] = static_cast<int16_t>(std::clamp(mix[i], -32768, 32767));
  return out;
}

std::string EncodeWav(const std::vector<int16_t>& samples, int nRate, int nBits) {
  const uint32_t nBytes = static_cast<uint32_t>(samples.size()) * static_cast<uint32_t>(nBits / 8);
  std::string out = "RIFF";
  // Counts everything after this field, including the padding byte. Three 8-bit samples give 36 +
  // 3 + 1 = 40, while the data chunk's own size stays 3.
  PutLe32(out, 4 + 8 + 16 + 8 + nBytes + (nBytes & 1));
  out += "WAVEfmt ";
  PutLe32(out, 16);
  PutLe16(out, 1);  // PCM
  PutLe16(out, 1);  // mono
  PutLe32(out, static_cast<uint32_t>(nRate));
  PutLe32(out, static_cast<uint32_t>(nRate * nBits / 8));
  PutLe16(out, static_cast<uint32_t>(nBits / 8));
  PutLe16(out, static_cast<uint32_t>(nBits));
  out += "data";
  PutLe32(out, nBytes);
  for (int16_t s : samples) {
    if (nBits == 8) {
      // 8-bit WAV samples are unsigned around 128: silence becomes 128, -32768 becomes 0 and 32767
      // becomes 255.
      out += static_cast<char>((s >> 8) + 128);
    } else {
      PutLe16(out, static_cast<uint16_t>(s));
    }
  }
  if (nBytes & 1) out += '\0';  // chunks are word-aligned
  return out;
}

// In sounds of several tones only the last one fades, so the earlier notes keep an even level.
const std::vector<cEffectSound>& SystemSounds() {
  static const std::vector<cEffectSound> sounds = {
      {"wave\\Cursor.wav", {{kSquare, 1200, 1200, 40, 50, false}}},
      {"wave\\Decide.wav", {{kSquare, 880, 1320, 100, 50, true}}},
      {"wave\\Cancel.wav", {{kSquare, 660, 330, 100, 50, true}}},
      {"wave\\Error.wav", {{kSquare, 200, 190, 200, 60, false}}},
      {"wave\\Menu.wav", {{kTriangle, 523, 523, 60, 70, false}, {kTriangle, 784, 784, 60, 70, true}}},
      {"wave\\Save.wav",
       {{kSquare, 523, 523, 70, 40, false},
        {kSquare, 659, 659, 70, 40, false},
        {kSquare, 784, 784, 120, 40, true}}},
      {"wave\\Page.wav", {{kNoise, 4000, 3000, 60, 40, true}}},
      {"wave\\Damage.wav", {{kNoise, 1500, 400, 150, 70, true}}},
      {"wave\\HeroDeath.wav", {{kSquare, 880, 110, 600, 50, true}}},
      {"wave\\EnemyDeath.wav", {{kNoise, 2000, 200, 250, 70, true}}},
      {"wave\\BlockJump.wav", {{kTriangle, 200, 900, 150, 80, false}}},
      {"wave\\MesNotify.wav", {{kSquare, 988, 988, 80, 40, false}, {kSquare, 1319, 1319, 80, 40, true}}},
      {"wave\\MesNext.wav", {{kSquare, 1568, 1568, 30, 40, false}}},
      {"wave\\Warning.wav", {{kSquare, 1000, 1000, 100, 50, false}}},
      {"wave\\StageClear.wav",
       {{kSquare, 523, 523, 120, 45, false},
        {kSquare, 659, 659, 120, 45, false},
        {kSquare, 784, 784, 120, 45, false},
        {kSquare, 1047, 1047, 300, 45, true}}},
      {"wave\\OneUp.wav",
       {{kSquare, 659, 659, 60, 40, false},
        {kSquare, 784, 784, 60, 40, false},
        {kSquare, 1319, 1319, 60, 40, false},
        {kSquare, 1047, 1047, 60, 40, false},
        {kSquare, 1175, 1175, 60, 40, false},
        {kSquare, 1568, 1568, 120, 40, true}}},
      {"wave\\Ranking.wav",
       {{kTriangle, 784, 784, 100, 70, false},
        {kTriangle, 988, 988, 100, 70, false},
        {kTriangle, 1175, 1175, 200, 70, true}}},
  };
  return sounds;
}

const std::vector<cEffectSound>& DatabaseSounds() {
  // Must stay static: WriteSounds takes its begin and end iterators from two separate calls.
  static const std::vector<cEffectSound> sounds = {
      {"wave\\Jump.wav", {{kTriangle, 300, 700, 120, 80, false}}},
      {"wave\\Shot.wav", {{kSquare, 1500, 600, 80, 40, true}}},
      {"wave\\Coin.wav", {{kSquare, 988, 988, 50, 40, false}, {kSquare, 1319, 1319, 200, 40, true}}},
      {"wave\\Heal.wav",
       {{kTriangle, 523, 523, 80, 80, false},
        {kTriangle, 784, 784, 80, 80, false},
        {kTriangle, 1047, 1047, 160, 80, true}}},
      {"wave\\Explosion.wav", {{kNoise, 1200, 100, 400, 80, true}}},
  };
  return sounds;
}

const cEffectSound& FreeSound() {
  static const cEffectSound sound = {"wave\\free.wav", {{kTriangle, 440, 440, 300, 70, true}}};
  return sound;
}
