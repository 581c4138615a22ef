#pragma once

#include "shell/tool_fetch.h"

#include <QObject>
#include <QVariantList>

class HomeProvider;
class ToolInstaller;
class UpdateCheck;

// The tool download screen (ZirSplashScreen): it fetches the plan of the update check, shows
// the bytes and percentage of each file, and gives the window back when the tools are in place,
// when the user cancels, or when the user goes on with the tools they have after a failure.
// It never keeps the window: every state it shows has a way out.
class ToolScreenState final : public QObject {
    Q_OBJECT
    Q_PROPERTY(Phase phase READ phase NOTIFY changed)
    Q_PROPERTY(QVariantList files READ files NOTIFY changed)
    Q_PROPERTY(int doneArchives READ doneArchives NOTIFY changed)
    Q_PROPERTY(int total READ total NOTIFY changed)
    Q_PROPERTY(double progress READ progress NOTIFY changed)
    Q_PROPERTY(QString headline READ headline NOTIFY changed)
    Q_PROPERTY(QString error READ error NOTIFY changed)
public:
    enum Phase { Idle, Fetching, Processing, Failed };
    Q_ENUM(Phase)

    // The expected size of a file whose server gives none.
    static constexpr qint64 assumedSize = 58809665;

    ToolScreenState(HomeProvider *home, UpdateCheck *updates, ToolInstaller *installer,
                    QObject *parent = nullptr);

    // The screen is shown: the plan's tools are fetched.
    Q_INVOKABLE void start();
    Q_INVOKABLE void cancel();
    Q_INVOKABLE void retry();
    Q_INVOKABLE void continueWithCurrentTools();

    Phase phase() const { return m_phase; }
    QVariantList files() const;
    int doneArchives() const;
    int total() const;
    // The share of the file being fetched, from 0 to 1; 1 from 99 % on.
    double progress() const;
    QString headline() const;
    QString error() const { return m_error; }

    // The bar's share for byte counts: a total of -1 (unknown) counts as assumedSize.
    static double share(qint64 received, qint64 total);

signals:
    void changed();

private:
    void begin();
    void onFinished(const QString &error);
    void giveWindowBack();

    HomeProvider *m_home;
    UpdateCheck *m_updates;
    ToolInstaller *m_installer;
    QList<ToolFetch> m_plan; // what the next start or retry fetches
    Phase m_phase = Idle;
    QString m_error;
};
