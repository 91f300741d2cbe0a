#include "engine/TokenPool.h"

#include <gtest/gtest.h>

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

}  // namespace
