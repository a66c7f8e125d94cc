// The program's command line, run as a user runs it: the built corvessa in a
// child process with no display, and a home, a data location and a program
// folder of its own that must stay as they were.
#include "support/core/qtprint.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <algorithm>
#include <sys/resource.h>

namespace {

struct ProgramRun {
  int status = -1;  // -1: the program did not end by itself
  QString out, err;
};

class CommandLine : public ::testing::Test {
 protected:
  // Runs corvessa with these arguments and nothing of the test's
  // environment: no DISPLAY, no WAYLAND_DISPLAY, no QT_QPA_PLATFORM, only
  // the variables given.
  ProgramRun run(const QStringList &arguments, bool withCorvessaHome = true,
                 const QProcessEnvironment &given = QProcessEnvironment(),
                 const QString &program = CORVESSA_PROGRAM) {
    QProcess process;
    start(process, arguments, withCorvessaHome, given, program);
    ProgramRun result;
    if (!process.waitForFinished(30000)) {
      process.kill();
      process.waitForFinished();
      return result;
    }
    result.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : 128 + process.exitCode();
    result.out = QString::fromUtf8(process.readAllStandardOutput());
    result.err = QString::fromUtf8(process.readAllStandardError());
    return result;
  }
  void start(QProcess &process, const QStringList &arguments, bool withCorvessaHome,
             const QProcessEnvironment &given, const QString &program = CORVESSA_PROGRAM) {
    QProcessEnvironment environment = given;
    environment.insert("PATH", "/usr/bin:/bin");
    environment.insert("LC_ALL", "C.UTF-8");
    environment.insert("HOME", scratch.path());
    environment.insert("XDG_DATA_HOME", scratch.path() + "/share");
    if (withCorvessaHome)
      environment.insert("CORVESSA_HOME", programFolder());
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(scratch.path());
    // A toolkit that gives up aborts: no core file in the scratch folder.
    process.setChildProcessModifier([] {
      const rlimit none{0, 0};
      setrlimit(RLIMIT_CORE, &none);
    });
    process.start(program, arguments);
  }
  QString programFolder() const { return scratch.path() + "/corvessa"; }
  QStringList scratchEntries() const {
    return QDir(scratch.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
  }
  // What lies beside the program, where a copy run from its build folder keeps its files.
  QStringList besideTheProgram() const {
    return QDir(QFileInfo(CORVESSA_PROGRAM).absolutePath()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
  }

  QTemporaryDir scratch;
};

const QString kTryHelp = "Try 'corvessa --help' for more information.\n";

}  // namespace

// --help and --version print, end with 0 and make nothing, with or without
// CORVESSA_HOME (without it, this copy's folder is beside its program file).
TEST_F(CommandLine, HelpAndVersionPrintAndMakeNothing) {
  const QStringList before = besideTheProgram();
  struct Case {
    QStringList arguments;
    bool withCorvessaHome;
    QString firstLine;
    QString says;
  };
  const QString buildFolder = QFileInfo(CORVESSA_PROGRAM).absolutePath();
  const Case cases[] = {
      {{"--help"}, true, "Usage: corvessa [QT-OPTION]...", "keeps your lotteries in\n  " + programFolder() +
                                                                "\n(the folder CORVESSA_HOME names)."},
      {{"-h"}, false, "Usage: corvessa [QT-OPTION]...",
       "keeps your lotteries in\n  " + buildFolder + "\n(beside the program file of this copy"},
      {{"--version"}, true, "Corvessa " CORVESSA_VERSION,
       "License GPLv3+: GNU GPL version 3 or later <https://www.gnu.org/licenses/gpl-3.0.html>.\n"},
      // The toolkit's options before it are taken, and still no display is needed.
      {{"-platform", "xcb", "-style=Fusion", "--version"}, false, "Corvessa " CORVESSA_VERSION, "NO WARRANTY"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.arguments.join(' ').toStdString());
    const ProgramRun result = run(c.arguments, c.withCorvessaHome);
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.out.section('\n', 0, 0), c.firstLine);
    EXPECT_TRUE(result.out.contains(c.says)) << result.out.toStdString();
    EXPECT_EQ(scratchEntries(), QStringList{});
  }
  EXPECT_EQ(besideTheProgram(), before);
}

TEST_F(CommandLine, AnythingButOurOptionsAndTheToolkitsIsRefused) {
  const QStringList before = besideTheProgram();
  struct Case {
    QStringList arguments;
    QString said;
  };
  const Case cases[] = {
      {{"--bogus"}, "corvessa: unrecognized option '--bogus'\n"},
      {{"-v"}, "corvessa: unrecognized option '-v'\n"},
      // The toolkit's options, one dash or two, with a value after them or after "=", are not refused.
      {{"-platform", "offscreen", "--style", "Fusion", "-stylesheet=x.qss", "-reverse", "--display", ":9",
        "-qwindowgeometry", "10x10", "--bogus", "--help"},
       "corvessa: unrecognized option '--bogus'\n"},
      {{"-platform=offscreen"}, "corvessa: unrecognized option '-platform=offscreen'\n"},
      {{"lottery.txt"}, "corvessa: unexpected argument 'lottery.txt'\n"},
      {{"--", "--help"}, "corvessa: unexpected argument '--help'\n"},
      {{"-style"}, "corvessa: option '-style' needs a value\n"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.arguments.join(' ').toStdString());
    const ProgramRun result = run(c.arguments);
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, c.said + kTryHelp);
    EXPECT_EQ(scratchEntries(), QStringList{});
  }
  EXPECT_EQ(besideTheProgram(), before);
}

QProcessEnvironment environmentWith(const QString &name, const QString &value) {
  QProcessEnvironment environment;
  environment.insert(name, value);
  return environment;
}

// Without a display, the program says in one line how to name one and ends
// with 1: at once when nothing names a display or a window system, after
// the toolkit's own messages when the one named cannot be opened (a
// platform plugin that is not there, a display that no server answers).
// Either way nothing of the user's is made.
TEST_F(CommandLine, WithoutADisplayItSaysHowToNameOneAndEndsWith1) {
  const QString noneNamed = "corvessa: no display could be opened: DISPLAY and WAYLAND_DISPLAY are not set; name one, "
                            "as in 'DISPLAY=:0 corvessa', 'corvessa -display :0' or, with Debian's qt6-wayland, "
                            "'WAYLAND_DISPLAY=wayland-0 corvessa'\n";
  const QString toolkitFailed = "corvessa: no display could be opened (the toolkit says why above); name one, as in "
                                "'DISPLAY=:0 corvessa' or 'corvessa -display :0', or another window system with "
                                "-platform\n";
  struct Case {
    QStringList arguments;
    QProcessEnvironment environment;
    QString toolkitSays;  // empty: the toolkit is never started
  };
  const Case cases[] = {
      {{}, {}, ""},
      {{"-style", "Fusion"}, environmentWith("DISPLAY", ""), ""},
      {{"-platform", "nosuchplatform"}, {}, "Could not find the Qt platform plugin \"nosuchplatform\""},
      {{}, environmentWith("QT_QPA_PLATFORM", "nosuchplatform"), "Could not find the Qt platform plugin"},
      // No X server has the last display number there is; "unix:" asks for
      // its socket alone, with no network connection tried.
      {{"-display", "unix:65535"}, {}, "could not connect to display unix:65535"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE((c.arguments + c.environment.toStringList()).join(' ').toStdString());
    const ProgramRun result = run(c.arguments, true, c.environment);
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, "");
    if (c.toolkitSays.isEmpty()) {
      EXPECT_EQ(result.err, noneNamed);
    } else {
      EXPECT_TRUE(result.err.contains(c.toolkitSays)) << result.err.toStdString();
      EXPECT_TRUE(result.err.endsWith("\n" + toolkitFailed)) << result.err.toStdString();
    }
    EXPECT_EQ(scratchEntries(), QStringList{});
  }
}

// A Wayland display needs the toolkit's Wayland plugin, which Debian
// packages apart (qt6-wayland). Where it is missing, the one line after the
// toolkit's messages says to install it or to name the session's X display
// instead; where it is there but no compositor answers, the line is the
// usual one. A copy of the program whose qt.conf gives it a plugin folder
// of its own, with the X11 and offscreen plugins and no Wayland one, stands
// for a machine without qt6-wayland.
TEST_F(CommandLine, WithoutTheWaylandPluginTheLineNamesQt6Wayland) {
  const QString noWaylandPlugin = "corvessa: no display could be opened: the toolkit has no Wayland plugin; install "
                                  "Debian's qt6-wayland for a Wayland window, or name the session's X display "
                                  "(XWayland), as in 'DISPLAY=:0 corvessa'\n";
  const QString toolkitFailed = "corvessa: no display could be opened (the toolkit says why above); name one, as in "
                                "'DISPLAY=:0 corvessa' or 'corvessa -display :0', or another window system with "
                                "-platform\n";
  QTemporaryDir withoutWayland;
  const QString platforms = QLibraryInfo::path(QLibraryInfo::PluginsPath) + "/platforms/";
  ASSERT_TRUE(QDir().mkpath(withoutWayland.filePath("plugins/platforms")));
  for (const char *plugin : {"libqxcb.so", "libqoffscreen.so"})
    ASSERT_TRUE(QFile::link(platforms + plugin, withoutWayland.filePath("plugins/platforms/") + plugin)) << plugin;
  const QString copy = withoutWayland.filePath("corvessa");
  ASSERT_TRUE(QFile::copy(CORVESSA_PROGRAM, copy));
  QFile qtConf(withoutWayland.filePath("qt.conf"));
  ASSERT_TRUE(qtConf.open(QIODevice::WriteOnly));
  qtConf.write("[Paths]\nPlugins=" + withoutWayland.filePath("plugins").toUtf8() + "\n");
  qtConf.close();
  ASSERT_TRUE(QFileInfo::exists(platforms + "libqwayland-generic.so")) << "qt6-wayland is not installed";

  // No compositor answers at a socket in the scratch folder that is not there.
  const QString noCompositor = scratch.filePath("no-compositor");
  struct Case {
    QString program;
    QStringList arguments;
    QProcessEnvironment environment;
    QString toolkitSays, line;
  };
  const Case cases[] = {
      {copy, {}, environmentWith("WAYLAND_DISPLAY", noCompositor), "Could not find the Qt platform plugin \"wayland\"",
       noWaylandPlugin},
      {copy, {}, environmentWith("QT_QPA_PLATFORM", "wayland"), "Could not find the Qt platform plugin \"wayland\"",
       noWaylandPlugin},
      {copy, {"-platform", "wayland-egl"}, {}, "Could not find the Qt platform plugin \"wayland-egl\"",
       noWaylandPlugin},
      {CORVESSA_PROGRAM, {}, environmentWith("WAYLAND_DISPLAY", noCompositor),
       "Could not load the Qt platform plugin \"wayland\" in \"\" even though it was found", toolkitFailed},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE((QStringList{c.program} + c.arguments + c.environment.toStringList()).join(' ').toStdString());
    const ProgramRun result = run(c.arguments, true, c.environment, c.program);
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, "");
    EXPECT_TRUE(result.err.contains(c.toolkitSays)) << result.err.toStdString();
    EXPECT_TRUE(result.err.endsWith("\n" + c.line)) << result.err.toStdString();
    EXPECT_EQ(scratchEntries(), QStringList{});
  }
}

// A window system named on the command line or in QT_QPA_PLATFORM is the
// toolkit's to open: the program starts there without a display, and is
// still running when the test ends it two seconds on (a refused start ends
// within milliseconds).
TEST_F(CommandLine, AWindowSystemNamedStartsWithoutADisplay) {
  QProcess byOption, byEnvironment;
  QElapsedTimer started;
  started.start();
  start(byOption, {"-platform", "offscreen"}, true, {});
  start(byEnvironment, {}, true, environmentWith("QT_QPA_PLATFORM", "offscreen"));
  for (QProcess *process : {&byOption, &byEnvironment}) {
    const int left = std::max(100, int(2000 - started.elapsed()));
    EXPECT_FALSE(process->waitForFinished(left)) << process->readAllStandardError().toStdString();
    process->kill();
    process->waitForFinished();
  }
}
