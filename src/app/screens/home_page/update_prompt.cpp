#include "screens/home_page/update_prompt.h"

#include "provider/home_provider.h"
#include "utils/log_categories.h"

#include <QDebug>
#include <QDesktopServices>

// Relays an update check's outcomes to the window as two signals and lets the window act on them:
// opening the new version's address after checking it, or passing the first-fetch answer back to
// the same check. The browser opener is a replaceable function.
UpdatePrompt::UpdatePrompt(UpdateCheck *updates, HomeProvider *home, QObject *parent)
    : QObject(parent), m_updates(updates), m_home(home) {
    openUrl = [](const QUrl &url) { return QDesktopServices::openUrl(url); };
    connect(m_updates, &UpdateCheck::finished, this,
            [this](UpdateCheck::Caller, UpdateCheck::Outcome outcome, const QString &) {
                // Every other outcome emits nothing.
                if (outcome == UpdateCheck::Outcome::newApplication)
                    emit newApplicationFound();
                else if (outcome == UpdateCheck::Outcome::askFirstFetch)
                    emit firstFetchQuestion();
            });
}

QString UpdatePrompt::releaseNotes() const {
    return m_home && m_home->updateInfo() ? m_home->updateInfo()->releaseNotes : QString();
}

bool UpdatePrompt::openNewApplication() {
    const QString address =
        m_home && m_home->updateInfo() ? m_home->updateInfo()->downloadUrl : QString();
    if (!UpdateCheck::isSafeAddress(address)) {
        qCDebug(lcTools).noquote() << "New version address refused (not https):" << address;
        return false;
    }
    return openUrl(QUrl(address));
}

void UpdatePrompt::answerFirstFetch(bool fetch) {
    m_updates->answerFirstFetch(fetch);
}
