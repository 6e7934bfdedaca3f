/*
 * Finds and creates the data folder, and reads, replaces and sets aside files with direct POSIX
 * calls. A replacement is written to a temporary file beside the target, flushed and renamed over
 * it, after which the folder is flushed too. The file operations report a failed system call as
 * false or nullopt, and errno is kept in a variable where a later call could change it before it
 * is logged.
 */
#include "engine/storage/data_folder.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/core/log.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

constexpr const char* kAppFolder = "camp-patrol";

std::string ErrnoText(int err) { return std::strerror(err); }

// Treats an empty variable like an unset one.
const char* EnvOrNull(const char* name) {
  const char* v = std::getenv(name);
  return v != nullptr && *v != '\0' ? v : nullptr;
}

// write may take fewer bytes than offered, so the loop goes on from where it stopped: if 4 of 10
// bytes are taken, p moves on 4 and left becomes 6.
bool WriteAll(int fd, std::string_view content) {
  const char* p = content.data();
  size_t left = content.size();
  while (left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      // A signal interrupted the call before a byte was written, so the same piece is tried again.
      if (errno == EINTR) continue;
      return false;
    }
    p += n;
    left -= static_cast<size_t>(n);
  }
  return true;
}

// Makes a rename inside `dir` durable.
void SyncFolder(const fs::path& dir) {
  // A bare file name has an empty parent path, which means the current folder.
  int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // The rename has already taken effect, so a folder that cannot be opened does not turn the write
  // into a failure.
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

fs::path ResolveDataFolder(const std::optional<std::string>& flag) {
  fs::path folder;
  if (flag && !flag->empty()) {
    folder = *flag;
  } else if (const char* xdg = EnvOrNull("XDG_DATA_HOME"); xdg != nullptr && fs::path(xdg).is_absolute()) {
    // The base-directory convention says a relative XDG_DATA_HOME is to be ignored.
    folder = fs::path(xdg) / kAppFolder;
  } else if (const char* home = EnvOrNull("HOME")) {
    folder = fs::path(home) / ".local" / "share" / kAppFolder;
  } else {
    folder = fs::current_path() / kAppFolder;
    log::Warning("data folder: HOME is not set; using " + folder.string());
  }
  std::error_code ec;
  // The error_code form reports a failure through ec instead of throwing, so the path can still be
  // returned.
  fs::create_directories(folder, ec);
  if (ec) log::Error("data folder: cannot create " + folder.string() + ": " + ec.message());
  return folder;
}

bool WriteFileAtomic(const fs::path& file, std::string_view content) {
  static std::atomic<unsigned> counter{0};
  fs::path temp = file;
  // The process id separates processes and the counter separates calls within one, threads
  // included. In process 412 the first write of save.json uses save.json.tmp-412-0. Staying in the
  // target's folder keeps the rename within one file system.
  temp += ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);

  // O_EXCL makes the open fail rather than write into a file that is already there.
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) {
    log::Error("cannot write " + file.string() + ": " + ErrnoText(errno));
    return false;
  }
  // The data must be on disk before the rename; otherwise a crash could leave the final name on
  // incomplete content.
  bool ok = WriteAll(fd, content) && ::fsync(fd) == 0;
  // Saved at once, because close and unlink may change errno.
  int err = errno;
  // The descriptor is closed in either case, but a close error counts only if nothing failed
  // earlier, so the first cause is the one logged.
  if (::close(fd) != 0 && ok) {
    ok = false;
    err = errno;
  }
  if (ok && ::rename(temp.c_str(), file.c_str()) != 0) {
    ok = false;
    err = errno;
  }
  if (!ok) {
    ::unlink(temp.c_str());
    log::Error("cannot write " + file.string() + ": " + ErrnoText(err));
    return false;
  }
  SyncFolder(file.parent_path());
  return true;
}

// An empty file gives an empty string, not nullopt, so callers can tell it from a missing one.
std::optional<std::string> ReadFile(const fs::path& file) {
  int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    if (errno != ENOENT) log::Warning("cannot read " + file.string() + ": " + ErrnoText(errno));
    return std::nullopt;
  }
  std::string out;
  char buf[16384];
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      int err = errno;
      ::close(fd);
      log::Warning("cannot read " + file.string() + ": " + ErrnoText(err));
      return std::nullopt;
    }
    // read returns 0 at the end of the file; a short read before that just adds what it got.
    if (n == 0) break;
    out.append(buf, static_cast<size_t>(n));
  }
  ::close(fd);
  return out;
}

std::optional<fs::path> SetAside(const fs::path& file) {
  // Tries .damaged-1 to .damaged-99999 and then gives up.
  for (int n = 1; n < 100000; ++n) {
    fs::path target = file;
    target += ".damaged-" + std::to_string(n);
    // RENAME_NOREPLACE keeps an earlier damaged copy from being overwritten by a race.
    if (::renameat2(AT_FDCWD, file.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) {
      log::Warning("moved damaged file " + file.string() + " to " + target.string());
      return target;
    }
    if (errno == EEXIST) continue;
    if (errno == EINVAL || errno == ENOSYS) {
      // File system without RENAME_NOREPLACE: check, then plain rename.
      std::error_code ec;
      // symlink_status does not follow links, so even a dangling link counts as a taken name.
      if (fs::exists(fs::symlink_status(target, ec))) continue;
      if (::rename(file.c_str(), target.c_str()) == 0) {
        log::Warning("moved damaged file " + file.string() + " to " + target.string());
        return target;
      }
    }
    // A missing source file ends here on the first try, and so does a failed plain rename.
    log::Error("cannot set aside damaged file " + file.string() + ": " + ErrnoText(errno));
    return std::nullopt;
  }
  log::Error("cannot set aside damaged file " + file.string() + ": too many damaged copies");
  return std::nullopt;
}

}  // namespace engine
