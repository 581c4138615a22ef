#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// What a file row shows for its download status: the label and its colour, which buttons it
// offers and how its progress line looks. A row (the library's, the recent-downloads panel's,
// a player's list) makes one and binds the record's status to it; its label follows a change
// of language.
class RowStatus : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int status READ status WRITE setStatus NOTIFY changed)
    Q_PROPERTY(bool queued READ queued WRITE setQueued NOTIFY changed)
    Q_PROPERTY(bool runningElsewhere READ runningElsewhere WRITE setRunningElsewhere NOTIFY changed)
    // The colour of a queued row's label: the theme's muted text, which follows light and dark.
    Q_PROPERTY(QColor mutedColor READ mutedColor WRITE setMutedColor NOTIFY changed)
    Q_PROPERTY(QString text READ text NOTIFY changed)
    Q_PROPERTY(QColor color READ color NOTIFY changed)
    Q_PROPERTY(bool canPause READ canPause NOTIFY changed)
    Q_PROPERTY(bool canResume READ canResume NOTIFY changed)
    Q_PROPERTY(bool canRetry READ canRetry NOTIFY changed)
    Q_PROPERTY(bool progressMoving READ progressMoving NOTIFY changed)
    Q_PROPERTY(QColor progressColor READ progressColor NOTIFY changed)
public:
    // The stored download status, by its stored code.
    enum Status { Preparing, Downloading, Paused, Done, Failed, Processing };
    Q_ENUM(Status)

    explicit RowStatus(QObject *parent = nullptr);

    int status() const { return m_status; }
    void setStatus(int status);
    bool queued() const { return m_queued; }
    void setQueued(bool queued);
    bool runningElsewhere() const { return m_runningElsewhere; }
    void setRunningElsewhere(bool elsewhere);
    QColor mutedColor() const { return m_mutedColor; }
    void setMutedColor(const QColor &color);

    // "Queued" for an item waiting in the queue, else the status's own word.
    QString text() const;
    QColor color() const;
    // Pause while it is prepared or downloads, unless another Tarnwick runs it.
    bool canPause() const;
    // The progress line's resume button: a paused item.
    bool canResume() const;
    // Retry and delete: a paused or failed item.
    bool canRetry() const;
    // The bar moves without a value while the item is prepared or processed.
    bool progressMoving() const;
    QColor progressColor() const;

signals:
    void changed();

private:
    int m_status = Preparing;
    bool m_queued = false;
    bool m_runningElsewhere = false;
    QColor m_mutedColor;
};
