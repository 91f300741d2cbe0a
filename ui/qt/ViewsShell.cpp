#include "ui/qt/ViewsShell.h"

#include "engine/Hooks.h"

namespace ViewsShell {

namespace {

Jumps& TheJumps() {
  static Jumps jumps;
  return jumps;
}

}  // namespace

void SetJumps(Jumps jumps) { TheJumps() = std::move(jumps); }

const Jumps& CurrentJumps() { return TheJumps(); }

bool IsBusy() { return false; }

QFont TablesFont() {
  QFont font(QStringLiteral("Courier New"), 9);
  font.setStyleHint(QFont::TypeWriter);
  font.setBold(false);
  font.setItalic(false);
  font.setStrikeOut(false);
  font.setUnderline(false);
  return font;
}

void SetStatusMessage(std::u16string_view) {}

void HandleError(std::u16string_view module, std::u16string_view procedure) {
  Hooks::InternalError(std::u16string(module), std::u16string(procedure), false, u"");
}

}  // namespace ViewsShell
