#include "core/atomicwrite.h"

#include "core/drawfile.h"
#include "core/filedescriptor.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <string_view>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace corvessa {

namespace {
std::atomic<std::chrono::milliseconds::rep> theLockWaitLimit{kLockWaitLimit.count()};
}  // namespace

std::chrono::milliseconds lockWaitLimit() { return std::chrono::milliseconds(theLockWaitLimit.load()); }

void setLockWaitLimit(std::chrono::milliseconds limit) { theLockWaitLimit.store(limit.count()); }

namespace {

constexpr char kTemporaryMark[] = ".~";
constexpr int kRandomBytes = kTemporarySuffixBytes - 2;
constexpr char kRandomChars[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

bool isRandomChar(char c) { return c != '\0' && std::string_view(kRandomChars).find(c) != std::string_view::npos; }

QString linkRefusal() {
  return QStringLiteral("It is a symbolic link, and Corvessa writes no file through a link; the file it points to "
                        "was left as it was.");
}

// A file's folder, opened once, never through a link: every later step works
// relative to it, so a link swapped in for the folder meanwhile changes nothing.
struct Folder {
  FileDescriptor fd;
  QString path;         // the file's path, for messages
  QString folderPath;   // the folder's, for messages
  QByteArray fileName;  // the file's name in it
  std::optional<QString> error;

  // The path of another entry of the folder, for messages.
  QString pathOf(const QByteArray &name) const {
    return (folderPath.endsWith(QLatin1Char('/')) ? folderPath : folderPath + QLatin1Char('/')) +
           QFile::decodeName(name);
  }
};

void openFolder(const QString &path, Folder &folder) {
  folder.path = path;
  const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
  const QString folderPath = slash < 0 ? QStringLiteral(".") : slash == 0 ? QStringLiteral("/") : path.left(slash);
  folder.folderPath = folderPath;
  folder.fileName = QFile::encodeName(path.mid(slash + 1));
  if (folder.fileName.isEmpty() || folder.fileName == "." || folder.fileName == "..") {
    folder.error = QStringLiteral("It names no file.");
    return;
  }
  const QByteArray folderName = QFile::encodeName(folderPath);
  folder.fd.adopt(::open(folderName.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  if (folder.fd.get() >= 0)
    return;
  const int error = errno;
  struct stat info {};
  if (::lstat(folderName.constData(), &info) == 0 && S_ISLNK(info.st_mode))
    folder.error = QStringLiteral("Its folder %1 is a symbolic link, and Corvessa writes no file through a link; "
                                  "the folder it points to was left as it was.")
                       .arg(folderPath);
  else
    folder.error = QStringLiteral("Cannot open its folder %1: %2").arg(folderPath, qt_error_string(error));
}

// What is at the name now, without following a link: nothing, or its stat.
std::optional<struct stat> entryAt(const Folder &folder, const char *name) {
  struct stat info {};
  if (::fstatat(folder.fd.get(), name, &info, AT_SYMLINK_NOFOLLOW) != 0)
    return std::nullopt;
  return info;
}

// What stands at a name, in a message: "a folder", "a named pipe (FIFO)", ...
QString kindOfEntry(const struct stat &info) {
  if (S_ISDIR(info.st_mode))
    return QStringLiteral("a folder");
  if (S_ISLNK(info.st_mode))
    return QStringLiteral("a symbolic link");
  if (S_ISFIFO(info.st_mode))
    return QStringLiteral("a named pipe (FIFO)");
  if (S_ISSOCK(info.st_mode))
    return QStringLiteral("a socket");
  if (S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode))
    return QStringLiteral("a device");
  if (!S_ISREG(info.st_mode))
    return QStringLiteral("something that is not a plain file");
  return QStringLiteral("a file of another user");
}

// The lock of one file's replaces (see kLockFileSuffix), held while it lives.
// Its life: the lock file is made (or found) when a replace begins and
// removed when that replace ends, whatever its outcome: a lock file that
// the replace made goes with it on every path out, once it holds it or
// when taking it failed, but never while another replace holds it. Only a
// replace that was killed leaves it, and the next replace of the file takes
// it and removes it in its turn. Only a plain file of this user at that
// name is taken as the lock: anything else there (a folder, a link, a pipe,
// a socket, a device, another user's file) is refused with a message that
// names it, and is never opened.
class ReplaceLock {
 public:
  ReplaceLock() = default;
  ReplaceLock(const ReplaceLock &) = delete;
  ReplaceLock &operator=(const ReplaceLock &) = delete;
  // The lock file goes before the lock: a replace that waited for it finds
  // it gone and takes a new one, never a lock no one else can see.
  ~ReplaceLock() {
    if (folder_)
      removeHeldFile(*folder_);
  }

  // Waits for the replace that holds it to end, `work.longest` at most.
  std::optional<QString> take(const Folder &folder, const ReplaceWork &work) {
    using namespace std::chrono_literals;
    constexpr auto kPause = 5ms;
    name_ = folder.fileName + kLockFileSuffix;
    const QString path = folder.path + QLatin1String(kLockFileSuffix);
    const auto refusal = [&path, &work](const struct stat &info) {
      return QStringLiteral("At the name of its lock file %1 there is %2, not the lock file that Corvessa makes "
                            "there while it saves. Please remove it and %3.")
          .arg(path, kindOfEntry(info), work.again);
    };
    const auto ours = [](const struct stat &info) { return S_ISREG(info.st_mode) && info.st_uid == ::geteuid(); };
    // O_NONBLOCK: should a pipe be swapped in at the name, opening it never waits for a writer.
    constexpr int kOpen = O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    const int dir = folder.fd.get();
    const auto deadline = std::chrono::steady_clock::now() + work.longest;
    for (;;) {
      fd_.reset();
      made_ = false;
      int error = 0;
      bool found = false;  // it was there when this replace came to make it
      if (int fd = ::openat(dir, name_.constData(), kOpen | O_CREAT | O_EXCL, 0666); fd >= 0) {
        fd_.adopt(fd);
        made_ = true;
      } else if ((error = errno) == EEXIST) {
        if (const std::optional<struct stat> there = entryAt(folder, name_.constData()); there && !ours(*there))
          return refusal(*there);
        found = true;
        fd = ::openat(dir, name_.constData(), kOpen);
        error = errno;
        fd_.adopt(fd);
      }
      if (fd_.get() < 0) {
        const std::optional<struct stat> there = entryAt(folder, name_.constData());
        if (there && !ours(*there))
          return refusal(*there);
        if (there)
          return QStringLiteral("Cannot open its lock file %1: %2").arg(path, qt_error_string(error));
        // Gone since it was found: the replace that held it has ended.
        if (found && error == ENOENT && std::chrono::steady_clock::now() <= deadline)
          continue;
        return QStringLiteral("Cannot make its lock file %1 in its folder %2: %3")
            .arg(path, folder.folderPath, qt_error_string(error));
      }
      struct stat held {};
      if (::fstat(fd_.get(), &held) != 0) {
        error = errno;
        abandon(folder);
        return QStringLiteral("Cannot use its lock file %1: %2").arg(path, qt_error_string(error));
      }
      if (!ours(held)) {
        fd_.reset();
        return refusal(held);
      }
      while (::flock(fd_.get(), LOCK_EX | LOCK_NB) != 0) {
        error = errno;
        if (error == EINTR)
          continue;
        if (error != EWOULDBLOCK) {
          abandon(folder);
          return QStringLiteral("Cannot lock its lock file %1: %2").arg(path, qt_error_string(error));
        }
        // Another replace holds it: it is theirs to remove, whoever made it.
        if (std::chrono::steady_clock::now() > deadline)
          return QStringLiteral("The %1 has waited %2 seconds for its lock file %3, and another program still holds "
                                "it: as a rule another Corvessa that writes the same file.")
              .arg(work.task, QString::number(double(work.longest.count()) / 1000), path);
        std::this_thread::sleep_for(kPause);
      }
      struct stat there {};
      if (::fstatat(dir, name_.constData(), &there, AT_SYMLINK_NOFOLLOW) == 0 && held.st_dev == there.st_dev &&
          held.st_ino == there.st_ino) {
        folder_ = &folder;
        return std::nullopt;
      }
    }
  }

 private:
  // Removes the lock file at the name when it is the one open here, never
  // one put at its name meanwhile.
  void removeHeldFile(const Folder &folder) {
    struct stat held {}, there {};
    if (::fstat(fd_.get(), &held) == 0 &&
        ::fstatat(folder.fd.get(), name_.constData(), &there, AT_SYMLINK_NOFOLLOW) == 0 &&
        held.st_dev == there.st_dev && held.st_ino == there.st_ino)
      ::unlinkat(folder.fd.get(), name_.constData(), 0);
  }
  // Taking the lock failed: a lock file made for it goes.
  void abandon(const Folder &folder) {
    if (made_)
      removeHeldFile(folder);
    fd_.reset();
  }

  const Folder *folder_ = nullptr;  // set while the lock is held
  QByteArray name_;
  FileDescriptor fd_;
  bool made_ = false;  // the lock file open was made by this replace
};

// "the user root", or its number where the system knows no name for it.
QString userName(uid_t uid) {
  long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
  std::vector<char> buffer(std::size_t(size > 0 ? size : 16384));
  passwd entry {};
  passwd *found = nullptr;
  if (::getpwuid_r(uid, &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_name &&
      *found->pw_name)
    return QStringLiteral("the user ") + QString::fromLocal8Bit(found->pw_name);
  return QStringLiteral("the user number ") + QString::number(uid);
}

// Why a file that this user may not write (`info`) is refused: read-only
// when it is the user's own, whose it is otherwise, since only its owner
// can make it writable. `then` is what the user can do about another's.
QString notWritableRefusal(const struct stat &info, const QString &again, const QString &then) {
  if (info.st_uid == ::geteuid())
    return readOnlyFileRefusal(again);
  return QStringLiteral("It belongs to %1, who has not let you write it, and Corvessa never writes over a file you "
                        "may not write. %2")
      .arg(userName(info.st_uid), then);
}

// A file that this user may not write is the user's word (or its owner's)
// that it must not change: a replace refuses it, as the file system would
// refuse a write in place. Root may write anything, and a read-only file
// system is said by the write that fails.
std::optional<QString> readOnlyRefusal(const Folder &folder, const ReplaceWork &work) {
  const char *name = folder.fileName.constData();
  const std::optional<struct stat> there = entryAt(folder, name);
  if (!there || !S_ISREG(there->st_mode) ||
      ::faccessat(folder.fd.get(), name, W_OK, AT_EACCESS | AT_SYMLINK_NOFOLLOW) == 0 || errno != EACCES)
    return std::nullopt;
  return notWritableRefusal(*there, work.again, QStringLiteral("Once you may write it, %1.").arg(work.again));
}

// Whether the file at `path` (not a link: `now` is its stat) is still the
// one `expected` describes; `now` becomes what it is, with the hash of its
// bytes where its times cannot tell or the expected file's bytes are known.
// When the bytes were known then and cannot be read now (a read error,
// memory short for a large file), there is no telling: `reason` says why.
enum class Check { Same, Changed, CannotTell };
Check stillExpected(const QString &path, const FileStamp &expected, FileStamp &now, QString &reason) {
  std::optional<QString> readError;
  if (S_ISREG(now.mode) && (expected.contentHash || needsContentHash(now))) {
    // Another file, or one that changed while it was read, is not the one expected: it gets no hash.
    const FileContent content = readWholeFile(path);
    if (sameFile(content.stamp, now)) {
      if (content.error)
        readError = content.error;
      else
        now.contentHash = contentHash(content.data);
    }
  }
  if (!sameFile(expected, now))
    return Check::Changed;
  if (!expected.contentHash || now.contentHash)
    return Check::Same;
  if (!readError)
    return Check::Changed;
  reason = *readError;
  return Check::CannotTell;
}

// The temporary files of this file that a killed replace left: names of
// exactly that shape, plain files of this user with no other name. A link,
// a folder or anyone else's file of such a name stays.
void removeLeftTemporaries(const Folder &folder) {
  const int copy = ::fcntl(folder.fd.get(), F_DUPFD_CLOEXEC, 0);
  if (copy < 0)
    return;
  DIR *dir = ::fdopendir(copy);
  if (!dir) {
    ::close(copy);
    return;
  }
  while (const dirent *entry = ::readdir(dir)) {
    if (!isTemporaryFileName(QByteArrayView(entry->d_name), folder.fileName))
      continue;
    const std::optional<struct stat> info = entryAt(folder, entry->d_name);
    if (info && S_ISREG(info->st_mode) && info->st_uid == ::geteuid() && info->st_nlink == 1)
      ::unlinkat(folder.fd.get(), entry->d_name, 0);
  }
  ::closedir(dir);
}

// A new temporary file in the folder, never an existing one nor a link.
int createTemporary(const Folder &folder, QByteArray &name) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    name = folder.fileName + kTemporaryMark;
    for (int i = 0; i < kRandomBytes; ++i)
      name += kRandomChars[QRandomGenerator::global()->bounded(int(sizeof kRandomChars - 1))];
    const int fd = ::openat(folder.fd.get(), name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                            0666);
    if (fd >= 0 || errno != EEXIST)
      return fd;
  }
  return -1;
}

// What failed, in the system's words where Qt has none of its own: a commit
// that cannot link its temporary file (a name too long for the file system)
// leaves Qt's text at "Unknown error" while errno still holds the cause.
QString failureReason(const QFileDevice &file, int systemError) {
  const QString qtText = file.errorString();
  const bool qtSaysNothing = file.error() == QFileDevice::NoError || qtText.isEmpty() || qtText == QFile().errorString();
  if (!qtSaysNothing)
    return qtText;
  if (systemError != 0)
    return qt_error_string(systemError);
  return QStringLiteral("Not every byte could be written.");
}

}  // namespace

QString readOnlyFileRefusal(const QString &again) {
  return QStringLiteral("It is read-only, and Corvessa never writes over a read-only file. Make it writable, then "
                        "%1.")
      .arg(again);
}

bool isTemporaryFileName(QByteArrayView name, QByteArrayView fileName) {
  if (fileName.isEmpty() || name.size() != fileName.size() + kTemporarySuffixBytes || !name.startsWith(fileName))
    return false;
  const QByteArrayView suffix = name.sliced(fileName.size());
  if (!suffix.startsWith(kTemporaryMark))
    return false;
  for (char c : suffix.sliced(2))
    if (!isRandomChar(c))
      return false;
  return true;
}

namespace {

ReplaceOutcome replaceUnderLock(const QString &path, const QByteArray &bytes, const FileStamp *expected,
                                const ReplaceWork &work) {
  ReplaceOutcome outcome;
  bool beforeRan = false;  // a failure from then on undoes it
  auto failed = [&outcome, &beforeRan, &work](QString error) {
    if (beforeRan && work.undo)
      work.undo();
    outcome.result = ReplaceOutcome::Result::Failed;
    outcome.error = std::move(error);
    return outcome;
  };
  Folder folder;
  openFolder(path, folder);
  if (folder.error)
    return failed(*folder.error);
  // Refused before a lock file is made; and again under the lock, where it counts.
  if (std::optional<QString> refusal = readOnlyRefusal(folder, work))
    return failed(std::move(*refusal));
  ReplaceLock lock;
  if (const std::optional<QString> error = lock.take(folder, work))
    return failed(*error);
  const char *fileName = folder.fileName.constData();
  const std::optional<struct stat> old = entryAt(folder, fileName);
  if (old && S_ISLNK(old->st_mode))
    return failed(linkRefusal());
  if (old && S_ISDIR(old->st_mode))
    return failed(qt_error_string(EISDIR));
  if (std::optional<QString> refusal = readOnlyRefusal(folder, work))
    return failed(std::move(*refusal));
  if (expected) {
    FileStamp now = old ? fileStamp(*old) : FileStamp{};
    QString reason;
    const Check check = stillExpected(path, *expected, now, reason);
    if (check != Check::Same) {
      outcome.result = check == Check::Changed ? ReplaceOutcome::Result::Changed : ReplaceOutcome::Result::Unverified;
      outcome.error = reason;
      outcome.stamp = now;
      return outcome;
    }
  }
  removeLeftTemporaries(folder);
  if (work.before) {
    if (std::optional<QString> refusal = work.before())
      return failed(std::move(*refusal));
    beforeRan = true;
  }

  QByteArray temporaryName;
  FileDescriptor temporary(createTemporary(folder, temporaryName));
  if (temporary.get() < 0) {
    const int error = errno;
    return failed(QStringLiteral("Cannot make a temporary file in its folder %1: %2")
                      .arg(folder.folderPath, qt_error_string(error)));
  }
  const QString temporaryPath = folder.pathOf(temporaryName);
  auto gone = [&] {
    temporary.reset();
    ::unlinkat(folder.fd.get(), temporaryName.constData(), 0);
  };
  auto fail = [&](int error) {
    gone();
    return failed(QStringLiteral("Cannot write its temporary file %1: %2")
                      .arg(temporaryPath, error != 0 ? qt_error_string(error)
                                                     : QStringLiteral("Not every byte could be written.")));
  };
  // The new file keeps the old one's permissions.
  if (old)
    ::fchmod(temporary.get(), old->st_mode & 07777);
  qsizetype written = 0;
  while (written < bytes.size()) {
    const ssize_t n = ::write(temporary.get(), bytes.constData() + written, std::size_t(bytes.size() - written));
    if (n < 0 && errno == EINTR)
      continue;
    if (n <= 0)
      return fail(n < 0 ? errno : 0);
    written += qsizetype(n);
  }
  // On the disk before the rename makes it the file.
  if (::fsync(temporary.get()) != 0)
    return fail(errno);
  struct stat made {};
  if (::fstat(temporary.get(), &made) != 0)
    return fail(errno);
  if (!temporary.reset())
    return fail(errno);
  if (::renameat(folder.fd.get(), temporaryName.constData(), folder.fd.get(), fileName) != 0) {
    const int error = errno;
    gone();
    return failed(QStringLiteral("Cannot rename its temporary file %1 to %2: %3")
                      .arg(temporaryPath, path, qt_error_string(error)));
  }
  // The rename changed the file's times; should another program have put a
  // file at the name since, the stamp stays that of the file written.
  if (const std::optional<struct stat> there = entryAt(folder, fileName);
      there && there->st_dev == made.st_dev && there->st_ino == made.st_ino)
    made = *there;
  ::fsync(folder.fd.get());
  outcome.result = ReplaceOutcome::Result::Written;
  outcome.stamp = fileStamp(made);
  addContentHashIfNeeded(outcome.stamp, bytes);
  return outcome;
}

}  // namespace

std::optional<QString> replaceFileAtomically(const QString &path, const QByteArray &bytes, const ReplaceWork &work) {
  ReplaceOutcome outcome = replaceUnderLock(path, bytes, nullptr, work);
  if (outcome.result == ReplaceOutcome::Result::Failed)
    return std::move(outcome.error);
  return std::nullopt;
}

ReplaceOutcome replaceFileIfUnchanged(const QString &path, const QByteArray &bytes, const FileStamp &expected,
                                      const ReplaceWork &work) {
  return replaceUnderLock(path, bytes, &expected, work);
}

std::optional<QString> chosenFileRefusal(const QString &path, const QString &again) {
  // Where QSaveFile writes: the file at the end of the links, its new file in that file's folder.
  QFileInfo target(path);
  for (int depth = 0; depth < 128 && target.isSymLink(); ++depth)
    target.setFile(target.symLinkTarget());
  const QString folder = target.path();
  if (::faccessat(AT_FDCWD, QFile::encodeName(folder).constData(), W_OK | X_OK, AT_EACCESS) != 0 && errno == EACCES)
    return QStringLiteral("You may not make files in its folder %1, where Corvessa writes the new file first. "
                          "Choose another folder, then %2.")
        .arg(folder, again);
  const QByteArray name = QFile::encodeName(path);
  struct stat there {}, inFolder {};
  if (::stat(name.constData(), &there) != 0 || !S_ISREG(there.st_mode))
    return std::nullopt;
  const QString otherName = QStringLiteral("Choose another name, then %1.").arg(again);
  // A sticky folder (/tmp) lets only a file's owner, the folder's or root rename over it.
  const uid_t me = ::geteuid();
  if (there.st_uid != me && me != 0 && ::stat(QFile::encodeName(folder).constData(), &inFolder) == 0 &&
      (inFolder.st_mode & S_ISVTX) && inFolder.st_uid != me)
    return QStringLiteral("It belongs to %1, and in its folder %2 only a file's owner may replace it. %3")
        .arg(userName(there.st_uid), folder, otherName);
  // As a replace refuses the file itself, in its words.
  if (::faccessat(AT_FDCWD, name.constData(), W_OK, AT_EACCESS) != 0 && errno == EACCES)
    return notWritableRefusal(there, again, otherName);
  return std::nullopt;
}

std::optional<QString> replaceChosenFileAtomically(const QString &path, const QByteArray &bytes,
                                                   const QString &again) {
  if (std::optional<QString> refusal = chosenFileRefusal(path, again))
    return refusal;
  QSaveFile file(path);
  // Never fall back to writing the old file in place: that could leave it half written.
  file.setDirectWriteFallback(false);
  // Unbuffered: a buffered write fails only in the flush inside commit(), and
  // Qt 6.4.2 (Debian 12) ignores that failure: commit() renames the short file
  // over the old one and returns true. Seen with this flag dropped, where
  // DrawEditorTest.ExportCopiesTheFileAsLastSaved, writing under a file size
  // limit (a full disk), finds the export done and the old file cut short.
  errno = 0;
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
    return failureReason(file, errno);
  qsizetype written = 0;
  while (written < bytes.size()) {
    // A write cut short (the disk filled up on the way) is not an error to
    // Qt; writing the rest again makes the system say why it stopped.
    errno = 0;
    const qint64 n = file.write(bytes.constData() + written, bytes.size() - written);
    if (n <= 0) {
      const QString reason = failureReason(file, errno);
      file.cancelWriting();
      return reason;
    }
    written += qsizetype(n);
  }
  errno = 0;
  if (!file.commit())
    return failureReason(file, errno);
  return std::nullopt;
}

namespace {

// What stands at a new file's name: nothing, or what createEmptyFile says of it.
std::optional<NewFile> existingEntry(const Folder &folder) {
  const std::optional<struct stat> info = entryAt(folder, folder.fileName.constData());
  if (!info)
    return std::nullopt;
  if (S_ISLNK(info->st_mode))
    return NewFile{NewFileResult::Failed, linkRefusal()};
  return NewFile{NewFileResult::AlreadyExists, {}};
}

}  // namespace

std::optional<NewFile> newFileRefusal(const QString &path) {
  Folder folder;
  openFolder(path, folder);
  if (folder.error)
    return NewFile{NewFileResult::Failed, *folder.error};
  return existingEntry(folder);
}

NewFile createEmptyFile(const QString &path) {
  Folder folder;
  openFolder(path, folder);
  if (folder.error)
    return {NewFileResult::Failed, *folder.error};
  if (const std::optional<NewFile> there = existingEntry(folder))
    return *there;
  // O_EXCL: never truncates or follows what the look above could not see.
  FileDescriptor file(::openat(folder.fd.get(), folder.fileName.constData(),
                               O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
  if (file.get() < 0) {
    const int error = errno;
    if (const std::optional<NewFile> there = existingEntry(folder))
      return *there;
    return {NewFileResult::Failed, qt_error_string(error)};
  }
  if (!file.reset())
    return {NewFileResult::Failed, qt_error_string(errno)};
  return {NewFileResult::Created, {}};
}

}  // namespace corvessa
