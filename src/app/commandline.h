#pragma once
#include <optional>

namespace corvessa {

// Answers the command line before the toolkit starts, so that neither a
// display nor the user's files are needed: --help and --version print to
// standard output, and an option that is neither ours nor the toolkit's, or
// an argument (the program opens no file from its command line), is said on
// standard error. A start that names no display and no window system (no
// DISPLAY, WAYLAND_DISPLAY or QT_QPA_PLATFORM, no -display or -platform)
// ends here too, saying in one line how to name one. Returns the exit status
// when the program ends here; nothing when it goes on, the toolkit's own
// options left for QApplication.
std::optional<int> answerCommandLine(int argc, char **argv);

// While one lives, a toolkit that cannot start its window system (a display
// that does not answer, a platform plugin that is not there) ends the
// program with status 1, its own messages followed by one line of ours,
// instead of aborting with a core dump. Made just before the QApplication;
// started() once that is made.
class ToolkitStartWatch {
 public:
  ToolkitStartWatch();
  ~ToolkitStartWatch() { started(); }
  ToolkitStartWatch(const ToolkitStartWatch &) = delete;
  ToolkitStartWatch &operator=(const ToolkitStartWatch &) = delete;
  void started();

 private:
  bool watching_ = true;
};

}  // namespace corvessa
