#include "shell/Product.h"

#include "engine/Text.h"

namespace Builder {

std::u16string ProductName() { return u"VORN Parser Builder"; }

std::u16string VersionText(int major, int minor, int revision) {
  std::u16string text = Text::FromInt(major) + u"." + Text::FromInt(minor);
  if (revision > 0) text += u"." + Text::FromInt(revision);
  return text;
}

std::u16string VersionText() { return VersionText(VORN_VERSION_MAJOR, VORN_VERSION_MINOR, VORN_VERSION_REVISION); }

}  // namespace Builder
