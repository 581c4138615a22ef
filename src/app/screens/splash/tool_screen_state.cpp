/*
 * Runs the tool download screen from the update check's plan. The installer does the work and
 * reports through changed and finished. The phase moves from Idle to Fetching, then to Processing
 * or Failed. Each way out ends in giveWindowBack(): success, cancel, continuing after a failure,
 * or an empty plan. It returns to Idle and clears the home provider's need-update flag. Cancel and
 * continue set the update check's whole plan aside. The shown values are read from the installer's
 * file list on each call.
 */
#include "screens/splash/tool_screen_state.h"

#include "provider/home_provider.h"
#include "shell/tool_installer.h"
#include "shell/update_check.h"
#include "utils/log_categories.h"

#include <QDebug>
#include <QVariantMap>

#include <cmath>

ToolScreenState::ToolScreenState(HomeProvider *home, UpdateCheck *updates, ToolInstaller *installer,
                                 QObject *parent)
    : QObject(parent), m_home(home), m_updates(updates), m_installer(installer) {
    // Only Fetching moves to Processing. Every installer change is passed on, so the byte counts
    // refresh.
    connect(m_installer, &ToolInstaller::changed, this, [this] {
        if (m_phase == Fetching && m_installer->isProcessing())
            m_phase = Processing;
        emit changed();
    });
    connect(m_installer, &ToolInstaller::finished, this, &ToolScreenState::onFinished);
}

void ToolScreenState::start() {
    // Calls while a fetch runs, or after a failure, are ignored.
    if (m_phase != Idle)
        return;
    if (m_home && m_home->updateInfo())
        qCDebug(lcTools).noquote() << m_home->updateInfo()->toString();
    for (const ToolFetch &fetch : m_updates->plan()) {
        if (fetch.tool == QLatin1String("yt-dlp"))
            qCDebug(lcTools) << "check co update ydl";
        else if (fetch.tool == QLatin1String("ffmpeg"))
            qCDebug(lcTools) << "check co update ffmpge";
    }
    qCDebug(lcTools).noquote() << "total: " + QString::number(m_updates->plan().size());
    // Kept so that a retry can fetch a narrower list.
    m_plan = m_updates->plan();
    if (m_plan.isEmpty()) {
        // Not while the screen that called this is still being made.
        QMetaObject::invokeMethod(this, &ToolScreenState::giveWindowBack, Qt::QueuedConnection);
        return;
    }
    begin();
}

void ToolScreenState::begin() {
    m_error.clear();
    m_phase = Fetching;
    // A start the installer refuses goes straight to Failed with its error. changed() is emitted
    // in both cases.
    if (Status started = m_installer->start(m_plan); !started) {
        m_phase = Failed;
        m_error = started.error();
    }
    emit changed();
}

void ToolScreenState::retry() {
    // Retry only acts after a failure.
    if (m_phase == Failed)
        begin();
}

void ToolScreenState::cancel() {
    if (m_phase != Fetching && m_phase != Processing)
        return;
    // The whole plan from the update check is set aside, not only what remains.
    m_updates->setAside(m_updates->plan());
    m_installer->cancel();
    giveWindowBack();
}

void ToolScreenState::continueWithCurrentTools() {
    m_updates->setAside(m_updates->plan());
    giveWindowBack();
}

void ToolScreenState::onFinished(const QString &error) {
    if (m_phase == Idle) // cancelled: the window is back already
        return;
    // An empty error means every tool is in place.
    if (error.isEmpty()) {
        giveWindowBack();
        return;
    }
    m_phase = Failed;
    m_error = error;
    m_plan = m_installer->remaining(); // a retry fetches only what is not in place yet
    emit changed();
}

void ToolScreenState::giveWindowBack() {
    m_phase = Idle;
    m_error.clear();
    emit changed();
    if (m_home)
        m_home->setNeedUpdate(false);
}

QVariantList ToolScreenState::files() const {
    QVariantList out;
    for (const ToolInstaller::FileState &file : m_installer->files()) {
        // A fetched file shows at least its total. For example, 10 bytes received with total -1
        // shows assumedSize, while the "total" entry stays -1.
        const qint64 total = file.total > 0 ? file.total : assumedSize;
        out.append(QVariantMap{
            {QStringLiteral("name"), file.tool},
            {QStringLiteral("received"),
             file.fetched ? std::max(file.received, total) : file.received},
            {QStringLiteral("total"), file.total},
            {QStringLiteral("percent"),
             file.fetched ? 100 : int(std::floor(share(file.received, file.total) * 100))},
            {QStringLiteral("fetched"), file.fetched},
            {QStringLiteral("installed"), file.installed},
        });
    }
    return out;
}

int ToolScreenState::doneArchives() const {
    return m_installer->doneArchives();
}

int ToolScreenState::total() const {
    return int(m_installer->files().size());
}

double ToolScreenState::share(qint64 received, qint64 total) {
    const double x = double(received) / double(total > 0 ? total : assumedSize);
    // Shares of 0.99 or more count as 1, so 995 of 1000 gives 100 %. A negative count gives 0.
    return std::isnan(x) || x >= 0.99 ? 1.0 : std::max(0.0, x);
}

double ToolScreenState::progress() const {
    const QList<ToolInstaller::FileState> &files = m_installer->files();
    // The bar follows the first file not yet fetched. With all fetched it is 1, and with no files
    // it is 0.
    for (const ToolInstaller::FileState &file : files) {
        if (!file.fetched)
            return share(file.received, file.total);
    }
    return files.isEmpty() ? 0.0 : 1.0;
}

QString ToolScreenState::headline() const {
    // Also "Processing" before the phase changes, once every byte and archive is done, provided
    // there is at least one file.
    if (m_phase == Processing || (progress() >= 1.0 && doneArchives() == total() && total() > 0))
        return QStringLiteral("Processing");
    return QStringLiteral("Morvane is downloading resources...");
}
