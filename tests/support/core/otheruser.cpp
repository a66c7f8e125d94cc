#include "support/core/otheruser.h"

#include <QByteArray>
#include <QFile>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <pwd.h>
#include <signal.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace corvessa::test {

namespace {

// In the child's environment: a child that is still root did not become the other user.
constexpr char kChildMark[] = "CORVESSA_TEST_AS_ANOTHER_USER";

// A child that has not ended by then is ended, and the test fails (it runs
// in a second or two; the suite gives a test 300 seconds).
constexpr std::chrono::seconds kChildBound{240};

// Between fork and exec only plain system calls are safe: the child says
// which step failed and the error's number, and ends.
[[noreturn]] void failInChild(const char *step) {
  const int error = errno;
  char number[16];
  int at = sizeof number;
  unsigned value = unsigned(error);
  do {
    number[--at] = char('0' + value % 10);
    value /= 10;
  } while (value != 0 && at > 0);
  const auto say = [](const char *text, std::size_t size) {
    if (::write(STDERR_FILENO, text, size) < 0)
      return;
  };
  constexpr char kCannot[] = "the child cannot become the other user: ";
  say(kCannot, sizeof kCannot - 1);
  say(step, std::strlen(step));
  say(" failed with errno ", 19);
  say(number + at, std::size_t(int(sizeof number) - at));
  say("\n", 1);
  ::_exit(127);
}

}  // namespace

bool ranAsAnotherUser(const QStringList &rootsFiles) {
  if (::geteuid() != 0)
    return false;
  if (qEnvironmentVariableIsSet(kChildMark)) {
    ADD_FAILURE() << "This child was to run the test as another user, and it is still root.";
    return true;
  }
  const ::testing::TestInfo *test = ::testing::UnitTest::GetInstance()->current_test_info();
  const std::string name = std::string(test->test_suite_name()) + '.' + test->name();

  uid_t uid = 65534;  // nobody, as Debian numbers it, should the user database lack it
  gid_t gid = 65534;
  if (const passwd *user = ::getpwnam("nobody")) {
    uid = user->pw_uid;
    gid = user->pw_gid;
  }

  // Its home, runtime and temporary folder: the home of this run is root's alone.
  QTemporaryDir place;
  if (!place.isValid()) {
    ADD_FAILURE() << "Cannot make a folder for the child that runs " << name
                  << " as another user: " << place.errorString().toStdString();
    return true;
  }
  // The runtime folder is its user's alone, 0700 whatever the umask, as the
  // XDG rules ask and Qt checks: QStandardPaths warns of any other mode.
  const QString home = place.path(), runtime = home + QStringLiteral("/.runtime");
  const QByteArray runtimeName = QFile::encodeName(runtime);
  if (::mkdir(runtimeName.constData(), 0700) != 0 || ::chmod(runtimeName.constData(), 0700) != 0 ||
      ::chown(QFile::encodeName(home).constData(), uid, gid) != 0 ||
      ::chown(runtimeName.constData(), uid, gid) != 0) {
    ADD_FAILURE() << "Cannot give the child that runs " << name << " as another user its folder " << home.toStdString()
                  << ": " << std::strerror(errno);
    return true;
  }
  for (const QString &relative : rootsFiles) {
    const QByteArray path = QFile::encodeName(home + QLatin1Char('/') + relative);
    const bool folder = relative.endsWith(QLatin1Char('/'));
    // A file 0644; a folder 01777, as /tmp is: anyone makes files there, and only their owners replace them.
    const int fd = folder ? -1 : ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (folder ? ::mkdir(path.constData(), 0700) != 0 || ::chmod(path.constData(), 01777) != 0
               : fd < 0 || ::close(fd) != 0) {
      ADD_FAILURE() << "Cannot make root's " << relative.toStdString() << " for the child that runs " << name << ": "
                    << std::strerror(errno);
      return true;
    }
  }
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.remove(QStringLiteral("CORVESSA_HOME"));
  environment.insert(QStringLiteral("HOME"), home);
  environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
  environment.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
  environment.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/.cache"));
  environment.insert(QStringLiteral("XDG_STATE_HOME"), home + QStringLiteral("/.local/state"));
  environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
  environment.insert(QStringLiteral("TMPDIR"), home);
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  environment.insert(QString::fromLatin1(kChildMark), QStringLiteral("1"));

  // Everything the child uses is made before the fork.
  std::vector<QByteArray> arguments = {QFile::encodeName(QFile::symLinkTarget(QStringLiteral("/proc/self/exe"))),
                                       QByteArray("--gtest_filter=") + name.c_str(), "--gtest_color=no"};
  std::vector<QByteArray> variables;
  for (const QString &variable : environment.toStringList())
    variables.push_back(variable.toLocal8Bit());
  std::vector<char *> argv, envp;
  for (QByteArray &argument : arguments)
    argv.push_back(argument.data());
  argv.push_back(nullptr);
  for (QByteArray &variable : variables)
    envp.push_back(variable.data());
  envp.push_back(nullptr);
  const QByteArray homeName = QFile::encodeName(home);

  // The program is opened here, as root: the folders that hold it need not be open to the other user.
  const int program = ::open("/proc/self/exe", O_RDONLY | O_CLOEXEC);
  int pipeEnds[2];
  if (program < 0 || ::pipe2(pipeEnds, O_CLOEXEC) != 0) {
    ADD_FAILURE() << "Cannot start the child that runs " << name << " as another user: " << std::strerror(errno);
    if (program >= 0)
      ::close(program);
    return true;
  }
  const pid_t child = ::fork();
  if (child == 0) {
    ::dup2(pipeEnds[1], STDOUT_FILENO);
    ::dup2(pipeEnds[1], STDERR_FILENO);
    if (::setgroups(0, nullptr) != 0)
      failInChild("setgroups");
    if (::setgid(gid) != 0)
      failInChild("setgid");
    if (::setuid(uid) != 0)
      failInChild("setuid");
    if (::chdir(homeName.constData()) != 0)
      failInChild("entering its home");
    ::fexecve(program, argv.data(), envp.data());
    failInChild("starting the test program");
  }
  ::close(pipeEnds[1]);
  ::close(program);
  if (child < 0) {
    ::close(pipeEnds[0]);
    ADD_FAILURE() << "Cannot start the child that runs " << name << " as another user: " << std::strerror(errno);
    return true;
  }

  QByteArray said;
  bool ended = true;
  const auto deadline = std::chrono::steady_clock::now() + kChildBound;
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) {
      ended = false;
      break;
    }
    pollfd ready{pipeEnds[0], POLLIN, 0};
    const int polled = ::poll(&ready, 1, int(left.count()));
    if (polled < 0 && errno == EINTR)
      continue;
    if (polled <= 0)
      continue;
    char buffer[4096];
    const ssize_t n = ::read(pipeEnds[0], buffer, sizeof buffer);
    if (n < 0 && errno == EINTR)
      continue;
    if (n <= 0)
      break;
    said.append(buffer, n);
  }
  ::close(pipeEnds[0]);
  if (!ended)
    ::kill(child, SIGKILL);
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }

  const std::string output = said.toStdString();
  if (!ended) {
    ADD_FAILURE() << "The child that runs " << name << " as user " << uid << " had not ended after "
                  << kChildBound.count() << " seconds. It said:\n" << output;
  } else if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    ADD_FAILURE() << "The child that runs " << name << " as user " << uid << " failed. It said:\n" << output;
  } else if (!said.contains("[  PASSED  ] 1 test.") || said.contains("[  SKIPPED ]")) {
    ADD_FAILURE() << "The child that runs " << name << " as user " << uid << " did not run it. It said:\n" << output;
  }
  return true;
}

}  // namespace corvessa::test
