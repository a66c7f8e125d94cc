// The folders a test gets when it runs as another user (root runs the
// read-only tests so), as Qt and the test take them.
#include "support/core/otheruser.h"
#include "support/core/qtprint.h"

#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryFile>
#include <gtest/gtest.h>

using namespace corvessa;

namespace {
QStringList qtSaid;
}

// Qt takes the runtime folder without a warning (its user's own, 0700, as
// the XDG rules ask), and the test may write in its runtime, temporary and
// home folders. Run by another user than root, the test checks the fresh
// home the suite gives it.
TEST(AnotherUser, QtTakesTheFoldersTheTestRunsIn) {
  if (test::ranAsAnotherUser())
    return;
  qtSaid.clear();
  const QtMessageHandler previous =
      qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &text) { qtSaid << text; });
  const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  const QString temporary = QStandardPaths::writableLocation(QStandardPaths::TempLocation);
  const QString home = QStandardPaths::writableLocation(QStandardPaths::HomeLocation);
  qInstallMessageHandler(previous);
  EXPECT_EQ(qtSaid, QStringList());
  EXPECT_EQ(runtime, qEnvironmentVariable("XDG_RUNTIME_DIR"));
  for (const QString &folder : {runtime, temporary, home}) {
    QTemporaryFile file(folder + "/XXXXXX");
    EXPECT_TRUE(file.open()) << folder.toStdString() << ": " << file.errorString().toStdString();
  }
}
