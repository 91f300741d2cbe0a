#include "engine/TokenPool.h"

#include <atomic>
#include <cstdint>

// note [token pool]
// A parse makes one token per token of the text and, for every reduction, a
// reduction and the token that carries it: millions of blocks of two or three
// sizes. Asking the general allocator for each costs more time than the
// tokenizer spends per character, and a header per block. So the blocks of
// each size are carved one after the other from chunks of kChunkBytes, which
// the thread takes whole from the general allocator.
//
// Freed blocks go on a per-thread list of their size and are handed out again
// first, so a parse that drops its tokens as it goes reuses the same few. The
// lists are bounded: beyond kMaxCached blocks of a size, a block goes back to
// its chunk. A chunk counts the blocks it has not got back, its uncarved rest
// included, and is freed when the count reaches zero, so releasing a very
// large parse tree gives its memory back. A block is never reused once back
// in its chunk (the chunk only counts), which keeps giving back a plain
// atomic decrement on any thread; the space stays unused until the chunk's
// last block comes back.

namespace TokenPool {

namespace {

struct ChunkHeader {
  std::atomic<std::uint32_t> outstanding{0};  // blocks not yet given back, uncarved ones included
};
// Blocks start past the header, at an address aligned for any pooled type.
constexpr std::size_t kHeaderBytes = 16;
static_assert(sizeof(ChunkHeader) <= kHeaderBytes);

ChunkHeader* ChunkOf(const void* p) {
  return reinterpret_cast<ChunkHeader*>(reinterpret_cast<std::uintptr_t>(p) & ~(kChunkBytes - 1));
}

void GiveBack(ChunkHeader* chunk, std::uint32_t blocks) noexcept {
  if (chunk->outstanding.fetch_sub(blocks, std::memory_order_acq_rel) == blocks) {
    chunk->~ChunkHeader();
    ::operator delete(static_cast<void*>(chunk), std::align_val_t{kChunkBytes});
  }
}

struct Reaper {
  PoolState* state = nullptr;
  ~Reaper() {
    if (!state) return;
    for (std::size_t c = 0; c < kClasses; ++c) {
      SizeClass& sc = state->classes[c];
      while (FreeBlock* b = sc.head) {
        sc.head = b->next;
        ReturnToChunk(b);
      }
      sc.count = 0;
      const std::size_t bytes = (c + 1) * kGranule;
      if (sc.carve < sc.carveEnd) {
        GiveBack(ChunkOf(sc.carve), static_cast<std::uint32_t>((sc.carveEnd - sc.carve) / static_cast<std::ptrdiff_t>(bytes)));
      }
      sc.carve = sc.carveEnd = nullptr;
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

void* AllocateFromNewChunk(PoolState& state, std::size_t c) {
  const std::size_t bytes = (c + 1) * kGranule;
  void* raw = ::operator new(kChunkBytes, std::align_val_t{kChunkBytes});
  auto* chunk = new (raw) ChunkHeader();
  char* first = static_cast<char*>(raw) + kHeaderBytes;
  if (state.dead) {
    // The thread is ending: a chunk for this one block, never carved again.
    chunk->outstanding.store(1, std::memory_order_relaxed);
    return first;
  }
  if (!state.armed) Arm(state);
  const std::size_t blocks = (kChunkBytes - kHeaderBytes) / bytes;
  chunk->outstanding.store(static_cast<std::uint32_t>(blocks), std::memory_order_relaxed);
  // The chunk before is used up: fewer bytes than one block were left.
  SizeClass& sc = state.classes[c];
  sc.carve = first + bytes;
  sc.carveEnd = first + blocks * bytes;
  return first;
}

void ReturnToChunk(void* p) noexcept { GiveBack(ChunkOf(p), 1); }

}  // namespace TokenPool
