/*
 * Runs one update check at a time and reports it through `finished`. `run` claims the tool
 * activity, then asks either the update service (`fromService`, then `toolsFromService` once the
 * tool folder is looked up) or the tools' releases (`fromUpstream`). Each path ends in `offer` or
 * directly in `end`, which releases the activity and emits the outcome. A plan to fetch is kept in
 * `m_plan` and announced by `fetchPlanned`, or held in `m_awaitingAnswer` until
 * `answerFirstFetch`.
 */
#include "shell/update_check.h"

#include "data/storage_services.h"
#include "shell/tool_activity.h"
#include "shell/tool_lookup.h"
#include "utils/log_categories.h"

#include <QDebug>

UpdateCheck::UpdateCheck(StorageService *settings, QObject *parent)
    : QObject(parent), m_settings(settings), m_service(settings), m_upstream(this) {}

bool UpdateCheck::isSafeAddress(const QString &address) {
    const QUrl url(address, QUrl::StrictMode);
    return url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty();
}

void UpdateCheck::run(Caller caller, std::function<bool()> stillShown) {
    // A failed claim returns without touching `m_running` or calling `end`, because `end` would
    // release an activity this check never held. Every path after a successful claim must reach
    // `end` exactly once.
    if (!ToolActivity::instance().begin(ToolActivity::Kind::checking)) {
        emit finished(caller, Outcome::busy, {});
        return;
    }
    m_running = true;
    if (VersionCheck::isConfigured())
        fromService(caller, stillShown);
    else
        fromUpstream(caller, stillShown);
}

void UpdateCheck::end(Caller caller, Outcome outcome, const QString &error) {
    if (!error.isEmpty())
        qCDebug(lcTools).noquote() << "Update check:" << error;
    m_running = false;
    ToolActivity::instance().end();
    emit finished(caller, outcome, error);
}

void UpdateCheck::fromService(Caller caller, const std::function<bool()> &stillShown) {
    m_service.checkVersion([this, caller, stillShown](const Result<UpdateInfo> &info) {
        if (!info) {
            end(caller, Outcome::failed, info.error());
            return;
        }
        emit updateInfoFound(*info);
        if (info->homepage && m_settings) {
            // An empty address is stored as given. Any other address must pass isSafeAddress, or
            // it is only logged.
            if (info->homepage->isEmpty() || isSafeAddress(*info->homepage))
                m_settings->homepageUrl(*info->homepage);
            else
                qCDebug(lcTools).noquote() << "Start page refused (not https):" << *info->homepage;
        }
        // This is asked only for the about page, and only after the start page was handled, so a
        // closed page still gets the start page stored.
        if (caller == Caller::aboutPage && stillShown && !stillShown()) {
            end(caller, Outcome::nothing);
            return;
        }
        if (info->needUpdate) {
            end(caller, Outcome::newApplication);
            return;
        }
        ToolLookup::instance().findLater(
            this, {QStringLiteral("yt-dlp"), QStringLiteral("ffmpeg")},
            [this, caller, info = *info](const QList<ToolStatus> &found) {
                toolsFromService(caller, info, found);
            });
    });
}

void UpdateCheck::toolsFromService(Caller caller, const UpdateInfo &info,
                                   const QList<ToolStatus> &found) {
    // `found` is read by position, in the order the names were given to findLater: yt-dlp first,
    // ffmpeg second. `info.ytdlp` and `info.ffmpeg` are both set here, because VersionCheck fails
    // any answer that lacks either record.
    const bool ytDlpThere = found[0].source == ToolSource::toolFolder;
    const bool ffmpegThere = found[1].source == ToolSource::toolFolder;
    if (!info.ytdlp->needUpdate && !info.ffmpeg->needUpdate && ytDlpThere && ffmpegThere) {
        end(caller, Outcome::current);
        return;
    }
    // A tool found anywhere but the tool folder is marked to be fetched. Example: the service says
    // neither tool needs an update, yt-dlp is in the tool folder and ffmpeg is only elsewhere. The
    // ffmpeg record becomes needUpdate true, and the plan holds only ffmpeg.
    auto nested = [](const UpdateInfo &tool, bool there) {
        UpdateInfo copy = tool;
        copy.needUpdate = there ? tool.needUpdate : true;
        return std::make_shared<const UpdateInfo>(copy);
    };
    const UpdateInfo decided =
        info.copyWith(nested(*info.ffmpeg, ffmpegThere), nested(*info.ytdlp, ytDlpThere));
    emit updateInfoFound(decided);
    QList<ToolFetch> plan;
    for (const auto &[tool, record] : {std::pair{QStringLiteral("yt-dlp"), decided.ytdlp},
                                       std::pair{QStringLiteral("ffmpeg"), decided.ffmpeg}}) {
        if (record->needUpdate)
            plan.append({.tool = tool,
                         .url = QUrl(record->downloadUrl),
                         .sha256 = record->sha256.toLower(),
                         .version = record->latestVersion,
                         .packaging = ToolFetch::Packaging::zipArchive});
    }
    offer(caller, plan, false);
}

void UpdateCheck::fromUpstream(Caller caller, const std::function<bool()> &stillShown) {
    if (!UpstreamSource::isAvailable()) {
        end(caller, Outcome::nothing);
        return;
    }
    // Only the main window's checks are rate-limited and stopped by a "no" consent. The about page
    // always asks the releases.
    if (caller == Caller::mainWindow && m_settings) {
        const QDateTime last = m_settings->lastToolCheck();
        // A check is due when there is no earlier check, or when 86400 seconds have passed (a
        // check 82800 seconds ago is not due), or when the stored time lies in the future, so a
        // clock set back does not block checks.
        const bool due = !last.isValid() ||
                         last.secsTo(QDateTime::currentDateTimeUtc()) >= upstreamIntervalSeconds ||
                         last > QDateTime::currentDateTimeUtc();
        if (m_settings->toolFetchConsent() == QLatin1String("no") || !due) {
            end(caller, Outcome::nothing);
            return;
        }
    }
    ToolLookup::instance().findLater(
        this, UpstreamSource::tools(), [this, caller, stillShown](const QList<ToolStatus> &inUse) {
            m_upstream.check(inUse,
                             [this, caller, stillShown](const Result<QList<ToolFetch>> &plan) {
                                 if (!plan) {
                                     end(caller, Outcome::failed, plan.error());
                                     return;
                                 }
                                 // The time is stored only after a successful answer, so a failed
                                 // check is tried again at the next main-window check.
                                 if (m_settings)
                                     m_settings->lastToolCheck(QDateTime::currentDateTimeUtc());
                                 if (caller == Caller::aboutPage && stillShown && !stillShown()) {
                                     end(caller, Outcome::nothing);
                                     return;
                                 }
                                 // Any consent other than "yes", including an unset one, makes
                                 // `offer` ask first.
                                 const bool agreed = m_settings && m_settings->toolFetchConsent() ==
                                                                       QLatin1String("yes");
                                 offer(caller, *plan, !agreed);
                             });
        });
}

void UpdateCheck::offer(Caller caller, const QList<ToolFetch> &plan, bool askFirst) {
    if (plan.isEmpty()) {
        end(caller, Outcome::current);
        return;
    }
    if (caller == Caller::mainWindow && plan == m_setAside) {
        end(caller, Outcome::nothing);
        return;
    }
    if (askFirst) {
        m_awaitingAnswer = plan;
        end(caller, Outcome::askFirstFetch);
        return;
    }
    // `finished` is emitted before `fetchPlanned`, so listeners see the check end before the plan
    // is announced.
    m_plan = plan;
    end(caller, Outcome::toolsNeeded);
    emit fetchPlanned();
}

void UpdateCheck::answerFirstFetch(bool fetch) {
    // The answer is stored either way. A "no" stops later main-window checks, and a "yes" sends
    // later plans straight to fetchPlanned.
    if (m_settings)
        m_settings->toolFetchConsent(fetch ? QStringLiteral("yes") : QStringLiteral("no"));
    // The waiting plan is taken and cleared, so a repeated answer finds it empty and announces
    // nothing. No `finished` is emitted here.
    const QList<ToolFetch> plan = std::exchange(m_awaitingAnswer, {});
    if (!fetch || plan.isEmpty())
        return;
    m_plan = plan;
    emit fetchPlanned();
}
