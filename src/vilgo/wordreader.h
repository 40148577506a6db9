#ifndef VILGO_WORDREADER_H
#define VILGO_WORDREADER_H

#include <charconv>
#include <cstddef>
#include <string>
#include <type_traits>
#include <vector>

namespace vilgo {

class LimitedFileReader;

// Reads the text of a file held in memory line by line or word by word
// (words are separated by any white space). A number must fill its word
// exactly: "0.1" is no integer, "5x" no number, and "nan" or "inf" never a
// value; a leading "+" is allowed. Independent of the program's locale.
class WordReader
{
public:
    WordReader(const char* begin, const char* end);
    explicit WordReader(const std::string& text);
    virtual ~WordReader() = default;

    // The text up to the next line feed (which is passed over), without a
    // carriage return before it. False only at the end of the text.
    bool readLine(std::string& line);

    // Each reads the next word; false when there is none or it is not such
    // a value (the value is then unspecified).
    template <typename T>
    bool readInteger(T& n);
    // A finite double.
    bool readDouble(double& d);
    // A finite float; a value too small for a float becomes 0 or the
    // nearest small float, as the C library reads it.
    bool readFloat(float& f);
    // Exactly "0" or "1".
    bool readBool(bool& b);

    // Nothing but white space is left.
    bool atEnd();

protected:
    enum class More { added, none, wordTooLong };
    // For text that comes in pieces: called when the unread text, from p
    // to end, ends before the word being read does (or is empty). May move
    // that text (setting p and end anew) and add more after it. none: the
    // text ends there; wordTooLong: the word cannot be held whole, so it is
    // no word, nor is any after it. The text held in memory has no more.
    virtual More moreText() { return More::none; }

    const char* p;
    const char* end;

private:
    bool nextWord(const char*& begin, const char*& end);
    // The next word without a leading "+"; false when there is none.
    bool nextNumber(const char*& begin, const char*& end);
};

// Reads the words of a file as WordReader reads them in memory, holding
// no more of it than a piece of 64 KiB: a word as long is no word. The text
// ends where the file's read does (file.result() tells why).
class FileWordReader : private WordReader
{
public:
    explicit FileWordReader(LimitedFileReader& file);

    using WordReader::atEnd;
    using WordReader::readBool;
    using WordReader::readDouble;
    using WordReader::readFloat;
    using WordReader::readInteger;

private:
    More moreText() override;

    LimitedFileReader& file;
    std::vector<char> piece;
};

template <typename T>
bool WordReader::readInteger(T& n)
{
    static_assert(std::is_integral<T>::value, "an integer type");
    const char* b;
    const char* e;
    if (!nextNumber(b, e))
        return false;
    const std::from_chars_result r = std::from_chars(b, e, n);
    return r.ec == std::errc() && r.ptr == e;
}

} // namespace vilgo

#endif
