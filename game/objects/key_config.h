// The key configuration: which keyboard key or joystick input stands for
// each direction and button, and whether the game reads through it at all.
// The player's file "user_data\\KeyConfig.dat" holds it as 108 bytes,
// little-endian, with no header:
//   0 + 8k  u32  device of entry k (k = 0 .. 11): joystick 0 to 7, 8 keyboard
//   4 + 8k  u16  code: a virtual key; for a joystick 256 stick left, 512
//                right, 1024 up, 2048 down, else a mask of button bits
//   6 + 8k  u16  reserved
//   96      u32  entry count
//   100     u32  number of joysticks polled
//   104     u32  1: read through the entries; 0: the fixed mapping
// Entries 0 to 3 are left, right, up and down, entries 4 on buttons 1 on.
// The game reads the file at start-up and never writes it.
#pragma once

#include <cstddef>
#include <cstdint>

struct cKeyEntry {
  uint32_t dwDevice = 0;
  uint16_t wCode = 0;
  uint16_t wReserved = 0;
};

struct cKeyConfig {
  static constexpr int kEntries = 12;
  static constexpr size_t kFileSize = 108;
  static constexpr uint32_t kKeyboard = 8;
  static constexpr int kMaxJoysticks = 8;
  // Joystick codes of the stick's directions.
  enum : uint16_t { kStickLeft = 256, kStickRight = 512, kStickUp = 1024, kStickDown = 2048 };

  cKeyEntry m_Entry[kEntries];
  uint32_t m_nCount = 0;      // 4 to 12 after a load
  uint32_t m_nJoysticks = 0;  // 0 to 8 after a load
  uint32_t m_bInUse = 0;      // 0 or 1 after a load
};

// The game's configuration.
extern cKeyConfig g_KeyConfig;

// Every entry on the keyboard (Left, Right, Up, Down, Z, X, C, V, A, S, D,
// F), twelve entries, one joystick, not in use.
void KeyConfigDefault(cKeyConfig& cfg);
// The record's 108 bytes as the file holds them.
void KeyConfigToBytes(const cKeyConfig& cfg, uint8_t* pBytes);
// The defaults overlaid by the first 108 bytes given (fewer leave the rest
// at the defaults), then held to usable values: an entry count outside 4 to
// 12 becomes 12, a number of joysticks above 8 becomes 1, "in use" other
// than 0 and 1 becomes 1. Devices and codes stay as given; the reader never
// presses an entry whose device is above 8 or whose key is above 255.
void KeyConfigFromBytes(const uint8_t* pData, size_t nSize, cKeyConfig& cfg);
// Reads the file: 0 when it cannot be opened (the record is left alone),
// else 1 with the record as KeyConfigFromBytes makes it.
int LoadKeyConfig(const char* pPath, cKeyConfig& cfg);
