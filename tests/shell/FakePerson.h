/*
 * Lets a test run the shell without a screen. A test fills the queues first, the shell then calls
 * in through the two interfaces, and the test reads the recorded fields afterwards. Dialog calls
 * record their request before they take an answer, so a cancelled dialog leaves its trace too.
 * Traffic also runs the other way: setting the editor's text can change BuilderUI::State(), as a
 * real editor would.
 */
#pragma once
// A scripted person for the shell's tests: implements both ShellWindows and
// ShellDialogs, answers from queues and logs every call as one line
// ("status: text", "show: frmLog front", "message: title | text").
//
// Install() makes it the shell's windows and dialogs; the destructor puts the
// quiet stand-ins back.

#include <deque>
#include <string>
#include <vector>

#include "engine/Text.h"
#include "shell/BuilderUI.h"

namespace shell_test {

// The shell is given the object's own address, so one fake should live at a time: a second would
// take over, and the end of either would remove the registration.
class FakePerson : public BuilderUI::ShellWindows, public BuilderUI::ShellDialogs {
 public:
  FakePerson() { Install(); }
  // The shell must not keep pointers to an object that is gone, so both are taken back here.
  ~FakePerson() override {
    BuilderUI::SetWindows(nullptr);
    BuilderUI::SetDialogs(nullptr);
  }
  void Install() {
    BuilderUI::SetWindows(this);
    BuilderUI::SetDialogs(this);
  }

  // --- Scripts
  std::deque<BuilderUI::MessageAnswer> answers;  // empty: OK / Cancel
  std::deque<std::u16string> fileChoices;        // empty: cancelled
  // An empty queue reads as cancelled here too, since Pop then returns an empty name.
  std::deque<std::u16string> folderChoices;
  std::deque<std::int32_t> colourChoices;        // empty: cancelled
  std::vector<std::u16string> loaded = {u"frmMDIMain", u"frmGrammar"};
  BuilderUI::ScreenSize screen;

  // --- What happened
  std::vector<std::string> calls;
  std::vector<BuilderUI::MessageRequest> messages;
  std::vector<BuilderUI::FileDialogRequest> fileRequests;
  // One copy per showing, so a test can still see the slots as they were at that moment.
  std::vector<std::array<std::int32_t, 16>> colourSlots;
  // A test that assigns this directly skips the change handler in SetGrammarText, which is the way
  // to set up text without marking it modified.
  std::u16string text;  // the grammar editor
  std::u16string statusText;
  std::u16string caption;
  bool busyCursor = false;
  std::int32_t mainRefreshes = 0;
  std::array<std::u16string, 5> recentCaptions;
  std::array<bool, 5> recentVisible{};
  bool separatorVisible = false;
  std::u16string errorDescription, errorMessage;
  bool errorCritical = false;
  std::int32_t errorWindows = 0;
  bool ended = false;

  // Calls that name this prefix.
  std::vector<std::string> CallsOf(const std::string& prefix) const {
    // Kept in the order of the calls. rfind with position 0 matches at the start of a line alone,
    // so "unload" does not find a message that merely contains the word.
    std::vector<std::string> out;
    for (const std::string& c : calls) {
      if (c.rfind(prefix, 0) == 0) out.push_back(c);
    }
    return out;
  }

  // --- ShellWindows
  void RefreshMainControls() override { ++mainRefreshes; }
  // Returns a copy, so a caller can walk the names while UnloadWindow takes them out of the list.
  std::vector<std::u16string> LoadedWindowNames() const override { return loaded; }
  void RefreshWindow(std::u16string_view name) override { calls.push_back("refresh: " + U8(name)); }
  void ShowWindow(std::u16string_view name, bool toFront) override {
    calls.push_back("show: " + U8(name) + (toFront ? " front" : ""));
  }
  void UnloadWindow(std::u16string_view name) override {
    calls.push_back("unload: " + U8(name));
    std::erase(loaded, std::u16string(name));
  }
  void SetBusyCursor(bool busy) override {
    busyCursor = busy;
    calls.push_back(busy ? "cursor: wait" : "cursor: default");
  }
  void SetStatusText(std::u16string_view t) override {
    statusText = t;
    calls.push_back("status: " + U8(t));
  }
  void SetCaption(std::u16string_view c) override { caption = c; }
  void SetRecentFileItem(std::int32_t index, bool visible, std::u16string_view c) override {
    // The index must be from 0 to 4, as neither array checks it.
    recentVisible[static_cast<std::size_t>(index)] = visible;
    recentCaptions[static_cast<std::size_t>(index)] = c;
  }
  void SetRecentFilesSeparatorVisible(bool visible) override { separatorVisible = visible; }
  std::u16string GrammarText() const override { return text; }
  void SetGrammarText(std::u16string_view t) override {
    text = t;
    // The editor's change handler, as the grammar window runs it.
    if (!BuilderUI::IsBusy()) {
      const std::int32_t s = BuilderUI::State().BuildState;
      // These two states have no build results to drop. In any other state an edit makes the
      // results stale, so they are reset, and the flag is raised afterwards so that it holds
      // whatever the reset did. While the shell is busy none of this runs, because the text then
      // comes from the program and not from typing.
      if (s != BuildStateNone && s != BuildStateGrammarReady) BuilderUI::Reset();
      BuilderUI::State().GrammarModified = true;
    }
  }
  void CloseAboutWindow() override { calls.push_back("close about"); }
  void EndProgram() override {
    ended = true;
    calls.push_back("end program");
  }

  // --- ShellDialogs
  BuilderUI::MessageAnswer ShowMessage(const BuilderUI::MessageRequest& request) override {
    messages.push_back(request);
    calls.push_back("message: " + U8(request.Title) + " | " + U8(request.Text));
    if (!answers.empty()) {
      const auto a = answers.front();
      answers.pop_front();
      return a;
    }
    // Without a scripted answer a plain notice is confirmed and a question is cancelled, so a test
    // never agrees to anything it did not script.
    return request.Buttons == BuilderUI::MessageButtonsOK ? BuilderUI::MessageAnswerOK : BuilderUI::MessageAnswerCancel;
  }
  std::u16string ShowFileDialog(const BuilderUI::FileDialogRequest& request) override {
    fileRequests.push_back(request);
    calls.push_back(std::string(request.Save ? "save dialog: " : "open dialog: ") + U8(request.Title));
    return Pop(fileChoices);
  }
  std::u16string BrowseForFolder(void*, std::u16string_view title) override {
    calls.push_back("folder dialog: " + U8(title));
    return Pop(folderChoices);
  }
  bool ChooseColor(void*, std::u16string_view title, std::int32_t& colour,
                   const std::array<std::int32_t, 16>& custom) override {
    calls.push_back("colour dialog: " + U8(title));
    colourSlots.push_back(custom);
    // On a cancel the caller's colour is left untouched.
    if (colourChoices.empty()) return false;
    colour = colourChoices.front();
    colourChoices.pop_front();
    return true;
  }
  void ShowErrorWindow(std::u16string_view description, std::u16string_view message, bool critical) override {
    errorDescription = description;
    errorMessage = message;
    errorCritical = critical;
    ++errorWindows;
    calls.push_back("error window");
  }
  void YieldOnce() override { calls.push_back("yield"); }
  BuilderUI::ScreenSize Screen() const override { return screen; }

 private:
  static std::string U8(std::u16string_view t) { return Text::ToUtf8(t); }
  static std::u16string Pop(std::deque<std::u16string>& queue) {
    if (queue.empty()) return {};
    // Copied before the pop, which destroys the element.
    std::u16string v = queue.front();
    queue.pop_front();
    return v;
  }
};

}  // namespace shell_test
