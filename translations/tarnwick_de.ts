<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Tarnwick</name>
    <message id="about">
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message id="addressRefused">
        <source>Tarnwick does not open %1: addresses.</source>
        <translation>Tarnwick öffnet keine %1:-Adressen.</translation>
    </message>
    <message id="addToFolder">
        <source>Add to Folder</source>
        <translation>Zu Ordner hinzufügen</translation>
    </message>
    <message id="allFiles">
        <source>All Files</source>
        <translation>Alle Dateien</translation>
    </message>
    <message id="allow">
        <source>Allow</source>
        <translation>Zulassen</translation>
    </message>
    <message id="anErrorHasOccurred">
        <source>An error has occurred</source>
        <translation>Ein Fehler ist aufgetreten</translation>
    </message>
    <message id="audio">
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message id="audioFormat">
        <source>Audio format</source>
        <translation>Audioformat</translation>
    </message>
    <message id="audioQuality">
        <source>Audio Quality</source>
        <translation>Audioqualität</translation>
    </message>
    <message id="browser">
        <source>Browser</source>
        <translation>Browser</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message id="cannotOpenFile">
        <source>No application opens this file</source>
        <translation>Keine Anwendung öffnet diese Datei</translation>
    </message>
    <message id="cannotPlayFile">
        <source>This file cannot be played: %1</source>
        <translation>Diese Datei kann nicht abgespielt werden: %1</translation>
    </message>
    <message id="cannotShowFolder">
        <source>The folder cannot be shown</source>
        <translation>Der Ordner kann nicht angezeigt werden</translation>
    </message>
    <message id="cantResloveMediaSource">
        <source>Can't resolve media source</source>
        <translation>Medienquelle kann nicht aufgelöst werden</translation>
    </message>
    <message id="collections">
        <source>Collections</source>
        <translation>Sammlungen</translation>
    </message>
    <message id="confirm">
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message id="continueLogin">
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message id="convertFrom">
        <source>Convert From</source>
        <translation>Konvertieren von</translation>
    </message>
    <message id="convertTo">
        <source>Convert To</source>
        <translation>Konvertieren in</translation>
    </message>
    <message id="copiedToClipboard">
        <source>Copied to clipboard</source>
        <translation>In die Zwischenablage kopiert</translation>
    </message>
    <message id="copyUrl">
        <source>Copy Url</source>
        <translation>URL kopieren</translation>
    </message>
    <message id="createFolder">
        <source>create</source>
        <translation>Erstellen</translation>
    </message>
    <message id="dark">
        <source>Dark</source>
        <translation>Dunkel</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message id="deleted">
        <source>Deleted</source>
        <translation>Gelöscht</translation>
    </message>
    <message id="deleteFilesToo">
        <source>Also delete its files (to the trash)</source>
        <translation>Auch seine Dateien löschen (in den Papierkorb)</translation>
    </message>
    <message id="deleteFolder">
        <source>Delete Folder</source>
        <translation>Ordner löschen</translation>
    </message>
    <message id="deleteFolderMessage">
        <source>The folder and the folders inside it will be deleted. Its files stay in the library unless you tick the box below.</source>
        <translation>Der Ordner und die Ordner darin werden gelöscht. Seine Dateien bleiben in der Bibliothek, außer Sie setzen unten das Häkchen.</translation>
    </message>
    <message id="deny">
        <source>Deny</source>
        <translation>Ablehnen</translation>
    </message>
    <message id="done">
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message id="download">
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
    <message id="downloadAnyVideo">
        <source>You can download any video/audio!</source>
        <translation>Sie können jedes Video/Audio herunterladen!</translation>
    </message>
    <message id="downloadFailed">
        <source>%1 could not be downloaded.</source>
        <translation>%1 konnte nicht heruntergeladen werden.</translation>
    </message>
    <message id="downloadFormat">
        <source>Download Format</source>
        <translation>Download-Format</translation>
    </message>
    <message id="downloadingContent">
        <source>Downloading Content</source>
        <translation>Inhalt wird heruntergeladen</translation>
    </message>
    <message id="downloadNow">
        <source>Download now!!</source>
        <translation>Jetzt herunterladen!!</translation>
    </message>
    <message id="downloadOptions">
        <source>Download Options</source>
        <translation>Download-Optionen</translation>
    </message>
    <message id="downloadPath">
        <source>Download path</source>
        <translation>Download-Pfad</translation>
    </message>
    <message id="downloadsAtOnce">
        <source>Downloads at once</source>
        <translation>Gleichzeitige Downloads</translation>
    </message>
    <message id="downloadSaved">
        <source>Saved to %1</source>
        <translation>Gespeichert unter %1</translation>
    </message>
    <message id="downloadSettings">
        <source>Download Settings</source>
        <translation>Download-Einstellungen</translation>
    </message>
    <message id="downloadSuccessful">
        <source>Download successful</source>
        <translation>Download erfolgreich</translation>
    </message>
    <message id="downloadThisContent">
        <source>Download this content</source>
        <translation>Diesen Inhalt herunterladen</translation>
    </message>
    <message id="endOfVideo">
        <source>End of video</source>
        <translation>Ende des Videos</translation>
    </message>
    <message id="error">
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message id="failed">
        <source>Failed</source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message id="fetchTools">
        <source>Fetch</source>
        <translation>Holen</translation>
    </message>
    <message id="fetchToolsQuestion">
        <source>Tarnwick needs a newer yt-dlp to download from most sites. Fetch it now?</source>
        <translation>Tarnwick braucht ein neueres yt-dlp, um von den meisten Seiten herunterzuladen. Jetzt holen?</translation>
    </message>
    <message id="fileCannotBeTrashed">
        <source>%1 could not be moved to the trash: %2</source>
        <translation>%1 konnte nicht in den Papierkorb verschoben werden: %2</translation>
    </message>
    <message id="fileDoesNotExist">
        <source>File does not exist</source>
        <translation>Datei existiert nicht</translation>
    </message>
    <message id="fileStaysOutside">
        <source>%1 stays on disk: it is not in the download folder.</source>
        <translation>%1 bleibt auf dem Datenträger: Die Datei liegt nicht im Download-Ordner.</translation>
    </message>
    <message id="fileStaysShared">
        <source>%1 stays on disk: another item of the library uses it.</source>
        <translation>%1 bleibt auf dem Datenträger: Ein anderes Element der Bibliothek verwendet die Datei.</translation>
    </message>
    <message id="folderDeleted">
        <source>Folder deleted</source>
        <translation>Ordner gelöscht</translation>
    </message>
    <message id="folderKeepsFiles">
        <source>%1 files stay on disk: they are outside the download folder, other items use them, or they could not be moved.</source>
        <translation>%1 Dateien bleiben auf dem Datenträger: Sie liegen außerhalb des Download-Ordners, andere Elemente verwenden sie, oder sie konnten nicht verschoben werden.</translation>
    </message>
    <message id="folderNeedsName">
        <source>A folder needs a name</source>
        <translation>Ein Ordner braucht einen Namen</translation>
    </message>
    <message id="format">
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message id="home">
        <source>Home</source>
        <translation>Start</translation>
    </message>
    <message id="importCookieFile">
        <source>Import a cookie file</source>
        <translation>Cookie-Datei importieren</translation>
    </message>
    <message id="includeSubtitles">
        <source>Include Subtitles</source>
        <translation>Untertitel einbeziehen</translation>
    </message>
    <message id="itemsStayInLibrary">
        <source>Their items stay in the library.</source>
        <translation>Ihre Elemente bleiben in der Bibliothek.</translation>
    </message>
    <message id="itemStaysInLibrary">
        <source>The item stays in the library.</source>
        <translation>Das Element bleibt in der Bibliothek.</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message id="light">
        <source>Light</source>
        <translation>Hell</translation>
    </message>
    <message id="loginNow">
        <source>Log in now</source>
        <translation>Jetzt anmelden</translation>
    </message>
    <message id="loginReasons">
        <source>This may be due to video restrictions, private content, or IP blocking.</source>
        <translation>Dies kann an Videobeschränkungen, privaten Inhalten oder einer IP-Sperre liegen.</translation>
    </message>
    <message id="loginRequired">
        <source>Login Required</source>
        <translation>Anmeldung erforderlich</translation>
    </message>
    <message id="loginRequiredMessage">
        <source>You need to log in to YouTube to continue downloading.</source>
        <translation>Sie müssen sich bei YouTube anmelden, um den Download fortzusetzen.</translation>
    </message>
    <message id="loginSuccess">
        <source>Login Success</source>
        <translation>Anmeldung erfolgreich</translation>
    </message>
    <message id="loginSuccessDetails">
        <source>You are now logged into your YouTube account. You can now download your favorite videos.</source>
        <translation>Sie sind jetzt bei Ihrem YouTube-Konto angemeldet. Sie können jetzt Ihre Lieblingsvideos herunterladen.</translation>
    </message>
    <message id="loginSuccessMessage">
        <source>You have successfully logged in!</source>
        <translation>Sie haben sich erfolgreich angemeldet!</translation>
    </message>
    <message id="minimizeToTrayOnClose">
        <source>Minimize To Tray On Close</source>
        <translation>Beim Schließen in den Infobereich minimieren</translation>
    </message>
    <message id="moreSetting">
        <source>More Setting</source>
        <translation>Weitere Einstellungen</translation>
    </message>
    <message id="movedToTrash">
        <source>Moved to the trash</source>
        <translation>In den Papierkorb verschoben</translation>
    </message>
    <message id="myFiles">
        <source>MY FILES</source>
        <translation>MEINE DATEIEN</translation>
    </message>
    <message id="nameOfCollection">
        <source>Collection name</source>
        <translation>Name der Sammlung</translation>
    </message>
    <message id="nameOfPlaylist">
        <source>Playlist name</source>
        <translation>Name der Playlist</translation>
    </message>
    <message id="noBrowserProfiles">
        <source>No Firefox, Chromium or Chrome profile was found on this computer.</source>
        <translation>Auf diesem Computer wurde kein Firefox-, Chromium- oder Chrome-Profil gefunden.</translation>
    </message>
    <message id="noRecentDownloads">
        <source>No recent downloads</source>
        <translation>Keine aktuellen Downloads</translation>
    </message>
    <message id="notNow">
        <source>Not now</source>
        <translation>Nicht jetzt</translation>
    </message>
    <message id="notSecure">
        <source>Not secure</source>
        <translation>Nicht sicher</translation>
    </message>
    <message id="notValidLink">
        <source>not a valid link</source>
        <translation>kein gültiger Link</translation>
    </message>
    <message id="nowPlaying">
        <source>Playing now</source>
        <translation>Läuft gerade</translation>
    </message>
    <message id="open">
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message id="openDownloadFolder">
        <source>Open download folder</source>
        <translation>Download-Ordner öffnen</translation>
    </message>
    <message id="openInExternalPlayer">
        <source>Open in external player</source>
        <translation>Im externen Player öffnen</translation>
    </message>
    <message id="openWithAnotherApp">
        <source>Open %1 with another application?</source>
        <translation>%1 mit einer anderen Anwendung öffnen?</translation>
    </message>
    <message id="pageStoppedWorking">
        <source>This page stopped working.</source>
        <translation>Diese Seite funktioniert nicht mehr.</translation>
    </message>
    <message id="parallelFragments">
        <source>Parallel fragments</source>
        <translation>Parallele Fragmente</translation>
    </message>
    <message id="paste">
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message id="paused">
        <source>Paused</source>
        <translation>Pausiert</translation>
    </message>
    <message id="permissionCamera">
        <source>%1 wants to use your camera.</source>
        <translation>%1 möchte Ihre Kamera verwenden.</translation>
    </message>
    <message id="permissionCameraMicrophone">
        <source>%1 wants to use your camera and microphone.</source>
        <translation>%1 möchte Ihre Kamera und Ihr Mikrofon verwenden.</translation>
    </message>
    <message id="permissionLocation">
        <source>%1 wants to know your location.</source>
        <translation>%1 möchte Ihren Standort erfahren.</translation>
    </message>
    <message id="permissionMicrophone">
        <source>%1 wants to use your microphone.</source>
        <translation>%1 möchte Ihr Mikrofon verwenden.</translation>
    </message>
    <message id="permissionNotifications">
        <source>%1 wants to show notifications.</source>
        <translation>%1 möchte Benachrichtigungen anzeigen.</translation>
    </message>
    <message id="permissionOther">
        <source>%1 asks for a permission.</source>
        <translation>%1 bittet um eine Berechtigung.</translation>
    </message>
    <message id="permissionScreen">
        <source>%1 wants to see your screen.</source>
        <translation>%1 möchte Ihren Bildschirm sehen.</translation>
    </message>
    <message id="placeHolderDownload">
        <source>Paste the video URL and choose the format to convert</source>
        <translation>Video-URL einfügen und Zielformat für die Konvertierung wählen</translation>
    </message>
    <message id="playerUnavailable">
        <source>The built-in player cannot start: %1</source>
        <translation>Der eingebaute Player kann nicht starten: %1</translation>
    </message>
    <message id="playingList">
        <source>Playing list</source>
        <translation>Wiedergabeliste</translation>
    </message>
    <message id="playlist">
        <source>Playlist</source>
        <translation>Playlist</translation>
    </message>
    <message id="popularSites">
        <source>Popular Sites</source>
        <translation>Beliebte Seiten</translation>
    </message>
    <message id="prepare">
        <source>Prepare</source>
        <translation>Vorbereitung</translation>
    </message>
    <message id="processing">
        <source>Processing</source>
        <translation>Verarbeitung</translation>
    </message>
    <message id="queued">
        <source>Queued</source>
        <translation>Wartet</translation>
    </message>
    <message id="recentDownloaded">
        <source>Recent downloaded</source>
        <translation>Zuletzt heruntergeladen</translation>
    </message>
    <message id="recentDownloads">
        <source>Recent Downloads</source>
        <translation>Letzte Downloads</translation>
    </message>
    <message id="reload">
        <source>Reload</source>
        <translation>Neu laden</translation>
    </message>
    <message id="removedFromFolder">
        <source>Removed from the folder</source>
        <translation>Aus dem Ordner entfernt</translation>
    </message>
    <message id="removeFromFolder">
        <source>Remove from this folder</source>
        <translation>Aus diesem Ordner entfernen</translation>
    </message>
    <message id="rename">
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message id="restored">
        <source>Restored</source>
        <translation>Wiederhergestellt</translation>
    </message>
    <message id="retry">
        <source>Retry</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message id="searchOrEnterUrl">
        <source>Search or enter URL</source>
        <translation>Suchen oder URL eingeben</translation>
    </message>
    <message id="selectAll">
        <source>Select all</source>
        <translation>Alle auswählen</translation>
    </message>
    <message id="setting">
        <source>Setting</source>
        <translation>Einstellungen</translation>
    </message>
    <message id="share">
        <source>Share</source>
        <translation>Teilen</translation>
    </message>
    <message id="showFolder">
        <source>Show in Folder</source>
        <translation>Im Ordner anzeigen</translation>
    </message>
    <message id="showPopup">
        <source>Show popup</source>
        <translation>Pop-up anzeigen</translation>
    </message>
    <message id="signInForDownloads">
        <source>Sign-in for downloads</source>
        <translation>Anmeldung für Downloads</translation>
    </message>
    <message id="signInForDownloadsHint">
        <source>If signing in inside Tarnwick does not work, use the sign-in of your own browser or a cookie file exported from it.</source>
        <translation>Wenn die Anmeldung in Tarnwick nicht klappt, verwenden Sie die Anmeldung Ihres eigenen Browsers oder eine daraus exportierte Cookie-Datei.</translation>
    </message>
    <message id="signInImported">
        <source>Downloads now use this sign-in.</source>
        <translation>Downloads verwenden jetzt diese Anmeldung.</translation>
    </message>
    <message id="signInUnavailable">
        <source>The built-in browser is not available, so signing in inside Tarnwick is not possible here. Your current cookie file stays as it is.</source>
        <translation>Der eingebaute Browser ist nicht verfügbar, daher ist die Anmeldung in Tarnwick hier nicht möglich. Ihre Cookie-Datei bleibt unverändert.</translation>
    </message>
    <message id="startAfterEnd">
        <source>The start must be before the end</source>
        <translation>Der Anfang muss vor dem Ende liegen</translation>
    </message>
    <message id="startOfVideo">
        <source>Start of video</source>
        <translation>Anfang des Videos</translation>
    </message>
    <message id="system">
        <source>SYSTEM</source>
        <translation>SYSTEM</translation>
    </message>
    <message id="tarnwickVideoWillBeHere">
        <source>Tarnwick Video will be here</source>
        <translation>Hier erscheint das Tarnwick-Video</translation>
    </message>
    <message id="textConfirmCloseWindow">
        <source>Would you like to close this window?</source>
        <translation>Möchten Sie dieses Fenster schließen?</translation>
    </message>
    <message id="timeLeft">
        <source>%1 left</source>
        <translation>noch %1</translation>
    </message>
    <message id="total">
        <source>Total</source>
        <translation>Gesamt</translation>
    </message>
    <message id="trimVideo">
        <source>Trim Video</source>
        <translation>Video kürzen</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message id="update">
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message id="useBrowserSignIn">
        <source>Use the sign-in of my browser</source>
        <translation>Anmeldung meines Browsers verwenden</translation>
    </message>
    <message id="useExternalPlayer">
        <source>Use External Player</source>
        <translation>Externen Player verwenden</translation>
    </message>
    <message id="video">
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message id="videoFormat">
        <source>Video format</source>
        <translation>Videoformat</translation>
    </message>
    <message id="videoQuality">
        <source>Video Quality</source>
        <translation>Videoqualität</translation>
    </message>
    <message id="viewAll">
        <source>View All</source>
        <translation>Alle anzeigen</translation>
    </message>
</context>
<context>
    <name>Network</name>
    <message id="proxy">
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message id="proxySystem">
        <source>System proxy</source>
        <translation>System-Proxy</translation>
    </message>
    <message id="proxyNone">
        <source>No proxy</source>
        <translation>Kein Proxy</translation>
    </message>
    <message id="proxyAddress">
        <source>Proxy address</source>
        <translation>Proxy-Adresse</translation>
    </message>
    <message id="proxyApply">
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message id="proxyHint">
        <source>Downloads and the browser go through this proxy (http, https or socks5).</source>
        <translation>Downloads und der Browser laufen über diesen Proxy (http, https oder socks5).</translation>
    </message>
    <message id="proxyPasswordKept">
        <source>The proxy password is stored separately and never shown.</source>
        <translation>Das Proxy-Passwort wird getrennt gespeichert und nie angezeigt.</translation>
    </message>
    <message id="proxyErrorEmpty">
        <source>Enter the proxy's address.</source>
        <translation>Geben Sie die Adresse des Proxys ein.</translation>
    </message>
    <message id="proxyErrorInvalid">
        <source>This is not a proxy address. Write it as scheme://host:port, for example http://proxy.example:8080.</source>
        <translation>Das ist keine Proxy-Adresse. Schreiben Sie sie als schema://host:port, zum Beispiel http://proxy.example:8080.</translation>
    </message>
    <message id="proxyErrorScheme">
        <source>A proxy address must start with http://, https:// or socks5:// (not %1).</source>
        <translation>Eine Proxy-Adresse muss mit http://, https:// oder socks5:// beginnen (nicht %1).</translation>
    </message>
    <message id="signedInSites">
        <source>Signed-in sites</source>
        <translation>Angemeldete Websites</translation>
    </message>
    <message id="noSignedInSites">
        <source>No site is signed in.</source>
        <translation>Bei keiner Website angemeldet.</translation>
    </message>
    <message id="signOut">
        <source>Sign out</source>
        <translation>Abmelden</translation>
    </message>
    <message id="signInSitePlaceholder">
        <source>A site or a link, e.g. example.org</source>
        <translation>Eine Website oder ein Link, z. B. example.org</translation>
    </message>
    <message id="signInToSite">
        <source>Sign in</source>
        <translation>Anmelden</translation>
    </message>
    <message id="signInNoSite">
        <source>That does not name a site.</source>
        <translation>Das ist keine Website.</translation>
    </message>
    <message id="signInSiteHint">
        <source>Sign in on the page, then press Done.</source>
        <translation>Melden Sie sich auf der Seite an und klicken Sie dann auf Fertig.</translation>
    </message>
    <message id="signInSiteNotYet">
        <source>Not signed in yet. Sign in on the page first.</source>
        <translation>Noch nicht angemeldet. Melden Sie sich zuerst auf der Seite an.</translation>
    </message>
    <message id="signInSiteDone">
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
</context>
<context>
    <name>FinishNoticesAndFailures</name>
    <message id="failureNotFound">
        <source>The video was not found: it was removed, or the link is wrong. Check the link.</source>
        <translation>Das Video wurde nicht gefunden: Es wurde entfernt oder der Link ist falsch. Prüfen Sie den Link.</translation>
    </message>
    <message id="failurePrivate">
        <source>This video is private. Sign in with an account that may watch it, then try again.</source>
        <translation>Dieses Video ist privat. Melden Sie sich mit einem Konto an, das es sehen darf, und versuchen Sie es erneut.</translation>
    </message>
    <message id="failureSignIn">
        <source>The site asks you to sign in or to confirm your age for this video. Sign in, then try again.</source>
        <translation>Die Website verlangt für dieses Video eine Anmeldung oder eine Altersbestätigung. Melden Sie sich an und versuchen Sie es erneut.</translation>
    </message>
    <message id="failureGeoBlocked">
        <source>This video is blocked in your country. It cannot be downloaded from here.</source>
        <translation>Dieses Video ist in Ihrem Land gesperrt. Es kann von hier aus nicht heruntergeladen werden.</translation>
    </message>
    <message id="failureUnsupported">
        <source>This site or link is not supported. Try the link of the video's own page.</source>
        <translation>Diese Website oder dieser Link wird nicht unterstützt. Versuchen Sie den Link der Seite des Videos selbst.</translation>
    </message>
    <message id="failureTooManyRequests">
        <source>The site refuses because too many requests were made. Wait a while, then try again.</source>
        <translation>Die Website lehnt ab, weil zu viele Anfragen gestellt wurden. Warten Sie eine Weile und versuchen Sie es erneut.</translation>
    </message>
    <message id="failureNoNetwork">
        <source>The site could not be reached. Check your internet connection, then try again.</source>
        <translation>Die Website war nicht erreichbar. Prüfen Sie Ihre Internetverbindung und versuchen Sie es erneut.</translation>
    </message>
    <message id="failureDiskFull">
        <source>The disk is full. Free some space or choose another download folder, then try again.</source>
        <translation>Der Datenträger ist voll. Schaffen Sie Platz oder wählen Sie einen anderen Download-Ordner und versuchen Sie es erneut.</translation>
    </message>
    <message id="failureFolderNotWritable">
        <source>The download folder cannot be written to. Choose another folder in the settings.</source>
        <translation>In den Download-Ordner kann nicht geschrieben werden. Wählen Sie in den Einstellungen einen anderen Ordner.</translation>
    </message>
    <message id="failureToolMissing">
        <source>A tool Tarnwick needs (yt-dlp or ffmpeg) is missing. Fetch it from the About page.</source>
        <translation>Ein Werkzeug, das Tarnwick braucht (yt-dlp oder ffmpeg), fehlt. Laden Sie es über die Seite „Über“.</translation>
    </message>
    <message id="copyToolMessage">
        <source>Copy the tool's message</source>
        <translation>Meldung des Werkzeugs kopieren</translation>
    </message>
    <message id="noticeDownloadFinished">
        <source>Download finished</source>
        <translation>Download abgeschlossen</translation>
    </message>
    <message id="noticeDownloadFailed">
        <source>Download failed</source>
        <translation>Download fehlgeschlagen</translation>
    </message>
    <message id="noticeDownloadsFinished">
        <source>%1 downloads finished</source>
        <translation>%1 Downloads abgeschlossen</translation>
    </message>
    <message id="noticeDownloadsFailedCount">
        <source>%1 of them failed</source>
        <translation>Davon fehlgeschlagen: %1</translation>
    </message>
</context>
<context>
    <name>LinkLists</name>
    <message id="importLinks">
        <source>Import links</source>
        <translation>Links importieren</translation>
    </message>
    <message id="textFiles">
        <source>Text files</source>
        <translation>Textdateien</translation>
    </message>
    <message id="linkLinesRefusedTitle">
        <source>Some lines are not links</source>
        <translation>Einige Zeilen sind keine Links</translation>
    </message>
    <message id="linkLinesRefused">
        <source>These lines of %1 hold no link and were not downloaded:</source>
        <translation>Diese Zeilen von %1 enthalten keinen Link und wurden nicht heruntergeladen:</translation>
    </message>
    <message id="lineNumber">
        <source>Line %1</source>
        <translation>Zeile %1</translation>
    </message>
    <message id="linkFileUnreadable">
        <source>%1 could not be read.</source>
        <translation>%1 konnte nicht gelesen werden.</translation>
    </message>
    <message id="closeNotice">
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message id="alreadyDownloaded">
        <source>Already downloaded</source>
        <translation>Bereits heruntergeladen</translation>
    </message>
    <message id="alreadyDownloadedMessage">
        <source>“%1” is already in the library in this format.</source>
        <translation>„%1“ ist in diesem Format bereits in der Bibliothek.</translation>
    </message>
    <message id="openIt">
        <source>Open it</source>
        <translation>Öffnen</translation>
    </message>
    <message id="downloadAgain">
        <source>Download again</source>
        <translation>Erneut herunterladen</translation>
    </message>
    <message id="skipDownloaded">
        <source>Skip what is already in the library</source>
        <translation>Bereits in der Bibliothek Vorhandenes überspringen</translation>
    </message>
</context>
<context>
    <name>MediaExtrasForm</name>
    <message id="mediaExtras">
        <source>Subtitles, cover art and speed</source>
        <translation>Untertitel, Titelbild und Geschwindigkeit</translation>
    </message>
    <message id="subtitles">
        <source>Subtitles</source>
        <translation>Untertitel</translation>
    </message>
    <message id="subtitleLanguagesPlaceholder">
        <source>Languages, e.g. en, de or all</source>
        <translation>Sprachen, z. B. en, de oder all</translation>
    </message>
    <message id="subtitleLanguagesRefused">
        <source>Give language codes separated by commas, such as “en, de”, or “all”.</source>
        <translation>Geben Sie Sprachcodes durch Kommas getrennt an, etwa „en, de“ oder „all“.</translation>
    </message>
    <message id="autoSubtitles">
        <source>Automatic captions too</source>
        <translation>Auch automatische Untertitel</translation>
    </message>
    <message id="subtitlesBeside">
        <source>Save as files beside the media</source>
        <translation>Als Dateien neben dem Medium speichern</translation>
    </message>
    <message id="subtitleFileFormat">
        <source>Subtitle files</source>
        <translation>Untertiteldateien</translation>
    </message>
    <message id="embedCover">
        <source>Embed the thumbnail as cover art</source>
        <translation>Vorschaubild als Titelbild einbetten</translation>
    </message>
    <message id="embedMetadata">
        <source>Write title, artist, date and description into the file</source>
        <translation>Titel, Interpret, Datum und Beschreibung in die Datei schreiben</translation>
    </message>
    <message id="embedChapters">
        <source>Embed chapters</source>
        <translation>Kapitel einbetten</translation>
    </message>
    <message id="codecPreference">
        <source>Codecs</source>
        <translation>Codecs</translation>
    </message>
    <message id="codecCompatible">
        <source>Most compatible</source>
        <translation>Am kompatibelsten</translation>
    </message>
    <message id="codecBest">
        <source>Best quality</source>
        <translation>Beste Qualität</translation>
    </message>
    <message id="codecSmall">
        <source>Smallest file</source>
        <translation>Kleinste Datei</translation>
    </message>
    <message id="sponsorBlock">
        <source>SponsorBlock</source>
        <translation>SponsorBlock</translation>
    </message>
    <message id="sponsorBlockOff">
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message id="sponsorBlockRemove">
        <source>Remove segments</source>
        <translation>Abschnitte entfernen</translation>
    </message>
    <message id="sponsorBlockMark">
        <source>Mark as chapters</source>
        <translation>Als Kapitel markieren</translation>
    </message>
    <message id="sponsorBlockApi">
        <source>SponsorBlock server</source>
        <translation>SponsorBlock-Server</translation>
    </message>
    <message id="sponsorBlockApiPlaceholder">
        <source>Empty: the public server</source>
        <translation>Leer: der öffentliche Server</translation>
    </message>
    <message id="sponsorBlockApiRefused">
        <source>Give an http or https address, or leave it empty for the public server.</source>
        <translation>Geben Sie eine http- oder https-Adresse an oder lassen Sie das Feld für den öffentlichen Server leer.</translation>
    </message>
    <message id="speedLimit">
        <source>Speed limit</source>
        <translation>Geschwindigkeitsbegrenzung</translation>
    </message>
    <message id="speedLimitPlaceholder">
        <source>No limit (e.g. 500K or 2M)</source>
        <translation>Keine Begrenzung (z. B. 500K oder 2M)</translation>
    </message>
    <message id="speedLimitRefused">
        <source>Give a speed in bytes a second, such as 500K or 2M, or leave it empty for no limit.</source>
        <translation>Geben Sie eine Geschwindigkeit in Bytes pro Sekunde an, etwa 500K oder 2M, oder lassen Sie das Feld leer, um nicht zu begrenzen.</translation>
    </message>
    <message id="downloadAgainSetting">
        <source>Download again what is already in the library, without asking</source>
        <translation>Bereits in der Bibliothek Vorhandenes ohne Nachfrage erneut herunterladen</translation>
    </message>
    <message id="subtitlesWritten">
        <source>Subtitles: %1</source>
        <translation>Untertitel: %1</translation>
    </message>
    <message id="loginRequiredMessageSite">
        <source>You need to sign in to %1 to continue downloading.</source>
        <translation>Sie müssen sich bei %1 anmelden, um den Download fortzusetzen.</translation>
    </message>
    <message id="loginSuccessDetailsSite">
        <source>You are now signed in to %1. You can now download your favorite videos.</source>
        <translation>Sie sind jetzt bei %1 angemeldet. Sie können jetzt Ihre Lieblingsvideos herunterladen.</translation>
    </message>
</context>
<context>
    <name>StartupNotices</name>
    <message id="startupSettingsUnreadable">
        <source>%1. Tarnwick runs with the default settings and cannot keep changes.</source>
        <translation>%1. Tarnwick läuft mit den Standardeinstellungen und kann keine Änderungen speichern.</translation>
    </message>
    <message id="startupSettingsDamaged">
        <source>The settings file was damaged. It is kept as %1, and Tarnwick started with the default settings.</source>
        <translation>Die Einstellungsdatei war beschädigt. Sie wurde als %1 aufbewahrt, und Tarnwick wurde mit den Standardeinstellungen gestartet.</translation>
    </message>
    <message id="startupDownloadFolderUnusable">
        <source>The download folder cannot be used. %1.</source>
        <translation>Der Download-Ordner kann nicht verwendet werden. %1.</translation>
    </message>
    <message id="startupDownloadsGoToDefault">
        <source>Downloads go to %1 until you choose another folder.</source>
        <translation>Downloads werden in %1 gespeichert, bis Sie einen anderen Ordner wählen.</translation>
    </message>
    <message id="startupDefaultFolderUnusable">
        <source>The default folder cannot be used either. %1.</source>
        <translation>Auch der Standardordner kann nicht verwendet werden. %1.</translation>
    </message>
    <message id="settingNotSaved">
        <source>%1. The change applies until Tarnwick closes.</source>
        <translation>%1. Die Änderung gilt, bis Tarnwick geschlossen wird.</translation>
    </message>
</context>
<context>
    <name>RowsAndMenus</name>
    <message id="confirmDelete">
        <source>Confirm delete</source>
        <translation>Löschen bestätigen</translation>
    </message>
    <message id="deleteFileQuestion">
        <source>This file will be delete ?</source>
        <translation>Diese Datei wird gelöscht?</translation>
    </message>
    <message id="yes">
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message id="no">
        <source>No</source>
        <translation>Nein</translation>
    </message>
</context>
</TS>
