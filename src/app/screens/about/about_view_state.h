#pragma once

#include "shell/update_check.h"

#include <QObject>
#include <QUrl>
#include <QVariantList>

#include <functional>

// The about page: the version, the tools in use (version, path and where they come from),
// "Check update" and the maker's pages.
class AboutViewState final : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString version READ version CONSTANT)
    Q_PROPERTY(QVariantList tools READ tools NOTIFY toolsChanged)
    Q_PROPERTY(QVariantList makerLinks READ makerLinks CONSTANT)
    Q_PROPERTY(bool checking READ checking NOTIFY checkingChanged)
public:
    explicit AboutViewState(UpdateCheck *updates, QObject *parent = nullptr);

    QString version() const { return QStringLiteral("1.3.0"); }
    QVariantList tools() const { return m_tools; }
    // "Term of Service", "Privacy Policy", "Refund Policy", "Contact Us" on the maker's website.
    QVariantList makerLinks() const;
    bool checking() const { return m_checking; }

    // The page is shown / gone; a check's answer that arrives after the page went is not shown.
    Q_INVOKABLE void opened();
    Q_INVOKABLE void closed();
    // "Check update": the update check as the about page runs it.
    Q_INVOKABLE void checkAppVersion();
    // Opens one of the maker's pages in the user's browser (https only).
    Q_INVOKABLE bool openLink(const QString &address);
    // Looks the tools up again (after an install, say).
    Q_INVOKABLE void refreshTools();

    // Opens an address with the system's default handler (tests replace it).
    std::function<bool(const QUrl &)> openUrl;

signals:
    void toolsChanged();
    void checkingChanged();
    // A short notice laid over the page: "Last version installed", or why the check failed.
    void notice(const QString &text, bool success);

private:
    void onFinished(UpdateCheck::Caller caller, UpdateCheck::Outcome outcome, const QString &error);

    UpdateCheck *m_updates;
    QVariantList m_tools;
    bool m_shown = false;
    bool m_checking = false;
};
