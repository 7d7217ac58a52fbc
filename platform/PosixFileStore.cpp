#include "platform/PosixFileStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>
#include <vector>

namespace wyrm {
namespace {

FileError Fail(FileError::Kind kind, const std::string& what) {
  return {kind, what + ": " + std::strerror(errno)};
}

// Closes a descriptor on every path out.
struct Fd {
  int fd = -1;
  ~Fd() {
    if (fd >= 0) ::close(fd);
  }
  int release() { return std::exchange(fd, -1); }
};

std::string FolderOf(const std::string& path) {
  auto slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace

FileBytes PosixFileStore::ReadFile(const std::string& path, std::size_t maxBytes) {
  FileBytes result;
  // O_NONBLOCK keeps a FIFO from blocking the open; it is refused just below.
  Fd file{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
  if (file.fd < 0) {
    result.error = Fail(errno == ENOENT ? FileError::Kind::NotFound : FileError::Kind::ReadFailed,
                        "cannot open");
    return result;
  }
  struct stat info{};
  if (::fstat(file.fd, &info) != 0) {
    result.error = Fail(FileError::Kind::ReadFailed, "cannot examine");
    return result;
  }
  if (!S_ISREG(info.st_mode)) {
    result.error = {FileError::Kind::NotRegular, "not a regular file"};
    return result;
  }
  if (static_cast<std::uint64_t>(info.st_size) > maxBytes) {
    result.error = {FileError::Kind::TooLarge, "file too large"};
    return result;
  }
  result.bytes.resize(static_cast<std::size_t>(info.st_size));
  std::size_t done = 0;
  while (done < result.bytes.size()) {
    ssize_t n = ::read(file.fd, result.bytes.data() + done, result.bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      result.error = Fail(FileError::Kind::ReadFailed, "cannot read");
      result.bytes.clear();
      return result;
    }
    if (n == 0) break;  // the file shrank while we read it
    done += static_cast<std::size_t>(n);
  }
  result.bytes.resize(done);
  return result;
}

FileError PosixFileStore::WriteFile(const std::string& path, std::span<const std::uint8_t> bytes) {
  std::string temp = path + ".XXXXXX";
  std::vector<char> name(temp.begin(), temp.end());
  name.push_back('\0');
  Fd file{::mkstemp(name.data())};
  if (file.fd < 0) return Fail(FileError::Kind::WriteFailed, "cannot create");
  auto abandon = [&](const char* what) {
    FileError error = Fail(FileError::Kind::WriteFailed, what);
    ::close(file.release());
    ::unlink(name.data());
    return error;
  };
  std::size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(file.fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return abandon("cannot write");
    done += static_cast<std::size_t>(n);
  }
  // mkstemp makes the file private; a replaced file keeps its mode, a new one is 0644.
  struct stat old{};
  ::fchmod(file.fd, ::stat(path.c_str(), &old) == 0 ? (old.st_mode & 07777) : 0644);
  if (::fsync(file.fd) != 0) return abandon("cannot flush");
  if (::close(file.release()) != 0) {
    FileError error = Fail(FileError::Kind::WriteFailed, "cannot close");
    ::unlink(name.data());
    return error;
  }
  if (::rename(name.data(), path.c_str()) != 0) {
    FileError error = Fail(FileError::Kind::WriteFailed, "cannot replace");
    ::unlink(name.data());
    return error;
  }
  Fd folder{::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
  if (folder.fd >= 0) ::fsync(folder.fd);
  return {};
}

bool PosixFileStore::Exists(const std::string& path) {
  struct stat info{};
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
