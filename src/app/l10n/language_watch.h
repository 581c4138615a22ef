#pragma once

#include <QObject>

// Announces a change of language to whatever shows texts made in C++ (row labels, option
// captions): one filter on the application for all of them.
class LanguageWatch final : public QObject {
    Q_OBJECT
public:
    // The application's watch, made with the first call; null without an application.
    static LanguageWatch *instance();

signals:
    void changed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using QObject::QObject;
};
