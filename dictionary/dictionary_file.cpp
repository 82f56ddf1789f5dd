#include "dictionary/dictionary_file.h"

#include "dictionary/entry_reader.h"

#include <cerrno>
#include <exception>
#include <utility>

namespace kvizor {

DictionaryFile::DictionaryFile(std::string path, FileAccess& access)
    : path_(std::move(path)), access_(access)
{
}

DictionaryFile::~DictionaryFile() { release(); }

void DictionaryFile::open()
{
    release();
    int fd = access_.openForReading(path_.c_str());
    if (fd < 0) throw InOutError::fromErrno(errno);
    fd_ = fd;
    if (!buffer_) buffer_.emplace(bufferSize);
}

void DictionaryFile::close()
{
    if (fd_ < 0) return;
    int fd = std::exchange(fd_, -1);
    // Linux releases the descriptor even when close fails, so it is never retried.
    if (access_.close(fd) != 0 && errno != EINTR) throw InOutError::fromErrno(errno);
}

void DictionaryFile::release() noexcept
{
    if (fd_ < 0) return;
    access_.close(std::exchange(fd_, -1));
}

std::size_t DictionaryFile::fill()
{
    for (;;) {
        ssize_t got = access_.read(fd_, buffer_->data(), bufferSize);
        if (got >= 0) return static_cast<std::size_t>(got);
        if (errno != EINTR) throw InOutError::fromErrno(errno);
    }
}

namespace {

// Releases the file when a pass leaves by a failure.
class ReleaseOnFailure {
public:
    explicit ReleaseOnFailure(DictionaryFile& file) : file_(file) {}
    ~ReleaseOnFailure()
    {
        if (std::uncaught_exceptions() > exceptions_) file_.release();
    }
    ReleaseOnFailure(const ReleaseOnFailure&) = delete;
    ReleaseOnFailure& operator=(const ReleaseOnFailure&) = delete;

private:
    DictionaryFile& file_;
    int exceptions_ = std::uncaught_exceptions();
};

}  // namespace

void countEntries(DictionaryFile& file, std::int32_t& entryCount)
{
    file.open();
    {
        ReleaseOnFailure guard(file);
        EntryReader reader(file);
        Entry entry;
        for (;;) {
            if (std::optional<std::int32_t> last = reader.passOverEntries()) entryCount = *last;
            if (!reader.next(entry, TextSelection::none())) break;
            if (!entry.number) throw InOutError::invalidNumber();
            entryCount = *entry.number;
        }
    }
    file.close();
}

void lookupEntry(DictionaryFile& file, std::int32_t number, std::string& questionWord,
                 std::string& answerWord)
{
    file.open();
    ReleaseOnFailure guard(file);
    EntryReader reader(file);
    Entry entry;
    const TextSelection selection = TextSelection::of(number);
    for (;;) {
        reader.passOverEntries(number, questionWord, answerWord);
        if (!reader.next(entry, selection)) break;
        if (!entry.number) throw InOutError::invalidNumber();
        if (entry.textKept) appendSplitText(entry.lineText, questionWord, answerWord);
    }
}

void closeDictionary(DictionaryFile& file) { file.close(); }

}  // namespace kvizor
