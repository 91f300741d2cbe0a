/*
 * Tests a batch of sample files and reports on them. ListTestFiles filters a folder through
 * WildcardMatch; TestFiles hands each checked entry to TestFile, which repeats
 * TestGrammar::ParseStep and condenses the outcome into one TestParseFile; WriteTestFileLog prints
 * the collected results. The files share one engine and the module state of TestGrammar, so they
 * are tested strictly one after another and must not overlap an interactive run. A stop request is
 * asked for between files as well as between steps.
 */
#include "testing/TestFiles.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "engine/CharacterDisplay.h"
#include "engine/Hooks.h"
#include "engine/Text.h"
#include "engine/TextStream.h"
#include "engine/Utility.h"
#include "engine/VORNParser.h"
#include "testing/TestGrammar.h"
#include "testing/TestGrammarPaths.h"

namespace TestGrammar {

bool WildcardMatch(std::u16string_view pattern, std::u16string_view name) {
  if (pattern == u"*.*") return true;
  // Greedy matching with one back-up point: the last "*" seen takes one
  // more character whenever the rest fails.
  std::size_t p = 0, n = 0;
  std::size_t starP = std::u16string_view::npos, starN = 0;
  while (n < name.size()) {
    // The star is tested before the literal comparison; otherwise a "*" in the name itself would
    // use up the pattern's star as an ordinary character.
    if (p < pattern.size() && pattern[p] == u'*') {
      starP = p++;
      starN = n;
    } else if (p < pattern.size() &&
               (pattern[p] == u'?' || Text::FoldCase(pattern[p]) == Text::FoldCase(name[n]))) {
      ++p;
      ++n;
    } else if (starP != std::u16string_view::npos) {
      // With "a*b" and "aXbYb" the star first takes "X" and "b" matches, but "Y" is left over. The
      // star is then stretched over "XbY", and the final "b" ends both texts.
      p = starP + 1;
      n = ++starN;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == u'*') ++p;
  // The name is used up here. Stars left in the pattern match nothing and were skipped; anything
  // else left means the name is too short.
  return p == pattern.size();
}

std::u16string ListTestFiles(std::u16string_view folder, std::u16string_view pattern,
                             std::vector<std::u16string>& names) {
  names.clear();
  if (pattern.find_first_of(u"/\\") != std::u16string_view::npos) {
    return u"The file pattern cannot name a folder. Please choose the folder separately.";
  }
  if (pattern.empty() || folder.find(u'\0') != std::u16string_view::npos ||
      pattern.find(u'\0') != std::u16string_view::npos) {
    return u"";
  }
  std::error_code ec;
  const std::filesystem::path path(folder.empty() ? std::string(".") : Text::ToUtf8(folder));
  // The error_code forms do not throw. A folder that cannot be opened gives the end iterator, and
  // an error midway ends the loop with the names found so far, which are still sorted and
  // returned.
  std::filesystem::directory_iterator it(path, ec);
  for (; !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
    const std::u16string name = Text::FromUtf8(it->path().filename().string());
    if (name.empty() || name[0] == u'.') continue;  // hidden
    std::error_code typeError;
    // An entry whose type cannot be read counts as not regular and is skipped, without ending the
    // listing.
    if (!it->is_regular_file(typeError)) continue;
    if (WildcardMatch(pattern, name)) names.push_back(name);
  }
  std::sort(names.begin(), names.end(), Text::NameLess);
  return u"";
}

TestParseFile TestFile(std::u16string_view path, const TestFileHooks& hooks) {
  TestParseFile result;
  VORNParser& engine = ParserBase::GrammarTables();
  // Declared before the open, so the engine's file is closed on each return, the failed open
  // included.
  struct CloseSource {
    VORNParser& engine;
    ~CloseSource() { engine.CloseFile(); }
  } closeSource{engine};

  if (!OpenTestFile(path)) {
    result.ResultName = TestParseActionName(TestParseActionCriticalError);
    result.Description = std::u16string(kFileNotOpened);
    return result;
  }
  bool done = false;
  while (!done && !(hooks.StopRequested && hooks.StopRequested())) {
    // The records are read here and not passed to AddParseItem, so a long batch does not pile them
    // up. An accept still leaves its tree in the module state until the next file is opened.
    const TestParseItemList records = ParseStep();
    if (records.Count() == 0) {
      // A step without a record cannot move on: the text is given up.
      result.ResultName = TestParseActionName(TestParseActionCriticalError);
      result.Description = u"Internal Error";
      done = true;
    }
    for (std::int32_t i = 0; i < records.Count(); ++i) {
      const TestParseItem& r = *records.Get(i);
      // Any error ends the file, even one that ParseStep has just recovered from under a recovery
      // limit above 0. The Recovered record that follows it in the same step changes nothing in
      // the result.
      if (r.IsError()) {
        result.Accepted = false;
        result.ResultName = r.ActionName();
        result.ColumnNumber = r.ColumnNumber;
        result.LineNumber = r.LineNumber;
        result.LALRState = r.LALRState;
        result.ParseValue = r.ParseValue;
        result.Description = r.Description;
        done = true;
      } else if (r.Action == TestParseActionAccept) {
        result.Accepted = true;
        result.ResultName = r.ActionName();
        done = true;
      } else if (!r.LineNumber.empty() && hooks.LineParsed) {
        hooks.LineParsed(r.LineNumber);
      }
    }
    Hooks::Yield();
  }
  return result;
}

TestParseFileList TestFiles(std::u16string_view folder, const std::vector<TestFileEntry>& entries,
                            const TestFileHooks& hooks) {
  TestParseFileList results;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (hooks.StopRequested && hooks.StopRequested()) break;
    const TestFileEntry& entry = entries[i];
    if (entry.Checked) {
      // The index is the position in entries, not a count of tested files: with the first of three
      // entries unchecked, the first call gets 1.
      if (hooks.FileStarted) hooks.FileStarted(static_cast<std::int32_t>(i), entry.FileName);
      auto result = std::make_shared<TestParseFile>(TestFile(PathCombine(folder, entry.FileName), hooks));
      result->FileName = entry.FileName;
      // A file stopped halfway is added too, with its name and an empty ResultName; the stop test
      // at the top of the loop then ends the batch.
      results.Add(std::move(result));
    }
    Hooks::Yield();
  }
  return results;
}

void WriteTestFileLog(TextStream& stream, const TestParseFileList& results) {
  for (std::int32_t k = 0; k < results.Count(); ++k) {
    const TestParseFile* r = results.Get(k);
    if (!r) continue;
    // Numbered by place in the list, from 1; a null entry is skipped but keeps its number, which
    // leaves a gap.
    stream.WriteLine(u"Test File " + Text::FromInt(k + 1));
    stream.WriteLine(u"   File Name   : " + r->FileName);
    stream.WriteLine(u"   Result      : " + r->ResultName);
    if (!r->Accepted) {
      stream.WriteLine(u"   Column      : " + r->ColumnNumber);
      stream.WriteLine(u"   Line        : " + r->LineNumber);
      // A lexical error's value is raw text (a CR, a NUL): shown in the
      // display notation so it cannot break the log's lines.
      stream.WriteLine(u"   Parse Value : " + ParserBase::PrintableText(r->ParseValue, false));
      stream.WriteLine(u"   Description : " + r->Description);
    }
    stream.WriteLine(u"");
  }
}

bool SaveTestFileLog(std::u16string_view path, const TestParseFileList& results) {
  TextStream stream;
  if (!stream.OpenFile(path, TextStreamModeWrite, TextStreamCharTypeAnsi8, false)) return false;
  WriteTestFileLog(stream, results);
  // The result of closing is passed on, so a failure reported only at that point still counts as a
  // failed save.
  return stream.CloseFile();
}

std::u16string DefaultTestLogName(std::u16string_view grammarFile, std::chrono::year_month_day date) {
  // Pads month and day to two digits, 3 to "03" while 12 stays "12", so names for the same grammar
  // sort by date.
  const auto two = [](unsigned v) { return (v < 10 ? u"0" : u"") + Text::FromInt(v); };
  return Utility::RemoveExtension(grammarFile) + u" - " + Text::FromInt(static_cast<int>(date.year())) + u"-" +
         two(static_cast<unsigned>(date.month())) + u"-" + two(static_cast<unsigned>(date.day()));
}

}  // namespace TestGrammar
