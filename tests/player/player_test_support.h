/*
 * Shared setup for the player tests: a check for libmpv already loaded in the process, a per-test
 * library over a temporary folder, a factory of mpv players without picture or sound, and a verify
 * macro for result types. PlayerTestLibrary installs a new store when it is made and installs none
 * when it is destroyed. Only one instance should live at a time, and code using objectbox() must
 * run within its lifetime.
 */
#pragma once

#include "data/store.h"
#include "domain/services/files_services.h"
#include "player/mpv_player.h"
#include "provider/player_memory.h"
#include "utils/resource_paths.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include "loaded_library.h"

// Whether libmpv is in this process now (without loading it).
inline bool libmpvLoaded() {
    return libraryLoaded(qPrintable(MpvApi::defaultLibrary()));
}

// A fresh library with one folder for each test, and players without picture or sound.
class PlayerTestLibrary {
public:
    PlayerTestLibrary() {
        // Resource paths point into the temporary folder before the store is created, and a store
        // that cannot be made ends the test program.
        setResourcePaths(m_root.filePath(QStringLiteral("resource")),
                         m_root.filePath(QStringLiteral("documents")));
        QDir().mkpath(m_root.filePath(QStringLiteral("documents")));
        auto made = ObjectBox::create();
        if (!made)
            qFatal("%s", qPrintable(made.error()));
        installObjectBox(std::move(made).value());
        (void)FileService::instance().init(QString());
        folder.name = QStringLiteral("Mixtape — 夏");
        (void)objectbox()->addFolder(folder);
        otherFolder.name = QStringLiteral("Elsewhere");
        (void)objectbox()->addFolder(otherFolder);
        memory = std::make_unique<PlayerMemory>();
    }
    ~PlayerTestLibrary() { installObjectBox(nullptr); }

    // Each call of the returned factory makes a new player with null video and audio outputs; an
    // empty library name leaves the option as MpvPlayerOptions sets it.
    static MediaPlayerFactory factory(MpvPlayerOptions::Kind kind, bool untimed = false,
                                      const QString &library = {}) {
        // Captures by copy, so the factory stays usable after the arguments are gone.
        return [=]() -> Result<std::unique_ptr<MediaPlayer>> {
            MpvPlayerOptions options;
            options.kind = kind;
            options.nullVideo = true;
            options.nullAudio = true;
            options.untimed = untimed;
            if (!library.isEmpty())
                options.library = library;
            auto made = MpvPlayer::create(options);
            // A failed create is passed on as a failure of the wider result type.
            if (!made)
                return Result<std::unique_ptr<MediaPlayer>>::failure(made.error());
            return std::unique_ptr<MediaPlayer>(std::move(made).value());
        };
    }

    ZirFolder folder;
    ZirFolder otherFolder;
    std::unique_ptr<PlayerMemory> memory;

private:
    QTemporaryDir m_root;
};

// The media files every case of a test program shares, made once.
inline QString mediaPath(const QTemporaryDir &dir, const QString &name) {
    return dir.filePath(name);
}

// Evaluates expr once, binds it by reference, and fails the test with the result's error text when
// ok() is false; do/while(false) makes it a single statement inside if/else.
#define QVERIFY_OK(expr)                                                                           \
    do {                                                                                           \
        const auto &result_ = (expr);                                                              \
        QVERIFY2(result_.ok(), qPrintable(result_.error()));                                       \
    } while (false)
