<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Tarnwick</name>
    <message id="about">
        <source>About</source>
        <translation>About</translation>
    </message>
    <message id="addressRefused">
        <source>Tarnwick does not open %1: addresses.</source>
        <translation>Tarnwick does not open %1: addresses.</translation>
    </message>
    <message id="addToFolder">
        <source>Add to Folder</source>
        <translation>Add to Folder</translation>
    </message>
    <message id="allFiles">
        <source>All Files</source>
        <translation>All Files</translation>
    </message>
    <message id="allow">
        <source>Allow</source>
        <translation>Allow</translation>
    </message>
    <message id="anErrorHasOccurred">
        <source>An error has occurred</source>
        <translation>An error has occurred</translation>
    </message>
    <message id="audio">
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message id="audioFormat">
        <source>Audio format</source>
        <translation>Audio format</translation>
    </message>
    <message id="audioQuality">
        <source>Audio Quality</source>
        <translation>Audio Quality</translation>
    </message>
    <message id="browser">
        <source>Browser</source>
        <translation>Browser</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message id="cannotOpenFile">
        <source>No application opens this file</source>
        <translation>No application opens this file</translation>
    </message>
    <message id="cannotPlayFile">
        <source>This file cannot be played: %1</source>
        <translation>This file cannot be played: %1</translation>
    </message>
    <message id="cannotShowFolder">
        <source>The folder cannot be shown</source>
        <translation>The folder cannot be shown</translation>
    </message>
    <message id="cantResloveMediaSource">
        <source>Can't resolve media source</source>
        <translation>Can't resolve media source</translation>
    </message>
    <message id="collections">
        <source>Collections</source>
        <translation>Collections</translation>
    </message>
    <message id="confirm">
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
    <message id="continueLogin">
        <source>Continue</source>
        <translation>Continue</translation>
    </message>
    <message id="convertFrom">
        <source>Convert From</source>
        <translation>Convert From</translation>
    </message>
    <message id="convertTo">
        <source>Convert To</source>
        <translation>Convert To</translation>
    </message>
    <message id="copiedToClipboard">
        <source>Copied to clipboard</source>
        <translation>Copied to clipboard</translation>
    </message>
    <message id="copyUrl">
        <source>Copy Url</source>
        <translation>Copy Url</translation>
    </message>
    <message id="createFolder">
        <source>create</source>
        <translation>create</translation>
    </message>
    <message id="dark">
        <source>Dark</source>
        <translation>Dark</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message id="deleted">
        <source>Deleted</source>
        <translation>Deleted</translation>
    </message>
    <message id="deleteFilesToo">
        <source>Also delete its files (to the trash)</source>
        <translation>Also delete its files (to the trash)</translation>
    </message>
    <message id="deleteFolder">
        <source>Delete Folder</source>
        <translation>Delete Folder</translation>
    </message>
    <message id="deleteFolderMessage">
        <source>The folder and the folders inside it will be deleted. Its files stay in the library unless you tick the box below.</source>
        <translation>The folder and the folders inside it will be deleted. Its files stay in the library unless you tick the box below.</translation>
    </message>
    <message id="deny">
        <source>Deny</source>
        <translation>Deny</translation>
    </message>
    <message id="done">
        <source>Done</source>
        <translation>Done</translation>
    </message>
    <message id="download">
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message id="downloadAnyVideo">
        <source>You can download any video/audio!</source>
        <translation>You can download any video/audio!</translation>
    </message>
    <message id="downloadFailed">
        <source>%1 could not be downloaded.</source>
        <translation>%1 could not be downloaded.</translation>
    </message>
    <message id="downloadFormat">
        <source>Download Format</source>
        <translation>Download Format</translation>
    </message>
    <message id="downloadingContent">
        <source>Downloading Content</source>
        <translation>Downloading Content</translation>
    </message>
    <message id="downloadNow">
        <source>Download now!!</source>
        <translation>Download now!!</translation>
    </message>
    <message id="downloadOptions">
        <source>Download Options</source>
        <translation>Download Options</translation>
    </message>
    <message id="downloadPath">
        <source>Download path</source>
        <translation>Download path</translation>
    </message>
    <message id="downloadsAtOnce">
        <source>Downloads at once</source>
        <translation>Downloads at once</translation>
    </message>
    <message id="downloadSaved">
        <source>Saved to %1</source>
        <translation>Saved to %1</translation>
    </message>
    <message id="downloadSettings">
        <source>Download Settings</source>
        <translation>Download Settings</translation>
    </message>
    <message id="downloadSuccessful">
        <source>Download successful</source>
        <translation>Download successful</translation>
    </message>
    <message id="downloadThisContent">
        <source>Download this content</source>
        <translation>Download this content</translation>
    </message>
    <message id="endOfVideo">
        <source>End of video</source>
        <translation>End of video</translation>
    </message>
    <message id="error">
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message id="failed">
        <source>Failed</source>
        <translation>Failed</translation>
    </message>
    <message id="fetchTools">
        <source>Fetch</source>
        <translation>Fetch</translation>
    </message>
    <message id="fetchToolsQuestion">
        <source>Tarnwick needs a newer yt-dlp to download from most sites. Fetch it now?</source>
        <translation>Tarnwick needs a newer yt-dlp to download from most sites. Fetch it now?</translation>
    </message>
    <message id="fileCannotBeTrashed">
        <source>%1 could not be moved to the trash: %2</source>
        <translation>%1 could not be moved to the trash: %2</translation>
    </message>
    <message id="fileDoesNotExist">
        <source>File does not exist</source>
        <translation>File does not exist</translation>
    </message>
    <message id="fileStaysOutside">
        <source>%1 stays on disk: it is not in the download folder.</source>
        <translation>%1 stays on disk: it is not in the download folder.</translation>
    </message>
    <message id="fileStaysShared">
        <source>%1 stays on disk: another item of the library uses it.</source>
        <translation>%1 stays on disk: another item of the library uses it.</translation>
    </message>
    <message id="folderDeleted">
        <source>Folder deleted</source>
        <translation>Folder deleted</translation>
    </message>
    <message id="folderKeepsFiles">
        <source>%1 files stay on disk: they are outside the download folder, other items use them, or they could not be moved.</source>
        <translation>%1 files stay on disk: they are outside the download folder, other items use them, or they could not be moved.</translation>
    </message>
    <message id="folderNeedsName">
        <source>A folder needs a name</source>
        <translation>A folder needs a name</translation>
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
        <translation>Import a cookie file</translation>
    </message>
    <message id="includeSubtitles">
        <source>Include Subtitles</source>
        <translation>Include Subtitles</translation>
    </message>
    <message id="itemsStayInLibrary">
        <source>Their items stay in the library.</source>
        <translation>Their items stay in the library.</translation>
    </message>
    <message id="itemStaysInLibrary">
        <source>The item stays in the library.</source>
        <translation>The item stays in the library.</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message id="light">
        <source>Light</source>
        <translation>Light</translation>
    </message>
    <message id="loginNow">
        <source>Log in now</source>
        <translation>Log in now</translation>
    </message>
    <message id="loginReasons">
        <source>This may be due to video restrictions, private content, or IP blocking.</source>
        <translation>This may be due to video restrictions, private content, or IP blocking.</translation>
    </message>
    <message id="loginRequired">
        <source>Login Required</source>
        <translation>Login Required</translation>
    </message>
    <message id="loginRequiredMessage">
        <source>You need to log in to YouTube to continue downloading.</source>
        <translation>You need to log in to YouTube to continue downloading.</translation>
    </message>
    <message id="loginSuccess">
        <source>Login Success</source>
        <translation>Login Success</translation>
    </message>
    <message id="loginSuccessDetails">
        <source>You are now logged into your YouTube account. You can now download your favorite videos.</source>
        <translation>You are now logged into your YouTube account. You can now download your favorite videos.</translation>
    </message>
    <message id="loginSuccessMessage">
        <source>You have successfully logged in!</source>
        <translation>You have successfully logged in!</translation>
    </message>
    <message id="minimizeToTrayOnClose">
        <source>Minimize To Tray On Close</source>
        <translation>Minimize To Tray On Close</translation>
    </message>
    <message id="moreSetting">
        <source>More Setting</source>
        <translation>More Setting</translation>
    </message>
    <message id="movedToTrash">
        <source>Moved to the trash</source>
        <translation>Moved to the trash</translation>
    </message>
    <message id="myFiles">
        <source>MY FILES</source>
        <translation>MY FILES</translation>
    </message>
    <message id="nameOfCollection">
        <source>Collection name</source>
        <translation>Collection name</translation>
    </message>
    <message id="nameOfPlaylist">
        <source>Playlist name</source>
        <translation>Playlist name</translation>
    </message>
    <message id="noBrowserProfiles">
        <source>No Firefox, Chromium or Chrome profile was found on this computer.</source>
        <translation>No Firefox, Chromium or Chrome profile was found on this computer.</translation>
    </message>
    <message id="noRecentDownloads">
        <source>No recent downloads</source>
        <translation>No recent downloads</translation>
    </message>
    <message id="notNow">
        <source>Not now</source>
        <translation>Not now</translation>
    </message>
    <message id="notSecure">
        <source>Not secure</source>
        <translation>Not secure</translation>
    </message>
    <message id="notValidLink">
        <source>not a valid link</source>
        <translation>not a valid link</translation>
    </message>
    <message id="nowPlaying">
        <source>Playing now</source>
        <translation>Playing now</translation>
    </message>
    <message id="open">
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message id="openDownloadFolder">
        <source>Open download folder</source>
        <translation>Open download folder</translation>
    </message>
    <message id="openInExternalPlayer">
        <source>Open in external player</source>
        <translation>Open in external player</translation>
    </message>
    <message id="openWithAnotherApp">
        <source>Open %1 with another application?</source>
        <translation>Open %1 with another application?</translation>
    </message>
    <message id="pageStoppedWorking">
        <source>This page stopped working.</source>
        <translation>This page stopped working.</translation>
    </message>
    <message id="parallelFragments">
        <source>Parallel fragments</source>
        <translation>Parallel fragments</translation>
    </message>
    <message id="paste">
        <source>Paste</source>
        <translation>Paste</translation>
    </message>
    <message id="paused">
        <source>Paused</source>
        <translation>Paused</translation>
    </message>
    <message id="permissionCamera">
        <source>%1 wants to use your camera.</source>
        <translation>%1 wants to use your camera.</translation>
    </message>
    <message id="permissionCameraMicrophone">
        <source>%1 wants to use your camera and microphone.</source>
        <translation>%1 wants to use your camera and microphone.</translation>
    </message>
    <message id="permissionLocation">
        <source>%1 wants to know your location.</source>
        <translation>%1 wants to know your location.</translation>
    </message>
    <message id="permissionMicrophone">
        <source>%1 wants to use your microphone.</source>
        <translation>%1 wants to use your microphone.</translation>
    </message>
    <message id="permissionNotifications">
        <source>%1 wants to show notifications.</source>
        <translation>%1 wants to show notifications.</translation>
    </message>
    <message id="permissionOther">
        <source>%1 asks for a permission.</source>
        <translation>%1 asks for a permission.</translation>
    </message>
    <message id="permissionScreen">
        <source>%1 wants to see your screen.</source>
        <translation>%1 wants to see your screen.</translation>
    </message>
    <message id="placeHolderDownload">
        <source>Paste the video URL and choose the format to convert</source>
        <translation>Paste the video URL and choose the format to convert</translation>
    </message>
    <message id="playerUnavailable">
        <source>The built-in player cannot start: %1</source>
        <translation>The built-in player cannot start: %1</translation>
    </message>
    <message id="playingList">
        <source>Playing list</source>
        <translation>Playing list</translation>
    </message>
    <message id="playlist">
        <source>Playlist</source>
        <translation>Playlist</translation>
    </message>
    <message id="popularSites">
        <source>Popular Sites</source>
        <translation>Popular Sites</translation>
    </message>
    <message id="prepare">
        <source>Prepare</source>
        <translation>Prepare</translation>
    </message>
    <message id="processing">
        <source>Processing</source>
        <translation>Processing</translation>
    </message>
    <message id="queued">
        <source>Queued</source>
        <translation>Queued</translation>
    </message>
    <message id="recentDownloaded">
        <source>Recent downloaded</source>
        <translation>Recent downloaded</translation>
    </message>
    <message id="recentDownloads">
        <source>Recent Downloads</source>
        <translation>Recent Downloads</translation>
    </message>
    <message id="reload">
        <source>Reload</source>
        <translation>Reload</translation>
    </message>
    <message id="removedFromFolder">
        <source>Removed from the folder</source>
        <translation>Removed from the folder</translation>
    </message>
    <message id="removeFromFolder">
        <source>Remove from this folder</source>
        <translation>Remove from this folder</translation>
    </message>
    <message id="rename">
        <source>Rename</source>
        <translation>Rename</translation>
    </message>
    <message id="restored">
        <source>Restored</source>
        <translation>Restored</translation>
    </message>
    <message id="retry">
        <source>Retry</source>
        <translation>Retry</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message id="searchOrEnterUrl">
        <source>Search or enter URL</source>
        <translation>Search or enter URL</translation>
    </message>
    <message id="selectAll">
        <source>Select all</source>
        <translation>Select all</translation>
    </message>
    <message id="setting">
        <source>Setting</source>
        <translation>Setting</translation>
    </message>
    <message id="share">
        <source>Share</source>
        <translation>Share</translation>
    </message>
    <message id="showFolder">
        <source>Show in Folder</source>
        <translation>Show in Folder</translation>
    </message>
    <message id="showPopup">
        <source>Show popup</source>
        <translation>Show popup</translation>
    </message>
    <message id="signInForDownloads">
        <source>Sign-in for downloads</source>
        <translation>Sign-in for downloads</translation>
    </message>
    <message id="signInForDownloadsHint">
        <source>If signing in inside Tarnwick does not work, use the sign-in of your own browser or a cookie file exported from it.</source>
        <translation>If signing in inside Tarnwick does not work, use the sign-in of your own browser or a cookie file exported from it.</translation>
    </message>
    <message id="signInImported">
        <source>Downloads now use this sign-in.</source>
        <translation>Downloads now use this sign-in.</translation>
    </message>
    <message id="signInUnavailable">
        <source>The built-in browser is not available, so signing in inside Tarnwick is not possible here. Your current cookie file stays as it is.</source>
        <translation>The built-in browser is not available, so signing in inside Tarnwick is not possible here. Your current cookie file stays as it is.</translation>
    </message>
    <message id="startAfterEnd">
        <source>The start must be before the end</source>
        <translation>The start must be before the end</translation>
    </message>
    <message id="startOfVideo">
        <source>Start of video</source>
        <translation>Start of video</translation>
    </message>
    <message id="system">
        <source>SYSTEM</source>
        <translation>SYSTEM</translation>
    </message>
    <message id="tarnwickVideoWillBeHere">
        <source>Tarnwick Video will be here</source>
        <translation>Tarnwick Video will be here</translation>
    </message>
    <message id="textConfirmCloseWindow">
        <source>Would you like to close this window?</source>
        <translation>Would you like to close this window?</translation>
    </message>
    <message id="timeLeft">
        <source>%1 left</source>
        <translation>%1 left</translation>
    </message>
    <message id="total">
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message id="trimVideo">
        <source>Trim Video</source>
        <translation>Trim Video</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <translation>Undo</translation>
    </message>
    <message id="update">
        <source>Update</source>
        <translation>Update</translation>
    </message>
    <message id="useBrowserSignIn">
        <source>Use the sign-in of my browser</source>
        <translation>Use the sign-in of my browser</translation>
    </message>
    <message id="useExternalPlayer">
        <source>Use External Player</source>
        <translation>Use External Player</translation>
    </message>
    <message id="video">
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message id="videoFormat">
        <source>Video format</source>
        <translation>Video format</translation>
    </message>
    <message id="videoQuality">
        <source>Video Quality</source>
        <translation>Video Quality</translation>
    </message>
    <message id="viewAll">
        <source>View All</source>
        <translation>View All</translation>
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
        <translation>System proxy</translation>
    </message>
    <message id="proxyNone">
        <source>No proxy</source>
        <translation>No proxy</translation>
    </message>
    <message id="proxyAddress">
        <source>Proxy address</source>
        <translation>Proxy address</translation>
    </message>
    <message id="proxyApply">
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message id="proxyHint">
        <source>Downloads and the browser go through this proxy (http, https or socks5).</source>
        <translation>Downloads and the browser go through this proxy (http, https or socks5).</translation>
    </message>
    <message id="proxyPasswordKept">
        <source>The proxy password is stored separately and never shown.</source>
        <translation>The proxy password is stored separately and never shown.</translation>
    </message>
    <message id="proxyErrorEmpty">
        <source>Enter the proxy's address.</source>
        <translation>Enter the proxy's address.</translation>
    </message>
    <message id="proxyErrorInvalid">
        <source>This is not a proxy address. Write it as scheme://host:port, for example http://proxy.example:8080.</source>
        <translation>This is not a proxy address. Write it as scheme://host:port, for example http://proxy.example:8080.</translation>
    </message>
    <message id="proxyErrorScheme">
        <source>A proxy address must start with http://, https:// or socks5:// (not %1).</source>
        <translation>A proxy address must start with http://, https:// or socks5:// (not %1).</translation>
    </message>
    <message id="signedInSites">
        <source>Signed-in sites</source>
        <translation>Signed-in sites</translation>
    </message>
    <message id="noSignedInSites">
        <source>No site is signed in.</source>
        <translation>No site is signed in.</translation>
    </message>
    <message id="signOut">
        <source>Sign out</source>
        <translation>Sign out</translation>
    </message>
    <message id="signInSitePlaceholder">
        <source>A site or a link, e.g. example.org</source>
        <translation>A site or a link, e.g. example.org</translation>
    </message>
    <message id="signInToSite">
        <source>Sign in</source>
        <translation>Sign in</translation>
    </message>
    <message id="signInNoSite">
        <source>That does not name a site.</source>
        <translation>That does not name a site.</translation>
    </message>
    <message id="signInSiteHint">
        <source>Sign in on the page, then press Done.</source>
        <translation>Sign in on the page, then press Done.</translation>
    </message>
    <message id="signInSiteNotYet">
        <source>Not signed in yet. Sign in on the page first.</source>
        <translation>Not signed in yet. Sign in on the page first.</translation>
    </message>
    <message id="signInSiteDone">
        <source>Done</source>
        <translation>Done</translation>
    </message>
</context>
<context>
    <name>FinishNoticesAndFailures</name>
    <message id="failureNotFound">
        <source>The video was not found: it was removed, or the link is wrong. Check the link.</source>
        <translation>The video was not found: it was removed, or the link is wrong. Check the link.</translation>
    </message>
    <message id="failurePrivate">
        <source>This video is private. Sign in with an account that may watch it, then try again.</source>
        <translation>This video is private. Sign in with an account that may watch it, then try again.</translation>
    </message>
    <message id="failureSignIn">
        <source>The site asks you to sign in or to confirm your age for this video. Sign in, then try again.</source>
        <translation>The site asks you to sign in or to confirm your age for this video. Sign in, then try again.</translation>
    </message>
    <message id="failureGeoBlocked">
        <source>This video is blocked in your country. It cannot be downloaded from here.</source>
        <translation>This video is blocked in your country. It cannot be downloaded from here.</translation>
    </message>
    <message id="failureUnsupported">
        <source>This site or link is not supported. Try the link of the video's own page.</source>
        <translation>This site or link is not supported. Try the link of the video's own page.</translation>
    </message>
    <message id="failureTooManyRequests">
        <source>The site refuses because too many requests were made. Wait a while, then try again.</source>
        <translation>The site refuses because too many requests were made. Wait a while, then try again.</translation>
    </message>
    <message id="failureNoNetwork">
        <source>The site could not be reached. Check your internet connection, then try again.</source>
        <translation>The site could not be reached. Check your internet connection, then try again.</translation>
    </message>
    <message id="failureDiskFull">
        <source>The disk is full. Free some space or choose another download folder, then try again.</source>
        <translation>The disk is full. Free some space or choose another download folder, then try again.</translation>
    </message>
    <message id="failureFolderNotWritable">
        <source>The download folder cannot be written to. Choose another folder in the settings.</source>
        <translation>The download folder cannot be written to. Choose another folder in the settings.</translation>
    </message>
    <message id="failureToolMissing">
        <source>A tool Tarnwick needs (yt-dlp or ffmpeg) is missing. Fetch it from the About page.</source>
        <translation>A tool Tarnwick needs (yt-dlp or ffmpeg) is missing. Fetch it from the About page.</translation>
    </message>
    <message id="copyToolMessage">
        <source>Copy the tool's message</source>
        <translation>Copy the tool's message</translation>
    </message>
    <message id="noticeDownloadFinished">
        <source>Download finished</source>
        <translation>Download finished</translation>
    </message>
    <message id="noticeDownloadFailed">
        <source>Download failed</source>
        <translation>Download failed</translation>
    </message>
    <message id="noticeDownloadsFinished">
        <source>%1 downloads finished</source>
        <translation>%1 downloads finished</translation>
    </message>
    <message id="noticeDownloadsFailedCount">
        <source>%1 of them failed</source>
        <translation>%1 of them failed</translation>
    </message>
</context>
<context>
    <name>LinkLists</name>
    <message id="importLinks">
        <source>Import links</source>
        <translation>Import links</translation>
    </message>
    <message id="textFiles">
        <source>Text files</source>
        <translation>Text files</translation>
    </message>
    <message id="linkLinesRefusedTitle">
        <source>Some lines are not links</source>
        <translation>Some lines are not links</translation>
    </message>
    <message id="linkLinesRefused">
        <source>These lines of %1 hold no link and were not downloaded:</source>
        <translation>These lines of %1 hold no link and were not downloaded:</translation>
    </message>
    <message id="lineNumber">
        <source>Line %1</source>
        <translation>Line %1</translation>
    </message>
    <message id="linkFileUnreadable">
        <source>%1 could not be read.</source>
        <translation>%1 could not be read.</translation>
    </message>
    <message id="closeNotice">
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message id="alreadyDownloaded">
        <source>Already downloaded</source>
        <translation>Already downloaded</translation>
    </message>
    <message id="alreadyDownloadedMessage">
        <source>“%1” is already in the library in this format.</source>
        <translation>“%1” is already in the library in this format.</translation>
    </message>
    <message id="openIt">
        <source>Open it</source>
        <translation>Open it</translation>
    </message>
    <message id="downloadAgain">
        <source>Download again</source>
        <translation>Download again</translation>
    </message>
    <message id="skipDownloaded">
        <source>Skip what is already in the library</source>
        <translation>Skip what is already in the library</translation>
    </message>
</context>
<context>
    <name>MediaExtrasForm</name>
    <message id="mediaExtras">
        <source>Subtitles, cover art and speed</source>
        <translation>Subtitles, cover art and speed</translation>
    </message>
    <message id="subtitles">
        <source>Subtitles</source>
        <translation>Subtitles</translation>
    </message>
    <message id="subtitleLanguagesPlaceholder">
        <source>Languages, e.g. en, de or all</source>
        <translation>Languages, e.g. en, de or all</translation>
    </message>
    <message id="subtitleLanguagesRefused">
        <source>Give language codes separated by commas, such as “en, de”, or “all”.</source>
        <translation>Give language codes separated by commas, such as “en, de”, or “all”.</translation>
    </message>
    <message id="autoSubtitles">
        <source>Automatic captions too</source>
        <translation>Automatic captions too</translation>
    </message>
    <message id="subtitlesBeside">
        <source>Save as files beside the media</source>
        <translation>Save as files beside the media</translation>
    </message>
    <message id="subtitleFileFormat">
        <source>Subtitle files</source>
        <translation>Subtitle files</translation>
    </message>
    <message id="embedCover">
        <source>Embed the thumbnail as cover art</source>
        <translation>Embed the thumbnail as cover art</translation>
    </message>
    <message id="embedMetadata">
        <source>Write title, artist, date and description into the file</source>
        <translation>Write title, artist, date and description into the file</translation>
    </message>
    <message id="embedChapters">
        <source>Embed chapters</source>
        <translation>Embed chapters</translation>
    </message>
    <message id="codecPreference">
        <source>Codecs</source>
        <translation>Codecs</translation>
    </message>
    <message id="codecCompatible">
        <source>Most compatible</source>
        <translation>Most compatible</translation>
    </message>
    <message id="codecBest">
        <source>Best quality</source>
        <translation>Best quality</translation>
    </message>
    <message id="codecSmall">
        <source>Smallest file</source>
        <translation>Smallest file</translation>
    </message>
    <message id="sponsorBlock">
        <source>SponsorBlock</source>
        <translation>SponsorBlock</translation>
    </message>
    <message id="sponsorBlockOff">
        <source>Off</source>
        <translation>Off</translation>
    </message>
    <message id="sponsorBlockRemove">
        <source>Remove segments</source>
        <translation>Remove segments</translation>
    </message>
    <message id="sponsorBlockMark">
        <source>Mark as chapters</source>
        <translation>Mark as chapters</translation>
    </message>
    <message id="sponsorBlockApi">
        <source>SponsorBlock server</source>
        <translation>SponsorBlock server</translation>
    </message>
    <message id="sponsorBlockApiPlaceholder">
        <source>Empty: the public server</source>
        <translation>Empty: the public server</translation>
    </message>
    <message id="sponsorBlockApiRefused">
        <source>Give an http or https address, or leave it empty for the public server.</source>
        <translation>Give an http or https address, or leave it empty for the public server.</translation>
    </message>
    <message id="speedLimit">
        <source>Speed limit</source>
        <translation>Speed limit</translation>
    </message>
    <message id="speedLimitPlaceholder">
        <source>No limit (e.g. 500K or 2M)</source>
        <translation>No limit (e.g. 500K or 2M)</translation>
    </message>
    <message id="speedLimitRefused">
        <source>Give a speed in bytes a second, such as 500K or 2M, or leave it empty for no limit.</source>
        <translation>Give a speed in bytes a second, such as 500K or 2M, or leave it empty for no limit.</translation>
    </message>
    <message id="downloadAgainSetting">
        <source>Download again what is already in the library, without asking</source>
        <translation>Download again what is already in the library, without asking</translation>
    </message>
    <message id="subtitlesWritten">
        <source>Subtitles: %1</source>
        <translation>Subtitles: %1</translation>
    </message>
    <message id="loginRequiredMessageSite">
        <source>You need to sign in to %1 to continue downloading.</source>
        <translation>You need to sign in to %1 to continue downloading.</translation>
    </message>
    <message id="loginSuccessDetailsSite">
        <source>You are now signed in to %1. You can now download your favorite videos.</source>
        <translation>You are now signed in to %1. You can now download your favorite videos.</translation>
    </message>
</context>
<context>
    <name>StartupNotices</name>
    <message id="startupSettingsUnreadable">
        <source>%1. Tarnwick runs with the default settings and cannot keep changes.</source>
        <translation>%1. Tarnwick runs with the default settings and cannot keep changes.</translation>
    </message>
    <message id="startupSettingsDamaged">
        <source>The settings file was damaged. It is kept as %1, and Tarnwick started with the default settings.</source>
        <translation>The settings file was damaged. It is kept as %1, and Tarnwick started with the default settings.</translation>
    </message>
    <message id="startupDownloadFolderUnusable">
        <source>The download folder cannot be used. %1.</source>
        <translation>The download folder cannot be used. %1.</translation>
    </message>
    <message id="startupDownloadsGoToDefault">
        <source>Downloads go to %1 until you choose another folder.</source>
        <translation>Downloads go to %1 until you choose another folder.</translation>
    </message>
    <message id="startupDefaultFolderUnusable">
        <source>The default folder cannot be used either. %1.</source>
        <translation>The default folder cannot be used either. %1.</translation>
    </message>
    <message id="settingNotSaved">
        <source>%1. The change applies until Tarnwick closes.</source>
        <translation>%1. The change applies until Tarnwick closes.</translation>
    </message>
</context>
<context>
    <name>RowsAndMenus</name>
    <message id="confirmDelete">
        <source>Confirm delete</source>
        <translation>Confirm delete</translation>
    </message>
    <message id="deleteFileQuestion">
        <source>This file will be delete ?</source>
        <translation>This file will be delete ?</translation>
    </message>
    <message id="yes">
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message id="no">
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
</TS>
