<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>Tarnwick</name>
    <message id="about">
        <source>About</source>
        <translation>حول</translation>
    </message>
    <message id="addressRefused">
        <source>Tarnwick does not open %1: addresses.</source>
        <translation>لا يفتح Tarnwick عناوين %1:.</translation>
    </message>
    <message id="addToFolder">
        <source>Add to Folder</source>
        <translation>إضافة إلى مجلد</translation>
    </message>
    <message id="allFiles">
        <source>All Files</source>
        <translation>جميع الملفات</translation>
    </message>
    <message id="allow">
        <source>Allow</source>
        <translation>السماح</translation>
    </message>
    <message id="anErrorHasOccurred">
        <source>An error has occurred</source>
        <translation>حدث خطأ</translation>
    </message>
    <message id="audio">
        <source>Audio</source>
        <translation>صوت</translation>
    </message>
    <message id="audioFormat">
        <source>Audio format</source>
        <translation>صيغة الصوت</translation>
    </message>
    <message id="audioQuality">
        <source>Audio Quality</source>
        <translation>جودة الصوت</translation>
    </message>
    <message id="browser">
        <source>Browser</source>
        <translation>المتصفح</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message id="cannotOpenFile">
        <source>No application opens this file</source>
        <translation>لا يوجد تطبيق يفتح هذا الملف</translation>
    </message>
    <message id="cannotPlayFile">
        <source>This file cannot be played: %1</source>
        <translation>لا يمكن تشغيل هذا الملف: %1</translation>
    </message>
    <message id="cannotShowFolder">
        <source>The folder cannot be shown</source>
        <translation>لا يمكن عرض المجلد</translation>
    </message>
    <message id="cantResloveMediaSource">
        <source>Can't resolve media source</source>
        <translation>تعذّر تحديد مصدر الوسائط</translation>
    </message>
    <message id="collections">
        <source>Collections</source>
        <translation>المجموعات</translation>
    </message>
    <message id="confirm">
        <source>Confirm</source>
        <translation>تأكيد</translation>
    </message>
    <message id="continueLogin">
        <source>Continue</source>
        <translation>متابعة</translation>
    </message>
    <message id="convertFrom">
        <source>Convert From</source>
        <translation>تحويل من</translation>
    </message>
    <message id="convertTo">
        <source>Convert To</source>
        <translation>تحويل إلى</translation>
    </message>
    <message id="copiedToClipboard">
        <source>Copied to clipboard</source>
        <translation>تم النسخ إلى الحافظة</translation>
    </message>
    <message id="copyUrl">
        <source>Copy Url</source>
        <translation>نسخ الرابط</translation>
    </message>
    <message id="createFolder">
        <source>create</source>
        <translation>إنشاء</translation>
    </message>
    <message id="dark">
        <source>Dark</source>
        <translation>داكن</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message id="deleted">
        <source>Deleted</source>
        <translation>تم الحذف</translation>
    </message>
    <message id="deleteFilesToo">
        <source>Also delete its files (to the trash)</source>
        <translation>احذف ملفاته أيضًا (إلى سلة المهملات)</translation>
    </message>
    <message id="deleteFolder">
        <source>Delete Folder</source>
        <translation>حذف المجلد</translation>
    </message>
    <message id="deleteFolderMessage">
        <source>The folder and the folders inside it will be deleted. Its files stay in the library unless you tick the box below.</source>
        <translation>سيُحذف المجلد والمجلدات التي بداخله. تبقى ملفاته في المكتبة ما لم تحدد المربع أدناه.</translation>
    </message>
    <message id="deny">
        <source>Deny</source>
        <translation>الرفض</translation>
    </message>
    <message id="done">
        <source>Done</source>
        <translation>تم</translation>
    </message>
    <message id="download">
        <source>Download</source>
        <translation>تنزيل</translation>
    </message>
    <message id="downloadAnyVideo">
        <source>You can download any video/audio!</source>
        <translation>يمكنك تنزيل أي فيديو/صوت!</translation>
    </message>
    <message id="downloadFailed">
        <source>%1 could not be downloaded.</source>
        <translation>تعذّر تنزيل %1.</translation>
    </message>
    <message id="downloadFormat">
        <source>Download Format</source>
        <translation>صيغة التنزيل</translation>
    </message>
    <message id="downloadingContent">
        <source>Downloading Content</source>
        <translation>جارٍ تنزيل المحتوى</translation>
    </message>
    <message id="downloadNow">
        <source>Download now!!</source>
        <translation>نزّل الآن!!</translation>
    </message>
    <message id="downloadOptions">
        <source>Download Options</source>
        <translation>خيارات التنزيل</translation>
    </message>
    <message id="downloadPath">
        <source>Download path</source>
        <translation>مسار التنزيل</translation>
    </message>
    <message id="downloadsAtOnce">
        <source>Downloads at once</source>
        <translation>التنزيلات في وقت واحد</translation>
    </message>
    <message id="downloadSaved">
        <source>Saved to %1</source>
        <translation>تم الحفظ في %1</translation>
    </message>
    <message id="downloadSettings">
        <source>Download Settings</source>
        <translation>إعدادات التنزيل</translation>
    </message>
    <message id="downloadSuccessful">
        <source>Download successful</source>
        <translation>تم التنزيل بنجاح</translation>
    </message>
    <message id="downloadThisContent">
        <source>Download this content</source>
        <translation>تنزيل هذا المحتوى</translation>
    </message>
    <message id="endOfVideo">
        <source>End of video</source>
        <translation>نهاية الفيديو</translation>
    </message>
    <message id="error">
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message id="failed">
        <source>Failed</source>
        <translation>فشل</translation>
    </message>
    <message id="fetchTools">
        <source>Fetch</source>
        <translation>جلب</translation>
    </message>
    <message id="fetchToolsQuestion">
        <source>Tarnwick needs a newer yt-dlp to download from most sites. Fetch it now?</source>
        <translation>يحتاج Tarnwick إلى إصدار أحدث من yt-dlp للتنزيل من معظم المواقع. هل تريد جلبه الآن؟</translation>
    </message>
    <message id="fileCannotBeTrashed">
        <source>%1 could not be moved to the trash: %2</source>
        <translation>تعذّر نقل %1 إلى سلة المهملات: %2</translation>
    </message>
    <message id="fileDoesNotExist">
        <source>File does not exist</source>
        <translation>الملف غير موجود</translation>
    </message>
    <message id="fileStaysOutside">
        <source>%1 stays on disk: it is not in the download folder.</source>
        <translation>يبقى %1 على القرص: فهو ليس في مجلد التنزيل.</translation>
    </message>
    <message id="fileStaysShared">
        <source>%1 stays on disk: another item of the library uses it.</source>
        <translation>يبقى %1 على القرص: عنصر آخر في المكتبة يستخدمه.</translation>
    </message>
    <message id="folderDeleted">
        <source>Folder deleted</source>
        <translation>تم حذف المجلد</translation>
    </message>
    <message id="folderKeepsFiles">
        <source>%1 files stay on disk: they are outside the download folder, other items use them, or they could not be moved.</source>
        <translation>تبقى %1 ملفات على القرص: فهي خارج مجلد التنزيل، أو تستخدمها عناصر أخرى، أو تعذّر نقلها.</translation>
    </message>
    <message id="folderNeedsName">
        <source>A folder needs a name</source>
        <translation>يحتاج المجلد إلى اسم</translation>
    </message>
    <message id="format">
        <source>Format</source>
        <translation>الصيغة</translation>
    </message>
    <message id="home">
        <source>Home</source>
        <translation>الرئيسية</translation>
    </message>
    <message id="importCookieFile">
        <source>Import a cookie file</source>
        <translation>استيراد ملف ملفات تعريف الارتباط</translation>
    </message>
    <message id="includeSubtitles">
        <source>Include Subtitles</source>
        <translation>تضمين الترجمة</translation>
    </message>
    <message id="itemsStayInLibrary">
        <source>Their items stay in the library.</source>
        <translation>تبقى عناصرها في المكتبة.</translation>
    </message>
    <message id="itemStaysInLibrary">
        <source>The item stays in the library.</source>
        <translation>يبقى العنصر في المكتبة.</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>اللغة</translation>
    </message>
    <message id="light">
        <source>Light</source>
        <translation>فاتح</translation>
    </message>
    <message id="loginNow">
        <source>Log in now</source>
        <translation>سجّل الدخول الآن</translation>
    </message>
    <message id="loginReasons">
        <source>This may be due to video restrictions, private content, or IP blocking.</source>
        <translation>قد يرجع ذلك إلى قيود على الفيديو أو محتوى خاص أو حظر عنوان IP.</translation>
    </message>
    <message id="loginRequired">
        <source>Login Required</source>
        <translation>يلزم تسجيل الدخول</translation>
    </message>
    <message id="loginRequiredMessage">
        <source>You need to log in to YouTube to continue downloading.</source>
        <translation>يجب تسجيل الدخول إلى YouTube لمتابعة التنزيل.</translation>
    </message>
    <message id="loginSuccess">
        <source>Login Success</source>
        <translation>تم تسجيل الدخول</translation>
    </message>
    <message id="loginSuccessDetails">
        <source>You are now logged into your YouTube account. You can now download your favorite videos.</source>
        <translation>لقد سجّلت الدخول إلى حسابك على YouTube. يمكنك الآن تنزيل مقاطع الفيديو المفضلة لديك.</translation>
    </message>
    <message id="loginSuccessMessage">
        <source>You have successfully logged in!</source>
        <translation>تم تسجيل دخولك بنجاح!</translation>
    </message>
    <message id="minimizeToTrayOnClose">
        <source>Minimize To Tray On Close</source>
        <translation>التصغير إلى علبة النظام عند الإغلاق</translation>
    </message>
    <message id="moreSetting">
        <source>More Setting</source>
        <translation>المزيد من الإعدادات</translation>
    </message>
    <message id="movedToTrash">
        <source>Moved to the trash</source>
        <translation>نُقل إلى سلة المهملات</translation>
    </message>
    <message id="myFiles">
        <source>MY FILES</source>
        <translation>ملفاتي</translation>
    </message>
    <message id="nameOfCollection">
        <source>Collection name</source>
        <translation>اسم المجموعة</translation>
    </message>
    <message id="nameOfPlaylist">
        <source>Playlist name</source>
        <translation>اسم قائمة التشغيل</translation>
    </message>
    <message id="noBrowserProfiles">
        <source>No Firefox, Chromium or Chrome profile was found on this computer.</source>
        <translation>لم يُعثر على ملف تعريف لـ Firefox أو Chromium أو Chrome على هذا الكمبيوتر.</translation>
    </message>
    <message id="noRecentDownloads">
        <source>No recent downloads</source>
        <translation>لا توجد تنزيلات حديثة</translation>
    </message>
    <message id="notNow">
        <source>Not now</source>
        <translation>ليس الآن</translation>
    </message>
    <message id="notSecure">
        <source>Not secure</source>
        <translation>غير آمن</translation>
    </message>
    <message id="notValidLink">
        <source>not a valid link</source>
        <translation>ليس رابطًا صالحًا</translation>
    </message>
    <message id="nowPlaying">
        <source>Playing now</source>
        <translation>قيد التشغيل الآن</translation>
    </message>
    <message id="open">
        <source>Open</source>
        <translation>فتح</translation>
    </message>
    <message id="openDownloadFolder">
        <source>Open download folder</source>
        <translation>فتح مجلد التنزيلات</translation>
    </message>
    <message id="openInExternalPlayer">
        <source>Open in external player</source>
        <translation>فتح في مشغل خارجي</translation>
    </message>
    <message id="openWithAnotherApp">
        <source>Open %1 with another application?</source>
        <translation>هل تريد فتح %1 باستخدام تطبيق آخر؟</translation>
    </message>
    <message id="pageStoppedWorking">
        <source>This page stopped working.</source>
        <translation>توقفت هذه الصفحة عن العمل.</translation>
    </message>
    <message id="parallelFragments">
        <source>Parallel fragments</source>
        <translation>الأجزاء المتوازية</translation>
    </message>
    <message id="paste">
        <source>Paste</source>
        <translation>لصق</translation>
    </message>
    <message id="paused">
        <source>Paused</source>
        <translation>متوقف مؤقتًا</translation>
    </message>
    <message id="permissionCamera">
        <source>%1 wants to use your camera.</source>
        <translation>يريد %1 استخدام الكاميرا.</translation>
    </message>
    <message id="permissionCameraMicrophone">
        <source>%1 wants to use your camera and microphone.</source>
        <translation>يريد %1 استخدام الكاميرا والميكروفون.</translation>
    </message>
    <message id="permissionLocation">
        <source>%1 wants to know your location.</source>
        <translation>يريد %1 معرفة موقعك.</translation>
    </message>
    <message id="permissionMicrophone">
        <source>%1 wants to use your microphone.</source>
        <translation>يريد %1 استخدام الميكروفون.</translation>
    </message>
    <message id="permissionNotifications">
        <source>%1 wants to show notifications.</source>
        <translation>يريد %1 عرض الإشعارات.</translation>
    </message>
    <message id="permissionOther">
        <source>%1 asks for a permission.</source>
        <translation>يطلب %1 إذنًا.</translation>
    </message>
    <message id="permissionScreen">
        <source>%1 wants to see your screen.</source>
        <translation>يريد %1 رؤية شاشتك.</translation>
    </message>
    <message id="placeHolderDownload">
        <source>Paste the video URL and choose the format to convert</source>
        <translation>الصق رابط الفيديو واختر الصيغة المراد التحويل إليها</translation>
    </message>
    <message id="playerUnavailable">
        <source>The built-in player cannot start: %1</source>
        <translation>لا يمكن تشغيل المشغل المدمج: %1</translation>
    </message>
    <message id="playingList">
        <source>Playing list</source>
        <translation>قائمة التشغيل الحالية</translation>
    </message>
    <message id="playlist">
        <source>Playlist</source>
        <translation>قائمة التشغيل</translation>
    </message>
    <message id="popularSites">
        <source>Popular Sites</source>
        <translation>مواقع شائعة</translation>
    </message>
    <message id="prepare">
        <source>Prepare</source>
        <translation>جارٍ التحضير</translation>
    </message>
    <message id="processing">
        <source>Processing</source>
        <translation>جارٍ المعالجة</translation>
    </message>
    <message id="queued">
        <source>Queued</source>
        <translation>في الانتظار</translation>
    </message>
    <message id="recentDownloaded">
        <source>Recent downloaded</source>
        <translation>نُزّلت مؤخرًا</translation>
    </message>
    <message id="recentDownloads">
        <source>Recent Downloads</source>
        <translation>التنزيلات الأخيرة</translation>
    </message>
    <message id="reload">
        <source>Reload</source>
        <translation>إعادة التحميل</translation>
    </message>
    <message id="removedFromFolder">
        <source>Removed from the folder</source>
        <translation>تمت الإزالة من المجلد</translation>
    </message>
    <message id="removeFromFolder">
        <source>Remove from this folder</source>
        <translation>إزالة من هذا المجلد</translation>
    </message>
    <message id="rename">
        <source>Rename</source>
        <translation>إعادة تسمية</translation>
    </message>
    <message id="restored">
        <source>Restored</source>
        <translation>تمت الاستعادة</translation>
    </message>
    <message id="retry">
        <source>Retry</source>
        <translation>إعادة المحاولة</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>بحث</translation>
    </message>
    <message id="searchOrEnterUrl">
        <source>Search or enter URL</source>
        <translation>ابحث أو أدخل عنوان URL</translation>
    </message>
    <message id="selectAll">
        <source>Select all</source>
        <translation>تحديد الكل</translation>
    </message>
    <message id="setting">
        <source>Setting</source>
        <translation>الإعدادات</translation>
    </message>
    <message id="share">
        <source>Share</source>
        <translation>مشاركة</translation>
    </message>
    <message id="showFolder">
        <source>Show in Folder</source>
        <translation>إظهار في المجلد</translation>
    </message>
    <message id="showPopup">
        <source>Show popup</source>
        <translation>إظهار النافذة المنبثقة</translation>
    </message>
    <message id="signInForDownloads">
        <source>Sign-in for downloads</source>
        <translation>تسجيل الدخول للتنزيلات</translation>
    </message>
    <message id="signInForDownloadsHint">
        <source>If signing in inside Tarnwick does not work, use the sign-in of your own browser or a cookie file exported from it.</source>
        <translation>إذا لم ينجح تسجيل الدخول داخل Tarnwick، فاستخدم تسجيل الدخول في متصفحك أو ملف ملفات تعريف ارتباط مُصدَّرًا منه.</translation>
    </message>
    <message id="signInImported">
        <source>Downloads now use this sign-in.</source>
        <translation>تستخدم التنزيلات الآن تسجيل الدخول هذا.</translation>
    </message>
    <message id="signInUnavailable">
        <source>The built-in browser is not available, so signing in inside Tarnwick is not possible here. Your current cookie file stays as it is.</source>
        <translation>المتصفح المدمج غير متاح، لذا لا يمكن تسجيل الدخول داخل Tarnwick هنا. يبقى ملف ملفات تعريف الارتباط الحالي كما هو.</translation>
    </message>
    <message id="startAfterEnd">
        <source>The start must be before the end</source>
        <translation>يجب أن تكون البداية قبل النهاية</translation>
    </message>
    <message id="startOfVideo">
        <source>Start of video</source>
        <translation>بداية الفيديو</translation>
    </message>
    <message id="system">
        <source>SYSTEM</source>
        <translation>النظام</translation>
    </message>
    <message id="tarnwickVideoWillBeHere">
        <source>Tarnwick Video will be here</source>
        <translation>سيظهر فيديو Tarnwick هنا</translation>
    </message>
    <message id="textConfirmCloseWindow">
        <source>Would you like to close this window?</source>
        <translation>هل تريد إغلاق هذه النافذة؟</translation>
    </message>
    <message id="timeLeft">
        <source>%1 left</source>
        <translation>متبقٍ %1</translation>
    </message>
    <message id="total">
        <source>Total</source>
        <translation>الإجمالي</translation>
    </message>
    <message id="trimVideo">
        <source>Trim Video</source>
        <translation>قص الفيديو</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <translation>تراجع</translation>
    </message>
    <message id="update">
        <source>Update</source>
        <translation>تحديث</translation>
    </message>
    <message id="useBrowserSignIn">
        <source>Use the sign-in of my browser</source>
        <translation>استخدام تسجيل الدخول في متصفحي</translation>
    </message>
    <message id="useExternalPlayer">
        <source>Use External Player</source>
        <translation>استخدام مشغّل خارجي</translation>
    </message>
    <message id="video">
        <source>Video</source>
        <translation>فيديو</translation>
    </message>
    <message id="videoFormat">
        <source>Video format</source>
        <translation>صيغة الفيديو</translation>
    </message>
    <message id="videoQuality">
        <source>Video Quality</source>
        <translation>جودة الفيديو</translation>
    </message>
    <message id="viewAll">
        <source>View All</source>
        <translation>عرض الكل</translation>
    </message>
</context>
<context>
    <name>Network</name>
    <message id="proxy">
        <source>Proxy</source>
        <translation>الوكيل</translation>
    </message>
    <message id="proxySystem">
        <source>System proxy</source>
        <translation>وكيل النظام</translation>
    </message>
    <message id="proxyNone">
        <source>No proxy</source>
        <translation>بدون وكيل</translation>
    </message>
    <message id="proxyAddress">
        <source>Proxy address</source>
        <translation>عنوان الوكيل</translation>
    </message>
    <message id="proxyApply">
        <source>Apply</source>
        <translation>تطبيق</translation>
    </message>
    <message id="proxyHint">
        <source>Downloads and the browser go through this proxy (http, https or socks5).</source>
        <translation>تمر التنزيلات والمتصفح عبر هذا الوكيل (http أو https أو socks5).</translation>
    </message>
    <message id="proxyPasswordKept">
        <source>The proxy password is stored separately and never shown.</source>
        <translation>تُحفظ كلمة مرور الوكيل على حدة ولا تُعرض أبدًا.</translation>
    </message>
    <message id="proxyErrorEmpty">
        <source>Enter the proxy's address.</source>
        <translation>أدخل عنوان الوكيل.</translation>
    </message>
    <message id="proxyErrorInvalid">
        <source>This is not a proxy address. Write it as scheme://host:port, for example http://proxy.example:8080.</source>
        <translation>هذا ليس عنوان وكيل. اكتبه بالشكل scheme://host:port، مثلًا http://proxy.example:8080.</translation>
    </message>
    <message id="proxyErrorScheme">
        <source>A proxy address must start with http://, https:// or socks5:// (not %1).</source>
        <translation>يجب أن يبدأ عنوان الوكيل بـ http:// أو https:// أو socks5:// (وليس %1).</translation>
    </message>
    <message id="signedInSites">
        <source>Signed-in sites</source>
        <translation>المواقع المسجَّل الدخول إليها</translation>
    </message>
    <message id="noSignedInSites">
        <source>No site is signed in.</source>
        <translation>لم يُسجَّل الدخول إلى أي موقع.</translation>
    </message>
    <message id="signOut">
        <source>Sign out</source>
        <translation>تسجيل الخروج</translation>
    </message>
    <message id="signInSitePlaceholder">
        <source>A site or a link, e.g. example.org</source>
        <translation>موقع أو رابط، مثل example.org</translation>
    </message>
    <message id="signInToSite">
        <source>Sign in</source>
        <translation>تسجيل الدخول</translation>
    </message>
    <message id="signInNoSite">
        <source>That does not name a site.</source>
        <translation>هذا لا يدل على موقع.</translation>
    </message>
    <message id="signInSiteHint">
        <source>Sign in on the page, then press Done.</source>
        <translation>سجّل الدخول في الصفحة، ثم اضغط تم.</translation>
    </message>
    <message id="signInSiteNotYet">
        <source>Not signed in yet. Sign in on the page first.</source>
        <translation>لم يتم تسجيل الدخول بعد. سجّل الدخول في الصفحة أولًا.</translation>
    </message>
    <message id="signInSiteDone">
        <source>Done</source>
        <translation>تم</translation>
    </message>
</context>
<context>
    <name>FinishNoticesAndFailures</name>
    <message id="failureNotFound">
        <source>The video was not found: it was removed, or the link is wrong. Check the link.</source>
        <translation>لم يُعثر على الفيديو: لقد حُذف أو الرابط خاطئ. تحقق من الرابط.</translation>
    </message>
    <message id="failurePrivate">
        <source>This video is private. Sign in with an account that may watch it, then try again.</source>
        <translation>هذا الفيديو خاص. سجّل الدخول بحساب مسموح له بمشاهدته، ثم حاول مجددًا.</translation>
    </message>
    <message id="failureSignIn">
        <source>The site asks you to sign in or to confirm your age for this video. Sign in, then try again.</source>
        <translation>يطلب الموقع تسجيل الدخول أو تأكيد عمرك لهذا الفيديو. سجّل الدخول، ثم حاول مجددًا.</translation>
    </message>
    <message id="failureGeoBlocked">
        <source>This video is blocked in your country. It cannot be downloaded from here.</source>
        <translation>هذا الفيديو محظور في بلدك. لا يمكن تنزيله من هنا.</translation>
    </message>
    <message id="failureUnsupported">
        <source>This site or link is not supported. Try the link of the video's own page.</source>
        <translation>هذا الموقع أو الرابط غير مدعوم. جرّب رابط صفحة الفيديو نفسها.</translation>
    </message>
    <message id="failureTooManyRequests">
        <source>The site refuses because too many requests were made. Wait a while, then try again.</source>
        <translation>يرفض الموقع لأن عدد الطلبات كان كبيرًا جدًا. انتظر قليلًا، ثم حاول مجددًا.</translation>
    </message>
    <message id="failureNoNetwork">
        <source>The site could not be reached. Check your internet connection, then try again.</source>
        <translation>تعذّر الوصول إلى الموقع. تحقق من اتصالك بالإنترنت، ثم حاول مجددًا.</translation>
    </message>
    <message id="failureDiskFull">
        <source>The disk is full. Free some space or choose another download folder, then try again.</source>
        <translation>القرص ممتلئ. أفرغ بعض المساحة أو اختر مجلد تنزيل آخر، ثم حاول مجددًا.</translation>
    </message>
    <message id="failureFolderNotWritable">
        <source>The download folder cannot be written to. Choose another folder in the settings.</source>
        <translation>لا يمكن الكتابة في مجلد التنزيل. اختر مجلدًا آخر في الإعدادات.</translation>
    </message>
    <message id="failureToolMissing">
        <source>A tool Tarnwick needs (yt-dlp or ffmpeg) is missing. Fetch it from the About page.</source>
        <translation>إحدى الأدوات التي يحتاجها Tarnwick (yt-dlp أو ffmpeg) مفقودة. نزّلها من صفحة حول.</translation>
    </message>
    <message id="copyToolMessage">
        <source>Copy the tool's message</source>
        <translation>نسخ رسالة الأداة</translation>
    </message>
    <message id="noticeDownloadFinished">
        <source>Download finished</source>
        <translation>اكتمل التنزيل</translation>
    </message>
    <message id="noticeDownloadFailed">
        <source>Download failed</source>
        <translation>فشل التنزيل</translation>
    </message>
    <message id="noticeDownloadsFinished">
        <source>%1 downloads finished</source>
        <translation>التنزيلات المكتملة: %1</translation>
    </message>
    <message id="noticeDownloadsFailedCount">
        <source>%1 of them failed</source>
        <translation>الفاشلة منها: %1</translation>
    </message>
</context>
<context>
    <name>LinkLists</name>
    <message id="importLinks">
        <source>Import links</source>
        <translation>استيراد الروابط</translation>
    </message>
    <message id="textFiles">
        <source>Text files</source>
        <translation>ملفات نصية</translation>
    </message>
    <message id="linkLinesRefusedTitle">
        <source>Some lines are not links</source>
        <translation>بعض الأسطر ليست روابط</translation>
    </message>
    <message id="linkLinesRefused">
        <source>These lines of %1 hold no link and were not downloaded:</source>
        <translation>هذه الأسطر من %1 لا تحتوي على رابط ولم يتم تنزيلها:</translation>
    </message>
    <message id="lineNumber">
        <source>Line %1</source>
        <translation>السطر %1</translation>
    </message>
    <message id="linkFileUnreadable">
        <source>%1 could not be read.</source>
        <translation>تعذّرت قراءة %1.</translation>
    </message>
    <message id="closeNotice">
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message id="alreadyDownloaded">
        <source>Already downloaded</source>
        <translation>تم تنزيله من قبل</translation>
    </message>
    <message id="alreadyDownloadedMessage">
        <source>“%1” is already in the library in this format.</source>
        <translation>«%1» موجود بالفعل في المكتبة بهذا التنسيق.</translation>
    </message>
    <message id="openIt">
        <source>Open it</source>
        <translation>فتحه</translation>
    </message>
    <message id="downloadAgain">
        <source>Download again</source>
        <translation>التنزيل مرة أخرى</translation>
    </message>
    <message id="skipDownloaded">
        <source>Skip what is already in the library</source>
        <translation>تخطي ما هو موجود بالفعل في المكتبة</translation>
    </message>
</context>
<context>
    <name>MediaExtrasForm</name>
    <message id="mediaExtras">
        <source>Subtitles, cover art and speed</source>
        <translation>الترجمة وصورة الغلاف والسرعة</translation>
    </message>
    <message id="subtitles">
        <source>Subtitles</source>
        <translation>الترجمة</translation>
    </message>
    <message id="subtitleLanguagesPlaceholder">
        <source>Languages, e.g. en, de or all</source>
        <translation>اللغات، مثل en, de أو all</translation>
    </message>
    <message id="subtitleLanguagesRefused">
        <source>Give language codes separated by commas, such as “en, de”, or “all”.</source>
        <translation>أدخل رموز اللغات مفصولة بفواصل، مثل «en, de» أو «all».</translation>
    </message>
    <message id="autoSubtitles">
        <source>Automatic captions too</source>
        <translation>الترجمة التلقائية أيضًا</translation>
    </message>
    <message id="subtitlesBeside">
        <source>Save as files beside the media</source>
        <translation>الحفظ كملفات منفصلة بجانب الوسائط</translation>
    </message>
    <message id="subtitleFileFormat">
        <source>Subtitle files</source>
        <translation>ملفات الترجمة</translation>
    </message>
    <message id="embedCover">
        <source>Embed the thumbnail as cover art</source>
        <translation>تضمين الصورة المصغّرة كصورة غلاف</translation>
    </message>
    <message id="embedMetadata">
        <source>Write title, artist, date and description into the file</source>
        <translation>كتابة العنوان والفنان والتاريخ والوصف في الملف</translation>
    </message>
    <message id="embedChapters">
        <source>Embed chapters</source>
        <translation>تضمين الفصول</translation>
    </message>
    <message id="codecPreference">
        <source>Codecs</source>
        <translation>برامج الترميز</translation>
    </message>
    <message id="codecCompatible">
        <source>Most compatible</source>
        <translation>الأكثر توافقًا</translation>
    </message>
    <message id="codecBest">
        <source>Best quality</source>
        <translation>أفضل جودة</translation>
    </message>
    <message id="codecSmall">
        <source>Smallest file</source>
        <translation>أصغر ملف</translation>
    </message>
    <message id="sponsorBlock">
        <source>SponsorBlock</source>
        <translation>SponsorBlock</translation>
    </message>
    <message id="sponsorBlockOff">
        <source>Off</source>
        <translation>إيقاف</translation>
    </message>
    <message id="sponsorBlockRemove">
        <source>Remove segments</source>
        <translation>إزالة المقاطع</translation>
    </message>
    <message id="sponsorBlockMark">
        <source>Mark as chapters</source>
        <translation>تمييزها كفصول</translation>
    </message>
    <message id="sponsorBlockApi">
        <source>SponsorBlock server</source>
        <translation>خادم SponsorBlock</translation>
    </message>
    <message id="sponsorBlockApiPlaceholder">
        <source>Empty: the public server</source>
        <translation>فارغ: الخادم العام</translation>
    </message>
    <message id="sponsorBlockApiRefused">
        <source>Give an http or https address, or leave it empty for the public server.</source>
        <translation>أدخل عنوان http أو https، أو اتركه فارغًا لاستخدام الخادم العام.</translation>
    </message>
    <message id="speedLimit">
        <source>Speed limit</source>
        <translation>حد السرعة</translation>
    </message>
    <message id="speedLimitPlaceholder">
        <source>No limit (e.g. 500K or 2M)</source>
        <translation>بلا حد (مثل 500K أو 2M)</translation>
    </message>
    <message id="speedLimitRefused">
        <source>Give a speed in bytes a second, such as 500K or 2M, or leave it empty for no limit.</source>
        <translation>أدخل سرعة بالبايت في الثانية، مثل 500K أو 2M، أو اتركه فارغًا لعدم تحديد السرعة.</translation>
    </message>
    <message id="downloadAgainSetting">
        <source>Download again what is already in the library, without asking</source>
        <translation>إعادة تنزيل ما هو موجود بالفعل في المكتبة دون سؤال</translation>
    </message>
    <message id="subtitlesWritten">
        <source>Subtitles: %1</source>
        <translation>الترجمة: %1</translation>
    </message>
    <message id="loginRequiredMessageSite">
        <source>You need to sign in to %1 to continue downloading.</source>
        <translation>يجب تسجيل الدخول إلى %1 لمتابعة التنزيل.</translation>
    </message>
    <message id="loginSuccessDetailsSite">
        <source>You are now signed in to %1. You can now download your favorite videos.</source>
        <translation>لقد سجّلت الدخول إلى %1. يمكنك الآن تنزيل مقاطع الفيديو المفضلة لديك.</translation>
    </message>
</context>
<context>
    <name>StartupNotices</name>
    <message id="startupSettingsUnreadable">
        <source>%1. Tarnwick runs with the default settings and cannot keep changes.</source>
        <translation>%1. يعمل Tarnwick بالإعدادات الافتراضية ولا يمكنه حفظ التغييرات.</translation>
    </message>
    <message id="startupSettingsDamaged">
        <source>The settings file was damaged. It is kept as %1, and Tarnwick started with the default settings.</source>
        <translation>كان ملف الإعدادات تالفًا. تم الاحتفاظ به باسم %1، وبدأ Tarnwick بالإعدادات الافتراضية.</translation>
    </message>
    <message id="startupDownloadFolderUnusable">
        <source>The download folder cannot be used. %1.</source>
        <translation>لا يمكن استخدام مجلد التنزيلات. %1.</translation>
    </message>
    <message id="startupDownloadsGoToDefault">
        <source>Downloads go to %1 until you choose another folder.</source>
        <translation>تُحفظ التنزيلات في %1 حتى تختار مجلدًا آخر.</translation>
    </message>
    <message id="startupDefaultFolderUnusable">
        <source>The default folder cannot be used either. %1.</source>
        <translation>لا يمكن استخدام المجلد الافتراضي أيضًا. %1.</translation>
    </message>
    <message id="settingNotSaved">
        <source>%1. The change applies until Tarnwick closes.</source>
        <translation>%1. يسري التغيير حتى يتم إغلاق Tarnwick.</translation>
    </message>
</context>
<context>
    <name>RowsAndMenus</name>
    <message id="confirmDelete">
        <source>Confirm delete</source>
        <translation>تأكيد الحذف</translation>
    </message>
    <message id="deleteFileQuestion">
        <source>This file will be delete ?</source>
        <translation>سيتم حذف هذا الملف؟</translation>
    </message>
    <message id="yes">
        <source>Yes</source>
        <translation>نعم</translation>
    </message>
    <message id="no">
        <source>No</source>
        <translation>لا</translation>
    </message>
</context>
</TS>
