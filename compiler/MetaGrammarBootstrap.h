#pragma once
// The meta-grammar built through the model, without the grammar reader: the
// way the first vp.dat is made, since the reader needs vp.dat to read
// compiler/meta/vp.grm. It enters exactly what the reader enters for that
// text, in the same order, so both give the same tables (the tests compare
// them byte for byte).

#include <string>
#include <string_view>

namespace MetaGrammarBootstrap {

// Enters the meta-grammar's parameters, sets, terminals and rules into the
// model, which the caller has cleared (Builder::Clear); nothing is analysed.
void DefineGrammar();

// Clear, DefineGrammar, the rest of the analysis, the LALR and DFA steps.
// True when the build log holds no error.
bool Build();

// Build, then write the tables to fileName. "" when written, else what went
// wrong.
std::u16string WriteTables(std::u16string_view fileName);

}  // namespace MetaGrammarBootstrap
