// The file calls a save makes, in one replaceable table, and the whole-file steps built on them.
#include "saves/save_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

SaveFileCalls SystemFileCalls() {
  return {
      [](const char* path, int flags, mode_t mode) { return open(path, flags, mode); },
      [](int fd, const void* data, size_t size) { return write(fd, data, size); },
      [](int fd) { return fsync(fd); },
      [](int fd) { return close(fd); },
      [](const char* from, const char* to) { return std::rename(from, to); },
      [](const char* path) { return unlink(path); },
  };
}

SaveFileCalls saveFileCalls = SystemFileCalls();

namespace {

bool WriteAll(int fd, const void* data, size_t size) {
  const char* bytes = static_cast<const char*>(data);
  while (size > 0) {
    const ssize_t written = saveFileCalls.writeBytes(fd, bytes, size);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes += written;
    size -= static_cast<size_t>(written);
  }
  return true;
}

}  // namespace

bool WriteWholeFile(const char* path, const void* data, size_t size) {
  const int fd = saveFileCalls.openFile(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  const bool written = WriteAll(fd, data, size) && saveFileCalls.flushFile(fd) == 0;
  const bool closed = saveFileCalls.closeFile(fd) == 0;
  return written && closed;
}

bool FlushFolder(const char* folder) {
  const int fd = saveFileCalls.openFile(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
  if (fd < 0) return false;
  // Some network and FUSE file systems do not flush folders at all and say so; the entries are
  // then as safe as that file system makes them, which is no reason to give up a save.
  const bool flushed = saveFileCalls.flushFile(fd) == 0 || errno == EINVAL || errno == ENOTSUP;
  saveFileCalls.closeFile(fd);
  return flushed;
}

bool ReadExactly(const char* path, void* data, size_t size) {
  const int fd = open(path, O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  char* bytes = static_cast<char*>(data);
  size_t total = 0;
  bool ok = true;
  while (total < size) {
    const ssize_t got = read(fd, bytes + total, size - total);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) {
      ok = false;
      break;
    }
    total += static_cast<size_t>(got);
  }
  char extra;
  if (ok && read(fd, &extra, 1) != 0) ok = false;  // a longer file is not ours either
  close(fd);
  return ok;
}

bool FileExists(const char* path) { return access(path, F_OK) == 0; }
