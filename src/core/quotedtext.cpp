#include "core/quotedtext.h"

#include <QStringDecoder>
#include <algorithm>

namespace corvessa {

namespace {

bool showsAsCode(char32_t c) {
  switch (QChar::category(c)) {
    case QChar::Other_Control:
      return c != U'\t';  // a tab shows as the gap it makes between fields
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
      return true;
    case QChar::Separator_Space:
      return c != U' ';
    default:
      return false;
  }
}

QString codeOf(char32_t c) {
  return QStringLiteral("<U+%1>").arg(uint(c), 4, 16, QLatin1Char('0')).toUpper();
}

}  // namespace

QString quotedText(QStringView text, qsizetype limit) {
  QString quoted = QStringLiteral("\"");
  qsizetype shown = 0;  // characters of the quote so far, codes included
  for (qsizetype i = 0; i < text.size();) {
    qsizetype length = 1;
    char32_t c = text[i].unicode();
    if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
      c = QChar::surrogateToUcs4(text[i], text[i + 1]);
      length = 2;
    }
    const QString piece = showsAsCode(c) ? codeOf(c) : text.sliced(i, length).toString();
    if (shown + piece.size() > limit) {
      quoted += QChar(0x2026);
      break;
    }
    quoted += piece;
    shown += piece.size();
    i += length;
  }
  quoted += QLatin1Char('"');
  return quoted;
}

namespace {

QString fromUtf8(QByteArrayView bytes) {
  // QString::fromUtf8 drops a byte-order mark at the start; a cell or a line
  // that begins with one shows it (as its code in a quote).
  QStringDecoder decoder(QStringDecoder::Utf8,
                         QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
  return decoder.decode(bytes);
}

}  // namespace

QString fileTextStart(QByteArrayView bytes, qsizetype count, bool utf8) {
  if (!utf8)
    return QString::fromLatin1(bytes.first(std::min(count, bytes.size())));
  // A character is at most four bytes; a cut through the last one is beyond `count`.
  const qsizetype room = count > bytes.size() / 4 ? bytes.size() : 4 * count;
  return fromUtf8(bytes.first(room)).left(count);
}

QString quotedFileText(QByteArrayView bytes, qsizetype limit) {
  // One character more than the quote shows, so a longer text is cut with the ellipsis.
  return quotedText(fileTextStart(bytes, limit + 1, bytes.isValidUtf8()), limit);
}

Utf16Mark utf16Mark(QByteArrayView fileStart) {
  if (fileStart.startsWith("\xFF\xFE"))
    return Utf16Mark::LittleEndian;
  if (fileStart.startsWith("\xFE\xFF"))
    return Utf16Mark::BigEndian;
  return Utf16Mark::None;
}

QString utf16Note(Utf16Mark mark, const QString &subject) {
  if (mark == Utf16Mark::None)
    return {};
  return QStringLiteral("%1 is saved in UTF-16 (%2, as its byte-order mark says), which Corvessa does not read: a "
                        "draw file is plain text. Save it as plain text or UTF-8 (in a spreadsheet program, as "
                        "text or CSV) and try again.")
      .arg(subject, mark == Utf16Mark::LittleEndian ? QStringLiteral("little-endian") : QStringLiteral("big-endian"));
}

}  // namespace corvessa
