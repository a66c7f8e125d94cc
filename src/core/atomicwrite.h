#pragma once
#include "core/filestamp.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <chrono>
#include <functional>
#include <optional>

namespace corvessa {

// A replace writes its temporary file beside the file, named after it: the
// file's name, ".~" and five letters or figures (NY.txt.~a3Xk9). A name of
// the data folder's file system must leave room for these bytes.
constexpr int kTemporarySuffixBytes = 7;

// True when `name` is exactly the name of a temporary file that a replace of
// `fileName` writes.
bool isTemporaryFileName(QByteArrayView name, QByteArrayView fileName);

// A replace holds a lock for its file while it runs, so that two replaces of
// one file (two Corvessa windows or programs saving one lottery) follow each
// other: a flock on the lock file beside it, the file's name and this
// suffix (NY.txt..lock). Its life, and what else at its name is refused, is
// told at ReplaceLock in atomicwrite.cpp. No lottery name can hold "..",
// and a temporary file's name ends otherwise; the suffix fits the room a
// name leaves for the temporary file's.
constexpr char kLockFileSuffix[] = "..lock";

// How long a replace waits at most for the lock that another replace of its
// file holds: 20 seconds, the program's limit. The limit in force
// (lockWaitLimit) is that unless set otherwise (the tests wait well under a
// second); a window reads it on its own thread when the user asks for a
// task, and hands it to the task it builds then, so a limit set later
// changes no task already asked for.
constexpr std::chrono::milliseconds kLockWaitLimit{20000};
std::chrono::milliseconds lockWaitLimit();
void setLockWaitLimit(std::chrono::milliseconds limit);

// What a replace of a file of the program's own folders is for, in its
// messages, how long it waits while another replace holds the file's lock,
// and what else it does under that lock. The replace sleeps between its
// tries, on the thread that runs it: a window never runs it on its own
// thread (gui/lockwait.h).
struct ReplaceWork {
  // What the replace is: "The save has waited 20 seconds for its lock file".
  QString task = QStringLiteral("save");
  // What a refusal asks the user to do once its cause is gone: "Please
  // remove it and save again."
  QString again = QStringLiteral("save again");
  std::chrono::milliseconds longest = kLockWaitLimit;
  // Work that belongs with the replace, under its lock (New Lottery makes its
  // file there, so that a New Lottery ended while it waits has made
  // nothing): `before` runs once the lock is held and the file has passed
  // every check, just before the new bytes are written; a reason it returns
  // ends the replace with that reason, nothing written. Should the replace
  // fail after `before` has run, `undo` runs, still under the lock.
  std::function<std::optional<QString>()> before = {};
  std::function<void()> undo = {};
};

// Why a file that this user may not write is refused, whoever writes it (a
// replace, Export): read-only is the user's word that it must not change.
// `again` is what to do once it is writable: "save again".
QString readOnlyFileRefusal(const QString &again);

// Replaces (or creates) a file of the program's own folders (a lottery's draw
// file, the settings file) with `bytes` through a temporary file in the same
// folder, renamed over the old file once it is complete. On failure the old
// file is left as it was and the reason is returned.
// A file that this user may not write (made read-only, or another user's) is
// refused before anything is made: read-only is the user's word that it
// must not change.
// Nothing is written through a symbolic link: when the file or its folder is
// a link, the reason says so and the file the link points to is untouched
// (and a link put in the file's place while the bytes are written is
// replaced by the rename, never followed). Every reason names what failed
// (the folder, the lock file, the temporary file) beside the system's words,
// but for the file itself, whose name the caller's message gives.
// Temporary files of this file that an earlier replace left behind (the
// program was killed halfway) are removed first; no other file is. This
// runs under the file's lock, so a temporary file that a running replace
// holds is never among them.
std::optional<QString> replaceFileAtomically(const QString &path, const QByteArray &bytes,
                                             const ReplaceWork &work = {});

// The same, only while the file is still the one `expected` describes (read
// or written earlier; "nothing there" included), checked under the file's
// lock, so that no other replace comes between the check and the rename.
// Changed: nothing was written, and `stamp` is what is there now.
// Unverified: nothing was written, since the check could not be made (the
// file's bytes had to be compared and could not be read again: `error` says
// why); `stamp` is what is there now. Written: `stamp` is the file as written.
struct ReplaceOutcome {
  enum class Result { Written, Changed, Unverified, Failed };
  Result result = Result::Failed;
  QString error;  // what failed, for Failed; why the check could not be made, for Unverified
  FileStamp stamp;
};
ReplaceOutcome replaceFileIfUnchanged(const QString &path, const QByteArray &bytes, const FileStamp &expected,
                                      const ReplaceWork &work = {});

// Why a replace of a file that the user chose anywhere (Export) will be
// refused before anything is written, or nothing: a folder in which this
// user may not make the new file, a file of another user that this user may
// not write or, in a sticky folder such as /tmp, not replace (named whose it
// is), a file of this user made read-only (readOnlyFileRefusal). A symbolic
// link is followed, to the file it names, as the replace follows it.
// `again` is what to do then: "export again".
std::optional<QString> chosenFileRefusal(const QString &path, const QString &again);

// Replaces a file that the user chose anywhere (Export) the same way: what
// chosenFileRefusal says is refused, and a symbolic link there is written
// through to the file it names, as the user chose it.
std::optional<QString> replaceChosenFileAtomically(const QString &path, const QByteArray &bytes,
                                                   const QString &again);

// Creates the file `path` empty, never over anything already there, a link
// included; a link, or a folder that is one, is refused like a replace.
enum class NewFileResult { Created, AlreadyExists, Failed };
struct NewFile {
  NewFileResult result;
  QString error;  // what failed, for Failed
};
NewFile createEmptyFile(const QString &path);
// What createEmptyFile would meet at `path` now (AlreadyExists, Failed), or
// nothing when the name is free; nothing is made.
std::optional<NewFile> newFileRefusal(const QString &path);

}  // namespace corvessa
