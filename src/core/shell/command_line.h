#pragma once

#include <QString>
#include <QStringList>

// The text form of a tool's arguments, as the library records keep it: every argument written
// with one blank in front of it, wrapped in double quotes where asked or where it could not
// stand bare. Quotes and the backslashes before them are escaped the way Windows programs read
// their command line, so paths keep their backslashes and splitCommandLine(joinArguments(a))
// always gives back `a` exactly: no text inside an argument can ever add another.
namespace command_line {

// One argument: bare when `quoted` is false and it holds no blank, tab or double quote and is
// not empty; otherwise in double quotes.
QString argument(const QString &text, bool quoted);

// The text form of a whole list, every argument quoted only where it must be.
QString joinArguments(const QStringList &arguments);

// Reads a text form back into its arguments.
QStringList splitCommandLine(const QString &text);

} // namespace command_line
