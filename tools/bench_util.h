// What the benches share: their clock, their units, a file's size, the cost
// of new memory and the rows that set figures against goals.
#pragma once

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "base/platform.h"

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

// The processor time this thread has taken, in seconds; -1 where the
// system gives none fine enough (Windows counts it in scheduler ticks).
inline double ThreadCpuSeconds() {
#if defined(_WIN32)
  return -1;
#else
  timespec ts;
  if (clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts) != 0) return -1;
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
#endif
}

// The time to write one byte into each 4 KB page of nBytes of memory newly
// taken from the system, in pieces as large as a big block of records: what
// the machine charges for the memory a load fills, before any record is
// made in it.
inline double FirstTouchSeconds(uint64_t nBytes) {
  const size_t kPiece = 16u << 20;
  std::vector<std::unique_ptr<char[]>> vPiece;
  Clock::time_point t = Clock::now();
  for (uint64_t nDone = 0; nDone < nBytes; nDone += kPiece) {
    vPiece.emplace_back(new char[kPiece]);
    volatile char* p = vPiece.back().get();
    for (size_t i = 0; i < kPiece; i += 4096) p[i] = 1;
  }
  return Seconds(t);
}

// A figure against its goal (at most dGoal), for the best and the worst of
// the runs: a user who waits meets the worst.
inline void PrintGoal(const char* pWhat, double dBest, double dWorst, double dGoal) {
  auto verdict = [dGoal](double d) { return d <= dGoal ? "within" : "OVER"; };
  std::printf("  %-22s best %8.2f  worst %8.2f   goal <= %-5g best %s, worst %s\n", pWhat, dBest, dWorst,
              dGoal, verdict(dBest), verdict(dWorst));
}

}  // namespace bench
