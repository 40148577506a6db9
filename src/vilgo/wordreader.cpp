#include "vilgo/wordreader.h"

#include <cmath>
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
    while (p < end && isSpace(*p))
        ++p;
    if (p == end)
        return false;
    b = p;
    while (p < end && !isSpace(*p))
        ++p;
    e = p;
    return true;
}

bool WordReader::nextNumber(const char*& b, const char*& e)
{
    if (!nextWord(b, e))
        return false;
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
    while (p < end && isSpace(*p))
        ++p;
    return p == end;
}

} // namespace vilgo
