/*
 * Stores the hooks and routes calls to them, or to a fallback when none is set. The yield hook is
 * a bare pointer that the inline Yield reads directly; the other two live together behind State.
 */
#include "engine/Hooks.h"

#include <iostream>

#include "engine/Text.h"

namespace Hooks {

namespace detail {
YieldFn yieldHook = nullptr;
}

namespace {

struct HookState {
  InternalErrorFn internalError;
  OpenDocumentFn openDocument;
};

HookState& State() {
  // Built on the first call, so other static initializers can use the hooks whatever their order.
  static HookState state;
  return state;
}

}  // namespace

void SetYieldHook(YieldFn fn) { detail::yieldHook = fn; }
YieldFn YieldHook() { return detail::yieldHook; }

void InternalError(const std::u16string& module, const std::u16string& procedure, bool critical,
                   const std::u16string& message) {
  if (State().internalError) {
    State().internalError(module, procedure, critical, message);
    return;
  }
  std::cerr << (critical ? "Critical error" : "Error") << " in " << Text::ToUtf8(module) << "."
            << Text::ToUtf8(procedure);
  if (!message.empty()) std::cerr << ": " << Text::ToUtf8(message);
  std::cerr << '\n';
}

void SetInternalErrorHook(InternalErrorFn fn) { State().internalError = std::move(fn); }
InternalErrorFn InternalErrorHook() { return State().internalError; }

bool OpenDocument(const std::u16string& target) {
  // Calling an empty std::function throws, so the test has to precede the call.
  if (!State().openDocument) return false;
  return State().openDocument(target);
}

void SetOpenDocumentHook(OpenDocumentFn fn) { State().openDocument = std::move(fn); }
OpenDocumentFn OpenDocumentHook() { return State().openDocument; }

// Copies the current hooks on entry, so nested scopes unwind to the values each one found.
ScopedHooks::ScopedHooks()
    : yield_(YieldHook()), internalError_(InternalErrorHook()), openDocument_(OpenDocumentHook()) {}

ScopedHooks::~ScopedHooks() {
  SetYieldHook(yield_);
  SetInternalErrorHook(internalError_);
  SetOpenDocumentHook(openDocument_);
}

}  // namespace Hooks
