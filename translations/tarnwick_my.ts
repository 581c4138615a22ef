<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="my">
<context>
    <name>Tarnwick</name>
    <message id="about">
        <source>About</source>
        <translation>အကြောင်း</translation>
    </message>
    <message id="addressRefused">
        <source>Tarnwick does not open %1: addresses.</source>
        <translation>Tarnwick သည် %1: လိပ်စာများကို မဖွင့်ပါ။</translation>
    </message>
    <message id="addToFolder">
        <source>Add to Folder</source>
        <translation>ဖိုင်တွဲသို့ ထည့်ရန်</translation>
    </message>
    <message id="allFiles">
        <source>All Files</source>
        <translation>ဖိုင်အားလုံး</translation>
    </message>
    <message id="allow">
        <source>Allow</source>
        <translation>ခွင့်ပြုရန်</translation>
    </message>
    <message id="anErrorHasOccurred">
        <source>An error has occurred</source>
        <translation>အမှားတစ်ခု ဖြစ်ပွားခဲ့သည်</translation>
    </message>
    <message id="audio">
        <source>Audio</source>
        <translation>အသံ</translation>
    </message>
    <message id="audioFormat">
        <source>Audio format</source>
        <translation>အသံဖော်မက်</translation>
    </message>
    <message id="audioQuality">
        <source>Audio Quality</source>
        <translation>အသံအရည်အသွေး</translation>
    </message>
    <message id="browser">
        <source>Browser</source>
        <translation>ဘရောက်ဇာ</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>မလုပ်တော့ပါ</translation>
    </message>
    <message id="cannotOpenFile">
        <source>No application opens this file</source>
        <translation>ဤဖိုင်ကို ဖွင့်နိုင်သော အက်ပ်မရှိပါ</translation>
    </message>
    <message id="cannotPlayFile">
        <source>This file cannot be played: %1</source>
        <translation>ဤဖိုင်ကို ဖွင့်၍မရပါ: %1</translation>
    </message>
    <message id="cannotShowFolder">
        <source>The folder cannot be shown</source>
        <translation>ဖိုင်တွဲကို ပြ၍မရပါ</translation>
    </message>
    <message id="cantResloveMediaSource">
        <source>Can't resolve media source</source>
        <translation>မီဒီယာရင်းမြစ်ကို ဖော်ထုတ်၍ မရပါ</translation>
    </message>
    <message id="collections">
        <source>Collections</source>
        <translation>စုစည်းမှုများ</translation>
    </message>
    <message id="confirm">
        <source>Confirm</source>
        <translation>အတည်ပြုရန်</translation>
    </message>
    <message id="continueLogin">
        <source>Continue</source>
        <translation>ဆက်လုပ်ရန်</translation>
    </message>
    <message id="convertFrom">
        <source>Convert From</source>
        <translation>မူလဖော်မက်</translation>
    </message>
    <message id="convertTo">
        <source>Convert To</source>
        <translation>ပြောင်းမည့်ဖော်မက်</translation>
    </message>
    <message id="copiedToClipboard">
        <source>Copied to clipboard</source>
        <translation>ကလစ်ဘုတ်သို့ ကူးယူပြီးပါပြီ</translation>
    </message>
    <message id="copyUrl">
        <source>Copy Url</source>
        <translation>URL ကူးယူရန်</translation>
    </message>
    <message id="createFolder">
        <source>create</source>
        <translation>ဖန်တီးရန်</translation>
    </message>
    <message id="dark">
        <source>Dark</source>
        <translation>အမှောင်</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>ဖျက်ရန်</translation>
    </message>
    <message id="deleted">
        <source>Deleted</source>
        <translation>ဖျက်ပြီး</translation>
    </message>
    <message id="deleteFilesToo">
        <source>Also delete its files (to the trash)</source>
        <translation>၎င်း၏ ဖိုင်များကိုလည်း ဖျက်ပါ (အမှိုက်ပုံးသို့)</translation>
    </message>
    <message id="deleteFolder">
        <source>Delete Folder</source>
        <translation>ဖိုင်တွဲကို ဖျက်ရန်</translation>
    </message>
    <message id="deleteFolderMessage">
        <source>The folder and the folders inside it will be deleted. Its files stay in the library unless you tick the box below.</source>
        <translation>ဖိုင်တွဲနှင့် ၎င်းအတွင်းရှိ ဖိုင်တွဲများကို ဖျက်ပါမည်။ အောက်ပါအကွက်ကို အမှန်ခြစ်မထားလျှင် ၎င်း၏ဖိုင်များသည် စာကြည့်တိုက်တွင် ကျန်ရှိနေပါမည်။</translation>
    </message>
    <message id="deny">
        <source>Deny</source>
        <translation>ငြင်းပယ်ရန်</translation>
    </message>
    <message id="done">
        <source>Done</source>
        <translation>ပြီးဆုံးပါပြီ</translation>
    </message>
    <message id="download">
        <source>Download</source>
        <translation>ဒေါင်းလုဒ်</translation>
    </message>
    <message id="downloadAnyVideo">
        <source>You can download any video/audio!</source>
        <translation>မည်သည့် ဗီဒီယို/အသံကိုမဆို ဒေါင်းလုဒ်လုပ်နိုင်ပါသည်!</translation>
    </message>
    <message id="downloadFailed">
        <source>%1 could not be downloaded.</source>
        <translation>%1 ကို ဒေါင်းလုဒ် မလုပ်နိုင်ပါ။</translation>
    </message>
    <message id="downloadFormat">
        <source>Download Format</source>
        <translation>ဒေါင်းလုဒ်ဖော်မက်</translation>
    </message>
    <message id="downloadingContent">
        <source>Downloading Content</source>
        <translation>အကြောင်းအရာကို ဒေါင်းလုဒ်လုပ်နေသည်</translation>
    </message>
    <message id="downloadNow">
        <source>Download now!!</source>
        <translation>ယခု ဒေါင်းလုဒ်လုပ်ပါ!!</translation>
    </message>
    <message id="downloadOptions">
        <source>Download Options</source>
        <translation>ဒေါင်းလုဒ် ရွေးချယ်စရာများ</translation>
    </message>
    <message id="downloadPath">
        <source>Download path</source>
        <translation>ဒေါင်းလုဒ် လမ်းကြောင်း</translation>
    </message>
    <message id="downloadsAtOnce">
        <source>Downloads at once</source>
        <translation>တစ်ပြိုင်နက် ဒေါင်းလုဒ်များ</translation>
    </message>
    <message id="downloadSaved">
        <source>Saved to %1</source>
        <translation>%1 တွင် သိမ်းဆည်းပြီး</translation>
    </message>
    <message id="downloadSettings">
        <source>Download Settings</source>
        <translation>ဒေါင်းလုဒ် ဆက်တင်များ</translation>
    </message>
    <message id="downloadSuccessful">
        <source>Download successful</source>
        <translation>ဒေါင်းလုဒ် အောင်မြင်ပါသည်</translation>
    </message>
    <message id="downloadThisContent">
        <source>Download this content</source>
        <translation>ဤအကြောင်းအရာကို ဒေါင်းလုဒ်လုပ်ရန်</translation>
    </message>
    <message id="endOfVideo">
        <source>End of video</source>
        <translation>ဗီဒီယို အဆုံး</translation>
    </message>
    <message id="error">
        <source>Error</source>
        <translation>အမှား</translation>
    </message>
    <message id="failed">
        <source>Failed</source>
        <translation>မအောင်မြင်ပါ</translation>
    </message>
    <message id="fetchTools">
        <source>Fetch</source>
        <translation>ရယူရန်</translation>
    </message>
    <message id="fetchToolsQuestion">
        <source>Tarnwick needs a newer yt-dlp to download from most sites. Fetch it now?</source>
        <translation>ဆိုက်အများစုမှ ဒေါင်းလုဒ်လုပ်ရန် Tarnwick သည် yt-dlp ဗားရှင်းအသစ် လိုအပ်သည်။ ယခု ရယူမလား?</translation>
    </message>
    <message id="fileCannotBeTrashed">
        <source>%1 could not be moved to the trash: %2</source>
        <translation>%1 ကို အမှိုက်ပုံးသို့ ရွှေ့၍ မရပါ- %2</translation>
    </message>
    <message id="fileDoesNotExist">
        <source>File does not exist</source>
        <translation>ဖိုင် မရှိပါ</translation>
    </message>
    <message id="fileStaysOutside">
        <source>%1 stays on disk: it is not in the download folder.</source>
        <translation>%1 သည် ဒစ်ခ်ပေါ်တွင် ကျန်ရှိနေပါမည်- ၎င်းသည် ဒေါင်းလုဒ်ဖိုင်တွဲထဲတွင် မရှိပါ။</translation>
    </message>
    <message id="fileStaysShared">
        <source>%1 stays on disk: another item of the library uses it.</source>
        <translation>%1 သည် ဒစ်ခ်ပေါ်တွင် ကျန်ရှိနေပါမည်- စာကြည့်တိုက်ရှိ အခြားအရာတစ်ခုက ၎င်းကို အသုံးပြုနေသည်။</translation>
    </message>
    <message id="folderDeleted">
        <source>Folder deleted</source>
        <translation>ဖိုင်တွဲ ဖျက်ပြီး</translation>
    </message>
    <message id="folderKeepsFiles">
        <source>%1 files stay on disk: they are outside the download folder, other items use them, or they could not be moved.</source>
        <translation>ဖိုင် %1 ခုသည် ဒစ်ခ်ပေါ်တွင် ကျန်ရှိနေပါမည်- ၎င်းတို့သည် ဒေါင်းလုဒ်ဖိုင်တွဲအပြင်ဘက်တွင် ရှိသည်၊ အခြားအရာများက အသုံးပြုနေသည်၊ သို့မဟုတ် ရွှေ့၍ မရပါ။</translation>
    </message>
    <message id="folderNeedsName">
        <source>A folder needs a name</source>
        <translation>ဖိုင်တွဲတွင် အမည်လိုအပ်သည်</translation>
    </message>
    <message id="format">
        <source>Format</source>
        <translation>ဖော်မက်</translation>
    </message>
    <message id="home">
        <source>Home</source>
        <translation>ပင်မ</translation>
    </message>
    <message id="importCookieFile">
        <source>Import a cookie file</source>
        <translation>ကွတ်ကီးဖိုင် တင်သွင်းရန်</translation>
    </message>
    <message id="includeSubtitles">
        <source>Include Subtitles</source>
        <translation>စာတန်းထိုး ထည့်သွင်းရန်</translation>
    </message>
    <message id="itemsStayInLibrary">
        <source>Their items stay in the library.</source>
        <translation>၎င်းတို့၏ အရာများသည် စာကြည့်တိုက်တွင် ကျန်ရှိနေပါမည်။</translation>
    </message>
    <message id="itemStaysInLibrary">
        <source>The item stays in the library.</source>
        <translation>ထိုအရာသည် စာကြည့်တိုက်တွင် ကျန်ရှိနေပါမည်။</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>ဘာသာစကား</translation>
    </message>
    <message id="light">
        <source>Light</source>
        <translation>အလင်း</translation>
    </message>
    <message id="loginNow">
        <source>Log in now</source>
        <translation>ယခု အကောင့်ဝင်ရန်</translation>
    </message>
    <message id="loginReasons">
        <source>This may be due to video restrictions, private content, or IP blocking.</source>
        <translation>၎င်းသည် ဗီဒီယို ကန့်သတ်ချက်များ၊ သီးသန့် အကြောင်းအရာ သို့မဟုတ် IP ပိတ်ဆို့ခြင်းကြောင့် ဖြစ်နိုင်ပါသည်။</translation>
    </message>
    <message id="loginRequired">
        <source>Login Required</source>
        <translation>အကောင့်ဝင်ရန် လိုအပ်သည်</translation>
    </message>
    <message id="loginRequiredMessage">
        <source>You need to log in to YouTube to continue downloading.</source>
        <translation>ဒေါင်းလုဒ် ဆက်လုပ်ရန် YouTube သို့ အကောင့်ဝင်ရန် လိုအပ်ပါသည်။</translation>
    </message>
    <message id="loginSuccess">
        <source>Login Success</source>
        <translation>အကောင့်ဝင်ခြင်း အောင်မြင်သည်</translation>
    </message>
    <message id="loginSuccessDetails">
        <source>You are now logged into your YouTube account. You can now download your favorite videos.</source>
        <translation>သင်၏ YouTube အကောင့်သို့ ဝင်ရောက်ပြီးပါပြီ။ ယခု သင်နှစ်သက်သော ဗီဒီယိုများကို ဒေါင်းလုဒ်လုပ်နိုင်ပါပြီ။</translation>
    </message>
    <message id="loginSuccessMessage">
        <source>You have successfully logged in!</source>
        <translation>အောင်မြင်စွာ အကောင့်ဝင်ပြီးပါပြီ!</translation>
    </message>
    <message id="minimizeToTrayOnClose">
        <source>Minimize To Tray On Close</source>
        <translation>ပိတ်လိုက်သည့်အခါ ထရေးသို့ ချုံ့ထားရန်</translation>
    </message>
    <message id="moreSetting">
        <source>More Setting</source>
        <translation>နောက်ထပ် ဆက်တင်များ</translation>
    </message>
    <message id="movedToTrash">
        <source>Moved to the trash</source>
        <translation>အမှိုက်ပုံးသို့ ရွှေ့ပြီး</translation>
    </message>
    <message id="myFiles">
        <source>MY FILES</source>
        <translation>ကျွန်ုပ်၏ ဖိုင်များ</translation>
    </message>
    <message id="nameOfCollection">
        <source>Collection name</source>
        <translation>စုစည်းမှု အမည်</translation>
    </message>
    <message id="nameOfPlaylist">
        <source>Playlist name</source>
        <translation>ပလေးလစ် အမည်</translation>
    </message>
    <message id="noBrowserProfiles">
        <source>No Firefox, Chromium or Chrome profile was found on this computer.</source>
        <translation>ဤကွန်ပျူတာတွင် Firefox၊ Chromium သို့မဟုတ် Chrome ပရိုဖိုင် မတွေ့ပါ။</translation>
    </message>
    <message id="noRecentDownloads">
        <source>No recent downloads</source>
        <translation>မကြာသေးမီက ဒေါင်းလုဒ်များ မရှိပါ</translation>
    </message>
    <message id="notNow">
        <source>Not now</source>
        <translation>ယခု မဟုတ်ပါ</translation>
    </message>
    <message id="notSecure">
        <source>Not secure</source>
        <translation>လုံခြုံမှု မရှိပါ</translation>
    </message>
    <message id="notValidLink">
        <source>not a valid link</source>
        <translation>မှန်ကန်သော လင့်ခ် မဟုတ်ပါ</translation>
    </message>
    <message id="nowPlaying">
        <source>Playing now</source>
        <translation>ယခု ဖွင့်နေသည်</translation>
    </message>
    <message id="open">
        <source>Open</source>
        <translation>ဖွင့်ရန်</translation>
    </message>
    <message id="openDownloadFolder">
        <source>Open download folder</source>
        <translation>ဒေါင်းလုဒ်ဖိုင်တွဲကို ဖွင့်ရန်</translation>
    </message>
    <message id="openInExternalPlayer">
        <source>Open in external player</source>
        <translation>ပြင်ပ ပလေယာတွင် ဖွင့်ပါ</translation>
    </message>
    <message id="openWithAnotherApp">
        <source>Open %1 with another application?</source>
        <translation>%1 ကို အခြားအက်ပ်ဖြင့် ဖွင့်မလား။</translation>
    </message>
    <message id="pageStoppedWorking">
        <source>This page stopped working.</source>
        <translation>ဤစာမျက်နှာ အလုပ်မလုပ်တော့ပါ။</translation>
    </message>
    <message id="parallelFragments">
        <source>Parallel fragments</source>
        <translation>အပြိုင် အပိုင်းအစများ</translation>
    </message>
    <message id="paste">
        <source>Paste</source>
        <translation>ကူးထည့်ရန်</translation>
    </message>
    <message id="paused">
        <source>Paused</source>
        <translation>ခဏရပ်ထားသည်</translation>
    </message>
    <message id="permissionCamera">
        <source>%1 wants to use your camera.</source>
        <translation>%1 က သင့်ကင်မရာကို သုံးလိုသည်။</translation>
    </message>
    <message id="permissionCameraMicrophone">
        <source>%1 wants to use your camera and microphone.</source>
        <translation>%1 က သင့်ကင်မရာနှင့် မိုက်ခရိုဖုန်းကို သုံးလိုသည်။</translation>
    </message>
    <message id="permissionLocation">
        <source>%1 wants to know your location.</source>
        <translation>%1 က သင့်တည်နေရာကို သိလိုသည်။</translation>
    </message>
    <message id="permissionMicrophone">
        <source>%1 wants to use your microphone.</source>
        <translation>%1 က သင့်မိုက်ခရိုဖုန်းကို သုံးလိုသည်။</translation>
    </message>
    <message id="permissionNotifications">
        <source>%1 wants to show notifications.</source>
        <translation>%1 က အကြောင်းကြားချက်များ ပြလိုသည်။</translation>
    </message>
    <message id="permissionOther">
        <source>%1 asks for a permission.</source>
        <translation>%1 က ခွင့်ပြုချက် တောင်းနေသည်။</translation>
    </message>
    <message id="permissionScreen">
        <source>%1 wants to see your screen.</source>
        <translation>%1 က သင့်မျက်နှာပြင်ကို ကြည့်လိုသည်။</translation>
    </message>
    <message id="placeHolderDownload">
        <source>Paste the video URL and choose the format to convert</source>
        <translation>ဗီဒီယို URL ကို ကူးထည့်ပြီး ပြောင်းလဲမည့် ဖော်မက်ကို ရွေးပါ</translation>
    </message>
    <message id="playerUnavailable">
        <source>The built-in player cannot start: %1</source>
        <translation>အတွင်းပါ ပလေယာကို စတင်၍မရပါ: %1</translation>
    </message>
    <message id="playingList">
        <source>Playing list</source>
        <translation>ဖွင့်နေသော စာရင်း</translation>
    </message>
    <message id="playlist">
        <source>Playlist</source>
        <translation>ပလေးလစ်</translation>
    </message>
    <message id="popularSites">
        <source>Popular Sites</source>
        <translation>လူကြိုက်များသော ဆိုက်များ</translation>
    </message>
    <message id="prepare">
        <source>Prepare</source>
        <translation>ပြင်ဆင်နေသည်</translation>
    </message>
    <message id="processing">
        <source>Processing</source>
        <translation>လုပ်ဆောင်နေသည်</translation>
    </message>
    <message id="queued">
        <source>Queued</source>
        <translation>စောင့်ဆိုင်းနေသည်</translation>
    </message>
    <message id="recentDownloaded">
        <source>Recent downloaded</source>
        <translation>မကြာသေးမီက ဒေါင်းလုဒ်လုပ်ထားသည်များ</translation>
    </message>
    <message id="recentDownloads">
        <source>Recent Downloads</source>
        <translation>မကြာသေးမီက ဒေါင်းလုဒ်များ</translation>
    </message>
    <message id="reload">
        <source>Reload</source>
        <translation>ပြန်ဖွင့်ရန်</translation>
    </message>
    <message id="removedFromFolder">
        <source>Removed from the folder</source>
        <translation>ဖိုင်တွဲမှ ဖယ်ရှားပြီး</translation>
    </message>
    <message id="removeFromFolder">
        <source>Remove from this folder</source>
        <translation>ဤဖိုင်တွဲမှ ဖယ်ရှားရန်</translation>
    </message>
    <message id="rename">
        <source>Rename</source>
        <translation>အမည်ပြောင်းရန်</translation>
    </message>
    <message id="restored">
        <source>Restored</source>
        <translation>ပြန်ယူပြီး</translation>
    </message>
    <message id="retry">
        <source>Retry</source>
        <translation>ထပ်ကြိုးစားပါ</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>ရှာဖွေရန်</translation>
    </message>
    <message id="searchOrEnterUrl">
        <source>Search or enter URL</source>
        <translation>ရှာဖွေပါ သို့မဟုတ် URL ထည့်ပါ</translation>
    </message>
    <message id="selectAll">
        <source>Select all</source>
        <translation>အားလုံး ရွေးရန်</translation>
    </message>
    <message id="setting">
        <source>Setting</source>
        <translation>ဆက်တင်များ</translation>
    </message>
    <message id="share">
        <source>Share</source>
        <translation>မျှဝေရန်</translation>
    </message>
    <message id="showFolder">
        <source>Show in Folder</source>
        <translation>ဖိုင်တွဲတွင် ပြရန်</translation>
    </message>
    <message id="showPopup">
        <source>Show popup</source>
        <translation>ပေါ့ပ်အပ် ပြရန်</translation>
    </message>
    <message id="signInForDownloads">
        <source>Sign-in for downloads</source>
        <translation>ဒေါင်းလုဒ်အတွက် ဝင်ရောက်မှု</translation>
    </message>
    <message id="signInForDownloadsHint">
        <source>If signing in inside Tarnwick does not work, use the sign-in of your own browser or a cookie file exported from it.</source>
        <translation>Tarnwick အတွင်း ဝင်ရောက်၍ မရပါက သင့်ဘရောက်ဇာ၏ ဝင်ရောက်မှု သို့မဟုတ် ၎င်းမှ ထုတ်ယူထားသော ကွတ်ကီးဖိုင်ကို သုံးပါ။</translation>
    </message>
    <message id="signInImported">
        <source>Downloads now use this sign-in.</source>
        <translation>ဒေါင်းလုဒ်များသည် ယခု ဤဝင်ရောက်မှုကို သုံးပါသည်။</translation>
    </message>
    <message id="signInUnavailable">
        <source>The built-in browser is not available, so signing in inside Tarnwick is not possible here. Your current cookie file stays as it is.</source>
        <translation>ထည့်သွင်းထားသော ဘရောက်ဆာကို အသုံးမပြုနိုင်သဖြင့် ဤနေရာတွင် Tarnwick အတွင်း အကောင့်ဝင်၍မရပါ။ သင့်လက်ရှိ ကွတ်ကီးဖိုင်သည် မူလအတိုင်း ရှိနေပါမည်။</translation>
    </message>
    <message id="startAfterEnd">
        <source>The start must be before the end</source>
        <translation>အစသည် အဆုံးမတိုင်မီ ဖြစ်ရမည်</translation>
    </message>
    <message id="startOfVideo">
        <source>Start of video</source>
        <translation>ဗီဒီယို အစ</translation>
    </message>
    <message id="system">
        <source>SYSTEM</source>
        <translation>စနစ်</translation>
    </message>
    <message id="tarnwickVideoWillBeHere">
        <source>Tarnwick Video will be here</source>
        <translation>Tarnwick ဗီဒီယို ဤနေရာတွင် ပေါ်လာပါမည်</translation>
    </message>
    <message id="textConfirmCloseWindow">
        <source>Would you like to close this window?</source>
        <translation>ဤဝင်းဒိုးကို ပိတ်လိုပါသလား?</translation>
    </message>
    <message id="timeLeft">
        <source>%1 left</source>
        <translation>%1 ကျန်</translation>
    </message>
    <message id="total">
        <source>Total</source>
        <translation>စုစုပေါင်း</translation>
    </message>
    <message id="trimVideo">
        <source>Trim Video</source>
        <translation>ဗီဒီယို ဖြတ်တောက်ရန်</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <translation>ပြန်ဖျက်ရန်</translation>
    </message>
    <message id="update">
        <source>Update</source>
        <translation>အပ်ဒိတ်</translation>
    </message>
    <message id="useBrowserSignIn">
        <source>Use the sign-in of my browser</source>
        <translation>ကျွန်ုပ်ဘရောက်ဇာ၏ ဝင်ရောက်မှုကို သုံးရန်</translation>
    </message>
    <message id="useExternalPlayer">
        <source>Use External Player</source>
        <translation>ပြင်ပ ပလေယာ သုံးရန်</translation>
    </message>
    <message id="video">
        <source>Video</source>
        <translation>ဗီဒီယို</translation>
    </message>
    <message id="videoFormat">
        <source>Video format</source>
        <translation>ဗီဒီယို ဖော်မက်</translation>
    </message>
    <message id="videoQuality">
        <source>Video Quality</source>
        <translation>ဗီဒီယို အရည်အသွေး</translation>
    </message>
    <message id="viewAll">
        <source>View All</source>
        <translation>အားလုံးကြည့်ရန်</translation>
    </message>
</context>
<context>
    <name>Network</name>
    <message id="proxy">
        <source>Proxy</source>
        <translation>ပရောက်စီ</translation>
    </message>
    <message id="proxySystem">
        <source>System proxy</source>
        <translation>စနစ်၏ ပရောက်စီ</translation>
    </message>
    <message id="proxyNone">
        <source>No proxy</source>
        <translation>ပရောက်စီ မသုံးပါ</translation>
    </message>
    <message id="proxyAddress">
        <source>Proxy address</source>
        <translation>ပရောက်စီ လိပ်စာ</translation>
    </message>
    <message id="proxyApply">
        <source>Apply</source>
        <translation>အသုံးပြုရန်</translation>
    </message>
    <message id="proxyHint">
        <source>Downloads and the browser go through this proxy (http, https or socks5).</source>
        <translation>ဒေါင်းလုဒ်များနှင့် ဘရောက်ဇာသည် ဤပရောက်စီမှတစ်ဆင့် သွားသည် (http, https သို့မဟုတ် socks5)။</translation>
    </message>
    <message id="proxyPasswordKept">
        <source>The proxy password is stored separately and never shown.</source>
        <translation>ပရောက်စီ စကားဝှက်ကို သီးခြားသိမ်းထားပြီး ဘယ်တော့မှ မပြပါ။</translation>
    </message>
    <message id="proxyErrorEmpty">
        <source>Enter the proxy's address.</source>
        <translation>ပရောက်စီ၏ လိပ်စာကို ထည့်ပါ။</translation>
    </message>
    <message id="proxyErrorInvalid">
        <source>This is not a proxy address. Write it as scheme://host:port, for example http://proxy.example:8080.</source>
        <translation>၎င်းသည် ပရောက်စီ လိပ်စာ မဟုတ်ပါ။ scheme://host:port ပုံစံဖြင့် ရေးပါ၊ ဥပမာ http://proxy.example:8080။</translation>
    </message>
    <message id="proxyErrorScheme">
        <source>A proxy address must start with http://, https:// or socks5:// (not %1).</source>
        <translation>ပရောက်စီ လိပ်စာသည် http://, https:// သို့မဟုတ် socks5:// ဖြင့် စရမည် (%1 မဟုတ်)။</translation>
    </message>
    <message id="signedInSites">
        <source>Signed-in sites</source>
        <translation>ဝင်ရောက်ထားသော ဆိုက်များ</translation>
    </message>
    <message id="noSignedInSites">
        <source>No site is signed in.</source>
        <translation>မည်သည့်ဆိုက်တွင်မျှ ဝင်ရောက်မထားပါ။</translation>
    </message>
    <message id="signOut">
        <source>Sign out</source>
        <translation>ထွက်ရန်</translation>
    </message>
    <message id="signInSitePlaceholder">
        <source>A site or a link, e.g. example.org</source>
        <translation>ဆိုက် သို့မဟုတ် လင့်ခ်၊ ဥပမာ example.org</translation>
    </message>
    <message id="signInToSite">
        <source>Sign in</source>
        <translation>ဝင်ရောက်ရန်</translation>
    </message>
    <message id="signInNoSite">
        <source>That does not name a site.</source>
        <translation>၎င်းသည် ဆိုက်အမည် မဟုတ်ပါ။</translation>
    </message>
    <message id="signInSiteHint">
        <source>Sign in on the page, then press Done.</source>
        <translation>စာမျက်နှာတွင် ဝင်ရောက်ပြီးနောက် ပြီးပြီ ကို နှိပ်ပါ။</translation>
    </message>
    <message id="signInSiteNotYet">
        <source>Not signed in yet. Sign in on the page first.</source>
        <translation>မဝင်ရောက်ရသေးပါ။ စာမျက်နှာတွင် အရင်ဝင်ရောက်ပါ။</translation>
    </message>
    <message id="signInSiteDone">
        <source>Done</source>
        <translation>ပြီးပြီ</translation>
    </message>
</context>
<context>
    <name>FinishNoticesAndFailures</name>
    <message id="failureNotFound">
        <source>The video was not found: it was removed, or the link is wrong. Check the link.</source>
        <translation>ဗီဒီယိုကို မတွေ့ပါ- ဖျက်ထားပြီ သို့မဟုတ် လင့်ခ် မှားနေသည်။ လင့်ခ်ကို စစ်ဆေးပါ။</translation>
    </message>
    <message id="failurePrivate">
        <source>This video is private. Sign in with an account that may watch it, then try again.</source>
        <translation>ဤဗီဒီယိုသည် သီးသန့်ဖြစ်သည်။ ကြည့်ခွင့်ရှိသော အကောင့်ဖြင့် ဝင်ပြီး ထပ်စမ်းပါ။</translation>
    </message>
    <message id="failureSignIn">
        <source>The site asks you to sign in or to confirm your age for this video. Sign in, then try again.</source>
        <translation>ဤဗီဒီယိုအတွက် ဆိုက်က အကောင့်ဝင်ရန် သို့မဟုတ် အသက်အတည်ပြုရန် တောင်းဆိုသည်။ ဝင်ပြီး ထပ်စမ်းပါ။</translation>
    </message>
    <message id="failureGeoBlocked">
        <source>This video is blocked in your country. It cannot be downloaded from here.</source>
        <translation>ဤဗီဒီယိုကို သင့်နိုင်ငံတွင် ပိတ်ထားသည်။ ဤနေရာမှ ဒေါင်းလုဒ်လုပ်၍ မရပါ။</translation>
    </message>
    <message id="failureUnsupported">
        <source>This site or link is not supported. Try the link of the video's own page.</source>
        <translation>ဤဆိုက် သို့မဟုတ် လင့်ခ်ကို မပံ့ပိုးပါ။ ဗီဒီယို၏ ကိုယ်ပိုင်စာမျက်နှာ လင့်ခ်ကို စမ်းကြည့်ပါ။</translation>
    </message>
    <message id="failureTooManyRequests">
        <source>The site refuses because too many requests were made. Wait a while, then try again.</source>
        <translation>တောင်းဆိုမှု များလွန်းသဖြင့် ဆိုက်က ငြင်းပယ်သည်။ ခဏစောင့်ပြီး ထပ်စမ်းပါ။</translation>
    </message>
    <message id="failureNoNetwork">
        <source>The site could not be reached. Check your internet connection, then try again.</source>
        <translation>ဆိုက်သို့ ဆက်သွယ်၍ မရပါ။ အင်တာနက်ချိတ်ဆက်မှုကို စစ်ဆေးပြီး ထပ်စမ်းပါ။</translation>
    </message>
    <message id="failureDiskFull">
        <source>The disk is full. Free some space or choose another download folder, then try again.</source>
        <translation>ဒစ်ခ် ပြည့်နေသည်။ နေရာလွတ်ပြုလုပ်ပါ သို့မဟုတ် အခြားဒေါင်းလုဒ်ဖိုင်တွဲ ရွေးပြီး ထပ်စမ်းပါ။</translation>
    </message>
    <message id="failureFolderNotWritable">
        <source>The download folder cannot be written to. Choose another folder in the settings.</source>
        <translation>ဒေါင်းလုဒ်ဖိုင်တွဲထဲသို့ ရေး၍ မရပါ။ ဆက်တင်တွင် အခြားဖိုင်တွဲ ရွေးပါ။</translation>
    </message>
    <message id="failureToolMissing">
        <source>A tool Tarnwick needs (yt-dlp or ffmpeg) is missing. Fetch it from the About page.</source>
        <translation>Tarnwick လိုအပ်သော ကိရိယာ (yt-dlp သို့မဟုတ် ffmpeg) မရှိပါ။ About စာမျက်နှာမှ ရယူပါ။</translation>
    </message>
    <message id="copyToolMessage">
        <source>Copy the tool's message</source>
        <translation>ကိရိယာ၏ စာကို ကူးယူရန်</translation>
    </message>
    <message id="noticeDownloadFinished">
        <source>Download finished</source>
        <translation>ဒေါင်းလုဒ် ပြီးပါပြီ</translation>
    </message>
    <message id="noticeDownloadFailed">
        <source>Download failed</source>
        <translation>ဒေါင်းလုဒ် မအောင်မြင်ပါ</translation>
    </message>
    <message id="noticeDownloadsFinished">
        <source>%1 downloads finished</source>
        <translation>ပြီးဆုံးသော ဒေါင်းလုဒ်- %1</translation>
    </message>
    <message id="noticeDownloadsFailedCount">
        <source>%1 of them failed</source>
        <translation>မအောင်မြင်- %1</translation>
    </message>
</context>
<context>
    <name>LinkLists</name>
    <message id="importLinks">
        <source>Import links</source>
        <translation>လင့်ခ်များ တင်သွင်းရန်</translation>
    </message>
    <message id="textFiles">
        <source>Text files</source>
        <translation>စာသားဖိုင်များ</translation>
    </message>
    <message id="linkLinesRefusedTitle">
        <source>Some lines are not links</source>
        <translation>အချို့စာကြောင်းများသည် လင့်ခ်မဟုတ်ပါ</translation>
    </message>
    <message id="linkLinesRefused">
        <source>These lines of %1 hold no link and were not downloaded:</source>
        <translation>%1 ၏ ဤစာကြောင်းများတွင် လင့်ခ်မပါသဖြင့် ဒေါင်းလုဒ်မလုပ်ခဲ့ပါ-</translation>
    </message>
    <message id="lineNumber">
        <source>Line %1</source>
        <translation>စာကြောင်း %1</translation>
    </message>
    <message id="linkFileUnreadable">
        <source>%1 could not be read.</source>
        <translation>%1 ကို ဖတ်၍မရပါ။</translation>
    </message>
    <message id="closeNotice">
        <source>Close</source>
        <translation>ပိတ်ရန်</translation>
    </message>
    <message id="alreadyDownloaded">
        <source>Already downloaded</source>
        <translation>ဒေါင်းလုဒ်လုပ်ပြီးသား</translation>
    </message>
    <message id="alreadyDownloadedMessage">
        <source>“%1” is already in the library in this format.</source>
        <translation>“%1” သည် ဤဖော်မတ်ဖြင့် စာကြည့်တိုက်ထဲတွင် ရှိပြီးသားဖြစ်သည်။</translation>
    </message>
    <message id="openIt">
        <source>Open it</source>
        <translation>ဖွင့်ရန်</translation>
    </message>
    <message id="downloadAgain">
        <source>Download again</source>
        <translation>ထပ်မံဒေါင်းလုဒ်လုပ်ရန်</translation>
    </message>
    <message id="skipDownloaded">
        <source>Skip what is already in the library</source>
        <translation>စာကြည့်တိုက်ထဲတွင် ရှိပြီးသားကို ကျော်ရန်</translation>
    </message>
</context>
<context>
    <name>MediaExtrasForm</name>
    <message id="mediaExtras">
        <source>Subtitles, cover art and speed</source>
        <translation>စာတန်းထိုး၊ အဖုံးပုံနှင့် အမြန်နှုန်း</translation>
    </message>
    <message id="subtitles">
        <source>Subtitles</source>
        <translation>စာတန်းထိုး</translation>
    </message>
    <message id="subtitleLanguagesPlaceholder">
        <source>Languages, e.g. en, de or all</source>
        <translation>ဘာသာစကားများ၊ ဥပမာ en, de သို့မဟုတ် all</translation>
    </message>
    <message id="subtitleLanguagesRefused">
        <source>Give language codes separated by commas, such as “en, de”, or “all”.</source>
        <translation>ဘာသာစကား ကုဒ်များကို ကော်မာဖြင့် ခြားပြီး ထည့်ပါ၊ ဥပမာ “en, de” သို့မဟုတ် “all”။</translation>
    </message>
    <message id="autoSubtitles">
        <source>Automatic captions too</source>
        <translation>အလိုအလျောက် စာတန်းထိုးများကိုလည်း ထည့်ရန်</translation>
    </message>
    <message id="subtitlesBeside">
        <source>Save as files beside the media</source>
        <translation>မီဒီယာဘေးတွင် သီးခြားဖိုင်များအဖြစ် သိမ်းရန်</translation>
    </message>
    <message id="subtitleFileFormat">
        <source>Subtitle files</source>
        <translation>စာတန်းထိုး ဖိုင်များ</translation>
    </message>
    <message id="embedCover">
        <source>Embed the thumbnail as cover art</source>
        <translation>ပုံသေးကို အဖုံးပုံအဖြစ် မြှုပ်သွင်းရန်</translation>
    </message>
    <message id="embedMetadata">
        <source>Write title, artist, date and description into the file</source>
        <translation>ခေါင်းစဉ်၊ အနုပညာရှင်၊ ရက်စွဲနှင့် ဖော်ပြချက်ကို ဖိုင်ထဲသို့ ရေးရန်</translation>
    </message>
    <message id="embedChapters">
        <source>Embed chapters</source>
        <translation>အခန်းများကို မြှုပ်သွင်းရန်</translation>
    </message>
    <message id="codecPreference">
        <source>Codecs</source>
        <translation>ကိုဒက်များ</translation>
    </message>
    <message id="codecCompatible">
        <source>Most compatible</source>
        <translation>တွဲဖက်အသုံးပြုနိုင်မှု အကောင်းဆုံး</translation>
    </message>
    <message id="codecBest">
        <source>Best quality</source>
        <translation>အရည်အသွေး အကောင်းဆုံး</translation>
    </message>
    <message id="codecSmall">
        <source>Smallest file</source>
        <translation>ဖိုင်အရွယ် အသေးဆုံး</translation>
    </message>
    <message id="sponsorBlock">
        <source>SponsorBlock</source>
        <translation>SponsorBlock</translation>
    </message>
    <message id="sponsorBlockOff">
        <source>Off</source>
        <translation>ပိတ်</translation>
    </message>
    <message id="sponsorBlockRemove">
        <source>Remove segments</source>
        <translation>အပိုင်းများကို ဖယ်ရှားရန်</translation>
    </message>
    <message id="sponsorBlockMark">
        <source>Mark as chapters</source>
        <translation>အခန်းများအဖြစ် မှတ်သားရန်</translation>
    </message>
    <message id="sponsorBlockApi">
        <source>SponsorBlock server</source>
        <translation>SponsorBlock ဆာဗာ</translation>
    </message>
    <message id="sponsorBlockApiPlaceholder">
        <source>Empty: the public server</source>
        <translation>ဗလာ: အများသုံး ဆာဗာ</translation>
    </message>
    <message id="sponsorBlockApiRefused">
        <source>Give an http or https address, or leave it empty for the public server.</source>
        <translation>http သို့မဟုတ် https လိပ်စာ ထည့်ပါ၊ သို့မဟုတ် အများသုံး ဆာဗာအတွက် ဗလာထားခဲ့ပါ။</translation>
    </message>
    <message id="speedLimit">
        <source>Speed limit</source>
        <translation>အမြန်နှုန်း ကန့်သတ်ချက်</translation>
    </message>
    <message id="speedLimitPlaceholder">
        <source>No limit (e.g. 500K or 2M)</source>
        <translation>ကန့်သတ်ချက်မရှိ (ဥပမာ 500K သို့မဟုတ် 2M)</translation>
    </message>
    <message id="speedLimitRefused">
        <source>Give a speed in bytes a second, such as 500K or 2M, or leave it empty for no limit.</source>
        <translation>တစ်စက္ကန့်လျှင် ဘိုက်ဖြင့် အမြန်နှုန်း ထည့်ပါ၊ ဥပမာ 500K သို့မဟုတ် 2M၊ သို့မဟုတ် ကန့်သတ်ချက်မထားလိုပါက ဗလာထားခဲ့ပါ။</translation>
    </message>
    <message id="downloadAgainSetting">
        <source>Download again what is already in the library, without asking</source>
        <translation>စာကြည့်တိုက်ထဲတွင် ရှိပြီးသားကို မမေးဘဲ ထပ်မံဒေါင်းလုဒ်လုပ်ရန်</translation>
    </message>
    <message id="subtitlesWritten">
        <source>Subtitles: %1</source>
        <translation>စာတန်းထိုး: %1</translation>
    </message>
    <message id="loginRequiredMessageSite">
        <source>You need to sign in to %1 to continue downloading.</source>
        <translation>ဒေါင်းလုဒ် ဆက်လုပ်ရန် %1 သို့ ဝင်ရောက်ရန် လိုအပ်ပါသည်။</translation>
    </message>
    <message id="loginSuccessDetailsSite">
        <source>You are now signed in to %1. You can now download your favorite videos.</source>
        <translation>%1 သို့ ဝင်ရောက်ပြီးပါပြီ။ ယခု သင်နှစ်သက်သော ဗီဒီယိုများကို ဒေါင်းလုဒ်လုပ်နိုင်ပါပြီ။</translation>
    </message>
</context>
<context>
    <name>StartupNotices</name>
    <message id="startupSettingsUnreadable">
        <source>%1. Tarnwick runs with the default settings and cannot keep changes.</source>
        <translation>%1။ Tarnwick သည် မူလဆက်တင်များဖြင့် အလုပ်လုပ်နေပြီး ပြောင်းလဲမှုများကို သိမ်းဆည်း၍ မရပါ။</translation>
    </message>
    <message id="startupSettingsDamaged">
        <source>The settings file was damaged. It is kept as %1, and Tarnwick started with the default settings.</source>
        <translation>ဆက်တင်ဖိုင် ပျက်စီးနေပါသည်။ ၎င်းကို %1 အဖြစ် သိမ်းထားပြီး Tarnwick ကို မူလဆက်တင်များဖြင့် စတင်ခဲ့ပါသည်။</translation>
    </message>
    <message id="startupDownloadFolderUnusable">
        <source>The download folder cannot be used. %1.</source>
        <translation>ဒေါင်းလုဒ်ဖိုင်တွဲကို အသုံးပြု၍ မရပါ။ %1။</translation>
    </message>
    <message id="startupDownloadsGoToDefault">
        <source>Downloads go to %1 until you choose another folder.</source>
        <translation>အခြားဖိုင်တွဲကို ရွေးချယ်သည်အထိ ဒေါင်းလုဒ်များကို %1 တွင် သိမ်းပါမည်။</translation>
    </message>
    <message id="startupDefaultFolderUnusable">
        <source>The default folder cannot be used either. %1.</source>
        <translation>မူလဖိုင်တွဲကိုလည်း အသုံးပြု၍ မရပါ။ %1။</translation>
    </message>
    <message id="settingNotSaved">
        <source>%1. The change applies until Tarnwick closes.</source>
        <translation>%1။ ဤပြောင်းလဲမှုသည် Tarnwick ကို ပိတ်သည်အထိ အကျိုးသက်ရောက်ပါသည်။</translation>
    </message>
</context>
<context>
    <name>RowsAndMenus</name>
    <message id="confirmDelete">
        <source>Confirm delete</source>
        <translation>ဖျက်ရန် အတည်ပြုပါ</translation>
    </message>
    <message id="deleteFileQuestion">
        <source>This file will be delete ?</source>
        <translation>ဤဖိုင်ကို ဖျက်မည်လား?</translation>
    </message>
    <message id="yes">
        <source>Yes</source>
        <translation>ဟုတ်ကဲ့</translation>
    </message>
    <message id="no">
        <source>No</source>
        <translation>မဟုတ်ပါ</translation>
    </message>
</context>
</TS>
