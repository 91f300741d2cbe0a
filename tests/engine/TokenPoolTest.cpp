#include "engine/TokenPool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>
#include <vector>

#include "engine/Reduction.h"
#include "engine/Token.h"

namespace {

TEST(TokenPool, ReleasedBlocksAreHandedOutAgainUpToTheLimit) {
  constexpr std::size_t size = 96;
  TokenPool::SizeClass& sc = TokenPool::State().classes[(size - 1) / TokenPool::kGranule];
  std::vector<void*> blocks;
  for (std::uint32_t i = 0; i < TokenPool::kMaxCached + 100; ++i) blocks.push_back(TokenPool::Allocate(size));
  for (void* b : blocks) TokenPool::Release(b, size);
  EXPECT_LE(sc.count, TokenPool::kMaxCached);
  if (TokenPool::kMaxCached == 0) GTEST_SKIP() << "nothing is cached under AddressSanitizer";
  EXPECT_EQ(sc.count, TokenPool::kMaxCached);
  void* again = TokenPool::Allocate(size);
  EXPECT_EQ(again, blocks[TokenPool::kMaxCached - 1]);  // the last one cached comes first
  TokenPool::Release(again, size);
}

TEST(TokenPool, ObjectsMayBeReleasedOnAnotherThread) {
  auto sym = std::make_shared<Symbol>(u"x", SymbolKindTerminal, 2);
  std::vector<TokenPtr> made;
  for (int i = 0; i < 1000; ++i) made.push_back(TokenPool::Make<Token>(sym, std::u16string_view(u"text")));
  auto red = TokenPool::Make<Reduction>();
  red->SetTokenCount(1);
  red->SetToken(0, made[0]);
  std::thread other([&made, &red] {
    std::vector<TokenPtr> mine = std::move(made);
    red.reset();
    for (int i = 0; i < 1000; ++i) mine.push_back(TokenPool::Make<Token>(nullptr, Value()));
  });  // the other thread's pool is reaped when it ends
  other.join();
  EXPECT_EQ(sym.use_count(), 1);
}

// Blocks of several sizes alive at once, more than a few chunks' worth, each
// filled with its own pattern: a block carved twice, or over a chunk's
// header, shows as a pattern overwritten. They are then released on another
// thread, which gives them back to their chunks (beyond its cache) while
// this thread goes on carving.
TEST(TokenPool, LiveBlocksNeverOverlapAcrossChunksAndThreads) {
  struct Held {
    unsigned char* p;
    std::size_t size;
    unsigned char mark;
  };
  const std::size_t sizes[] = {24, 88, 104, 256};
  std::vector<Held> held;
  auto fill = [&held, &sizes](int count) {
    for (int i = 0; i < count; ++i) {
      const std::size_t size = sizes[static_cast<std::size_t>(i) % 4];
      auto* p = static_cast<unsigned char*>(TokenPool::Allocate(size));
      const auto mark = static_cast<unsigned char>(held.size() * 7 + 1);
      std::fill_n(p, size, mark);
      held.push_back({p, size, mark});
    }
  };
  auto intact = [](const std::vector<Held>& blocks) {
    for (const Held& h : blocks) {
      for (std::size_t k = 0; k < h.size; ++k) {
        if (h.p[k] != h.mark) return false;
      }
    }
    return true;
  };
  fill(40000);  // about 6 MB: several chunks of every size
  EXPECT_TRUE(intact(held));
  std::vector<Held> first(held.begin(), held.begin() + 20000);
  held.erase(held.begin(), held.begin() + 20000);
  std::thread other([&first] {
    for (const Held& h : first) TokenPool::Release(h.p, h.size);
  });
  fill(20000);
  other.join();
  EXPECT_TRUE(intact(held));
  for (const Held& h : held) TokenPool::Release(h.p, h.size);
}

}  // namespace
