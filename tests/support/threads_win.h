// The threads of the test process, to see which ones a step left running.
#pragma once

#include <windows.h>

#include <set>
#include <vector>

namespace qvtest {

// The ids of this process's threads.
std::set<DWORD> ProcessThreads();

// The threads that exist now and did not before. Threads of the system may
// come and end meanwhile.
std::vector<DWORD> NewThreads(const std::set<DWORD>& before);

}  // namespace qvtest
