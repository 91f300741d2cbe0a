/*
 * Keeps the build's single shared state, the list of named character sets in it, and two helpers
 * for expressions and lookahead display. The accessors hand out references into one BuilderState,
 * so a build step writing progress and the timer reading it meet in the same object. Sets go in
 * through AddCharacterSet, which enforces the table limit, and are found again by a linear search.
 * Positions follow the order of appending, so the predefined sets must be defined before the
 * grammar's own.
 */
#include "compiler/Builder.h"

#include "compiler/Builder_internal.h"
#include "engine/CharacterDisplay.h"
#include "engine/Limits.h"
#include "engine/Text.h"
#include "engine/VORNParser.h"

namespace Builder {

namespace internal {

void LogGrammar(std::int32_t reportClass, std::u16string_view title, std::u16string_view description,
                std::u16string_view about) {
  BuildLog().AddMember(ReportSectionGrammar, reportClass, title, description, u"", about);
}

// The caller passes its own flag from the state by reference. The first refusal sets it and logs;
// later ones return at once, so a thousand refused sets leave one entry.
void LogTableLimit(bool& flag, std::u16string_view title) {
  if (flag) return;
  flag = true;
  LogGrammar(ReportClassError, title);
}

}  // namespace internal

BuilderState& State() {
  static BuilderState state;
  return state;
}

// Assigns into the existing object, so references from State() and the accessors stay usable and
// simply show the default values afterwards.
void Reset() { State() = BuilderState(); }

FACharacterSetList& CharacterSets() { return State().CharacterSets; }
std::int32_t& BuildPhase() { return State().BuildPhase; }
std::u16string& ProgressText() { return State().ProgressText; }
std::int32_t& ProgressCounter() { return State().ProgressCounter; }
std::int32_t& ProgressAnalyzed() { return State().ProgressAnalyzed; }

bool TableLimitReached() {
  const BuilderState& st = State();
  return st.SymbolLimitReached || st.RuleLimitReached || st.SetLimitReached;
}

// --- Character sets ---------------------------------------------------------

void AddUserSet(std::u16string_view name, NumberSet characters) {
  AddCharacterSet(Text::Trim(name), std::move(characters), true);
}

// The name is stored as given. Searches trim only the key, so a name stored with outer blanks
// would not be found; AddUserSet trims for that reason.
std::int32_t AddCharacterSet(std::u16string_view name, NumberSet characters, bool visible) {
  FACharacterSetList& sets = CharacterSets();
  // With 32767 sets present the next one is refused, so the highest position is 32766.
  if (sets.Count() >= kMaxCharacterSets) {
    internal::LogTableLimit(State().SetLimitReached,
                            u"The character set list would exceed the limit of 32767 sets");
    return -1;
  }
  auto set = std::make_shared<FACharacterSet>();
  set->Name = std::u16string(name);
  set->Characters = std::move(characters);
  set->Visible = visible;
  return sets.Add(std::move(set));
}

// Nothing stops two sets from having the same name; the lower position wins. A grammar's own
// "digit" would stay behind the predefined "Digit".
std::int32_t FindCharacterSet(std::u16string_view name) {
  const std::u16string key = Text::Trim(name);
  const FACharacterSetList& sets = CharacterSets();
  for (std::int32_t i = 0; i < sets.Count(); ++i) {
    const FACharacterSet* set = sets.Get(i);
    if (set && Text::EqualNoCase(set->Name, key)) return i;
  }
  return -1;
}

// Looks at the first character as it stands, without trimming: "#65" is a code name, " #65" is
// not.
bool IsCharCodeName(std::u16string_view text) { return !text.empty() && (text[0] == u'#' || text[0] == u'&'); }

bool IsNamedSetName(std::u16string_view text) { return !text.empty() && text[0] != u'#' && text[0] != u'&'; }

bool IsValidSetReference(std::u16string_view text) {
  if (IsCharCodeName(text)) return true;
  if (IsNamedSetName(text)) return FindCharacterSet(text) >= 0;
  return false;
}

const NumberSet* SetCharacters(std::u16string_view name) {
  const std::u16string key = Text::Trim(name);
  // The lookup alone answers what IsValidSetReference and a second lookup
  // would: a code name is valid but holds no characters of its own.
  if (key.empty()) return nullptr;
  // An unknown name arrives here as position -1, which ends as nullptr. The pointer returned leads
  // into the listed set, not to a copy.
  const FACharacterSet* set = CharacterSets().Get(FindCharacterSet(key));
  return set ? &set->Characters : nullptr;
}

namespace {

void AddRangeSet(std::int32_t first, std::int32_t last, std::u16string_view name) {
  AddCharacterSet(name, ParserBase::NumberSetFromRange(first, last), false);
}

void AddCharSet(std::u16string_view name, std::int32_t code) {
  NumberSet s;
  s.Add(code);
  AddCharacterSet(name, std::move(s), false);
}

// Works on UTF-16 units, so a character above U+FFFF would enter as its two surrogates.
NumberSet CharactersOf(std::u16string_view text) {
  NumberSet s;
  for (char16_t c : text) s.Add(c);
  return s;
}

struct Block {
  const char16_t* name;
  std::int32_t first, last;
};

constexpr Block kUnicodeBlocks[] = {
    {u"Latin Extended", 0x0100, 0x02AF},
    {u"Greek", 0x0370, 0x03FF},
    {u"Cyrillic", 0x0400, 0x04FF},
    {u"Cyrillic Supplementary", 0x0500, 0x052F},
    {u"Armenian", 0x0530, 0x058F},
    {u"Hebrew", 0x0590, 0x05FF},
    {u"Arabic", 0x0600, 0x06FF},
    {u"Syriac", 0x0700, 0x074F},
    {u"Thaana", 0x0780, 0x07BF},
    {u"Devanagari", 0x0900, 0x097F},
    {u"Bengali", 0x0980, 0x09FF},
    {u"Gurmukhi", 0x0A00, 0x0A7F},
    {u"Gujarati", 0x0A80, 0x0AFF},
    {u"Oriya", 0x0B00, 0x0B7F},
    {u"Tamil", 0x0B80, 0x0BFF},
    {u"Telugu", 0x0C00, 0x0C7F},
    {u"Kannada", 0x0C80, 0x0CFF},
    {u"Malayalam", 0x0D00, 0x0D7F},
    {u"Sinhala", 0x0D80, 0x0DFF},
    {u"Thai", 0x0E00, 0x0E7F},
    {u"Lao", 0x0E80, 0x0EFF},
    {u"Tibetan", 0x0F00, 0x0FFF},
    {u"Myanmar", 0x1000, 0x109F},
    {u"Georgian", 0x10A0, 0x10FF},
    {u"Hangul Jamo", 0x1100, 0x11FF},
    {u"Ethiopic", 0x1200, 0x137F},
    {u"Cherokee", 0x13A0, 0x13FF},
    {u"Ogham", 0x1680, 0x169F},
    {u"Runic", 0x16A0, 0x16FF},
    {u"Tagalog", 0x1700, 0x171F},
    {u"Hanunoo", 0x1720, 0x173F},
    {u"Buhid", 0x1740, 0x175F},
    {u"Tagbanwa", 0x1760, 0x177F},
    {u"Khmer", 0x1780, 0x17FF},
    {u"Mongolian", 0x1800, 0x18AF},
    {u"Latin Extended Additional", 0x1E00, 0x1EFF},
    {u"Greek Extended", 0x1F00, 0x1FFF},
    {u"Hiragana", 0x3040, 0x309F},
    {u"Katakana", 0x30A0, 0x30FF},
    {u"Bopomofo", 0x3100, 0x312F},
    {u"Kanbun", 0x3190, 0x319F},
    {u"Bopomofo Extended", 0x31A0, 0x31BF},
};

// The characters that Windows-1252 puts at the bytes 128 to 159.
constexpr std::int32_t kAnsiMapped[] = {338,  339,  352,  353,  376,  381,  382,  402,  710,
                                        732,  8211, 8212, 8216, 8217, 8218, 8220, 8221, 8222,
                                        8224, 8225, 8226, 8230, 8240, 8249, 8250, 8364, 8482};

}  // namespace

// The order of the calls fixes the positions. Starting from an empty list, the sets up to ANSI
// Printable take 0 to 17, the Unicode blocks 18 to 59, All Valid 60 and Control Codes 61. A set
// inserted here shifts those after it, the grammar's own included.
void DefinePredefinedSets() {
  AddCharSet(u"HT", 9);
  AddCharSet(u"LF", 10);
  AddCharSet(u"VT", 11);
  AddCharSet(u"FF", 12);
  AddCharSet(u"CR", 13);
  AddCharSet(u"Space", 32);
  AddCharSet(u"NBSP", 160);
  AddCharSet(u"Euro Sign", 8364);

  AddCharacterSet(u"Whitespace", CharactersOf(u"\t\n\v\f\r \u00A0"), false);
  AddCharacterSet(u"Letter", CharactersOf(u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"), false);
  AddCharacterSet(u"Digit", CharactersOf(u"0123456789"), false);
  AddCharacterSet(u"Number", CharactersOf(u"0123456789"), false);
  AddCharacterSet(u"AlphaNumeric",
                  CharactersOf(u"0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"), false);

  NumberSet printable;
  printable.InitializeRange(32, 126);
  // The no-break space counts as printable here and is in Whitespace too, as is the blank (32), so
  // the two sets overlap.
  printable.Add(160);
  AddCharacterSet(u"Printable", std::move(printable), false);

  NumberSet letterExtended;
  letterExtended.InitializeRange(192, 255);
  // 215 and 247 are the multiplication and division signs, which sit among the Latin-1 letters.
  letterExtended.Remove(215);
  letterExtended.Remove(247);
  AddCharacterSet(u"Letter Extended", std::move(letterExtended), false);

  AddRangeSet(161, 255, u"Printable Extended");

  NumberSet ansiMapped;
  // These are Unicode values, not bytes: the euro sign goes in as 8364, not as 128.
  for (std::int32_t code : kAnsiMapped) ansiMapped.Add(code);
  AddCharacterSet(u"ANSI Mapped", std::move(ansiMapped), false);

  // The union of Printable and Printable Extended.
  AddCharacterSet(u"ANSI Printable", ParserBase::NumberSetFromTwoRanges(32, 126, 160, 255), false);

  for (const Block& block : kUnicodeBlocks) AddRangeSet(block.first, block.last, block.name);

  // Character 0 is left out here and in Control Codes, so no predefined set contains it.
  AddCharacterSet(u"All Valid", ParserBase::NumberSetFromTwoRanges(0x0001, 0xD7FF, 0xDC00, 0xFFEF), false);
  AddCharacterSet(u"Control Codes", ParserBase::NumberSetFromTwoRanges(1, 31, 127, 159), false);
}

// --- Regular expressions and display ----------------------------------------

std::shared_ptr<RegExp> NewSingleItemRegExp(std::u16string_view text, SetItemType itemType,
                                             std::u16string_view kleene) {
  // Built from the inside out, because each finished level is moved into the one around it and its
  // local pointer is empty afterwards. Every call makes new objects, so changing one result does
  // not affect another.
  auto set = std::make_shared<SetItem>();
  set->Text = std::u16string(text);
  set->ItemType = itemType;
  auto item = std::make_shared<RegExpItem>();
  item->Data = std::move(set);
  item->Kleene = std::u16string(kleene);
  auto seq = std::make_shared<RegExpSeq>();
  seq->Add(std::move(item));
  auto exp = std::make_shared<RegExp>();
  exp->Add(std::move(seq));
  return exp;
}

// The members are positions in the symbol table as it is now; a set made before SortSymbols
// renumbered the symbols would give the wrong names.
std::u16string LookaheadText(const NumberSet& symbols) {
  const VORNParser& tables = ParserBase::GrammarTables();
  std::u16string out;
  for (std::int32_t i = 0; i < symbols.Count(); ++i) {
    if (i > 0) out += u"  ";
    // A position without a symbol adds no name but keeps its separator: with the middle one of
    // three missing, four blanks stand between the outer names.
    if (const Symbol* s = tables.SymbolTable().Get(symbols.Member(i))) out += s->Name();
  }
  return out;
}

}  // namespace Builder
