/*
 * Keeps a trail of visited states and moves a navigator along it. Go and Jump record a move before
 * showing it, Back and Forward walk the trail, and Display and Scroll show a state without
 * recording it. Positions count from 1, so an entry is read at position - 1.
 */
#include "ui/StateHistory.h"

#include <cmath>
#include <limits>

#include "engine/Text.h"

void StateHistory::Restart(std::int32_t state) {
  entries_[0] = state;
  position_ = 1;
  size_ = 1;
}

// If the current state is not the entry at the position, as after scrolling, the trail starts
// afresh from it. Otherwise the target follows the position and later entries are dropped. From 0,
// 5, 9 at position 2, Push(5, 7) leaves 0, 5, 7 and Push(3, 7) leaves 3, 7.
void StateHistory::Push(std::int32_t current, std::int32_t target) {
  if (entries_[static_cast<std::size_t>(position_ - 1)] != current) {
    entries_[0] = current;
    position_ = 2;
  } else if (position_ == kCapacity) {
    // A full trail loses its oldest entry; the position stays, and the target takes the last
    // place.
    for (std::size_t i = 1; i < entries_.size(); ++i) entries_[i - 1] = entries_[i];
  } else {
    ++position_;
  }
  size_ = position_;
  entries_[static_cast<std::size_t>(position_ - 1)] = target;
}

std::optional<std::int32_t> StateHistory::Back() {
  if (!CanBack()) return std::nullopt;
  --position_;
  return entries_[static_cast<std::size_t>(position_ - 1)];
}

std::optional<std::int32_t> StateHistory::Forward() {
  if (!CanForward()) return std::nullopt;
  ++position_;
  return entries_[static_cast<std::size_t>(position_ - 1)];
}

std::optional<std::int32_t> StateHistory::Entry(std::int32_t position) const {
  if (position < 1 || position > size_) return std::nullopt;
  return entries_[static_cast<std::size_t>(position - 1)];
}

namespace StateNavigation {

std::int32_t GoBoxState(std::u16string_view text, std::int32_t current, std::int32_t maxState) {
  const double rounded = std::nearbyint(Text::LeadingNumber(text));
  std::int32_t n = 0;
  // The range is tested before the cast, which is undefined for values that do not fit. Such a
  // number leaves n at 0, while a whole number outside 0 to maxState keeps the current state.
  if (std::isfinite(rounded) && rounded >= std::numeric_limits<std::int32_t>::min() &&
      rounded <= std::numeric_limits<std::int32_t>::max()) {
    n = static_cast<std::int32_t>(rounded);
  }
  if (n < 0 || n > maxState) return current;
  return n;
}

std::int32_t CheckedState(std::int32_t state, std::int32_t count) { return state >= 0 && state < count ? state : 0; }

}  // namespace StateNavigation

void StateNavigator::Display(std::int32_t state, std::int32_t count) {
  count_ = count > 0 ? count : 0;
  Show(state);
}

void StateNavigator::Scroll(std::int32_t state) { Show(state); }

bool StateNavigator::Go(std::u16string_view boxText) {
  const std::int32_t n = StateNavigation::GoBoxState(boxText, current_, MaxState());
  if (n == current_) return false;
  history_.Push(current_, n);
  Show(n);
  return true;
}

// Unlike Go, this records the move even when the target is the current state.
void StateNavigator::Jump(std::int32_t target) {
  history_.Push(current_, target);
  Show(target);
}

bool StateNavigator::Back() {
  const std::optional<std::int32_t> state = history_.Back();
  if (state) Show(*state);
  return state.has_value();
}

bool StateNavigator::Forward() {
  const std::optional<std::int32_t> state = history_.Forward();
  if (state) Show(*state);
  return state.has_value();
}

void StateNavigator::Restart() {
  // Both are set to 0 together, so the next Push finds the current state in the trail.
  current_ = 0;
  history_.Restart(0);
}
