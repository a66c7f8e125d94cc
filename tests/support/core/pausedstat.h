#pragma once
// Holds up the program's look at one path on another thread: while the
// object lives, the first stat() of `path` that a thread other than the
// one that made it calls waits there until release(), so that a test can
// act at a known point of work that runs on a thread of its own (a
// window's wait, gui/lockwait.h). The program's stat() calls come here,
// and go on to the system otherwise.
#include <QByteArray>

namespace corvessa::test {

class PausedStat {
 public:
  explicit PausedStat(const QByteArray &path);
  ~PausedStat();  // lets a held call go
  PausedStat(const PausedStat &) = delete;
  PausedStat &operator=(const PausedStat &) = delete;

  // Waits until a call is held; false when none came within a minute.
  bool reached();
  void release();
};

}  // namespace corvessa::test
