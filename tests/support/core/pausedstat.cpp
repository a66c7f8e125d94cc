/*
 * Stands in for stat so that one chosen call can be held. The constructor records the path and its
 * own thread, then arms the pause. While it is armed, the first stat of that path from another
 * thread sets held, which wakes reached(), and then waits until release() sets released. Every
 * call, whether held or not, then goes on to the kernel through newfstatat.
 */
#include "support/core/pausedstat.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <thread>
#include <unistd.h>

namespace {

// The one pause; armed while a PausedStat lives.
struct Pause {
  std::mutex mutex;
  std::condition_variable changed;
  QByteArray path;
  std::thread::id maker;
  bool held = false, released = false;
};
Pause thePause;
std::atomic<bool> armed{false};

}  // namespace

extern "C" int stat(const char *__restrict path, struct stat *__restrict info) noexcept {
  if (armed.load()) {
    std::unique_lock<std::mutex> lock(thePause.mutex);
    // Once held is set, later calls of the path pass without waiting, and the maker's thread never
    // waits on a release it would itself have to give.
    if (!thePause.held && std::this_thread::get_id() != thePause.maker && thePause.path == path) {
      thePause.held = true;
      thePause.changed.notify_all();
      thePause.changed.wait(lock, [] { return thePause.released; });
    }
  }
  return int(syscall(SYS_newfstatat, AT_FDCWD, path, info, 0));
}

namespace corvessa::test {

PausedStat::PausedStat(const QByteArray &path) {
  {
    std::lock_guard<std::mutex> lock(thePause.mutex);
    thePause.path = path;
    thePause.maker = std::this_thread::get_id();
    thePause.held = thePause.released = false;
  }
  armed.store(true);
}

PausedStat::~PausedStat() {
  release();
  armed.store(false);
}

bool PausedStat::reached() {
  std::unique_lock<std::mutex> lock(thePause.mutex);
  return thePause.changed.wait_for(lock, std::chrono::minutes(1), [] { return thePause.held; });
}

void PausedStat::release() {
  std::lock_guard<std::mutex> lock(thePause.mutex);
  thePause.released = true;
  thePause.changed.notify_all();
}

}  // namespace corvessa::test
