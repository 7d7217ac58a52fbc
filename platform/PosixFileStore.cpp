#include "platform/PosixFileStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

namespace wyrm {
namespace {

// Why a step failed, in words for the message box that names the file. The common causes get
// plain words; anything rarer keeps the system's own text.
std::string Reason(const char* step, int error) {
  switch (error) {
    case ENOSPC:
    case EDQUOT:
      return "the disk is full";
    case EROFS:
      return "the disk is read-only";
    case EACCES:
    case EPERM:
      return "permission denied";
    case EISDIR:
      return "a folder of that name is in the way";
    default:
      return std::string(step) + " failed (" + std::strerror(error) + ")";
  }
}

FileError Failure(FileError::Kind kind, const char* step, int error) {
  return {kind, Reason(step, error)};
}

std::string FolderOf(const std::string& path) {
  auto slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// A write through a symbolic link replaces the file it points to, not the link.
std::string FollowLinks(std::string path) {
  for (int hops = 0; hops < 16; ++hops) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return path;
    std::vector<char> target(static_cast<std::size_t>(info.st_size) + 256);
    ssize_t n = ::readlink(path.c_str(), target.data(), target.size());
    if (n <= 0 || static_cast<std::size_t>(n) >= target.size()) return path;
    std::string next(target.data(), static_cast<std::size_t>(n));
    path = next.front() == '/' ? next : FolderOf(path) + "/" + next;
  }
  return path;
}

std::string TempName(const std::string& path) {
  static std::atomic<unsigned> counter{0};
  char suffix[32];
  std::snprintf(suffix, sizeof suffix, ".tmp%u-%u", static_cast<unsigned>(::getpid()),
                counter.fetch_add(1));
  return path + suffix;
}

}  // namespace

FileBytes PosixFileStore::ReadFile(const std::string& path, std::size_t maxBytes) {
  FileBytes result;
  result.error = ReadFileInPieces(path, maxBytes, std::size_t{1} << 20, [&result](auto piece) {
    result.bytes.insert(result.bytes.end(), piece.begin(), piece.end());
  });
  if (result.error) result.bytes.clear();
  return result;
}

FileError PosixFileStore::ReadFileInPieces(
    const std::string& path, std::size_t maxBytes, std::size_t pieceSize,
    const std::function<void(std::span<const std::uint8_t>)>& take) {
  // O_NONBLOCK keeps a FIFO from blocking the open; it is refused just below, before any read.
  int fd = ops_.Open(path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0);
  if (fd < 0) {
    int error = errno;
    return error == ENOENT ? FileError{FileError::Kind::NotFound, "there is no such file"}
                           : Failure(FileError::Kind::ReadFailed, "opening", error);
  }
  FileError error;
  struct stat info {};
  if (ops_.Stat(fd, info) != 0) {
    error = Failure(FileError::Kind::ReadFailed, "examining the file", errno);
  } else if (S_ISDIR(info.st_mode)) {
    error = {FileError::Kind::NotRegular, "it is a folder, not a file"};
  } else if (!S_ISREG(info.st_mode)) {
    error = {FileError::Kind::NotRegular, "it is not a regular file"};
  } else if (static_cast<std::uint64_t>(info.st_size) > maxBytes) {
    error = {FileError::Kind::TooLarge, "the file is too large"};
  } else {
    // Never more than the size learnt above: a file growing meanwhile cannot pass the cap.
    const auto size = static_cast<std::size_t>(info.st_size);
    std::vector<std::uint8_t> piece(std::min(size, std::max<std::size_t>(pieceSize, 1)));
    std::size_t done = 0, filled = 0;
    while (done < size) {
      ssize_t n =
          ops_.Read(fd, piece.data() + filled, std::min(piece.size() - filled, size - done));
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        error = Failure(FileError::Kind::ReadFailed, "reading", errno);
        break;
      }
      if (n == 0) break;  // the file shrank while we read it
      done += static_cast<std::size_t>(n);
      filled += static_cast<std::size_t>(n);
      if (filled == piece.size()) {
        take(piece);
        filled = 0;
      }
    }
    if (!error && filled > 0) take(std::span(piece).first(filled));
  }
  ops_.Close(fd);  // a read-only descriptor has nothing left to report
  return error;
}

FileError PosixFileStore::WriteFile(const std::string& path, std::span<const std::uint8_t> bytes) {
  const std::string target = FollowLinks(path);
  // A replaced file keeps its permissions; a new one gets the usual ones, less the umask.
  struct stat old {};
  mode_t mode = ::stat(target.c_str(), &old) == 0 ? (old.st_mode & 0777) : 0666;

  std::string temp;
  int fd = -1;
  for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
    temp = TempName(target);
    fd = ops_.Open(temp, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) {
    int error = errno;
    if (error == ENOENT) return {FileError::Kind::WriteFailed, "the folder does not exist"};
    return Failure(FileError::Kind::WriteFailed, "creating the file", error);
  }

  // Every failure from here on closes the temporary file (once) and removes it.
  auto cancel = [&](const char* step, int error, bool closed) {
    if (!closed) ops_.Close(fd);
    ops_.Unlink(temp);
    return Failure(FileError::Kind::WriteFailed, step, error);
  };

  std::size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ops_.Write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return cancel("writing", errno, false);
    // A write that makes no progress would loop for ever; the disk has stopped taking data.
    if (n == 0) return cancel("writing", ENOSPC, false);
    if (static_cast<std::size_t>(n) > bytes.size() - done) return cancel("writing", EIO, false);
    done += static_cast<std::size_t>(n);
  }
  if (ops_.Fsync(fd) != 0) return cancel("flushing to disk", errno, false);
  // Some file systems only report a failed write when the file is closed.
  if (ops_.Close(fd) != 0) return cancel("closing the file", errno, true);
  if (ops_.Rename(temp, target) != 0) return cancel("replacing the old file", errno, true);

  // The new file is in place; a folder that cannot be synced (some file systems refuse)
  // does not make the write a failure.
  ops_.SyncFolder(FolderOf(target));
  return {};
}

bool PosixFileStore::Exists(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0;
}

std::string PosixFileStore::CurrentDirectory() {
  std::vector<char> buffer(4096);
  while (::getcwd(buffer.data(), buffer.size()) == nullptr) {
    if (errno != ERANGE) return ".";
    buffer.resize(buffer.size() * 2);
  }
  return buffer.data();
}

}  // namespace wyrm
