<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>Tarnwick</name>
    <message id="about">
        <source>About</source>
        <translation>關於</translation>
    </message>
    <message id="addressRefused">
        <source>Tarnwick does not open %1: addresses.</source>
        <translation>Tarnwick 不開啟 %1: 位址。</translation>
    </message>
    <message id="addToFolder">
        <source>Add to Folder</source>
        <translation>新增至資料夾</translation>
    </message>
    <message id="allFiles">
        <source>All Files</source>
        <translation>所有檔案</translation>
    </message>
    <message id="allow">
        <source>Allow</source>
        <translation>允許</translation>
    </message>
    <message id="anErrorHasOccurred">
        <source>An error has occurred</source>
        <translation>發生錯誤</translation>
    </message>
    <message id="audio">
        <source>Audio</source>
        <translation>音訊</translation>
    </message>
    <message id="audioFormat">
        <source>Audio format</source>
        <translation>音訊格式</translation>
    </message>
    <message id="audioQuality">
        <source>Audio Quality</source>
        <translation>音訊品質</translation>
    </message>
    <message id="browser">
        <source>Browser</source>
        <translation>瀏覽器</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message id="cannotOpenFile">
        <source>No application opens this file</source>
        <translation>沒有可以開啟此檔案的應用程式</translation>
    </message>
    <message id="cannotPlayFile">
        <source>This file cannot be played: %1</source>
        <translation>無法播放此檔案：%1</translation>
    </message>
    <message id="cannotShowFolder">
        <source>The folder cannot be shown</source>
        <translation>無法顯示該資料夾</translation>
    </message>
    <message id="cantResloveMediaSource">
        <source>Can't resolve media source</source>
        <translation>無法解析媒體來源</translation>
    </message>
    <message id="collections">
        <source>Collections</source>
        <translation>收藏集</translation>
    </message>
    <message id="confirm">
        <source>Confirm</source>
        <translation>確認</translation>
    </message>
    <message id="continueLogin">
        <source>Continue</source>
        <translation>繼續</translation>
    </message>
    <message id="convertFrom">
        <source>Convert From</source>
        <translation>轉換自</translation>
    </message>
    <message id="convertTo">
        <source>Convert To</source>
        <translation>轉換為</translation>
    </message>
    <message id="copiedToClipboard">
        <source>Copied to clipboard</source>
        <translation>已複製到剪貼簿</translation>
    </message>
    <message id="copyUrl">
        <source>Copy Url</source>
        <translation>複製網址</translation>
    </message>
    <message id="createFolder">
        <source>create</source>
        <translation>建立</translation>
    </message>
    <message id="dark">
        <source>Dark</source>
        <translation>深色</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message id="deleted">
        <source>Deleted</source>
        <translation>已刪除</translation>
    </message>
    <message id="deleteFilesToo">
        <source>Also delete its files (to the trash)</source>
        <translation>同時刪除其中的檔案（移到資源回收筒）</translation>
    </message>
    <message id="deleteFolder">
        <source>Delete Folder</source>
        <translation>刪除資料夾</translation>
    </message>
    <message id="deleteFolderMessage">
        <source>The folder and the folders inside it will be deleted. Its files stay in the library unless you tick the box below.</source>
        <translation>將刪除此資料夾及其中的資料夾。除非勾選下方的方塊，否則其中的檔案仍保留在媒體庫中。</translation>
    </message>
    <message id="deny">
        <source>Deny</source>
        <translation>拒絕</translation>
    </message>
    <message id="done">
        <source>Done</source>
        <translation>已完成</translation>
    </message>
    <message id="download">
        <source>Download</source>
        <translation>下載</translation>
    </message>
    <message id="downloadAnyVideo">
        <source>You can download any video/audio!</source>
        <translation>您可以下載任何影片/音訊！</translation>
    </message>
    <message id="downloadFailed">
        <source>%1 could not be downloaded.</source>
        <translation>無法下載 %1。</translation>
    </message>
    <message id="downloadFormat">
        <source>Download Format</source>
        <translation>下載格式</translation>
    </message>
    <message id="downloadingContent">
        <source>Downloading Content</source>
        <translation>正在下載內容</translation>
    </message>
    <message id="downloadNow">
        <source>Download now!!</source>
        <translation>立即下載！！</translation>
    </message>
    <message id="downloadOptions">
        <source>Download Options</source>
        <translation>下載選項</translation>
    </message>
    <message id="downloadPath">
        <source>Download path</source>
        <translation>下載路徑</translation>
    </message>
    <message id="downloadsAtOnce">
        <source>Downloads at once</source>
        <translation>同時下載數</translation>
    </message>
    <message id="downloadSaved">
        <source>Saved to %1</source>
        <translation>已儲存至 %1</translation>
    </message>
    <message id="downloadSettings">
        <source>Download Settings</source>
        <translation>下載設定</translation>
    </message>
    <message id="downloadSuccessful">
        <source>Download successful</source>
        <translation>下載成功</translation>
    </message>
    <message id="downloadThisContent">
        <source>Download this content</source>
        <translation>下載此內容</translation>
    </message>
    <message id="endOfVideo">
        <source>End of video</source>
        <translation>影片結尾</translation>
    </message>
    <message id="error">
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message id="failed">
        <source>Failed</source>
        <translation>失敗</translation>
    </message>
    <message id="fetchTools">
        <source>Fetch</source>
        <translation>取得</translation>
    </message>
    <message id="fetchToolsQuestion">
        <source>Tarnwick needs a newer yt-dlp to download from most sites. Fetch it now?</source>
        <translation>Tarnwick 需要較新版本的 yt-dlp 才能從大多數網站下載。現在取得嗎？</translation>
    </message>
    <message id="fileCannotBeTrashed">
        <source>%1 could not be moved to the trash: %2</source>
        <translation>無法將 %1 移到資源回收筒：%2</translation>
    </message>
    <message id="fileDoesNotExist">
        <source>File does not exist</source>
        <translation>檔案不存在</translation>
    </message>
    <message id="fileStaysOutside">
        <source>%1 stays on disk: it is not in the download folder.</source>
        <translation>%1 仍保留在磁碟上：它不在下載資料夾中。</translation>
    </message>
    <message id="fileStaysShared">
        <source>%1 stays on disk: another item of the library uses it.</source>
        <translation>%1 仍保留在磁碟上：媒體庫中的另一個項目正在使用它。</translation>
    </message>
    <message id="folderDeleted">
        <source>Folder deleted</source>
        <translation>資料夾已刪除</translation>
    </message>
    <message id="folderKeepsFiles">
        <source>%1 files stay on disk: they are outside the download folder, other items use them, or they could not be moved.</source>
        <translation>%1 個檔案仍保留在磁碟上：它們不在下載資料夾中、被其他項目使用，或無法移動。</translation>
    </message>
    <message id="folderNeedsName">
        <source>A folder needs a name</source>
        <translation>資料夾需要名稱</translation>
    </message>
    <message id="format">
        <source>Format</source>
        <translation>格式</translation>
    </message>
    <message id="home">
        <source>Home</source>
        <translation>首頁</translation>
    </message>
    <message id="importCookieFile">
        <source>Import a cookie file</source>
        <translation>匯入 Cookie 檔案</translation>
    </message>
    <message id="includeSubtitles">
        <source>Include Subtitles</source>
        <translation>包含字幕</translation>
    </message>
    <message id="itemsStayInLibrary">
        <source>Their items stay in the library.</source>
        <translation>它們的項目仍保留在媒體庫中。</translation>
    </message>
    <message id="itemStaysInLibrary">
        <source>The item stays in the library.</source>
        <translation>該項目仍保留在媒體庫中。</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>語言</translation>
    </message>
    <message id="light">
        <source>Light</source>
        <translation>淺色</translation>
    </message>
    <message id="loginNow">
        <source>Log in now</source>
        <translation>立即登入</translation>
    </message>
    <message id="loginReasons">
        <source>This may be due to video restrictions, private content, or IP blocking.</source>
        <translation>這可能是因為影片受到限制、內容為私人或 IP 遭到封鎖。</translation>
    </message>
    <message id="loginRequired">
        <source>Login Required</source>
        <translation>需要登入</translation>
    </message>
    <message id="loginRequiredMessage">
        <source>You need to log in to YouTube to continue downloading.</source>
        <translation>您需要登入 YouTube 才能繼續下載。</translation>
    </message>
    <message id="loginSuccess">
        <source>Login Success</source>
        <translation>登入成功</translation>
    </message>
    <message id="loginSuccessDetails">
        <source>You are now logged into your YouTube account. You can now download your favorite videos.</source>
        <translation>您已登入 YouTube 帳戶，現在可以下載您喜愛的影片了。</translation>
    </message>
    <message id="loginSuccessMessage">
        <source>You have successfully logged in!</source>
        <translation>您已成功登入！</translation>
    </message>
    <message id="minimizeToTrayOnClose">
        <source>Minimize To Tray On Close</source>
        <translation>關閉時最小化至系統匣</translation>
    </message>
    <message id="moreSetting">
        <source>More Setting</source>
        <translation>更多設定</translation>
    </message>
    <message id="movedToTrash">
        <source>Moved to the trash</source>
        <translation>已移到資源回收筒</translation>
    </message>
    <message id="myFiles">
        <source>MY FILES</source>
        <translation>我的檔案</translation>
    </message>
    <message id="nameOfCollection">
        <source>Collection name</source>
        <translation>收藏集名稱</translation>
    </message>
    <message id="nameOfPlaylist">
        <source>Playlist name</source>
        <translation>播放清單名稱</translation>
    </message>
    <message id="noBrowserProfiles">
        <source>No Firefox, Chromium or Chrome profile was found on this computer.</source>
        <translation>在這部電腦上找不到 Firefox、Chromium 或 Chrome 設定檔。</translation>
    </message>
    <message id="noRecentDownloads">
        <source>No recent downloads</source>
        <translation>沒有最近的下載</translation>
    </message>
    <message id="notNow">
        <source>Not now</source>
        <translation>以後再說</translation>
    </message>
    <message id="notSecure">
        <source>Not secure</source>
        <translation>不安全</translation>
    </message>
    <message id="notValidLink">
        <source>not a valid link</source>
        <translation>不是有效的連結</translation>
    </message>
    <message id="nowPlaying">
        <source>Playing now</source>
        <translation>正在播放</translation>
    </message>
    <message id="open">
        <source>Open</source>
        <translation>開啟</translation>
    </message>
    <message id="openDownloadFolder">
        <source>Open download folder</source>
        <translation>開啟下載資料夾</translation>
    </message>
    <message id="openInExternalPlayer">
        <source>Open in external player</source>
        <translation>在外部播放器中開啟</translation>
    </message>
    <message id="openWithAnotherApp">
        <source>Open %1 with another application?</source>
        <translation>要用其他應用程式開啟 %1 嗎？</translation>
    </message>
    <message id="pageStoppedWorking">
        <source>This page stopped working.</source>
        <translation>此頁面已停止運作。</translation>
    </message>
    <message id="parallelFragments">
        <source>Parallel fragments</source>
        <translation>平行分段數</translation>
    </message>
    <message id="paste">
        <source>Paste</source>
        <translation>貼上</translation>
    </message>
    <message id="paused">
        <source>Paused</source>
        <translation>已暫停</translation>
    </message>
    <message id="permissionCamera">
        <source>%1 wants to use your camera.</source>
        <translation>%1 想要使用你的攝影機。</translation>
    </message>
    <message id="permissionCameraMicrophone">
        <source>%1 wants to use your camera and microphone.</source>
        <translation>%1 想要使用你的攝影機和麥克風。</translation>
    </message>
    <message id="permissionLocation">
        <source>%1 wants to know your location.</source>
        <translation>%1 想要取得你的位置。</translation>
    </message>
    <message id="permissionMicrophone">
        <source>%1 wants to use your microphone.</source>
        <translation>%1 想要使用你的麥克風。</translation>
    </message>
    <message id="permissionNotifications">
        <source>%1 wants to show notifications.</source>
        <translation>%1 想要顯示通知。</translation>
    </message>
    <message id="permissionOther">
        <source>%1 asks for a permission.</source>
        <translation>%1 要求一項權限。</translation>
    </message>
    <message id="permissionScreen">
        <source>%1 wants to see your screen.</source>
        <translation>%1 想要查看你的螢幕。</translation>
    </message>
    <message id="placeHolderDownload">
        <source>Paste the video URL and choose the format to convert</source>
        <translation>貼上影片網址並選擇要轉換的格式</translation>
    </message>
    <message id="playerUnavailable">
        <source>The built-in player cannot start: %1</source>
        <translation>內建播放器無法啟動：%1</translation>
    </message>
    <message id="playingList">
        <source>Playing list</source>
        <translation>播放佇列</translation>
    </message>
    <message id="playlist">
        <source>Playlist</source>
        <translation>播放清單</translation>
    </message>
    <message id="popularSites">
        <source>Popular Sites</source>
        <translation>熱門網站</translation>
    </message>
    <message id="prepare">
        <source>Prepare</source>
        <translation>準備中</translation>
    </message>
    <message id="processing">
        <source>Processing</source>
        <translation>處理中</translation>
    </message>
    <message id="queued">
        <source>Queued</source>
        <translation>排隊中</translation>
    </message>
    <message id="recentDownloaded">
        <source>Recent downloaded</source>
        <translation>最近已下載</translation>
    </message>
    <message id="recentDownloads">
        <source>Recent Downloads</source>
        <translation>最近下載</translation>
    </message>
    <message id="reload">
        <source>Reload</source>
        <translation>重新載入</translation>
    </message>
    <message id="removedFromFolder">
        <source>Removed from the folder</source>
        <translation>已從資料夾中移除</translation>
    </message>
    <message id="removeFromFolder">
        <source>Remove from this folder</source>
        <translation>從此資料夾中移除</translation>
    </message>
    <message id="rename">
        <source>Rename</source>
        <translation>重新命名</translation>
    </message>
    <message id="restored">
        <source>Restored</source>
        <translation>已還原</translation>
    </message>
    <message id="retry">
        <source>Retry</source>
        <translation>重試</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>搜尋</translation>
    </message>
    <message id="searchOrEnterUrl">
        <source>Search or enter URL</source>
        <translation>搜尋或輸入網址</translation>
    </message>
    <message id="selectAll">
        <source>Select all</source>
        <translation>全選</translation>
    </message>
    <message id="setting">
        <source>Setting</source>
        <translation>設定</translation>
    </message>
    <message id="share">
        <source>Share</source>
        <translation>分享</translation>
    </message>
    <message id="showFolder">
        <source>Show in Folder</source>
        <translation>在資料夾中顯示</translation>
    </message>
    <message id="showPopup">
        <source>Show popup</source>
        <translation>顯示彈出視窗</translation>
    </message>
    <message id="signInForDownloads">
        <source>Sign-in for downloads</source>
        <translation>用於下載的登入</translation>
    </message>
    <message id="signInForDownloadsHint">
        <source>If signing in inside Tarnwick does not work, use the sign-in of your own browser or a cookie file exported from it.</source>
        <translation>如果在 Tarnwick 內無法登入，請使用你自己瀏覽器的登入或從中匯出的 Cookie 檔案。</translation>
    </message>
    <message id="signInImported">
        <source>Downloads now use this sign-in.</source>
        <translation>下載現在使用此登入。</translation>
    </message>
    <message id="signInUnavailable">
        <source>The built-in browser is not available, so signing in inside Tarnwick is not possible here. Your current cookie file stays as it is.</source>
        <translation>內建瀏覽器無法使用，因此無法在此於 Tarnwick 內登入。目前的 Cookie 檔案保持不變。</translation>
    </message>
    <message id="startAfterEnd">
        <source>The start must be before the end</source>
        <translation>開始時間必須早於結束時間</translation>
    </message>
    <message id="startOfVideo">
        <source>Start of video</source>
        <translation>影片開頭</translation>
    </message>
    <message id="system">
        <source>SYSTEM</source>
        <translation>系統</translation>
    </message>
    <message id="tarnwickVideoWillBeHere">
        <source>Tarnwick Video will be here</source>
        <translation>Tarnwick 影片將顯示在這裡</translation>
    </message>
    <message id="textConfirmCloseWindow">
        <source>Would you like to close this window?</source>
        <translation>確定要關閉此視窗嗎？</translation>
    </message>
    <message id="timeLeft">
        <source>%1 left</source>
        <translation>剩餘 %1</translation>
    </message>
    <message id="total">
        <source>Total</source>
        <translation>總計</translation>
    </message>
    <message id="trimVideo">
        <source>Trim Video</source>
        <translation>修剪影片</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <translation>復原</translation>
    </message>
    <message id="update">
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message id="useBrowserSignIn">
        <source>Use the sign-in of my browser</source>
        <translation>使用我的瀏覽器的登入</translation>
    </message>
    <message id="useExternalPlayer">
        <source>Use External Player</source>
        <translation>使用外部播放器</translation>
    </message>
    <message id="video">
        <source>Video</source>
        <translation>影片</translation>
    </message>
    <message id="videoFormat">
        <source>Video format</source>
        <translation>影片格式</translation>
    </message>
    <message id="videoQuality">
        <source>Video Quality</source>
        <translation>影片畫質</translation>
    </message>
    <message id="viewAll">
        <source>View All</source>
        <translation>檢視全部</translation>
    </message>
</context>
<context>
    <name>Network</name>
    <message id="proxy">
        <source>Proxy</source>
        <translation>代理伺服器</translation>
    </message>
    <message id="proxySystem">
        <source>System proxy</source>
        <translation>系統代理伺服器</translation>
    </message>
    <message id="proxyNone">
        <source>No proxy</source>
        <translation>不使用代理伺服器</translation>
    </message>
    <message id="proxyAddress">
        <source>Proxy address</source>
        <translation>代理伺服器位址</translation>
    </message>
    <message id="proxyApply">
        <source>Apply</source>
        <translation>套用</translation>
    </message>
    <message id="proxyHint">
        <source>Downloads and the browser go through this proxy (http, https or socks5).</source>
        <translation>下載和瀏覽器都會經過此代理伺服器（http、https 或 socks5）。</translation>
    </message>
    <message id="proxyPasswordKept">
        <source>The proxy password is stored separately and never shown.</source>
        <translation>代理伺服器密碼會另外保存，絕不顯示。</translation>
    </message>
    <message id="proxyErrorEmpty">
        <source>Enter the proxy's address.</source>
        <translation>請輸入代理伺服器位址。</translation>
    </message>
    <message id="proxyErrorInvalid">
        <source>This is not a proxy address. Write it as scheme://host:port, for example http://proxy.example:8080.</source>
        <translation>這不是代理伺服器位址。請寫成 scheme://host:port，例如 http://proxy.example:8080。</translation>
    </message>
    <message id="proxyErrorScheme">
        <source>A proxy address must start with http://, https:// or socks5:// (not %1).</source>
        <translation>代理伺服器位址必須以 http://、https:// 或 socks5:// 開頭（而非 %1）。</translation>
    </message>
    <message id="signedInSites">
        <source>Signed-in sites</source>
        <translation>已登入的網站</translation>
    </message>
    <message id="noSignedInSites">
        <source>No site is signed in.</source>
        <translation>沒有已登入的網站。</translation>
    </message>
    <message id="signOut">
        <source>Sign out</source>
        <translation>登出</translation>
    </message>
    <message id="signInSitePlaceholder">
        <source>A site or a link, e.g. example.org</source>
        <translation>網站或連結，例如 example.org</translation>
    </message>
    <message id="signInToSite">
        <source>Sign in</source>
        <translation>登入</translation>
    </message>
    <message id="signInNoSite">
        <source>That does not name a site.</source>
        <translation>這不是一個網站。</translation>
    </message>
    <message id="signInSiteHint">
        <source>Sign in on the page, then press Done.</source>
        <translation>請在頁面上登入，然後按「完成」。</translation>
    </message>
    <message id="signInSiteNotYet">
        <source>Not signed in yet. Sign in on the page first.</source>
        <translation>尚未登入。請先在頁面上登入。</translation>
    </message>
    <message id="signInSiteDone">
        <source>Done</source>
        <translation>完成</translation>
    </message>
</context>
<context>
    <name>FinishNoticesAndFailures</name>
    <message id="failureNotFound">
        <source>The video was not found: it was removed, or the link is wrong. Check the link.</source>
        <translation>找不到影片：影片已被刪除或連結有誤。請檢查連結。</translation>
    </message>
    <message id="failurePrivate">
        <source>This video is private. Sign in with an account that may watch it, then try again.</source>
        <translation>這是私人影片。請用有權觀看的帳號登入，然後再試一次。</translation>
    </message>
    <message id="failureSignIn">
        <source>The site asks you to sign in or to confirm your age for this video. Sign in, then try again.</source>
        <translation>該網站要求登入或確認年齡才能觀看此影片。請登入，然後再試一次。</translation>
    </message>
    <message id="failureGeoBlocked">
        <source>This video is blocked in your country. It cannot be downloaded from here.</source>
        <translation>此影片在您所在的國家/地區遭到封鎖，無法從這裡下載。</translation>
    </message>
    <message id="failureUnsupported">
        <source>This site or link is not supported. Try the link of the video's own page.</source>
        <translation>不支援此網站或連結。請嘗試影片所在頁面本身的連結。</translation>
    </message>
    <message id="failureTooManyRequests">
        <source>The site refuses because too many requests were made. Wait a while, then try again.</source>
        <translation>要求過多，網站拒絕了下載。請稍候片刻，然後再試一次。</translation>
    </message>
    <message id="failureNoNetwork">
        <source>The site could not be reached. Check your internet connection, then try again.</source>
        <translation>無法連線到網站。請檢查網路連線，然後再試一次。</translation>
    </message>
    <message id="failureDiskFull">
        <source>The disk is full. Free some space or choose another download folder, then try again.</source>
        <translation>磁碟已滿。請釋放空間或選擇其他下載資料夾，然後再試一次。</translation>
    </message>
    <message id="failureFolderNotWritable">
        <source>The download folder cannot be written to. Choose another folder in the settings.</source>
        <translation>無法寫入下載資料夾。請在設定中選擇其他資料夾。</translation>
    </message>
    <message id="failureToolMissing">
        <source>A tool Tarnwick needs (yt-dlp or ffmpeg) is missing. Fetch it from the About page.</source>
        <translation>缺少 Tarnwick 需要的工具（yt-dlp 或 ffmpeg）。請在「關於」頁面取得。</translation>
    </message>
    <message id="copyToolMessage">
        <source>Copy the tool's message</source>
        <translation>複製工具的訊息</translation>
    </message>
    <message id="noticeDownloadFinished">
        <source>Download finished</source>
        <translation>下載完成</translation>
    </message>
    <message id="noticeDownloadFailed">
        <source>Download failed</source>
        <translation>下載失敗</translation>
    </message>
    <message id="noticeDownloadsFinished">
        <source>%1 downloads finished</source>
        <translation>已完成 %1 個下載</translation>
    </message>
    <message id="noticeDownloadsFailedCount">
        <source>%1 of them failed</source>
        <translation>其中 %1 個失敗</translation>
    </message>
</context>
<context>
    <name>LinkLists</name>
    <message id="importLinks">
        <source>Import links</source>
        <translation>匯入連結</translation>
    </message>
    <message id="textFiles">
        <source>Text files</source>
        <translation>文字檔</translation>
    </message>
    <message id="linkLinesRefusedTitle">
        <source>Some lines are not links</source>
        <translation>有些行不是連結</translation>
    </message>
    <message id="linkLinesRefused">
        <source>These lines of %1 hold no link and were not downloaded:</source>
        <translation>%1 中的以下各行不含連結，未下載：</translation>
    </message>
    <message id="lineNumber">
        <source>Line %1</source>
        <translation>第 %1 行</translation>
    </message>
    <message id="linkFileUnreadable">
        <source>%1 could not be read.</source>
        <translation>無法讀取 %1。</translation>
    </message>
    <message id="closeNotice">
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message id="alreadyDownloaded">
        <source>Already downloaded</source>
        <translation>已下載</translation>
    </message>
    <message id="alreadyDownloadedMessage">
        <source>“%1” is already in the library in this format.</source>
        <translation>「%1」已以此格式存在於媒體庫中。</translation>
    </message>
    <message id="openIt">
        <source>Open it</source>
        <translation>開啟</translation>
    </message>
    <message id="downloadAgain">
        <source>Download again</source>
        <translation>重新下載</translation>
    </message>
    <message id="skipDownloaded">
        <source>Skip what is already in the library</source>
        <translation>略過媒體庫中已有的內容</translation>
    </message>
</context>
<context>
    <name>MediaExtrasForm</name>
    <message id="mediaExtras">
        <source>Subtitles, cover art and speed</source>
        <translation>字幕、封面和速度</translation>
    </message>
    <message id="subtitles">
        <source>Subtitles</source>
        <translation>字幕</translation>
    </message>
    <message id="subtitleLanguagesPlaceholder">
        <source>Languages, e.g. en, de or all</source>
        <translation>語言，例如 en, de 或 all</translation>
    </message>
    <message id="subtitleLanguagesRefused">
        <source>Give language codes separated by commas, such as “en, de”, or “all”.</source>
        <translation>請輸入以逗號分隔的語言代碼，例如「en, de」或「all」。</translation>
    </message>
    <message id="autoSubtitles">
        <source>Automatic captions too</source>
        <translation>同時包含自動產生的字幕</translation>
    </message>
    <message id="subtitlesBeside">
        <source>Save as files beside the media</source>
        <translation>以獨立檔案儲存在媒體檔案旁</translation>
    </message>
    <message id="subtitleFileFormat">
        <source>Subtitle files</source>
        <translation>字幕檔案</translation>
    </message>
    <message id="embedCover">
        <source>Embed the thumbnail as cover art</source>
        <translation>將縮圖內嵌為封面</translation>
    </message>
    <message id="embedMetadata">
        <source>Write title, artist, date and description into the file</source>
        <translation>將標題、演出者、日期和說明寫入檔案</translation>
    </message>
    <message id="embedChapters">
        <source>Embed chapters</source>
        <translation>內嵌章節</translation>
    </message>
    <message id="codecPreference">
        <source>Codecs</source>
        <translation>編解碼器</translation>
    </message>
    <message id="codecCompatible">
        <source>Most compatible</source>
        <translation>相容性最佳</translation>
    </message>
    <message id="codecBest">
        <source>Best quality</source>
        <translation>品質最佳</translation>
    </message>
    <message id="codecSmall">
        <source>Smallest file</source>
        <translation>檔案最小</translation>
    </message>
    <message id="sponsorBlock">
        <source>SponsorBlock</source>
        <translation>SponsorBlock</translation>
    </message>
    <message id="sponsorBlockOff">
        <source>Off</source>
        <translation>關閉</translation>
    </message>
    <message id="sponsorBlockRemove">
        <source>Remove segments</source>
        <translation>移除片段</translation>
    </message>
    <message id="sponsorBlockMark">
        <source>Mark as chapters</source>
        <translation>標記為章節</translation>
    </message>
    <message id="sponsorBlockApi">
        <source>SponsorBlock server</source>
        <translation>SponsorBlock 伺服器</translation>
    </message>
    <message id="sponsorBlockApiPlaceholder">
        <source>Empty: the public server</source>
        <translation>留空：使用公開伺服器</translation>
    </message>
    <message id="sponsorBlockApiRefused">
        <source>Give an http or https address, or leave it empty for the public server.</source>
        <translation>請輸入 http 或 https 位址，或留空以使用公開伺服器。</translation>
    </message>
    <message id="speedLimit">
        <source>Speed limit</source>
        <translation>限速</translation>
    </message>
    <message id="speedLimitPlaceholder">
        <source>No limit (e.g. 500K or 2M)</source>
        <translation>不限速（例如 500K 或 2M）</translation>
    </message>
    <message id="speedLimitRefused">
        <source>Give a speed in bytes a second, such as 500K or 2M, or leave it empty for no limit.</source>
        <translation>請輸入以位元組/秒為單位的速度，例如 500K 或 2M，或留空表示不限速。</translation>
    </message>
    <message id="downloadAgainSetting">
        <source>Download again what is already in the library, without asking</source>
        <translation>不詢問，直接重新下載媒體庫中已有的內容</translation>
    </message>
    <message id="subtitlesWritten">
        <source>Subtitles: %1</source>
        <translation>字幕：%1</translation>
    </message>
    <message id="loginRequiredMessageSite">
        <source>You need to sign in to %1 to continue downloading.</source>
        <translation>您需要登入 %1 才能繼續下載。</translation>
    </message>
    <message id="loginSuccessDetailsSite">
        <source>You are now signed in to %1. You can now download your favorite videos.</source>
        <translation>您已登入 %1，現在可以下載您喜愛的影片了。</translation>
    </message>
</context>
<context>
    <name>StartupNotices</name>
    <message id="startupSettingsUnreadable">
        <source>%1. Tarnwick runs with the default settings and cannot keep changes.</source>
        <translation>%1。Tarnwick 正以預設設定執行，無法儲存變更。</translation>
    </message>
    <message id="startupSettingsDamaged">
        <source>The settings file was damaged. It is kept as %1, and Tarnwick started with the default settings.</source>
        <translation>設定檔已損毀。已保留為 %1，Tarnwick 已使用預設設定啟動。</translation>
    </message>
    <message id="startupDownloadFolderUnusable">
        <source>The download folder cannot be used. %1.</source>
        <translation>無法使用下載資料夾。%1。</translation>
    </message>
    <message id="startupDownloadsGoToDefault">
        <source>Downloads go to %1 until you choose another folder.</source>
        <translation>在你選擇其他資料夾之前，下載內容會儲存到 %1。</translation>
    </message>
    <message id="startupDefaultFolderUnusable">
        <source>The default folder cannot be used either. %1.</source>
        <translation>預設資料夾也無法使用。%1。</translation>
    </message>
    <message id="settingNotSaved">
        <source>%1. The change applies until Tarnwick closes.</source>
        <translation>%1。此變更在 Tarnwick 關閉前有效。</translation>
    </message>
</context>
<context>
    <name>RowsAndMenus</name>
    <message id="confirmDelete">
        <source>Confirm delete</source>
        <translation>確認刪除</translation>
    </message>
    <message id="deleteFileQuestion">
        <source>This file will be delete ?</source>
        <translation>將刪除此檔案？</translation>
    </message>
    <message id="yes">
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message id="no">
        <source>No</source>
        <translation>否</translation>
    </message>
</context>
</TS>
