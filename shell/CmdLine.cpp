/*
 * Holds the command line as two lists, leading switches and numbered arguments, in one static
 * object behind L(). ParseCommandLine replaces both lists on each call, so the query functions
 * return empty results until it has run. Argument applies the default first and completes the path
 * second, joining text only and not checking that the file exists.
 */
#include "shell/CmdLine.h"

#include <filesystem>

#include "engine/Text.h"

namespace CmdLine {

namespace {

struct Lists {
  std::vector<std::u16string> switches;
  std::vector<std::u16string> arguments;
};

Lists& L() {
  static Lists lists;
  return lists;
}

bool IsSwitch(std::u16string_view item) { return !item.empty() && (item[0] == u'+' || item[0] == u'-'); }

}  // namespace

void ParseCommandLine(const std::vector<std::u16string>& items) {
  L() = Lists();
  // The items "-q", "a.grm", "-b" give one switch and two arguments: once the first loop stops,
  // "-b" is no longer tested.
  std::size_t i = 0;
  while (i < items.size() && IsSwitch(items[i])) L().switches.push_back(items[i++]);
  for (; i < items.size(); ++i) L().arguments.push_back(items[i]);
}

const std::vector<std::u16string>& Switches() { return L().switches; }
std::int32_t ArgumentCount() { return static_cast<std::int32_t>(L().arguments.size()); }

std::u16string Argument(std::int32_t index, bool complete, std::u16string_view defaultValue) {
  std::u16string result;
  if (index >= 1 && index <= ArgumentCount()) result = L().arguments[static_cast<std::size_t>(index - 1)];
  if (result.empty()) result = defaultValue;
  if (!result.empty() && complete) result = FullPath(result);
  return result;
}

std::u16string FullPath(std::u16string_view text, std::u16string_view currentFolder) {
  if (text.empty() || text.front() == u'/') return std::u16string(text);
  std::u16string folder(currentFolder);
  if (folder.empty()) {
    std::error_code ec;
    const std::filesystem::path current = std::filesystem::current_path(ec);
    // Without a current folder the relative text is returned as it came.
    if (ec) return std::u16string(text);
    folder = Text::FromUtf8(current.string());
  }
  if (folder.back() != u'/') folder += u'/';
  return folder + std::u16string(text);
}

void Reset() { L() = Lists(); }

}  // namespace CmdLine
