// The program itself, started as a process, and its splash window.

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QLabel>
#include <QProcess>
#include <QProcessEnvironment>

#include <filesystem>
#include <string>

#include "../../engine/TempFolder.h"
#include "shell/Product.h"
#include "shell/frmSplash.h"

namespace {

// Points the home, configuration and data folders into a temporary one, so a run neither reads nor
// changes the settings of whoever runs the tests. The rest of the environment is kept, and the
// offscreen platform lets the program start without a display.
QProcessEnvironment ProgramEnvironment(const TempFolder& home) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  const QString root = QString::fromStdString(home.Path().string());
  env.insert(QStringLiteral("HOME"), root);
  env.insert(QStringLiteral("XDG_CONFIG_HOME"), root + "/config");
  env.insert(QStringLiteral("XDG_DATA_HOME"), root + "/data");
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  env.insert(QStringLiteral("VORN_SPLASH_WAIT_MS"), QStringLiteral("0"));
  return env;
}

// Returns bare file names, so the caller has to join them with the folder again. The folder must
// exist, or the iterator throws.
std::vector<std::string> ErrorLogs(const std::filesystem::path& folder) {
  std::vector<std::string> logs;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    // Matches only at position 0, so the words elsewhere in a name don't count.
    if (name.rfind("Error Log - ", 0) == 0) logs.push_back(name);
  }
  return logs;
}

// Waits up to milliseconds for done() while the process runs.
template <class Done>
bool WaitFor(QProcess& process, int milliseconds, Done done) {
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < milliseconds) {
    if (done()) return true;
    // Serves as the pause between two checks: it returns after 50 ms, or earlier if the process
    // ends.
    process.waitForFinished(50);
  }
  // One last check, for a condition that came true during the final pause.
  return done();
}

TEST(ProgramTest, StartsAndKeepsRunningWithAGrammarFromTheCommandLine) {
  TempFolder home;
  QProcess process;
  process.setProcessEnvironment(ProgramEnvironment(home));
  // Both folder macros must expand to string literals, since they are joined with the text beside
  // them at compile time.
  process.start(QStringLiteral(VORN_BIN_DIR "/vorn"), {QStringLiteral(VORN_SOURCE_DIR "/tests/grammars/ini.grm")});
  ASSERT_TRUE(process.waitForStarted(5000));
  // False means that the 2.5 seconds ran out, but it is also the answer for a process that had
  // already ended. The state check after it tells the two apart.
  EXPECT_FALSE(process.waitForFinished(2500)) << "the main window keeps the program running";
  EXPECT_EQ(process.state(), QProcess::Running);
  // The program would not end by itself. Waiting after the kill makes sure that it is gone before
  // its QProcess and its home folder are destroyed.
  process.kill();
  process.waitForFinished(5000);
}

// Each case copies the program and one of its two table files into a folder of their own and
// starts it there. The error log must appear in that same folder, naming the failure and the
// module.
TEST(ProgramTest, WithoutMetaTablesItWritesOneErrorLogAndWaitsOnTheErrorWindow) {
  // One table file missing at a time; the other lies beside the program.
  const struct {
    const char* present;
    const char* message;
    const char* module;
  } cases[] = {
      {"bison.dat", "The file 'vp.dat' cannot be loaded.", "Grammar : Setup : Started"},
      {"vp.dat", "bison.dat is the wrong version: ", "YACC to VORN"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    TempFolder home;
    TempFolder program;
    // Running a copy is what makes a table file missing; beside the original both may be present.
    std::filesystem::copy_file(std::filesystem::path(VORN_BIN_DIR) / "vorn", program.File("vorn"));
    std::filesystem::copy_file(std::filesystem::path(VORN_BIN_DIR) / c.present, program.File(c.present));
    // Declared after the folders, so it is destroyed before them.
    QProcess process;
    process.setProcessEnvironment(ProgramEnvironment(home));
    process.start(QString::fromStdString(program.File("vorn").string()), {});
    ASSERT_TRUE(process.waitForStarted(5000));
    // Starting takes an unknown time, so this polls for the log for up to 8 seconds and goes on as
    // soon as it is there.
    EXPECT_TRUE(WaitFor(process, 8000, [&] { return !ErrorLogs(program.Path()).empty(); }));
    EXPECT_FALSE(process.waitForFinished(1000)) << "the error window stays until it is closed";
    process.kill();
    process.waitForFinished(5000);
    // Listed again after the process has ended, so a second log written while the error window was
    // open would be counted too.
    const std::vector<std::string> logs = ErrorLogs(program.Path());
    // Stops here if there is no log, because the next line reads the first one.
    ASSERT_EQ(logs.size(), 1u);
    const std::string text = GetBytes(program.File(logs[0]));
    EXPECT_NE(text.find(c.message), std::string::npos) << text;
    EXPECT_NE(text.find(c.module), std::string::npos) << text;
  }
}

TEST(ProgramTest, SplashShowsTheNameTheLongNameAndTheVersion) {
  frmSplash splash;
  EXPECT_EQ(splash.size(), QSize(400, 250));
  EXPECT_EQ(splash.lblApplicationName->text(), QStringLiteral("VORN\nParser Builder"));
  // Compared with the product's own texts instead of literals, so a new version number needs no
  // change here.
  EXPECT_EQ(splash.lblApplicationNameFull->text().toStdU16String(), Builder::ProductDescription());
  EXPECT_EQ(splash.lblVersion->text().toStdU16String(), u"Version " + Builder::VersionText());
  EXPECT_EQ(splash.lblVersion->textFormat(), Qt::PlainText);
  EXPECT_FALSE(splash.picSplash->pixmap().isNull());
  // Leaves a picture for people to look at; whether saving worked is not checked.
  splash.grab().save(QString::fromStdString((std::filesystem::temp_directory_path() / "vorn-splash.png").string()));
}

}  // namespace
