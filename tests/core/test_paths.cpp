// Where the program keeps the user's files and finds its help pages, in the
// build folder and in an installation.
#include "core/paths.h"
#include "support/core/qtprint.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace corvessa;

TEST(ProgramFolders, UserFilesAndHelpPagesInEachLayout) {
  QTemporaryDir scratch;
  const QString root = scratch.path();
  // An installation: bin/ with the help pages under share/; a second one whose
  // bin/ also holds a folder named help; one in the user's ~/.local, whose
  // share/ is the user's data location too; a build folder with help/ beside
  // the executable; and an executable with no help pages anywhere near it.
  for (const char *folder : {"usr/bin", "usr/share/help/C/corvessa", "opt/bin/help", "opt/share/help/C/corvessa",
                             "home/u/.local/bin", "home/u/.local/share/help/C/corvessa", "build/src/help",
                             "bare/bin"})
    ASSERT_TRUE(QDir().mkpath(root + "/" + folder));
  const QString usr = root + "/usr", opt = root + "/opt", build = root + "/build/src", bare = root + "/bare/bin";
  const QString home = root + "/home/u", local = home + "/.local";
  const QString usrHelp = usr + "/share/help/C/corvessa";
  const QString userFiles = local + "/share/corvessa";

  struct Case {
    const char *what;
    QString executable, corvessaHome, xdgDataHome, user, help;
  };
  const Case cases[] = {
      {"installed, XDG_DATA_HOME", usr + "/bin", "", "/x/data", "/x/data/corvessa", usrHelp},
      {"installed, XDG_DATA_HOME with a trailing slash", usr + "/bin", "", "/x/data/", "/x/data/corvessa", usrHelp},
      {"installed, no XDG_DATA_HOME", usr + "/bin", "", "", userFiles, usrHelp},
      {"installed, a relative XDG_DATA_HOME is ignored", usr + "/bin", "", "rel/data", userFiles, usrHelp},
      {"installed, the executable's folder written with a slash", usr + "/bin/", "", "", userFiles, usrHelp},
      {"installed with a help folder in bin", opt + "/bin", "", "", userFiles, opt + "/share/help/C/corvessa"},
      {"installed in ~/.local", local + "/bin", "", "", userFiles, local + "/share/help/C/corvessa"},
      {"installed, CORVESSA_HOME", usr + "/bin", "/c/home/", "/x/data", "/c/home", usrHelp},
      {"build folder", build, "", "", build, build + "/help"},
      {"build folder, XDG_DATA_HOME", build, "", "/x/data", build, build + "/help"},
      {"build folder, CORVESSA_HOME", build, "/c/home", "/x/data", "/c/home", build + "/help"},
      {"build folder, a relative CORVESSA_HOME", build, "rel/home", "", "rel/home", build + "/help"},
      {"no help pages", bare, "", "/x/data", bare, bare + "/help"},
  };
  for (const Case &c : cases) {
    const ProgramFolders folders = programFolders(
        {.executableFolder = c.executable, .corvessaHome = c.corvessaHome, .xdgDataHome = c.xdgDataHome,
         .home = home});
    EXPECT_EQ(folders.user, c.user) << c.what;
    EXPECT_EQ(folders.help, c.help) << c.what;
    // Removing an installation's folders never takes the user's files with it.
    if (folders.installed) {
      EXPECT_FALSE(folders.help.startsWith(folders.user + "/")) << c.what;
    }
  }
}

// The build folder's manual page (man -l build/packaging/corvessa.1) names
// the help pages that the program of this build reads, as roff spells the
// path; the installed page's folder is install-check.sh's.
TEST(ProgramFolders, TheBuildFoldersManualPageNamesTheHelpPagesThisBuildReads) {
  QFile page(CORVESSA_MANUAL_PAGE);
  ASSERT_TRUE(page.open(QIODevice::ReadOnly)) << CORVESSA_MANUAL_PAGE;
  QString help = programFoldersOf(QFileInfo(CORVESSA_PROGRAM).absolutePath()).help + "/";
  help.replace("\\", "\\e").replace("-", "\\-");
  const QStringList lines = QString::fromUtf8(page.readAll()).split('\n');
  EXPECT_TRUE(lines.contains(".I " + help)) << help.toStdString();
}
