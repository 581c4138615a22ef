#pragma once

#include "shell/tool_fetch.h"
#include "shell/upstream_source.h"
#include "shell/version_check.h"

#include <QObject>

#include <functional>

class StorageService;

// The update check of the main window (after its first frame and every 300 seconds) and of the
// about page's "Check update". It asks the update service when one is configured, else the
// tools' own releases (at most once a day unless the user asks, and only fetching after the
// user agreed once). When tools must be fetched it keeps the plan and announces it; the app
// hands that to the home state, whose flag gives the window to the tool screen. One check at a
// time: a check that finds the tools held by another check or an install ends at once as
// `busy`.
class UpdateCheck final : public QObject {
    Q_OBJECT
public:
    enum class Caller { mainWindow, aboutPage };
    Q_ENUM(Caller)
    enum class Outcome {
        nothing,        // the check did not run to the end (not due, page closed, declined)
        busy,           // another check or an install holds the tools
        failed,         // no usable answer; nothing was changed
        newApplication, // a new application version: the dialog is to be shown
        current,        // nothing to fetch
        toolsNeeded,    // the flag is set; the tool screen takes over
        askFirstFetch,  // the tools' releases would be fetched for the first time: ask first
    };
    Q_ENUM(Outcome)

    static constexpr qint64 upstreamIntervalSeconds = 24 * 60 * 60;

    explicit UpdateCheck(StorageService *settings, QObject *parent = nullptr);

    // `stillShown` (the about page's) is asked once the answer is there.
    void run(Caller caller, std::function<bool()> stillShown = {});
    bool isRunning() const { return m_running; }

    // The user's answer to the first-fetch question.
    void answerFirstFetch(bool fetch);

    // What the tool screen is to fetch.
    const QList<ToolFetch> &plan() const { return m_plan; }
    // The user chose to go on with the tools they have: the main window's checks do not offer
    // this same plan again during this run (the about page's still do).
    void setAside(const QList<ToolFetch> &plan) { m_setAside = plan; }

    // Whether an address may be opened or stored as one the service gave (https only).
    static bool isSafeAddress(const QString &address);

signals:
    void finished(UpdateCheck::Caller caller, UpdateCheck::Outcome outcome, const QString &error);
    // The service's answer, and again with the tools' records as decided (a tool missing from
    // the tool folder is to be fetched whatever the service says).
    void updateInfoFound(const UpdateInfo &info);
    // A plan of tools to fetch is ready (after `finished`, or after the user agreed to a first
    // fetch): the tool screen is to take over.
    void fetchPlanned();

private:
    void fromService(Caller caller, const std::function<bool()> &stillShown);
    void fromUpstream(Caller caller, const std::function<bool()> &stillShown);
    void toolsFromService(Caller caller, const UpdateInfo &info, const QList<ToolStatus> &found);
    void offer(Caller caller, const QList<ToolFetch> &plan, bool askFirst);
    void end(Caller caller, Outcome outcome, const QString &error = {});

    StorageService *m_settings;
    VersionCheck m_service;
    UpstreamSource m_upstream;
    QList<ToolFetch> m_plan;
    QList<ToolFetch> m_setAside;
    QList<ToolFetch> m_awaitingAnswer;
    bool m_running = false;
};
