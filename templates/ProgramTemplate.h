#pragma once
// ProgramTemplate: the program-template language (.pgt files), its reader and
// the skeleton program generator that expands a template over the tables of
// ParserBase::GrammarTables().
//
// Lines: a line that begins with "##" and a third character other than a
// blank is a directive; every other line is text. Line counters count from 1
// and always hold the number of the next line to read, so a message about an
// item quotes one more than the item's last line.
//
// Nothing here throws or shows anything: the scan reports an unusable template
// in the "Error" value of its list, the generator returns "" or a message.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/VariableList.h"
#include "templates/TemplateItem.h"

class TextStream;
class VORNParser;

namespace ProgramTemplate {

// Header, setting and block names of the language (upper case).
bool IsHeaderName(std::u16string_view name);
bool IsSettingName(std::u16string_view name);
bool IsTopLevelBlockName(std::u16string_view name);

// Reads one line into line, adds one to lineCounter and splits a directive
// into its upper-case name and its argument ("" and "" for a text line).
void ReadTemplateLine(TextStream& stream, std::u16string& line, std::u16string& name, std::u16string& argument,
                      std::int32_t& lineCounter);
// Splits a line as ReadTemplateLine does.
void SplitTemplateLine(std::u16string_view line, std::u16string& name, std::u16string& argument);

// Reads one item: a block with all its lines up to its closing line. A block
// that reaches the end of the stream carries its message in ErrorText.
TemplateItem ReadTemplateItem(TextStream& stream, std::int32_t& lineCounter);

// The header values of a template file, under the directives' names, and
// "Error" with a message when the template is unusable. Reads the items that
// begin on lines 1 to 50 only.
VariableList ScanTemplate(std::u16string_view fileName);
constexpr std::int32_t kScanLineLimit = 50;

// Writes the skeleton program of the template into outputFileName from the
// tables of ParserBase::GrammarTables(). "" on success, else the message.
std::u16string CreateSkeletonProgram(std::u16string_view templateFileName, std::u16string_view outputFileName);
// The same over any tables.
std::u16string CreateSkeletonProgram(const VORNParser& tables, std::u16string_view templateFileName,
                                     std::u16string_view outputFileName);

// Adds value under name, or under name followed by 2, 3, ... when the list
// holds the name already (without regard to case). Returns the name used.
std::u16string AddConstant(std::u16string_view name, const Value& value, std::u16string_view comment,
                           VariableList& list);

// The "ID-CASE" value as a case mode of Tools::SymbolToIdentifier.
std::int32_t ParseIdCase(std::u16string_view value);

}  // namespace ProgramTemplate
