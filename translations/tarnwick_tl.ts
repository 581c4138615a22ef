<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tl">
<context>
    <name>Tarnwick</name>
    <message id="about">
        <source>About</source>
        <translation>Tungkol</translation>
    </message>
    <message id="addressRefused">
        <source>Tarnwick does not open %1: addresses.</source>
        <translation>Hindi binubuksan ng Tarnwick ang mga address na %1:.</translation>
    </message>
    <message id="addToFolder">
        <source>Add to Folder</source>
        <translation>Idagdag sa Folder</translation>
    </message>
    <message id="allFiles">
        <source>All Files</source>
        <translation>Lahat ng File</translation>
    </message>
    <message id="allow">
        <source>Allow</source>
        <translation>Payagan</translation>
    </message>
    <message id="anErrorHasOccurred">
        <source>An error has occurred</source>
        <translation>Nagkaroon ng error</translation>
    </message>
    <message id="audio">
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message id="audioFormat">
        <source>Audio format</source>
        <translation>Format ng audio</translation>
    </message>
    <message id="audioQuality">
        <source>Audio Quality</source>
        <translation>Kalidad ng Audio</translation>
    </message>
    <message id="browser">
        <source>Browser</source>
        <translation>Browser</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Kanselahin</translation>
    </message>
    <message id="cannotOpenFile">
        <source>No application opens this file</source>
        <translation>Walang application na nagbubukas ng file na ito</translation>
    </message>
    <message id="cannotPlayFile">
        <source>This file cannot be played: %1</source>
        <translation>Hindi ma-play ang file na ito: %1</translation>
    </message>
    <message id="cannotShowFolder">
        <source>The folder cannot be shown</source>
        <translation>Hindi maipakita ang folder</translation>
    </message>
    <message id="cantResloveMediaSource">
        <source>Can't resolve media source</source>
        <translation>Hindi matukoy ang pinagmulan ng media</translation>
    </message>
    <message id="collections">
        <source>Collections</source>
        <translation>Mga Koleksyon</translation>
    </message>
    <message id="confirm">
        <source>Confirm</source>
        <translation>Kumpirmahin</translation>
    </message>
    <message id="continueLogin">
        <source>Continue</source>
        <translation>Magpatuloy</translation>
    </message>
    <message id="convertFrom">
        <source>Convert From</source>
        <translation>I-convert Mula Sa</translation>
    </message>
    <message id="convertTo">
        <source>Convert To</source>
        <translation>I-convert Sa</translation>
    </message>
    <message id="copiedToClipboard">
        <source>Copied to clipboard</source>
        <translation>Nakopya sa clipboard</translation>
    </message>
    <message id="copyUrl">
        <source>Copy Url</source>
        <translation>Kopyahin ang URL</translation>
    </message>
    <message id="createFolder">
        <source>create</source>
        <translation>Gumawa</translation>
    </message>
    <message id="dark">
        <source>Dark</source>
        <translation>Madilim</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Burahin</translation>
    </message>
    <message id="deleted">
        <source>Deleted</source>
        <translation>Nabura</translation>
    </message>
    <message id="deleteFilesToo">
        <source>Also delete its files (to the trash)</source>
        <translation>Burahin din ang mga file nito (sa basurahan)</translation>
    </message>
    <message id="deleteFolder">
        <source>Delete Folder</source>
        <translation>Burahin ang Folder</translation>
    </message>
    <message id="deleteFolderMessage">
        <source>The folder and the folders inside it will be deleted. Its files stay in the library unless you tick the box below.</source>
        <translation>Buburahin ang folder at ang mga folder sa loob nito. Mananatili sa library ang mga file nito maliban kung lagyan mo ng tsek ang kahon sa ibaba.</translation>
    </message>
    <message id="deny">
        <source>Deny</source>
        <translation>Tanggihan</translation>
    </message>
    <message id="done">
        <source>Done</source>
        <translation>Tapos na</translation>
    </message>
    <message id="download">
        <source>Download</source>
        <translation>I-download</translation>
    </message>
    <message id="downloadAnyVideo">
        <source>You can download any video/audio!</source>
        <translation>Maaari mong i-download ang anumang video/audio!</translation>
    </message>
    <message id="downloadFailed">
        <source>%1 could not be downloaded.</source>
        <translation>Hindi ma-download ang %1.</translation>
    </message>
    <message id="downloadFormat">
        <source>Download Format</source>
        <translation>Format ng Download</translation>
    </message>
    <message id="downloadingContent">
        <source>Downloading Content</source>
        <translation>Dina-download ang Nilalaman</translation>
    </message>
    <message id="downloadNow">
        <source>Download now!!</source>
        <translation>I-download ngayon!!</translation>
    </message>
    <message id="downloadOptions">
        <source>Download Options</source>
        <translation>Mga Opsyon sa Pag-download</translation>
    </message>
    <message id="downloadPath">
        <source>Download path</source>
        <translation>Lokasyon ng download</translation>
    </message>
    <message id="downloadsAtOnce">
        <source>Downloads at once</source>
        <translation>Sabay-sabay na pag-download</translation>
    </message>
    <message id="downloadSaved">
        <source>Saved to %1</source>
        <translation>Na-save sa %1</translation>
    </message>
    <message id="downloadSettings">
        <source>Download Settings</source>
        <translation>Mga Setting sa Pag-download</translation>
    </message>
    <message id="downloadSuccessful">
        <source>Download successful</source>
        <translation>Matagumpay na na-download</translation>
    </message>
    <message id="downloadThisContent">
        <source>Download this content</source>
        <translation>I-download ang nilalamang ito</translation>
    </message>
    <message id="endOfVideo">
        <source>End of video</source>
        <translation>Dulo ng video</translation>
    </message>
    <message id="error">
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message id="failed">
        <source>Failed</source>
        <translation>Nabigo</translation>
    </message>
    <message id="fetchTools">
        <source>Fetch</source>
        <translation>Kunin</translation>
    </message>
    <message id="fetchToolsQuestion">
        <source>Tarnwick needs a newer yt-dlp to download from most sites. Fetch it now?</source>
        <translation>Kailangan ng Tarnwick ng mas bagong yt-dlp para makapag-download mula sa karamihan ng mga site. Kunin ito ngayon?</translation>
    </message>
    <message id="fileCannotBeTrashed">
        <source>%1 could not be moved to the trash: %2</source>
        <translation>Hindi mailipat sa basurahan ang %1: %2</translation>
    </message>
    <message id="fileDoesNotExist">
        <source>File does not exist</source>
        <translation>Hindi umiiral ang file</translation>
    </message>
    <message id="fileStaysOutside">
        <source>%1 stays on disk: it is not in the download folder.</source>
        <translation>Mananatili sa disk ang %1: wala ito sa download folder.</translation>
    </message>
    <message id="fileStaysShared">
        <source>%1 stays on disk: another item of the library uses it.</source>
        <translation>Mananatili sa disk ang %1: ginagamit ito ng ibang item sa library.</translation>
    </message>
    <message id="folderDeleted">
        <source>Folder deleted</source>
        <translation>Nabura ang folder</translation>
    </message>
    <message id="folderKeepsFiles">
        <source>%1 files stay on disk: they are outside the download folder, other items use them, or they could not be moved.</source>
        <translation>Mananatili sa disk ang %1 file: nasa labas sila ng download folder, ginagamit sila ng ibang item, o hindi sila mailipat.</translation>
    </message>
    <message id="folderNeedsName">
        <source>A folder needs a name</source>
        <translation>Kailangan ng pangalan ang folder</translation>
    </message>
    <message id="format">
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message id="home">
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message id="importCookieFile">
        <source>Import a cookie file</source>
        <translation>Mag-import ng cookie file</translation>
    </message>
    <message id="includeSubtitles">
        <source>Include Subtitles</source>
        <translation>Isama ang Subtitle</translation>
    </message>
    <message id="itemsStayInLibrary">
        <source>Their items stay in the library.</source>
        <translation>Mananatili sa library ang kanilang mga item.</translation>
    </message>
    <message id="itemStaysInLibrary">
        <source>The item stays in the library.</source>
        <translation>Mananatili ang item sa library.</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>Wika</translation>
    </message>
    <message id="light">
        <source>Light</source>
        <translation>Maliwanag</translation>
    </message>
    <message id="loginNow">
        <source>Log in now</source>
        <translation>Mag-log in ngayon</translation>
    </message>
    <message id="loginReasons">
        <source>This may be due to video restrictions, private content, or IP blocking.</source>
        <translation>Maaaring dahil ito sa mga paghihigpit sa video, pribadong nilalaman, o pag-block ng IP.</translation>
    </message>
    <message id="loginRequired">
        <source>Login Required</source>
        <translation>Kailangang Mag-log In</translation>
    </message>
    <message id="loginRequiredMessage">
        <source>You need to log in to YouTube to continue downloading.</source>
        <translation>Kailangan mong mag-log in sa YouTube para makapagpatuloy sa pag-download.</translation>
    </message>
    <message id="loginSuccess">
        <source>Login Success</source>
        <translation>Matagumpay na Naka-log In</translation>
    </message>
    <message id="loginSuccessDetails">
        <source>You are now logged into your YouTube account. You can now download your favorite videos.</source>
        <translation>Naka-log in ka na sa iyong YouTube account. Maaari mo nang i-download ang iyong mga paboritong video.</translation>
    </message>
    <message id="loginSuccessMessage">
        <source>You have successfully logged in!</source>
        <translation>Matagumpay kang naka-log in!</translation>
    </message>
    <message id="minimizeToTrayOnClose">
        <source>Minimize To Tray On Close</source>
        <translation>I-minimize sa Tray Kapag Isinara</translation>
    </message>
    <message id="moreSetting">
        <source>More Setting</source>
        <translation>Iba Pang Setting</translation>
    </message>
    <message id="movedToTrash">
        <source>Moved to the trash</source>
        <translation>Inilipat sa basurahan</translation>
    </message>
    <message id="myFiles">
        <source>MY FILES</source>
        <translation>MGA FILE KO</translation>
    </message>
    <message id="nameOfCollection">
        <source>Collection name</source>
        <translation>Pangalan ng koleksyon</translation>
    </message>
    <message id="nameOfPlaylist">
        <source>Playlist name</source>
        <translation>Pangalan ng playlist</translation>
    </message>
    <message id="noBrowserProfiles">
        <source>No Firefox, Chromium or Chrome profile was found on this computer.</source>
        <translation>Walang nakitang profile ng Firefox, Chromium o Chrome sa computer na ito.</translation>
    </message>
    <message id="noRecentDownloads">
        <source>No recent downloads</source>
        <translation>Walang kamakailang download</translation>
    </message>
    <message id="notNow">
        <source>Not now</source>
        <translation>Hindi muna</translation>
    </message>
    <message id="notSecure">
        <source>Not secure</source>
        <translation>Hindi secure</translation>
    </message>
    <message id="notValidLink">
        <source>not a valid link</source>
        <translation>hindi wastong link</translation>
    </message>
    <message id="nowPlaying">
        <source>Playing now</source>
        <translation>Tumutugtog ngayon</translation>
    </message>
    <message id="open">
        <source>Open</source>
        <translation>Buksan</translation>
    </message>
    <message id="openDownloadFolder">
        <source>Open download folder</source>
        <translation>Buksan ang download folder</translation>
    </message>
    <message id="openInExternalPlayer">
        <source>Open in external player</source>
        <translation>Buksan sa panlabas na player</translation>
    </message>
    <message id="openWithAnotherApp">
        <source>Open %1 with another application?</source>
        <translation>Buksan ang %1 gamit ang ibang application?</translation>
    </message>
    <message id="pageStoppedWorking">
        <source>This page stopped working.</source>
        <translation>Tumigil sa paggana ang pahinang ito.</translation>
    </message>
    <message id="parallelFragments">
        <source>Parallel fragments</source>
        <translation>Sabay-sabay na fragment</translation>
    </message>
    <message id="paste">
        <source>Paste</source>
        <translation>I-paste</translation>
    </message>
    <message id="paused">
        <source>Paused</source>
        <translation>Naka-pause</translation>
    </message>
    <message id="permissionCamera">
        <source>%1 wants to use your camera.</source>
        <translation>Gustong gamitin ng %1 ang iyong camera.</translation>
    </message>
    <message id="permissionCameraMicrophone">
        <source>%1 wants to use your camera and microphone.</source>
        <translation>Gustong gamitin ng %1 ang iyong camera at mikropono.</translation>
    </message>
    <message id="permissionLocation">
        <source>%1 wants to know your location.</source>
        <translation>Gustong malaman ng %1 ang iyong lokasyon.</translation>
    </message>
    <message id="permissionMicrophone">
        <source>%1 wants to use your microphone.</source>
        <translation>Gustong gamitin ng %1 ang iyong mikropono.</translation>
    </message>
    <message id="permissionNotifications">
        <source>%1 wants to show notifications.</source>
        <translation>Gustong magpakita ng %1 ng mga notification.</translation>
    </message>
    <message id="permissionOther">
        <source>%1 asks for a permission.</source>
        <translation>Humihingi ng pahintulot ang %1.</translation>
    </message>
    <message id="permissionScreen">
        <source>%1 wants to see your screen.</source>
        <translation>Gustong makita ng %1 ang iyong screen.</translation>
    </message>
    <message id="placeHolderDownload">
        <source>Paste the video URL and choose the format to convert</source>
        <translation>I-paste ang URL ng video at piliin ang format na iko-convert</translation>
    </message>
    <message id="playerUnavailable">
        <source>The built-in player cannot start: %1</source>
        <translation>Hindi makapagsimula ang built-in na player: %1</translation>
    </message>
    <message id="playingList">
        <source>Playing list</source>
        <translation>Listahang tumutugtog</translation>
    </message>
    <message id="playlist">
        <source>Playlist</source>
        <translation>Playlist</translation>
    </message>
    <message id="popularSites">
        <source>Popular Sites</source>
        <translation>Mga Sikat na Site</translation>
    </message>
    <message id="prepare">
        <source>Prepare</source>
        <translation>Inihahanda</translation>
    </message>
    <message id="processing">
        <source>Processing</source>
        <translation>Pinoproseso</translation>
    </message>
    <message id="queued">
        <source>Queued</source>
        <translation>Nakapila</translation>
    </message>
    <message id="recentDownloaded">
        <source>Recent downloaded</source>
        <translation>Kamakailang na-download</translation>
    </message>
    <message id="recentDownloads">
        <source>Recent Downloads</source>
        <translation>Mga Kamakailang Download</translation>
    </message>
    <message id="reload">
        <source>Reload</source>
        <translation>I-reload</translation>
    </message>
    <message id="removedFromFolder">
        <source>Removed from the folder</source>
        <translation>Inalis sa folder</translation>
    </message>
    <message id="removeFromFolder">
        <source>Remove from this folder</source>
        <translation>Alisin sa folder na ito</translation>
    </message>
    <message id="rename">
        <source>Rename</source>
        <translation>Palitan ang pangalan</translation>
    </message>
    <message id="restored">
        <source>Restored</source>
        <translation>Naibalik</translation>
    </message>
    <message id="retry">
        <source>Retry</source>
        <translation>Subukan muli</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>Maghanap</translation>
    </message>
    <message id="searchOrEnterUrl">
        <source>Search or enter URL</source>
        <translation>Maghanap o ilagay ang URL</translation>
    </message>
    <message id="selectAll">
        <source>Select all</source>
        <translation>Piliin lahat</translation>
    </message>
    <message id="setting">
        <source>Setting</source>
        <translation>Mga Setting</translation>
    </message>
    <message id="share">
        <source>Share</source>
        <translation>Ibahagi</translation>
    </message>
    <message id="showFolder">
        <source>Show in Folder</source>
        <translation>Ipakita sa Folder</translation>
    </message>
    <message id="showPopup">
        <source>Show popup</source>
        <translation>Ipakita ang popup</translation>
    </message>
    <message id="signInForDownloads">
        <source>Sign-in for downloads</source>
        <translation>Pag-sign in para sa mga download</translation>
    </message>
    <message id="signInForDownloadsHint">
        <source>If signing in inside Tarnwick does not work, use the sign-in of your own browser or a cookie file exported from it.</source>
        <translation>Kung hindi gumana ang pag-sign in sa loob ng Tarnwick, gamitin ang sign-in ng sarili mong browser o isang cookie file na na-export mula roon.</translation>
    </message>
    <message id="signInImported">
        <source>Downloads now use this sign-in.</source>
        <translation>Ginagamit na ng mga download ang sign-in na ito.</translation>
    </message>
    <message id="signInUnavailable">
        <source>The built-in browser is not available, so signing in inside Tarnwick is not possible here. Your current cookie file stays as it is.</source>
        <translation>Hindi magagamit ang built-in na browser, kaya hindi posible ang pag-sign in sa loob ng Tarnwick dito. Mananatili ang kasalukuyan mong cookie file.</translation>
    </message>
    <message id="startAfterEnd">
        <source>The start must be before the end</source>
        <translation>Dapat nauuna ang simula sa dulo</translation>
    </message>
    <message id="startOfVideo">
        <source>Start of video</source>
        <translation>Simula ng video</translation>
    </message>
    <message id="system">
        <source>SYSTEM</source>
        <translation>SISTEMA</translation>
    </message>
    <message id="tarnwickVideoWillBeHere">
        <source>Tarnwick Video will be here</source>
        <translation>Dito lalabas ang video ng Tarnwick</translation>
    </message>
    <message id="textConfirmCloseWindow">
        <source>Would you like to close this window?</source>
        <translation>Gusto mo bang isara ang window na ito?</translation>
    </message>
    <message id="timeLeft">
        <source>%1 left</source>
        <translation>%1 na lang</translation>
    </message>
    <message id="total">
        <source>Total</source>
        <translation>Kabuuan</translation>
    </message>
    <message id="trimVideo">
        <source>Trim Video</source>
        <translation>I-trim ang Video</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <translation>I-undo</translation>
    </message>
    <message id="update">
        <source>Update</source>
        <translation>I-update</translation>
    </message>
    <message id="useBrowserSignIn">
        <source>Use the sign-in of my browser</source>
        <translation>Gamitin ang sign-in ng aking browser</translation>
    </message>
    <message id="useExternalPlayer">
        <source>Use External Player</source>
        <translation>Gumamit ng External na Player</translation>
    </message>
    <message id="video">
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message id="videoFormat">
        <source>Video format</source>
        <translation>Format ng video</translation>
    </message>
    <message id="videoQuality">
        <source>Video Quality</source>
        <translation>Kalidad ng Video</translation>
    </message>
    <message id="viewAll">
        <source>View All</source>
        <translation>Tingnan Lahat</translation>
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
        <translation>Proxy ng system</translation>
    </message>
    <message id="proxyNone">
        <source>No proxy</source>
        <translation>Walang proxy</translation>
    </message>
    <message id="proxyAddress">
        <source>Proxy address</source>
        <translation>Address ng proxy</translation>
    </message>
    <message id="proxyApply">
        <source>Apply</source>
        <translation>Ilapat</translation>
    </message>
    <message id="proxyHint">
        <source>Downloads and the browser go through this proxy (http, https or socks5).</source>
        <translation>Dumadaan sa proxy na ito ang mga download at ang browser (http, https o socks5).</translation>
    </message>
    <message id="proxyPasswordKept">
        <source>The proxy password is stored separately and never shown.</source>
        <translation>Hiwalay na iniimbak ang password ng proxy at hindi kailanman ipinapakita.</translation>
    </message>
    <message id="proxyErrorEmpty">
        <source>Enter the proxy's address.</source>
        <translation>Ilagay ang address ng proxy.</translation>
    </message>
    <message id="proxyErrorInvalid">
        <source>This is not a proxy address. Write it as scheme://host:port, for example http://proxy.example:8080.</source>
        <translation>Hindi ito address ng proxy. Isulat ito bilang scheme://host:port, halimbawa http://proxy.example:8080.</translation>
    </message>
    <message id="proxyErrorScheme">
        <source>A proxy address must start with http://, https:// or socks5:// (not %1).</source>
        <translation>Dapat magsimula ang address ng proxy sa http://, https:// o socks5:// (hindi %1).</translation>
    </message>
    <message id="signedInSites">
        <source>Signed-in sites</source>
        <translation>Mga site na naka-sign in</translation>
    </message>
    <message id="noSignedInSites">
        <source>No site is signed in.</source>
        <translation>Walang site na naka-sign in.</translation>
    </message>
    <message id="signOut">
        <source>Sign out</source>
        <translation>Mag-sign out</translation>
    </message>
    <message id="signInSitePlaceholder">
        <source>A site or a link, e.g. example.org</source>
        <translation>Isang site o link, hal. example.org</translation>
    </message>
    <message id="signInToSite">
        <source>Sign in</source>
        <translation>Mag-sign in</translation>
    </message>
    <message id="signInNoSite">
        <source>That does not name a site.</source>
        <translation>Hindi iyan pangalan ng site.</translation>
    </message>
    <message id="signInSiteHint">
        <source>Sign in on the page, then press Done.</source>
        <translation>Mag-sign in sa page, pagkatapos ay pindutin ang Tapos.</translation>
    </message>
    <message id="signInSiteNotYet">
        <source>Not signed in yet. Sign in on the page first.</source>
        <translation>Hindi pa naka-sign in. Mag-sign in muna sa page.</translation>
    </message>
    <message id="signInSiteDone">
        <source>Done</source>
        <translation>Tapos</translation>
    </message>
</context>
<context>
    <name>FinishNoticesAndFailures</name>
    <message id="failureNotFound">
        <source>The video was not found: it was removed, or the link is wrong. Check the link.</source>
        <translation>Hindi nakita ang video: inalis na ito o mali ang link. Suriin ang link.</translation>
    </message>
    <message id="failurePrivate">
        <source>This video is private. Sign in with an account that may watch it, then try again.</source>
        <translation>Pribado ang video na ito. Mag-sign in gamit ang account na may pahintulot na manood, saka subukan muli.</translation>
    </message>
    <message id="failureSignIn">
        <source>The site asks you to sign in or to confirm your age for this video. Sign in, then try again.</source>
        <translation>Hinihiling ng site na mag-sign in ka o kumpirmahin ang edad mo para sa video na ito. Mag-sign in, saka subukan muli.</translation>
    </message>
    <message id="failureGeoBlocked">
        <source>This video is blocked in your country. It cannot be downloaded from here.</source>
        <translation>Naka-block ang video na ito sa bansa mo. Hindi ito mada-download mula rito.</translation>
    </message>
    <message id="failureUnsupported">
        <source>This site or link is not supported. Try the link of the video's own page.</source>
        <translation>Hindi suportado ang site o link na ito. Subukan ang link ng mismong pahina ng video.</translation>
    </message>
    <message id="failureTooManyRequests">
        <source>The site refuses because too many requests were made. Wait a while, then try again.</source>
        <translation>Tumatanggi ang site dahil napakaraming kahilingan. Maghintay nang kaunti, saka subukan muli.</translation>
    </message>
    <message id="failureNoNetwork">
        <source>The site could not be reached. Check your internet connection, then try again.</source>
        <translation>Hindi maabot ang site. Suriin ang koneksyon mo sa internet, saka subukan muli.</translation>
    </message>
    <message id="failureDiskFull">
        <source>The disk is full. Free some space or choose another download folder, then try again.</source>
        <translation>Puno na ang disk. Magbakante ng espasyo o pumili ng ibang download folder, saka subukan muli.</translation>
    </message>
    <message id="failureFolderNotWritable">
        <source>The download folder cannot be written to. Choose another folder in the settings.</source>
        <translation>Hindi masulatan ang download folder. Pumili ng ibang folder sa mga setting.</translation>
    </message>
    <message id="failureToolMissing">
        <source>A tool Tarnwick needs (yt-dlp or ffmpeg) is missing. Fetch it from the About page.</source>
        <translation>Kulang ang isang tool na kailangan ng Tarnwick (yt-dlp o ffmpeg). Kunin ito mula sa pahinang About.</translation>
    </message>
    <message id="copyToolMessage">
        <source>Copy the tool's message</source>
        <translation>Kopyahin ang mensahe ng tool</translation>
    </message>
    <message id="noticeDownloadFinished">
        <source>Download finished</source>
        <translation>Tapos na ang download</translation>
    </message>
    <message id="noticeDownloadFailed">
        <source>Download failed</source>
        <translation>Nabigo ang download</translation>
    </message>
    <message id="noticeDownloadsFinished">
        <source>%1 downloads finished</source>
        <translation>Tapos na ang %1 download</translation>
    </message>
    <message id="noticeDownloadsFailedCount">
        <source>%1 of them failed</source>
        <translation>Nabigo: %1</translation>
    </message>
</context>
<context>
    <name>LinkLists</name>
    <message id="importLinks">
        <source>Import links</source>
        <translation>Mag-import ng mga link</translation>
    </message>
    <message id="textFiles">
        <source>Text files</source>
        <translation>Mga text file</translation>
    </message>
    <message id="linkLinesRefusedTitle">
        <source>Some lines are not links</source>
        <translation>May mga linyang hindi link</translation>
    </message>
    <message id="linkLinesRefused">
        <source>These lines of %1 hold no link and were not downloaded:</source>
        <translation>Ang mga linyang ito ng %1 ay walang link at hindi na-download:</translation>
    </message>
    <message id="lineNumber">
        <source>Line %1</source>
        <translation>Linya %1</translation>
    </message>
    <message id="linkFileUnreadable">
        <source>%1 could not be read.</source>
        <translation>Hindi mabasa ang %1.</translation>
    </message>
    <message id="closeNotice">
        <source>Close</source>
        <translation>Isara</translation>
    </message>
    <message id="alreadyDownloaded">
        <source>Already downloaded</source>
        <translation>Na-download na</translation>
    </message>
    <message id="alreadyDownloadedMessage">
        <source>“%1” is already in the library in this format.</source>
        <translation>Nasa library na ang “%1” sa format na ito.</translation>
    </message>
    <message id="openIt">
        <source>Open it</source>
        <translation>Buksan ito</translation>
    </message>
    <message id="downloadAgain">
        <source>Download again</source>
        <translation>I-download muli</translation>
    </message>
    <message id="skipDownloaded">
        <source>Skip what is already in the library</source>
        <translation>Laktawan ang nasa library na</translation>
    </message>
</context>
<context>
    <name>MediaExtrasForm</name>
    <message id="mediaExtras">
        <source>Subtitles, cover art and speed</source>
        <translation>Subtitle, cover art at bilis</translation>
    </message>
    <message id="subtitles">
        <source>Subtitles</source>
        <translation>Mga subtitle</translation>
    </message>
    <message id="subtitleLanguagesPlaceholder">
        <source>Languages, e.g. en, de or all</source>
        <translation>Mga wika, hal. en, de o all</translation>
    </message>
    <message id="subtitleLanguagesRefused">
        <source>Give language codes separated by commas, such as “en, de”, or “all”.</source>
        <translation>Maglagay ng mga language code na pinaghihiwalay ng kuwit, gaya ng “en, de”, o “all”.</translation>
    </message>
    <message id="autoSubtitles">
        <source>Automatic captions too</source>
        <translation>Pati ang mga awtomatikong caption</translation>
    </message>
    <message id="subtitlesBeside">
        <source>Save as files beside the media</source>
        <translation>I-save bilang mga file sa tabi ng media</translation>
    </message>
    <message id="subtitleFileFormat">
        <source>Subtitle files</source>
        <translation>Mga file ng subtitle</translation>
    </message>
    <message id="embedCover">
        <source>Embed the thumbnail as cover art</source>
        <translation>I-embed ang thumbnail bilang cover art</translation>
    </message>
    <message id="embedMetadata">
        <source>Write title, artist, date and description into the file</source>
        <translation>Isulat sa file ang pamagat, artist, petsa at paglalarawan</translation>
    </message>
    <message id="embedChapters">
        <source>Embed chapters</source>
        <translation>I-embed ang mga kabanata</translation>
    </message>
    <message id="codecPreference">
        <source>Codecs</source>
        <translation>Mga codec</translation>
    </message>
    <message id="codecCompatible">
        <source>Most compatible</source>
        <translation>Pinaka-compatible</translation>
    </message>
    <message id="codecBest">
        <source>Best quality</source>
        <translation>Pinakamahusay na kalidad</translation>
    </message>
    <message id="codecSmall">
        <source>Smallest file</source>
        <translation>Pinakamaliit na file</translation>
    </message>
    <message id="sponsorBlock">
        <source>SponsorBlock</source>
        <translation>SponsorBlock</translation>
    </message>
    <message id="sponsorBlockOff">
        <source>Off</source>
        <translation>Naka-off</translation>
    </message>
    <message id="sponsorBlockRemove">
        <source>Remove segments</source>
        <translation>Alisin ang mga segment</translation>
    </message>
    <message id="sponsorBlockMark">
        <source>Mark as chapters</source>
        <translation>Markahan bilang mga kabanata</translation>
    </message>
    <message id="sponsorBlockApi">
        <source>SponsorBlock server</source>
        <translation>Server ng SponsorBlock</translation>
    </message>
    <message id="sponsorBlockApiPlaceholder">
        <source>Empty: the public server</source>
        <translation>Walang laman: ang pampublikong server</translation>
    </message>
    <message id="sponsorBlockApiRefused">
        <source>Give an http or https address, or leave it empty for the public server.</source>
        <translation>Maglagay ng http o https na address, o iwanang walang laman para sa pampublikong server.</translation>
    </message>
    <message id="speedLimit">
        <source>Speed limit</source>
        <translation>Limitasyon sa bilis</translation>
    </message>
    <message id="speedLimitPlaceholder">
        <source>No limit (e.g. 500K or 2M)</source>
        <translation>Walang limitasyon (hal. 500K o 2M)</translation>
    </message>
    <message id="speedLimitRefused">
        <source>Give a speed in bytes a second, such as 500K or 2M, or leave it empty for no limit.</source>
        <translation>Maglagay ng bilis sa bytes bawat segundo, gaya ng 500K o 2M, o iwanang walang laman para walang limitasyon.</translation>
    </message>
    <message id="downloadAgainSetting">
        <source>Download again what is already in the library, without asking</source>
        <translation>I-download muli ang nasa library na, nang hindi nagtatanong</translation>
    </message>
    <message id="subtitlesWritten">
        <source>Subtitles: %1</source>
        <translation>Mga subtitle: %1</translation>
    </message>
    <message id="loginRequiredMessageSite">
        <source>You need to sign in to %1 to continue downloading.</source>
        <translation>Kailangan mong mag-sign in sa %1 para makapagpatuloy sa pag-download.</translation>
    </message>
    <message id="loginSuccessDetailsSite">
        <source>You are now signed in to %1. You can now download your favorite videos.</source>
        <translation>Naka-sign in ka na sa %1. Maaari mo nang i-download ang iyong mga paboritong video.</translation>
    </message>
</context>
<context>
    <name>StartupNotices</name>
    <message id="startupSettingsUnreadable">
        <source>%1. Tarnwick runs with the default settings and cannot keep changes.</source>
        <translation>%1. Gumagana ang Tarnwick gamit ang mga default na setting at hindi nito maitatabi ang mga pagbabago.</translation>
    </message>
    <message id="startupSettingsDamaged">
        <source>The settings file was damaged. It is kept as %1, and Tarnwick started with the default settings.</source>
        <translation>Sira ang file ng mga setting. Itinabi ito bilang %1, at nagsimula ang Tarnwick gamit ang mga default na setting.</translation>
    </message>
    <message id="startupDownloadFolderUnusable">
        <source>The download folder cannot be used. %1.</source>
        <translation>Hindi magagamit ang folder ng mga download. %1.</translation>
    </message>
    <message id="startupDownloadsGoToDefault">
        <source>Downloads go to %1 until you choose another folder.</source>
        <translation>Mapupunta ang mga download sa %1 hanggang pumili ka ng ibang folder.</translation>
    </message>
    <message id="startupDefaultFolderUnusable">
        <source>The default folder cannot be used either. %1.</source>
        <translation>Hindi rin magagamit ang default na folder. %1.</translation>
    </message>
    <message id="settingNotSaved">
        <source>%1. The change applies until Tarnwick closes.</source>
        <translation>%1. May bisa ang pagbabago hanggang isara ang Tarnwick.</translation>
    </message>
</context>
<context>
    <name>RowsAndMenus</name>
    <message id="confirmDelete">
        <source>Confirm delete</source>
        <translation>Kumpirmahin ang pagbura</translation>
    </message>
    <message id="deleteFileQuestion">
        <source>This file will be delete ?</source>
        <translation>Buburahin ang file na ito?</translation>
    </message>
    <message id="yes">
        <source>Yes</source>
        <translation>Oo</translation>
    </message>
    <message id="no">
        <source>No</source>
        <translation>Hindi</translation>
    </message>
</context>
</TS>
