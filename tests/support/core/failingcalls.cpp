/*
 * Stands in for flock and renameat: each reads its own error slot, fails with that errno while the
 * slot is nonzero, and otherwise goes to the kernel through syscall. FailingCall stores its error
 * in the slot its Call picks, and zero again when it is destroyed.
 */
#include "support/core/failingcalls.h"

#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <stdio.h>
#include <sys/file.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

// Zero lets the call through, so nothing fails until a FailingCall stores an error.
std::atomic<int> lockError{0}, renameError{0};

// True, with errno set, while the call is to fail.
bool failing(const std::atomic<int> &chosen) {
  const int error = chosen.load();
  if (error != 0)
    errno = error;
  return error != 0;
}

}  // namespace

extern "C" int flock(int fd, int operation) noexcept {
  return failing(lockError) ? -1 : int(syscall(SYS_flock, fd, operation));
}

extern "C" int renameat(int fromFolder, const char *from, int toFolder, const char *to) noexcept {
  return failing(renameError) ? -1 : int(syscall(SYS_renameat, fromFolder, from, toFolder, to));
}

namespace corvessa::test {

FailingCall::FailingCall(Call call, int error) : call_(call) { (call == Lock ? lockError : renameError).store(error); }

FailingCall::~FailingCall() { (call_ == Lock ? lockError : renameError).store(0); }

}  // namespace corvessa::test
