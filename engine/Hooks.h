#pragma once
// The core's only ways out to the program around it. Every hook is harmless
// when unset: Yield does nothing, InternalError writes to standard error, and
// the platform opener refuses.
//
// The program sets the hooks once at start-up. Tests may set them and must
// restore them (ScopedHooks below does both).

#include <functional>
#include <string>

namespace Hooks {

using YieldFn = void (*)();
using InternalErrorFn = std::function<void(const std::u16string& module, const std::u16string& procedure,
                                           bool critical, const std::u16string& message)>;
using OpenDocumentFn = std::function<bool(const std::u16string& target)>;

namespace detail {
extern YieldFn yieldHook;
}

// Called where long work lets the message loop run. Costs one load and test
// when no hook is set; the program throttles its hook by time.
inline void Yield() {
  if (detail::yieldHook) detail::yieldHook();
}

void SetYieldHook(YieldFn fn);
YieldFn YieldHook();

// Reports a failure inside the core that the user should hear about.
void InternalError(const std::u16string& module, const std::u16string& procedure, bool critical,
                   const std::u16string& message);
void SetInternalErrorHook(InternalErrorFn fn);  // empty restores the default
InternalErrorFn InternalErrorHook();

// Opens a document or address with the desktop's handler. Nothing is ever
// passed through a shell: the target reaches the handler as one argument.
bool OpenDocument(const std::u16string& target);
void SetOpenDocumentHook(OpenDocumentFn fn);  // empty: every open fails
OpenDocumentFn OpenDocumentHook();

// Sets hooks for one scope and puts the old ones back afterwards.
class ScopedHooks {
 public:
  ScopedHooks();
  ~ScopedHooks();
  ScopedHooks(const ScopedHooks&) = delete;
  ScopedHooks& operator=(const ScopedHooks&) = delete;

 private:
  YieldFn yield_;
  InternalErrorFn internalError_;
  OpenDocumentFn openDocument_;
};

}  // namespace Hooks
