#pragma once

#include <QByteArray>
#include <QDebug>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

// Shared by the fuzz targets. A property that does not hold is a finding like a crash: the
// target says which property failed and aborts, so libFuzzer keeps the input that broke it.
namespace fuzz {

inline QByteArray bytes(const uint8_t *data, size_t size) {
    return QByteArray(reinterpret_cast<const char *>(data), qsizetype(size));
}

// `shown` is printed escaped (QDebug's form), so the failure message stays one readable line.
template <typename T> void require(bool holds, const char *property, const T &shown) {
    if (holds)
        return;
    QString text;
    QDebug(&text) << shown;
    std::fprintf(stderr, "PROPERTY FAILED: %s\n  with: %s\n", property, qPrintable(text));
    std::abort();
}

inline void require(bool holds, const char *property) {
    require(holds, property, QString());
}

// The code under test logs as it goes; millions of runs would drown the fuzzer's own report.
inline void silenceQtMessages() {
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
}

} // namespace fuzz
