<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th">
<context>
    <name>Tarnwick</name>
    <message id="about">
        <source>About</source>
        <translation>เกี่ยวกับ</translation>
    </message>
    <message id="addressRefused">
        <source>Tarnwick does not open %1: addresses.</source>
        <translation>Tarnwick ไม่เปิดที่อยู่ %1:</translation>
    </message>
    <message id="addToFolder">
        <source>Add to Folder</source>
        <translation>เพิ่มลงในโฟลเดอร์</translation>
    </message>
    <message id="allFiles">
        <source>All Files</source>
        <translation>ไฟล์ทั้งหมด</translation>
    </message>
    <message id="allow">
        <source>Allow</source>
        <translation>อนุญาต</translation>
    </message>
    <message id="anErrorHasOccurred">
        <source>An error has occurred</source>
        <translation>เกิดข้อผิดพลาด</translation>
    </message>
    <message id="audio">
        <source>Audio</source>
        <translation>เสียง</translation>
    </message>
    <message id="audioFormat">
        <source>Audio format</source>
        <translation>รูปแบบเสียง</translation>
    </message>
    <message id="audioQuality">
        <source>Audio Quality</source>
        <translation>คุณภาพเสียง</translation>
    </message>
    <message id="browser">
        <source>Browser</source>
        <translation>เบราว์เซอร์</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message id="cannotOpenFile">
        <source>No application opens this file</source>
        <translation>ไม่มีแอปพลิเคชันที่เปิดไฟล์นี้ได้</translation>
    </message>
    <message id="cannotPlayFile">
        <source>This file cannot be played: %1</source>
        <translation>ไม่สามารถเล่นไฟล์นี้ได้: %1</translation>
    </message>
    <message id="cannotShowFolder">
        <source>The folder cannot be shown</source>
        <translation>ไม่สามารถแสดงโฟลเดอร์ได้</translation>
    </message>
    <message id="cantResloveMediaSource">
        <source>Can't resolve media source</source>
        <translation>ไม่สามารถระบุแหล่งที่มาของสื่อได้</translation>
    </message>
    <message id="collections">
        <source>Collections</source>
        <translation>คอลเลกชัน</translation>
    </message>
    <message id="confirm">
        <source>Confirm</source>
        <translation>ยืนยัน</translation>
    </message>
    <message id="continueLogin">
        <source>Continue</source>
        <translation>ดำเนินการต่อ</translation>
    </message>
    <message id="convertFrom">
        <source>Convert From</source>
        <translation>แปลงจาก</translation>
    </message>
    <message id="convertTo">
        <source>Convert To</source>
        <translation>แปลงเป็น</translation>
    </message>
    <message id="copiedToClipboard">
        <source>Copied to clipboard</source>
        <translation>คัดลอกไปยังคลิปบอร์ดแล้ว</translation>
    </message>
    <message id="copyUrl">
        <source>Copy Url</source>
        <translation>คัดลอก URL</translation>
    </message>
    <message id="createFolder">
        <source>create</source>
        <translation>สร้าง</translation>
    </message>
    <message id="dark">
        <source>Dark</source>
        <translation>มืด</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>ลบ</translation>
    </message>
    <message id="deleted">
        <source>Deleted</source>
        <translation>ลบแล้ว</translation>
    </message>
    <message id="deleteFilesToo">
        <source>Also delete its files (to the trash)</source>
        <translation>ลบไฟล์ของโฟลเดอร์ด้วย (ไปยังถังขยะ)</translation>
    </message>
    <message id="deleteFolder">
        <source>Delete Folder</source>
        <translation>ลบโฟลเดอร์</translation>
    </message>
    <message id="deleteFolderMessage">
        <source>The folder and the folders inside it will be deleted. Its files stay in the library unless you tick the box below.</source>
        <translation>โฟลเดอร์และโฟลเดอร์ที่อยู่ข้างในจะถูกลบ ไฟล์ของโฟลเดอร์จะยังอยู่ในคลัง เว้นแต่คุณจะทำเครื่องหมายที่ช่องด้านล่าง</translation>
    </message>
    <message id="deny">
        <source>Deny</source>
        <translation>ปฏิเสธ</translation>
    </message>
    <message id="done">
        <source>Done</source>
        <translation>เสร็จสิ้น</translation>
    </message>
    <message id="download">
        <source>Download</source>
        <translation>ดาวน์โหลด</translation>
    </message>
    <message id="downloadAnyVideo">
        <source>You can download any video/audio!</source>
        <translation>คุณสามารถดาวน์โหลดวิดีโอ/เสียงใดก็ได้!</translation>
    </message>
    <message id="downloadFailed">
        <source>%1 could not be downloaded.</source>
        <translation>ไม่สามารถดาวน์โหลด %1 ได้</translation>
    </message>
    <message id="downloadFormat">
        <source>Download Format</source>
        <translation>รูปแบบการดาวน์โหลด</translation>
    </message>
    <message id="downloadingContent">
        <source>Downloading Content</source>
        <translation>กำลังดาวน์โหลดเนื้อหา</translation>
    </message>
    <message id="downloadNow">
        <source>Download now!!</source>
        <translation>ดาวน์โหลดเลย!!</translation>
    </message>
    <message id="downloadOptions">
        <source>Download Options</source>
        <translation>ตัวเลือกการดาวน์โหลด</translation>
    </message>
    <message id="downloadPath">
        <source>Download path</source>
        <translation>ตำแหน่งดาวน์โหลด</translation>
    </message>
    <message id="downloadsAtOnce">
        <source>Downloads at once</source>
        <translation>ดาวน์โหลดพร้อมกัน</translation>
    </message>
    <message id="downloadSaved">
        <source>Saved to %1</source>
        <translation>บันทึกไว้ที่ %1</translation>
    </message>
    <message id="downloadSettings">
        <source>Download Settings</source>
        <translation>การตั้งค่าการดาวน์โหลด</translation>
    </message>
    <message id="downloadSuccessful">
        <source>Download successful</source>
        <translation>ดาวน์โหลดสำเร็จ</translation>
    </message>
    <message id="downloadThisContent">
        <source>Download this content</source>
        <translation>ดาวน์โหลดเนื้อหานี้</translation>
    </message>
    <message id="endOfVideo">
        <source>End of video</source>
        <translation>ท้ายวิดีโอ</translation>
    </message>
    <message id="error">
        <source>Error</source>
        <translation>ข้อผิดพลาด</translation>
    </message>
    <message id="failed">
        <source>Failed</source>
        <translation>ล้มเหลว</translation>
    </message>
    <message id="fetchTools">
        <source>Fetch</source>
        <translation>ดาวน์โหลด</translation>
    </message>
    <message id="fetchToolsQuestion">
        <source>Tarnwick needs a newer yt-dlp to download from most sites. Fetch it now?</source>
        <translation>Tarnwick ต้องใช้ yt-dlp เวอร์ชันใหม่กว่าเพื่อดาวน์โหลดจากเว็บไซต์ส่วนใหญ่ ดาวน์โหลดตอนนี้เลยไหม?</translation>
    </message>
    <message id="fileCannotBeTrashed">
        <source>%1 could not be moved to the trash: %2</source>
        <translation>ไม่สามารถย้าย %1 ไปยังถังขยะได้: %2</translation>
    </message>
    <message id="fileDoesNotExist">
        <source>File does not exist</source>
        <translation>ไม่มีไฟล์นี้อยู่</translation>
    </message>
    <message id="fileStaysOutside">
        <source>%1 stays on disk: it is not in the download folder.</source>
        <translation>%1 ยังคงอยู่บนดิสก์ เนื่องจากไม่ได้อยู่ในโฟลเดอร์ดาวน์โหลด</translation>
    </message>
    <message id="fileStaysShared">
        <source>%1 stays on disk: another item of the library uses it.</source>
        <translation>%1 ยังคงอยู่บนดิสก์ เนื่องจากรายการอื่นในคลังใช้ไฟล์นี้อยู่</translation>
    </message>
    <message id="folderDeleted">
        <source>Folder deleted</source>
        <translation>ลบโฟลเดอร์แล้ว</translation>
    </message>
    <message id="folderKeepsFiles">
        <source>%1 files stay on disk: they are outside the download folder, other items use them, or they could not be moved.</source>
        <translation>ไฟล์ %1 ไฟล์ยังคงอยู่บนดิสก์ เนื่องจากอยู่นอกโฟลเดอร์ดาวน์โหลด มีรายการอื่นใช้อยู่ หรือย้ายไม่ได้</translation>
    </message>
    <message id="folderNeedsName">
        <source>A folder needs a name</source>
        <translation>โฟลเดอร์ต้องมีชื่อ</translation>
    </message>
    <message id="format">
        <source>Format</source>
        <translation>รูปแบบ</translation>
    </message>
    <message id="home">
        <source>Home</source>
        <translation>หน้าแรก</translation>
    </message>
    <message id="importCookieFile">
        <source>Import a cookie file</source>
        <translation>นำเข้าไฟล์คุกกี้</translation>
    </message>
    <message id="includeSubtitles">
        <source>Include Subtitles</source>
        <translation>รวมคำบรรยาย</translation>
    </message>
    <message id="itemsStayInLibrary">
        <source>Their items stay in the library.</source>
        <translation>รายการของไฟล์เหล่านั้นยังคงอยู่ในคลัง</translation>
    </message>
    <message id="itemStaysInLibrary">
        <source>The item stays in the library.</source>
        <translation>รายการนี้ยังคงอยู่ในคลัง</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>ภาษา</translation>
    </message>
    <message id="light">
        <source>Light</source>
        <translation>สว่าง</translation>
    </message>
    <message id="loginNow">
        <source>Log in now</source>
        <translation>เข้าสู่ระบบเลย</translation>
    </message>
    <message id="loginReasons">
        <source>This may be due to video restrictions, private content, or IP blocking.</source>
        <translation>สาเหตุอาจมาจากข้อจำกัดของวิดีโอ เนื้อหาส่วนตัว หรือการบล็อก IP</translation>
    </message>
    <message id="loginRequired">
        <source>Login Required</source>
        <translation>ต้องเข้าสู่ระบบ</translation>
    </message>
    <message id="loginRequiredMessage">
        <source>You need to log in to YouTube to continue downloading.</source>
        <translation>คุณต้องเข้าสู่ระบบ YouTube เพื่อดาวน์โหลดต่อ</translation>
    </message>
    <message id="loginSuccess">
        <source>Login Success</source>
        <translation>เข้าสู่ระบบสำเร็จ</translation>
    </message>
    <message id="loginSuccessDetails">
        <source>You are now logged into your YouTube account. You can now download your favorite videos.</source>
        <translation>คุณเข้าสู่ระบบบัญชี YouTube แล้ว ตอนนี้คุณสามารถดาวน์โหลดวิดีโอโปรดของคุณได้</translation>
    </message>
    <message id="loginSuccessMessage">
        <source>You have successfully logged in!</source>
        <translation>คุณเข้าสู่ระบบสำเร็จแล้ว!</translation>
    </message>
    <message id="minimizeToTrayOnClose">
        <source>Minimize To Tray On Close</source>
        <translation>ย่อไปที่ถาดระบบเมื่อปิด</translation>
    </message>
    <message id="moreSetting">
        <source>More Setting</source>
        <translation>การตั้งค่าเพิ่มเติม</translation>
    </message>
    <message id="movedToTrash">
        <source>Moved to the trash</source>
        <translation>ย้ายไปยังถังขยะแล้ว</translation>
    </message>
    <message id="myFiles">
        <source>MY FILES</source>
        <translation>ไฟล์ของฉัน</translation>
    </message>
    <message id="nameOfCollection">
        <source>Collection name</source>
        <translation>ชื่อคอลเลกชัน</translation>
    </message>
    <message id="nameOfPlaylist">
        <source>Playlist name</source>
        <translation>ชื่อเพลย์ลิสต์</translation>
    </message>
    <message id="noBrowserProfiles">
        <source>No Firefox, Chromium or Chrome profile was found on this computer.</source>
        <translation>ไม่พบโปรไฟล์ Firefox, Chromium หรือ Chrome ในคอมพิวเตอร์เครื่องนี้</translation>
    </message>
    <message id="noRecentDownloads">
        <source>No recent downloads</source>
        <translation>ไม่มีการดาวน์โหลดล่าสุด</translation>
    </message>
    <message id="notNow">
        <source>Not now</source>
        <translation>ไว้ทีหลัง</translation>
    </message>
    <message id="notSecure">
        <source>Not secure</source>
        <translation>ไม่ปลอดภัย</translation>
    </message>
    <message id="notValidLink">
        <source>not a valid link</source>
        <translation>ไม่ใช่ลิงก์ที่ถูกต้อง</translation>
    </message>
    <message id="nowPlaying">
        <source>Playing now</source>
        <translation>กำลังเล่น</translation>
    </message>
    <message id="open">
        <source>Open</source>
        <translation>เปิด</translation>
    </message>
    <message id="openDownloadFolder">
        <source>Open download folder</source>
        <translation>เปิดโฟลเดอร์ดาวน์โหลด</translation>
    </message>
    <message id="openInExternalPlayer">
        <source>Open in external player</source>
        <translation>เปิดในเครื่องเล่นภายนอก</translation>
    </message>
    <message id="openWithAnotherApp">
        <source>Open %1 with another application?</source>
        <translation>เปิด %1 ด้วยแอปพลิเคชันอื่นไหม</translation>
    </message>
    <message id="pageStoppedWorking">
        <source>This page stopped working.</source>
        <translation>หน้านี้หยุดทำงาน</translation>
    </message>
    <message id="parallelFragments">
        <source>Parallel fragments</source>
        <translation>ส่วนย่อยแบบขนาน</translation>
    </message>
    <message id="paste">
        <source>Paste</source>
        <translation>วาง</translation>
    </message>
    <message id="paused">
        <source>Paused</source>
        <translation>หยุดชั่วคราว</translation>
    </message>
    <message id="permissionCamera">
        <source>%1 wants to use your camera.</source>
        <translation>%1 ต้องการใช้กล้องของคุณ</translation>
    </message>
    <message id="permissionCameraMicrophone">
        <source>%1 wants to use your camera and microphone.</source>
        <translation>%1 ต้องการใช้กล้องและไมโครโฟนของคุณ</translation>
    </message>
    <message id="permissionLocation">
        <source>%1 wants to know your location.</source>
        <translation>%1 ต้องการทราบตำแหน่งของคุณ</translation>
    </message>
    <message id="permissionMicrophone">
        <source>%1 wants to use your microphone.</source>
        <translation>%1 ต้องการใช้ไมโครโฟนของคุณ</translation>
    </message>
    <message id="permissionNotifications">
        <source>%1 wants to show notifications.</source>
        <translation>%1 ต้องการแสดงการแจ้งเตือน</translation>
    </message>
    <message id="permissionOther">
        <source>%1 asks for a permission.</source>
        <translation>%1 ขอสิทธิ์</translation>
    </message>
    <message id="permissionScreen">
        <source>%1 wants to see your screen.</source>
        <translation>%1 ต้องการดูหน้าจอของคุณ</translation>
    </message>
    <message id="placeHolderDownload">
        <source>Paste the video URL and choose the format to convert</source>
        <translation>วาง URL ของวิดีโอแล้วเลือกรูปแบบที่จะแปลง</translation>
    </message>
    <message id="playerUnavailable">
        <source>The built-in player cannot start: %1</source>
        <translation>ไม่สามารถเริ่มเครื่องเล่นในตัวได้: %1</translation>
    </message>
    <message id="playingList">
        <source>Playing list</source>
        <translation>รายการที่กำลังเล่น</translation>
    </message>
    <message id="playlist">
        <source>Playlist</source>
        <translation>เพลย์ลิสต์</translation>
    </message>
    <message id="popularSites">
        <source>Popular Sites</source>
        <translation>เว็บไซต์ยอดนิยม</translation>
    </message>
    <message id="prepare">
        <source>Prepare</source>
        <translation>กำลังเตรียม</translation>
    </message>
    <message id="processing">
        <source>Processing</source>
        <translation>กำลังประมวลผล</translation>
    </message>
    <message id="queued">
        <source>Queued</source>
        <translation>อยู่ในคิว</translation>
    </message>
    <message id="recentDownloaded">
        <source>Recent downloaded</source>
        <translation>ที่ดาวน์โหลดล่าสุด</translation>
    </message>
    <message id="recentDownloads">
        <source>Recent Downloads</source>
        <translation>การดาวน์โหลดล่าสุด</translation>
    </message>
    <message id="reload">
        <source>Reload</source>
        <translation>โหลดซ้ำ</translation>
    </message>
    <message id="removedFromFolder">
        <source>Removed from the folder</source>
        <translation>นำออกจากโฟลเดอร์แล้ว</translation>
    </message>
    <message id="removeFromFolder">
        <source>Remove from this folder</source>
        <translation>นำออกจากโฟลเดอร์นี้</translation>
    </message>
    <message id="rename">
        <source>Rename</source>
        <translation>เปลี่ยนชื่อ</translation>
    </message>
    <message id="restored">
        <source>Restored</source>
        <translation>กู้คืนแล้ว</translation>
    </message>
    <message id="retry">
        <source>Retry</source>
        <translation>ลองอีกครั้ง</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>ค้นหา</translation>
    </message>
    <message id="searchOrEnterUrl">
        <source>Search or enter URL</source>
        <translation>ค้นหาหรือป้อน URL</translation>
    </message>
    <message id="selectAll">
        <source>Select all</source>
        <translation>เลือกทั้งหมด</translation>
    </message>
    <message id="setting">
        <source>Setting</source>
        <translation>การตั้งค่า</translation>
    </message>
    <message id="share">
        <source>Share</source>
        <translation>แชร์</translation>
    </message>
    <message id="showFolder">
        <source>Show in Folder</source>
        <translation>แสดงในโฟลเดอร์</translation>
    </message>
    <message id="showPopup">
        <source>Show popup</source>
        <translation>แสดงป๊อปอัป</translation>
    </message>
    <message id="signInForDownloads">
        <source>Sign-in for downloads</source>
        <translation>การลงชื่อเข้าใช้สำหรับการดาวน์โหลด</translation>
    </message>
    <message id="signInForDownloadsHint">
        <source>If signing in inside Tarnwick does not work, use the sign-in of your own browser or a cookie file exported from it.</source>
        <translation>หากลงชื่อเข้าใช้ภายใน Tarnwick ไม่ได้ ให้ใช้การลงชื่อเข้าใช้ของเบราว์เซอร์ของคุณหรือไฟล์คุกกี้ที่ส่งออกจากเบราว์เซอร์นั้น</translation>
    </message>
    <message id="signInImported">
        <source>Downloads now use this sign-in.</source>
        <translation>ตอนนี้การดาวน์โหลดใช้การลงชื่อเข้าใช้นี้แล้ว</translation>
    </message>
    <message id="signInUnavailable">
        <source>The built-in browser is not available, so signing in inside Tarnwick is not possible here. Your current cookie file stays as it is.</source>
        <translation>ไม่มีเบราว์เซอร์ในตัว จึงไม่สามารถลงชื่อเข้าใช้ภายใน Tarnwick ได้ที่นี่ ไฟล์คุกกี้ปัจจุบันของคุณจะยังคงเดิม</translation>
    </message>
    <message id="startAfterEnd">
        <source>The start must be before the end</source>
        <translation>จุดเริ่มต้นต้องอยู่ก่อนจุดสิ้นสุด</translation>
    </message>
    <message id="startOfVideo">
        <source>Start of video</source>
        <translation>ต้นวิดีโอ</translation>
    </message>
    <message id="system">
        <source>SYSTEM</source>
        <translation>ระบบ</translation>
    </message>
    <message id="tarnwickVideoWillBeHere">
        <source>Tarnwick Video will be here</source>
        <translation>วิดีโอ Tarnwick จะแสดงที่นี่</translation>
    </message>
    <message id="textConfirmCloseWindow">
        <source>Would you like to close this window?</source>
        <translation>คุณต้องการปิดหน้าต่างนี้หรือไม่</translation>
    </message>
    <message id="timeLeft">
        <source>%1 left</source>
        <translation>เหลือ %1</translation>
    </message>
    <message id="total">
        <source>Total</source>
        <translation>ทั้งหมด</translation>
    </message>
    <message id="trimVideo">
        <source>Trim Video</source>
        <translation>ตัดวิดีโอ</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <translation>เลิกทำ</translation>
    </message>
    <message id="update">
        <source>Update</source>
        <translation>อัปเดต</translation>
    </message>
    <message id="useBrowserSignIn">
        <source>Use the sign-in of my browser</source>
        <translation>ใช้การลงชื่อเข้าใช้ของเบราว์เซอร์ของฉัน</translation>
    </message>
    <message id="useExternalPlayer">
        <source>Use External Player</source>
        <translation>ใช้เครื่องเล่นภายนอก</translation>
    </message>
    <message id="video">
        <source>Video</source>
        <translation>วิดีโอ</translation>
    </message>
    <message id="videoFormat">
        <source>Video format</source>
        <translation>รูปแบบวิดีโอ</translation>
    </message>
    <message id="videoQuality">
        <source>Video Quality</source>
        <translation>คุณภาพวิดีโอ</translation>
    </message>
    <message id="viewAll">
        <source>View All</source>
        <translation>ดูทั้งหมด</translation>
    </message>
</context>
<context>
    <name>Network</name>
    <message id="proxy">
        <source>Proxy</source>
        <translation>พร็อกซี</translation>
    </message>
    <message id="proxySystem">
        <source>System proxy</source>
        <translation>พร็อกซีของระบบ</translation>
    </message>
    <message id="proxyNone">
        <source>No proxy</source>
        <translation>ไม่ใช้พร็อกซี</translation>
    </message>
    <message id="proxyAddress">
        <source>Proxy address</source>
        <translation>ที่อยู่พร็อกซี</translation>
    </message>
    <message id="proxyApply">
        <source>Apply</source>
        <translation>ใช้</translation>
    </message>
    <message id="proxyHint">
        <source>Downloads and the browser go through this proxy (http, https or socks5).</source>
        <translation>การดาวน์โหลดและเบราว์เซอร์จะผ่านพร็อกซีนี้ (http, https หรือ socks5)</translation>
    </message>
    <message id="proxyPasswordKept">
        <source>The proxy password is stored separately and never shown.</source>
        <translation>รหัสผ่านพร็อกซีถูกเก็บแยกไว้และจะไม่แสดงเลย</translation>
    </message>
    <message id="proxyErrorEmpty">
        <source>Enter the proxy's address.</source>
        <translation>ใส่ที่อยู่ของพร็อกซี</translation>
    </message>
    <message id="proxyErrorInvalid">
        <source>This is not a proxy address. Write it as scheme://host:port, for example http://proxy.example:8080.</source>
        <translation>นี่ไม่ใช่ที่อยู่พร็อกซี ให้เขียนเป็น scheme://host:port เช่น http://proxy.example:8080</translation>
    </message>
    <message id="proxyErrorScheme">
        <source>A proxy address must start with http://, https:// or socks5:// (not %1).</source>
        <translation>ที่อยู่พร็อกซีต้องขึ้นต้นด้วย http://, https:// หรือ socks5:// (ไม่ใช่ %1)</translation>
    </message>
    <message id="signedInSites">
        <source>Signed-in sites</source>
        <translation>เว็บไซต์ที่ลงชื่อเข้าใช้แล้ว</translation>
    </message>
    <message id="noSignedInSites">
        <source>No site is signed in.</source>
        <translation>ยังไม่ได้ลงชื่อเข้าใช้เว็บไซต์ใด</translation>
    </message>
    <message id="signOut">
        <source>Sign out</source>
        <translation>ออกจากระบบ</translation>
    </message>
    <message id="signInSitePlaceholder">
        <source>A site or a link, e.g. example.org</source>
        <translation>เว็บไซต์หรือลิงก์ เช่น example.org</translation>
    </message>
    <message id="signInToSite">
        <source>Sign in</source>
        <translation>ลงชื่อเข้าใช้</translation>
    </message>
    <message id="signInNoSite">
        <source>That does not name a site.</source>
        <translation>นี่ไม่ใช่ชื่อเว็บไซต์</translation>
    </message>
    <message id="signInSiteHint">
        <source>Sign in on the page, then press Done.</source>
        <translation>ลงชื่อเข้าใช้ในหน้าเว็บ แล้วกดเสร็จสิ้น</translation>
    </message>
    <message id="signInSiteNotYet">
        <source>Not signed in yet. Sign in on the page first.</source>
        <translation>ยังไม่ได้ลงชื่อเข้าใช้ ลงชื่อเข้าใช้ในหน้าเว็บก่อน</translation>
    </message>
    <message id="signInSiteDone">
        <source>Done</source>
        <translation>เสร็จสิ้น</translation>
    </message>
</context>
<context>
    <name>FinishNoticesAndFailures</name>
    <message id="failureNotFound">
        <source>The video was not found: it was removed, or the link is wrong. Check the link.</source>
        <translation>ไม่พบวิดีโอ: วิดีโอถูกลบแล้วหรือลิงก์ไม่ถูกต้อง โปรดตรวจสอบลิงก์</translation>
    </message>
    <message id="failurePrivate">
        <source>This video is private. Sign in with an account that may watch it, then try again.</source>
        <translation>วิดีโอนี้เป็นแบบส่วนตัว โปรดลงชื่อเข้าใช้ด้วยบัญชีที่ดูได้ แล้วลองอีกครั้ง</translation>
    </message>
    <message id="failureSignIn">
        <source>The site asks you to sign in or to confirm your age for this video. Sign in, then try again.</source>
        <translation>เว็บไซต์ขอให้ลงชื่อเข้าใช้หรือยืนยันอายุสำหรับวิดีโอนี้ โปรดลงชื่อเข้าใช้ แล้วลองอีกครั้ง</translation>
    </message>
    <message id="failureGeoBlocked">
        <source>This video is blocked in your country. It cannot be downloaded from here.</source>
        <translation>วิดีโอนี้ถูกบล็อกในประเทศของคุณ จึงดาวน์โหลดจากที่นี่ไม่ได้</translation>
    </message>
    <message id="failureUnsupported">
        <source>This site or link is not supported. Try the link of the video's own page.</source>
        <translation>ไม่รองรับเว็บไซต์หรือลิงก์นี้ โปรดลองใช้ลิงก์ของหน้าวิดีโอนั้นเอง</translation>
    </message>
    <message id="failureTooManyRequests">
        <source>The site refuses because too many requests were made. Wait a while, then try again.</source>
        <translation>เว็บไซต์ปฏิเสธเพราะมีคำขอมากเกินไป โปรดรอสักครู่ แล้วลองอีกครั้ง</translation>
    </message>
    <message id="failureNoNetwork">
        <source>The site could not be reached. Check your internet connection, then try again.</source>
        <translation>ติดต่อเว็บไซต์ไม่ได้ โปรดตรวจสอบการเชื่อมต่ออินเทอร์เน็ต แล้วลองอีกครั้ง</translation>
    </message>
    <message id="failureDiskFull">
        <source>The disk is full. Free some space or choose another download folder, then try again.</source>
        <translation>ดิสก์เต็ม โปรดเพิ่มพื้นที่ว่างหรือเลือกโฟลเดอร์ดาวน์โหลดอื่น แล้วลองอีกครั้ง</translation>
    </message>
    <message id="failureFolderNotWritable">
        <source>The download folder cannot be written to. Choose another folder in the settings.</source>
        <translation>เขียนลงโฟลเดอร์ดาวน์โหลดไม่ได้ โปรดเลือกโฟลเดอร์อื่นในการตั้งค่า</translation>
    </message>
    <message id="failureToolMissing">
        <source>A tool Tarnwick needs (yt-dlp or ffmpeg) is missing. Fetch it from the About page.</source>
        <translation>ไม่มีเครื่องมือที่ Tarnwick ต้องใช้ (yt-dlp หรือ ffmpeg) โปรดดาวน์โหลดจากหน้าเกี่ยวกับ</translation>
    </message>
    <message id="copyToolMessage">
        <source>Copy the tool's message</source>
        <translation>คัดลอกข้อความของเครื่องมือ</translation>
    </message>
    <message id="noticeDownloadFinished">
        <source>Download finished</source>
        <translation>ดาวน์โหลดเสร็จแล้ว</translation>
    </message>
    <message id="noticeDownloadFailed">
        <source>Download failed</source>
        <translation>ดาวน์โหลดไม่สำเร็จ</translation>
    </message>
    <message id="noticeDownloadsFinished">
        <source>%1 downloads finished</source>
        <translation>ดาวน์โหลดเสร็จแล้ว %1 รายการ</translation>
    </message>
    <message id="noticeDownloadsFailedCount">
        <source>%1 of them failed</source>
        <translation>ไม่สำเร็จ %1 รายการ</translation>
    </message>
</context>
<context>
    <name>LinkLists</name>
    <message id="importLinks">
        <source>Import links</source>
        <translation>นำเข้าลิงก์</translation>
    </message>
    <message id="textFiles">
        <source>Text files</source>
        <translation>ไฟล์ข้อความ</translation>
    </message>
    <message id="linkLinesRefusedTitle">
        <source>Some lines are not links</source>
        <translation>บางบรรทัดไม่ใช่ลิงก์</translation>
    </message>
    <message id="linkLinesRefused">
        <source>These lines of %1 hold no link and were not downloaded:</source>
        <translation>บรรทัดเหล่านี้ของ %1 ไม่มีลิงก์และไม่ได้ดาวน์โหลด:</translation>
    </message>
    <message id="lineNumber">
        <source>Line %1</source>
        <translation>บรรทัดที่ %1</translation>
    </message>
    <message id="linkFileUnreadable">
        <source>%1 could not be read.</source>
        <translation>ไม่สามารถอ่าน %1 ได้</translation>
    </message>
    <message id="closeNotice">
        <source>Close</source>
        <translation>ปิด</translation>
    </message>
    <message id="alreadyDownloaded">
        <source>Already downloaded</source>
        <translation>ดาวน์โหลดแล้ว</translation>
    </message>
    <message id="alreadyDownloadedMessage">
        <source>“%1” is already in the library in this format.</source>
        <translation>“%1” มีอยู่ในคลังในรูปแบบนี้แล้ว</translation>
    </message>
    <message id="openIt">
        <source>Open it</source>
        <translation>เปิด</translation>
    </message>
    <message id="downloadAgain">
        <source>Download again</source>
        <translation>ดาวน์โหลดอีกครั้ง</translation>
    </message>
    <message id="skipDownloaded">
        <source>Skip what is already in the library</source>
        <translation>ข้ามรายการที่มีอยู่ในคลังแล้ว</translation>
    </message>
</context>
<context>
    <name>MediaExtrasForm</name>
    <message id="mediaExtras">
        <source>Subtitles, cover art and speed</source>
        <translation>คำบรรยาย ภาพปก และความเร็ว</translation>
    </message>
    <message id="subtitles">
        <source>Subtitles</source>
        <translation>คำบรรยาย</translation>
    </message>
    <message id="subtitleLanguagesPlaceholder">
        <source>Languages, e.g. en, de or all</source>
        <translation>ภาษา เช่น en, de หรือ all</translation>
    </message>
    <message id="subtitleLanguagesRefused">
        <source>Give language codes separated by commas, such as “en, de”, or “all”.</source>
        <translation>ใส่รหัสภาษาโดยคั่นด้วยจุลภาค เช่น “en, de” หรือ “all”</translation>
    </message>
    <message id="autoSubtitles">
        <source>Automatic captions too</source>
        <translation>รวมคำบรรยายอัตโนมัติด้วย</translation>
    </message>
    <message id="subtitlesBeside">
        <source>Save as files beside the media</source>
        <translation>บันทึกเป็นไฟล์แยกไว้ข้างไฟล์สื่อ</translation>
    </message>
    <message id="subtitleFileFormat">
        <source>Subtitle files</source>
        <translation>ไฟล์คำบรรยาย</translation>
    </message>
    <message id="embedCover">
        <source>Embed the thumbnail as cover art</source>
        <translation>ฝังภาพขนาดย่อเป็นภาพปก</translation>
    </message>
    <message id="embedMetadata">
        <source>Write title, artist, date and description into the file</source>
        <translation>เขียนชื่อเรื่อง ศิลปิน วันที่ และคำอธิบายลงในไฟล์</translation>
    </message>
    <message id="embedChapters">
        <source>Embed chapters</source>
        <translation>ฝังแชปเตอร์</translation>
    </message>
    <message id="codecPreference">
        <source>Codecs</source>
        <translation>โคเดก</translation>
    </message>
    <message id="codecCompatible">
        <source>Most compatible</source>
        <translation>เข้ากันได้มากที่สุด</translation>
    </message>
    <message id="codecBest">
        <source>Best quality</source>
        <translation>คุณภาพดีที่สุด</translation>
    </message>
    <message id="codecSmall">
        <source>Smallest file</source>
        <translation>ไฟล์เล็กที่สุด</translation>
    </message>
    <message id="sponsorBlock">
        <source>SponsorBlock</source>
        <translation>SponsorBlock</translation>
    </message>
    <message id="sponsorBlockOff">
        <source>Off</source>
        <translation>ปิด</translation>
    </message>
    <message id="sponsorBlockRemove">
        <source>Remove segments</source>
        <translation>ลบช่วง</translation>
    </message>
    <message id="sponsorBlockMark">
        <source>Mark as chapters</source>
        <translation>ทำเครื่องหมายเป็นแชปเตอร์</translation>
    </message>
    <message id="sponsorBlockApi">
        <source>SponsorBlock server</source>
        <translation>เซิร์ฟเวอร์ SponsorBlock</translation>
    </message>
    <message id="sponsorBlockApiPlaceholder">
        <source>Empty: the public server</source>
        <translation>เว้นว่าง: เซิร์ฟเวอร์สาธารณะ</translation>
    </message>
    <message id="sponsorBlockApiRefused">
        <source>Give an http or https address, or leave it empty for the public server.</source>
        <translation>ใส่ที่อยู่ http หรือ https หรือเว้นว่างไว้เพื่อใช้เซิร์ฟเวอร์สาธารณะ</translation>
    </message>
    <message id="speedLimit">
        <source>Speed limit</source>
        <translation>จำกัดความเร็ว</translation>
    </message>
    <message id="speedLimitPlaceholder">
        <source>No limit (e.g. 500K or 2M)</source>
        <translation>ไม่จำกัด (เช่น 500K หรือ 2M)</translation>
    </message>
    <message id="speedLimitRefused">
        <source>Give a speed in bytes a second, such as 500K or 2M, or leave it empty for no limit.</source>
        <translation>ใส่ความเร็วเป็นไบต์ต่อวินาที เช่น 500K หรือ 2M หรือเว้นว่างไว้หากไม่ต้องการจำกัด</translation>
    </message>
    <message id="downloadAgainSetting">
        <source>Download again what is already in the library, without asking</source>
        <translation>ดาวน์โหลดรายการที่มีอยู่ในคลังแล้วอีกครั้งโดยไม่ถาม</translation>
    </message>
    <message id="subtitlesWritten">
        <source>Subtitles: %1</source>
        <translation>คำบรรยาย: %1</translation>
    </message>
    <message id="loginRequiredMessageSite">
        <source>You need to sign in to %1 to continue downloading.</source>
        <translation>คุณต้องลงชื่อเข้าใช้ %1 เพื่อดาวน์โหลดต่อ</translation>
    </message>
    <message id="loginSuccessDetailsSite">
        <source>You are now signed in to %1. You can now download your favorite videos.</source>
        <translation>คุณลงชื่อเข้าใช้ %1 แล้ว ตอนนี้คุณสามารถดาวน์โหลดวิดีโอโปรดของคุณได้</translation>
    </message>
</context>
<context>
    <name>StartupNotices</name>
    <message id="startupSettingsUnreadable">
        <source>%1. Tarnwick runs with the default settings and cannot keep changes.</source>
        <translation>%1 Tarnwick กำลังทำงานด้วยการตั้งค่าเริ่มต้นและไม่สามารถบันทึกการเปลี่ยนแปลงได้</translation>
    </message>
    <message id="startupSettingsDamaged">
        <source>The settings file was damaged. It is kept as %1, and Tarnwick started with the default settings.</source>
        <translation>ไฟล์การตั้งค่าเสียหาย จึงเก็บไว้เป็น %1 และ Tarnwick เริ่มทำงานด้วยการตั้งค่าเริ่มต้น</translation>
    </message>
    <message id="startupDownloadFolderUnusable">
        <source>The download folder cannot be used. %1.</source>
        <translation>ไม่สามารถใช้โฟลเดอร์ดาวน์โหลดได้ %1</translation>
    </message>
    <message id="startupDownloadsGoToDefault">
        <source>Downloads go to %1 until you choose another folder.</source>
        <translation>ไฟล์ที่ดาวน์โหลดจะถูกบันทึกไว้ที่ %1 จนกว่าคุณจะเลือกโฟลเดอร์อื่น</translation>
    </message>
    <message id="startupDefaultFolderUnusable">
        <source>The default folder cannot be used either. %1.</source>
        <translation>ไม่สามารถใช้โฟลเดอร์เริ่มต้นได้เช่นกัน %1</translation>
    </message>
    <message id="settingNotSaved">
        <source>%1. The change applies until Tarnwick closes.</source>
        <translation>%1 การเปลี่ยนแปลงนี้มีผลจนกว่าจะปิด Tarnwick</translation>
    </message>
</context>
<context>
    <name>RowsAndMenus</name>
    <message id="confirmDelete">
        <source>Confirm delete</source>
        <translation>ยืนยันการลบ</translation>
    </message>
    <message id="deleteFileQuestion">
        <source>This file will be delete ?</source>
        <translation>ไฟล์นี้จะถูกลบใช่ไหม?</translation>
    </message>
    <message id="yes">
        <source>Yes</source>
        <translation>ใช่</translation>
    </message>
    <message id="no">
        <source>No</source>
        <translation>ไม่</translation>
    </message>
</context>
</TS>
