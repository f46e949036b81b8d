#include "editor/data_editors/data_move.h"

#include <algorithm>

namespace {

// The run as array indices, or false when the run is empty or reaches
// outside 1..count-1.
bool RunOf(size_t nCount, const DataMoveArgs& args, size_t& nFrom, size_t& nEnd) {
  if (args.nFrom < 1 || args.nTo < args.nFrom) return false;
  if (static_cast<size_t>(args.nTo) >= nCount) return false;
  nFrom = static_cast<size_t>(args.nFrom);
  nEnd = static_cast<size_t>(args.nTo) + 1;
  return true;
}

}  // namespace

bool DataMoveExceedsLimit(size_t nCount, const DataMoveArgs& args) {
  if (args.nOperation != kDataCopyInsert || args.nTo < args.nFrom) return false;
  const size_t nRun = static_cast<size_t>(args.nTo) - static_cast<size_t>(args.nFrom) + 1;
  return nCount + nRun > kPltEntryLimit;
}

template <class T>
void DoOperation(std::vector<T>& v, const DataMoveArgs& args) {
  size_t nFrom = 0, nEnd = 0;
  if (!RunOf(v.size(), args, nFrom, nEnd)) return;
  const auto first = v.begin() + static_cast<std::ptrdiff_t>(nFrom);
  const auto last = v.begin() + static_cast<std::ptrdiff_t>(nEnd);
  if (args.nOperation == kDataDelete) {
    v.erase(first, last);
    return;
  }
  if (args.nPosition < 1) return;
  const size_t nPos = std::min(static_cast<size_t>(args.nPosition), v.size());
  const auto pos = v.begin() + static_cast<std::ptrdiff_t>(nPos);
  if (args.nOperation == kDataCopyInsert) {
    const std::vector<T> vCopy(first, last);
    v.insert(v.begin() + static_cast<std::ptrdiff_t>(nPos), vCopy.begin(), vCopy.end());
  } else if (args.nOperation == kDataMove) {
    // The run stays where the position lies within it or right after it.
    if (nPos > nEnd) {
      std::rotate(first, last, pos);
    } else if (nPos < nFrom) {
      std::rotate(pos, first, last);
    }
  }
}

template void DoOperation(std::vector<cEdBlock>&, const DataMoveArgs&);
template void DoOperation(std::vector<cEdChara>&, const DataMoveArgs&);
template void DoOperation(std::vector<cEdItem>&, const DataMoveArgs&);

CharaGroupFlags UsedCharaGroups(const cStageGrid<cEdChara>& grid) {
  CharaGroupFlags used = {};
  const auto mark = [&used](const cEdChara& chara) {
    if (chara.m_bGroup != 0 && chara.m_wGroupNo < kCharaGroupCount) used[chara.m_wGroupNo] = true;
  };
  // The held records in their own order, and the default record once for
  // all the cells without one: no lookup per cell.
  for (const cEdChara& chara : grid.Records()) mark(chara);
  if (grid.Records().size() < grid.size()) mark(grid.Default());
  return used;
}
