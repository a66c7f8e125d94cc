#pragma once
// How a message quotes what a file holds (a line of a draw file, a cell of
// the draw editor, a name in the settings file): the user must see in the
// quote what the file holds, though some of it shows as nothing.
#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <cstdint>

namespace corvessa {

// A text in double quotes, as a message shows it: at most `limit`
// characters, a longer one cut with an ellipsis. A character that shows as
// nothing or as a plain blank is written as its code, as <U+001A> for the
// DOS end-of-file mark: a control character (but the tab), an invisible
// format character (a direction mark, a zero-width space, a soft hyphen),
// a blank other than the space (a no-break space), a line or paragraph
// separator, and half of a surrogate pair.
inline constexpr qsizetype kQuotedTextLimit = 200;
QString quotedText(QStringView text, qsizetype limit = kQuotedTextLimit);

// A file's bytes as text to show, at most its first `count` characters:
// read as UTF-8 where the bytes are valid UTF-8 (`utf8`, judged on all of
// them, so a part shows as the whole does; the desktop's own encoding),
// otherwise each byte as one Latin-1 character, so a file saved in a Windows
// code page shows as it always has. Nothing is dropped: a byte-order mark is
// the character U+FEFF. Only the part shown is decoded. The bytes themselves
// are what the readers take and what Save writes back.
QString fileTextStart(QByteArrayView bytes, qsizetype count, bool utf8);
// A quote (quotedText) of a file's bytes shown so, judged on all of them.
QString quotedFileText(QByteArrayView bytes, qsizetype limit = kQuotedTextLimit);

// A file that a spreadsheet or an editor saved in UTF-16 says so with a
// byte-order mark: FF FE (little-endian) or FE FF (big-endian). Its text is
// no draw to any reader, and its bytes would read as foreign characters in
// a quote.
enum class Utf16Mark : std::uint8_t { None, LittleEndian, BigEndian };
Utf16Mark utf16Mark(QByteArrayView fileStart);
// What a message says of such a file, and what to do: "It is saved in
// UTF-16 (...)", with another subject than "It" where one is given. Empty
// for Utf16Mark::None.
QString utf16Note(Utf16Mark mark, const QString &subject = QStringLiteral("It"));

}  // namespace corvessa
