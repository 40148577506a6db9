/*
 * Splits text into lines and words and converts whole words to values. The value readers take
 * their word from nextWord, which skips white space through atEnd and moves p past the word before
 * it is converted, so a word that is no such value is used up too. When the text between p and end
 * runs out, moreText is asked for more; the file reader answers by refilling its buffer.
 */
#include "vilgo/wordreader.h"

#include "vilgo/safefile.h"

#include <cmath>
#include <cstring>
#include <limits>

namespace vilgo {

namespace {

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

bool parseDouble(const char* b, const char* e, double& d)
{
    const std::from_chars_result r = std::from_chars(b, e, d, std::chars_format::general);
    return r.ec == std::errc() && r.ptr == e && std::isfinite(d);
}

} // namespace

WordReader::WordReader(const char* begin, const char* end_)
    : p(begin), end(end_)
{
}

WordReader::WordReader(const std::string& text)
    : WordReader(text.data(), text.data() + text.size())
{
}

bool WordReader::readLine(std::string& line)
{
    // "a\n" is one line: no empty line follows the last line feed.
    if (p == end)
        return false;
    const char* b = p;
    while (p < end && *p != '\n')
        ++p;
    const char* e = p;
    if (p < end)
        ++p;
    if (e > b && e[-1] == '\r')
        --e;
    line.assign(b, e);
    return true;
}

bool WordReader::nextWord(const char*& b, const char*& e)
{
    if (atEnd())
        return false;
    // The word is read from p on; more text may move it.
    std::size_t n = 1;
    // atEnd left p on a character that is not white space, so n starts at 1; as an offset it stays
    // valid when moreText moves p.
    for (;;) {
        while (p + n < end && !isSpace(p[n]))
            ++n;
        if (p + n < end)
            break;
        const More more = moreText();
        if (more == More::wordTooLong)
            return false;
        if (more == More::none)
            break;
    }
    b = p;
    e = p + n;
    p = e;
    return true;
}

bool WordReader::nextNumber(const char*& b, const char*& e)
{
    if (!nextWord(b, e))
        return false;
    // from_chars takes a minus but no plus; without the second check "+-1" would read as -1.
    if (*b == '+') {
        ++b;
        // "+" alone or "+-1" is no number.
        if (b == e || *b == '-' || *b == '+')
            return false;
    }
    return true;
}

bool WordReader::readDouble(double& d)
{
    const char* b;
    const char* e;
    return nextNumber(b, e) && parseDouble(b, e, d);
}

bool WordReader::readFloat(float& f)
{
    const char* b;
    const char* e;
    if (!nextNumber(b, e))
        return false;
    const std::from_chars_result r = std::from_chars(b, e, f, std::chars_format::general);
    if (r.ec == std::errc() && r.ptr == e)
        return std::isfinite(f);
    // Out of range: too small for a float is taken, too large is not.
    double d;
    // "1e-50" is out of range for float but a fine double and becomes 0; "1e39" exceeds the
    // largest float and is refused.
    if (r.ec != std::errc::result_out_of_range || !parseDouble(b, e, d)
        || std::fabs(d) > std::numeric_limits<float>::max())
        return false;
    f = static_cast<float>(d);
    return true;
}

bool WordReader::readBool(bool& b)
{
    const char* wb;
    const char* we;
    if (!nextWord(wb, we) || we - wb != 1 || (*wb != '0' && *wb != '1'))
        return false;
    b = *wb == '1';
    return true;
}

bool WordReader::atEnd()
{
    do {
        while (p < end && isSpace(*p))
            ++p;
    } while (p == end && moreText() == More::added);
    return p == end;
}

// Starting with p == end makes the first read fetch from the file.
FileWordReader::FileWordReader(LimitedFileReader& file_)
    : WordReader(nullptr, nullptr), file(file_), piece(std::size_t(1) << 16)
{
}

WordReader::More FileWordReader::moreText()
{
    // The unread text to the front of the piece, the file's next bytes
    // after it.
    const std::size_t kept = static_cast<std::size_t>(end - p);
    // A full buffer leaves no room to find the word's end.
    if (kept == piece.size())
        return More::wordTooLong;
    if (kept > 0)
        std::memmove(piece.data(), p, kept);
    const std::size_t added = file.read(piece.data() + kept, piece.size() - kept);
    // Needed even when nothing was added, since the unread text has moved.
    p = piece.data();
    end = p + kept + added;
    return added > 0 ? More::added : More::none;
}

} // namespace vilgo
