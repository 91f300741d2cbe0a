#pragma once
// CmdLine: the program's command line, as items (the arguments after Qt has
// taken its own). Leading items that begin with "+" or "-" are switches,
// accepted and ignored; the first other item and every item after it are the
// arguments, numbered from 1. "/" starts no switch: it starts every
// absolute path.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace CmdLine {

void ParseCommandLine(const std::vector<std::u16string>& items);
const std::vector<std::u16string>& Switches();
std::int32_t ArgumentCount();
// Argument index (from 1), or "" out of range; "" becomes defaultValue; a
// non-empty result is made absolute (FullPath) when complete is set.
std::u16string Argument(std::int32_t index, bool complete, std::u16string_view defaultValue);
// An absolute path unchanged; otherwise joined to currentFolder ("" the
// process's current folder).
std::u16string FullPath(std::u16string_view text, std::u16string_view currentFolder = {});

void Reset();

}  // namespace CmdLine
