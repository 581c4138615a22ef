// The splitter that reads the stored command texts back into arguments, and the quoting that
// writes them. Whatever the text, splitting ends; and every list of arguments comes back
// exactly as it went in, so no text inside an argument can ever add or change another.
#include "shell/command_line.h"
#include "fuzz_support.h"

#include <QStringList>

using command_line::argument;
using command_line::joinArguments;
using command_line::splitCommandLine;

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    fuzz::silenceQtMessages();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QString text = QString::fromUtf8(fuzz::bytes(data, size));

    // The input as a stored command text (a record may hold one written by hand, or damaged).
    const QStringList read = splitCommandLine(text);
    fuzz::require(splitCommandLine(joinArguments(read)) == read,
                  "split(join(split(text))) == split(text)", read);

    // The input as a list of arguments, separated by NUL characters.
    const QStringList arguments = text.split(QChar(0));
    fuzz::require(splitCommandLine(joinArguments(arguments)) == arguments,
                  "split(join(args)) == args", arguments);
    for (const QString &a : arguments) {
        fuzz::require(splitCommandLine(argument(a, true)) == QStringList{a},
                      "a quoted argument reads back as itself", a);
        fuzz::require(splitCommandLine(argument(a, false)) == QStringList{a},
                      "an argument quoted only where needed reads back as itself", a);
    }
    return 0;
}
