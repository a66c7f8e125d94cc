#pragma once
// A Unix socket at a path of the file system, as a program that listens
// there leaves it: the socket itself is closed, its name stays.
#include <QFile>
#include <QString>

#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace corvessa::test {

// False when it could not be made (a path too long for a socket's name).
inline bool makeSocketFile(const QString &path) {
  const QByteArray name = QFile::encodeName(path);
  sockaddr_un address{};
  if (std::size_t(name.size()) >= sizeof address.sun_path)
    return false;
  address.sun_family = AF_UNIX;
  std::memcpy(address.sun_path, name.constData(), std::size_t(name.size()));
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0)
    return false;
  const bool made = ::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
  ::close(fd);
  return made;
}

}  // namespace corvessa::test
