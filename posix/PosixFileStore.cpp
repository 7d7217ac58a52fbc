// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "posix/PosixFileStore.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <set>
#include <string_view>
#include <utility>
#include <vector>

#include "posix/Format.h"
#include "posix/SymbolicLinks.h"
#include "posix/Translation.h"
#include "posix/UnfinishedWrites.h"

namespace wyrm {
namespace {

// Why a step failed, in words for the message box that names the file. The common causes get
// plain words; anything rarer keeps the system's own text.
std::string Reason(const char* step, int error) {
  switch (error) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:  // the file-size limit: to the player, as good as a full disk
      return Tr("the disk is full");
    case EROFS:
      return Tr("the disk is read-only");
    case EACCES:
    case EPERM:
      return Tr("permission denied");
    case EISDIR:
      return Tr("a folder of that name is in the way");
    default:
      return Format(Tr("%1 failed (%2)"), Tr(step), std::strerror(error));
  }
}

FileError Failure(FileError::Kind kind, const char* step, int error) {
  return {kind, Reason(step, error)};
}

std::string TempName(const std::string& path) {
  static std::atomic<unsigned> counter{0};
  return UnfinishedWritePath(path, static_cast<long>(::getpid()), counter.fetch_add(1));
}

bool ProcessRuns(long pid) {
  return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

FileError LinkLoop(FileError::Kind kind) {
  return {kind, Tr("its symbolic links lead round in a circle to no file")};
}

// Closes a descriptor however its scope is left: a reader's callback may run out of memory.
struct Descriptor {
  FileOps& ops;
  int fd;
  ~Descriptor() { ops.Close(fd); }  // a read-only descriptor has nothing left to report
};

// Removes the temporary files of gone processes from one folder; returns how many went.
int RemoveLeftoversIn(FileOps& ops, const std::string& folder) {
  DIR* dir = ::opendir(folder.c_str());
  if (dir == nullptr) return 0;
  std::vector<std::string> leftovers;
  while (const dirent* entry = ::readdir(dir)) {
    std::optional<long> owner = UnfinishedWriteOwner(entry->d_name);
    // A write of a program still running (the game, or wyrmset) is in progress, not left over.
    if (owner && !ProcessRuns(*owner)) leftovers.push_back(folder + "/" + entry->d_name);
  }
  ::closedir(dir);
  int removed = 0;
  for (const std::string& path : leftovers) {
    struct stat info {};
    // Only files: a folder or anything else of that name is not ours.
    if (::lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && ops.Unlink(path) == 0)
      ++removed;
  }
  return removed;
}

// The folders, other than `folder` itself, that the links in it lead into.
std::vector<std::string> FoldersLinkedFrom(const std::string& folder) {
  std::vector<std::string> folders;
  struct stat home {};
  if (::stat(folder.c_str(), &home) != 0) return folders;
  std::set<std::pair<dev_t, ino_t>> seen{{home.st_dev, home.st_ino}};
  DIR* dir = ::opendir(folder.c_str());
  if (dir == nullptr) return folders;
  std::vector<std::string> links;
  while (const dirent* entry = ::readdir(dir))
    if (entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN)
      links.push_back(folder + "/" + entry->d_name);
  ::closedir(dir);
  for (const std::string& link : links) {
    struct stat info {};
    if (::lstat(link.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) continue;
    LinkEnd end = FollowLinks(link);
    if (end.loop || end.viaProc) continue;
    std::string there = FolderOf(end.path);
    if (::stat(there.c_str(), &info) == 0 && seen.emplace(info.st_dev, info.st_ino).second)
      folders.push_back(there);
  }
  return folders;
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

FileBytes PosixFileStore::ReadFileStart(const std::string& path, std::size_t count) {
  FileBytes result;
  result.error = ReadStart(path, SIZE_MAX, count, count, [&result](auto piece) {
    result.bytes.insert(result.bytes.end(), piece.begin(), piece.end());
  });
  if (result.error) result.bytes.clear();
  return result;
}

FileError PosixFileStore::ReadFileInPieces(
    const std::string& path, std::size_t maxBytes, std::size_t pieceSize,
    const std::function<void(std::span<const std::uint8_t>)>& take) {
  return ReadStart(path, maxBytes, SIZE_MAX, pieceSize, take);
}

FileError PosixFileStore::ReadStart(
    const std::string& path, std::size_t maxBytes, std::size_t count, std::size_t pieceSize,
    const std::function<void(std::span<const std::uint8_t>)>& take) {
  if (UnfinishedWriteOwner(FileNameOf(path)))
    return {FileError::Kind::NotRegular, Tr("it is the rest of a write that never finished")};
  const LinkEnd end = FollowLinks(path);
  if (end.loop) return LinkLoop(FileError::Kind::NotFound);
  // O_NONBLOCK keeps a FIFO from blocking the open; it is refused just below, before any read.
  int fd = ops_.Open(end.path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0);
  if (fd < 0) {
    int error = errno;
    if (error != ENOENT) return Failure(FileError::Kind::ReadFailed, TrNoop("opening"), error);
    // A link to a drive not mounted now, say: the player learns where it leads.
    if (end.path != path && !end.viaProc)
      return {FileError::Kind::NotFound,
              Format(Tr("it is a link to %1, where there is no file"), end.path)};
    return {FileError::Kind::NotFound, kNoSuchFile};
  }
  Descriptor open{ops_, fd};
  FileError error;
  struct stat info {};
  if (ops_.Stat(fd, info) != 0) {
    error = Failure(FileError::Kind::ReadFailed, TrNoop("examining the file"), errno);
  } else if (S_ISDIR(info.st_mode)) {
    error = {FileError::Kind::NotRegular, Tr("it is a folder, not a file")};
  } else if (!S_ISREG(info.st_mode)) {
    error = {FileError::Kind::NotRegular, Tr("it is not a regular file")};
  } else if (static_cast<std::uint64_t>(info.st_size) > maxBytes) {
    error = {FileError::Kind::TooLarge, Tr("the file is too large")};
  } else {
    // Never more than the size learnt above: a file growing meanwhile cannot pass the cap.
    const auto size = std::min(static_cast<std::size_t>(info.st_size), count);
    std::vector<std::uint8_t> piece(std::min(size, std::max<std::size_t>(pieceSize, 1)));
    std::size_t done = 0, filled = 0;
    while (done < size) {
      ssize_t n =
          ops_.Read(fd, piece.data() + filled, std::min(piece.size() - filled, size - done));
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        error = Failure(FileError::Kind::ReadFailed, TrNoop("reading"), errno);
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
  return error;
}

namespace {

// CheckWriteTarget, for the place `end` that the links from `path` lead to.
FileError CheckWriteEnd(const std::string& path, const LinkEnd& end) {
  if (end.loop) return LinkLoop(FileError::Kind::WriteFailed);
  // Through a link, the file that refuses is not the one the player named: say which it is.
  // Links into /proc are the system's own (/dev/stdout), and named as the player named them.
  const auto named = [&](FileError error) {
    if (end.path != path && !end.viaProc)
      error.reason = Format(Tr("%1 (%2, where the link leads)"), error.reason, end.path);
    return error;
  };
  struct stat info {};
  // Nothing there, or nothing that can be looked at: the write itself then says why not.
  if (::stat(end.path.c_str(), &info) != 0) return {};
  const auto refused = [&](const char* why) {
    return named({FileError::Kind::NotRegular, Tr(why)});
  };
  if (S_ISDIR(info.st_mode))
    return named({FileError::Kind::NotRegular, Tr("a folder of that name is in the way")});
  if (S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode))
    return refused(TrNoop("it is a device, not a regular file, so it is left alone"));
  if (S_ISFIFO(info.st_mode))
    return refused(TrNoop("it is a pipe, not a regular file, so it is left alone"));
  if (S_ISSOCK(info.st_mode))
    return refused(TrNoop("it is a socket, not a regular file, so it is left alone"));
  if (!S_ISREG(info.st_mode))
    return refused(TrNoop("it is something else, not a regular file, so it is left alone"));
  // Renaming over a file that a program holds open (a shell's `>> log`, say, behind
  // /dev/stdout) would take the file from under it, and what it had written would be lost.
  if (end.viaProc)
    return {FileError::Kind::NotRegular,
            Tr("it is a file that a running program holds open, so it is left alone")};
  // The system decides whether this user may write the file; the superuser may write any,
  // so a file that nobody at all may write counts as write-protected too.
  FileError protectedFile =
      named({FileError::Kind::WriteProtected, Tr("the file is write-protected")});
  if ((info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return protectedFile;
  if (::faccessat(AT_FDCWD, end.path.c_str(), W_OK, AT_EACCESS) != 0) {
    if (errno == EACCES || errno == EPERM) return protectedFile;
    if (errno == EROFS) return named({FileError::Kind::WriteFailed, Tr("the disk is read-only")});
  }
  return {};
}

}  // namespace

FileError CheckWriteTarget(const std::string& path) {
  return CheckWriteEnd(path, FollowLinks(path));
}

FileError PosixFileStore::WriteFile(const std::string& path, std::span<const std::uint8_t> bytes) {
  const LinkEnd end = FollowLinks(path);
  if (FileError refused = CheckWriteEnd(path, end)) return refused;
  const std::string& target = end.path;
  // A replaced file keeps its owner, group and permissions as far as this user may give
  // them; a new one gets the usual permissions, less the umask.
  struct stat old {};
  const bool replacing = ::stat(target.c_str(), &old) == 0;
  mode_t mode = replacing ? (old.st_mode & 0777) : 0666;
  // Through a link, the folder that refuses is not the one the player named: say which it is.
  const auto there = [&](FileError error) {
    if (target != path)
      error.reason =
          Format(Tr("%1 (in the folder %2, where the link leads)"), error.reason, FolderOf(target));
    return error;
  };

  std::string temp;
  int fd = -1;
  for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
    temp = TempName(target);
    fd = ops_.Open(temp, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) {
    int error = errno;
    if (error == ENOENT)
      return there({FileError::Kind::WriteFailed, Tr("the folder does not exist")});
    return there(Failure(FileError::Kind::WriteFailed, TrNoop("creating the file"), error));
  }
  if (replacing) {
    // The group alone may be set where the user belongs to it; the owner only by the
    // superuser. What cannot be set stays the user's, as with any new file.
    if (ops_.Chown(fd, old.st_uid, old.st_gid) != 0)
      ops_.Chown(fd, static_cast<uid_t>(-1), old.st_gid);
    ops_.Chmod(fd, old.st_mode & 07777);  // after the owner: a change of owner clears set-id bits
  }

  // Every failure from here on closes the temporary file (once) and removes it.
  auto cancel = [&](const char* step, int error, bool closed) {
    if (!closed) ops_.Close(fd);
    ops_.Unlink(temp);
    return there(Failure(FileError::Kind::WriteFailed, step, error));
  };

  std::size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ops_.Write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return cancel(TrNoop("writing"), errno, false);
    // A write that makes no progress would loop for ever; the disk has stopped taking data.
    if (n == 0) return cancel(TrNoop("writing"), ENOSPC, false);
    if (static_cast<std::size_t>(n) > bytes.size() - done)
      return cancel(TrNoop("writing"), EIO, false);
    done += static_cast<std::size_t>(n);
  }
  if (ops_.Fsync(fd) != 0) return cancel(TrNoop("flushing to disk"), errno, false);
  // Some file systems only report a failed write when the file is closed.
  if (ops_.Close(fd) != 0) return cancel(TrNoop("closing the file"), errno, true);
  if (ops_.Rename(temp, target) != 0) return cancel(TrNoop("replacing the old file"), errno, true);
  NoteWriteTime(target);

  // The new file is in place; a folder that cannot be synced (some file systems refuse)
  // does not make the write a failure.
  ops_.SyncFolder(FolderOf(target));
  return {};
}

bool PosixFileStore::Exists(const std::string& path) {
  struct stat info {};
  return ::stat(FollowLinks(path).path.c_str(), &info) == 0;
}

std::vector<std::string> PosixFileStore::NamesIn(const std::string& folder) {
  std::vector<std::string> names;
  DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
  if (dir == nullptr) return names;
  while (const dirent* entry = ::readdir(dir)) {
    std::string_view name = entry->d_name;
    if (name != "." && name != "..") names.emplace_back(name);
  }
  ::closedir(dir);
  return names;
}

std::string PosixFileStore::CurrentDirectory() {
  std::vector<char> buffer(4096);
  while (::getcwd(buffer.data(), buffer.size()) == nullptr) {
    if (errno != ERANGE) return ".";
    buffer.resize(buffer.size() * 2);
  }
  return buffer.data();
}

int PosixFileStore::RemoveUnfinishedWrites(const std::string& folder) {
  // A write through a link leaves its temporary file beside the file the link leads to.
  int removed = RemoveLeftoversIn(ops_, folder);
  for (const std::string& linked : FoldersLinkedFrom(folder))
    removed += RemoveLeftoversIn(ops_, linked);
  return removed;
}

}  // namespace wyrm
