<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bn">
<context>
    <name>Tarnwick</name>
    <message id="about">
        <source>About</source>
        <translation>সম্পর্কে</translation>
    </message>
    <message id="addressRefused">
        <source>Tarnwick does not open %1: addresses.</source>
        <translation>Tarnwick %1: ঠিকানা খোলে না।</translation>
    </message>
    <message id="addToFolder">
        <source>Add to Folder</source>
        <translation>ফোল্ডারে যোগ করুন</translation>
    </message>
    <message id="allFiles">
        <source>All Files</source>
        <translation>সব ফাইল</translation>
    </message>
    <message id="allow">
        <source>Allow</source>
        <translation>অনুমতি দিন</translation>
    </message>
    <message id="anErrorHasOccurred">
        <source>An error has occurred</source>
        <translation>একটি ত্রুটি ঘটেছে</translation>
    </message>
    <message id="audio">
        <source>Audio</source>
        <translation>অডিও</translation>
    </message>
    <message id="audioFormat">
        <source>Audio format</source>
        <translation>অডিও ফরম্যাট</translation>
    </message>
    <message id="audioQuality">
        <source>Audio Quality</source>
        <translation>অডিওর মান</translation>
    </message>
    <message id="browser">
        <source>Browser</source>
        <translation>ব্রাউজার</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>বাতিল</translation>
    </message>
    <message id="cannotOpenFile">
        <source>No application opens this file</source>
        <translation>কোনো অ্যাপ্লিকেশন এই ফাইলটি খোলে না</translation>
    </message>
    <message id="cannotPlayFile">
        <source>This file cannot be played: %1</source>
        <translation>এই ফাইলটি চালানো যাচ্ছে না: %1</translation>
    </message>
    <message id="cannotShowFolder">
        <source>The folder cannot be shown</source>
        <translation>ফোল্ডারটি দেখানো যাচ্ছে না</translation>
    </message>
    <message id="cantResloveMediaSource">
        <source>Can't resolve media source</source>
        <translation>মিডিয়ার উৎস শনাক্ত করা যাচ্ছে না</translation>
    </message>
    <message id="collections">
        <source>Collections</source>
        <translation>সংগ্রহ</translation>
    </message>
    <message id="confirm">
        <source>Confirm</source>
        <translation>নিশ্চিত করুন</translation>
    </message>
    <message id="continueLogin">
        <source>Continue</source>
        <translation>চালিয়ে যান</translation>
    </message>
    <message id="convertFrom">
        <source>Convert From</source>
        <translation>রূপান্তরের উৎস</translation>
    </message>
    <message id="convertTo">
        <source>Convert To</source>
        <translation>রূপান্তরের লক্ষ্য</translation>
    </message>
    <message id="copiedToClipboard">
        <source>Copied to clipboard</source>
        <translation>ক্লিপবোর্ডে কপি করা হয়েছে</translation>
    </message>
    <message id="copyUrl">
        <source>Copy Url</source>
        <translation>URL কপি করুন</translation>
    </message>
    <message id="createFolder">
        <source>create</source>
        <translation>তৈরি করুন</translation>
    </message>
    <message id="dark">
        <source>Dark</source>
        <translation>গাঢ়</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>মুছুন</translation>
    </message>
    <message id="deleted">
        <source>Deleted</source>
        <translation>মুছে ফেলা হয়েছে</translation>
    </message>
    <message id="deleteFilesToo">
        <source>Also delete its files (to the trash)</source>
        <translation>এর ফাইলগুলোও মুছুন (ট্র্যাশে)</translation>
    </message>
    <message id="deleteFolder">
        <source>Delete Folder</source>
        <translation>ফোল্ডার মুছুন</translation>
    </message>
    <message id="deleteFolderMessage">
        <source>The folder and the folders inside it will be deleted. Its files stay in the library unless you tick the box below.</source>
        <translation>ফোল্ডারটি এবং এর ভেতরের ফোল্ডারগুলো মুছে ফেলা হবে। নিচের বাক্সে টিক না দিলে এর ফাইলগুলো লাইব্রেরিতে থেকে যাবে।</translation>
    </message>
    <message id="deny">
        <source>Deny</source>
        <translation>প্রত্যাখ্যান করুন</translation>
    </message>
    <message id="done">
        <source>Done</source>
        <translation>সম্পন্ন</translation>
    </message>
    <message id="download">
        <source>Download</source>
        <translation>ডাউনলোড</translation>
    </message>
    <message id="downloadAnyVideo">
        <source>You can download any video/audio!</source>
        <translation>আপনি যেকোনো ভিডিও/অডিও ডাউনলোড করতে পারেন!</translation>
    </message>
    <message id="downloadFailed">
        <source>%1 could not be downloaded.</source>
        <translation>%1 ডাউনলোড করা যায়নি।</translation>
    </message>
    <message id="downloadFormat">
        <source>Download Format</source>
        <translation>ডাউনলোড ফরম্যাট</translation>
    </message>
    <message id="downloadingContent">
        <source>Downloading Content</source>
        <translation>কনটেন্ট ডাউনলোড হচ্ছে</translation>
    </message>
    <message id="downloadNow">
        <source>Download now!!</source>
        <translation>এখনই ডাউনলোড করুন!!</translation>
    </message>
    <message id="downloadOptions">
        <source>Download Options</source>
        <translation>ডাউনলোডের বিকল্প</translation>
    </message>
    <message id="downloadPath">
        <source>Download path</source>
        <translation>ডাউনলোডের অবস্থান</translation>
    </message>
    <message id="downloadsAtOnce">
        <source>Downloads at once</source>
        <translation>একসাথে ডাউনলোড</translation>
    </message>
    <message id="downloadSaved">
        <source>Saved to %1</source>
        <translation>%1-এ সংরক্ষিত</translation>
    </message>
    <message id="downloadSettings">
        <source>Download Settings</source>
        <translation>ডাউনলোড সেটিংস</translation>
    </message>
    <message id="downloadSuccessful">
        <source>Download successful</source>
        <translation>ডাউনলোড সফল হয়েছে</translation>
    </message>
    <message id="downloadThisContent">
        <source>Download this content</source>
        <translation>এই কনটেন্ট ডাউনলোড করুন</translation>
    </message>
    <message id="endOfVideo">
        <source>End of video</source>
        <translation>ভিডিওর শেষ</translation>
    </message>
    <message id="error">
        <source>Error</source>
        <translation>ত্রুটি</translation>
    </message>
    <message id="failed">
        <source>Failed</source>
        <translation>ব্যর্থ</translation>
    </message>
    <message id="fetchTools">
        <source>Fetch</source>
        <translation>আনুন</translation>
    </message>
    <message id="fetchToolsQuestion">
        <source>Tarnwick needs a newer yt-dlp to download from most sites. Fetch it now?</source>
        <translation>বেশিরভাগ সাইট থেকে ডাউনলোড করতে Tarnwick-এর yt-dlp-এর একটি নতুন সংস্করণ দরকার। এখনই আনবেন?</translation>
    </message>
    <message id="fileCannotBeTrashed">
        <source>%1 could not be moved to the trash: %2</source>
        <translation>%1 ট্র্যাশে সরানো যায়নি: %2</translation>
    </message>
    <message id="fileDoesNotExist">
        <source>File does not exist</source>
        <translation>ফাইলটি বিদ্যমান নেই</translation>
    </message>
    <message id="fileStaysOutside">
        <source>%1 stays on disk: it is not in the download folder.</source>
        <translation>%1 ডিস্কে থেকে যাবে: এটি ডাউনলোড ফোল্ডারে নেই।</translation>
    </message>
    <message id="fileStaysShared">
        <source>%1 stays on disk: another item of the library uses it.</source>
        <translation>%1 ডিস্কে থেকে যাবে: লাইব্রেরির অন্য একটি আইটেম এটি ব্যবহার করে।</translation>
    </message>
    <message id="folderDeleted">
        <source>Folder deleted</source>
        <translation>ফোল্ডার মুছে ফেলা হয়েছে</translation>
    </message>
    <message id="folderKeepsFiles">
        <source>%1 files stay on disk: they are outside the download folder, other items use them, or they could not be moved.</source>
        <translation>%1টি ফাইল ডিস্কে থেকে যাবে: সেগুলো ডাউনলোড ফোল্ডারের বাইরে, অন্য আইটেম সেগুলো ব্যবহার করে, অথবা সেগুলো সরানো যায়নি।</translation>
    </message>
    <message id="folderNeedsName">
        <source>A folder needs a name</source>
        <translation>ফোল্ডারের একটি নাম প্রয়োজন</translation>
    </message>
    <message id="format">
        <source>Format</source>
        <translation>ফরম্যাট</translation>
    </message>
    <message id="home">
        <source>Home</source>
        <translation>হোম</translation>
    </message>
    <message id="importCookieFile">
        <source>Import a cookie file</source>
        <translation>একটি কুকি ফাইল আমদানি করুন</translation>
    </message>
    <message id="includeSubtitles">
        <source>Include Subtitles</source>
        <translation>সাবটাইটেল অন্তর্ভুক্ত করুন</translation>
    </message>
    <message id="itemsStayInLibrary">
        <source>Their items stay in the library.</source>
        <translation>সেগুলোর আইটেম লাইব্রেরিতে থেকে যাবে।</translation>
    </message>
    <message id="itemStaysInLibrary">
        <source>The item stays in the library.</source>
        <translation>আইটেমটি লাইব্রেরিতে থেকে যাবে।</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>ভাষা</translation>
    </message>
    <message id="light">
        <source>Light</source>
        <translation>হালকা</translation>
    </message>
    <message id="loginNow">
        <source>Log in now</source>
        <translation>এখনই লগ ইন করুন</translation>
    </message>
    <message id="loginReasons">
        <source>This may be due to video restrictions, private content, or IP blocking.</source>
        <translation>ভিডিওর বিধিনিষেধ, ব্যক্তিগত কনটেন্ট বা IP ব্লকের কারণে এমন হতে পারে।</translation>
    </message>
    <message id="loginRequired">
        <source>Login Required</source>
        <translation>লগ ইন প্রয়োজন</translation>
    </message>
    <message id="loginRequiredMessage">
        <source>You need to log in to YouTube to continue downloading.</source>
        <translation>ডাউনলোড চালিয়ে যেতে আপনাকে YouTube-এ লগ ইন করতে হবে।</translation>
    </message>
    <message id="loginSuccess">
        <source>Login Success</source>
        <translation>লগ ইন সফল</translation>
    </message>
    <message id="loginSuccessDetails">
        <source>You are now logged into your YouTube account. You can now download your favorite videos.</source>
        <translation>আপনি এখন আপনার YouTube অ্যাকাউন্টে লগ ইন করেছেন। এখন আপনি আপনার প্রিয় ভিডিওগুলো ডাউনলোড করতে পারবেন।</translation>
    </message>
    <message id="loginSuccessMessage">
        <source>You have successfully logged in!</source>
        <translation>আপনি সফলভাবে লগ ইন করেছেন!</translation>
    </message>
    <message id="minimizeToTrayOnClose">
        <source>Minimize To Tray On Close</source>
        <translation>বন্ধ করলে ট্রেতে ছোট করে রাখুন</translation>
    </message>
    <message id="moreSetting">
        <source>More Setting</source>
        <translation>আরও সেটিংস</translation>
    </message>
    <message id="movedToTrash">
        <source>Moved to the trash</source>
        <translation>ট্র্যাশে সরানো হয়েছে</translation>
    </message>
    <message id="myFiles">
        <source>MY FILES</source>
        <translation>আমার ফাইল</translation>
    </message>
    <message id="nameOfCollection">
        <source>Collection name</source>
        <translation>সংগ্রহের নাম</translation>
    </message>
    <message id="nameOfPlaylist">
        <source>Playlist name</source>
        <translation>প্লেলিস্টের নাম</translation>
    </message>
    <message id="noBrowserProfiles">
        <source>No Firefox, Chromium or Chrome profile was found on this computer.</source>
        <translation>এই কম্পিউটারে কোনো Firefox, Chromium বা Chrome প্রোফাইল পাওয়া যায়নি।</translation>
    </message>
    <message id="noRecentDownloads">
        <source>No recent downloads</source>
        <translation>সাম্প্রতিক কোনো ডাউনলোড নেই</translation>
    </message>
    <message id="notNow">
        <source>Not now</source>
        <translation>এখন নয়</translation>
    </message>
    <message id="notSecure">
        <source>Not secure</source>
        <translation>নিরাপদ নয়</translation>
    </message>
    <message id="notValidLink">
        <source>not a valid link</source>
        <translation>সঠিক লিংক নয়</translation>
    </message>
    <message id="nowPlaying">
        <source>Playing now</source>
        <translation>এখন চলছে</translation>
    </message>
    <message id="open">
        <source>Open</source>
        <translation>খুলুন</translation>
    </message>
    <message id="openDownloadFolder">
        <source>Open download folder</source>
        <translation>ডাউনলোড ফোল্ডার খুলুন</translation>
    </message>
    <message id="openInExternalPlayer">
        <source>Open in external player</source>
        <translation>বাহ্যিক প্লেয়ারে খুলুন</translation>
    </message>
    <message id="openWithAnotherApp">
        <source>Open %1 with another application?</source>
        <translation>%1 অন্য একটি অ্যাপ্লিকেশন দিয়ে খুলবেন?</translation>
    </message>
    <message id="pageStoppedWorking">
        <source>This page stopped working.</source>
        <translation>এই পৃষ্ঠাটি কাজ করা বন্ধ করেছে।</translation>
    </message>
    <message id="parallelFragments">
        <source>Parallel fragments</source>
        <translation>সমান্তরাল খণ্ড</translation>
    </message>
    <message id="paste">
        <source>Paste</source>
        <translation>পেস্ট করুন</translation>
    </message>
    <message id="paused">
        <source>Paused</source>
        <translation>বিরতিতে আছে</translation>
    </message>
    <message id="permissionCamera">
        <source>%1 wants to use your camera.</source>
        <translation>%1 আপনার ক্যামেরা ব্যবহার করতে চায়।</translation>
    </message>
    <message id="permissionCameraMicrophone">
        <source>%1 wants to use your camera and microphone.</source>
        <translation>%1 আপনার ক্যামেরা ও মাইক্রোফোন ব্যবহার করতে চায়।</translation>
    </message>
    <message id="permissionLocation">
        <source>%1 wants to know your location.</source>
        <translation>%1 আপনার অবস্থান জানতে চায়।</translation>
    </message>
    <message id="permissionMicrophone">
        <source>%1 wants to use your microphone.</source>
        <translation>%1 আপনার মাইক্রোফোন ব্যবহার করতে চায়।</translation>
    </message>
    <message id="permissionNotifications">
        <source>%1 wants to show notifications.</source>
        <translation>%1 বিজ্ঞপ্তি দেখাতে চায়।</translation>
    </message>
    <message id="permissionOther">
        <source>%1 asks for a permission.</source>
        <translation>%1 একটি অনুমতি চাইছে।</translation>
    </message>
    <message id="permissionScreen">
        <source>%1 wants to see your screen.</source>
        <translation>%1 আপনার স্ক্রিন দেখতে চায়।</translation>
    </message>
    <message id="placeHolderDownload">
        <source>Paste the video URL and choose the format to convert</source>
        <translation>ভিডিওর URL পেস্ট করুন এবং রূপান্তরের ফরম্যাট বেছে নিন</translation>
    </message>
    <message id="playerUnavailable">
        <source>The built-in player cannot start: %1</source>
        <translation>অন্তর্নির্মিত প্লেয়ার চালু হতে পারছে না: %1</translation>
    </message>
    <message id="playingList">
        <source>Playing list</source>
        <translation>চলমান তালিকা</translation>
    </message>
    <message id="playlist">
        <source>Playlist</source>
        <translation>প্লেলিস্ট</translation>
    </message>
    <message id="popularSites">
        <source>Popular Sites</source>
        <translation>জনপ্রিয় সাইট</translation>
    </message>
    <message id="prepare">
        <source>Prepare</source>
        <translation>প্রস্তুত হচ্ছে</translation>
    </message>
    <message id="processing">
        <source>Processing</source>
        <translation>প্রক্রিয়া চলছে</translation>
    </message>
    <message id="queued">
        <source>Queued</source>
        <translation>অপেক্ষমাণ</translation>
    </message>
    <message id="recentDownloaded">
        <source>Recent downloaded</source>
        <translation>সম্প্রতি ডাউনলোড করা</translation>
    </message>
    <message id="recentDownloads">
        <source>Recent Downloads</source>
        <translation>সাম্প্রতিক ডাউনলোড</translation>
    </message>
    <message id="reload">
        <source>Reload</source>
        <translation>আবার লোড করুন</translation>
    </message>
    <message id="removedFromFolder">
        <source>Removed from the folder</source>
        <translation>ফোল্ডার থেকে সরানো হয়েছে</translation>
    </message>
    <message id="removeFromFolder">
        <source>Remove from this folder</source>
        <translation>এই ফোল্ডার থেকে সরান</translation>
    </message>
    <message id="rename">
        <source>Rename</source>
        <translation>নাম পরিবর্তন</translation>
    </message>
    <message id="restored">
        <source>Restored</source>
        <translation>পুনরুদ্ধার করা হয়েছে</translation>
    </message>
    <message id="retry">
        <source>Retry</source>
        <translation>আবার চেষ্টা করুন</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>অনুসন্ধান</translation>
    </message>
    <message id="searchOrEnterUrl">
        <source>Search or enter URL</source>
        <translation>অনুসন্ধান করুন বা URL লিখুন</translation>
    </message>
    <message id="selectAll">
        <source>Select all</source>
        <translation>সব নির্বাচন করুন</translation>
    </message>
    <message id="setting">
        <source>Setting</source>
        <translation>সেটিংস</translation>
    </message>
    <message id="share">
        <source>Share</source>
        <translation>শেয়ার করুন</translation>
    </message>
    <message id="showFolder">
        <source>Show in Folder</source>
        <translation>ফোল্ডারে দেখান</translation>
    </message>
    <message id="showPopup">
        <source>Show popup</source>
        <translation>পপআপ দেখান</translation>
    </message>
    <message id="signInForDownloads">
        <source>Sign-in for downloads</source>
        <translation>ডাউনলোডের জন্য সাইন-ইন</translation>
    </message>
    <message id="signInForDownloadsHint">
        <source>If signing in inside Tarnwick does not work, use the sign-in of your own browser or a cookie file exported from it.</source>
        <translation>Tarnwick-এর ভেতরে সাইন ইন কাজ না করলে, আপনার নিজের ব্রাউজারের সাইন-ইন বা সেখান থেকে রপ্তানি করা একটি কুকি ফাইল ব্যবহার করুন।</translation>
    </message>
    <message id="signInImported">
        <source>Downloads now use this sign-in.</source>
        <translation>ডাউনলোডগুলো এখন এই সাইন-ইন ব্যবহার করে।</translation>
    </message>
    <message id="signInUnavailable">
        <source>The built-in browser is not available, so signing in inside Tarnwick is not possible here. Your current cookie file stays as it is.</source>
        <translation>বিল্ট-ইন ব্রাউজার উপলব্ধ নয়, তাই এখানে Tarnwick-এর ভেতরে সাইন ইন করা সম্ভব নয়। আপনার বর্তমান কুকি ফাইল যেমন আছে তেমনই থাকবে।</translation>
    </message>
    <message id="startAfterEnd">
        <source>The start must be before the end</source>
        <translation>শুরু অবশ্যই শেষের আগে হতে হবে</translation>
    </message>
    <message id="startOfVideo">
        <source>Start of video</source>
        <translation>ভিডিওর শুরু</translation>
    </message>
    <message id="system">
        <source>SYSTEM</source>
        <translation>সিস্টেম</translation>
    </message>
    <message id="tarnwickVideoWillBeHere">
        <source>Tarnwick Video will be here</source>
        <translation>Tarnwick ভিডিও এখানে দেখা যাবে</translation>
    </message>
    <message id="textConfirmCloseWindow">
        <source>Would you like to close this window?</source>
        <translation>আপনি কি এই উইন্ডোটি বন্ধ করতে চান?</translation>
    </message>
    <message id="timeLeft">
        <source>%1 left</source>
        <translation>%1 বাকি</translation>
    </message>
    <message id="total">
        <source>Total</source>
        <translation>মোট</translation>
    </message>
    <message id="trimVideo">
        <source>Trim Video</source>
        <translation>ভিডিও ট্রিম করুন</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <translation>পূর্বাবস্থায় ফেরান</translation>
    </message>
    <message id="update">
        <source>Update</source>
        <translation>আপডেট</translation>
    </message>
    <message id="useBrowserSignIn">
        <source>Use the sign-in of my browser</source>
        <translation>আমার ব্রাউজারের সাইন-ইন ব্যবহার করুন</translation>
    </message>
    <message id="useExternalPlayer">
        <source>Use External Player</source>
        <translation>বাহ্যিক প্লেয়ার ব্যবহার করুন</translation>
    </message>
    <message id="video">
        <source>Video</source>
        <translation>ভিডিও</translation>
    </message>
    <message id="videoFormat">
        <source>Video format</source>
        <translation>ভিডিও ফরম্যাট</translation>
    </message>
    <message id="videoQuality">
        <source>Video Quality</source>
        <translation>ভিডিওর মান</translation>
    </message>
    <message id="viewAll">
        <source>View All</source>
        <translation>সব দেখুন</translation>
    </message>
</context>
<context>
    <name>Network</name>
    <message id="proxy">
        <source>Proxy</source>
        <translation>প্রক্সি</translation>
    </message>
    <message id="proxySystem">
        <source>System proxy</source>
        <translation>সিস্টেমের প্রক্সি</translation>
    </message>
    <message id="proxyNone">
        <source>No proxy</source>
        <translation>কোনো প্রক্সি নয়</translation>
    </message>
    <message id="proxyAddress">
        <source>Proxy address</source>
        <translation>প্রক্সির ঠিকানা</translation>
    </message>
    <message id="proxyApply">
        <source>Apply</source>
        <translation>প্রয়োগ করুন</translation>
    </message>
    <message id="proxyHint">
        <source>Downloads and the browser go through this proxy (http, https or socks5).</source>
        <translation>ডাউনলোড ও ব্রাউজার এই প্রক্সির মধ্য দিয়ে যায় (http, https বা socks5)।</translation>
    </message>
    <message id="proxyPasswordKept">
        <source>The proxy password is stored separately and never shown.</source>
        <translation>প্রক্সির পাসওয়ার্ড আলাদা রাখা হয় এবং কখনও দেখানো হয় না।</translation>
    </message>
    <message id="proxyErrorEmpty">
        <source>Enter the proxy's address.</source>
        <translation>প্রক্সির ঠিকানা লিখুন।</translation>
    </message>
    <message id="proxyErrorInvalid">
        <source>This is not a proxy address. Write it as scheme://host:port, for example http://proxy.example:8080.</source>
        <translation>এটি প্রক্সির ঠিকানা নয়। scheme://host:port আকারে লিখুন, যেমন http://proxy.example:8080।</translation>
    </message>
    <message id="proxyErrorScheme">
        <source>A proxy address must start with http://, https:// or socks5:// (not %1).</source>
        <translation>প্রক্সির ঠিকানা http://, https:// বা socks5:// দিয়ে শুরু হতে হবে (%1 নয়)।</translation>
    </message>
    <message id="signedInSites">
        <source>Signed-in sites</source>
        <translation>সাইন ইন করা সাইট</translation>
    </message>
    <message id="noSignedInSites">
        <source>No site is signed in.</source>
        <translation>কোনো সাইটে সাইন ইন করা নেই।</translation>
    </message>
    <message id="signOut">
        <source>Sign out</source>
        <translation>সাইন আউট</translation>
    </message>
    <message id="signInSitePlaceholder">
        <source>A site or a link, e.g. example.org</source>
        <translation>একটি সাইট বা লিংক, যেমন example.org</translation>
    </message>
    <message id="signInToSite">
        <source>Sign in</source>
        <translation>সাইন ইন</translation>
    </message>
    <message id="signInNoSite">
        <source>That does not name a site.</source>
        <translation>এটি কোনো সাইটের নাম নয়।</translation>
    </message>
    <message id="signInSiteHint">
        <source>Sign in on the page, then press Done.</source>
        <translation>পেজে সাইন ইন করুন, তারপর সম্পন্ন চাপুন।</translation>
    </message>
    <message id="signInSiteNotYet">
        <source>Not signed in yet. Sign in on the page first.</source>
        <translation>এখনও সাইন ইন হয়নি। আগে পেজে সাইন ইন করুন।</translation>
    </message>
    <message id="signInSiteDone">
        <source>Done</source>
        <translation>সম্পন্ন</translation>
    </message>
</context>
<context>
    <name>FinishNoticesAndFailures</name>
    <message id="failureNotFound">
        <source>The video was not found: it was removed, or the link is wrong. Check the link.</source>
        <translation>ভিডিওটি পাওয়া যায়নি: এটি সরানো হয়েছে বা লিংকটি ভুল। লিংকটি যাচাই করুন।</translation>
    </message>
    <message id="failurePrivate">
        <source>This video is private. Sign in with an account that may watch it, then try again.</source>
        <translation>এই ভিডিওটি ব্যক্তিগত। যে অ্যাকাউন্ট এটি দেখতে পারে সেটি দিয়ে সাইন ইন করুন, তারপর আবার চেষ্টা করুন।</translation>
    </message>
    <message id="failureSignIn">
        <source>The site asks you to sign in or to confirm your age for this video. Sign in, then try again.</source>
        <translation>সাইটটি এই ভিডিওর জন্য সাইন ইন করতে বা আপনার বয়স নিশ্চিত করতে বলছে। সাইন ইন করুন, তারপর আবার চেষ্টা করুন।</translation>
    </message>
    <message id="failureGeoBlocked">
        <source>This video is blocked in your country. It cannot be downloaded from here.</source>
        <translation>এই ভিডিওটি আপনার দেশে অবরুদ্ধ। এখান থেকে এটি ডাউনলোড করা যাবে না।</translation>
    </message>
    <message id="failureUnsupported">
        <source>This site or link is not supported. Try the link of the video's own page.</source>
        <translation>এই সাইট বা লিংক সমর্থিত নয়। ভিডিওর নিজস্ব পৃষ্ঠার লিংকটি চেষ্টা করুন।</translation>
    </message>
    <message id="failureTooManyRequests">
        <source>The site refuses because too many requests were made. Wait a while, then try again.</source>
        <translation>অনেক বেশি অনুরোধ করায় সাইটটি প্রত্যাখ্যান করছে। কিছুক্ষণ অপেক্ষা করুন, তারপর আবার চেষ্টা করুন।</translation>
    </message>
    <message id="failureNoNetwork">
        <source>The site could not be reached. Check your internet connection, then try again.</source>
        <translation>সাইটে পৌঁছানো যায়নি। আপনার ইন্টারনেট সংযোগ যাচাই করুন, তারপর আবার চেষ্টা করুন।</translation>
    </message>
    <message id="failureDiskFull">
        <source>The disk is full. Free some space or choose another download folder, then try again.</source>
        <translation>ডিস্ক পূর্ণ। জায়গা খালি করুন বা অন্য ডাউনলোড ফোল্ডার বেছে নিন, তারপর আবার চেষ্টা করুন।</translation>
    </message>
    <message id="failureFolderNotWritable">
        <source>The download folder cannot be written to. Choose another folder in the settings.</source>
        <translation>ডাউনলোড ফোল্ডারে লেখা যাচ্ছে না। সেটিংসে অন্য একটি ফোল্ডার বেছে নিন।</translation>
    </message>
    <message id="failureToolMissing">
        <source>A tool Tarnwick needs (yt-dlp or ffmpeg) is missing. Fetch it from the About page.</source>
        <translation>Tarnwick-এর প্রয়োজনীয় একটি টুল (yt-dlp বা ffmpeg) নেই। About পৃষ্ঠা থেকে এটি আনুন।</translation>
    </message>
    <message id="copyToolMessage">
        <source>Copy the tool's message</source>
        <translation>টুলের বার্তা কপি করুন</translation>
    </message>
    <message id="noticeDownloadFinished">
        <source>Download finished</source>
        <translation>ডাউনলোড সম্পন্ন</translation>
    </message>
    <message id="noticeDownloadFailed">
        <source>Download failed</source>
        <translation>ডাউনলোড ব্যর্থ</translation>
    </message>
    <message id="noticeDownloadsFinished">
        <source>%1 downloads finished</source>
        <translation>সম্পন্ন ডাউনলোড: %1</translation>
    </message>
    <message id="noticeDownloadsFailedCount">
        <source>%1 of them failed</source>
        <translation>ব্যর্থ: %1</translation>
    </message>
</context>
<context>
    <name>LinkLists</name>
    <message id="importLinks">
        <source>Import links</source>
        <translation>লিঙ্ক আমদানি করুন</translation>
    </message>
    <message id="textFiles">
        <source>Text files</source>
        <translation>টেক্সট ফাইল</translation>
    </message>
    <message id="linkLinesRefusedTitle">
        <source>Some lines are not links</source>
        <translation>কিছু লাইন লিঙ্ক নয়</translation>
    </message>
    <message id="linkLinesRefused">
        <source>These lines of %1 hold no link and were not downloaded:</source>
        <translation>%1-এর এই লাইনগুলোতে কোনো লিঙ্ক নেই এবং এগুলো ডাউনলোড করা হয়নি:</translation>
    </message>
    <message id="lineNumber">
        <source>Line %1</source>
        <translation>লাইন %1</translation>
    </message>
    <message id="linkFileUnreadable">
        <source>%1 could not be read.</source>
        <translation>%1 পড়া যায়নি।</translation>
    </message>
    <message id="closeNotice">
        <source>Close</source>
        <translation>বন্ধ করুন</translation>
    </message>
    <message id="alreadyDownloaded">
        <source>Already downloaded</source>
        <translation>আগেই ডাউনলোড করা হয়েছে</translation>
    </message>
    <message id="alreadyDownloadedMessage">
        <source>“%1” is already in the library in this format.</source>
        <translation>“%1” এই ফরম্যাটে আগে থেকেই লাইব্রেরিতে আছে।</translation>
    </message>
    <message id="openIt">
        <source>Open it</source>
        <translation>এটি খুলুন</translation>
    </message>
    <message id="downloadAgain">
        <source>Download again</source>
        <translation>আবার ডাউনলোড করুন</translation>
    </message>
    <message id="skipDownloaded">
        <source>Skip what is already in the library</source>
        <translation>লাইব্রেরিতে যা আগে থেকেই আছে তা বাদ দিন</translation>
    </message>
</context>
<context>
    <name>MediaExtrasForm</name>
    <message id="mediaExtras">
        <source>Subtitles, cover art and speed</source>
        <translation>সাবটাইটেল, কভার আর্ট ও গতি</translation>
    </message>
    <message id="subtitles">
        <source>Subtitles</source>
        <translation>সাবটাইটেল</translation>
    </message>
    <message id="subtitleLanguagesPlaceholder">
        <source>Languages, e.g. en, de or all</source>
        <translation>ভাষা, যেমন en, de বা all</translation>
    </message>
    <message id="subtitleLanguagesRefused">
        <source>Give language codes separated by commas, such as “en, de”, or “all”.</source>
        <translation>কমা দিয়ে আলাদা করে ভাষার কোড দিন, যেমন “en, de”, বা “all”।</translation>
    </message>
    <message id="autoSubtitles">
        <source>Automatic captions too</source>
        <translation>স্বয়ংক্রিয় ক্যাপশনও</translation>
    </message>
    <message id="subtitlesBeside">
        <source>Save as files beside the media</source>
        <translation>মিডিয়ার পাশে আলাদা ফাইল হিসেবে সংরক্ষণ করুন</translation>
    </message>
    <message id="subtitleFileFormat">
        <source>Subtitle files</source>
        <translation>সাবটাইটেল ফাইল</translation>
    </message>
    <message id="embedCover">
        <source>Embed the thumbnail as cover art</source>
        <translation>থাম্বনেইলকে কভার আর্ট হিসেবে যুক্ত করুন</translation>
    </message>
    <message id="embedMetadata">
        <source>Write title, artist, date and description into the file</source>
        <translation>শিরোনাম, শিল্পী, তারিখ ও বিবরণ ফাইলে লিখুন</translation>
    </message>
    <message id="embedChapters">
        <source>Embed chapters</source>
        <translation>চ্যাপ্টার যুক্ত করুন</translation>
    </message>
    <message id="codecPreference">
        <source>Codecs</source>
        <translation>কোডেক</translation>
    </message>
    <message id="codecCompatible">
        <source>Most compatible</source>
        <translation>সবচেয়ে সামঞ্জস্যপূর্ণ</translation>
    </message>
    <message id="codecBest">
        <source>Best quality</source>
        <translation>সেরা মান</translation>
    </message>
    <message id="codecSmall">
        <source>Smallest file</source>
        <translation>সবচেয়ে ছোট ফাইল</translation>
    </message>
    <message id="sponsorBlock">
        <source>SponsorBlock</source>
        <translation>SponsorBlock</translation>
    </message>
    <message id="sponsorBlockOff">
        <source>Off</source>
        <translation>বন্ধ</translation>
    </message>
    <message id="sponsorBlockRemove">
        <source>Remove segments</source>
        <translation>অংশগুলো সরান</translation>
    </message>
    <message id="sponsorBlockMark">
        <source>Mark as chapters</source>
        <translation>চ্যাপ্টার হিসেবে চিহ্নিত করুন</translation>
    </message>
    <message id="sponsorBlockApi">
        <source>SponsorBlock server</source>
        <translation>SponsorBlock সার্ভার</translation>
    </message>
    <message id="sponsorBlockApiPlaceholder">
        <source>Empty: the public server</source>
        <translation>খালি: সর্বজনীন সার্ভার</translation>
    </message>
    <message id="sponsorBlockApiRefused">
        <source>Give an http or https address, or leave it empty for the public server.</source>
        <translation>একটি http বা https ঠিকানা দিন, অথবা সর্বজনীন সার্ভারের জন্য খালি রাখুন।</translation>
    </message>
    <message id="speedLimit">
        <source>Speed limit</source>
        <translation>গতির সীমা</translation>
    </message>
    <message id="speedLimitPlaceholder">
        <source>No limit (e.g. 500K or 2M)</source>
        <translation>কোনো সীমা নেই (যেমন 500K বা 2M)</translation>
    </message>
    <message id="speedLimitRefused">
        <source>Give a speed in bytes a second, such as 500K or 2M, or leave it empty for no limit.</source>
        <translation>প্রতি সেকেন্ডে বাইট হিসেবে একটি গতি দিন, যেমন 500K বা 2M, অথবা কোনো সীমা না রাখতে খালি রাখুন।</translation>
    </message>
    <message id="downloadAgainSetting">
        <source>Download again what is already in the library, without asking</source>
        <translation>লাইব্রেরিতে যা আগে থেকেই আছে তা জিজ্ঞাসা না করে আবার ডাউনলোড করুন</translation>
    </message>
    <message id="subtitlesWritten">
        <source>Subtitles: %1</source>
        <translation>সাবটাইটেল: %1</translation>
    </message>
    <message id="loginRequiredMessageSite">
        <source>You need to sign in to %1 to continue downloading.</source>
        <translation>ডাউনলোড চালিয়ে যেতে আপনাকে %1-এ সাইন ইন করতে হবে।</translation>
    </message>
    <message id="loginSuccessDetailsSite">
        <source>You are now signed in to %1. You can now download your favorite videos.</source>
        <translation>আপনি এখন %1-এ সাইন ইন করেছেন। এখন আপনি আপনার প্রিয় ভিডিওগুলো ডাউনলোড করতে পারবেন।</translation>
    </message>
</context>
<context>
    <name>StartupNotices</name>
    <message id="startupSettingsUnreadable">
        <source>%1. Tarnwick runs with the default settings and cannot keep changes.</source>
        <translation>%1. Tarnwick ডিফল্ট সেটিংস নিয়ে চলছে এবং পরিবর্তন সংরক্ষণ করতে পারবে না।</translation>
    </message>
    <message id="startupSettingsDamaged">
        <source>The settings file was damaged. It is kept as %1, and Tarnwick started with the default settings.</source>
        <translation>সেটিংস ফাইলটি নষ্ট ছিল। এটি %1 নামে রাখা হয়েছে, এবং Tarnwick ডিফল্ট সেটিংস নিয়ে চালু হয়েছে।</translation>
    </message>
    <message id="startupDownloadFolderUnusable">
        <source>The download folder cannot be used. %1.</source>
        <translation>ডাউনলোড ফোল্ডারটি ব্যবহার করা যাচ্ছে না। %1।</translation>
    </message>
    <message id="startupDownloadsGoToDefault">
        <source>Downloads go to %1 until you choose another folder.</source>
        <translation>আপনি অন্য ফোল্ডার বেছে না নেওয়া পর্যন্ত ডাউনলোড %1-এ যাবে।</translation>
    </message>
    <message id="startupDefaultFolderUnusable">
        <source>The default folder cannot be used either. %1.</source>
        <translation>ডিফল্ট ফোল্ডারটিও ব্যবহার করা যাচ্ছে না। %1।</translation>
    </message>
    <message id="settingNotSaved">
        <source>%1. The change applies until Tarnwick closes.</source>
        <translation>%1. Tarnwick বন্ধ না হওয়া পর্যন্ত এই পরিবর্তন কার্যকর থাকবে।</translation>
    </message>
</context>
<context>
    <name>RowsAndMenus</name>
    <message id="confirmDelete">
        <source>Confirm delete</source>
        <translation>মুছে ফেলা নিশ্চিত করুন</translation>
    </message>
    <message id="deleteFileQuestion">
        <source>This file will be delete ?</source>
        <translation>এই ফাইলটি মুছে ফেলা হবে?</translation>
    </message>
    <message id="yes">
        <source>Yes</source>
        <translation>হ্যাঁ</translation>
    </message>
    <message id="no">
        <source>No</source>
        <translation>না</translation>
    </message>
</context>
</TS>
