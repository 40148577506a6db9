#ifndef VILGO_SAFEFILE_H
#define VILGO_SAFEFILE_H

#include <cstddef>
#include <string>

namespace vilgo {

// Replaces a file only once its new contents are wholly on disk.
//
// The new contents go to a temporary file beside the file the name leads
// to (symbolic links are followed, so a link stays a link and the file it
// names is replaced). commit() flushes it to disk and renames it over that
// file; any failed write, flush or rename leaves the old file exactly as it
// was and removes the temporary file. The new file keeps the old one's
// permissions (and owner and group where the user may set them); a new
// file gets the usual permissions. A name that leads to something other
// than a regular file, or to a file the user may not write, is refused.
//
// Contents are given either through write(), or by a stream of the
// caller's own that writes to temporaryFileName() and is closed, and its
// errors checked, before commit().
class SafeFileWriter
{
public:
    explicit SafeFileWriter(const std::string& fileName);
    ~SafeFileWriter();

    SafeFileWriter(const SafeFileWriter&) = delete;
    SafeFileWriter& operator=(const SafeFileWriter&) = delete;

    // Whether the temporary file could be made (false for a refused name).
    bool isOpen() const { return fd >= 0; }
    const std::string& temporaryFileName() const { return temporary; }

    // Appends bytes; false once any write has failed.
    bool write(const char* data, std::size_t size);
    // Flushes, closes and renames over the target; true only when all of
    // it succeeded. Nothing more can be written afterwards.
    bool commit();
    // Drops the new contents; the old file stays.
    void discard();

private:
    std::string target;
    std::string temporary;
    int fd = -1;
    bool failed = false;
};

// Replaces the file fileName with the given bytes through SafeFileWriter.
bool writeFileSafely(const std::string& fileName, const char* data, std::size_t size);

enum class ReadResult { read, unreadable, tooLarge };

// Opens fileName for reading when it leads to a regular file, and only
// then, without waiting: a named pipe, a socket, a device or a folder is
// not opened at all. The file descriptor, or -1; the caller closes it.
// When size is given, it gets the size the file reports.
int openRegularFile(const std::string& fileName, std::size_t* size = nullptr);

// Reads a regular file piece by piece, but never more than limit bytes of
// it, even when it grows while it is read. Anything but a regular file
// (opened by openRegularFile), or a failed read, is unreadable; a file
// that reports or gives more than limit bytes too large.
class LimitedFileReader
{
public:
    LimitedFileReader(const std::string& fileName, std::size_t limit);
    ~LimitedFileReader();

    LimitedFileReader(const LimitedFileReader&) = delete;
    LimitedFileReader& operator=(const LimitedFileReader&) = delete;

    // Up to size bytes more of the file; 0 at its end and once the result
    // is no longer read.
    std::size_t read(char* data, std::size_t size);
    // Reads the rest of the file and drops it, so that the result tells
    // whether the whole file could be read.
    void skipRest();
    // read until something failed (the end of the file is no failure).
    ReadResult result() const { return state; }
    // The size the file reported when it was opened.
    std::size_t reportedSize() const { return sizeReported; }

private:
    int fd = -1;
    std::size_t limit;
    std::size_t total = 0;
    std::size_t sizeReported = 0;
    ReadResult state = ReadResult::read;
};

// Reads a whole file into contents through LimitedFileReader. On any
// result but read, contents is empty.
ReadResult readWholeFile(const std::string& fileName, std::size_t limit, std::string& contents);

} // namespace vilgo

#endif
