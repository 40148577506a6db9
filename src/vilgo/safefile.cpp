#include "vilgo/safefile.h"

#include <algorithm>
#include <cerrno>
#include <vector>

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vilgo {

namespace {

// More links than this in a row are taken as a loop (the system's own
// limit for a path).
const int MAX_LINKS = 40;

// The folder part of a path, with its slash ("" for a bare name).
std::string folderOf(const std::string& path)
{
    const std::string::size_type slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// Follows symbolic links from path to the name of the file they lead to,
// which need not exist yet. False for a loop or an unreadable link.
bool followLinks(std::string path, std::string& result)
{
    for (int i = 0; i <= MAX_LINKS; ++i) {
        struct stat st;
        if (lstat(path.c_str(), &st) != 0) {
            if (errno != ENOENT)
                return false;
            result = path;
            return true;
        }
        if (!S_ISLNK(st.st_mode)) {
            result = path;
            return true;
        }
        std::vector<char> link(static_cast<size_t>(std::max<off_t>(st.st_size, 0)) + 256);
        const ssize_t n = readlink(path.c_str(), link.data(), link.size());
        if (n <= 0 || static_cast<size_t>(n) >= link.size())
            return false;
        const std::string to(link.data(), static_cast<size_t>(n));
        path = to[0] == '/' ? to : folderOf(path) + to;
    }
    return false;
}

} // namespace

SafeFileWriter::SafeFileWriter(const std::string& fileName)
{
    if (fileName.empty() || !followLinks(fileName, target))
        return;

    struct stat st;
    const bool exists = stat(target.c_str(), &st) == 0;
    if (exists && (!S_ISREG(st.st_mode) || access(target.c_str(), W_OK) != 0))
        return;

    std::string pattern = folderOf(target) + ".gorvani-XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    fd = mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0)
        return;
    temporary = name.data();

    // mkostemp makes the file private; give it the old file's permissions,
    // or those a new file would get.
    mode_t mode;
    if (exists) {
        // Owner and group as far as the user may give them (otherwise the
        // new file is the user's own).
        bool kept = fchown(fd, st.st_uid, st.st_gid) == 0;
        if (!kept)
            kept = fchown(fd, static_cast<uid_t>(-1), st.st_gid) == 0;
        (void)kept;
        mode = st.st_mode & 0777;
    } else {
        const mode_t mask = umask(0);
        umask(mask);
        mode = 0666 & ~mask;
    }
    if (fchmod(fd, mode) != 0)
        failed = true;
}

SafeFileWriter::~SafeFileWriter()
{
    discard();
}

bool SafeFileWriter::write(const char* data, std::size_t size)
{
    if (fd < 0)
        failed = true;
    while (!failed && size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno != EINTR)
                failed = true;
            continue;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return !failed;
}

bool SafeFileWriter::commit()
{
    if (fd < 0)
        return false;
    bool ok = !failed && fsync(fd) == 0;
    ok = close(fd) == 0 && ok;
    fd = -1;
    ok = ok && rename(temporary.c_str(), target.c_str()) == 0;
    if (ok)
        temporary.clear();
    else
        discard();
    return ok;
}

void SafeFileWriter::discard()
{
    if (fd >= 0)
        close(fd);
    fd = -1;
    if (!temporary.empty())
        unlink(temporary.c_str());
    temporary.clear();
    failed = true;
}

bool writeFileSafely(const std::string& fileName, const char* data, std::size_t size)
{
    SafeFileWriter file(fileName);
    return file.write(data, size) && file.commit();
}

int openRegularFile(const std::string& fileName, std::size_t* size)
{
    // Only a regular file is opened: a named pipe, a socket or a device
    // could keep the reader waiting for ever, or change as it is opened.
    // The name is looked at first, so nothing else is opened at all, and
    // what was opened is looked at again, in case the name was given to
    // something else in between; opening does not block, so that even
    // then a pipe without a writer does not wait for one.
    struct stat st;
    if (stat(fileName.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return -1;
    const int fd = open(fileName.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return -1;
    const int flags = fcntl(fd, F_GETFL);
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || flags < 0
        || fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        close(fd);
        return -1;
    }
    if (size)
        *size = static_cast<std::size_t>(st.st_size);
    return fd;
}

LimitedFileReader::LimitedFileReader(const std::string& fileName, std::size_t limit_) : limit(limit_)
{
    std::size_t size = 0;
    fd = openRegularFile(fileName, &size);
    if (fd < 0)
        state = ReadResult::unreadable;
    else if (size > limit)
        state = ReadResult::tooLarge;
    else
        sizeReported = size;
}

LimitedFileReader::~LimitedFileReader()
{
    if (fd >= 0)
        close(fd);
}

std::size_t LimitedFileReader::read(char* data, std::size_t size)
{
    while (state == ReadResult::read && size > 0) {
        // One byte past the limit tells a file of exactly limit bytes from
        // a longer one.
        const std::size_t room = limit - std::min(limit, total) + 1;
        const ssize_t n = ::read(fd, data, std::min(size, room));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            state = ReadResult::unreadable;
        else if (total + static_cast<std::size_t>(n) > limit)
            state = ReadResult::tooLarge;
        else {
            total += static_cast<std::size_t>(n);
            return static_cast<std::size_t>(n);
        }
    }
    return 0;
}

void LimitedFileReader::skipRest()
{
    std::vector<char> buffer(1 << 16);
    while (read(buffer.data(), buffer.size()) > 0) {
    }
}

ReadResult readWholeFile(const std::string& fileName, std::size_t limit, std::string& contents)
{
    contents.clear();
    LimitedFileReader file(fileName, limit);
    contents.reserve(file.reportedSize());
    std::vector<char> buffer(1 << 16);
    while (const std::size_t n = file.read(buffer.data(), buffer.size()))
        contents.append(buffer.data(), n);
    if (file.result() != ReadResult::read) {
        contents.clear();
        contents.shrink_to_fit();
    }
    return file.result();
}

} // namespace vilgo
