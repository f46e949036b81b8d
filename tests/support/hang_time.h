// How long a test waits for an event before it takes the wait for a hang:
// far longer than the event takes, also on a busy machine with two cores;
// a wait that ends with its event costs none of it.
#pragma once

namespace qvtest {

constexpr unsigned kHangMs = 120000;

}  // namespace qvtest
