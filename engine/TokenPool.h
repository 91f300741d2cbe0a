#pragma once
// TokenPool: a small cache of freed memory blocks in front of the general
// allocator, for the objects a parse makes by the million (tokens and
// reductions, with their shared-pointer control blocks). A parse that drops
// its tokens as it goes reuses the same few blocks; see note [token pool] in
// TokenPool.cpp.
//
// Each thread has its own cache, so blocks may be released on any thread.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>

namespace TokenPool {

constexpr std::size_t kGranule = 16;
constexpr std::size_t kClasses = 16;  // blocks up to 256 bytes
// Under AddressSanitizer nothing is cached, so that it sees every use of a
// released block.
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

struct FreeBlock {
  FreeBlock* next;
};
struct SizeClass {
  FreeBlock* head = nullptr;
  std::uint32_t count = 0;
};
// Trivially destructible, so that it is usable while the thread ends (static
// objects holding tokens die after every thread-local one); a thread-local
// reaper frees the cached blocks at thread exit and marks the pool dead, and
// from then on blocks go straight to the general allocator.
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

inline void* Allocate(std::size_t size) {
  const std::size_t c = (size - 1) / kGranule;
  if (c < kClasses) {
    SizeClass& sc = State().classes[c];
    if (FreeBlock* b = sc.head) {
      sc.head = b->next;
      --sc.count;
      return b;
    }
    return ::operator new((c + 1) * kGranule);
  }
  return ::operator new(size);
}

inline void Release(void* p, std::size_t size) {
  const std::size_t c = (size - 1) / kGranule;
  if (c < kClasses) {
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
  T* allocate(std::size_t n) { return static_cast<T*>(Allocate(n * sizeof(T))); }
  void deallocate(T* p, std::size_t n) { Release(p, n * sizeof(T)); }
  template <class U>
  bool operator==(const Allocator<U>&) const { return true; }
};

template <class T, class... Args>
std::shared_ptr<T> Make(Args&&... args) {
  return std::allocate_shared<T>(Allocator<T>(), std::forward<Args>(args)...);
}

}  // namespace TokenPool
