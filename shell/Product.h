#pragma once
// The product's name, version and about texts.

#include <string>

namespace Builder {

// "VORN Parser Builder".
std::u16string ProductName();
// Major "." minor, and "." revision when the revision is above 0 ("1.0",
// "2.1.7").
std::u16string VersionText();
std::u16string VersionText(int major, int minor, int revision);
// The product's long name, one line under the name in the splash and the
// about box.
std::u16string ProductDescription();
// The about box's text: three short paragraphs separated by an empty line,
// CR LF line ends.
std::u16string AboutText();
// The credit line of the about box.
std::u16string CreditText();

}  // namespace Builder
