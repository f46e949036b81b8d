// The rows of a bench that runs the stress stage at several character
// counts: the counts to run, and a table of each count's mean and largest
// milliseconds per frame with its growth against the 1000 row (the whole
// frame, and per character), so that the growth shows in one run.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace bench {

struct cCountRow {
  int nCount = 0;   // characters asked for
  int nPlaced = 0;  // characters in the list at the end
  double dMean = 0.0;
  double dMax = 0.0;
};

// The counts given from argument nFirst on; 250, 1000, 4000 and 16000
// when none is.
inline std::vector<int> CountsFrom(int argc, char** argv, int nFirst) {
  std::vector<int> v;
  for (int i = nFirst; i < argc; ++i) {
    if (const int n = std::atoi(argv[i]); n > 0) v.push_back(n);
  }
  if (v.empty()) v = {250, 1000, 4000, 16000};
  return v;
}

// The table; the ratios are against the 1000 row (the first row when no
// row has 1000).
inline void PrintCountRows(const std::vector<cCountRow>& vRows) {
  if (vRows.empty()) return;
  const cCountRow* pBase = &vRows.front();
  for (const cCountRow& row : vRows) {
    if (row.nCount == 1000) pBase = &row;
  }
  std::printf("%10s %10s %10s %10s %14s %16s\n", "characters", "in list", "mean ms", "max ms", "mean / base",
              "per chara / base");
  for (const cCountRow& row : vRows) {
    const double dRatio = pBase->dMean > 0.0 ? row.dMean / pBase->dMean : 0.0;
    const double dPer = dRatio * pBase->nCount / row.nCount;
    std::printf("%10d %10d %10.3f %10.3f %14.2f %16.2f\n", row.nCount, row.nPlaced, row.dMean, row.dMax,
                dRatio, dPer);
  }
  std::printf("base: the %d row; a frame: 16.67 ms\n", pBase->nCount);
}

}  // namespace bench
