<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>Tarnwick</name>
    <message id="about">
        <source>About</source>
        <translation>Hakkında</translation>
    </message>
    <message id="addressRefused">
        <source>Tarnwick does not open %1: addresses.</source>
        <translation>Tarnwick %1: adreslerini açmaz.</translation>
    </message>
    <message id="addToFolder">
        <source>Add to Folder</source>
        <translation>Klasöre ekle</translation>
    </message>
    <message id="allFiles">
        <source>All Files</source>
        <translation>Tüm dosyalar</translation>
    </message>
    <message id="allow">
        <source>Allow</source>
        <translation>İzin ver</translation>
    </message>
    <message id="anErrorHasOccurred">
        <source>An error has occurred</source>
        <translation>Bir hata oluştu</translation>
    </message>
    <message id="audio">
        <source>Audio</source>
        <translation>Ses</translation>
    </message>
    <message id="audioFormat">
        <source>Audio format</source>
        <translation>Ses biçimi</translation>
    </message>
    <message id="audioQuality">
        <source>Audio Quality</source>
        <translation>Ses kalitesi</translation>
    </message>
    <message id="browser">
        <source>Browser</source>
        <translation>Tarayıcı</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message id="cannotOpenFile">
        <source>No application opens this file</source>
        <translation>Bu dosyayı açan bir uygulama yok</translation>
    </message>
    <message id="cannotPlayFile">
        <source>This file cannot be played: %1</source>
        <translation>Bu dosya oynatılamıyor: %1</translation>
    </message>
    <message id="cannotShowFolder">
        <source>The folder cannot be shown</source>
        <translation>Klasör gösterilemiyor</translation>
    </message>
    <message id="cantResloveMediaSource">
        <source>Can't resolve media source</source>
        <translation>Medya kaynağı çözümlenemiyor</translation>
    </message>
    <message id="collections">
        <source>Collections</source>
        <translation>Koleksiyonlar</translation>
    </message>
    <message id="confirm">
        <source>Confirm</source>
        <translation>Onayla</translation>
    </message>
    <message id="continueLogin">
        <source>Continue</source>
        <translation>Devam</translation>
    </message>
    <message id="convertFrom">
        <source>Convert From</source>
        <translation>Kaynak biçim</translation>
    </message>
    <message id="convertTo">
        <source>Convert To</source>
        <translation>Hedef biçim</translation>
    </message>
    <message id="copiedToClipboard">
        <source>Copied to clipboard</source>
        <translation>Panoya kopyalandı</translation>
    </message>
    <message id="copyUrl">
        <source>Copy Url</source>
        <translation>URL'yi kopyala</translation>
    </message>
    <message id="createFolder">
        <source>create</source>
        <translation>Oluştur</translation>
    </message>
    <message id="dark">
        <source>Dark</source>
        <translation>Koyu</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message id="deleted">
        <source>Deleted</source>
        <translation>Silindi</translation>
    </message>
    <message id="deleteFilesToo">
        <source>Also delete its files (to the trash)</source>
        <translation>Dosyalarını da sil (çöp kutusuna)</translation>
    </message>
    <message id="deleteFolder">
        <source>Delete Folder</source>
        <translation>Klasörü Sil</translation>
    </message>
    <message id="deleteFolderMessage">
        <source>The folder and the folders inside it will be deleted. Its files stay in the library unless you tick the box below.</source>
        <translation>Klasör ve içindeki klasörler silinecek. Aşağıdaki kutuyu işaretlemediğiniz sürece dosyaları kitaplıkta kalır.</translation>
    </message>
    <message id="deny">
        <source>Deny</source>
        <translation>Reddet</translation>
    </message>
    <message id="done">
        <source>Done</source>
        <translation>Tamamlandı</translation>
    </message>
    <message id="download">
        <source>Download</source>
        <translation>İndir</translation>
    </message>
    <message id="downloadAnyVideo">
        <source>You can download any video/audio!</source>
        <translation>Her türlü videoyu/sesi indirebilirsiniz!</translation>
    </message>
    <message id="downloadFailed">
        <source>%1 could not be downloaded.</source>
        <translation>%1 indirilemedi.</translation>
    </message>
    <message id="downloadFormat">
        <source>Download Format</source>
        <translation>İndirme biçimi</translation>
    </message>
    <message id="downloadingContent">
        <source>Downloading Content</source>
        <translation>İçerik indiriliyor</translation>
    </message>
    <message id="downloadNow">
        <source>Download now!!</source>
        <translation>Şimdi indir!!</translation>
    </message>
    <message id="downloadOptions">
        <source>Download Options</source>
        <translation>İndirme seçenekleri</translation>
    </message>
    <message id="downloadPath">
        <source>Download path</source>
        <translation>İndirme konumu</translation>
    </message>
    <message id="downloadsAtOnce">
        <source>Downloads at once</source>
        <translation>Aynı anda indirme</translation>
    </message>
    <message id="downloadSaved">
        <source>Saved to %1</source>
        <translation>%1 konumuna kaydedildi</translation>
    </message>
    <message id="downloadSettings">
        <source>Download Settings</source>
        <translation>İndirme ayarları</translation>
    </message>
    <message id="downloadSuccessful">
        <source>Download successful</source>
        <translation>İndirme başarılı</translation>
    </message>
    <message id="downloadThisContent">
        <source>Download this content</source>
        <translation>Bu içeriği indir</translation>
    </message>
    <message id="endOfVideo">
        <source>End of video</source>
        <translation>Videonun sonu</translation>
    </message>
    <message id="error">
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message id="failed">
        <source>Failed</source>
        <translation>Başarısız</translation>
    </message>
    <message id="fetchTools">
        <source>Fetch</source>
        <translation>İndir</translation>
    </message>
    <message id="fetchToolsQuestion">
        <source>Tarnwick needs a newer yt-dlp to download from most sites. Fetch it now?</source>
        <translation>Tarnwick'in çoğu siteden indirme yapabilmesi için daha yeni bir yt-dlp gerekiyor. Şimdi indirilsin mi?</translation>
    </message>
    <message id="fileCannotBeTrashed">
        <source>%1 could not be moved to the trash: %2</source>
        <translation>%1 çöp kutusuna taşınamadı: %2</translation>
    </message>
    <message id="fileDoesNotExist">
        <source>File does not exist</source>
        <translation>Dosya mevcut değil</translation>
    </message>
    <message id="fileStaysOutside">
        <source>%1 stays on disk: it is not in the download folder.</source>
        <translation>%1 diskte kalır: indirme klasöründe değil.</translation>
    </message>
    <message id="fileStaysShared">
        <source>%1 stays on disk: another item of the library uses it.</source>
        <translation>%1 diskte kalır: kitaplıktaki başka bir öğe onu kullanıyor.</translation>
    </message>
    <message id="folderDeleted">
        <source>Folder deleted</source>
        <translation>Klasör silindi</translation>
    </message>
    <message id="folderKeepsFiles">
        <source>%1 files stay on disk: they are outside the download folder, other items use them, or they could not be moved.</source>
        <translation>%1 dosya diskte kalır: indirme klasörünün dışındalar, başka öğeler onları kullanıyor ya da taşınamadılar.</translation>
    </message>
    <message id="folderNeedsName">
        <source>A folder needs a name</source>
        <translation>Klasörün bir adı olmalı</translation>
    </message>
    <message id="format">
        <source>Format</source>
        <translation>Biçim</translation>
    </message>
    <message id="home">
        <source>Home</source>
        <translation>Ana Sayfa</translation>
    </message>
    <message id="importCookieFile">
        <source>Import a cookie file</source>
        <translation>Çerez dosyası içe aktar</translation>
    </message>
    <message id="includeSubtitles">
        <source>Include Subtitles</source>
        <translation>Altyazıları dahil et</translation>
    </message>
    <message id="itemsStayInLibrary">
        <source>Their items stay in the library.</source>
        <translation>Öğeleri kitaplıkta kalır.</translation>
    </message>
    <message id="itemStaysInLibrary">
        <source>The item stays in the library.</source>
        <translation>Öğe kitaplıkta kalır.</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>Dil</translation>
    </message>
    <message id="light">
        <source>Light</source>
        <translation>Açık</translation>
    </message>
    <message id="loginNow">
        <source>Log in now</source>
        <translation>Şimdi giriş yap</translation>
    </message>
    <message id="loginReasons">
        <source>This may be due to video restrictions, private content, or IP blocking.</source>
        <translation>Bunun nedeni video kısıtlamaları, gizli içerik veya IP engellemesi olabilir.</translation>
    </message>
    <message id="loginRequired">
        <source>Login Required</source>
        <translation>Giriş gerekli</translation>
    </message>
    <message id="loginRequiredMessage">
        <source>You need to log in to YouTube to continue downloading.</source>
        <translation>İndirmeye devam etmek için YouTube'a giriş yapmanız gerekiyor.</translation>
    </message>
    <message id="loginSuccess">
        <source>Login Success</source>
        <translation>Giriş başarılı</translation>
    </message>
    <message id="loginSuccessDetails">
        <source>You are now logged into your YouTube account. You can now download your favorite videos.</source>
        <translation>YouTube hesabınıza giriş yaptınız. Artık favori videolarınızı indirebilirsiniz.</translation>
    </message>
    <message id="loginSuccessMessage">
        <source>You have successfully logged in!</source>
        <translation>Başarıyla giriş yaptınız!</translation>
    </message>
    <message id="minimizeToTrayOnClose">
        <source>Minimize To Tray On Close</source>
        <translation>Kapatınca sistem tepsisine küçült</translation>
    </message>
    <message id="moreSetting">
        <source>More Setting</source>
        <translation>Diğer ayarlar</translation>
    </message>
    <message id="movedToTrash">
        <source>Moved to the trash</source>
        <translation>Çöp kutusuna taşındı</translation>
    </message>
    <message id="myFiles">
        <source>MY FILES</source>
        <translation>DOSYALARIM</translation>
    </message>
    <message id="nameOfCollection">
        <source>Collection name</source>
        <translation>Koleksiyon adı</translation>
    </message>
    <message id="nameOfPlaylist">
        <source>Playlist name</source>
        <translation>Çalma listesi adı</translation>
    </message>
    <message id="noBrowserProfiles">
        <source>No Firefox, Chromium or Chrome profile was found on this computer.</source>
        <translation>Bu bilgisayarda Firefox, Chromium veya Chrome profili bulunamadı.</translation>
    </message>
    <message id="noRecentDownloads">
        <source>No recent downloads</source>
        <translation>Son indirme yok</translation>
    </message>
    <message id="notNow">
        <source>Not now</source>
        <translation>Şimdi değil</translation>
    </message>
    <message id="notSecure">
        <source>Not secure</source>
        <translation>Güvenli değil</translation>
    </message>
    <message id="notValidLink">
        <source>not a valid link</source>
        <translation>geçerli bir bağlantı değil</translation>
    </message>
    <message id="nowPlaying">
        <source>Playing now</source>
        <translation>Şimdi çalıyor</translation>
    </message>
    <message id="open">
        <source>Open</source>
        <translation>Aç</translation>
    </message>
    <message id="openDownloadFolder">
        <source>Open download folder</source>
        <translation>İndirme klasörünü aç</translation>
    </message>
    <message id="openInExternalPlayer">
        <source>Open in external player</source>
        <translation>Harici oynatıcıda aç</translation>
    </message>
    <message id="openWithAnotherApp">
        <source>Open %1 with another application?</source>
        <translation>%1 başka bir uygulamayla açılsın mı?</translation>
    </message>
    <message id="pageStoppedWorking">
        <source>This page stopped working.</source>
        <translation>Bu sayfa çalışmayı durdurdu.</translation>
    </message>
    <message id="parallelFragments">
        <source>Parallel fragments</source>
        <translation>Paralel parçalar</translation>
    </message>
    <message id="paste">
        <source>Paste</source>
        <translation>Yapıştır</translation>
    </message>
    <message id="paused">
        <source>Paused</source>
        <translation>Duraklatıldı</translation>
    </message>
    <message id="permissionCamera">
        <source>%1 wants to use your camera.</source>
        <translation>%1 kameranızı kullanmak istiyor.</translation>
    </message>
    <message id="permissionCameraMicrophone">
        <source>%1 wants to use your camera and microphone.</source>
        <translation>%1 kameranızı ve mikrofonunuzu kullanmak istiyor.</translation>
    </message>
    <message id="permissionLocation">
        <source>%1 wants to know your location.</source>
        <translation>%1 konumunuzu öğrenmek istiyor.</translation>
    </message>
    <message id="permissionMicrophone">
        <source>%1 wants to use your microphone.</source>
        <translation>%1 mikrofonunuzu kullanmak istiyor.</translation>
    </message>
    <message id="permissionNotifications">
        <source>%1 wants to show notifications.</source>
        <translation>%1 bildirim göstermek istiyor.</translation>
    </message>
    <message id="permissionOther">
        <source>%1 asks for a permission.</source>
        <translation>%1 bir izin istiyor.</translation>
    </message>
    <message id="permissionScreen">
        <source>%1 wants to see your screen.</source>
        <translation>%1 ekranınızı görmek istiyor.</translation>
    </message>
    <message id="placeHolderDownload">
        <source>Paste the video URL and choose the format to convert</source>
        <translation>Video URL'sini yapıştırın ve dönüştürülecek biçimi seçin</translation>
    </message>
    <message id="playerUnavailable">
        <source>The built-in player cannot start: %1</source>
        <translation>Yerleşik oynatıcı başlatılamıyor: %1</translation>
    </message>
    <message id="playingList">
        <source>Playing list</source>
        <translation>Çalma sırası</translation>
    </message>
    <message id="playlist">
        <source>Playlist</source>
        <translation>Çalma listesi</translation>
    </message>
    <message id="popularSites">
        <source>Popular Sites</source>
        <translation>Popüler siteler</translation>
    </message>
    <message id="prepare">
        <source>Prepare</source>
        <translation>Hazırlanıyor</translation>
    </message>
    <message id="processing">
        <source>Processing</source>
        <translation>İşleniyor</translation>
    </message>
    <message id="queued">
        <source>Queued</source>
        <translation>Sırada</translation>
    </message>
    <message id="recentDownloaded">
        <source>Recent downloaded</source>
        <translation>Son indirilenler</translation>
    </message>
    <message id="recentDownloads">
        <source>Recent Downloads</source>
        <translation>Son indirmeler</translation>
    </message>
    <message id="reload">
        <source>Reload</source>
        <translation>Yeniden yükle</translation>
    </message>
    <message id="removedFromFolder">
        <source>Removed from the folder</source>
        <translation>Klasörden çıkarıldı</translation>
    </message>
    <message id="removeFromFolder">
        <source>Remove from this folder</source>
        <translation>Bu klasörden çıkar</translation>
    </message>
    <message id="rename">
        <source>Rename</source>
        <translation>Yeniden adlandır</translation>
    </message>
    <message id="restored">
        <source>Restored</source>
        <translation>Geri yüklendi</translation>
    </message>
    <message id="retry">
        <source>Retry</source>
        <translation>Yeniden dene</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>Ara</translation>
    </message>
    <message id="searchOrEnterUrl">
        <source>Search or enter URL</source>
        <translation>Arayın veya URL girin</translation>
    </message>
    <message id="selectAll">
        <source>Select all</source>
        <translation>Tümünü seç</translation>
    </message>
    <message id="setting">
        <source>Setting</source>
        <translation>Ayarlar</translation>
    </message>
    <message id="share">
        <source>Share</source>
        <translation>Paylaş</translation>
    </message>
    <message id="showFolder">
        <source>Show in Folder</source>
        <translation>Klasörde göster</translation>
    </message>
    <message id="showPopup">
        <source>Show popup</source>
        <translation>Açılır pencere göster</translation>
    </message>
    <message id="signInForDownloads">
        <source>Sign-in for downloads</source>
        <translation>İndirmeler için oturum açma</translation>
    </message>
    <message id="signInForDownloadsHint">
        <source>If signing in inside Tarnwick does not work, use the sign-in of your own browser or a cookie file exported from it.</source>
        <translation>Tarnwick içinde oturum açma işe yaramazsa kendi tarayıcınızın oturumunu veya ondan dışa aktarılmış bir çerez dosyasını kullanın.</translation>
    </message>
    <message id="signInImported">
        <source>Downloads now use this sign-in.</source>
        <translation>İndirmeler artık bu oturumu kullanıyor.</translation>
    </message>
    <message id="signInUnavailable">
        <source>The built-in browser is not available, so signing in inside Tarnwick is not possible here. Your current cookie file stays as it is.</source>
        <translation>Yerleşik tarayıcı kullanılamıyor, bu yüzden burada Tarnwick içinde oturum açılamaz. Mevcut çerez dosyanız olduğu gibi kalır.</translation>
    </message>
    <message id="startAfterEnd">
        <source>The start must be before the end</source>
        <translation>Başlangıç bitişten önce olmalı</translation>
    </message>
    <message id="startOfVideo">
        <source>Start of video</source>
        <translation>Videonun başı</translation>
    </message>
    <message id="system">
        <source>SYSTEM</source>
        <translation>SİSTEM</translation>
    </message>
    <message id="tarnwickVideoWillBeHere">
        <source>Tarnwick Video will be here</source>
        <translation>Tarnwick videosu burada görünecek</translation>
    </message>
    <message id="textConfirmCloseWindow">
        <source>Would you like to close this window?</source>
        <translation>Bu pencereyi kapatmak istiyor musunuz?</translation>
    </message>
    <message id="timeLeft">
        <source>%1 left</source>
        <translation>%1 kaldı</translation>
    </message>
    <message id="total">
        <source>Total</source>
        <translation>Toplam</translation>
    </message>
    <message id="trimVideo">
        <source>Trim Video</source>
        <translation>Videoyu kırp</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <translation>Geri al</translation>
    </message>
    <message id="update">
        <source>Update</source>
        <translation>Güncelle</translation>
    </message>
    <message id="useBrowserSignIn">
        <source>Use the sign-in of my browser</source>
        <translation>Tarayıcımın oturumunu kullan</translation>
    </message>
    <message id="useExternalPlayer">
        <source>Use External Player</source>
        <translation>Harici oynatıcı kullan</translation>
    </message>
    <message id="video">
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message id="videoFormat">
        <source>Video format</source>
        <translation>Video biçimi</translation>
    </message>
    <message id="videoQuality">
        <source>Video Quality</source>
        <translation>Video kalitesi</translation>
    </message>
    <message id="viewAll">
        <source>View All</source>
        <translation>Tümünü gör</translation>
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
        <translation>Sistem proxy'si</translation>
    </message>
    <message id="proxyNone">
        <source>No proxy</source>
        <translation>Proxy yok</translation>
    </message>
    <message id="proxyAddress">
        <source>Proxy address</source>
        <translation>Proxy adresi</translation>
    </message>
    <message id="proxyApply">
        <source>Apply</source>
        <translation>Uygula</translation>
    </message>
    <message id="proxyHint">
        <source>Downloads and the browser go through this proxy (http, https or socks5).</source>
        <translation>İndirmeler ve tarayıcı bu proxy üzerinden gider (http, https veya socks5).</translation>
    </message>
    <message id="proxyPasswordKept">
        <source>The proxy password is stored separately and never shown.</source>
        <translation>Proxy parolası ayrı saklanır ve asla gösterilmez.</translation>
    </message>
    <message id="proxyErrorEmpty">
        <source>Enter the proxy's address.</source>
        <translation>Proxy adresini girin.</translation>
    </message>
    <message id="proxyErrorInvalid">
        <source>This is not a proxy address. Write it as scheme://host:port, for example http://proxy.example:8080.</source>
        <translation>Bu bir proxy adresi değil. şema://sunucu:port biçiminde yazın, örneğin http://proxy.example:8080.</translation>
    </message>
    <message id="proxyErrorScheme">
        <source>A proxy address must start with http://, https:// or socks5:// (not %1).</source>
        <translation>Proxy adresi http://, https:// veya socks5:// ile başlamalıdır (%1 değil).</translation>
    </message>
    <message id="signedInSites">
        <source>Signed-in sites</source>
        <translation>Oturum açılan siteler</translation>
    </message>
    <message id="noSignedInSites">
        <source>No site is signed in.</source>
        <translation>Hiçbir sitede oturum açık değil.</translation>
    </message>
    <message id="signOut">
        <source>Sign out</source>
        <translation>Oturumu kapat</translation>
    </message>
    <message id="signInSitePlaceholder">
        <source>A site or a link, e.g. example.org</source>
        <translation>Bir site veya bağlantı, örn. example.org</translation>
    </message>
    <message id="signInToSite">
        <source>Sign in</source>
        <translation>Oturum aç</translation>
    </message>
    <message id="signInNoSite">
        <source>That does not name a site.</source>
        <translation>Bu bir site belirtmiyor.</translation>
    </message>
    <message id="signInSiteHint">
        <source>Sign in on the page, then press Done.</source>
        <translation>Sayfada oturum açın, ardından Bitti'ye basın.</translation>
    </message>
    <message id="signInSiteNotYet">
        <source>Not signed in yet. Sign in on the page first.</source>
        <translation>Henüz oturum açılmadı. Önce sayfada oturum açın.</translation>
    </message>
    <message id="signInSiteDone">
        <source>Done</source>
        <translation>Bitti</translation>
    </message>
</context>
<context>
    <name>FinishNoticesAndFailures</name>
    <message id="failureNotFound">
        <source>The video was not found: it was removed, or the link is wrong. Check the link.</source>
        <translation>Video bulunamadı: kaldırılmış ya da bağlantı yanlış. Bağlantıyı kontrol edin.</translation>
    </message>
    <message id="failurePrivate">
        <source>This video is private. Sign in with an account that may watch it, then try again.</source>
        <translation>Bu video gizli. İzleme izni olan bir hesapla oturum açın ve yeniden deneyin.</translation>
    </message>
    <message id="failureSignIn">
        <source>The site asks you to sign in or to confirm your age for this video. Sign in, then try again.</source>
        <translation>Site bu video için oturum açmanızı ya da yaşınızı doğrulamanızı istiyor. Oturum açın ve yeniden deneyin.</translation>
    </message>
    <message id="failureGeoBlocked">
        <source>This video is blocked in your country. It cannot be downloaded from here.</source>
        <translation>Bu video ülkenizde engellenmiş. Buradan indirilemez.</translation>
    </message>
    <message id="failureUnsupported">
        <source>This site or link is not supported. Try the link of the video's own page.</source>
        <translation>Bu site ya da bağlantı desteklenmiyor. Videonun kendi sayfasının bağlantısını deneyin.</translation>
    </message>
    <message id="failureTooManyRequests">
        <source>The site refuses because too many requests were made. Wait a while, then try again.</source>
        <translation>Çok fazla istek yapıldığı için site reddediyor. Bir süre bekleyin ve yeniden deneyin.</translation>
    </message>
    <message id="failureNoNetwork">
        <source>The site could not be reached. Check your internet connection, then try again.</source>
        <translation>Siteye ulaşılamadı. İnternet bağlantınızı kontrol edin ve yeniden deneyin.</translation>
    </message>
    <message id="failureDiskFull">
        <source>The disk is full. Free some space or choose another download folder, then try again.</source>
        <translation>Disk dolu. Yer açın ya da başka bir indirme klasörü seçin ve yeniden deneyin.</translation>
    </message>
    <message id="failureFolderNotWritable">
        <source>The download folder cannot be written to. Choose another folder in the settings.</source>
        <translation>İndirme klasörüne yazılamıyor. Ayarlardan başka bir klasör seçin.</translation>
    </message>
    <message id="failureToolMissing">
        <source>A tool Tarnwick needs (yt-dlp or ffmpeg) is missing. Fetch it from the About page.</source>
        <translation>Tarnwick'in ihtiyaç duyduğu bir araç (yt-dlp ya da ffmpeg) eksik. Hakkında sayfasından indirin.</translation>
    </message>
    <message id="copyToolMessage">
        <source>Copy the tool's message</source>
        <translation>Aracın mesajını kopyala</translation>
    </message>
    <message id="noticeDownloadFinished">
        <source>Download finished</source>
        <translation>İndirme tamamlandı</translation>
    </message>
    <message id="noticeDownloadFailed">
        <source>Download failed</source>
        <translation>İndirme başarısız</translation>
    </message>
    <message id="noticeDownloadsFinished">
        <source>%1 downloads finished</source>
        <translation>Tamamlanan indirme: %1</translation>
    </message>
    <message id="noticeDownloadsFailedCount">
        <source>%1 of them failed</source>
        <translation>Başarısız: %1</translation>
    </message>
</context>
<context>
    <name>LinkLists</name>
    <message id="importLinks">
        <source>Import links</source>
        <translation>Bağlantıları içe aktar</translation>
    </message>
    <message id="textFiles">
        <source>Text files</source>
        <translation>Metin dosyaları</translation>
    </message>
    <message id="linkLinesRefusedTitle">
        <source>Some lines are not links</source>
        <translation>Bazı satırlar bağlantı değil</translation>
    </message>
    <message id="linkLinesRefused">
        <source>These lines of %1 hold no link and were not downloaded:</source>
        <translation>%1 dosyasındaki bu satırlarda bağlantı yok ve indirilmedi:</translation>
    </message>
    <message id="lineNumber">
        <source>Line %1</source>
        <translation>Satır %1</translation>
    </message>
    <message id="linkFileUnreadable">
        <source>%1 could not be read.</source>
        <translation>%1 okunamadı.</translation>
    </message>
    <message id="closeNotice">
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message id="alreadyDownloaded">
        <source>Already downloaded</source>
        <translation>Zaten indirildi</translation>
    </message>
    <message id="alreadyDownloadedMessage">
        <source>“%1” is already in the library in this format.</source>
        <translation>“%1” bu biçimde zaten kütüphanede.</translation>
    </message>
    <message id="openIt">
        <source>Open it</source>
        <translation>Aç</translation>
    </message>
    <message id="downloadAgain">
        <source>Download again</source>
        <translation>Yeniden indir</translation>
    </message>
    <message id="skipDownloaded">
        <source>Skip what is already in the library</source>
        <translation>Kütüphanede olanları atla</translation>
    </message>
</context>
<context>
    <name>MediaExtrasForm</name>
    <message id="mediaExtras">
        <source>Subtitles, cover art and speed</source>
        <translation>Altyazılar, kapak resmi ve hız</translation>
    </message>
    <message id="subtitles">
        <source>Subtitles</source>
        <translation>Altyazılar</translation>
    </message>
    <message id="subtitleLanguagesPlaceholder">
        <source>Languages, e.g. en, de or all</source>
        <translation>Diller, örn. en, de veya all</translation>
    </message>
    <message id="subtitleLanguagesRefused">
        <source>Give language codes separated by commas, such as “en, de”, or “all”.</source>
        <translation>Dil kodlarını virgülle ayırarak girin, örneğin “en, de” ya da “all”.</translation>
    </message>
    <message id="autoSubtitles">
        <source>Automatic captions too</source>
        <translation>Otomatik altyazılar da</translation>
    </message>
    <message id="subtitlesBeside">
        <source>Save as files beside the media</source>
        <translation>Medyanın yanına ayrı dosyalar olarak kaydet</translation>
    </message>
    <message id="subtitleFileFormat">
        <source>Subtitle files</source>
        <translation>Altyazı dosyaları</translation>
    </message>
    <message id="embedCover">
        <source>Embed the thumbnail as cover art</source>
        <translation>Küçük resmi kapak resmi olarak göm</translation>
    </message>
    <message id="embedMetadata">
        <source>Write title, artist, date and description into the file</source>
        <translation>Başlık, sanatçı, tarih ve açıklamayı dosyaya yaz</translation>
    </message>
    <message id="embedChapters">
        <source>Embed chapters</source>
        <translation>Bölümleri göm</translation>
    </message>
    <message id="codecPreference">
        <source>Codecs</source>
        <translation>Kodekler</translation>
    </message>
    <message id="codecCompatible">
        <source>Most compatible</source>
        <translation>En uyumlu</translation>
    </message>
    <message id="codecBest">
        <source>Best quality</source>
        <translation>En iyi kalite</translation>
    </message>
    <message id="codecSmall">
        <source>Smallest file</source>
        <translation>En küçük dosya</translation>
    </message>
    <message id="sponsorBlock">
        <source>SponsorBlock</source>
        <translation>SponsorBlock</translation>
    </message>
    <message id="sponsorBlockOff">
        <source>Off</source>
        <translation>Kapalı</translation>
    </message>
    <message id="sponsorBlockRemove">
        <source>Remove segments</source>
        <translation>Segmentleri kaldır</translation>
    </message>
    <message id="sponsorBlockMark">
        <source>Mark as chapters</source>
        <translation>Bölüm olarak işaretle</translation>
    </message>
    <message id="sponsorBlockApi">
        <source>SponsorBlock server</source>
        <translation>SponsorBlock sunucusu</translation>
    </message>
    <message id="sponsorBlockApiPlaceholder">
        <source>Empty: the public server</source>
        <translation>Boş: herkese açık sunucu</translation>
    </message>
    <message id="sponsorBlockApiRefused">
        <source>Give an http or https address, or leave it empty for the public server.</source>
        <translation>Bir http veya https adresi girin ya da herkese açık sunucu için boş bırakın.</translation>
    </message>
    <message id="speedLimit">
        <source>Speed limit</source>
        <translation>Hız sınırı</translation>
    </message>
    <message id="speedLimitPlaceholder">
        <source>No limit (e.g. 500K or 2M)</source>
        <translation>Sınır yok (örn. 500K veya 2M)</translation>
    </message>
    <message id="speedLimitRefused">
        <source>Give a speed in bytes a second, such as 500K or 2M, or leave it empty for no limit.</source>
        <translation>Saniyede bayt cinsinden bir hız girin, örneğin 500K veya 2M, ya da sınır olmaması için boş bırakın.</translation>
    </message>
    <message id="downloadAgainSetting">
        <source>Download again what is already in the library, without asking</source>
        <translation>Kütüphanede olanları sormadan yeniden indir</translation>
    </message>
    <message id="subtitlesWritten">
        <source>Subtitles: %1</source>
        <translation>Altyazılar: %1</translation>
    </message>
    <message id="loginRequiredMessageSite">
        <source>You need to sign in to %1 to continue downloading.</source>
        <translation>İndirmeye devam etmek için %1 sitesinde oturum açmanız gerekiyor.</translation>
    </message>
    <message id="loginSuccessDetailsSite">
        <source>You are now signed in to %1. You can now download your favorite videos.</source>
        <translation>%1 sitesinde oturum açtınız. Artık favori videolarınızı indirebilirsiniz.</translation>
    </message>
</context>
<context>
    <name>StartupNotices</name>
    <message id="startupSettingsUnreadable">
        <source>%1. Tarnwick runs with the default settings and cannot keep changes.</source>
        <translation>%1. Tarnwick varsayılan ayarlarla çalışıyor ve değişiklikleri kaydedemiyor.</translation>
    </message>
    <message id="startupSettingsDamaged">
        <source>The settings file was damaged. It is kept as %1, and Tarnwick started with the default settings.</source>
        <translation>Ayarlar dosyası bozuktu. %1 olarak saklandı ve Tarnwick varsayılan ayarlarla başlatıldı.</translation>
    </message>
    <message id="startupDownloadFolderUnusable">
        <source>The download folder cannot be used. %1.</source>
        <translation>İndirme klasörü kullanılamıyor. %1.</translation>
    </message>
    <message id="startupDownloadsGoToDefault">
        <source>Downloads go to %1 until you choose another folder.</source>
        <translation>Başka bir klasör seçene kadar indirmeler %1 klasörüne kaydedilir.</translation>
    </message>
    <message id="startupDefaultFolderUnusable">
        <source>The default folder cannot be used either. %1.</source>
        <translation>Varsayılan klasör de kullanılamıyor. %1.</translation>
    </message>
    <message id="settingNotSaved">
        <source>%1. The change applies until Tarnwick closes.</source>
        <translation>%1. Değişiklik Tarnwick kapanana kadar geçerli.</translation>
    </message>
</context>
<context>
    <name>RowsAndMenus</name>
    <message id="confirmDelete">
        <source>Confirm delete</source>
        <translation>Silmeyi onayla</translation>
    </message>
    <message id="deleteFileQuestion">
        <source>This file will be delete ?</source>
        <translation>Bu dosya silinecek mi?</translation>
    </message>
    <message id="yes">
        <source>Yes</source>
        <translation>Evet</translation>
    </message>
    <message id="no">
        <source>No</source>
        <translation>Hayır</translation>
    </message>
</context>
</TS>
