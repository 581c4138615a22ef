<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ms">
<context>
    <name>Tarnwick</name>
    <message id="about">
        <source>About</source>
        <translation>Perihal</translation>
    </message>
    <message id="addressRefused">
        <source>Tarnwick does not open %1: addresses.</source>
        <translation>Tarnwick tidak membuka alamat %1:.</translation>
    </message>
    <message id="addToFolder">
        <source>Add to Folder</source>
        <translation>Tambah ke Folder</translation>
    </message>
    <message id="allFiles">
        <source>All Files</source>
        <translation>Semua Fail</translation>
    </message>
    <message id="allow">
        <source>Allow</source>
        <translation>Benarkan</translation>
    </message>
    <message id="anErrorHasOccurred">
        <source>An error has occurred</source>
        <translation>Ralat telah berlaku</translation>
    </message>
    <message id="audio">
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message id="audioFormat">
        <source>Audio format</source>
        <translation>Format audio</translation>
    </message>
    <message id="audioQuality">
        <source>Audio Quality</source>
        <translation>Kualiti Audio</translation>
    </message>
    <message id="browser">
        <source>Browser</source>
        <translation>Pelayar</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message id="cannotOpenFile">
        <source>No application opens this file</source>
        <translation>Tiada aplikasi yang membuka fail ini</translation>
    </message>
    <message id="cannotPlayFile">
        <source>This file cannot be played: %1</source>
        <translation>Fail ini tidak dapat dimainkan: %1</translation>
    </message>
    <message id="cannotShowFolder">
        <source>The folder cannot be shown</source>
        <translation>Folder tidak dapat ditunjukkan</translation>
    </message>
    <message id="cantResloveMediaSource">
        <source>Can't resolve media source</source>
        <translation>Tidak dapat menentukan sumber media</translation>
    </message>
    <message id="collections">
        <source>Collections</source>
        <translation>Koleksi</translation>
    </message>
    <message id="confirm">
        <source>Confirm</source>
        <translation>Sahkan</translation>
    </message>
    <message id="continueLogin">
        <source>Continue</source>
        <translation>Teruskan</translation>
    </message>
    <message id="convertFrom">
        <source>Convert From</source>
        <translation>Tukar Daripada</translation>
    </message>
    <message id="convertTo">
        <source>Convert To</source>
        <translation>Tukar Kepada</translation>
    </message>
    <message id="copiedToClipboard">
        <source>Copied to clipboard</source>
        <translation>Disalin ke papan keratan</translation>
    </message>
    <message id="copyUrl">
        <source>Copy Url</source>
        <translation>Salin URL</translation>
    </message>
    <message id="createFolder">
        <source>create</source>
        <translation>Cipta</translation>
    </message>
    <message id="dark">
        <source>Dark</source>
        <translation>Gelap</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Padam</translation>
    </message>
    <message id="deleted">
        <source>Deleted</source>
        <translation>Dipadam</translation>
    </message>
    <message id="deleteFilesToo">
        <source>Also delete its files (to the trash)</source>
        <translation>Padam juga failnya (ke tong sampah)</translation>
    </message>
    <message id="deleteFolder">
        <source>Delete Folder</source>
        <translation>Padam Folder</translation>
    </message>
    <message id="deleteFolderMessage">
        <source>The folder and the folders inside it will be deleted. Its files stay in the library unless you tick the box below.</source>
        <translation>Folder dan folder di dalamnya akan dipadam. Failnya kekal dalam pustaka melainkan anda menanda kotak di bawah.</translation>
    </message>
    <message id="deny">
        <source>Deny</source>
        <translation>Tolak</translation>
    </message>
    <message id="done">
        <source>Done</source>
        <translation>Selesai</translation>
    </message>
    <message id="download">
        <source>Download</source>
        <translation>Muat turun</translation>
    </message>
    <message id="downloadAnyVideo">
        <source>You can download any video/audio!</source>
        <translation>Anda boleh memuat turun sebarang video/audio!</translation>
    </message>
    <message id="downloadFailed">
        <source>%1 could not be downloaded.</source>
        <translation>%1 tidak dapat dimuat turun.</translation>
    </message>
    <message id="downloadFormat">
        <source>Download Format</source>
        <translation>Format Muat Turun</translation>
    </message>
    <message id="downloadingContent">
        <source>Downloading Content</source>
        <translation>Memuat Turun Kandungan</translation>
    </message>
    <message id="downloadNow">
        <source>Download now!!</source>
        <translation>Muat turun sekarang!!</translation>
    </message>
    <message id="downloadOptions">
        <source>Download Options</source>
        <translation>Pilihan Muat Turun</translation>
    </message>
    <message id="downloadPath">
        <source>Download path</source>
        <translation>Laluan muat turun</translation>
    </message>
    <message id="downloadsAtOnce">
        <source>Downloads at once</source>
        <translation>Muat turun serentak</translation>
    </message>
    <message id="downloadSaved">
        <source>Saved to %1</source>
        <translation>Disimpan ke %1</translation>
    </message>
    <message id="downloadSettings">
        <source>Download Settings</source>
        <translation>Tetapan Muat Turun</translation>
    </message>
    <message id="downloadSuccessful">
        <source>Download successful</source>
        <translation>Muat turun berjaya</translation>
    </message>
    <message id="downloadThisContent">
        <source>Download this content</source>
        <translation>Muat turun kandungan ini</translation>
    </message>
    <message id="endOfVideo">
        <source>End of video</source>
        <translation>Penghujung video</translation>
    </message>
    <message id="error">
        <source>Error</source>
        <translation>Ralat</translation>
    </message>
    <message id="failed">
        <source>Failed</source>
        <translation>Gagal</translation>
    </message>
    <message id="fetchTools">
        <source>Fetch</source>
        <translation>Dapatkan</translation>
    </message>
    <message id="fetchToolsQuestion">
        <source>Tarnwick needs a newer yt-dlp to download from most sites. Fetch it now?</source>
        <translation>Tarnwick memerlukan yt-dlp yang lebih baharu untuk memuat turun daripada kebanyakan laman. Dapatkan sekarang?</translation>
    </message>
    <message id="fileCannotBeTrashed">
        <source>%1 could not be moved to the trash: %2</source>
        <translation>%1 tidak dapat dialihkan ke tong sampah: %2</translation>
    </message>
    <message id="fileDoesNotExist">
        <source>File does not exist</source>
        <translation>Fail tidak wujud</translation>
    </message>
    <message id="fileStaysOutside">
        <source>%1 stays on disk: it is not in the download folder.</source>
        <translation>%1 kekal dalam cakera: fail ini tiada dalam folder muat turun.</translation>
    </message>
    <message id="fileStaysShared">
        <source>%1 stays on disk: another item of the library uses it.</source>
        <translation>%1 kekal dalam cakera: item lain dalam pustaka menggunakannya.</translation>
    </message>
    <message id="folderDeleted">
        <source>Folder deleted</source>
        <translation>Folder dipadam</translation>
    </message>
    <message id="folderKeepsFiles">
        <source>%1 files stay on disk: they are outside the download folder, other items use them, or they could not be moved.</source>
        <translation>%1 fail kekal dalam cakera: fail tersebut berada di luar folder muat turun, digunakan oleh item lain, atau tidak dapat dialihkan.</translation>
    </message>
    <message id="folderNeedsName">
        <source>A folder needs a name</source>
        <translation>Folder memerlukan nama</translation>
    </message>
    <message id="format">
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message id="home">
        <source>Home</source>
        <translation>Laman Utama</translation>
    </message>
    <message id="importCookieFile">
        <source>Import a cookie file</source>
        <translation>Import fail kuki</translation>
    </message>
    <message id="includeSubtitles">
        <source>Include Subtitles</source>
        <translation>Sertakan Sari Kata</translation>
    </message>
    <message id="itemsStayInLibrary">
        <source>Their items stay in the library.</source>
        <translation>Item-itemnya kekal dalam pustaka.</translation>
    </message>
    <message id="itemStaysInLibrary">
        <source>The item stays in the library.</source>
        <translation>Item kekal dalam pustaka.</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>Bahasa</translation>
    </message>
    <message id="light">
        <source>Light</source>
        <translation>Cerah</translation>
    </message>
    <message id="loginNow">
        <source>Log in now</source>
        <translation>Log masuk sekarang</translation>
    </message>
    <message id="loginReasons">
        <source>This may be due to video restrictions, private content, or IP blocking.</source>
        <translation>Ini mungkin disebabkan oleh sekatan video, kandungan peribadi atau sekatan IP.</translation>
    </message>
    <message id="loginRequired">
        <source>Login Required</source>
        <translation>Log Masuk Diperlukan</translation>
    </message>
    <message id="loginRequiredMessage">
        <source>You need to log in to YouTube to continue downloading.</source>
        <translation>Anda perlu log masuk ke YouTube untuk meneruskan muat turun.</translation>
    </message>
    <message id="loginSuccess">
        <source>Login Success</source>
        <translation>Log Masuk Berjaya</translation>
    </message>
    <message id="loginSuccessDetails">
        <source>You are now logged into your YouTube account. You can now download your favorite videos.</source>
        <translation>Anda kini telah log masuk ke akaun YouTube anda. Kini anda boleh memuat turun video kegemaran anda.</translation>
    </message>
    <message id="loginSuccessMessage">
        <source>You have successfully logged in!</source>
        <translation>Anda telah berjaya log masuk!</translation>
    </message>
    <message id="minimizeToTrayOnClose">
        <source>Minimize To Tray On Close</source>
        <translation>Minimumkan ke Dulang Sistem Apabila Ditutup</translation>
    </message>
    <message id="moreSetting">
        <source>More Setting</source>
        <translation>Tetapan Lain</translation>
    </message>
    <message id="movedToTrash">
        <source>Moved to the trash</source>
        <translation>Dialihkan ke tong sampah</translation>
    </message>
    <message id="myFiles">
        <source>MY FILES</source>
        <translation>FAIL SAYA</translation>
    </message>
    <message id="nameOfCollection">
        <source>Collection name</source>
        <translation>Nama koleksi</translation>
    </message>
    <message id="nameOfPlaylist">
        <source>Playlist name</source>
        <translation>Nama senarai main</translation>
    </message>
    <message id="noBrowserProfiles">
        <source>No Firefox, Chromium or Chrome profile was found on this computer.</source>
        <translation>Tiada profil Firefox, Chromium atau Chrome ditemui pada komputer ini.</translation>
    </message>
    <message id="noRecentDownloads">
        <source>No recent downloads</source>
        <translation>Tiada muat turun terkini</translation>
    </message>
    <message id="notNow">
        <source>Not now</source>
        <translation>Bukan sekarang</translation>
    </message>
    <message id="notSecure">
        <source>Not secure</source>
        <translation>Tidak selamat</translation>
    </message>
    <message id="notValidLink">
        <source>not a valid link</source>
        <translation>bukan pautan yang sah</translation>
    </message>
    <message id="nowPlaying">
        <source>Playing now</source>
        <translation>Sedang dimainkan</translation>
    </message>
    <message id="open">
        <source>Open</source>
        <translation>Buka</translation>
    </message>
    <message id="openDownloadFolder">
        <source>Open download folder</source>
        <translation>Buka folder muat turun</translation>
    </message>
    <message id="openInExternalPlayer">
        <source>Open in external player</source>
        <translation>Buka dalam pemain luaran</translation>
    </message>
    <message id="openWithAnotherApp">
        <source>Open %1 with another application?</source>
        <translation>Buka %1 dengan aplikasi lain?</translation>
    </message>
    <message id="pageStoppedWorking">
        <source>This page stopped working.</source>
        <translation>Halaman ini berhenti berfungsi.</translation>
    </message>
    <message id="parallelFragments">
        <source>Parallel fragments</source>
        <translation>Serpihan selari</translation>
    </message>
    <message id="paste">
        <source>Paste</source>
        <translation>Tampal</translation>
    </message>
    <message id="paused">
        <source>Paused</source>
        <translation>Dijeda</translation>
    </message>
    <message id="permissionCamera">
        <source>%1 wants to use your camera.</source>
        <translation>%1 mahu menggunakan kamera anda.</translation>
    </message>
    <message id="permissionCameraMicrophone">
        <source>%1 wants to use your camera and microphone.</source>
        <translation>%1 mahu menggunakan kamera dan mikrofon anda.</translation>
    </message>
    <message id="permissionLocation">
        <source>%1 wants to know your location.</source>
        <translation>%1 mahu mengetahui lokasi anda.</translation>
    </message>
    <message id="permissionMicrophone">
        <source>%1 wants to use your microphone.</source>
        <translation>%1 mahu menggunakan mikrofon anda.</translation>
    </message>
    <message id="permissionNotifications">
        <source>%1 wants to show notifications.</source>
        <translation>%1 mahu menunjukkan pemberitahuan.</translation>
    </message>
    <message id="permissionOther">
        <source>%1 asks for a permission.</source>
        <translation>%1 meminta kebenaran.</translation>
    </message>
    <message id="permissionScreen">
        <source>%1 wants to see your screen.</source>
        <translation>%1 mahu melihat skrin anda.</translation>
    </message>
    <message id="placeHolderDownload">
        <source>Paste the video URL and choose the format to convert</source>
        <translation>Tampal URL video dan pilih format untuk ditukar</translation>
    </message>
    <message id="playerUnavailable">
        <source>The built-in player cannot start: %1</source>
        <translation>Pemain terbina dalam tidak dapat dimulakan: %1</translation>
    </message>
    <message id="playingList">
        <source>Playing list</source>
        <translation>Senarai sedang dimainkan</translation>
    </message>
    <message id="playlist">
        <source>Playlist</source>
        <translation>Senarai Main</translation>
    </message>
    <message id="popularSites">
        <source>Popular Sites</source>
        <translation>Laman Popular</translation>
    </message>
    <message id="prepare">
        <source>Prepare</source>
        <translation>Menyediakan</translation>
    </message>
    <message id="processing">
        <source>Processing</source>
        <translation>Memproses</translation>
    </message>
    <message id="queued">
        <source>Queued</source>
        <translation>Dalam giliran</translation>
    </message>
    <message id="recentDownloaded">
        <source>Recent downloaded</source>
        <translation>Dimuat turun baru-baru ini</translation>
    </message>
    <message id="recentDownloads">
        <source>Recent Downloads</source>
        <translation>Muat Turun Terkini</translation>
    </message>
    <message id="reload">
        <source>Reload</source>
        <translation>Muat semula</translation>
    </message>
    <message id="removedFromFolder">
        <source>Removed from the folder</source>
        <translation>Dikeluarkan daripada folder</translation>
    </message>
    <message id="removeFromFolder">
        <source>Remove from this folder</source>
        <translation>Keluarkan daripada folder ini</translation>
    </message>
    <message id="rename">
        <source>Rename</source>
        <translation>Namakan semula</translation>
    </message>
    <message id="restored">
        <source>Restored</source>
        <translation>Dipulihkan</translation>
    </message>
    <message id="retry">
        <source>Retry</source>
        <translation>Cuba lagi</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>Cari</translation>
    </message>
    <message id="searchOrEnterUrl">
        <source>Search or enter URL</source>
        <translation>Cari atau masukkan URL</translation>
    </message>
    <message id="selectAll">
        <source>Select all</source>
        <translation>Pilih semua</translation>
    </message>
    <message id="setting">
        <source>Setting</source>
        <translation>Tetapan</translation>
    </message>
    <message id="share">
        <source>Share</source>
        <translation>Kongsi</translation>
    </message>
    <message id="showFolder">
        <source>Show in Folder</source>
        <translation>Tunjukkan dalam Folder</translation>
    </message>
    <message id="showPopup">
        <source>Show popup</source>
        <translation>Tunjukkan pop timbul</translation>
    </message>
    <message id="signInForDownloads">
        <source>Sign-in for downloads</source>
        <translation>Log masuk untuk muat turun</translation>
    </message>
    <message id="signInForDownloadsHint">
        <source>If signing in inside Tarnwick does not work, use the sign-in of your own browser or a cookie file exported from it.</source>
        <translation>Jika log masuk di dalam Tarnwick tidak berjaya, gunakan log masuk pelayar anda sendiri atau fail kuki yang dieksport daripadanya.</translation>
    </message>
    <message id="signInImported">
        <source>Downloads now use this sign-in.</source>
        <translation>Muat turun kini menggunakan log masuk ini.</translation>
    </message>
    <message id="signInUnavailable">
        <source>The built-in browser is not available, so signing in inside Tarnwick is not possible here. Your current cookie file stays as it is.</source>
        <translation>Pelayar terbina dalam tidak tersedia, jadi log masuk di dalam Tarnwick tidak boleh dilakukan di sini. Fail kuki semasa anda kekal seperti sedia ada.</translation>
    </message>
    <message id="startAfterEnd">
        <source>The start must be before the end</source>
        <translation>Permulaan mesti sebelum penghujung</translation>
    </message>
    <message id="startOfVideo">
        <source>Start of video</source>
        <translation>Permulaan video</translation>
    </message>
    <message id="system">
        <source>SYSTEM</source>
        <translation>SISTEM</translation>
    </message>
    <message id="tarnwickVideoWillBeHere">
        <source>Tarnwick Video will be here</source>
        <translation>Video Tarnwick akan dipaparkan di sini</translation>
    </message>
    <message id="textConfirmCloseWindow">
        <source>Would you like to close this window?</source>
        <translation>Adakah anda mahu menutup tetingkap ini?</translation>
    </message>
    <message id="timeLeft">
        <source>%1 left</source>
        <translation>%1 lagi</translation>
    </message>
    <message id="total">
        <source>Total</source>
        <translation>Jumlah</translation>
    </message>
    <message id="trimVideo">
        <source>Trim Video</source>
        <translation>Potong Video</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <translation>Buat asal</translation>
    </message>
    <message id="update">
        <source>Update</source>
        <translation>Kemas Kini</translation>
    </message>
    <message id="useBrowserSignIn">
        <source>Use the sign-in of my browser</source>
        <translation>Guna log masuk pelayar saya</translation>
    </message>
    <message id="useExternalPlayer">
        <source>Use External Player</source>
        <translation>Guna Pemain Luaran</translation>
    </message>
    <message id="video">
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message id="videoFormat">
        <source>Video format</source>
        <translation>Format video</translation>
    </message>
    <message id="videoQuality">
        <source>Video Quality</source>
        <translation>Kualiti Video</translation>
    </message>
    <message id="viewAll">
        <source>View All</source>
        <translation>Lihat Semua</translation>
    </message>
</context>
<context>
    <name>Network</name>
    <message id="proxy">
        <source>Proxy</source>
        <translation>Proksi</translation>
    </message>
    <message id="proxySystem">
        <source>System proxy</source>
        <translation>Proksi sistem</translation>
    </message>
    <message id="proxyNone">
        <source>No proxy</source>
        <translation>Tiada proksi</translation>
    </message>
    <message id="proxyAddress">
        <source>Proxy address</source>
        <translation>Alamat proksi</translation>
    </message>
    <message id="proxyApply">
        <source>Apply</source>
        <translation>Guna</translation>
    </message>
    <message id="proxyHint">
        <source>Downloads and the browser go through this proxy (http, https or socks5).</source>
        <translation>Muat turun dan pelayar melalui proksi ini (http, https atau socks5).</translation>
    </message>
    <message id="proxyPasswordKept">
        <source>The proxy password is stored separately and never shown.</source>
        <translation>Kata laluan proksi disimpan berasingan dan tidak pernah ditunjukkan.</translation>
    </message>
    <message id="proxyErrorEmpty">
        <source>Enter the proxy's address.</source>
        <translation>Masukkan alamat proksi.</translation>
    </message>
    <message id="proxyErrorInvalid">
        <source>This is not a proxy address. Write it as scheme://host:port, for example http://proxy.example:8080.</source>
        <translation>Ini bukan alamat proksi. Tulis sebagai skema://hos:port, contohnya http://proxy.example:8080.</translation>
    </message>
    <message id="proxyErrorScheme">
        <source>A proxy address must start with http://, https:// or socks5:// (not %1).</source>
        <translation>Alamat proksi mesti bermula dengan http://, https:// atau socks5:// (bukan %1).</translation>
    </message>
    <message id="signedInSites">
        <source>Signed-in sites</source>
        <translation>Laman yang telah log masuk</translation>
    </message>
    <message id="noSignedInSites">
        <source>No site is signed in.</source>
        <translation>Tiada laman yang log masuk.</translation>
    </message>
    <message id="signOut">
        <source>Sign out</source>
        <translation>Log keluar</translation>
    </message>
    <message id="signInSitePlaceholder">
        <source>A site or a link, e.g. example.org</source>
        <translation>Laman atau pautan, cth. example.org</translation>
    </message>
    <message id="signInToSite">
        <source>Sign in</source>
        <translation>Log masuk</translation>
    </message>
    <message id="signInNoSite">
        <source>That does not name a site.</source>
        <translation>Itu bukan nama laman.</translation>
    </message>
    <message id="signInSiteHint">
        <source>Sign in on the page, then press Done.</source>
        <translation>Log masuk di halaman, kemudian tekan Selesai.</translation>
    </message>
    <message id="signInSiteNotYet">
        <source>Not signed in yet. Sign in on the page first.</source>
        <translation>Belum log masuk. Log masuk di halaman dahulu.</translation>
    </message>
    <message id="signInSiteDone">
        <source>Done</source>
        <translation>Selesai</translation>
    </message>
</context>
<context>
    <name>FinishNoticesAndFailures</name>
    <message id="failureNotFound">
        <source>The video was not found: it was removed, or the link is wrong. Check the link.</source>
        <translation>Video tidak ditemui: ia telah dibuang atau pautan salah. Semak pautan.</translation>
    </message>
    <message id="failurePrivate">
        <source>This video is private. Sign in with an account that may watch it, then try again.</source>
        <translation>Video ini peribadi. Log masuk dengan akaun yang boleh menontonnya, kemudian cuba lagi.</translation>
    </message>
    <message id="failureSignIn">
        <source>The site asks you to sign in or to confirm your age for this video. Sign in, then try again.</source>
        <translation>Laman meminta anda log masuk atau mengesahkan umur untuk video ini. Log masuk, kemudian cuba lagi.</translation>
    </message>
    <message id="failureGeoBlocked">
        <source>This video is blocked in your country. It cannot be downloaded from here.</source>
        <translation>Video ini disekat di negara anda. Ia tidak boleh dimuat turun dari sini.</translation>
    </message>
    <message id="failureUnsupported">
        <source>This site or link is not supported. Try the link of the video's own page.</source>
        <translation>Laman atau pautan ini tidak disokong. Cuba pautan halaman video itu sendiri.</translation>
    </message>
    <message id="failureTooManyRequests">
        <source>The site refuses because too many requests were made. Wait a while, then try again.</source>
        <translation>Laman menolak kerana terlalu banyak permintaan dibuat. Tunggu sebentar, kemudian cuba lagi.</translation>
    </message>
    <message id="failureNoNetwork">
        <source>The site could not be reached. Check your internet connection, then try again.</source>
        <translation>Laman tidak dapat dihubungi. Semak sambungan internet anda, kemudian cuba lagi.</translation>
    </message>
    <message id="failureDiskFull">
        <source>The disk is full. Free some space or choose another download folder, then try again.</source>
        <translation>Cakera penuh. Kosongkan ruang atau pilih folder muat turun lain, kemudian cuba lagi.</translation>
    </message>
    <message id="failureFolderNotWritable">
        <source>The download folder cannot be written to. Choose another folder in the settings.</source>
        <translation>Folder muat turun tidak boleh ditulis. Pilih folder lain dalam tetapan.</translation>
    </message>
    <message id="failureToolMissing">
        <source>A tool Tarnwick needs (yt-dlp or ffmpeg) is missing. Fetch it from the About page.</source>
        <translation>Alat yang diperlukan Tarnwick (yt-dlp atau ffmpeg) tiada. Dapatkannya dari halaman Perihal.</translation>
    </message>
    <message id="copyToolMessage">
        <source>Copy the tool's message</source>
        <translation>Salin mesej alat</translation>
    </message>
    <message id="noticeDownloadFinished">
        <source>Download finished</source>
        <translation>Muat turun selesai</translation>
    </message>
    <message id="noticeDownloadFailed">
        <source>Download failed</source>
        <translation>Muat turun gagal</translation>
    </message>
    <message id="noticeDownloadsFinished">
        <source>%1 downloads finished</source>
        <translation>Muat turun selesai: %1</translation>
    </message>
    <message id="noticeDownloadsFailedCount">
        <source>%1 of them failed</source>
        <translation>Gagal: %1</translation>
    </message>
</context>
<context>
    <name>LinkLists</name>
    <message id="importLinks">
        <source>Import links</source>
        <translation>Import pautan</translation>
    </message>
    <message id="textFiles">
        <source>Text files</source>
        <translation>Fail teks</translation>
    </message>
    <message id="linkLinesRefusedTitle">
        <source>Some lines are not links</source>
        <translation>Sesetengah baris bukan pautan</translation>
    </message>
    <message id="linkLinesRefused">
        <source>These lines of %1 hold no link and were not downloaded:</source>
        <translation>Baris-baris %1 ini tidak mengandungi pautan dan tidak dimuat turun:</translation>
    </message>
    <message id="lineNumber">
        <source>Line %1</source>
        <translation>Baris %1</translation>
    </message>
    <message id="linkFileUnreadable">
        <source>%1 could not be read.</source>
        <translation>%1 tidak dapat dibaca.</translation>
    </message>
    <message id="closeNotice">
        <source>Close</source>
        <translation>Tutup</translation>
    </message>
    <message id="alreadyDownloaded">
        <source>Already downloaded</source>
        <translation>Sudah dimuat turun</translation>
    </message>
    <message id="alreadyDownloadedMessage">
        <source>“%1” is already in the library in this format.</source>
        <translation>“%1” sudah ada dalam pustaka dalam format ini.</translation>
    </message>
    <message id="openIt">
        <source>Open it</source>
        <translation>Bukanya</translation>
    </message>
    <message id="downloadAgain">
        <source>Download again</source>
        <translation>Muat turun semula</translation>
    </message>
    <message id="skipDownloaded">
        <source>Skip what is already in the library</source>
        <translation>Langkau yang sudah ada dalam pustaka</translation>
    </message>
</context>
<context>
    <name>MediaExtrasForm</name>
    <message id="mediaExtras">
        <source>Subtitles, cover art and speed</source>
        <translation>Sari kata, seni muka depan dan kelajuan</translation>
    </message>
    <message id="subtitles">
        <source>Subtitles</source>
        <translation>Sari kata</translation>
    </message>
    <message id="subtitleLanguagesPlaceholder">
        <source>Languages, e.g. en, de or all</source>
        <translation>Bahasa, cth. en, de atau all</translation>
    </message>
    <message id="subtitleLanguagesRefused">
        <source>Give language codes separated by commas, such as “en, de”, or “all”.</source>
        <translation>Berikan kod bahasa yang dipisahkan dengan koma, seperti “en, de”, atau “all”.</translation>
    </message>
    <message id="autoSubtitles">
        <source>Automatic captions too</source>
        <translation>Sari kata automatik juga</translation>
    </message>
    <message id="subtitlesBeside">
        <source>Save as files beside the media</source>
        <translation>Simpan sebagai fail di sebelah media</translation>
    </message>
    <message id="subtitleFileFormat">
        <source>Subtitle files</source>
        <translation>Fail sari kata</translation>
    </message>
    <message id="embedCover">
        <source>Embed the thumbnail as cover art</source>
        <translation>Benamkan imej kecil sebagai seni muka depan</translation>
    </message>
    <message id="embedMetadata">
        <source>Write title, artist, date and description into the file</source>
        <translation>Tulis tajuk, artis, tarikh dan keterangan ke dalam fail</translation>
    </message>
    <message id="embedChapters">
        <source>Embed chapters</source>
        <translation>Benamkan bab</translation>
    </message>
    <message id="codecPreference">
        <source>Codecs</source>
        <translation>Kodek</translation>
    </message>
    <message id="codecCompatible">
        <source>Most compatible</source>
        <translation>Paling serasi</translation>
    </message>
    <message id="codecBest">
        <source>Best quality</source>
        <translation>Kualiti terbaik</translation>
    </message>
    <message id="codecSmall">
        <source>Smallest file</source>
        <translation>Fail terkecil</translation>
    </message>
    <message id="sponsorBlock">
        <source>SponsorBlock</source>
        <translation>SponsorBlock</translation>
    </message>
    <message id="sponsorBlockOff">
        <source>Off</source>
        <translation>Mati</translation>
    </message>
    <message id="sponsorBlockRemove">
        <source>Remove segments</source>
        <translation>Buang segmen</translation>
    </message>
    <message id="sponsorBlockMark">
        <source>Mark as chapters</source>
        <translation>Tandakan sebagai bab</translation>
    </message>
    <message id="sponsorBlockApi">
        <source>SponsorBlock server</source>
        <translation>Pelayan SponsorBlock</translation>
    </message>
    <message id="sponsorBlockApiPlaceholder">
        <source>Empty: the public server</source>
        <translation>Kosong: pelayan awam</translation>
    </message>
    <message id="sponsorBlockApiRefused">
        <source>Give an http or https address, or leave it empty for the public server.</source>
        <translation>Berikan alamat http atau https, atau biarkan kosong untuk menggunakan pelayan awam.</translation>
    </message>
    <message id="speedLimit">
        <source>Speed limit</source>
        <translation>Had kelajuan</translation>
    </message>
    <message id="speedLimitPlaceholder">
        <source>No limit (e.g. 500K or 2M)</source>
        <translation>Tiada had (cth. 500K atau 2M)</translation>
    </message>
    <message id="speedLimitRefused">
        <source>Give a speed in bytes a second, such as 500K or 2M, or leave it empty for no limit.</source>
        <translation>Berikan kelajuan dalam bait sesaat, seperti 500K atau 2M, atau biarkan kosong untuk tiada had.</translation>
    </message>
    <message id="downloadAgainSetting">
        <source>Download again what is already in the library, without asking</source>
        <translation>Muat turun semula yang sudah ada dalam pustaka, tanpa bertanya</translation>
    </message>
    <message id="subtitlesWritten">
        <source>Subtitles: %1</source>
        <translation>Sari kata: %1</translation>
    </message>
    <message id="loginRequiredMessageSite">
        <source>You need to sign in to %1 to continue downloading.</source>
        <translation>Anda perlu log masuk ke %1 untuk meneruskan muat turun.</translation>
    </message>
    <message id="loginSuccessDetailsSite">
        <source>You are now signed in to %1. You can now download your favorite videos.</source>
        <translation>Anda kini telah log masuk ke %1. Kini anda boleh memuat turun video kegemaran anda.</translation>
    </message>
</context>
<context>
    <name>StartupNotices</name>
    <message id="startupSettingsUnreadable">
        <source>%1. Tarnwick runs with the default settings and cannot keep changes.</source>
        <translation>%1. Tarnwick berjalan dengan tetapan lalai dan tidak dapat menyimpan perubahan.</translation>
    </message>
    <message id="startupSettingsDamaged">
        <source>The settings file was damaged. It is kept as %1, and Tarnwick started with the default settings.</source>
        <translation>Fail tetapan telah rosak. Ia disimpan sebagai %1, dan Tarnwick dimulakan dengan tetapan lalai.</translation>
    </message>
    <message id="startupDownloadFolderUnusable">
        <source>The download folder cannot be used. %1.</source>
        <translation>Folder muat turun tidak boleh digunakan. %1.</translation>
    </message>
    <message id="startupDownloadsGoToDefault">
        <source>Downloads go to %1 until you choose another folder.</source>
        <translation>Muat turun disimpan ke %1 sehingga anda memilih folder lain.</translation>
    </message>
    <message id="startupDefaultFolderUnusable">
        <source>The default folder cannot be used either. %1.</source>
        <translation>Folder lalai juga tidak boleh digunakan. %1.</translation>
    </message>
    <message id="settingNotSaved">
        <source>%1. The change applies until Tarnwick closes.</source>
        <translation>%1. Perubahan ini berkuat kuasa sehingga Tarnwick ditutup.</translation>
    </message>
</context>
<context>
    <name>RowsAndMenus</name>
    <message id="confirmDelete">
        <source>Confirm delete</source>
        <translation>Sahkan padam</translation>
    </message>
    <message id="deleteFileQuestion">
        <source>This file will be delete ?</source>
        <translation>Fail ini akan dipadam?</translation>
    </message>
    <message id="yes">
        <source>Yes</source>
        <translation>Ya</translation>
    </message>
    <message id="no">
        <source>No</source>
        <translation>Tidak</translation>
    </message>
</context>
</TS>
