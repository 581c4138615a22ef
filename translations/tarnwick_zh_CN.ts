<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Tarnwick</name>
    <message id="about">
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message id="addressRefused">
        <source>Tarnwick does not open %1: addresses.</source>
        <translation>Tarnwick 不打开 %1: 地址。</translation>
    </message>
    <message id="addToFolder">
        <source>Add to Folder</source>
        <translation>添加到文件夹</translation>
    </message>
    <message id="allFiles">
        <source>All Files</source>
        <translation>所有文件</translation>
    </message>
    <message id="allow">
        <source>Allow</source>
        <translation>允许</translation>
    </message>
    <message id="anErrorHasOccurred">
        <source>An error has occurred</source>
        <translation>发生错误</translation>
    </message>
    <message id="audio">
        <source>Audio</source>
        <translation>音频</translation>
    </message>
    <message id="audioFormat">
        <source>Audio format</source>
        <translation>音频格式</translation>
    </message>
    <message id="audioQuality">
        <source>Audio Quality</source>
        <translation>音频质量</translation>
    </message>
    <message id="browser">
        <source>Browser</source>
        <translation>浏览器</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message id="cannotOpenFile">
        <source>No application opens this file</source>
        <translation>没有可以打开此文件的应用程序</translation>
    </message>
    <message id="cannotPlayFile">
        <source>This file cannot be played: %1</source>
        <translation>无法播放此文件：%1</translation>
    </message>
    <message id="cannotShowFolder">
        <source>The folder cannot be shown</source>
        <translation>无法显示该文件夹</translation>
    </message>
    <message id="cantResloveMediaSource">
        <source>Can't resolve media source</source>
        <translation>无法解析媒体源</translation>
    </message>
    <message id="collections">
        <source>Collections</source>
        <translation>合集</translation>
    </message>
    <message id="confirm">
        <source>Confirm</source>
        <translation>确认</translation>
    </message>
    <message id="continueLogin">
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message id="convertFrom">
        <source>Convert From</source>
        <translation>转换自</translation>
    </message>
    <message id="convertTo">
        <source>Convert To</source>
        <translation>转换为</translation>
    </message>
    <message id="copiedToClipboard">
        <source>Copied to clipboard</source>
        <translation>已复制到剪贴板</translation>
    </message>
    <message id="copyUrl">
        <source>Copy Url</source>
        <translation>复制链接</translation>
    </message>
    <message id="createFolder">
        <source>create</source>
        <translation>创建</translation>
    </message>
    <message id="dark">
        <source>Dark</source>
        <translation>深色</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message id="deleted">
        <source>Deleted</source>
        <translation>已删除</translation>
    </message>
    <message id="deleteFilesToo">
        <source>Also delete its files (to the trash)</source>
        <translation>同时删除其中的文件（移到回收站）</translation>
    </message>
    <message id="deleteFolder">
        <source>Delete Folder</source>
        <translation>删除文件夹</translation>
    </message>
    <message id="deleteFolderMessage">
        <source>The folder and the folders inside it will be deleted. Its files stay in the library unless you tick the box below.</source>
        <translation>将删除此文件夹及其中的文件夹。除非勾选下面的复选框，否则其中的文件仍保留在资料库中。</translation>
    </message>
    <message id="deny">
        <source>Deny</source>
        <translation>拒绝</translation>
    </message>
    <message id="done">
        <source>Done</source>
        <translation>已完成</translation>
    </message>
    <message id="download">
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message id="downloadAnyVideo">
        <source>You can download any video/audio!</source>
        <translation>您可以下载任何视频/音频！</translation>
    </message>
    <message id="downloadFailed">
        <source>%1 could not be downloaded.</source>
        <translation>无法下载 %1。</translation>
    </message>
    <message id="downloadFormat">
        <source>Download Format</source>
        <translation>下载格式</translation>
    </message>
    <message id="downloadingContent">
        <source>Downloading Content</source>
        <translation>正在下载内容</translation>
    </message>
    <message id="downloadNow">
        <source>Download now!!</source>
        <translation>立即下载！！</translation>
    </message>
    <message id="downloadOptions">
        <source>Download Options</source>
        <translation>下载选项</translation>
    </message>
    <message id="downloadPath">
        <source>Download path</source>
        <translation>下载路径</translation>
    </message>
    <message id="downloadsAtOnce">
        <source>Downloads at once</source>
        <translation>同时下载数</translation>
    </message>
    <message id="downloadSaved">
        <source>Saved to %1</source>
        <translation>已保存到 %1</translation>
    </message>
    <message id="downloadSettings">
        <source>Download Settings</source>
        <translation>下载设置</translation>
    </message>
    <message id="downloadSuccessful">
        <source>Download successful</source>
        <translation>下载成功</translation>
    </message>
    <message id="downloadThisContent">
        <source>Download this content</source>
        <translation>下载此内容</translation>
    </message>
    <message id="endOfVideo">
        <source>End of video</source>
        <translation>视频结尾</translation>
    </message>
    <message id="error">
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message id="failed">
        <source>Failed</source>
        <translation>失败</translation>
    </message>
    <message id="fetchTools">
        <source>Fetch</source>
        <translation>获取</translation>
    </message>
    <message id="fetchToolsQuestion">
        <source>Tarnwick needs a newer yt-dlp to download from most sites. Fetch it now?</source>
        <translation>Tarnwick 需要更新版本的 yt-dlp 才能从大多数网站下载。现在获取吗？</translation>
    </message>
    <message id="fileCannotBeTrashed">
        <source>%1 could not be moved to the trash: %2</source>
        <translation>无法将 %1 移到回收站：%2</translation>
    </message>
    <message id="fileDoesNotExist">
        <source>File does not exist</source>
        <translation>文件不存在</translation>
    </message>
    <message id="fileStaysOutside">
        <source>%1 stays on disk: it is not in the download folder.</source>
        <translation>%1 仍保留在磁盘上：它不在下载文件夹中。</translation>
    </message>
    <message id="fileStaysShared">
        <source>%1 stays on disk: another item of the library uses it.</source>
        <translation>%1 仍保留在磁盘上：资料库中的另一个项目正在使用它。</translation>
    </message>
    <message id="folderDeleted">
        <source>Folder deleted</source>
        <translation>文件夹已删除</translation>
    </message>
    <message id="folderKeepsFiles">
        <source>%1 files stay on disk: they are outside the download folder, other items use them, or they could not be moved.</source>
        <translation>%1 个文件仍保留在磁盘上：它们不在下载文件夹中、被其他项目使用，或无法移动。</translation>
    </message>
    <message id="folderNeedsName">
        <source>A folder needs a name</source>
        <translation>文件夹需要名称</translation>
    </message>
    <message id="format">
        <source>Format</source>
        <translation>格式</translation>
    </message>
    <message id="home">
        <source>Home</source>
        <translation>主页</translation>
    </message>
    <message id="importCookieFile">
        <source>Import a cookie file</source>
        <translation>导入 Cookie 文件</translation>
    </message>
    <message id="includeSubtitles">
        <source>Include Subtitles</source>
        <translation>包含字幕</translation>
    </message>
    <message id="itemsStayInLibrary">
        <source>Their items stay in the library.</source>
        <translation>它们的项目仍保留在资料库中。</translation>
    </message>
    <message id="itemStaysInLibrary">
        <source>The item stays in the library.</source>
        <translation>该项目仍保留在资料库中。</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message id="light">
        <source>Light</source>
        <translation>浅色</translation>
    </message>
    <message id="loginNow">
        <source>Log in now</source>
        <translation>立即登录</translation>
    </message>
    <message id="loginReasons">
        <source>This may be due to video restrictions, private content, or IP blocking.</source>
        <translation>这可能是由于视频受限、私密内容或 IP 被封锁所致。</translation>
    </message>
    <message id="loginRequired">
        <source>Login Required</source>
        <translation>需要登录</translation>
    </message>
    <message id="loginRequiredMessage">
        <source>You need to log in to YouTube to continue downloading.</source>
        <translation>您需要登录 YouTube 才能继续下载。</translation>
    </message>
    <message id="loginSuccess">
        <source>Login Success</source>
        <translation>登录成功</translation>
    </message>
    <message id="loginSuccessDetails">
        <source>You are now logged into your YouTube account. You can now download your favorite videos.</source>
        <translation>您已登录 YouTube 账号，现在可以下载您喜爱的视频了。</translation>
    </message>
    <message id="loginSuccessMessage">
        <source>You have successfully logged in!</source>
        <translation>您已成功登录！</translation>
    </message>
    <message id="minimizeToTrayOnClose">
        <source>Minimize To Tray On Close</source>
        <translation>关闭时最小化到托盘</translation>
    </message>
    <message id="moreSetting">
        <source>More Setting</source>
        <translation>更多设置</translation>
    </message>
    <message id="movedToTrash">
        <source>Moved to the trash</source>
        <translation>已移到回收站</translation>
    </message>
    <message id="myFiles">
        <source>MY FILES</source>
        <translation>我的文件</translation>
    </message>
    <message id="nameOfCollection">
        <source>Collection name</source>
        <translation>合集名称</translation>
    </message>
    <message id="nameOfPlaylist">
        <source>Playlist name</source>
        <translation>播放列表名称</translation>
    </message>
    <message id="noBrowserProfiles">
        <source>No Firefox, Chromium or Chrome profile was found on this computer.</source>
        <translation>在此计算机上未找到 Firefox、Chromium 或 Chrome 配置文件。</translation>
    </message>
    <message id="noRecentDownloads">
        <source>No recent downloads</source>
        <translation>暂无最近下载</translation>
    </message>
    <message id="notNow">
        <source>Not now</source>
        <translation>以后再说</translation>
    </message>
    <message id="notSecure">
        <source>Not secure</source>
        <translation>不安全</translation>
    </message>
    <message id="notValidLink">
        <source>not a valid link</source>
        <translation>不是有效的链接</translation>
    </message>
    <message id="nowPlaying">
        <source>Playing now</source>
        <translation>正在播放</translation>
    </message>
    <message id="open">
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message id="openDownloadFolder">
        <source>Open download folder</source>
        <translation>打开下载文件夹</translation>
    </message>
    <message id="openInExternalPlayer">
        <source>Open in external player</source>
        <translation>在外部播放器中打开</translation>
    </message>
    <message id="openWithAnotherApp">
        <source>Open %1 with another application?</source>
        <translation>用其他应用程序打开 %1？</translation>
    </message>
    <message id="pageStoppedWorking">
        <source>This page stopped working.</source>
        <translation>此页面已停止工作。</translation>
    </message>
    <message id="parallelFragments">
        <source>Parallel fragments</source>
        <translation>并行分片数</translation>
    </message>
    <message id="paste">
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message id="paused">
        <source>Paused</source>
        <translation>已暂停</translation>
    </message>
    <message id="permissionCamera">
        <source>%1 wants to use your camera.</source>
        <translation>%1 想要使用你的摄像头。</translation>
    </message>
    <message id="permissionCameraMicrophone">
        <source>%1 wants to use your camera and microphone.</source>
        <translation>%1 想要使用你的摄像头和麦克风。</translation>
    </message>
    <message id="permissionLocation">
        <source>%1 wants to know your location.</source>
        <translation>%1 想要获取你的位置。</translation>
    </message>
    <message id="permissionMicrophone">
        <source>%1 wants to use your microphone.</source>
        <translation>%1 想要使用你的麦克风。</translation>
    </message>
    <message id="permissionNotifications">
        <source>%1 wants to show notifications.</source>
        <translation>%1 想要显示通知。</translation>
    </message>
    <message id="permissionOther">
        <source>%1 asks for a permission.</source>
        <translation>%1 请求一项权限。</translation>
    </message>
    <message id="permissionScreen">
        <source>%1 wants to see your screen.</source>
        <translation>%1 想要查看你的屏幕。</translation>
    </message>
    <message id="placeHolderDownload">
        <source>Paste the video URL and choose the format to convert</source>
        <translation>粘贴视频链接并选择要转换的格式</translation>
    </message>
    <message id="playerUnavailable">
        <source>The built-in player cannot start: %1</source>
        <translation>内置播放器无法启动：%1</translation>
    </message>
    <message id="playingList">
        <source>Playing list</source>
        <translation>播放队列</translation>
    </message>
    <message id="playlist">
        <source>Playlist</source>
        <translation>播放列表</translation>
    </message>
    <message id="popularSites">
        <source>Popular Sites</source>
        <translation>热门网站</translation>
    </message>
    <message id="prepare">
        <source>Prepare</source>
        <translation>准备中</translation>
    </message>
    <message id="processing">
        <source>Processing</source>
        <translation>处理中</translation>
    </message>
    <message id="queued">
        <source>Queued</source>
        <translation>排队中</translation>
    </message>
    <message id="recentDownloaded">
        <source>Recent downloaded</source>
        <translation>最近已下载</translation>
    </message>
    <message id="recentDownloads">
        <source>Recent Downloads</source>
        <translation>最近下载</translation>
    </message>
    <message id="reload">
        <source>Reload</source>
        <translation>重新加载</translation>
    </message>
    <message id="removedFromFolder">
        <source>Removed from the folder</source>
        <translation>已从文件夹中移除</translation>
    </message>
    <message id="removeFromFolder">
        <source>Remove from this folder</source>
        <translation>从此文件夹中移除</translation>
    </message>
    <message id="rename">
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
    <message id="restored">
        <source>Restored</source>
        <translation>已恢复</translation>
    </message>
    <message id="retry">
        <source>Retry</source>
        <translation>重试</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message id="searchOrEnterUrl">
        <source>Search or enter URL</source>
        <translation>搜索或输入网址</translation>
    </message>
    <message id="selectAll">
        <source>Select all</source>
        <translation>全选</translation>
    </message>
    <message id="setting">
        <source>Setting</source>
        <translation>设置</translation>
    </message>
    <message id="share">
        <source>Share</source>
        <translation>分享</translation>
    </message>
    <message id="showFolder">
        <source>Show in Folder</source>
        <translation>在文件夹中显示</translation>
    </message>
    <message id="showPopup">
        <source>Show popup</source>
        <translation>显示弹窗</translation>
    </message>
    <message id="signInForDownloads">
        <source>Sign-in for downloads</source>
        <translation>用于下载的登录</translation>
    </message>
    <message id="signInForDownloadsHint">
        <source>If signing in inside Tarnwick does not work, use the sign-in of your own browser or a cookie file exported from it.</source>
        <translation>如果在 Tarnwick 内无法登录，请使用你自己浏览器的登录或从中导出的 Cookie 文件。</translation>
    </message>
    <message id="signInImported">
        <source>Downloads now use this sign-in.</source>
        <translation>下载现在使用此登录。</translation>
    </message>
    <message id="signInUnavailable">
        <source>The built-in browser is not available, so signing in inside Tarnwick is not possible here. Your current cookie file stays as it is.</source>
        <translation>内置浏览器不可用，因此无法在此处于 Tarnwick 内登录。当前的 Cookie 文件保持不变。</translation>
    </message>
    <message id="startAfterEnd">
        <source>The start must be before the end</source>
        <translation>开始时间必须早于结束时间</translation>
    </message>
    <message id="startOfVideo">
        <source>Start of video</source>
        <translation>视频开头</translation>
    </message>
    <message id="system">
        <source>SYSTEM</source>
        <translation>系统</translation>
    </message>
    <message id="tarnwickVideoWillBeHere">
        <source>Tarnwick Video will be here</source>
        <translation>Tarnwick 视频将显示在这里</translation>
    </message>
    <message id="textConfirmCloseWindow">
        <source>Would you like to close this window?</source>
        <translation>确定要关闭此窗口吗？</translation>
    </message>
    <message id="timeLeft">
        <source>%1 left</source>
        <translation>剩余 %1</translation>
    </message>
    <message id="total">
        <source>Total</source>
        <translation>总计</translation>
    </message>
    <message id="trimVideo">
        <source>Trim Video</source>
        <translation>剪辑视频</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message id="update">
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message id="useBrowserSignIn">
        <source>Use the sign-in of my browser</source>
        <translation>使用我的浏览器的登录</translation>
    </message>
    <message id="useExternalPlayer">
        <source>Use External Player</source>
        <translation>使用外部播放器</translation>
    </message>
    <message id="video">
        <source>Video</source>
        <translation>视频</translation>
    </message>
    <message id="videoFormat">
        <source>Video format</source>
        <translation>视频格式</translation>
    </message>
    <message id="videoQuality">
        <source>Video Quality</source>
        <translation>视频质量</translation>
    </message>
    <message id="viewAll">
        <source>View All</source>
        <translation>查看全部</translation>
    </message>
</context>
<context>
    <name>Network</name>
    <message id="proxy">
        <source>Proxy</source>
        <translation>代理</translation>
    </message>
    <message id="proxySystem">
        <source>System proxy</source>
        <translation>系统代理</translation>
    </message>
    <message id="proxyNone">
        <source>No proxy</source>
        <translation>不使用代理</translation>
    </message>
    <message id="proxyAddress">
        <source>Proxy address</source>
        <translation>代理地址</translation>
    </message>
    <message id="proxyApply">
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message id="proxyHint">
        <source>Downloads and the browser go through this proxy (http, https or socks5).</source>
        <translation>下载和浏览器都经过此代理（http、https 或 socks5）。</translation>
    </message>
    <message id="proxyPasswordKept">
        <source>The proxy password is stored separately and never shown.</source>
        <translation>代理密码单独保存，绝不显示。</translation>
    </message>
    <message id="proxyErrorEmpty">
        <source>Enter the proxy's address.</source>
        <translation>请输入代理地址。</translation>
    </message>
    <message id="proxyErrorInvalid">
        <source>This is not a proxy address. Write it as scheme://host:port, for example http://proxy.example:8080.</source>
        <translation>这不是代理地址。请写成 scheme://host:port，例如 http://proxy.example:8080。</translation>
    </message>
    <message id="proxyErrorScheme">
        <source>A proxy address must start with http://, https:// or socks5:// (not %1).</source>
        <translation>代理地址必须以 http://、https:// 或 socks5:// 开头（而不是 %1）。</translation>
    </message>
    <message id="signedInSites">
        <source>Signed-in sites</source>
        <translation>已登录的网站</translation>
    </message>
    <message id="noSignedInSites">
        <source>No site is signed in.</source>
        <translation>没有已登录的网站。</translation>
    </message>
    <message id="signOut">
        <source>Sign out</source>
        <translation>退出登录</translation>
    </message>
    <message id="signInSitePlaceholder">
        <source>A site or a link, e.g. example.org</source>
        <translation>网站或链接，例如 example.org</translation>
    </message>
    <message id="signInToSite">
        <source>Sign in</source>
        <translation>登录</translation>
    </message>
    <message id="signInNoSite">
        <source>That does not name a site.</source>
        <translation>这不是一个网站。</translation>
    </message>
    <message id="signInSiteHint">
        <source>Sign in on the page, then press Done.</source>
        <translation>请在页面上登录，然后点击“完成”。</translation>
    </message>
    <message id="signInSiteNotYet">
        <source>Not signed in yet. Sign in on the page first.</source>
        <translation>尚未登录。请先在页面上登录。</translation>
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
        <translation>找不到视频：视频已被删除或链接有误。请检查链接。</translation>
    </message>
    <message id="failurePrivate">
        <source>This video is private. Sign in with an account that may watch it, then try again.</source>
        <translation>这是私享视频。请用有权观看的账号登录，然后重试。</translation>
    </message>
    <message id="failureSignIn">
        <source>The site asks you to sign in or to confirm your age for this video. Sign in, then try again.</source>
        <translation>该网站要求登录或确认年龄才能观看此视频。请登录，然后重试。</translation>
    </message>
    <message id="failureGeoBlocked">
        <source>This video is blocked in your country. It cannot be downloaded from here.</source>
        <translation>此视频在您所在的国家/地区被屏蔽，无法从这里下载。</translation>
    </message>
    <message id="failureUnsupported">
        <source>This site or link is not supported. Try the link of the video's own page.</source>
        <translation>不支持此网站或链接。请尝试视频所在页面本身的链接。</translation>
    </message>
    <message id="failureTooManyRequests">
        <source>The site refuses because too many requests were made. Wait a while, then try again.</source>
        <translation>请求过多，网站拒绝了下载。请稍等片刻，然后重试。</translation>
    </message>
    <message id="failureNoNetwork">
        <source>The site could not be reached. Check your internet connection, then try again.</source>
        <translation>无法连接到网站。请检查网络连接，然后重试。</translation>
    </message>
    <message id="failureDiskFull">
        <source>The disk is full. Free some space or choose another download folder, then try again.</source>
        <translation>磁盘已满。请释放空间或选择其他下载文件夹，然后重试。</translation>
    </message>
    <message id="failureFolderNotWritable">
        <source>The download folder cannot be written to. Choose another folder in the settings.</source>
        <translation>无法写入下载文件夹。请在设置中选择其他文件夹。</translation>
    </message>
    <message id="failureToolMissing">
        <source>A tool Tarnwick needs (yt-dlp or ffmpeg) is missing. Fetch it from the About page.</source>
        <translation>缺少 Tarnwick 所需的工具（yt-dlp 或 ffmpeg）。请在“关于”页面获取。</translation>
    </message>
    <message id="copyToolMessage">
        <source>Copy the tool's message</source>
        <translation>复制工具的消息</translation>
    </message>
    <message id="noticeDownloadFinished">
        <source>Download finished</source>
        <translation>下载完成</translation>
    </message>
    <message id="noticeDownloadFailed">
        <source>Download failed</source>
        <translation>下载失败</translation>
    </message>
    <message id="noticeDownloadsFinished">
        <source>%1 downloads finished</source>
        <translation>已完成 %1 个下载</translation>
    </message>
    <message id="noticeDownloadsFailedCount">
        <source>%1 of them failed</source>
        <translation>其中 %1 个失败</translation>
    </message>
</context>
<context>
    <name>LinkLists</name>
    <message id="importLinks">
        <source>Import links</source>
        <translation>导入链接</translation>
    </message>
    <message id="textFiles">
        <source>Text files</source>
        <translation>文本文件</translation>
    </message>
    <message id="linkLinesRefusedTitle">
        <source>Some lines are not links</source>
        <translation>有些行不是链接</translation>
    </message>
    <message id="linkLinesRefused">
        <source>These lines of %1 hold no link and were not downloaded:</source>
        <translation>%1 中的以下各行不含链接，未下载：</translation>
    </message>
    <message id="lineNumber">
        <source>Line %1</source>
        <translation>第 %1 行</translation>
    </message>
    <message id="linkFileUnreadable">
        <source>%1 could not be read.</source>
        <translation>无法读取 %1。</translation>
    </message>
    <message id="closeNotice">
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message id="alreadyDownloaded">
        <source>Already downloaded</source>
        <translation>已下载</translation>
    </message>
    <message id="alreadyDownloadedMessage">
        <source>“%1” is already in the library in this format.</source>
        <translation>“%1”已以此格式存在于媒体库中。</translation>
    </message>
    <message id="openIt">
        <source>Open it</source>
        <translation>打开</translation>
    </message>
    <message id="downloadAgain">
        <source>Download again</source>
        <translation>重新下载</translation>
    </message>
    <message id="skipDownloaded">
        <source>Skip what is already in the library</source>
        <translation>跳过媒体库中已有的内容</translation>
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
        <translation>语言，例如 en, de 或 all</translation>
    </message>
    <message id="subtitleLanguagesRefused">
        <source>Give language codes separated by commas, such as “en, de”, or “all”.</source>
        <translation>请输入以逗号分隔的语言代码，例如“en, de”或“all”。</translation>
    </message>
    <message id="autoSubtitles">
        <source>Automatic captions too</source>
        <translation>同时包括自动生成的字幕</translation>
    </message>
    <message id="subtitlesBeside">
        <source>Save as files beside the media</source>
        <translation>以单独文件保存在媒体文件旁</translation>
    </message>
    <message id="subtitleFileFormat">
        <source>Subtitle files</source>
        <translation>字幕文件</translation>
    </message>
    <message id="embedCover">
        <source>Embed the thumbnail as cover art</source>
        <translation>将缩略图嵌入为封面</translation>
    </message>
    <message id="embedMetadata">
        <source>Write title, artist, date and description into the file</source>
        <translation>将标题、艺术家、日期和描述写入文件</translation>
    </message>
    <message id="embedChapters">
        <source>Embed chapters</source>
        <translation>嵌入章节</translation>
    </message>
    <message id="codecPreference">
        <source>Codecs</source>
        <translation>编解码器</translation>
    </message>
    <message id="codecCompatible">
        <source>Most compatible</source>
        <translation>兼容性最佳</translation>
    </message>
    <message id="codecBest">
        <source>Best quality</source>
        <translation>质量最佳</translation>
    </message>
    <message id="codecSmall">
        <source>Smallest file</source>
        <translation>文件最小</translation>
    </message>
    <message id="sponsorBlock">
        <source>SponsorBlock</source>
        <translation>SponsorBlock</translation>
    </message>
    <message id="sponsorBlockOff">
        <source>Off</source>
        <translation>关闭</translation>
    </message>
    <message id="sponsorBlockRemove">
        <source>Remove segments</source>
        <translation>移除片段</translation>
    </message>
    <message id="sponsorBlockMark">
        <source>Mark as chapters</source>
        <translation>标记为章节</translation>
    </message>
    <message id="sponsorBlockApi">
        <source>SponsorBlock server</source>
        <translation>SponsorBlock 服务器</translation>
    </message>
    <message id="sponsorBlockApiPlaceholder">
        <source>Empty: the public server</source>
        <translation>留空：使用公共服务器</translation>
    </message>
    <message id="sponsorBlockApiRefused">
        <source>Give an http or https address, or leave it empty for the public server.</source>
        <translation>请输入 http 或 https 地址，或留空以使用公共服务器。</translation>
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
        <translation>请输入以字节/秒为单位的速度，例如 500K 或 2M，或留空表示不限速。</translation>
    </message>
    <message id="downloadAgainSetting">
        <source>Download again what is already in the library, without asking</source>
        <translation>不询问，直接重新下载媒体库中已有的内容</translation>
    </message>
    <message id="subtitlesWritten">
        <source>Subtitles: %1</source>
        <translation>字幕：%1</translation>
    </message>
    <message id="loginRequiredMessageSite">
        <source>You need to sign in to %1 to continue downloading.</source>
        <translation>您需要登录 %1 才能继续下载。</translation>
    </message>
    <message id="loginSuccessDetailsSite">
        <source>You are now signed in to %1. You can now download your favorite videos.</source>
        <translation>您已登录 %1，现在可以下载您喜爱的视频了。</translation>
    </message>
</context>
<context>
    <name>StartupNotices</name>
    <message id="startupSettingsUnreadable">
        <source>%1. Tarnwick runs with the default settings and cannot keep changes.</source>
        <translation>%1。Tarnwick 正在使用默认设置运行，无法保存更改。</translation>
    </message>
    <message id="startupSettingsDamaged">
        <source>The settings file was damaged. It is kept as %1, and Tarnwick started with the default settings.</source>
        <translation>设置文件已损坏。它已保存为 %1，Tarnwick 已使用默认设置启动。</translation>
    </message>
    <message id="startupDownloadFolderUnusable">
        <source>The download folder cannot be used. %1.</source>
        <translation>无法使用下载文件夹。%1。</translation>
    </message>
    <message id="startupDownloadsGoToDefault">
        <source>Downloads go to %1 until you choose another folder.</source>
        <translation>在你选择其他文件夹之前，下载内容将保存到 %1。</translation>
    </message>
    <message id="startupDefaultFolderUnusable">
        <source>The default folder cannot be used either. %1.</source>
        <translation>默认文件夹也无法使用。%1。</translation>
    </message>
    <message id="settingNotSaved">
        <source>%1. The change applies until Tarnwick closes.</source>
        <translation>%1。此更改在 Tarnwick 关闭前有效。</translation>
    </message>
</context>
<context>
    <name>RowsAndMenus</name>
    <message id="confirmDelete">
        <source>Confirm delete</source>
        <translation>确认删除</translation>
    </message>
    <message id="deleteFileQuestion">
        <source>This file will be delete ?</source>
        <translation>将删除此文件？</translation>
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
