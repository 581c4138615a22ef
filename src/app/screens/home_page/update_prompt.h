#pragma once

#include "shell/update_check.h"

#include <QObject>
#include <QUrl>

#include <functional>

class HomeProvider;

// The two questions an update check may put to the user over the main window: a new
// application version ("Update" opens its https address in the user's browser and ends the
// application), and whether Tarnwick may fetch the tools from their releases the first time.
class UpdatePrompt final : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString releaseNotes READ releaseNotes NOTIFY newApplicationFound)
public:
    UpdatePrompt(UpdateCheck *updates, HomeProvider *home, QObject *parent = nullptr);

    QString releaseNotes() const;
    // "Update": true when the new version's page was opened (the window then closes); false,
    // and nothing happens, when the address is not https or cannot be opened.
    Q_INVOKABLE bool openNewApplication();
    Q_INVOKABLE void answerFirstFetch(bool fetch);

    // Opens an address with the system's default handler (tests replace it).
    std::function<bool(const QUrl &)> openUrl;

signals:
    void newApplicationFound();
    void firstFetchQuestion();

private:
    UpdateCheck *m_updates;
    HomeProvider *m_home;
};
