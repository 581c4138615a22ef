<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>Tarnwick</name>
    <message id="about">
        <source>About</source>
        <translation>アプリについて</translation>
    </message>
    <message id="addressRefused">
        <source>Tarnwick does not open %1: addresses.</source>
        <translation>Tarnwick は %1: のアドレスを開きません。</translation>
    </message>
    <message id="addToFolder">
        <source>Add to Folder</source>
        <translation>フォルダーに追加</translation>
    </message>
    <message id="allFiles">
        <source>All Files</source>
        <translation>すべてのファイル</translation>
    </message>
    <message id="allow">
        <source>Allow</source>
        <translation>許可</translation>
    </message>
    <message id="anErrorHasOccurred">
        <source>An error has occurred</source>
        <translation>エラーが発生しました</translation>
    </message>
    <message id="audio">
        <source>Audio</source>
        <translation>音声</translation>
    </message>
    <message id="audioFormat">
        <source>Audio format</source>
        <translation>音声形式</translation>
    </message>
    <message id="audioQuality">
        <source>Audio Quality</source>
        <translation>音質</translation>
    </message>
    <message id="browser">
        <source>Browser</source>
        <translation>ブラウザー</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message id="cannotOpenFile">
        <source>No application opens this file</source>
        <translation>このファイルを開けるアプリケーションがありません</translation>
    </message>
    <message id="cannotPlayFile">
        <source>This file cannot be played: %1</source>
        <translation>このファイルは再生できません: %1</translation>
    </message>
    <message id="cannotShowFolder">
        <source>The folder cannot be shown</source>
        <translation>フォルダーを表示できません</translation>
    </message>
    <message id="cantResloveMediaSource">
        <source>Can't resolve media source</source>
        <translation>メディアソースを解決できません</translation>
    </message>
    <message id="collections">
        <source>Collections</source>
        <translation>コレクション</translation>
    </message>
    <message id="confirm">
        <source>Confirm</source>
        <translation>確認</translation>
    </message>
    <message id="continueLogin">
        <source>Continue</source>
        <translation>続行</translation>
    </message>
    <message id="convertFrom">
        <source>Convert From</source>
        <translation>変換元</translation>
    </message>
    <message id="convertTo">
        <source>Convert To</source>
        <translation>変換先</translation>
    </message>
    <message id="copiedToClipboard">
        <source>Copied to clipboard</source>
        <translation>クリップボードにコピーしました</translation>
    </message>
    <message id="copyUrl">
        <source>Copy Url</source>
        <translation>URL をコピー</translation>
    </message>
    <message id="createFolder">
        <source>create</source>
        <translation>作成</translation>
    </message>
    <message id="dark">
        <source>Dark</source>
        <translation>ダーク</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message id="deleted">
        <source>Deleted</source>
        <translation>削除しました</translation>
    </message>
    <message id="deleteFilesToo">
        <source>Also delete its files (to the trash)</source>
        <translation>ファイルも削除する（ごみ箱へ）</translation>
    </message>
    <message id="deleteFolder">
        <source>Delete Folder</source>
        <translation>フォルダーを削除</translation>
    </message>
    <message id="deleteFolderMessage">
        <source>The folder and the folders inside it will be deleted. Its files stay in the library unless you tick the box below.</source>
        <translation>このフォルダーと、その中のフォルダーが削除されます。下のボックスにチェックを入れない限り、ファイルはライブラリに残ります。</translation>
    </message>
    <message id="deny">
        <source>Deny</source>
        <translation>拒否</translation>
    </message>
    <message id="done">
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message id="download">
        <source>Download</source>
        <translation>ダウンロード</translation>
    </message>
    <message id="downloadAnyVideo">
        <source>You can download any video/audio!</source>
        <translation>あらゆる動画/音声をダウンロードできます！</translation>
    </message>
    <message id="downloadFailed">
        <source>%1 could not be downloaded.</source>
        <translation>%1 をダウンロードできませんでした。</translation>
    </message>
    <message id="downloadFormat">
        <source>Download Format</source>
        <translation>ダウンロード形式</translation>
    </message>
    <message id="downloadingContent">
        <source>Downloading Content</source>
        <translation>コンテンツをダウンロード中</translation>
    </message>
    <message id="downloadNow">
        <source>Download now!!</source>
        <translation>今すぐダウンロード！！</translation>
    </message>
    <message id="downloadOptions">
        <source>Download Options</source>
        <translation>ダウンロードオプション</translation>
    </message>
    <message id="downloadPath">
        <source>Download path</source>
        <translation>ダウンロード先</translation>
    </message>
    <message id="downloadsAtOnce">
        <source>Downloads at once</source>
        <translation>同時ダウンロード数</translation>
    </message>
    <message id="downloadSaved">
        <source>Saved to %1</source>
        <translation>%1 に保存しました</translation>
    </message>
    <message id="downloadSettings">
        <source>Download Settings</source>
        <translation>ダウンロード設定</translation>
    </message>
    <message id="downloadSuccessful">
        <source>Download successful</source>
        <translation>ダウンロードが完了しました</translation>
    </message>
    <message id="downloadThisContent">
        <source>Download this content</source>
        <translation>このコンテンツをダウンロード</translation>
    </message>
    <message id="endOfVideo">
        <source>End of video</source>
        <translation>動画の終わり</translation>
    </message>
    <message id="error">
        <source>Error</source>
        <translation>エラー</translation>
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
        <translation>多くのサイトからダウンロードするには、Tarnwick に新しい yt-dlp が必要です。今すぐ取得しますか？</translation>
    </message>
    <message id="fileCannotBeTrashed">
        <source>%1 could not be moved to the trash: %2</source>
        <translation>%1 をごみ箱に移動できませんでした: %2</translation>
    </message>
    <message id="fileDoesNotExist">
        <source>File does not exist</source>
        <translation>ファイルが存在しません</translation>
    </message>
    <message id="fileStaysOutside">
        <source>%1 stays on disk: it is not in the download folder.</source>
        <translation>%1 はディスクに残ります: ダウンロードフォルダーの中にありません。</translation>
    </message>
    <message id="fileStaysShared">
        <source>%1 stays on disk: another item of the library uses it.</source>
        <translation>%1 はディスクに残ります: ライブラリの別の項目が使用しています。</translation>
    </message>
    <message id="folderDeleted">
        <source>Folder deleted</source>
        <translation>フォルダーを削除しました</translation>
    </message>
    <message id="folderKeepsFiles">
        <source>%1 files stay on disk: they are outside the download folder, other items use them, or they could not be moved.</source>
        <translation>%1 個のファイルはディスクに残ります: ダウンロードフォルダーの外にあるか、別の項目が使用しているか、移動できませんでした。</translation>
    </message>
    <message id="folderNeedsName">
        <source>A folder needs a name</source>
        <translation>フォルダーには名前が必要です</translation>
    </message>
    <message id="format">
        <source>Format</source>
        <translation>形式</translation>
    </message>
    <message id="home">
        <source>Home</source>
        <translation>ホーム</translation>
    </message>
    <message id="importCookieFile">
        <source>Import a cookie file</source>
        <translation>Cookie ファイルを読み込む</translation>
    </message>
    <message id="includeSubtitles">
        <source>Include Subtitles</source>
        <translation>字幕を含める</translation>
    </message>
    <message id="itemsStayInLibrary">
        <source>Their items stay in the library.</source>
        <translation>それらの項目はライブラリに残ります。</translation>
    </message>
    <message id="itemStaysInLibrary">
        <source>The item stays in the library.</source>
        <translation>項目はライブラリに残ります。</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message id="light">
        <source>Light</source>
        <translation>ライト</translation>
    </message>
    <message id="loginNow">
        <source>Log in now</source>
        <translation>今すぐログイン</translation>
    </message>
    <message id="loginReasons">
        <source>This may be due to video restrictions, private content, or IP blocking.</source>
        <translation>動画の制限、非公開コンテンツ、または IP ブロックが原因の可能性があります。</translation>
    </message>
    <message id="loginRequired">
        <source>Login Required</source>
        <translation>ログインが必要です</translation>
    </message>
    <message id="loginRequiredMessage">
        <source>You need to log in to YouTube to continue downloading.</source>
        <translation>ダウンロードを続けるには YouTube にログインする必要があります。</translation>
    </message>
    <message id="loginSuccess">
        <source>Login Success</source>
        <translation>ログイン成功</translation>
    </message>
    <message id="loginSuccessDetails">
        <source>You are now logged into your YouTube account. You can now download your favorite videos.</source>
        <translation>YouTube アカウントにログインしました。お気に入りの動画をダウンロードできるようになりました。</translation>
    </message>
    <message id="loginSuccessMessage">
        <source>You have successfully logged in!</source>
        <translation>ログインに成功しました！</translation>
    </message>
    <message id="minimizeToTrayOnClose">
        <source>Minimize To Tray On Close</source>
        <translation>閉じるときにトレイに最小化</translation>
    </message>
    <message id="moreSetting">
        <source>More Setting</source>
        <translation>その他の設定</translation>
    </message>
    <message id="movedToTrash">
        <source>Moved to the trash</source>
        <translation>ごみ箱に移動しました</translation>
    </message>
    <message id="myFiles">
        <source>MY FILES</source>
        <translation>マイファイル</translation>
    </message>
    <message id="nameOfCollection">
        <source>Collection name</source>
        <translation>コレクション名</translation>
    </message>
    <message id="nameOfPlaylist">
        <source>Playlist name</source>
        <translation>プレイリスト名</translation>
    </message>
    <message id="noBrowserProfiles">
        <source>No Firefox, Chromium or Chrome profile was found on this computer.</source>
        <translation>このコンピューターに Firefox、Chromium、Chrome のプロファイルが見つかりません。</translation>
    </message>
    <message id="noRecentDownloads">
        <source>No recent downloads</source>
        <translation>最近のダウンロードはありません</translation>
    </message>
    <message id="notNow">
        <source>Not now</source>
        <translation>後で</translation>
    </message>
    <message id="notSecure">
        <source>Not secure</source>
        <translation>保護されていない通信</translation>
    </message>
    <message id="notValidLink">
        <source>not a valid link</source>
        <translation>有効なリンクではありません</translation>
    </message>
    <message id="nowPlaying">
        <source>Playing now</source>
        <translation>再生中</translation>
    </message>
    <message id="open">
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message id="openDownloadFolder">
        <source>Open download folder</source>
        <translation>ダウンロードフォルダーを開く</translation>
    </message>
    <message id="openInExternalPlayer">
        <source>Open in external player</source>
        <translation>外部プレーヤーで開く</translation>
    </message>
    <message id="openWithAnotherApp">
        <source>Open %1 with another application?</source>
        <translation>%1 を別のアプリケーションで開きますか？</translation>
    </message>
    <message id="pageStoppedWorking">
        <source>This page stopped working.</source>
        <translation>このページは動作を停止しました。</translation>
    </message>
    <message id="parallelFragments">
        <source>Parallel fragments</source>
        <translation>並列フラグメント数</translation>
    </message>
    <message id="paste">
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message id="paused">
        <source>Paused</source>
        <translation>一時停止中</translation>
    </message>
    <message id="permissionCamera">
        <source>%1 wants to use your camera.</source>
        <translation>%1 がカメラの使用を求めています。</translation>
    </message>
    <message id="permissionCameraMicrophone">
        <source>%1 wants to use your camera and microphone.</source>
        <translation>%1 がカメラとマイクの使用を求めています。</translation>
    </message>
    <message id="permissionLocation">
        <source>%1 wants to know your location.</source>
        <translation>%1 が現在地の取得を求めています。</translation>
    </message>
    <message id="permissionMicrophone">
        <source>%1 wants to use your microphone.</source>
        <translation>%1 がマイクの使用を求めています。</translation>
    </message>
    <message id="permissionNotifications">
        <source>%1 wants to show notifications.</source>
        <translation>%1 が通知の表示を求めています。</translation>
    </message>
    <message id="permissionOther">
        <source>%1 asks for a permission.</source>
        <translation>%1 が許可を求めています。</translation>
    </message>
    <message id="permissionScreen">
        <source>%1 wants to see your screen.</source>
        <translation>%1 が画面の共有を求めています。</translation>
    </message>
    <message id="placeHolderDownload">
        <source>Paste the video URL and choose the format to convert</source>
        <translation>動画の URL を貼り付けて、変換する形式を選択してください</translation>
    </message>
    <message id="playerUnavailable">
        <source>The built-in player cannot start: %1</source>
        <translation>内蔵プレーヤーを起動できません: %1</translation>
    </message>
    <message id="playingList">
        <source>Playing list</source>
        <translation>再生キュー</translation>
    </message>
    <message id="playlist">
        <source>Playlist</source>
        <translation>プレイリスト</translation>
    </message>
    <message id="popularSites">
        <source>Popular Sites</source>
        <translation>人気のサイト</translation>
    </message>
    <message id="prepare">
        <source>Prepare</source>
        <translation>準備中</translation>
    </message>
    <message id="processing">
        <source>Processing</source>
        <translation>処理中</translation>
    </message>
    <message id="queued">
        <source>Queued</source>
        <translation>待機中</translation>
    </message>
    <message id="recentDownloaded">
        <source>Recent downloaded</source>
        <translation>最近ダウンロードした項目</translation>
    </message>
    <message id="recentDownloads">
        <source>Recent Downloads</source>
        <translation>最近のダウンロード</translation>
    </message>
    <message id="reload">
        <source>Reload</source>
        <translation>再読み込み</translation>
    </message>
    <message id="removedFromFolder">
        <source>Removed from the folder</source>
        <translation>フォルダーから外しました</translation>
    </message>
    <message id="removeFromFolder">
        <source>Remove from this folder</source>
        <translation>このフォルダーから外す</translation>
    </message>
    <message id="rename">
        <source>Rename</source>
        <translation>名前を変更</translation>
    </message>
    <message id="restored">
        <source>Restored</source>
        <translation>元に戻しました</translation>
    </message>
    <message id="retry">
        <source>Retry</source>
        <translation>再試行</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>検索</translation>
    </message>
    <message id="searchOrEnterUrl">
        <source>Search or enter URL</source>
        <translation>検索または URL を入力</translation>
    </message>
    <message id="selectAll">
        <source>Select all</source>
        <translation>すべて選択</translation>
    </message>
    <message id="setting">
        <source>Setting</source>
        <translation>設定</translation>
    </message>
    <message id="share">
        <source>Share</source>
        <translation>共有</translation>
    </message>
    <message id="showFolder">
        <source>Show in Folder</source>
        <translation>フォルダーで表示</translation>
    </message>
    <message id="showPopup">
        <source>Show popup</source>
        <translation>ポップアップを表示</translation>
    </message>
    <message id="signInForDownloads">
        <source>Sign-in for downloads</source>
        <translation>ダウンロード用のログイン</translation>
    </message>
    <message id="signInForDownloadsHint">
        <source>If signing in inside Tarnwick does not work, use the sign-in of your own browser or a cookie file exported from it.</source>
        <translation>Tarnwick 内でログインできない場合は、お使いのブラウザーのログインか、そこから書き出した Cookie ファイルを使ってください。</translation>
    </message>
    <message id="signInImported">
        <source>Downloads now use this sign-in.</source>
        <translation>ダウンロードはこのログインを使うようになりました。</translation>
    </message>
    <message id="signInUnavailable">
        <source>The built-in browser is not available, so signing in inside Tarnwick is not possible here. Your current cookie file stays as it is.</source>
        <translation>内蔵ブラウザーを利用できないため、ここでは Tarnwick 内でサインインできません。現在の Cookie ファイルはそのまま残ります。</translation>
    </message>
    <message id="startAfterEnd">
        <source>The start must be before the end</source>
        <translation>開始は終了より前にしてください</translation>
    </message>
    <message id="startOfVideo">
        <source>Start of video</source>
        <translation>動画の先頭</translation>
    </message>
    <message id="system">
        <source>SYSTEM</source>
        <translation>システム</translation>
    </message>
    <message id="tarnwickVideoWillBeHere">
        <source>Tarnwick Video will be here</source>
        <translation>ここに Tarnwick の動画が表示されます</translation>
    </message>
    <message id="textConfirmCloseWindow">
        <source>Would you like to close this window?</source>
        <translation>このウィンドウを閉じますか？</translation>
    </message>
    <message id="timeLeft">
        <source>%1 left</source>
        <translation>残り %1</translation>
    </message>
    <message id="total">
        <source>Total</source>
        <translation>合計</translation>
    </message>
    <message id="trimVideo">
        <source>Trim Video</source>
        <translation>動画をトリミング</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message id="update">
        <source>Update</source>
        <translation>アップデート</translation>
    </message>
    <message id="useBrowserSignIn">
        <source>Use the sign-in of my browser</source>
        <translation>ブラウザーのログインを使う</translation>
    </message>
    <message id="useExternalPlayer">
        <source>Use External Player</source>
        <translation>外部プレーヤーを使用</translation>
    </message>
    <message id="video">
        <source>Video</source>
        <translation>動画</translation>
    </message>
    <message id="videoFormat">
        <source>Video format</source>
        <translation>動画形式</translation>
    </message>
    <message id="videoQuality">
        <source>Video Quality</source>
        <translation>画質</translation>
    </message>
    <message id="viewAll">
        <source>View All</source>
        <translation>すべて表示</translation>
    </message>
</context>
<context>
    <name>Network</name>
    <message id="proxy">
        <source>Proxy</source>
        <translation>プロキシ</translation>
    </message>
    <message id="proxySystem">
        <source>System proxy</source>
        <translation>システムのプロキシ</translation>
    </message>
    <message id="proxyNone">
        <source>No proxy</source>
        <translation>プロキシなし</translation>
    </message>
    <message id="proxyAddress">
        <source>Proxy address</source>
        <translation>プロキシのアドレス</translation>
    </message>
    <message id="proxyApply">
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message id="proxyHint">
        <source>Downloads and the browser go through this proxy (http, https or socks5).</source>
        <translation>ダウンロードとブラウザーはこのプロキシを経由します（http、https、socks5）。</translation>
    </message>
    <message id="proxyPasswordKept">
        <source>The proxy password is stored separately and never shown.</source>
        <translation>プロキシのパスワードは別に保存され、表示されることはありません。</translation>
    </message>
    <message id="proxyErrorEmpty">
        <source>Enter the proxy's address.</source>
        <translation>プロキシのアドレスを入力してください。</translation>
    </message>
    <message id="proxyErrorInvalid">
        <source>This is not a proxy address. Write it as scheme://host:port, for example http://proxy.example:8080.</source>
        <translation>プロキシのアドレスではありません。scheme://host:port の形で書いてください（例: http://proxy.example:8080）。</translation>
    </message>
    <message id="proxyErrorScheme">
        <source>A proxy address must start with http://, https:// or socks5:// (not %1).</source>
        <translation>プロキシのアドレスは http://、https://、socks5:// のいずれかで始まる必要があります（%1 ではなく）。</translation>
    </message>
    <message id="signedInSites">
        <source>Signed-in sites</source>
        <translation>サインイン済みのサイト</translation>
    </message>
    <message id="noSignedInSites">
        <source>No site is signed in.</source>
        <translation>サインインしているサイトはありません。</translation>
    </message>
    <message id="signOut">
        <source>Sign out</source>
        <translation>サインアウト</translation>
    </message>
    <message id="signInSitePlaceholder">
        <source>A site or a link, e.g. example.org</source>
        <translation>サイトまたはリンク（例: example.org）</translation>
    </message>
    <message id="signInToSite">
        <source>Sign in</source>
        <translation>サインイン</translation>
    </message>
    <message id="signInNoSite">
        <source>That does not name a site.</source>
        <translation>サイトを示していません。</translation>
    </message>
    <message id="signInSiteHint">
        <source>Sign in on the page, then press Done.</source>
        <translation>ページでサインインしてから「完了」を押してください。</translation>
    </message>
    <message id="signInSiteNotYet">
        <source>Not signed in yet. Sign in on the page first.</source>
        <translation>まだサインインしていません。先にページでサインインしてください。</translation>
    </message>
    <message id="signInSiteDone">
        <source>Done</source>
        <translation>完了</translation>
    </message>
</context>
<context>
    <name>FinishNoticesAndFailures</name>
    <message id="failureNotFound">
        <source>The video was not found: it was removed, or the link is wrong. Check the link.</source>
        <translation>動画が見つかりません。削除されたか、リンクが間違っています。リンクを確認してください。</translation>
    </message>
    <message id="failurePrivate">
        <source>This video is private. Sign in with an account that may watch it, then try again.</source>
        <translation>この動画は非公開です。視聴を許可されたアカウントでログインしてから、もう一度お試しください。</translation>
    </message>
    <message id="failureSignIn">
        <source>The site asks you to sign in or to confirm your age for this video. Sign in, then try again.</source>
        <translation>このサイトはこの動画のためにログインまたは年齢確認を求めています。ログインしてから、もう一度お試しください。</translation>
    </message>
    <message id="failureGeoBlocked">
        <source>This video is blocked in your country. It cannot be downloaded from here.</source>
        <translation>この動画はお住まいの国でブロックされています。ここからはダウンロードできません。</translation>
    </message>
    <message id="failureUnsupported">
        <source>This site or link is not supported. Try the link of the video's own page.</source>
        <translation>このサイトまたはリンクには対応していません。動画そのもののページのリンクをお試しください。</translation>
    </message>
    <message id="failureTooManyRequests">
        <source>The site refuses because too many requests were made. Wait a while, then try again.</source>
        <translation>リクエストが多すぎるため、サイトに拒否されました。しばらく待ってから、もう一度お試しください。</translation>
    </message>
    <message id="failureNoNetwork">
        <source>The site could not be reached. Check your internet connection, then try again.</source>
        <translation>サイトに接続できませんでした。インターネット接続を確認してから、もう一度お試しください。</translation>
    </message>
    <message id="failureDiskFull">
        <source>The disk is full. Free some space or choose another download folder, then try again.</source>
        <translation>ディスクがいっぱいです。空き容量を増やすか別のダウンロードフォルダーを選んでから、もう一度お試しください。</translation>
    </message>
    <message id="failureFolderNotWritable">
        <source>The download folder cannot be written to. Choose another folder in the settings.</source>
        <translation>ダウンロードフォルダーに書き込めません。設定で別のフォルダーを選んでください。</translation>
    </message>
    <message id="failureToolMissing">
        <source>A tool Tarnwick needs (yt-dlp or ffmpeg) is missing. Fetch it from the About page.</source>
        <translation>Tarnwick に必要なツール（yt-dlp または ffmpeg）がありません。「情報」ページから取得してください。</translation>
    </message>
    <message id="copyToolMessage">
        <source>Copy the tool's message</source>
        <translation>ツールのメッセージをコピー</translation>
    </message>
    <message id="noticeDownloadFinished">
        <source>Download finished</source>
        <translation>ダウンロード完了</translation>
    </message>
    <message id="noticeDownloadFailed">
        <source>Download failed</source>
        <translation>ダウンロード失敗</translation>
    </message>
    <message id="noticeDownloadsFinished">
        <source>%1 downloads finished</source>
        <translation>%1 件のダウンロードが完了しました</translation>
    </message>
    <message id="noticeDownloadsFailedCount">
        <source>%1 of them failed</source>
        <translation>うち %1 件が失敗しました</translation>
    </message>
</context>
<context>
    <name>LinkLists</name>
    <message id="importLinks">
        <source>Import links</source>
        <translation>リンクをインポート</translation>
    </message>
    <message id="textFiles">
        <source>Text files</source>
        <translation>テキストファイル</translation>
    </message>
    <message id="linkLinesRefusedTitle">
        <source>Some lines are not links</source>
        <translation>リンクではない行があります</translation>
    </message>
    <message id="linkLinesRefused">
        <source>These lines of %1 hold no link and were not downloaded:</source>
        <translation>%1 の次の行にはリンクがないため、ダウンロードされませんでした:</translation>
    </message>
    <message id="lineNumber">
        <source>Line %1</source>
        <translation>%1 行目</translation>
    </message>
    <message id="linkFileUnreadable">
        <source>%1 could not be read.</source>
        <translation>%1 を読み込めませんでした。</translation>
    </message>
    <message id="closeNotice">
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message id="alreadyDownloaded">
        <source>Already downloaded</source>
        <translation>ダウンロード済み</translation>
    </message>
    <message id="alreadyDownloadedMessage">
        <source>“%1” is already in the library in this format.</source>
        <translation>「%1」はこの形式ですでにライブラリにあります。</translation>
    </message>
    <message id="openIt">
        <source>Open it</source>
        <translation>開く</translation>
    </message>
    <message id="downloadAgain">
        <source>Download again</source>
        <translation>もう一度ダウンロード</translation>
    </message>
    <message id="skipDownloaded">
        <source>Skip what is already in the library</source>
        <translation>ライブラリにあるものはスキップ</translation>
    </message>
</context>
<context>
    <name>MediaExtrasForm</name>
    <message id="mediaExtras">
        <source>Subtitles, cover art and speed</source>
        <translation>字幕、カバーアート、速度</translation>
    </message>
    <message id="subtitles">
        <source>Subtitles</source>
        <translation>字幕</translation>
    </message>
    <message id="subtitleLanguagesPlaceholder">
        <source>Languages, e.g. en, de or all</source>
        <translation>言語（例: en, de または all）</translation>
    </message>
    <message id="subtitleLanguagesRefused">
        <source>Give language codes separated by commas, such as “en, de”, or “all”.</source>
        <translation>言語コードをコンマ区切りで入力してください（例: 「en, de」または「all」）。</translation>
    </message>
    <message id="autoSubtitles">
        <source>Automatic captions too</source>
        <translation>自動生成の字幕も含める</translation>
    </message>
    <message id="subtitlesBeside">
        <source>Save as files beside the media</source>
        <translation>メディアの横に別ファイルとして保存</translation>
    </message>
    <message id="subtitleFileFormat">
        <source>Subtitle files</source>
        <translation>字幕ファイル</translation>
    </message>
    <message id="embedCover">
        <source>Embed the thumbnail as cover art</source>
        <translation>サムネイルをカバーアートとして埋め込む</translation>
    </message>
    <message id="embedMetadata">
        <source>Write title, artist, date and description into the file</source>
        <translation>タイトル、アーティスト、日付、説明をファイルに書き込む</translation>
    </message>
    <message id="embedChapters">
        <source>Embed chapters</source>
        <translation>チャプターを埋め込む</translation>
    </message>
    <message id="codecPreference">
        <source>Codecs</source>
        <translation>コーデック</translation>
    </message>
    <message id="codecCompatible">
        <source>Most compatible</source>
        <translation>互換性が最も高い</translation>
    </message>
    <message id="codecBest">
        <source>Best quality</source>
        <translation>最高品質</translation>
    </message>
    <message id="codecSmall">
        <source>Smallest file</source>
        <translation>最小ファイルサイズ</translation>
    </message>
    <message id="sponsorBlock">
        <source>SponsorBlock</source>
        <translation>SponsorBlock</translation>
    </message>
    <message id="sponsorBlockOff">
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message id="sponsorBlockRemove">
        <source>Remove segments</source>
        <translation>セグメントを削除</translation>
    </message>
    <message id="sponsorBlockMark">
        <source>Mark as chapters</source>
        <translation>チャプターとしてマーク</translation>
    </message>
    <message id="sponsorBlockApi">
        <source>SponsorBlock server</source>
        <translation>SponsorBlock サーバー</translation>
    </message>
    <message id="sponsorBlockApiPlaceholder">
        <source>Empty: the public server</source>
        <translation>空欄: 公開サーバー</translation>
    </message>
    <message id="sponsorBlockApiRefused">
        <source>Give an http or https address, or leave it empty for the public server.</source>
        <translation>http または https のアドレスを入力するか、公開サーバーを使う場合は空欄のままにしてください。</translation>
    </message>
    <message id="speedLimit">
        <source>Speed limit</source>
        <translation>速度制限</translation>
    </message>
    <message id="speedLimitPlaceholder">
        <source>No limit (e.g. 500K or 2M)</source>
        <translation>制限なし（例: 500K または 2M）</translation>
    </message>
    <message id="speedLimitRefused">
        <source>Give a speed in bytes a second, such as 500K or 2M, or leave it empty for no limit.</source>
        <translation>速度を 1 秒あたりのバイト数で入力してください（例: 500K または 2M）。制限しない場合は空欄のままにしてください。</translation>
    </message>
    <message id="downloadAgainSetting">
        <source>Download again what is already in the library, without asking</source>
        <translation>ライブラリにあるものも確認せずにもう一度ダウンロード</translation>
    </message>
    <message id="subtitlesWritten">
        <source>Subtitles: %1</source>
        <translation>字幕: %1</translation>
    </message>
    <message id="loginRequiredMessageSite">
        <source>You need to sign in to %1 to continue downloading.</source>
        <translation>ダウンロードを続けるには %1 にサインインする必要があります。</translation>
    </message>
    <message id="loginSuccessDetailsSite">
        <source>You are now signed in to %1. You can now download your favorite videos.</source>
        <translation>%1 にサインインしました。お気に入りの動画をダウンロードできるようになりました。</translation>
    </message>
</context>
<context>
    <name>StartupNotices</name>
    <message id="startupSettingsUnreadable">
        <source>%1. Tarnwick runs with the default settings and cannot keep changes.</source>
        <translation>%1。Tarnwick は既定の設定で動作しているため、変更を保存できません。</translation>
    </message>
    <message id="startupSettingsDamaged">
        <source>The settings file was damaged. It is kept as %1, and Tarnwick started with the default settings.</source>
        <translation>設定ファイルが破損していました。%1 として保管し、Tarnwick は既定の設定で起動しました。</translation>
    </message>
    <message id="startupDownloadFolderUnusable">
        <source>The download folder cannot be used. %1.</source>
        <translation>ダウンロードフォルダーを使用できません。%1。</translation>
    </message>
    <message id="startupDownloadsGoToDefault">
        <source>Downloads go to %1 until you choose another folder.</source>
        <translation>別のフォルダーを選ぶまで、ダウンロードは %1 に保存されます。</translation>
    </message>
    <message id="startupDefaultFolderUnusable">
        <source>The default folder cannot be used either. %1.</source>
        <translation>既定のフォルダーも使用できません。%1。</translation>
    </message>
    <message id="settingNotSaved">
        <source>%1. The change applies until Tarnwick closes.</source>
        <translation>%1。この変更は Tarnwick を閉じるまで有効です。</translation>
    </message>
</context>
<context>
    <name>RowsAndMenus</name>
    <message id="confirmDelete">
        <source>Confirm delete</source>
        <translation>削除の確認</translation>
    </message>
    <message id="deleteFileQuestion">
        <source>This file will be delete ?</source>
        <translation>このファイルを削除しますか？</translation>
    </message>
    <message id="yes">
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message id="no">
        <source>No</source>
        <translation>いいえ</translation>
    </message>
</context>
</TS>
