#pragma once

#include <QObject>

// Whether the tools are being checked or replaced right now. Only one check or install runs at
// a time, and no download may start while the tools are replaced: the download queue and the
// engine ask `isReplacingTools()` and wait for `changed`.
class ToolActivity final : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool busy READ isBusy NOTIFY changed)
public:
    enum class Kind { idle, checking, installing };

    static ToolActivity &instance();

    // Claims the tools for a check or an install; false when another one holds them.
    bool begin(Kind kind);
    void end();

    Kind kind() const { return m_kind; }
    bool isBusy() const { return m_kind != Kind::idle; }
    bool isReplacingTools() const { return m_kind == Kind::installing; }

signals:
    void changed();

private:
    using QObject::QObject;
    Kind m_kind = Kind::idle;
};
