#pragma once
// TokenPool: the memory of the objects a parse makes by the million (tokens
// and reductions, with their shared-pointer control blocks): blocks of a few
// sizes carved from large chunks, and a small cache of freed blocks of each
// size in front of them. See note [token pool] in TokenPool.cpp.
//
// Each thread carves its own chunks and keeps its own cache, so blocks may be
// released on any thread.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>

namespace TokenPool {

constexpr std::size_t kGranule = 8;
constexpr std::size_t kClasses = 32;  // blocks up to 256 bytes, in steps of 8
// Under AddressSanitizer nothing is cached or carved: every block is its own
// allocation, so that it sees every use of a released block.
#if defined(__SANITIZE_ADDRESS__)
#define VORN_POOL_CACHES 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VORN_POOL_CACHES 0
#endif
#endif
#ifndef VORN_POOL_CACHES
#define VORN_POOL_CACHES 1
#endif
constexpr std::uint32_t kMaxCached = VORN_POOL_CACHES ? 16384 : 0;  // blocks kept per size
// Chunks are aligned to their size, so a block finds its chunk by its address.
constexpr std::size_t kChunkBytes = std::size_t{1} << 18;

struct FreeBlock {
  FreeBlock* next;
};
struct SizeClass {
  FreeBlock* head = nullptr;
  std::uint32_t count = 0;
  // The part of the thread's current chunk of this size not yet carved.
  char* carve = nullptr;
  char* carveEnd = nullptr;
};
// Trivially destructible, so that it is usable while the thread ends (static
// objects holding tokens die after every thread-local one); a thread-local
// reaper hands the cached blocks and the uncarved chunk parts back at thread
// exit and marks the pool dead, and from then on released blocks go straight
// back to their chunks.
struct PoolState {
  SizeClass classes[kClasses];
  bool armed = false;  // the reaper exists
  bool dead = false;   // the reaper has run
};

// The calling thread's cache.
inline PoolState& State() {
  thread_local PoolState state;
  return state;
}

// Creates the thread's reaper; see PoolState.
void Arm(PoolState& state);
// A block of size class c from a new chunk (the current one is used up).
void* AllocateFromNewChunk(PoolState& state, std::size_t c);
// Gives a carved block back to its chunk, which is freed with its last block.
void ReturnToChunk(void* p) noexcept;

inline void* Allocate(std::size_t size) {
  const std::size_t c = (size - 1) / kGranule;
  if (VORN_POOL_CACHES && c < kClasses) {
    PoolState& state = State();
    SizeClass& sc = state.classes[c];
    if (FreeBlock* b = sc.head) {
      sc.head = b->next;
      --sc.count;
      return b;
    }
    const std::size_t bytes = (c + 1) * kGranule;
    if (static_cast<std::size_t>(sc.carveEnd - sc.carve) >= bytes) {
      void* p = sc.carve;
      sc.carve += bytes;
      return p;
    }
    return AllocateFromNewChunk(state, c);
  }
  return ::operator new(size);
}

inline void Release(void* p, std::size_t size) {
  const std::size_t c = (size - 1) / kGranule;
  if (VORN_POOL_CACHES && c < kClasses) {
    PoolState& state = State();
    SizeClass& sc = state.classes[c];
    if (sc.count < kMaxCached && !state.dead) {
      if (!state.armed) Arm(state);
      auto* b = static_cast<FreeBlock*>(p);
      b->next = sc.head;
      sc.head = b;
      ++sc.count;
      return;
    }
    ReturnToChunk(p);
    return;
  }
  ::operator delete(p);
}

// An allocator for std::allocate_shared.
template <class T>
struct Allocator {
  using value_type = T;
  Allocator() = default;
  template <class U>
  Allocator(const Allocator<U>&) {}
  T* allocate(std::size_t n) {
    static_assert(alignof(T) <= kGranule, "pooled blocks are aligned to kGranule");
    return static_cast<T*>(Allocate(n * sizeof(T)));
  }
  void deallocate(T* p, std::size_t n) { Release(p, n * sizeof(T)); }
  template <class U>
  bool operator==(const Allocator<U>&) const { return true; }
};

template <class T, class... Args>
std::shared_ptr<T> Make(Args&&... args) {
  return std::allocate_shared<T>(Allocator<T>(), std::forward<Args>(args)...);
}

}  // namespace TokenPool
