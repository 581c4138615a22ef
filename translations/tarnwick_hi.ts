<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi">
<context>
    <name>Tarnwick</name>
    <message id="about">
        <source>About</source>
        <translation>परिचय</translation>
    </message>
    <message id="addressRefused">
        <source>Tarnwick does not open %1: addresses.</source>
        <translation>Tarnwick %1: पते नहीं खोलता।</translation>
    </message>
    <message id="addToFolder">
        <source>Add to Folder</source>
        <translation>फ़ोल्डर में जोड़ें</translation>
    </message>
    <message id="allFiles">
        <source>All Files</source>
        <translation>सभी फ़ाइलें</translation>
    </message>
    <message id="allow">
        <source>Allow</source>
        <translation>अनुमति दें</translation>
    </message>
    <message id="anErrorHasOccurred">
        <source>An error has occurred</source>
        <translation>एक त्रुटि हुई</translation>
    </message>
    <message id="audio">
        <source>Audio</source>
        <translation>ऑडियो</translation>
    </message>
    <message id="audioFormat">
        <source>Audio format</source>
        <translation>ऑडियो फ़ॉर्मैट</translation>
    </message>
    <message id="audioQuality">
        <source>Audio Quality</source>
        <translation>ऑडियो गुणवत्ता</translation>
    </message>
    <message id="browser">
        <source>Browser</source>
        <translation>ब्राउज़र</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message id="cannotOpenFile">
        <source>No application opens this file</source>
        <translation>कोई भी ऐप्लिकेशन यह फ़ाइल नहीं खोलता</translation>
    </message>
    <message id="cannotPlayFile">
        <source>This file cannot be played: %1</source>
        <translation>यह फ़ाइल चलाई नहीं जा सकती: %1</translation>
    </message>
    <message id="cannotShowFolder">
        <source>The folder cannot be shown</source>
        <translation>फ़ोल्डर नहीं दिखाया जा सकता</translation>
    </message>
    <message id="cantResloveMediaSource">
        <source>Can't resolve media source</source>
        <translation>मीडिया स्रोत का पता नहीं चल सका</translation>
    </message>
    <message id="collections">
        <source>Collections</source>
        <translation>संग्रह</translation>
    </message>
    <message id="confirm">
        <source>Confirm</source>
        <translation>पुष्टि करें</translation>
    </message>
    <message id="continueLogin">
        <source>Continue</source>
        <translation>जारी रखें</translation>
    </message>
    <message id="convertFrom">
        <source>Convert From</source>
        <translation>इससे कन्वर्ट करें</translation>
    </message>
    <message id="convertTo">
        <source>Convert To</source>
        <translation>इसमें कन्वर्ट करें</translation>
    </message>
    <message id="copiedToClipboard">
        <source>Copied to clipboard</source>
        <translation>क्लिपबोर्ड पर कॉपी किया गया</translation>
    </message>
    <message id="copyUrl">
        <source>Copy Url</source>
        <translation>URL कॉपी करें</translation>
    </message>
    <message id="createFolder">
        <source>create</source>
        <translation>बनाएँ</translation>
    </message>
    <message id="dark">
        <source>Dark</source>
        <translation>गहरा</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>हटाएं</translation>
    </message>
    <message id="deleted">
        <source>Deleted</source>
        <translation>हटाया गया</translation>
    </message>
    <message id="deleteFilesToo">
        <source>Also delete its files (to the trash)</source>
        <translation>इसकी फ़ाइलें भी हटाएँ (ट्रैश में)</translation>
    </message>
    <message id="deleteFolder">
        <source>Delete Folder</source>
        <translation>फ़ोल्डर हटाएँ</translation>
    </message>
    <message id="deleteFolderMessage">
        <source>The folder and the folders inside it will be deleted. Its files stay in the library unless you tick the box below.</source>
        <translation>फ़ोल्डर और उसके भीतर के फ़ोल्डर हटा दिए जाएँगे। जब तक आप नीचे दिए बॉक्स पर टिक नहीं करते, इसकी फ़ाइलें लाइब्रेरी में बनी रहेंगी।</translation>
    </message>
    <message id="deny">
        <source>Deny</source>
        <translation>अस्वीकार करें</translation>
    </message>
    <message id="done">
        <source>Done</source>
        <translation>पूरा हुआ</translation>
    </message>
    <message id="download">
        <source>Download</source>
        <translation>डाउनलोड करें</translation>
    </message>
    <message id="downloadAnyVideo">
        <source>You can download any video/audio!</source>
        <translation>आप कोई भी वीडियो/ऑडियो डाउनलोड कर सकते हैं!</translation>
    </message>
    <message id="downloadFailed">
        <source>%1 could not be downloaded.</source>
        <translation>%1 डाउनलोड नहीं हो सका।</translation>
    </message>
    <message id="downloadFormat">
        <source>Download Format</source>
        <translation>डाउनलोड फ़ॉर्मैट</translation>
    </message>
    <message id="downloadingContent">
        <source>Downloading Content</source>
        <translation>सामग्री डाउनलोड हो रही है</translation>
    </message>
    <message id="downloadNow">
        <source>Download now!!</source>
        <translation>अभी डाउनलोड करें!!</translation>
    </message>
    <message id="downloadOptions">
        <source>Download Options</source>
        <translation>डाउनलोड विकल्प</translation>
    </message>
    <message id="downloadPath">
        <source>Download path</source>
        <translation>डाउनलोड स्थान</translation>
    </message>
    <message id="downloadsAtOnce">
        <source>Downloads at once</source>
        <translation>एक साथ डाउनलोड</translation>
    </message>
    <message id="downloadSaved">
        <source>Saved to %1</source>
        <translation>%1 में सहेजा गया</translation>
    </message>
    <message id="downloadSettings">
        <source>Download Settings</source>
        <translation>डाउनलोड सेटिंग्स</translation>
    </message>
    <message id="downloadSuccessful">
        <source>Download successful</source>
        <translation>डाउनलोड सफल रहा</translation>
    </message>
    <message id="downloadThisContent">
        <source>Download this content</source>
        <translation>यह सामग्री डाउनलोड करें</translation>
    </message>
    <message id="endOfVideo">
        <source>End of video</source>
        <translation>वीडियो का अंत</translation>
    </message>
    <message id="error">
        <source>Error</source>
        <translation>त्रुटि</translation>
    </message>
    <message id="failed">
        <source>Failed</source>
        <translation>विफल</translation>
    </message>
    <message id="fetchTools">
        <source>Fetch</source>
        <translation>लाएँ</translation>
    </message>
    <message id="fetchToolsQuestion">
        <source>Tarnwick needs a newer yt-dlp to download from most sites. Fetch it now?</source>
        <translation>अधिकांश साइटों से डाउनलोड करने के लिए Tarnwick को yt-dlp का नया संस्करण चाहिए। क्या इसे अभी लाएँ?</translation>
    </message>
    <message id="fileCannotBeTrashed">
        <source>%1 could not be moved to the trash: %2</source>
        <translation>%1 को ट्रैश में नहीं ले जाया जा सका: %2</translation>
    </message>
    <message id="fileDoesNotExist">
        <source>File does not exist</source>
        <translation>फ़ाइल मौजूद नहीं है</translation>
    </message>
    <message id="fileStaysOutside">
        <source>%1 stays on disk: it is not in the download folder.</source>
        <translation>%1 डिस्क पर बनी रहेगी: यह डाउनलोड फ़ोल्डर में नहीं है।</translation>
    </message>
    <message id="fileStaysShared">
        <source>%1 stays on disk: another item of the library uses it.</source>
        <translation>%1 डिस्क पर बनी रहेगी: लाइब्रेरी का कोई दूसरा आइटम इसका उपयोग करता है।</translation>
    </message>
    <message id="folderDeleted">
        <source>Folder deleted</source>
        <translation>फ़ोल्डर हटाया गया</translation>
    </message>
    <message id="folderKeepsFiles">
        <source>%1 files stay on disk: they are outside the download folder, other items use them, or they could not be moved.</source>
        <translation>%1 फ़ाइलें डिस्क पर बनी रहेंगी: वे डाउनलोड फ़ोल्डर के बाहर हैं, दूसरे आइटम उनका उपयोग करते हैं, या उन्हें ले जाया नहीं जा सका।</translation>
    </message>
    <message id="folderNeedsName">
        <source>A folder needs a name</source>
        <translation>फ़ोल्डर का नाम होना चाहिए</translation>
    </message>
    <message id="format">
        <source>Format</source>
        <translation>फ़ॉर्मैट</translation>
    </message>
    <message id="home">
        <source>Home</source>
        <translation>होम</translation>
    </message>
    <message id="importCookieFile">
        <source>Import a cookie file</source>
        <translation>कुकी फ़ाइल आयात करें</translation>
    </message>
    <message id="includeSubtitles">
        <source>Include Subtitles</source>
        <translation>सबटाइटल शामिल करें</translation>
    </message>
    <message id="itemsStayInLibrary">
        <source>Their items stay in the library.</source>
        <translation>उनके आइटम लाइब्रेरी में बने रहेंगे।</translation>
    </message>
    <message id="itemStaysInLibrary">
        <source>The item stays in the library.</source>
        <translation>आइटम लाइब्रेरी में बना रहेगा।</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>भाषा</translation>
    </message>
    <message id="light">
        <source>Light</source>
        <translation>हल्का</translation>
    </message>
    <message id="loginNow">
        <source>Log in now</source>
        <translation>अभी लॉग इन करें</translation>
    </message>
    <message id="loginReasons">
        <source>This may be due to video restrictions, private content, or IP blocking.</source>
        <translation>ऐसा वीडियो प्रतिबंधों, निजी सामग्री या IP ब्लॉकिंग के कारण हो सकता है।</translation>
    </message>
    <message id="loginRequired">
        <source>Login Required</source>
        <translation>लॉग इन आवश्यक है</translation>
    </message>
    <message id="loginRequiredMessage">
        <source>You need to log in to YouTube to continue downloading.</source>
        <translation>डाउनलोड जारी रखने के लिए आपको YouTube में लॉग इन करना होगा।</translation>
    </message>
    <message id="loginSuccess">
        <source>Login Success</source>
        <translation>लॉग इन सफल</translation>
    </message>
    <message id="loginSuccessDetails">
        <source>You are now logged into your YouTube account. You can now download your favorite videos.</source>
        <translation>अब आप अपने YouTube खाते में लॉग इन हैं। अब आप अपने पसंदीदा वीडियो डाउनलोड कर सकते हैं।</translation>
    </message>
    <message id="loginSuccessMessage">
        <source>You have successfully logged in!</source>
        <translation>आपने सफलतापूर्वक लॉग इन कर लिया है!</translation>
    </message>
    <message id="minimizeToTrayOnClose">
        <source>Minimize To Tray On Close</source>
        <translation>बंद करने पर ट्रे में छोटा करें</translation>
    </message>
    <message id="moreSetting">
        <source>More Setting</source>
        <translation>और सेटिंग्स</translation>
    </message>
    <message id="movedToTrash">
        <source>Moved to the trash</source>
        <translation>ट्रैश में ले जाया गया</translation>
    </message>
    <message id="myFiles">
        <source>MY FILES</source>
        <translation>मेरी फ़ाइलें</translation>
    </message>
    <message id="nameOfCollection">
        <source>Collection name</source>
        <translation>संग्रह का नाम</translation>
    </message>
    <message id="nameOfPlaylist">
        <source>Playlist name</source>
        <translation>प्लेलिस्ट का नाम</translation>
    </message>
    <message id="noBrowserProfiles">
        <source>No Firefox, Chromium or Chrome profile was found on this computer.</source>
        <translation>इस कंप्यूटर पर कोई Firefox, Chromium या Chrome प्रोफ़ाइल नहीं मिली।</translation>
    </message>
    <message id="noRecentDownloads">
        <source>No recent downloads</source>
        <translation>कोई हालिया डाउनलोड नहीं</translation>
    </message>
    <message id="notNow">
        <source>Not now</source>
        <translation>अभी नहीं</translation>
    </message>
    <message id="notSecure">
        <source>Not secure</source>
        <translation>सुरक्षित नहीं</translation>
    </message>
    <message id="notValidLink">
        <source>not a valid link</source>
        <translation>मान्य लिंक नहीं है</translation>
    </message>
    <message id="nowPlaying">
        <source>Playing now</source>
        <translation>अभी चल रहा है</translation>
    </message>
    <message id="open">
        <source>Open</source>
        <translation>खोलें</translation>
    </message>
    <message id="openDownloadFolder">
        <source>Open download folder</source>
        <translation>डाउनलोड फ़ोल्डर खोलें</translation>
    </message>
    <message id="openInExternalPlayer">
        <source>Open in external player</source>
        <translation>बाहरी प्लेयर में खोलें</translation>
    </message>
    <message id="openWithAnotherApp">
        <source>Open %1 with another application?</source>
        <translation>%1 को किसी अन्य ऐप्लिकेशन से खोलें?</translation>
    </message>
    <message id="pageStoppedWorking">
        <source>This page stopped working.</source>
        <translation>इस पेज ने काम करना बंद कर दिया।</translation>
    </message>
    <message id="parallelFragments">
        <source>Parallel fragments</source>
        <translation>समानांतर खंड</translation>
    </message>
    <message id="paste">
        <source>Paste</source>
        <translation>चिपकाएं</translation>
    </message>
    <message id="paused">
        <source>Paused</source>
        <translation>रुका हुआ</translation>
    </message>
    <message id="permissionCamera">
        <source>%1 wants to use your camera.</source>
        <translation>%1 आपके कैमरे का उपयोग करना चाहता है।</translation>
    </message>
    <message id="permissionCameraMicrophone">
        <source>%1 wants to use your camera and microphone.</source>
        <translation>%1 आपके कैमरे और माइक्रोफ़ोन का उपयोग करना चाहता है।</translation>
    </message>
    <message id="permissionLocation">
        <source>%1 wants to know your location.</source>
        <translation>%1 आपकी जगह जानना चाहता है।</translation>
    </message>
    <message id="permissionMicrophone">
        <source>%1 wants to use your microphone.</source>
        <translation>%1 आपके माइक्रोफ़ोन का उपयोग करना चाहता है।</translation>
    </message>
    <message id="permissionNotifications">
        <source>%1 wants to show notifications.</source>
        <translation>%1 सूचनाएँ दिखाना चाहता है।</translation>
    </message>
    <message id="permissionOther">
        <source>%1 asks for a permission.</source>
        <translation>%1 एक अनुमति माँग रहा है।</translation>
    </message>
    <message id="permissionScreen">
        <source>%1 wants to see your screen.</source>
        <translation>%1 आपकी स्क्रीन देखना चाहता है।</translation>
    </message>
    <message id="placeHolderDownload">
        <source>Paste the video URL and choose the format to convert</source>
        <translation>वीडियो का URL चिपकाएं और कन्वर्ट करने के लिए फ़ॉर्मैट चुनें</translation>
    </message>
    <message id="playerUnavailable">
        <source>The built-in player cannot start: %1</source>
        <translation>अंतर्निहित प्लेयर शुरू नहीं हो सकता: %1</translation>
    </message>
    <message id="playingList">
        <source>Playing list</source>
        <translation>चल रही सूची</translation>
    </message>
    <message id="playlist">
        <source>Playlist</source>
        <translation>प्लेलिस्ट</translation>
    </message>
    <message id="popularSites">
        <source>Popular Sites</source>
        <translation>लोकप्रिय साइटें</translation>
    </message>
    <message id="prepare">
        <source>Prepare</source>
        <translation>तैयारी</translation>
    </message>
    <message id="processing">
        <source>Processing</source>
        <translation>प्रोसेस हो रहा है</translation>
    </message>
    <message id="queued">
        <source>Queued</source>
        <translation>कतार में</translation>
    </message>
    <message id="recentDownloaded">
        <source>Recent downloaded</source>
        <translation>हाल ही में डाउनलोड किए गए</translation>
    </message>
    <message id="recentDownloads">
        <source>Recent Downloads</source>
        <translation>हाल के डाउनलोड</translation>
    </message>
    <message id="reload">
        <source>Reload</source>
        <translation>फिर से लोड करें</translation>
    </message>
    <message id="removedFromFolder">
        <source>Removed from the folder</source>
        <translation>फ़ोल्डर से निकाला गया</translation>
    </message>
    <message id="removeFromFolder">
        <source>Remove from this folder</source>
        <translation>इस फ़ोल्डर से निकालें</translation>
    </message>
    <message id="rename">
        <source>Rename</source>
        <translation>नाम बदलें</translation>
    </message>
    <message id="restored">
        <source>Restored</source>
        <translation>पुनर्स्थापित किया गया</translation>
    </message>
    <message id="retry">
        <source>Retry</source>
        <translation>फिर से कोशिश करें</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>खोजें</translation>
    </message>
    <message id="searchOrEnterUrl">
        <source>Search or enter URL</source>
        <translation>खोजें या URL डालें</translation>
    </message>
    <message id="selectAll">
        <source>Select all</source>
        <translation>सभी चुनें</translation>
    </message>
    <message id="setting">
        <source>Setting</source>
        <translation>सेटिंग्स</translation>
    </message>
    <message id="share">
        <source>Share</source>
        <translation>शेयर करें</translation>
    </message>
    <message id="showFolder">
        <source>Show in Folder</source>
        <translation>फ़ोल्डर में दिखाएं</translation>
    </message>
    <message id="showPopup">
        <source>Show popup</source>
        <translation>पॉपअप दिखाएं</translation>
    </message>
    <message id="signInForDownloads">
        <source>Sign-in for downloads</source>
        <translation>डाउनलोड के लिए साइन-इन</translation>
    </message>
    <message id="signInForDownloadsHint">
        <source>If signing in inside Tarnwick does not work, use the sign-in of your own browser or a cookie file exported from it.</source>
        <translation>अगर Tarnwick के अंदर साइन इन काम न करे, तो अपने ब्राउज़र का साइन-इन या उससे निर्यात की गई कुकी फ़ाइल उपयोग करें।</translation>
    </message>
    <message id="signInImported">
        <source>Downloads now use this sign-in.</source>
        <translation>डाउनलोड अब इस साइन-इन का उपयोग करते हैं।</translation>
    </message>
    <message id="signInUnavailable">
        <source>The built-in browser is not available, so signing in inside Tarnwick is not possible here. Your current cookie file stays as it is.</source>
        <translation>बिल्ट-इन ब्राउज़र उपलब्ध नहीं है, इसलिए यहाँ Tarnwick के अंदर साइन इन करना संभव नहीं है। आपकी मौजूदा कुकी फ़ाइल जैसी है वैसी ही रहेगी।</translation>
    </message>
    <message id="startAfterEnd">
        <source>The start must be before the end</source>
        <translation>शुरुआत अंत से पहले होनी चाहिए</translation>
    </message>
    <message id="startOfVideo">
        <source>Start of video</source>
        <translation>वीडियो की शुरुआत</translation>
    </message>
    <message id="system">
        <source>SYSTEM</source>
        <translation>सिस्टम</translation>
    </message>
    <message id="tarnwickVideoWillBeHere">
        <source>Tarnwick Video will be here</source>
        <translation>Tarnwick वीडियो यहां दिखेगा</translation>
    </message>
    <message id="textConfirmCloseWindow">
        <source>Would you like to close this window?</source>
        <translation>क्या आप यह विंडो बंद करना चाहते हैं?</translation>
    </message>
    <message id="timeLeft">
        <source>%1 left</source>
        <translation>%1 शेष</translation>
    </message>
    <message id="total">
        <source>Total</source>
        <translation>कुल</translation>
    </message>
    <message id="trimVideo">
        <source>Trim Video</source>
        <translation>वीडियो ट्रिम करें</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <translation>पूर्ववत करें</translation>
    </message>
    <message id="update">
        <source>Update</source>
        <translation>अपडेट करें</translation>
    </message>
    <message id="useBrowserSignIn">
        <source>Use the sign-in of my browser</source>
        <translation>मेरे ब्राउज़र का साइन-इन उपयोग करें</translation>
    </message>
    <message id="useExternalPlayer">
        <source>Use External Player</source>
        <translation>बाहरी प्लेयर का उपयोग करें</translation>
    </message>
    <message id="video">
        <source>Video</source>
        <translation>वीडियो</translation>
    </message>
    <message id="videoFormat">
        <source>Video format</source>
        <translation>वीडियो फ़ॉर्मैट</translation>
    </message>
    <message id="videoQuality">
        <source>Video Quality</source>
        <translation>वीडियो गुणवत्ता</translation>
    </message>
    <message id="viewAll">
        <source>View All</source>
        <translation>सभी देखें</translation>
    </message>
</context>
<context>
    <name>Network</name>
    <message id="proxy">
        <source>Proxy</source>
        <translation>प्रॉक्सी</translation>
    </message>
    <message id="proxySystem">
        <source>System proxy</source>
        <translation>सिस्टम प्रॉक्सी</translation>
    </message>
    <message id="proxyNone">
        <source>No proxy</source>
        <translation>कोई प्रॉक्सी नहीं</translation>
    </message>
    <message id="proxyAddress">
        <source>Proxy address</source>
        <translation>प्रॉक्सी का पता</translation>
    </message>
    <message id="proxyApply">
        <source>Apply</source>
        <translation>लागू करें</translation>
    </message>
    <message id="proxyHint">
        <source>Downloads and the browser go through this proxy (http, https or socks5).</source>
        <translation>डाउनलोड और ब्राउज़र इस प्रॉक्सी से होकर जाते हैं (http, https या socks5)।</translation>
    </message>
    <message id="proxyPasswordKept">
        <source>The proxy password is stored separately and never shown.</source>
        <translation>प्रॉक्सी का पासवर्ड अलग से रखा जाता है और कभी दिखाया नहीं जाता।</translation>
    </message>
    <message id="proxyErrorEmpty">
        <source>Enter the proxy's address.</source>
        <translation>प्रॉक्सी का पता डालें।</translation>
    </message>
    <message id="proxyErrorInvalid">
        <source>This is not a proxy address. Write it as scheme://host:port, for example http://proxy.example:8080.</source>
        <translation>यह प्रॉक्सी का पता नहीं है। इसे scheme://host:port के रूप में लिखें, जैसे http://proxy.example:8080।</translation>
    </message>
    <message id="proxyErrorScheme">
        <source>A proxy address must start with http://, https:// or socks5:// (not %1).</source>
        <translation>प्रॉक्सी का पता http://, https:// या socks5:// से शुरू होना चाहिए (%1 से नहीं)।</translation>
    </message>
    <message id="signedInSites">
        <source>Signed-in sites</source>
        <translation>साइन-इन की गई साइटें</translation>
    </message>
    <message id="noSignedInSites">
        <source>No site is signed in.</source>
        <translation>किसी साइट में साइन इन नहीं है।</translation>
    </message>
    <message id="signOut">
        <source>Sign out</source>
        <translation>साइन आउट</translation>
    </message>
    <message id="signInSitePlaceholder">
        <source>A site or a link, e.g. example.org</source>
        <translation>कोई साइट या लिंक, जैसे example.org</translation>
    </message>
    <message id="signInToSite">
        <source>Sign in</source>
        <translation>साइन इन</translation>
    </message>
    <message id="signInNoSite">
        <source>That does not name a site.</source>
        <translation>यह किसी साइट का नाम नहीं है।</translation>
    </message>
    <message id="signInSiteHint">
        <source>Sign in on the page, then press Done.</source>
        <translation>पेज पर साइन इन करें, फिर हो गया दबाएँ।</translation>
    </message>
    <message id="signInSiteNotYet">
        <source>Not signed in yet. Sign in on the page first.</source>
        <translation>अभी साइन इन नहीं हुआ। पहले पेज पर साइन इन करें।</translation>
    </message>
    <message id="signInSiteDone">
        <source>Done</source>
        <translation>हो गया</translation>
    </message>
</context>
<context>
    <name>FinishNoticesAndFailures</name>
    <message id="failureNotFound">
        <source>The video was not found: it was removed, or the link is wrong. Check the link.</source>
        <translation>वीडियो नहीं मिला: इसे हटा दिया गया है या लिंक गलत है। लिंक जाँचें।</translation>
    </message>
    <message id="failurePrivate">
        <source>This video is private. Sign in with an account that may watch it, then try again.</source>
        <translation>यह वीडियो निजी है। ऐसे खाते से साइन इन करें जिसे इसे देखने की अनुमति हो, फिर दोबारा कोशिश करें।</translation>
    </message>
    <message id="failureSignIn">
        <source>The site asks you to sign in or to confirm your age for this video. Sign in, then try again.</source>
        <translation>साइट इस वीडियो के लिए साइन इन करने या उम्र की पुष्टि करने को कहती है। साइन इन करें, फिर दोबारा कोशिश करें।</translation>
    </message>
    <message id="failureGeoBlocked">
        <source>This video is blocked in your country. It cannot be downloaded from here.</source>
        <translation>यह वीडियो आपके देश में अवरुद्ध है। इसे यहाँ से डाउनलोड नहीं किया जा सकता।</translation>
    </message>
    <message id="failureUnsupported">
        <source>This site or link is not supported. Try the link of the video's own page.</source>
        <translation>यह साइट या लिंक समर्थित नहीं है। वीडियो के अपने पेज का लिंक आज़माएँ।</translation>
    </message>
    <message id="failureTooManyRequests">
        <source>The site refuses because too many requests were made. Wait a while, then try again.</source>
        <translation>बहुत अधिक अनुरोध होने के कारण साइट मना कर रही है। कुछ देर रुकें, फिर दोबारा कोशिश करें।</translation>
    </message>
    <message id="failureNoNetwork">
        <source>The site could not be reached. Check your internet connection, then try again.</source>
        <translation>साइट तक नहीं पहुँचा जा सका। अपना इंटरनेट कनेक्शन जाँचें, फिर दोबारा कोशिश करें।</translation>
    </message>
    <message id="failureDiskFull">
        <source>The disk is full. Free some space or choose another download folder, then try again.</source>
        <translation>डिस्क भर गई है। जगह खाली करें या कोई दूसरा डाउनलोड फ़ोल्डर चुनें, फिर दोबारा कोशिश करें।</translation>
    </message>
    <message id="failureFolderNotWritable">
        <source>The download folder cannot be written to. Choose another folder in the settings.</source>
        <translation>डाउनलोड फ़ोल्डर में लिखा नहीं जा सकता। सेटिंग्स में कोई दूसरा फ़ोल्डर चुनें।</translation>
    </message>
    <message id="failureToolMissing">
        <source>A tool Tarnwick needs (yt-dlp or ffmpeg) is missing. Fetch it from the About page.</source>
        <translation>Tarnwick को चाहिए एक टूल (yt-dlp या ffmpeg) मौजूद नहीं है। उसे About पेज से लाएँ।</translation>
    </message>
    <message id="copyToolMessage">
        <source>Copy the tool's message</source>
        <translation>टूल का संदेश कॉपी करें</translation>
    </message>
    <message id="noticeDownloadFinished">
        <source>Download finished</source>
        <translation>डाउनलोड पूरा हुआ</translation>
    </message>
    <message id="noticeDownloadFailed">
        <source>Download failed</source>
        <translation>डाउनलोड विफल</translation>
    </message>
    <message id="noticeDownloadsFinished">
        <source>%1 downloads finished</source>
        <translation>पूरे हुए डाउनलोड: %1</translation>
    </message>
    <message id="noticeDownloadsFailedCount">
        <source>%1 of them failed</source>
        <translation>विफल: %1</translation>
    </message>
</context>
<context>
    <name>LinkLists</name>
    <message id="importLinks">
        <source>Import links</source>
        <translation>लिंक आयात करें</translation>
    </message>
    <message id="textFiles">
        <source>Text files</source>
        <translation>टेक्स्ट फ़ाइलें</translation>
    </message>
    <message id="linkLinesRefusedTitle">
        <source>Some lines are not links</source>
        <translation>कुछ पंक्तियाँ लिंक नहीं हैं</translation>
    </message>
    <message id="linkLinesRefused">
        <source>These lines of %1 hold no link and were not downloaded:</source>
        <translation>%1 की इन पंक्तियों में कोई लिंक नहीं है और इन्हें डाउनलोड नहीं किया गया:</translation>
    </message>
    <message id="lineNumber">
        <source>Line %1</source>
        <translation>पंक्ति %1</translation>
    </message>
    <message id="linkFileUnreadable">
        <source>%1 could not be read.</source>
        <translation>%1 को पढ़ा नहीं जा सका।</translation>
    </message>
    <message id="closeNotice">
        <source>Close</source>
        <translation>बंद करें</translation>
    </message>
    <message id="alreadyDownloaded">
        <source>Already downloaded</source>
        <translation>पहले से डाउनलोड किया हुआ</translation>
    </message>
    <message id="alreadyDownloadedMessage">
        <source>“%1” is already in the library in this format.</source>
        <translation>“%1” इस फ़ॉर्मेट में पहले से लाइब्रेरी में है।</translation>
    </message>
    <message id="openIt">
        <source>Open it</source>
        <translation>इसे खोलें</translation>
    </message>
    <message id="downloadAgain">
        <source>Download again</source>
        <translation>फिर से डाउनलोड करें</translation>
    </message>
    <message id="skipDownloaded">
        <source>Skip what is already in the library</source>
        <translation>लाइब्रेरी में पहले से मौजूद चीज़ें छोड़ें</translation>
    </message>
</context>
<context>
    <name>MediaExtrasForm</name>
    <message id="mediaExtras">
        <source>Subtitles, cover art and speed</source>
        <translation>सबटाइटल, कवर आर्ट और गति</translation>
    </message>
    <message id="subtitles">
        <source>Subtitles</source>
        <translation>सबटाइटल</translation>
    </message>
    <message id="subtitleLanguagesPlaceholder">
        <source>Languages, e.g. en, de or all</source>
        <translation>भाषाएँ, जैसे en, de या all</translation>
    </message>
    <message id="subtitleLanguagesRefused">
        <source>Give language codes separated by commas, such as “en, de”, or “all”.</source>
        <translation>भाषा कोड अल्पविराम से अलग करके दें, जैसे “en, de” या “all”।</translation>
    </message>
    <message id="autoSubtitles">
        <source>Automatic captions too</source>
        <translation>स्वचालित कैप्शन भी</translation>
    </message>
    <message id="subtitlesBeside">
        <source>Save as files beside the media</source>
        <translation>मीडिया के पास अलग फ़ाइलों के रूप में सहेजें</translation>
    </message>
    <message id="subtitleFileFormat">
        <source>Subtitle files</source>
        <translation>सबटाइटल फ़ाइलें</translation>
    </message>
    <message id="embedCover">
        <source>Embed the thumbnail as cover art</source>
        <translation>थंबनेल को कवर आर्ट के रूप में एम्बेड करें</translation>
    </message>
    <message id="embedMetadata">
        <source>Write title, artist, date and description into the file</source>
        <translation>शीर्षक, कलाकार, तारीख और विवरण फ़ाइल में लिखें</translation>
    </message>
    <message id="embedChapters">
        <source>Embed chapters</source>
        <translation>चैप्टर एम्बेड करें</translation>
    </message>
    <message id="codecPreference">
        <source>Codecs</source>
        <translation>कोडेक</translation>
    </message>
    <message id="codecCompatible">
        <source>Most compatible</source>
        <translation>सबसे अधिक संगत</translation>
    </message>
    <message id="codecBest">
        <source>Best quality</source>
        <translation>सबसे अच्छी गुणवत्ता</translation>
    </message>
    <message id="codecSmall">
        <source>Smallest file</source>
        <translation>सबसे छोटी फ़ाइल</translation>
    </message>
    <message id="sponsorBlock">
        <source>SponsorBlock</source>
        <translation>SponsorBlock</translation>
    </message>
    <message id="sponsorBlockOff">
        <source>Off</source>
        <translation>बंद</translation>
    </message>
    <message id="sponsorBlockRemove">
        <source>Remove segments</source>
        <translation>सेगमेंट हटाएँ</translation>
    </message>
    <message id="sponsorBlockMark">
        <source>Mark as chapters</source>
        <translation>चैप्टर के रूप में चिह्नित करें</translation>
    </message>
    <message id="sponsorBlockApi">
        <source>SponsorBlock server</source>
        <translation>SponsorBlock सर्वर</translation>
    </message>
    <message id="sponsorBlockApiPlaceholder">
        <source>Empty: the public server</source>
        <translation>खाली: सार्वजनिक सर्वर</translation>
    </message>
    <message id="sponsorBlockApiRefused">
        <source>Give an http or https address, or leave it empty for the public server.</source>
        <translation>http या https पता दें, या सार्वजनिक सर्वर के लिए इसे खाली छोड़ दें।</translation>
    </message>
    <message id="speedLimit">
        <source>Speed limit</source>
        <translation>गति सीमा</translation>
    </message>
    <message id="speedLimitPlaceholder">
        <source>No limit (e.g. 500K or 2M)</source>
        <translation>कोई सीमा नहीं (जैसे 500K या 2M)</translation>
    </message>
    <message id="speedLimitRefused">
        <source>Give a speed in bytes a second, such as 500K or 2M, or leave it empty for no limit.</source>
        <translation>गति बाइट प्रति सेकंड में दें, जैसे 500K या 2M, या कोई सीमा न रखने के लिए इसे खाली छोड़ दें।</translation>
    </message>
    <message id="downloadAgainSetting">
        <source>Download again what is already in the library, without asking</source>
        <translation>लाइब्रेरी में पहले से मौजूद चीज़ें बिना पूछे फिर से डाउनलोड करें</translation>
    </message>
    <message id="subtitlesWritten">
        <source>Subtitles: %1</source>
        <translation>सबटाइटल: %1</translation>
    </message>
    <message id="loginRequiredMessageSite">
        <source>You need to sign in to %1 to continue downloading.</source>
        <translation>डाउनलोड जारी रखने के लिए आपको %1 में साइन इन करना होगा।</translation>
    </message>
    <message id="loginSuccessDetailsSite">
        <source>You are now signed in to %1. You can now download your favorite videos.</source>
        <translation>अब आप %1 में साइन इन हैं। अब आप अपने पसंदीदा वीडियो डाउनलोड कर सकते हैं।</translation>
    </message>
</context>
<context>
    <name>StartupNotices</name>
    <message id="startupSettingsUnreadable">
        <source>%1. Tarnwick runs with the default settings and cannot keep changes.</source>
        <translation>%1. Tarnwick डिफ़ॉल्ट सेटिंग्स के साथ चल रहा है और बदलाव सहेज नहीं सकता।</translation>
    </message>
    <message id="startupSettingsDamaged">
        <source>The settings file was damaged. It is kept as %1, and Tarnwick started with the default settings.</source>
        <translation>सेटिंग्स फ़ाइल खराब हो गई थी। इसे %1 के रूप में रखा गया है, और Tarnwick डिफ़ॉल्ट सेटिंग्स के साथ शुरू हुआ।</translation>
    </message>
    <message id="startupDownloadFolderUnusable">
        <source>The download folder cannot be used. %1.</source>
        <translation>डाउनलोड फ़ोल्डर का उपयोग नहीं किया जा सकता। %1।</translation>
    </message>
    <message id="startupDownloadsGoToDefault">
        <source>Downloads go to %1 until you choose another folder.</source>
        <translation>जब तक आप कोई दूसरा फ़ोल्डर नहीं चुनते, डाउनलोड %1 में जाएँगे।</translation>
    </message>
    <message id="startupDefaultFolderUnusable">
        <source>The default folder cannot be used either. %1.</source>
        <translation>डिफ़ॉल्ट फ़ोल्डर का भी उपयोग नहीं किया जा सकता। %1।</translation>
    </message>
    <message id="settingNotSaved">
        <source>%1. The change applies until Tarnwick closes.</source>
        <translation>%1. यह बदलाव Tarnwick बंद होने तक लागू रहेगा।</translation>
    </message>
</context>
<context>
    <name>RowsAndMenus</name>
    <message id="confirmDelete">
        <source>Confirm delete</source>
        <translation>हटाने की पुष्टि करें</translation>
    </message>
    <message id="deleteFileQuestion">
        <source>This file will be delete ?</source>
        <translation>यह फ़ाइल हटा दी जाएगी?</translation>
    </message>
    <message id="yes">
        <source>Yes</source>
        <translation>हाँ</translation>
    </message>
    <message id="no">
        <source>No</source>
        <translation>नहीं</translation>
    </message>
</context>
</TS>
