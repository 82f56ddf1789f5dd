#pragma once

// The dictionary file "slovnik.txt" and its two reading passes.
//
// The file is code page 1250 text, one entry a line: a number, then a text that is
// split at its last blank into a first part (English, may be a phrase) and a second
// part (Slovak). Each pass opens the file by name, reads it from its first byte to
// its end and keeps nothing of it afterwards; the reader knows nothing of the quiz
// and takes what it reads and writes as parameters.

#include "dictionary/file_access.h"
#include "dictionary/in_out_error.h"
#include "dictionary/page_aligned_buffer.h"

#include <cstdint>
#include <optional>
#include <string>

namespace kvizor {

inline constexpr const char* dictionaryFileName = "slovnik.txt";

// A read-only handle on the dictionary, with its read buffer. Open at most once at a
// time; closes itself when destroyed. Failures are thrown as InOutError.
class DictionaryFile {
public:
    static constexpr std::size_t bufferSize = 256 * 1024;

    explicit DictionaryFile(std::string path = dictionaryFileName, FileAccess& access = posixFileAccess());
    ~DictionaryFile();
    DictionaryFile(const DictionaryFile&) = delete;
    DictionaryFile& operator=(const DictionaryFile&) = delete;

    const std::string& path() const { return path_; }
    bool isOpen() const { return fd_ >= 0; }

    void open();
    // Releases the file; a failing close still releases it, then throws.
    void close();
    // Releases the file without reporting anything: for the paths a failure takes.
    void release() noexcept;

    // Fills the buffer with the next bytes of the file, retrying EINTR. Returns how
    // many bytes it holds now, 0 at the end of the file.
    std::size_t fill();
    const unsigned char* data() const { return buffer_->data(); }

private:
    std::string path_;
    FileAccess& access_;
    int fd_ = -1;
    // Made at the first open and kept for the handle's life.
    std::optional<PageAlignedBuffer> buffer_;
};

// Counting pass: opens the file, reads every entry, leaves the number of the last
// one in entryCount and closes the file. entryCount keeps its value when the file
// holds no entry; after a failure it holds the last number read without one.
void countEntries(DictionaryFile& file, std::int32_t& entryCount);

// Lookup pass: opens the file, reads every entry and appends the two parts of each
// entry numbered `number` to questionWord and answerWord, in file order. Leaves the
// file open for closeDictionary, except after a failure, when it has released it.
void lookupEntry(DictionaryFile& file, std::int32_t number, std::string& questionWord,
                 std::string& answerWord);

// Closes the file after a lookup pass.
void closeDictionary(DictionaryFile& file);

}  // namespace kvizor
