#pragma once
// Navigation of the two state browsers: the history of the states visited,
// the number check of the Go box and the check of a state number that comes
// from elsewhere (the build log, the test window, a redisplay).
//
// Positions in the history are 1-based (1 to kCapacity); entry 1 always
// exists. Entries after Size() are stale and never reached. A fresh history
// holds one entry, state 0.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

class StateHistory {
 public:
  static constexpr std::int32_t kCapacity = 100;

  StateHistory() { Restart(0); }

  // One entry, state.
  void Restart(std::int32_t state);
  // Before a jump the user asks for, from current to target. When current is
  // not the entry at the position (the state was changed by other means, the
  // scroll bar or a redisplay) the history restarts from current first. A
  // full history drops its oldest entry. Entries after the new one are gone.
  // Target is never compared with current: a jump to the same state is an
  // entry of its own.
  void Push(std::int32_t current, std::int32_t target);
  // The entry before the position, which becomes the position; nothing at
  // position 1.
  std::optional<std::int32_t> Back();
  // The entry after the position, which becomes the position; nothing at the
  // last valid entry.
  std::optional<std::int32_t> Forward();

  bool CanBack() const { return position_ >= 2; }
  bool CanForward() const { return position_ < size_; }
  std::int32_t Position() const { return position_; }
  std::int32_t Size() const { return size_; }
  // The entry at a 1-based position, or nothing outside 1..Size().
  std::optional<std::int32_t> Entry(std::int32_t position) const;

 private:
  std::array<std::int32_t, kCapacity> entries_{};
  std::int32_t position_ = 1;
  std::int32_t size_ = 1;
};

namespace StateNavigation {

// The state the Go command shows for the Go box's text: its leading number
// rounded to the nearest whole number, halves to even (beyond the 32-bit
// range: 0); a number below 0 or above maxState keeps current.
std::int32_t GoBoxState(std::u16string_view text, std::int32_t current, std::int32_t maxState);

// A state number from elsewhere, checked against a table of count states:
// the number itself when it names a state, else 0.
std::int32_t CheckedState(std::int32_t state, std::int32_t count);

}  // namespace StateNavigation

// What a state browser shows and where it may go: the current state, the
// size of the table it browses and the history. The browser window only
// shows Current() after each call.
class StateNavigator {
 public:
  // Shows state of a table of count states (no states when count <= 0); a
  // number outside the table shows state 0. The history is kept.
  void Display(std::int32_t state, std::int32_t count);
  // The scroll bar moved: no history entry.
  void Scroll(std::int32_t state);
  // The Go command: false when the box's number keeps the current state.
  bool Go(std::u16string_view boxText);
  // A double-click that leads to target (an edge, a shift or goto, a prior
  // state): a history entry, then the state (state 0 when target lies
  // outside the table).
  void Jump(std::int32_t target);
  // Back and Forward: false when there is no entry that way. An entry that
  // lies outside the table (the tables were rebuilt smaller) shows state 0.
  bool Back();
  bool Forward();
  // As the browser is loaded: state 0, history of one entry 0.
  void Restart();

  std::int32_t Current() const { return current_; }
  std::int32_t MaxState() const { return count_ > 0 ? count_ - 1 : 0; }
  bool HasStates() const { return count_ > 0; }
  const StateHistory& History() const { return history_; }

 private:
  void Show(std::int32_t state) { current_ = StateNavigation::CheckedState(state, count_); }

  std::int32_t current_ = 0;
  std::int32_t count_ = 0;
  StateHistory history_;
};
