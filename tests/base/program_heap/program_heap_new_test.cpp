// A program that links the program heap: its operator new and delete, in
// every form, take and free their small blocks there and their large ones
// in the C library; a failed allocation asks the new handler, then throws
// or, in the nothrow forms, returns nullptr.
#include <gtest/gtest.h>

#include <cstdint>
#include <new>
#include <string>
#include <thread>
#include <vector>

#include "base/program_heap/program_heap.h"

#if defined(__SANITIZE_ADDRESS__)
// A request larger than any memory fails as it does without the sanitizer.
extern "C" const char* __asan_default_options() {
  return "allocator_may_return_null=1";
}
#endif

namespace {

struct cTaken {
  uint64_t nAllocs, nFrees;
};

cTaken Taken() {
  const cSmallHeap::cFigures f = ProgramHeap().Figures();
  return {f.nAllocs, f.nFrees};
}

TEST(ProgramHeapNewTest, EveryFormTakesAndFreesThroughTheHeap) {
  const cTaken before = Taken();
  int* pOne = new int(7);
  char* pArray = new char[100];
  double* pNothrow = new (std::nothrow) double(1.5);
  short* pNothrowArray = new (std::nothrow) short[30];
  char* pLarge = new char[cSmallHeap::kLargest + 1];
  for (const void* p : {static_cast<const void*>(pOne), static_cast<const void*>(pArray),
                        static_cast<const void*>(pNothrow), static_cast<const void*>(pNothrowArray)}) {
    EXPECT_TRUE(ProgramHeap().Owns(p));
  }
  EXPECT_FALSE(ProgramHeap().Owns(pLarge));
  EXPECT_EQ(Taken().nAllocs - before.nAllocs, 5u);
  delete pOne;
  delete[] pArray;
  ::operator delete(pNothrow, std::nothrow);
  ::operator delete[](pNothrowArray, std::nothrow);
  ::operator delete[](pLarge, cSmallHeap::kLargest + 1);
  EXPECT_EQ(Taken().nFrees - before.nFrees, 5u);
}

TEST(ProgramHeapNewTest, AFailedAllocationAsksTheNewHandler) {
  static int s_nAsked = 0;
  s_nAsked = 0;
  const size_t nHuge = SIZE_MAX / 2;
  EXPECT_EQ(::operator new(nHuge, std::nothrow), nullptr);
  // The handler is asked again while it returns, until it gives up.
  std::set_new_handler([] {
    if (++s_nAsked == 3) std::set_new_handler(nullptr);
  });
  bool bThrown = false;
  try {
    ::operator delete(::operator new(nHuge));
  } catch (const std::bad_alloc&) {
    bThrown = true;
  }
  EXPECT_TRUE(bThrown);
  EXPECT_EQ(s_nAsked, 3);
  // A handler that throws ends a nothrow allocation with nullptr.
  std::set_new_handler([] { throw std::bad_alloc(); });
  EXPECT_EQ(::operator new[](nHuge, std::nothrow), nullptr);
  std::set_new_handler(nullptr);
}

// Strings made on worker threads and freed on this one, as the editor's
// stage loader hands its records over.
TEST(ProgramHeapNewTest, BlocksCrossThreads) {
  const cTaken before = Taken();
  {
    std::vector<std::vector<std::string>> vMade(3);
    std::vector<std::thread> vThread;
    for (size_t t = 0; t < vMade.size(); ++t) {
      vThread.emplace_back([&vMade, t] {
        for (int i = 0; i < 5000; ++i)
          vMade[t].push_back(std::string(20 + i % 300, static_cast<char>('a' + t)));
      });
    }
    for (std::thread& th : vThread) th.join();
    for (size_t t = 0; t < vMade.size(); ++t) {
      for (const std::string& str : vMade[t]) {
        ASSERT_EQ(str.find_first_not_of(static_cast<char>('a' + t)), std::string::npos);
      }
    }
  }
  const cTaken after = Taken();
  EXPECT_GE(after.nAllocs - before.nAllocs, 15000u);
  EXPECT_EQ(after.nAllocs - before.nAllocs, after.nFrees - before.nFrees);
}

}  // namespace
