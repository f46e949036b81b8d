// What the benches share: their clock, their units and a file's size.
#pragma once

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>

#include "framework/platform.h"

namespace bench {

using Clock = std::chrono::steady_clock;

inline double Seconds(Clock::time_point from) {
  return std::chrono::duration<double>(Clock::now() - from).count();
}

inline double Mb(uint64_t nBytes) {
  return static_cast<double>(nBytes) / (1024.0 * 1024.0);
}

inline uint64_t FileSize(const std::string& strPath) {
  FILE* f = PlatformOpenFile(strPath.c_str(), "rb");
  if (f == nullptr) return 0;
  std::fseek(f, 0, SEEK_END);
  long n = std::ftell(f);
  std::fclose(f);
  return n > 0 ? static_cast<uint64_t>(n) : 0;
}

}  // namespace bench
