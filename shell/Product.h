#pragma once
// The product's name and version texts.

#include <string>

namespace Builder {

// "VORN Parser Builder".
std::u16string ProductName();
// Major "." minor, and "." revision when the revision is above 0 ("1.0",
// "2.1.7").
std::u16string VersionText();
std::u16string VersionText(int major, int minor, int revision);

}  // namespace Builder
