#include "terminal_text.h"

namespace {
bool reordersText(char16_t c) {
    return (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}
} // namespace

QString terminalText(const QString &text) {
    QString out = text;
    for (QChar &c : out) {
        if (c.category() == QChar::Other_Control || reordersText(c.unicode()))
            c = QChar::ReplacementCharacter;
    }
    return out;
}
