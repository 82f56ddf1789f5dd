#include "dictionary/file_access.h"

#include <fcntl.h>
#include <unistd.h>

namespace kvizor {

namespace {

class PosixFileAccess final : public FileAccess {
public:
    int openForReading(const char* path) override { return ::open(path, O_RDONLY | O_CLOEXEC); }
    ssize_t read(int fd, void* buffer, std::size_t size) override { return ::read(fd, buffer, size); }
    int close(int fd) override { return ::close(fd); }
};

}  // namespace

FileAccess& posixFileAccess()
{
    static PosixFileAccess access;
    return access;
}

}  // namespace kvizor
