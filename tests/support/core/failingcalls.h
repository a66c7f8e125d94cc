#pragma once
// Makes one system call of this test process fail with a chosen error while
// the object lives, as a file system makes it fail for every user, root
// too: the lock call (flock: ENOLCK on an NFS mount without locking, EIO on
// a failing disk) or the rename that puts a new file in its place (EIO).
// The program's own calls of them come here, and go on to the system
// while no object lives.

namespace corvessa::test {

class FailingCall {
 public:
  enum Call { Lock, Rename };
  FailingCall(Call call, int error);
  ~FailingCall();
  FailingCall(const FailingCall &) = delete;
  FailingCall &operator=(const FailingCall &) = delete;

 private:
  Call call_;
};

}  // namespace corvessa::test
