#include "message_text.h"

#include <array>
#include <cstdio>
#include <iconv.h>

namespace kvizor::check {

namespace {

// One code page 1250 to UTF-8 converter for the process; the system's tables are
// used rather than a copy of them.
class Cp1250ToUtf8 {
public:
    Cp1250ToUtf8() : handle_(iconv_open("UTF-8", "CP1250")) {}
    ~Cp1250ToUtf8()
    {
        if (handle_ != invalid()) iconv_close(handle_);
    }
    Cp1250ToUtf8(const Cp1250ToUtf8&) = delete;
    Cp1250ToUtf8& operator=(const Cp1250ToUtf8&) = delete;

    // Appends the character of one byte; false when the byte has none.
    bool append(char byte, std::string& out)
    {
        if (handle_ == invalid()) return false;
        std::array<char, 8> converted{};
        char* in = &byte;
        std::size_t inLeft = 1;
        char* to = converted.data();
        std::size_t toLeft = converted.size();
        if (iconv(handle_, &in, &inLeft, &to, &toLeft) == static_cast<std::size_t>(-1)) return false;
        out.append(converted.data(), converted.size() - toLeft);
        return true;
    }

private:
    static iconv_t invalid() { return reinterpret_cast<iconv_t>(-1); }
    iconv_t handle_;
};

void appendEscape(unsigned char byte, std::string& out)
{
    switch (byte) {
    case '\t': out += "\\t"; return;
    case '"': out += "\\\""; return;
    case '\\': out += "\\\\"; return;
    default: break;
    }
    std::array<char, 5> hex{};
    std::snprintf(hex.data(), hex.size(), "\\x%02X", byte);
    out += hex.data();
}

}  // namespace

std::string quotedWord(std::string_view cp1250)
{
    static Cp1250ToUtf8 converter;
    std::string out = "\"";
    for (char c : cp1250) {
        auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7F && byte != '"' && byte != '\\')
            out += c;
        else if (byte < 0x80 || !converter.append(c, out))
            appendEscape(byte, out);
    }
    out += '"';
    return out;
}

std::string shellWord(std::string_view fileName)
{
    // A leading "-" would be taken for an option by the command it is given to.
    if (!fileName.empty() && fileName.front() == '-') return shellWord("./" + std::string(fileName));
    constexpr std::string_view safe =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789._-/+,:@%";
    if (!fileName.empty() && fileName.find_first_not_of(safe) == std::string_view::npos)
        return std::string(fileName);
    std::string out = "'";
    for (char c : fileName) {
        if (c == '\'')
            out += "'\\''";
        else
            out += c;
    }
    out += '\'';
    return out;
}

}  // namespace kvizor::check
