<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id">
<context>
    <name>Tarnwick</name>
    <message id="about">
        <source>About</source>
        <translation>Tentang</translation>
    </message>
    <message id="addressRefused">
        <source>Tarnwick does not open %1: addresses.</source>
        <translation>Tarnwick tidak membuka alamat %1:.</translation>
    </message>
    <message id="addToFolder">
        <source>Add to Folder</source>
        <translation>Tambahkan ke Folder</translation>
    </message>
    <message id="allFiles">
        <source>All Files</source>
        <translation>Semua File</translation>
    </message>
    <message id="allow">
        <source>Allow</source>
        <translation>Izinkan</translation>
    </message>
    <message id="anErrorHasOccurred">
        <source>An error has occurred</source>
        <translation>Terjadi kesalahan</translation>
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
        <translation>Kualitas Audio</translation>
    </message>
    <message id="browser">
        <source>Browser</source>
        <translation>Peramban</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message id="cannotOpenFile">
        <source>No application opens this file</source>
        <translation>Tidak ada aplikasi yang membuka berkas ini</translation>
    </message>
    <message id="cannotPlayFile">
        <source>This file cannot be played: %1</source>
        <translation>File ini tidak dapat diputar: %1</translation>
    </message>
    <message id="cannotShowFolder">
        <source>The folder cannot be shown</source>
        <translation>Folder tidak dapat ditampilkan</translation>
    </message>
    <message id="cantResloveMediaSource">
        <source>Can't resolve media source</source>
        <translation>Tidak dapat menemukan sumber media</translation>
    </message>
    <message id="collections">
        <source>Collections</source>
        <translation>Koleksi</translation>
    </message>
    <message id="confirm">
        <source>Confirm</source>
        <translation>Konfirmasi</translation>
    </message>
    <message id="continueLogin">
        <source>Continue</source>
        <translation>Lanjutkan</translation>
    </message>
    <message id="convertFrom">
        <source>Convert From</source>
        <translation>Konversi Dari</translation>
    </message>
    <message id="convertTo">
        <source>Convert To</source>
        <translation>Konversi Ke</translation>
    </message>
    <message id="copiedToClipboard">
        <source>Copied to clipboard</source>
        <translation>Disalin ke papan klip</translation>
    </message>
    <message id="copyUrl">
        <source>Copy Url</source>
        <translation>Salin URL</translation>
    </message>
    <message id="createFolder">
        <source>create</source>
        <translation>Buat</translation>
    </message>
    <message id="dark">
        <source>Dark</source>
        <translation>Gelap</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Hapus</translation>
    </message>
    <message id="deleted">
        <source>Deleted</source>
        <translation>Dihapus</translation>
    </message>
    <message id="deleteFilesToo">
        <source>Also delete its files (to the trash)</source>
        <translation>Hapus juga berkasnya (ke tempat sampah)</translation>
    </message>
    <message id="deleteFolder">
        <source>Delete Folder</source>
        <translation>Hapus Folder</translation>
    </message>
    <message id="deleteFolderMessage">
        <source>The folder and the folders inside it will be deleted. Its files stay in the library unless you tick the box below.</source>
        <translation>Folder dan folder di dalamnya akan dihapus. Berkasnya tetap ada di pustaka kecuali Anda mencentang kotak di bawah.</translation>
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
        <translation>Unduh</translation>
    </message>
    <message id="downloadAnyVideo">
        <source>You can download any video/audio!</source>
        <translation>Anda dapat mengunduh video/audio apa pun!</translation>
    </message>
    <message id="downloadFailed">
        <source>%1 could not be downloaded.</source>
        <translation>%1 tidak dapat diunduh.</translation>
    </message>
    <message id="downloadFormat">
        <source>Download Format</source>
        <translation>Format Unduhan</translation>
    </message>
    <message id="downloadingContent">
        <source>Downloading Content</source>
        <translation>Mengunduh Konten</translation>
    </message>
    <message id="downloadNow">
        <source>Download now!!</source>
        <translation>Unduh sekarang!!</translation>
    </message>
    <message id="downloadOptions">
        <source>Download Options</source>
        <translation>Opsi Unduhan</translation>
    </message>
    <message id="downloadPath">
        <source>Download path</source>
        <translation>Lokasi unduhan</translation>
    </message>
    <message id="downloadsAtOnce">
        <source>Downloads at once</source>
        <translation>Unduhan sekaligus</translation>
    </message>
    <message id="downloadSaved">
        <source>Saved to %1</source>
        <translation>Disimpan di %1</translation>
    </message>
    <message id="downloadSettings">
        <source>Download Settings</source>
        <translation>Pengaturan Unduhan</translation>
    </message>
    <message id="downloadSuccessful">
        <source>Download successful</source>
        <translation>Unduhan berhasil</translation>
    </message>
    <message id="downloadThisContent">
        <source>Download this content</source>
        <translation>Unduh konten ini</translation>
    </message>
    <message id="endOfVideo">
        <source>End of video</source>
        <translation>Akhir video</translation>
    </message>
    <message id="error">
        <source>Error</source>
        <translation>Kesalahan</translation>
    </message>
    <message id="failed">
        <source>Failed</source>
        <translation>Gagal</translation>
    </message>
    <message id="fetchTools">
        <source>Fetch</source>
        <translation>Ambil</translation>
    </message>
    <message id="fetchToolsQuestion">
        <source>Tarnwick needs a newer yt-dlp to download from most sites. Fetch it now?</source>
        <translation>Tarnwick memerlukan yt-dlp yang lebih baru untuk mengunduh dari sebagian besar situs. Ambil sekarang?</translation>
    </message>
    <message id="fileCannotBeTrashed">
        <source>%1 could not be moved to the trash: %2</source>
        <translation>%1 tidak dapat dipindahkan ke tempat sampah: %2</translation>
    </message>
    <message id="fileDoesNotExist">
        <source>File does not exist</source>
        <translation>File tidak ada</translation>
    </message>
    <message id="fileStaysOutside">
        <source>%1 stays on disk: it is not in the download folder.</source>
        <translation>%1 tetap ada di disk: berkas ini tidak berada di folder unduhan.</translation>
    </message>
    <message id="fileStaysShared">
        <source>%1 stays on disk: another item of the library uses it.</source>
        <translation>%1 tetap ada di disk: item lain di pustaka menggunakannya.</translation>
    </message>
    <message id="folderDeleted">
        <source>Folder deleted</source>
        <translation>Folder dihapus</translation>
    </message>
    <message id="folderKeepsFiles">
        <source>%1 files stay on disk: they are outside the download folder, other items use them, or they could not be moved.</source>
        <translation>%1 berkas tetap ada di disk: berkas tersebut berada di luar folder unduhan, digunakan item lain, atau tidak dapat dipindahkan.</translation>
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
        <translation>Beranda</translation>
    </message>
    <message id="importCookieFile">
        <source>Import a cookie file</source>
        <translation>Impor berkas cookie</translation>
    </message>
    <message id="includeSubtitles">
        <source>Include Subtitles</source>
        <translation>Sertakan Subtitle</translation>
    </message>
    <message id="itemsStayInLibrary">
        <source>Their items stay in the library.</source>
        <translation>Item-itemnya tetap ada di pustaka.</translation>
    </message>
    <message id="itemStaysInLibrary">
        <source>The item stays in the library.</source>
        <translation>Item tetap ada di pustaka.</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>Bahasa</translation>
    </message>
    <message id="light">
        <source>Light</source>
        <translation>Terang</translation>
    </message>
    <message id="loginNow">
        <source>Log in now</source>
        <translation>Masuk sekarang</translation>
    </message>
    <message id="loginReasons">
        <source>This may be due to video restrictions, private content, or IP blocking.</source>
        <translation>Hal ini mungkin disebabkan oleh pembatasan video, konten pribadi, atau pemblokiran IP.</translation>
    </message>
    <message id="loginRequired">
        <source>Login Required</source>
        <translation>Perlu Masuk</translation>
    </message>
    <message id="loginRequiredMessage">
        <source>You need to log in to YouTube to continue downloading.</source>
        <translation>Anda perlu masuk ke YouTube untuk melanjutkan pengunduhan.</translation>
    </message>
    <message id="loginSuccess">
        <source>Login Success</source>
        <translation>Berhasil Masuk</translation>
    </message>
    <message id="loginSuccessDetails">
        <source>You are now logged into your YouTube account. You can now download your favorite videos.</source>
        <translation>Anda kini telah masuk ke akun YouTube Anda. Sekarang Anda dapat mengunduh video favorit Anda.</translation>
    </message>
    <message id="loginSuccessMessage">
        <source>You have successfully logged in!</source>
        <translation>Anda berhasil masuk!</translation>
    </message>
    <message id="minimizeToTrayOnClose">
        <source>Minimize To Tray On Close</source>
        <translation>Perkecil ke Baki Sistem Saat Ditutup</translation>
    </message>
    <message id="moreSetting">
        <source>More Setting</source>
        <translation>Pengaturan Lainnya</translation>
    </message>
    <message id="movedToTrash">
        <source>Moved to the trash</source>
        <translation>Dipindahkan ke tempat sampah</translation>
    </message>
    <message id="myFiles">
        <source>MY FILES</source>
        <translation>FILE SAYA</translation>
    </message>
    <message id="nameOfCollection">
        <source>Collection name</source>
        <translation>Nama koleksi</translation>
    </message>
    <message id="nameOfPlaylist">
        <source>Playlist name</source>
        <translation>Nama daftar putar</translation>
    </message>
    <message id="noBrowserProfiles">
        <source>No Firefox, Chromium or Chrome profile was found on this computer.</source>
        <translation>Tidak ditemukan profil Firefox, Chromium, atau Chrome di komputer ini.</translation>
    </message>
    <message id="noRecentDownloads">
        <source>No recent downloads</source>
        <translation>Tidak ada unduhan terbaru</translation>
    </message>
    <message id="notNow">
        <source>Not now</source>
        <translation>Nanti saja</translation>
    </message>
    <message id="notSecure">
        <source>Not secure</source>
        <translation>Tidak aman</translation>
    </message>
    <message id="notValidLink">
        <source>not a valid link</source>
        <translation>bukan tautan yang valid</translation>
    </message>
    <message id="nowPlaying">
        <source>Playing now</source>
        <translation>Sedang diputar</translation>
    </message>
    <message id="open">
        <source>Open</source>
        <translation>Buka</translation>
    </message>
    <message id="openDownloadFolder">
        <source>Open download folder</source>
        <translation>Buka folder unduhan</translation>
    </message>
    <message id="openInExternalPlayer">
        <source>Open in external player</source>
        <translation>Buka di pemutar eksternal</translation>
    </message>
    <message id="openWithAnotherApp">
        <source>Open %1 with another application?</source>
        <translation>Buka %1 dengan aplikasi lain?</translation>
    </message>
    <message id="pageStoppedWorking">
        <source>This page stopped working.</source>
        <translation>Halaman ini berhenti bekerja.</translation>
    </message>
    <message id="parallelFragments">
        <source>Parallel fragments</source>
        <translation>Fragmen paralel</translation>
    </message>
    <message id="paste">
        <source>Paste</source>
        <translation>Tempel</translation>
    </message>
    <message id="paused">
        <source>Paused</source>
        <translation>Dijeda</translation>
    </message>
    <message id="permissionCamera">
        <source>%1 wants to use your camera.</source>
        <translation>%1 ingin menggunakan kamera Anda.</translation>
    </message>
    <message id="permissionCameraMicrophone">
        <source>%1 wants to use your camera and microphone.</source>
        <translation>%1 ingin menggunakan kamera dan mikrofon Anda.</translation>
    </message>
    <message id="permissionLocation">
        <source>%1 wants to know your location.</source>
        <translation>%1 ingin mengetahui lokasi Anda.</translation>
    </message>
    <message id="permissionMicrophone">
        <source>%1 wants to use your microphone.</source>
        <translation>%1 ingin menggunakan mikrofon Anda.</translation>
    </message>
    <message id="permissionNotifications">
        <source>%1 wants to show notifications.</source>
        <translation>%1 ingin menampilkan notifikasi.</translation>
    </message>
    <message id="permissionOther">
        <source>%1 asks for a permission.</source>
        <translation>%1 meminta izin.</translation>
    </message>
    <message id="permissionScreen">
        <source>%1 wants to see your screen.</source>
        <translation>%1 ingin melihat layar Anda.</translation>
    </message>
    <message id="placeHolderDownload">
        <source>Paste the video URL and choose the format to convert</source>
        <translation>Tempel URL video dan pilih format untuk dikonversi</translation>
    </message>
    <message id="playerUnavailable">
        <source>The built-in player cannot start: %1</source>
        <translation>Pemutar bawaan tidak dapat dimulai: %1</translation>
    </message>
    <message id="playingList">
        <source>Playing list</source>
        <translation>Antrean putar</translation>
    </message>
    <message id="playlist">
        <source>Playlist</source>
        <translation>Daftar Putar</translation>
    </message>
    <message id="popularSites">
        <source>Popular Sites</source>
        <translation>Situs Populer</translation>
    </message>
    <message id="prepare">
        <source>Prepare</source>
        <translation>Menyiapkan</translation>
    </message>
    <message id="processing">
        <source>Processing</source>
        <translation>Memproses</translation>
    </message>
    <message id="queued">
        <source>Queued</source>
        <translation>Dalam antrean</translation>
    </message>
    <message id="recentDownloaded">
        <source>Recent downloaded</source>
        <translation>Baru diunduh</translation>
    </message>
    <message id="recentDownloads">
        <source>Recent Downloads</source>
        <translation>Unduhan Terbaru</translation>
    </message>
    <message id="reload">
        <source>Reload</source>
        <translation>Muat ulang</translation>
    </message>
    <message id="removedFromFolder">
        <source>Removed from the folder</source>
        <translation>Dikeluarkan dari folder</translation>
    </message>
    <message id="removeFromFolder">
        <source>Remove from this folder</source>
        <translation>Keluarkan dari folder ini</translation>
    </message>
    <message id="rename">
        <source>Rename</source>
        <translation>Ganti nama</translation>
    </message>
    <message id="restored">
        <source>Restored</source>
        <translation>Dipulihkan</translation>
    </message>
    <message id="retry">
        <source>Retry</source>
        <translation>Coba lagi</translation>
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
        <translation>Pengaturan</translation>
    </message>
    <message id="share">
        <source>Share</source>
        <translation>Bagikan</translation>
    </message>
    <message id="showFolder">
        <source>Show in Folder</source>
        <translation>Tampilkan di Folder</translation>
    </message>
    <message id="showPopup">
        <source>Show popup</source>
        <translation>Tampilkan popup</translation>
    </message>
    <message id="signInForDownloads">
        <source>Sign-in for downloads</source>
        <translation>Masuk untuk unduhan</translation>
    </message>
    <message id="signInForDownloadsHint">
        <source>If signing in inside Tarnwick does not work, use the sign-in of your own browser or a cookie file exported from it.</source>
        <translation>Jika masuk di dalam Tarnwick tidak berhasil, gunakan sesi masuk browser Anda sendiri atau berkas cookie yang diekspor darinya.</translation>
    </message>
    <message id="signInImported">
        <source>Downloads now use this sign-in.</source>
        <translation>Unduhan kini memakai sesi masuk ini.</translation>
    </message>
    <message id="signInUnavailable">
        <source>The built-in browser is not available, so signing in inside Tarnwick is not possible here. Your current cookie file stays as it is.</source>
        <translation>Peramban bawaan tidak tersedia, jadi masuk di dalam Tarnwick tidak dapat dilakukan di sini. Berkas cookie Anda saat ini tetap seperti adanya.</translation>
    </message>
    <message id="startAfterEnd">
        <source>The start must be before the end</source>
        <translation>Awal harus sebelum akhir</translation>
    </message>
    <message id="startOfVideo">
        <source>Start of video</source>
        <translation>Awal video</translation>
    </message>
    <message id="system">
        <source>SYSTEM</source>
        <translation>SISTEM</translation>
    </message>
    <message id="tarnwickVideoWillBeHere">
        <source>Tarnwick Video will be here</source>
        <translation>Video Tarnwick akan tampil di sini</translation>
    </message>
    <message id="textConfirmCloseWindow">
        <source>Would you like to close this window?</source>
        <translation>Apakah Anda ingin menutup jendela ini?</translation>
    </message>
    <message id="timeLeft">
        <source>%1 left</source>
        <translation>sisa %1</translation>
    </message>
    <message id="total">
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message id="trimVideo">
        <source>Trim Video</source>
        <translation>Pangkas Video</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <translation>Urungkan</translation>
    </message>
    <message id="update">
        <source>Update</source>
        <translation>Perbarui</translation>
    </message>
    <message id="useBrowserSignIn">
        <source>Use the sign-in of my browser</source>
        <translation>Gunakan sesi masuk browser saya</translation>
    </message>
    <message id="useExternalPlayer">
        <source>Use External Player</source>
        <translation>Gunakan Pemutar Eksternal</translation>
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
        <translation>Kualitas Video</translation>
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
        <translation>Tanpa proksi</translation>
    </message>
    <message id="proxyAddress">
        <source>Proxy address</source>
        <translation>Alamat proksi</translation>
    </message>
    <message id="proxyApply">
        <source>Apply</source>
        <translation>Terapkan</translation>
    </message>
    <message id="proxyHint">
        <source>Downloads and the browser go through this proxy (http, https or socks5).</source>
        <translation>Unduhan dan peramban melewati proksi ini (http, https, atau socks5).</translation>
    </message>
    <message id="proxyPasswordKept">
        <source>The proxy password is stored separately and never shown.</source>
        <translation>Kata sandi proksi disimpan terpisah dan tidak pernah ditampilkan.</translation>
    </message>
    <message id="proxyErrorEmpty">
        <source>Enter the proxy's address.</source>
        <translation>Masukkan alamat proksi.</translation>
    </message>
    <message id="proxyErrorInvalid">
        <source>This is not a proxy address. Write it as scheme://host:port, for example http://proxy.example:8080.</source>
        <translation>Ini bukan alamat proksi. Tulis sebagai skema://host:port, misalnya http://proxy.example:8080.</translation>
    </message>
    <message id="proxyErrorScheme">
        <source>A proxy address must start with http://, https:// or socks5:// (not %1).</source>
        <translation>Alamat proksi harus diawali http://, https://, atau socks5:// (bukan %1).</translation>
    </message>
    <message id="signedInSites">
        <source>Signed-in sites</source>
        <translation>Situs yang sudah masuk</translation>
    </message>
    <message id="noSignedInSites">
        <source>No site is signed in.</source>
        <translation>Belum masuk ke situs mana pun.</translation>
    </message>
    <message id="signOut">
        <source>Sign out</source>
        <translation>Keluar</translation>
    </message>
    <message id="signInSitePlaceholder">
        <source>A site or a link, e.g. example.org</source>
        <translation>Situs atau tautan, mis. example.org</translation>
    </message>
    <message id="signInToSite">
        <source>Sign in</source>
        <translation>Masuk</translation>
    </message>
    <message id="signInNoSite">
        <source>That does not name a site.</source>
        <translation>Itu bukan nama situs.</translation>
    </message>
    <message id="signInSiteHint">
        <source>Sign in on the page, then press Done.</source>
        <translation>Masuk di halaman, lalu tekan Selesai.</translation>
    </message>
    <message id="signInSiteNotYet">
        <source>Not signed in yet. Sign in on the page first.</source>
        <translation>Belum masuk. Masuk di halaman terlebih dahulu.</translation>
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
        <translation>Video tidak ditemukan: sudah dihapus atau tautannya salah. Periksa tautannya.</translation>
    </message>
    <message id="failurePrivate">
        <source>This video is private. Sign in with an account that may watch it, then try again.</source>
        <translation>Video ini privat. Masuk dengan akun yang boleh menontonnya, lalu coba lagi.</translation>
    </message>
    <message id="failureSignIn">
        <source>The site asks you to sign in or to confirm your age for this video. Sign in, then try again.</source>
        <translation>Situs meminta Anda masuk atau memastikan usia untuk video ini. Masuk, lalu coba lagi.</translation>
    </message>
    <message id="failureGeoBlocked">
        <source>This video is blocked in your country. It cannot be downloaded from here.</source>
        <translation>Video ini diblokir di negara Anda. Video tidak dapat diunduh dari sini.</translation>
    </message>
    <message id="failureUnsupported">
        <source>This site or link is not supported. Try the link of the video's own page.</source>
        <translation>Situs atau tautan ini tidak didukung. Coba tautan halaman video itu sendiri.</translation>
    </message>
    <message id="failureTooManyRequests">
        <source>The site refuses because too many requests were made. Wait a while, then try again.</source>
        <translation>Situs menolak karena terlalu banyak permintaan. Tunggu sebentar, lalu coba lagi.</translation>
    </message>
    <message id="failureNoNetwork">
        <source>The site could not be reached. Check your internet connection, then try again.</source>
        <translation>Situs tidak dapat dihubungi. Periksa koneksi internet Anda, lalu coba lagi.</translation>
    </message>
    <message id="failureDiskFull">
        <source>The disk is full. Free some space or choose another download folder, then try again.</source>
        <translation>Disk penuh. Kosongkan ruang atau pilih folder unduhan lain, lalu coba lagi.</translation>
    </message>
    <message id="failureFolderNotWritable">
        <source>The download folder cannot be written to. Choose another folder in the settings.</source>
        <translation>Folder unduhan tidak dapat ditulisi. Pilih folder lain di pengaturan.</translation>
    </message>
    <message id="failureToolMissing">
        <source>A tool Tarnwick needs (yt-dlp or ffmpeg) is missing. Fetch it from the About page.</source>
        <translation>Alat yang dibutuhkan Tarnwick (yt-dlp atau ffmpeg) tidak ada. Ambil dari halaman Tentang.</translation>
    </message>
    <message id="copyToolMessage">
        <source>Copy the tool's message</source>
        <translation>Salin pesan alat</translation>
    </message>
    <message id="noticeDownloadFinished">
        <source>Download finished</source>
        <translation>Unduhan selesai</translation>
    </message>
    <message id="noticeDownloadFailed">
        <source>Download failed</source>
        <translation>Unduhan gagal</translation>
    </message>
    <message id="noticeDownloadsFinished">
        <source>%1 downloads finished</source>
        <translation>Unduhan selesai: %1</translation>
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
        <translation>Impor tautan</translation>
    </message>
    <message id="textFiles">
        <source>Text files</source>
        <translation>File teks</translation>
    </message>
    <message id="linkLinesRefusedTitle">
        <source>Some lines are not links</source>
        <translation>Beberapa baris bukan tautan</translation>
    </message>
    <message id="linkLinesRefused">
        <source>These lines of %1 hold no link and were not downloaded:</source>
        <translation>Baris-baris %1 ini tidak berisi tautan dan tidak diunduh:</translation>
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
        <translation>Sudah diunduh</translation>
    </message>
    <message id="alreadyDownloadedMessage">
        <source>“%1” is already in the library in this format.</source>
        <translation>“%1” sudah ada di pustaka dalam format ini.</translation>
    </message>
    <message id="openIt">
        <source>Open it</source>
        <translation>Buka</translation>
    </message>
    <message id="downloadAgain">
        <source>Download again</source>
        <translation>Unduh lagi</translation>
    </message>
    <message id="skipDownloaded">
        <source>Skip what is already in the library</source>
        <translation>Lewati yang sudah ada di pustaka</translation>
    </message>
</context>
<context>
    <name>MediaExtrasForm</name>
    <message id="mediaExtras">
        <source>Subtitles, cover art and speed</source>
        <translation>Subtitle, sampul, dan kecepatan</translation>
    </message>
    <message id="subtitles">
        <source>Subtitles</source>
        <translation>Subtitle</translation>
    </message>
    <message id="subtitleLanguagesPlaceholder">
        <source>Languages, e.g. en, de or all</source>
        <translation>Bahasa, mis. en, de atau all</translation>
    </message>
    <message id="subtitleLanguagesRefused">
        <source>Give language codes separated by commas, such as “en, de”, or “all”.</source>
        <translation>Masukkan kode bahasa yang dipisahkan koma, seperti “en, de”, atau “all”.</translation>
    </message>
    <message id="autoSubtitles">
        <source>Automatic captions too</source>
        <translation>Juga subtitle otomatis</translation>
    </message>
    <message id="subtitlesBeside">
        <source>Save as files beside the media</source>
        <translation>Simpan sebagai berkas di samping media</translation>
    </message>
    <message id="subtitleFileFormat">
        <source>Subtitle files</source>
        <translation>Berkas subtitle</translation>
    </message>
    <message id="embedCover">
        <source>Embed the thumbnail as cover art</source>
        <translation>Sematkan gambar mini sebagai sampul</translation>
    </message>
    <message id="embedMetadata">
        <source>Write title, artist, date and description into the file</source>
        <translation>Tulis judul, artis, tanggal, dan deskripsi ke dalam berkas</translation>
    </message>
    <message id="embedChapters">
        <source>Embed chapters</source>
        <translation>Sematkan bab</translation>
    </message>
    <message id="codecPreference">
        <source>Codecs</source>
        <translation>Codec</translation>
    </message>
    <message id="codecCompatible">
        <source>Most compatible</source>
        <translation>Paling kompatibel</translation>
    </message>
    <message id="codecBest">
        <source>Best quality</source>
        <translation>Kualitas terbaik</translation>
    </message>
    <message id="codecSmall">
        <source>Smallest file</source>
        <translation>Berkas terkecil</translation>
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
        <translation>Hapus segmen</translation>
    </message>
    <message id="sponsorBlockMark">
        <source>Mark as chapters</source>
        <translation>Tandai sebagai bab</translation>
    </message>
    <message id="sponsorBlockApi">
        <source>SponsorBlock server</source>
        <translation>Server SponsorBlock</translation>
    </message>
    <message id="sponsorBlockApiPlaceholder">
        <source>Empty: the public server</source>
        <translation>Kosong: server publik</translation>
    </message>
    <message id="sponsorBlockApiRefused">
        <source>Give an http or https address, or leave it empty for the public server.</source>
        <translation>Masukkan alamat http atau https, atau biarkan kosong untuk memakai server publik.</translation>
    </message>
    <message id="speedLimit">
        <source>Speed limit</source>
        <translation>Batas kecepatan</translation>
    </message>
    <message id="speedLimitPlaceholder">
        <source>No limit (e.g. 500K or 2M)</source>
        <translation>Tanpa batas (mis. 500K atau 2M)</translation>
    </message>
    <message id="speedLimitRefused">
        <source>Give a speed in bytes a second, such as 500K or 2M, or leave it empty for no limit.</source>
        <translation>Masukkan kecepatan dalam byte per detik, seperti 500K atau 2M, atau biarkan kosong agar tanpa batas.</translation>
    </message>
    <message id="downloadAgainSetting">
        <source>Download again what is already in the library, without asking</source>
        <translation>Unduh lagi yang sudah ada di pustaka, tanpa bertanya</translation>
    </message>
    <message id="subtitlesWritten">
        <source>Subtitles: %1</source>
        <translation>Subtitle: %1</translation>
    </message>
    <message id="loginRequiredMessageSite">
        <source>You need to sign in to %1 to continue downloading.</source>
        <translation>Anda perlu masuk ke %1 untuk melanjutkan pengunduhan.</translation>
    </message>
    <message id="loginSuccessDetailsSite">
        <source>You are now signed in to %1. You can now download your favorite videos.</source>
        <translation>Anda kini telah masuk ke %1. Sekarang Anda dapat mengunduh video favorit Anda.</translation>
    </message>
</context>
<context>
    <name>StartupNotices</name>
    <message id="startupSettingsUnreadable">
        <source>%1. Tarnwick runs with the default settings and cannot keep changes.</source>
        <translation>%1. Tarnwick berjalan dengan pengaturan bawaan dan tidak dapat menyimpan perubahan.</translation>
    </message>
    <message id="startupSettingsDamaged">
        <source>The settings file was damaged. It is kept as %1, and Tarnwick started with the default settings.</source>
        <translation>File pengaturan rusak. File itu disimpan sebagai %1, dan Tarnwick dimulai dengan pengaturan bawaan.</translation>
    </message>
    <message id="startupDownloadFolderUnusable">
        <source>The download folder cannot be used. %1.</source>
        <translation>Folder unduhan tidak dapat digunakan. %1.</translation>
    </message>
    <message id="startupDownloadsGoToDefault">
        <source>Downloads go to %1 until you choose another folder.</source>
        <translation>Unduhan disimpan ke %1 sampai Anda memilih folder lain.</translation>
    </message>
    <message id="startupDefaultFolderUnusable">
        <source>The default folder cannot be used either. %1.</source>
        <translation>Folder bawaan juga tidak dapat digunakan. %1.</translation>
    </message>
    <message id="settingNotSaved">
        <source>%1. The change applies until Tarnwick closes.</source>
        <translation>%1. Perubahan berlaku sampai Tarnwick ditutup.</translation>
    </message>
</context>
<context>
    <name>RowsAndMenus</name>
    <message id="confirmDelete">
        <source>Confirm delete</source>
        <translation>Konfirmasi hapus</translation>
    </message>
    <message id="deleteFileQuestion">
        <source>This file will be delete ?</source>
        <translation>File ini akan dihapus?</translation>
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
