// The file calls a save makes, in one replaceable table, and the whole-file steps built on them.
#pragma once

#include <sys/types.h>

#include <cstddef>

// Every call that changes the disk during a save or its recovery goes through this table, so a
// test can make any one of them fail, or stop the program right there as a crash would.
struct SaveFileCalls {
  int (*openFile)(const char* path, int flags, mode_t mode);
  ssize_t (*writeBytes)(int fd, const void* data, size_t size);
  int (*flushFile)(int fd);
  int (*closeFile)(int fd);
  int (*renameFile)(const char* from, const char* to);
  int (*removeFile)(const char* path);
};

// The system's own calls.
SaveFileCalls SystemFileCalls();
// The calls in use: the system's own unless a test has put others in.
extern SaveFileCalls saveFileCalls;

// Creates or replaces the file, writes the bytes and flushes them to the disk before closing it.
bool WriteWholeFile(const char* path, const void* data, size_t size);
// Flushes a folder's entries (new names, renames, removals) to the disk; the working folder's
// unless told another. A file system that cannot flush a folder (EINVAL, ENOTSUP) is taken at
// its word: that is not a failure.
bool FlushFolder(const char* folder = ".");
// Reads a file that must hold exactly `size` bytes, no more and no fewer.
bool ReadExactly(const char* path, void* data, size_t size);
bool FileExists(const char* path);
