/*
 * Reads whole files under a size limit and replaces files through a temporary one, using POSIX
 * calls directly so that flushing and closing can be checked. Descriptors are held by an owning
 * wrapper, so early returns close them, and failures come back as a FileFault naming the step.
 * Replacing depends on its order: write, flush, close, rename, then flush the folder.
 */
#include "platform/data/files.hpp"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace zr {
namespace {

// Owns a POSIX file descriptor.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(FileDescriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    FileDescriptor& operator=(FileDescriptor&& other) noexcept
    {
        if (this != &other) {
            close();
            fd_ = std::exchange(other.fd_, -1);
        }
        return *this;
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() { close(); }

    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    // Closes now and says whether the close succeeded: a failed close can mean lost data.
    bool close()
    {
        if (fd_ < 0) return true;
        // The descriptor is forgotten before the call, so a failed close is never repeated on a
        // number that may since belong to another file. EINTR counts as success because Linux has
        // released the descriptor by then.
        const int result = ::close(std::exchange(fd_, -1));
        return result == 0 || errno == EINTR;
    }

private:
    int fd_ = -1;
};

FileFault fault(std::string step, int error)
{
    return FileFault{.step = std::move(step), .reason = std::strerror(error)};
}

bool write_all(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        // A write may take only part of the bytes: if 4096 of 10000 are written, the loop goes on
        // with the other 5904.
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

std::optional<FileFault> sync_folder(const std::filesystem::path& folder)
{
    FileDescriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!dir.valid()) return fault("open folder " + folder.string(), errno);
    // Flushing the folder makes the rename itself durable. EINVAL means that the file system
    // cannot flush folders, which is accepted.
    if (::fsync(dir.get()) != 0 && errno != EINVAL) return fault("flush folder " + folder.string(), errno);
    return std::nullopt;
}

}  // namespace

std::filesystem::path saving_file_for(const std::filesystem::path& file)
{
    std::filesystem::path saving = file;
    // Appends to the name itself, giving "prefs.json.saving" in the same folder, so the later
    // rename stays within one file system.
    saving += ".saving";
    return saving;
}

FileBytes read_file(const std::filesystem::path& file, std::size_t limit)
{
    FileDescriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
    if (!fd.valid()) return {.fault = fault("open " + file.string(), errno)};
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0) return {.fault = fault("inspect " + file.string(), errno)};
    // A folder can also be opened for reading, so the type is checked, on the open descriptor and
    // not on the path.
    if (!S_ISREG(info.st_mode))
        return {.fault = FileFault{.step = "read " + file.string(), .reason = "not a file"}};
    std::string bytes;
    char chunk[16384];
    for (;;) {
        const ssize_t got = ::read(fd.get(), chunk, sizeof chunk);
        if (got < 0) {
            if (errno == EINTR) continue;
            return {.fault = fault("read " + file.string(), errno)};
        }
        if (got == 0) break;
        // Checked before appending, so the buffer never holds more than limit bytes; a file of
        // exactly limit bytes is accepted.
        if (bytes.size() + static_cast<std::size_t>(got) > limit)
            return {.fault = FileFault{.step = "read " + file.string(), .reason = "file too large"}};
        bytes.append(chunk, static_cast<std::size_t>(got));
    }
    return {.bytes = std::move(bytes)};
}

std::optional<FileFault> replace_file(const std::filesystem::path& file, std::string_view bytes)
{
    const std::filesystem::path saving = saving_file_for(file);
    auto abandon = [&](FileFault why) {
        ::unlink(saving.c_str());
        return std::optional<FileFault>(std::move(why));
    };
    FileDescriptor out(::open(saving.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (!out.valid()) return fault("create " + saving.string(), errno);
    if (!write_all(out.get(), bytes)) return abandon(fault("write " + saving.string(), errno));
    // The contents must reach the disk before the rename, or a power cut could leave the final
    // name on an incomplete file.
    if (::fsync(out.get()) != 0) return abandon(fault("flush " + saving.string(), errno));
    if (!out.close()) return abandon(fault("close " + saving.string(), errno));
    if (::rename(saving.c_str(), file.c_str()) != 0)
        return abandon(fault("rename to " + file.string(), errno));
    std::filesystem::path folder = file.parent_path();
    // A bare file name has no parent path, and an empty path cannot be opened; the file lies in
    // the current folder.
    if (folder.empty()) folder = ".";
    // The new contents are in place; a folder that cannot be flushed only risks them on a power cut.
    return sync_folder(folder);
}

}  // namespace zr
