// The store of a stage grid's records: a few large blocks, records that never
// move, every record made once and destroyed once.
#include "data_model/record_blocks.h"

#include <gtest/gtest.h>

#include <new>
#include <vector>

namespace {

// Counts the records alive; a copy throws once the countdown reaches 0.
struct cCounted {
  static int s_nAlive;
  static int s_nCopiesLeft;
  int n = 0;
  explicit cCounted(int v) : n(v) { ++s_nAlive; }
  cCounted(const cCounted& o) : n(o.n) {
    if (s_nCopiesLeft == 0) throw std::bad_alloc();
    if (s_nCopiesLeft > 0) --s_nCopiesLeft;
    ++s_nAlive;
  }
  cCounted& operator=(const cCounted&) = default;
  ~cCounted() { --s_nAlive; }
};
int cCounted::s_nAlive = 0;
int cCounted::s_nCopiesLeft = -1;

class RecordBlocksTest : public ::testing::Test {
 protected:
  void SetUp() override {
    cCounted::s_nAlive = 0;
    cCounted::s_nCopiesLeft = -1;
  }
  void TearDown() override { EXPECT_EQ(cCounted::s_nAlive, 0); }
};

std::vector<int> Values(const cRecordBlocks<cCounted>& store) {
  std::vector<int> v;
  for (const cCounted& e : store) v.push_back(e.n);
  return v;
}

TEST_F(RecordBlocksTest, RecordsStayWhereTheyWereMadeInOrder) {
  cRecordBlocks<cCounted> store;
  EXPECT_TRUE(store.empty());
  EXPECT_EQ(store.begin(), store.end());
  EXPECT_TRUE(Values(store).empty());

  // One record, then enough to need many blocks: none moves, and the
  // blocks double, so a thousand records take a handful of them.
  std::vector<const cCounted*> vWhere;
  std::vector<int> vExpected;
  for (int i = 0; i < 1000; ++i) {
    vWhere.push_back(&store.emplace_back(i * 3));
    vExpected.push_back(i * 3);
  }
  EXPECT_EQ(store.size(), 1000u);
  EXPECT_EQ(cCounted::s_nAlive, 1000);
  EXPECT_LE(store.capacity(), 1024u);
  for (size_t i = 0; i < vWhere.size(); ++i) {
    EXPECT_EQ(&store[i], vWhere[i]) << i;
    EXPECT_EQ(store[i].n, vExpected[i]);
  }
  EXPECT_EQ(Values(store), vExpected);
  store.clear();
  EXPECT_EQ(cCounted::s_nAlive, 0);
  EXPECT_TRUE(store.empty());
}

TEST_F(RecordBlocksTest, ReservedRecordsShareOneBlock) {
  // Counts on either side of a power of two, and a single record.
  for (size_t nCount : {size_t{1}, size_t{1365}, size_t{4096}, size_t{4097}}) {
    SCOPED_TRACE(nCount);
    cRecordBlocks<cCounted> store;
    store.Reserve(nCount);
    for (size_t i = 0; i < nCount; ++i) store.emplace_back(static_cast<int>(i));
    EXPECT_EQ(&store[nCount - 1] - &store[0], static_cast<std::ptrdiff_t>(nCount - 1));
    // Later records go on in blocks of their own; the first stay.
    const cCounted* pFirst = &store.front();
    store.emplace_back(-1);
    EXPECT_EQ(&store.front(), pFirst);
    EXPECT_EQ(store[nCount].n, -1);
  }
  // Room reserved for records that never come costs no record.
  cRecordBlocks<cCounted> unused;
  unused.Reserve(1 << 16);
  EXPECT_TRUE(unused.empty());
  EXPECT_EQ(cCounted::s_nAlive, 0);
}

TEST_F(RecordBlocksTest, CopiesAreWholeOrEmpty) {
  cRecordBlocks<cCounted> source;
  for (int i = 0; i < 40; ++i) source.emplace_back(i);
  cRecordBlocks<cCounted> copy(source);
  EXPECT_EQ(Values(copy), Values(source));
  EXPECT_NE(&copy[0], &source[0]);

  // The old records go before the copy is made.
  cRecordBlocks<cCounted> target;
  for (int i = 0; i < 7; ++i) target.emplace_back(100 + i);
  target = source;
  EXPECT_EQ(Values(target), Values(source));
  EXPECT_EQ(cCounted::s_nAlive, 120);

  // A copy that fails halfway leaves no half: the target is empty and the
  // records it had made are gone.
  cCounted::s_nCopiesLeft = 20;
  EXPECT_THROW(target = source, std::bad_alloc);
  EXPECT_TRUE(target.empty());
  EXPECT_EQ(cCounted::s_nAlive, 80);
  cCounted::s_nCopiesLeft = -1;

  cRecordBlocks<cCounted> moved(std::move(copy));
  EXPECT_TRUE(copy.empty());
  EXPECT_EQ(Values(moved), Values(source));
  moved.swap(target);
  EXPECT_TRUE(moved.empty());
  EXPECT_EQ(target.size(), 40u);
}

}  // namespace
