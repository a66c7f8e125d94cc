#pragma once
// Makes file writes, or opening files, of this test process fail while an
// object lives, the way a full or failing disk or a process at its limits
// does. A read-only folder or file would not do: tests may run as root, who
// writes there anyway.
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/resource.h>

namespace corvessa::test {

// Writes that would make a file larger than `maxBytes` fail.
class FailingWrites {
 public:
  explicit FailingWrites(rlim_t maxBytes = 0) {
    getrlimit(RLIMIT_FSIZE, &old_);
    oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);  // fail the write instead of ending the process
    rlimit limit = old_;
    limit.rlim_cur = maxBytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FailingWrites() {
    setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, oldHandler_);
  }
  FailingWrites(const FailingWrites &) = delete;
  FailingWrites &operator=(const FailingWrites &) = delete;

 private:
  rlimit old_{};
  void (*oldHandler_)(int) = nullptr;
};

// Opening a file fails with "Too many open files" while the object lives,
// once this process has opened `more` files beyond those it has open now,
// as when it has reached its limit of open files; root too.
class FailingOpens {
 public:
  explicit FailingOpens(int more) {
    getrlimit(RLIMIT_NOFILE, &old_);
    // A new file takes the lowest free descriptor: the limit lies just
    // past the one the last of the `more` files takes.
    int free = 0, fd = 0;
    for (;; ++fd)
      if (fcntl(fd, F_GETFD) == -1 && errno == EBADF && ++free > more)
        break;
    rlimit limit = old_;
    limit.rlim_cur = rlim_t(fd);
    setrlimit(RLIMIT_NOFILE, &limit);
  }
  ~FailingOpens() { setrlimit(RLIMIT_NOFILE, &old_); }
  FailingOpens(const FailingOpens &) = delete;
  FailingOpens &operator=(const FailingOpens &) = delete;

 private:
  rlimit old_{};
};

}  // namespace corvessa::test
