#include <algorithm>
#include <deque>
#include <iterator>

#include "game/objects/flow_run.h"

namespace {

bool IsLoop(const cEdCmd& cmd) {
  return (cmd.m_bySet == kCmdSetChara && cmd.m_cKind == kCmdLoop) ||
         (cmd.m_bySet == kCmdSetItem && cmd.m_cKind == kCmdLoop - kItemKindOffset);
}

}  // namespace

// The list is rebuilt from the front: what lies before the first loop has
// none left, so each expansion only prepends its copies to the rest, and
// the work stays in proportion to the commands made.
int ExpandLoops(std::vector<cEdCmd>& vCmd) {
  if (std::none_of(vCmd.begin(), vCmd.end(), IsLoop)) return 0;
  std::deque<cEdCmd> rest(vCmd.begin(), vCmd.end());
  std::vector<cEdCmd> out;
  out.reserve(vCmd.size());
  int bCapped = 0;
  while (!rest.empty()) {
    if (!IsLoop(rest.front())) {
      out.push_back(rest.front());
      rest.pop_front();
      continue;
    }
    const int64_t nRepeat = rest.front().Param(0);
    const int64_t nAfter = static_cast<int64_t>(rest.size()) - 1;
    const int64_t nCount = std::min<int64_t>(rest.front().Param(1), nAfter);
    if (nRepeat <= 1 || nCount <= 0) {
      rest.pop_front();
      continue;
    }
    // Sizes before any storage: a damaged or nested loop may ask for more
    // than memory holds.
    const int64_t nSize = static_cast<int64_t>(out.size()) + nAfter + (nRepeat - 1) * nCount;
    if (nSize > kMaxExpandedCmds) {
      bCapped = 1;
      out.push_back(rest.front());
      rest.pop_front();
      continue;
    }
    rest.pop_front();
    const std::vector<cEdCmd> block(rest.begin(), rest.begin() + nCount);
    for (int64_t r = 1; r < nRepeat; ++r) rest.insert(rest.begin(), block.begin(), block.end());
  }
  vCmd.swap(out);
  return bCapped;
}
