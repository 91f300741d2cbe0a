/*
 * Holds the product's fixed texts and puts the version number together, as pieces that a window
 * such as the about box joins into its labels.
 */
#include "shell/Product.h"

#include "engine/Text.h"

namespace Builder {

std::u16string ProductName() { return u"VORN Parser Builder"; }

std::u16string VersionText(int major, int minor, int revision) {
  std::u16string text = Text::FromInt(major) + u"." + Text::FromInt(minor);
  // The minor number stays even at 0, so 3, 0, 0 gives "3.0". A negative revision is dropped just
  // like 0.
  if (revision > 0) text += u"." + Text::FromInt(revision);
  return text;
}

std::u16string VersionText() { return VersionText(VORN_VERSION_MAJOR, VORN_VERSION_MINOR, VORN_VERSION_REVISION); }

std::u16string ProductDescription() { return u"The VORN grammar development environment"; }

std::u16string AboutText() {
  // Adjacent literals join without a separator, so a line that continues a sentence must end in
  // its own blank, and each bare line end between two paragraphs makes the empty line.
  return u"VORN Parser Builder turns a grammar written in its meta-language into a DFA tokenizer and "
         u"LALR(1) parse tables, and saves them as a compiled table file that a parser engine loads.\r\n"
         u"\r\n"
         u"While you write, it checks the grammar, lists every symbol, rule, character set and state, "
         u"and lets you try the tables on sample text step by step, with the parse tree in view.\r\n"
         u"\r\n"
         u"The tables can be exported as XML, formatted text, a web page or YACC rules, and program "
         u"templates turn them into a skeleton program in the language of your choice.";
}

std::u16string CreditText() { return u"Written by the VORN Parser Builder developers."; }

}  // namespace Builder
