#pragma once
// Holds the lock of a file's saves as another save of it does while it
// runs: its lock file made and locked. release() lets it go as such a save
// ends (the lock file removed, then the lock), and so does a thread of its
// own once it has held it `longest`, so that code that never lets the test
// get to releasing it (a save that froze the window) fails its test
// instead of waiting out its deadline.
#include "core/atomicwrite.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <chrono>
#include <condition_variable>
#include <fcntl.h>
#include <mutex>
#include <sys/file.h>
#include <thread>
#include <unistd.h>

namespace corvessa::test {

class HeldLock {
 public:
  explicit HeldLock(const QString &lockFile, std::chrono::seconds longest = std::chrono::seconds(5))
      : name_(QFile::encodeName(lockFile)),
        fd_(::open(name_.constData(), O_RDONLY | O_CREAT | O_CLOEXEC, 0666)),
        held_(fd_ >= 0 && ::flock(fd_, LOCK_EX | LOCK_NB) == 0),
        thread_([this, longest] {
          std::unique_lock<std::mutex> lock(mutex_);
          if (!ended_.wait_for(lock, longest, [this] { return fd_ < 0; }))
            letGo();
        }) {}
  ~HeldLock() {
    release();
    thread_.join();
  }
  HeldLock(const HeldLock &) = delete;
  HeldLock &operator=(const HeldLock &) = delete;

  // It was taken: the file's saves wait for it.
  bool held() const { return held_; }
  void release() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      letGo();
    }
    ended_.notify_all();
  }

 private:
  void letGo() {
    if (fd_ < 0)
      return;
    ::unlink(name_.constData());
    ::close(fd_);
    fd_ = -1;
  }

  QByteArray name_;
  int fd_;
  bool held_;
  std::mutex mutex_;
  std::condition_variable ended_;
  std::thread thread_;  // last: it starts once the rest is made
};

// While it lives, a replace waits `limit` at most for a lock that another
// holds, so that a test waits a moment for what the program waits 20
// seconds for.
class LockWaitLimit {
 public:
  explicit LockWaitLimit(std::chrono::milliseconds limit) : old_(lockWaitLimit()) { setLockWaitLimit(limit); }
  ~LockWaitLimit() { setLockWaitLimit(old_); }
  LockWaitLimit(const LockWaitLimit &) = delete;
  LockWaitLimit &operator=(const LockWaitLimit &) = delete;

 private:
  std::chrono::milliseconds old_;
};

}  // namespace corvessa::test
