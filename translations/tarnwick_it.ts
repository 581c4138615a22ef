<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>Tarnwick</name>
    <message id="about">
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message id="addressRefused">
        <source>Tarnwick does not open %1: addresses.</source>
        <translation>Tarnwick non apre indirizzi %1:.</translation>
    </message>
    <message id="addToFolder">
        <source>Add to Folder</source>
        <translation>Aggiungi a cartella</translation>
    </message>
    <message id="allFiles">
        <source>All Files</source>
        <translation>Tutti i file</translation>
    </message>
    <message id="allow">
        <source>Allow</source>
        <translation>Consenti</translation>
    </message>
    <message id="anErrorHasOccurred">
        <source>An error has occurred</source>
        <translation>Si è verificato un errore</translation>
    </message>
    <message id="audio">
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message id="audioFormat">
        <source>Audio format</source>
        <translation>Formato audio</translation>
    </message>
    <message id="audioQuality">
        <source>Audio Quality</source>
        <translation>Qualità audio</translation>
    </message>
    <message id="browser">
        <source>Browser</source>
        <translation>Browser</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message id="cannotOpenFile">
        <source>No application opens this file</source>
        <translation>Nessuna applicazione apre questo file</translation>
    </message>
    <message id="cannotPlayFile">
        <source>This file cannot be played: %1</source>
        <translation>Impossibile riprodurre questo file: %1</translation>
    </message>
    <message id="cannotShowFolder">
        <source>The folder cannot be shown</source>
        <translation>Impossibile mostrare la cartella</translation>
    </message>
    <message id="cantResloveMediaSource">
        <source>Can't resolve media source</source>
        <translation>Impossibile risolvere la sorgente multimediale</translation>
    </message>
    <message id="collections">
        <source>Collections</source>
        <translation>Raccolte</translation>
    </message>
    <message id="confirm">
        <source>Confirm</source>
        <translation>Conferma</translation>
    </message>
    <message id="continueLogin">
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
    <message id="convertFrom">
        <source>Convert From</source>
        <translation>Converti da</translation>
    </message>
    <message id="convertTo">
        <source>Convert To</source>
        <translation>Converti in</translation>
    </message>
    <message id="copiedToClipboard">
        <source>Copied to clipboard</source>
        <translation>Copiato negli appunti</translation>
    </message>
    <message id="copyUrl">
        <source>Copy Url</source>
        <translation>Copia URL</translation>
    </message>
    <message id="createFolder">
        <source>create</source>
        <translation>Crea</translation>
    </message>
    <message id="dark">
        <source>Dark</source>
        <translation>Scuro</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message id="deleted">
        <source>Deleted</source>
        <translation>Eliminato</translation>
    </message>
    <message id="deleteFilesToo">
        <source>Also delete its files (to the trash)</source>
        <translation>Elimina anche i suoi file (nel cestino)</translation>
    </message>
    <message id="deleteFolder">
        <source>Delete Folder</source>
        <translation>Elimina cartella</translation>
    </message>
    <message id="deleteFolderMessage">
        <source>The folder and the folders inside it will be deleted. Its files stay in the library unless you tick the box below.</source>
        <translation>La cartella e le cartelle al suo interno verranno eliminate. I suoi file restano nella libreria, a meno che non spunti la casella qui sotto.</translation>
    </message>
    <message id="deny">
        <source>Deny</source>
        <translation>Nega</translation>
    </message>
    <message id="done">
        <source>Done</source>
        <translation>Completato</translation>
    </message>
    <message id="download">
        <source>Download</source>
        <translation>Scarica</translation>
    </message>
    <message id="downloadAnyVideo">
        <source>You can download any video/audio!</source>
        <translation>Puoi scaricare qualsiasi video/audio!</translation>
    </message>
    <message id="downloadFailed">
        <source>%1 could not be downloaded.</source>
        <translation>Impossibile scaricare %1.</translation>
    </message>
    <message id="downloadFormat">
        <source>Download Format</source>
        <translation>Formato di download</translation>
    </message>
    <message id="downloadingContent">
        <source>Downloading Content</source>
        <translation>Download del contenuto in corso</translation>
    </message>
    <message id="downloadNow">
        <source>Download now!!</source>
        <translation>Scarica ora!!</translation>
    </message>
    <message id="downloadOptions">
        <source>Download Options</source>
        <translation>Opzioni di download</translation>
    </message>
    <message id="downloadPath">
        <source>Download path</source>
        <translation>Percorso di download</translation>
    </message>
    <message id="downloadsAtOnce">
        <source>Downloads at once</source>
        <translation>Download simultanei</translation>
    </message>
    <message id="downloadSaved">
        <source>Saved to %1</source>
        <translation>Salvato in %1</translation>
    </message>
    <message id="downloadSettings">
        <source>Download Settings</source>
        <translation>Impostazioni di download</translation>
    </message>
    <message id="downloadSuccessful">
        <source>Download successful</source>
        <translation>Download completato</translation>
    </message>
    <message id="downloadThisContent">
        <source>Download this content</source>
        <translation>Scarica questo contenuto</translation>
    </message>
    <message id="endOfVideo">
        <source>End of video</source>
        <translation>Fine del video</translation>
    </message>
    <message id="error">
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message id="failed">
        <source>Failed</source>
        <translation>Non riuscito</translation>
    </message>
    <message id="fetchTools">
        <source>Fetch</source>
        <translation>Scarica</translation>
    </message>
    <message id="fetchToolsQuestion">
        <source>Tarnwick needs a newer yt-dlp to download from most sites. Fetch it now?</source>
        <translation>Tarnwick ha bisogno di un yt-dlp più recente per scaricare dalla maggior parte dei siti. Scaricarlo ora?</translation>
    </message>
    <message id="fileCannotBeTrashed">
        <source>%1 could not be moved to the trash: %2</source>
        <translation>Impossibile spostare %1 nel cestino: %2</translation>
    </message>
    <message id="fileDoesNotExist">
        <source>File does not exist</source>
        <translation>Il file non esiste</translation>
    </message>
    <message id="fileStaysOutside">
        <source>%1 stays on disk: it is not in the download folder.</source>
        <translation>%1 resta sul disco: non si trova nella cartella dei download.</translation>
    </message>
    <message id="fileStaysShared">
        <source>%1 stays on disk: another item of the library uses it.</source>
        <translation>%1 resta sul disco: un altro elemento della libreria lo usa.</translation>
    </message>
    <message id="folderDeleted">
        <source>Folder deleted</source>
        <translation>Cartella eliminata</translation>
    </message>
    <message id="folderKeepsFiles">
        <source>%1 files stay on disk: they are outside the download folder, other items use them, or they could not be moved.</source>
        <translation>%1 file restano sul disco: sono fuori dalla cartella dei download, altri elementi li usano, oppure non è stato possibile spostarli.</translation>
    </message>
    <message id="folderNeedsName">
        <source>A folder needs a name</source>
        <translation>Una cartella ha bisogno di un nome</translation>
    </message>
    <message id="format">
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message id="home">
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message id="importCookieFile">
        <source>Import a cookie file</source>
        <translation>Importa un file di cookie</translation>
    </message>
    <message id="includeSubtitles">
        <source>Include Subtitles</source>
        <translation>Includi sottotitoli</translation>
    </message>
    <message id="itemsStayInLibrary">
        <source>Their items stay in the library.</source>
        <translation>I loro elementi restano nella libreria.</translation>
    </message>
    <message id="itemStaysInLibrary">
        <source>The item stays in the library.</source>
        <translation>L’elemento resta nella libreria.</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message id="light">
        <source>Light</source>
        <translation>Chiaro</translation>
    </message>
    <message id="loginNow">
        <source>Log in now</source>
        <translation>Accedi ora</translation>
    </message>
    <message id="loginReasons">
        <source>This may be due to video restrictions, private content, or IP blocking.</source>
        <translation>Ciò potrebbe essere dovuto a restrizioni del video, contenuti privati o blocco dell'IP.</translation>
    </message>
    <message id="loginRequired">
        <source>Login Required</source>
        <translation>Accesso richiesto</translation>
    </message>
    <message id="loginRequiredMessage">
        <source>You need to log in to YouTube to continue downloading.</source>
        <translation>Devi accedere a YouTube per continuare il download.</translation>
    </message>
    <message id="loginSuccess">
        <source>Login Success</source>
        <translation>Accesso riuscito</translation>
    </message>
    <message id="loginSuccessDetails">
        <source>You are now logged into your YouTube account. You can now download your favorite videos.</source>
        <translation>Hai effettuato l'accesso al tuo account YouTube. Ora puoi scaricare i tuoi video preferiti.</translation>
    </message>
    <message id="loginSuccessMessage">
        <source>You have successfully logged in!</source>
        <translation>Accesso effettuato correttamente!</translation>
    </message>
    <message id="minimizeToTrayOnClose">
        <source>Minimize To Tray On Close</source>
        <translation>Riduci nell'area di notifica alla chiusura</translation>
    </message>
    <message id="moreSetting">
        <source>More Setting</source>
        <translation>Altre impostazioni</translation>
    </message>
    <message id="movedToTrash">
        <source>Moved to the trash</source>
        <translation>Spostato nel cestino</translation>
    </message>
    <message id="myFiles">
        <source>MY FILES</source>
        <translation>I MIEI FILE</translation>
    </message>
    <message id="nameOfCollection">
        <source>Collection name</source>
        <translation>Nome della raccolta</translation>
    </message>
    <message id="nameOfPlaylist">
        <source>Playlist name</source>
        <translation>Nome della playlist</translation>
    </message>
    <message id="noBrowserProfiles">
        <source>No Firefox, Chromium or Chrome profile was found on this computer.</source>
        <translation>Nessun profilo di Firefox, Chromium o Chrome trovato su questo computer.</translation>
    </message>
    <message id="noRecentDownloads">
        <source>No recent downloads</source>
        <translation>Nessun download recente</translation>
    </message>
    <message id="notNow">
        <source>Not now</source>
        <translation>Non ora</translation>
    </message>
    <message id="notSecure">
        <source>Not secure</source>
        <translation>Non sicuro</translation>
    </message>
    <message id="notValidLink">
        <source>not a valid link</source>
        <translation>non è un link valido</translation>
    </message>
    <message id="nowPlaying">
        <source>Playing now</source>
        <translation>In riproduzione</translation>
    </message>
    <message id="open">
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message id="openDownloadFolder">
        <source>Open download folder</source>
        <translation>Apri la cartella dei download</translation>
    </message>
    <message id="openInExternalPlayer">
        <source>Open in external player</source>
        <translation>Apri in un lettore esterno</translation>
    </message>
    <message id="openWithAnotherApp">
        <source>Open %1 with another application?</source>
        <translation>Aprire %1 con un’altra applicazione?</translation>
    </message>
    <message id="pageStoppedWorking">
        <source>This page stopped working.</source>
        <translation>Questa pagina ha smesso di funzionare.</translation>
    </message>
    <message id="parallelFragments">
        <source>Parallel fragments</source>
        <translation>Frammenti in parallelo</translation>
    </message>
    <message id="paste">
        <source>Paste</source>
        <translation>Incolla</translation>
    </message>
    <message id="paused">
        <source>Paused</source>
        <translation>In pausa</translation>
    </message>
    <message id="permissionCamera">
        <source>%1 wants to use your camera.</source>
        <translation>%1 vuole usare la fotocamera.</translation>
    </message>
    <message id="permissionCameraMicrophone">
        <source>%1 wants to use your camera and microphone.</source>
        <translation>%1 vuole usare la fotocamera e il microfono.</translation>
    </message>
    <message id="permissionLocation">
        <source>%1 wants to know your location.</source>
        <translation>%1 vuole conoscere la tua posizione.</translation>
    </message>
    <message id="permissionMicrophone">
        <source>%1 wants to use your microphone.</source>
        <translation>%1 vuole usare il microfono.</translation>
    </message>
    <message id="permissionNotifications">
        <source>%1 wants to show notifications.</source>
        <translation>%1 vuole mostrare notifiche.</translation>
    </message>
    <message id="permissionOther">
        <source>%1 asks for a permission.</source>
        <translation>%1 chiede un’autorizzazione.</translation>
    </message>
    <message id="permissionScreen">
        <source>%1 wants to see your screen.</source>
        <translation>%1 vuole vedere il tuo schermo.</translation>
    </message>
    <message id="placeHolderDownload">
        <source>Paste the video URL and choose the format to convert</source>
        <translation>Incolla l'URL del video e scegli il formato di conversione</translation>
    </message>
    <message id="playerUnavailable">
        <source>The built-in player cannot start: %1</source>
        <translation>Il lettore integrato non può avviarsi: %1</translation>
    </message>
    <message id="playingList">
        <source>Playing list</source>
        <translation>Coda di riproduzione</translation>
    </message>
    <message id="playlist">
        <source>Playlist</source>
        <translation>Playlist</translation>
    </message>
    <message id="popularSites">
        <source>Popular Sites</source>
        <translation>Siti popolari</translation>
    </message>
    <message id="prepare">
        <source>Prepare</source>
        <translation>Preparazione</translation>
    </message>
    <message id="processing">
        <source>Processing</source>
        <translation>Elaborazione</translation>
    </message>
    <message id="queued">
        <source>Queued</source>
        <translation>In coda</translation>
    </message>
    <message id="recentDownloaded">
        <source>Recent downloaded</source>
        <translation>Scaricati di recente</translation>
    </message>
    <message id="recentDownloads">
        <source>Recent Downloads</source>
        <translation>Download recenti</translation>
    </message>
    <message id="reload">
        <source>Reload</source>
        <translation>Ricarica</translation>
    </message>
    <message id="removedFromFolder">
        <source>Removed from the folder</source>
        <translation>Rimosso dalla cartella</translation>
    </message>
    <message id="removeFromFolder">
        <source>Remove from this folder</source>
        <translation>Rimuovi da questa cartella</translation>
    </message>
    <message id="rename">
        <source>Rename</source>
        <translation>Rinomina</translation>
    </message>
    <message id="restored">
        <source>Restored</source>
        <translation>Ripristinato</translation>
    </message>
    <message id="retry">
        <source>Retry</source>
        <translation>Riprova</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message id="searchOrEnterUrl">
        <source>Search or enter URL</source>
        <translation>Cerca o inserisci URL</translation>
    </message>
    <message id="selectAll">
        <source>Select all</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message id="setting">
        <source>Setting</source>
        <translation>Impostazioni</translation>
    </message>
    <message id="share">
        <source>Share</source>
        <translation>Condividi</translation>
    </message>
    <message id="showFolder">
        <source>Show in Folder</source>
        <translation>Mostra nella cartella</translation>
    </message>
    <message id="showPopup">
        <source>Show popup</source>
        <translation>Mostra popup</translation>
    </message>
    <message id="signInForDownloads">
        <source>Sign-in for downloads</source>
        <translation>Accesso per i download</translation>
    </message>
    <message id="signInForDownloadsHint">
        <source>If signing in inside Tarnwick does not work, use the sign-in of your own browser or a cookie file exported from it.</source>
        <translation>Se l’accesso dentro Tarnwick non funziona, usa l’accesso del tuo browser o un file di cookie esportato da esso.</translation>
    </message>
    <message id="signInImported">
        <source>Downloads now use this sign-in.</source>
        <translation>I download ora usano questo accesso.</translation>
    </message>
    <message id="signInUnavailable">
        <source>The built-in browser is not available, so signing in inside Tarnwick is not possible here. Your current cookie file stays as it is.</source>
        <translation>Il browser integrato non è disponibile, quindi qui non è possibile accedere da Tarnwick. Il file dei cookie attuale resta com’è.</translation>
    </message>
    <message id="startAfterEnd">
        <source>The start must be before the end</source>
        <translation>L&apos;inizio deve precedere la fine</translation>
    </message>
    <message id="startOfVideo">
        <source>Start of video</source>
        <translation>Inizio del video</translation>
    </message>
    <message id="system">
        <source>SYSTEM</source>
        <translation>SISTEMA</translation>
    </message>
    <message id="tarnwickVideoWillBeHere">
        <source>Tarnwick Video will be here</source>
        <translation>Il video di Tarnwick apparirà qui</translation>
    </message>
    <message id="textConfirmCloseWindow">
        <source>Would you like to close this window?</source>
        <translation>Vuoi chiudere questa finestra?</translation>
    </message>
    <message id="timeLeft">
        <source>%1 left</source>
        <translation>%1 rimanenti</translation>
    </message>
    <message id="total">
        <source>Total</source>
        <translation>Totale</translation>
    </message>
    <message id="trimVideo">
        <source>Trim Video</source>
        <translation>Taglia video</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message id="update">
        <source>Update</source>
        <translation>Aggiorna</translation>
    </message>
    <message id="useBrowserSignIn">
        <source>Use the sign-in of my browser</source>
        <translation>Usa l’accesso del mio browser</translation>
    </message>
    <message id="useExternalPlayer">
        <source>Use External Player</source>
        <translation>Usa lettore esterno</translation>
    </message>
    <message id="video">
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message id="videoFormat">
        <source>Video format</source>
        <translation>Formato video</translation>
    </message>
    <message id="videoQuality">
        <source>Video Quality</source>
        <translation>Qualità video</translation>
    </message>
    <message id="viewAll">
        <source>View All</source>
        <translation>Mostra tutto</translation>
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
        <translation>Proxy di sistema</translation>
    </message>
    <message id="proxyNone">
        <source>No proxy</source>
        <translation>Nessun proxy</translation>
    </message>
    <message id="proxyAddress">
        <source>Proxy address</source>
        <translation>Indirizzo del proxy</translation>
    </message>
    <message id="proxyApply">
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message id="proxyHint">
        <source>Downloads and the browser go through this proxy (http, https or socks5).</source>
        <translation>I download e il browser passano da questo proxy (http, https o socks5).</translation>
    </message>
    <message id="proxyPasswordKept">
        <source>The proxy password is stored separately and never shown.</source>
        <translation>La password del proxy è conservata a parte e non viene mai mostrata.</translation>
    </message>
    <message id="proxyErrorEmpty">
        <source>Enter the proxy's address.</source>
        <translation>Inserisci l'indirizzo del proxy.</translation>
    </message>
    <message id="proxyErrorInvalid">
        <source>This is not a proxy address. Write it as scheme://host:port, for example http://proxy.example:8080.</source>
        <translation>Questo non è un indirizzo di proxy. Scrivilo come schema://host:porta, ad esempio http://proxy.example:8080.</translation>
    </message>
    <message id="proxyErrorScheme">
        <source>A proxy address must start with http://, https:// or socks5:// (not %1).</source>
        <translation>Un indirizzo di proxy deve iniziare con http://, https:// o socks5:// (non %1).</translation>
    </message>
    <message id="signedInSites">
        <source>Signed-in sites</source>
        <translation>Siti con accesso</translation>
    </message>
    <message id="noSignedInSites">
        <source>No site is signed in.</source>
        <translation>Nessun sito con accesso.</translation>
    </message>
    <message id="signOut">
        <source>Sign out</source>
        <translation>Esci</translation>
    </message>
    <message id="signInSitePlaceholder">
        <source>A site or a link, e.g. example.org</source>
        <translation>Un sito o un link, ad es. example.org</translation>
    </message>
    <message id="signInToSite">
        <source>Sign in</source>
        <translation>Accedi</translation>
    </message>
    <message id="signInNoSite">
        <source>That does not name a site.</source>
        <translation>Questo non indica alcun sito.</translation>
    </message>
    <message id="signInSiteHint">
        <source>Sign in on the page, then press Done.</source>
        <translation>Accedi nella pagina, poi premi Fatto.</translation>
    </message>
    <message id="signInSiteNotYet">
        <source>Not signed in yet. Sign in on the page first.</source>
        <translation>Accesso non ancora eseguito. Accedi prima nella pagina.</translation>
    </message>
    <message id="signInSiteDone">
        <source>Done</source>
        <translation>Fatto</translation>
    </message>
</context>
<context>
    <name>FinishNoticesAndFailures</name>
    <message id="failureNotFound">
        <source>The video was not found: it was removed, or the link is wrong. Check the link.</source>
        <translation>Video non trovato: è stato rimosso o il link è sbagliato. Controlla il link.</translation>
    </message>
    <message id="failurePrivate">
        <source>This video is private. Sign in with an account that may watch it, then try again.</source>
        <translation>Questo video è privato. Accedi con un account che può vederlo, poi riprova.</translation>
    </message>
    <message id="failureSignIn">
        <source>The site asks you to sign in or to confirm your age for this video. Sign in, then try again.</source>
        <translation>Il sito chiede di accedere o di confermare la tua età per questo video. Accedi, poi riprova.</translation>
    </message>
    <message id="failureGeoBlocked">
        <source>This video is blocked in your country. It cannot be downloaded from here.</source>
        <translation>Questo video è bloccato nel tuo paese. Non può essere scaricato da qui.</translation>
    </message>
    <message id="failureUnsupported">
        <source>This site or link is not supported. Try the link of the video's own page.</source>
        <translation>Questo sito o link non è supportato. Prova il link della pagina del video stesso.</translation>
    </message>
    <message id="failureTooManyRequests">
        <source>The site refuses because too many requests were made. Wait a while, then try again.</source>
        <translation>Il sito rifiuta perché sono state fatte troppe richieste. Attendi un po', poi riprova.</translation>
    </message>
    <message id="failureNoNetwork">
        <source>The site could not be reached. Check your internet connection, then try again.</source>
        <translation>Impossibile raggiungere il sito. Controlla la connessione a internet, poi riprova.</translation>
    </message>
    <message id="failureDiskFull">
        <source>The disk is full. Free some space or choose another download folder, then try again.</source>
        <translation>Il disco è pieno. Libera spazio o scegli un'altra cartella di download, poi riprova.</translation>
    </message>
    <message id="failureFolderNotWritable">
        <source>The download folder cannot be written to. Choose another folder in the settings.</source>
        <translation>Impossibile scrivere nella cartella di download. Scegli un'altra cartella nelle impostazioni.</translation>
    </message>
    <message id="failureToolMissing">
        <source>A tool Tarnwick needs (yt-dlp or ffmpeg) is missing. Fetch it from the About page.</source>
        <translation>Manca uno strumento necessario a Tarnwick (yt-dlp o ffmpeg). Scaricalo dalla pagina Informazioni.</translation>
    </message>
    <message id="copyToolMessage">
        <source>Copy the tool's message</source>
        <translation>Copia il messaggio dello strumento</translation>
    </message>
    <message id="noticeDownloadFinished">
        <source>Download finished</source>
        <translation>Download completato</translation>
    </message>
    <message id="noticeDownloadFailed">
        <source>Download failed</source>
        <translation>Download non riuscito</translation>
    </message>
    <message id="noticeDownloadsFinished">
        <source>%1 downloads finished</source>
        <translation>Download completati: %1</translation>
    </message>
    <message id="noticeDownloadsFailedCount">
        <source>%1 of them failed</source>
        <translation>Non riusciti: %1</translation>
    </message>
</context>
<context>
    <name>LinkLists</name>
    <message id="importLinks">
        <source>Import links</source>
        <translation>Importa link</translation>
    </message>
    <message id="textFiles">
        <source>Text files</source>
        <translation>File di testo</translation>
    </message>
    <message id="linkLinesRefusedTitle">
        <source>Some lines are not links</source>
        <translation>Alcune righe non sono link</translation>
    </message>
    <message id="linkLinesRefused">
        <source>These lines of %1 hold no link and were not downloaded:</source>
        <translation>Queste righe di %1 non contengono alcun link e non sono state scaricate:</translation>
    </message>
    <message id="lineNumber">
        <source>Line %1</source>
        <translation>Riga %1</translation>
    </message>
    <message id="linkFileUnreadable">
        <source>%1 could not be read.</source>
        <translation>Impossibile leggere %1.</translation>
    </message>
    <message id="closeNotice">
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message id="alreadyDownloaded">
        <source>Already downloaded</source>
        <translation>Già scaricato</translation>
    </message>
    <message id="alreadyDownloadedMessage">
        <source>“%1” is already in the library in this format.</source>
        <translation>«%1» è già nella libreria in questo formato.</translation>
    </message>
    <message id="openIt">
        <source>Open it</source>
        <translation>Aprilo</translation>
    </message>
    <message id="downloadAgain">
        <source>Download again</source>
        <translation>Scarica di nuovo</translation>
    </message>
    <message id="skipDownloaded">
        <source>Skip what is already in the library</source>
        <translation>Salta ciò che è già nella libreria</translation>
    </message>
</context>
<context>
    <name>MediaExtrasForm</name>
    <message id="mediaExtras">
        <source>Subtitles, cover art and speed</source>
        <translation>Sottotitoli, copertina e velocità</translation>
    </message>
    <message id="subtitles">
        <source>Subtitles</source>
        <translation>Sottotitoli</translation>
    </message>
    <message id="subtitleLanguagesPlaceholder">
        <source>Languages, e.g. en, de or all</source>
        <translation>Lingue, ad es. en, de o all</translation>
    </message>
    <message id="subtitleLanguagesRefused">
        <source>Give language codes separated by commas, such as “en, de”, or “all”.</source>
        <translation>Indica i codici delle lingue separati da virgole, come «en, de», oppure «all».</translation>
    </message>
    <message id="autoSubtitles">
        <source>Automatic captions too</source>
        <translation>Anche i sottotitoli automatici</translation>
    </message>
    <message id="subtitlesBeside">
        <source>Save as files beside the media</source>
        <translation>Salva come file accanto al contenuto multimediale</translation>
    </message>
    <message id="subtitleFileFormat">
        <source>Subtitle files</source>
        <translation>File dei sottotitoli</translation>
    </message>
    <message id="embedCover">
        <source>Embed the thumbnail as cover art</source>
        <translation>Incorpora la miniatura come copertina</translation>
    </message>
    <message id="embedMetadata">
        <source>Write title, artist, date and description into the file</source>
        <translation>Scrivi titolo, artista, data e descrizione nel file</translation>
    </message>
    <message id="embedChapters">
        <source>Embed chapters</source>
        <translation>Incorpora i capitoli</translation>
    </message>
    <message id="codecPreference">
        <source>Codecs</source>
        <translation>Codec</translation>
    </message>
    <message id="codecCompatible">
        <source>Most compatible</source>
        <translation>Più compatibile</translation>
    </message>
    <message id="codecBest">
        <source>Best quality</source>
        <translation>Qualità migliore</translation>
    </message>
    <message id="codecSmall">
        <source>Smallest file</source>
        <translation>File più piccolo</translation>
    </message>
    <message id="sponsorBlock">
        <source>SponsorBlock</source>
        <translation>SponsorBlock</translation>
    </message>
    <message id="sponsorBlockOff">
        <source>Off</source>
        <translation>Disattivato</translation>
    </message>
    <message id="sponsorBlockRemove">
        <source>Remove segments</source>
        <translation>Rimuovi i segmenti</translation>
    </message>
    <message id="sponsorBlockMark">
        <source>Mark as chapters</source>
        <translation>Segna come capitoli</translation>
    </message>
    <message id="sponsorBlockApi">
        <source>SponsorBlock server</source>
        <translation>Server SponsorBlock</translation>
    </message>
    <message id="sponsorBlockApiPlaceholder">
        <source>Empty: the public server</source>
        <translation>Vuoto: il server pubblico</translation>
    </message>
    <message id="sponsorBlockApiRefused">
        <source>Give an http or https address, or leave it empty for the public server.</source>
        <translation>Indica un indirizzo http o https, oppure lascia vuoto per usare il server pubblico.</translation>
    </message>
    <message id="speedLimit">
        <source>Speed limit</source>
        <translation>Limite di velocità</translation>
    </message>
    <message id="speedLimitPlaceholder">
        <source>No limit (e.g. 500K or 2M)</source>
        <translation>Nessun limite (ad es. 500K o 2M)</translation>
    </message>
    <message id="speedLimitRefused">
        <source>Give a speed in bytes a second, such as 500K or 2M, or leave it empty for no limit.</source>
        <translation>Indica una velocità in byte al secondo, come 500K o 2M, oppure lascia vuoto per non avere limiti.</translation>
    </message>
    <message id="downloadAgainSetting">
        <source>Download again what is already in the library, without asking</source>
        <translation>Scarica di nuovo ciò che è già nella libreria, senza chiedere</translation>
    </message>
    <message id="subtitlesWritten">
        <source>Subtitles: %1</source>
        <translation>Sottotitoli: %1</translation>
    </message>
    <message id="loginRequiredMessageSite">
        <source>You need to sign in to %1 to continue downloading.</source>
        <translation>Devi accedere a %1 per continuare il download.</translation>
    </message>
    <message id="loginSuccessDetailsSite">
        <source>You are now signed in to %1. You can now download your favorite videos.</source>
        <translation>Hai effettuato l'accesso a %1. Ora puoi scaricare i tuoi video preferiti.</translation>
    </message>
</context>
<context>
    <name>StartupNotices</name>
    <message id="startupSettingsUnreadable">
        <source>%1. Tarnwick runs with the default settings and cannot keep changes.</source>
        <translation>%1. Tarnwick funziona con le impostazioni predefinite e non può salvare le modifiche.</translation>
    </message>
    <message id="startupSettingsDamaged">
        <source>The settings file was damaged. It is kept as %1, and Tarnwick started with the default settings.</source>
        <translation>Il file delle impostazioni era danneggiato. È conservato come %1 e Tarnwick è stato avviato con le impostazioni predefinite.</translation>
    </message>
    <message id="startupDownloadFolderUnusable">
        <source>The download folder cannot be used. %1.</source>
        <translation>La cartella dei download non può essere usata. %1.</translation>
    </message>
    <message id="startupDownloadsGoToDefault">
        <source>Downloads go to %1 until you choose another folder.</source>
        <translation>I download vanno in %1 finché non scegli un’altra cartella.</translation>
    </message>
    <message id="startupDefaultFolderUnusable">
        <source>The default folder cannot be used either. %1.</source>
        <translation>Nemmeno la cartella predefinita può essere usata. %1.</translation>
    </message>
    <message id="settingNotSaved">
        <source>%1. The change applies until Tarnwick closes.</source>
        <translation>%1. La modifica vale finché Tarnwick non viene chiuso.</translation>
    </message>
</context>
<context>
    <name>RowsAndMenus</name>
    <message id="confirmDelete">
        <source>Confirm delete</source>
        <translation>Conferma eliminazione</translation>
    </message>
    <message id="deleteFileQuestion">
        <source>This file will be delete ?</source>
        <translation>Questo file verrà eliminato?</translation>
    </message>
    <message id="yes">
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message id="no">
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
</TS>
