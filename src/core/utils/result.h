#pragma once

#include <QString>

#include <optional>
#include <utility>

// The outcome of a fallible operation: a value, or the error text that explains why there
// is none. Errors are texts because they end up in logs, dialogs and an item's error field.
template <typename T> class [[nodiscard]] Result final {
public:
    Result(T value) : m_value(std::move(value)) {}
    static Result failure(QString error) { return Result(std::nullopt, std::move(error)); }

    bool ok() const { return m_value.has_value(); }
    explicit operator bool() const { return ok(); }
    const T &value() const & { return *m_value; }
    T &value() & { return *m_value; }
    T &&value() && { return std::move(*m_value); }
    const T *operator->() const { return &*m_value; }
    T *operator->() { return &*m_value; }
    const T &operator*() const & { return *m_value; }
    const QString &error() const { return m_error; }
    T valueOr(T fallback) const { return m_value ? *m_value : std::move(fallback); }

private:
    Result(std::nullopt_t, QString error) : m_error(std::move(error)) {}
    std::optional<T> m_value;
    QString m_error;
};

// Result of an operation that gives nothing back but may fail.
class [[nodiscard]] Status final {
public:
    Status() = default;
    static Status failure(QString error) { return Status(std::move(error)); }

    bool ok() const { return m_error.isNull(); }
    explicit operator bool() const { return ok(); }
    const QString &error() const { return m_error; }

private:
    explicit Status(QString error) : m_error(error.isNull() ? QStringLiteral("") : error) {}
    QString m_error;
};

// For writes whose failure the caller can do nothing about but report.
void warnIfFailed(const Status &status);
