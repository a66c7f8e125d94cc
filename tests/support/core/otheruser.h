#pragma once
// Root may write over a read-only file, so a test that shows such a file
// refused must meet the refusal as another user. Run as root, the running
// test runs again in a child of this test program that has become the
// unprivileged user `nobody`, headless, with a home, runtime and temporary
// folder of its own that it owns, and the child's outcome is this test's:
// a failure there fails it here, with the child's output. Run by any other
// user, the test runs here as it is.
// Usage, first in the test: if (test::ranAsAnotherUser()) return;

#include <QStringList>

namespace corvessa::test {

// True when the test ran in the child (root); false when it runs here.
// `rootsFiles` (paths relative to the child's home) are there in the child
// as files of another user, made before it starts: root's, empty, mode 0644;
// a path that ends in "/" is a folder of root's that anyone may make files
// in, sticky as /tmp is (mode 01777). Run by any other user, the test runs
// here without them.
bool ranAsAnotherUser(const QStringList &rootsFiles = {});

}  // namespace corvessa::test
