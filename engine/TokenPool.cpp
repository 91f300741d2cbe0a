#include "engine/TokenPool.h"

// note [token pool]
// A parse makes one token per token of the text and, for every reduction, a
// reduction and the token that carries it; a caller that drops them as it
// goes (or the tokenizer's own callers, who pop each token) frees as fast as
// it allocates. The general allocator costs far more per block than the
// tokenizer spends per character, so freed blocks of each size go on a
// per-thread list and are handed out again first. The lists are bounded:
// beyond kMaxCached blocks of a size, blocks go back to the general
// allocator, so releasing a very large parse tree does not keep its memory.

namespace TokenPool {

namespace {

struct Reaper {
  PoolState* state = nullptr;
  ~Reaper() {
    if (!state) return;
    for (SizeClass& sc : state->classes) {
      while (FreeBlock* b = sc.head) {
        sc.head = b->next;
        ::operator delete(b);
      }
      sc.count = 0;
    }
    state->dead = true;
  }
};

}  // namespace

void Arm(PoolState& state) {
  thread_local Reaper reaper;
  reaper.state = &state;
  state.armed = true;
}

}  // namespace TokenPool
