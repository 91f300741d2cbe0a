#pragma once
// Runs the YACC import on fixture files and on texts written for one test.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/Hooks.h"
#include "engine/Text.h"
#include "engine/TextStream.h"
#include "tests/engine/TempFolder.h"
#include "yacc/YACCtoVORN.h"

namespace yacc_support {

inline std::u16string BisonTables() { return Text::FromUtf8(VORN_BIN_DIR "/bison.dat"); }
inline std::u16string Fixture(const std::string& name) {
  return Text::FromUtf8(std::string(VORN_SOURCE_DIR "/tests/yacc/fixtures/") + name);
}

// The tables loaded once per test; the module is fresh.
class YaccTest : public ::testing::Test {
 protected:
  void SetUp() override {
    YACCtoVORN::Reset();
    ASSERT_TRUE(YACCtoVORN::Setup(BisonTables())) << "bison.dat is made by the build, beside the tests";
  }
  void TearDown() override { YACCtoVORN::Reset(); }

  // The grammar text an import writes, "" when it fails.
  static std::u16string Import(const std::u16string& file, std::int32_t style = 0, bool underscores = true,
                               bool cases = true) {
    TextStream out;
    if (!YACCtoVORN::ImportFile(file, out, style, underscores, cases)) return {};
    return out.ReadText(1 << 30);
  }
  // The same for a text written to a file first.
  std::u16string ImportText(const std::string& yacc, std::int32_t style = 0, bool underscores = true,
                            bool cases = true) {
    PutBytes(folder_.File("g.y"), yacc);
    return Import(folder_.Name("g.y"), style, underscores, cases);
  }
  // Only the parse, for tests of the model.
  bool Parse(const std::string& yacc) {
    PutBytes(folder_.File("g.y"), yacc);
    YACCtoVORN::State().YaccParser.OpenFile(folder_.Name("g.y"), true);
    YACCtoVORN::ParseYaccFile();
    YACCtoVORN::State().YaccParser.CloseFile();
    return YACCtoVORN::ErrorText().empty();
  }

  TempFolder folder_;
};

}  // namespace yacc_support
