<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi">
<context>
    <name>Tarnwick</name>
    <message id="about">
        <source>About</source>
        <translation>Giới thiệu</translation>
    </message>
    <message id="addressRefused">
        <source>Tarnwick does not open %1: addresses.</source>
        <translation>Tarnwick không mở địa chỉ %1:.</translation>
    </message>
    <message id="addToFolder">
        <source>Add to Folder</source>
        <translation>Thêm vào thư mục</translation>
    </message>
    <message id="allFiles">
        <source>All Files</source>
        <translation>Tất cả tệp</translation>
    </message>
    <message id="allow">
        <source>Allow</source>
        <translation>Cho phép</translation>
    </message>
    <message id="anErrorHasOccurred">
        <source>An error has occurred</source>
        <translation>Đã xảy ra lỗi</translation>
    </message>
    <message id="audio">
        <source>Audio</source>
        <translation>Âm thanh</translation>
    </message>
    <message id="audioFormat">
        <source>Audio format</source>
        <translation>Định dạng âm thanh</translation>
    </message>
    <message id="audioQuality">
        <source>Audio Quality</source>
        <translation>Chất lượng âm thanh</translation>
    </message>
    <message id="browser">
        <source>Browser</source>
        <translation>Trình duyệt</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message id="cannotOpenFile">
        <source>No application opens this file</source>
        <translation>Không có ứng dụng nào mở được tệp này</translation>
    </message>
    <message id="cannotPlayFile">
        <source>This file cannot be played: %1</source>
        <translation>Không thể phát tệp này: %1</translation>
    </message>
    <message id="cannotShowFolder">
        <source>The folder cannot be shown</source>
        <translation>Không thể hiển thị thư mục</translation>
    </message>
    <message id="cantResloveMediaSource">
        <source>Can't resolve media source</source>
        <translation>Không thể xác định nguồn phương tiện</translation>
    </message>
    <message id="collections">
        <source>Collections</source>
        <translation>Bộ sưu tập</translation>
    </message>
    <message id="confirm">
        <source>Confirm</source>
        <translation>Xác nhận</translation>
    </message>
    <message id="continueLogin">
        <source>Continue</source>
        <translation>Tiếp tục</translation>
    </message>
    <message id="convertFrom">
        <source>Convert From</source>
        <translation>Chuyển đổi từ</translation>
    </message>
    <message id="convertTo">
        <source>Convert To</source>
        <translation>Chuyển đổi sang</translation>
    </message>
    <message id="copiedToClipboard">
        <source>Copied to clipboard</source>
        <translation>Đã sao chép vào bộ nhớ tạm</translation>
    </message>
    <message id="copyUrl">
        <source>Copy Url</source>
        <translation>Sao chép URL</translation>
    </message>
    <message id="createFolder">
        <source>create</source>
        <translation>Tạo</translation>
    </message>
    <message id="dark">
        <source>Dark</source>
        <translation>Tối</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Xóa</translation>
    </message>
    <message id="deleted">
        <source>Deleted</source>
        <translation>Đã xóa</translation>
    </message>
    <message id="deleteFilesToo">
        <source>Also delete its files (to the trash)</source>
        <translation>Xóa cả các tệp của thư mục (vào thùng rác)</translation>
    </message>
    <message id="deleteFolder">
        <source>Delete Folder</source>
        <translation>Xóa thư mục</translation>
    </message>
    <message id="deleteFolderMessage">
        <source>The folder and the folders inside it will be deleted. Its files stay in the library unless you tick the box below.</source>
        <translation>Thư mục và các thư mục bên trong sẽ bị xóa. Các tệp của thư mục vẫn ở trong thư viện trừ khi bạn đánh dấu ô bên dưới.</translation>
    </message>
    <message id="deny">
        <source>Deny</source>
        <translation>Từ chối</translation>
    </message>
    <message id="done">
        <source>Done</source>
        <translation>Hoàn tất</translation>
    </message>
    <message id="download">
        <source>Download</source>
        <translation>Tải xuống</translation>
    </message>
    <message id="downloadAnyVideo">
        <source>You can download any video/audio!</source>
        <translation>Bạn có thể tải xuống mọi video/âm thanh!</translation>
    </message>
    <message id="downloadFailed">
        <source>%1 could not be downloaded.</source>
        <translation>Không thể tải xuống %1.</translation>
    </message>
    <message id="downloadFormat">
        <source>Download Format</source>
        <translation>Định dạng tải xuống</translation>
    </message>
    <message id="downloadingContent">
        <source>Downloading Content</source>
        <translation>Đang tải nội dung</translation>
    </message>
    <message id="downloadNow">
        <source>Download now!!</source>
        <translation>Tải xuống ngay!!</translation>
    </message>
    <message id="downloadOptions">
        <source>Download Options</source>
        <translation>Tùy chọn tải xuống</translation>
    </message>
    <message id="downloadPath">
        <source>Download path</source>
        <translation>Đường dẫn tải xuống</translation>
    </message>
    <message id="downloadsAtOnce">
        <source>Downloads at once</source>
        <translation>Số lượt tải cùng lúc</translation>
    </message>
    <message id="downloadSaved">
        <source>Saved to %1</source>
        <translation>Đã lưu vào %1</translation>
    </message>
    <message id="downloadSettings">
        <source>Download Settings</source>
        <translation>Cài đặt tải xuống</translation>
    </message>
    <message id="downloadSuccessful">
        <source>Download successful</source>
        <translation>Tải xuống thành công</translation>
    </message>
    <message id="downloadThisContent">
        <source>Download this content</source>
        <translation>Tải xuống nội dung này</translation>
    </message>
    <message id="endOfVideo">
        <source>End of video</source>
        <translation>Cuối video</translation>
    </message>
    <message id="error">
        <source>Error</source>
        <translation>Lỗi</translation>
    </message>
    <message id="failed">
        <source>Failed</source>
        <translation>Thất bại</translation>
    </message>
    <message id="fetchTools">
        <source>Fetch</source>
        <translation>Tải về</translation>
    </message>
    <message id="fetchToolsQuestion">
        <source>Tarnwick needs a newer yt-dlp to download from most sites. Fetch it now?</source>
        <translation>Tarnwick cần bản yt-dlp mới hơn để tải xuống từ hầu hết các trang. Tải về ngay bây giờ?</translation>
    </message>
    <message id="fileCannotBeTrashed">
        <source>%1 could not be moved to the trash: %2</source>
        <translation>Không thể chuyển %1 vào thùng rác: %2</translation>
    </message>
    <message id="fileDoesNotExist">
        <source>File does not exist</source>
        <translation>Tệp không tồn tại</translation>
    </message>
    <message id="fileStaysOutside">
        <source>%1 stays on disk: it is not in the download folder.</source>
        <translation>%1 vẫn được giữ trên ổ đĩa: tệp này không nằm trong thư mục tải xuống.</translation>
    </message>
    <message id="fileStaysShared">
        <source>%1 stays on disk: another item of the library uses it.</source>
        <translation>%1 vẫn được giữ trên ổ đĩa: một mục khác trong thư viện đang dùng tệp này.</translation>
    </message>
    <message id="folderDeleted">
        <source>Folder deleted</source>
        <translation>Đã xóa thư mục</translation>
    </message>
    <message id="folderKeepsFiles">
        <source>%1 files stay on disk: they are outside the download folder, other items use them, or they could not be moved.</source>
        <translation>%1 tệp vẫn được giữ trên ổ đĩa: chúng nằm ngoài thư mục tải xuống, đang được mục khác dùng, hoặc không thể chuyển đi.</translation>
    </message>
    <message id="folderNeedsName">
        <source>A folder needs a name</source>
        <translation>Thư mục cần có tên</translation>
    </message>
    <message id="format">
        <source>Format</source>
        <translation>Định dạng</translation>
    </message>
    <message id="home">
        <source>Home</source>
        <translation>Trang chủ</translation>
    </message>
    <message id="importCookieFile">
        <source>Import a cookie file</source>
        <translation>Nhập tệp cookie</translation>
    </message>
    <message id="includeSubtitles">
        <source>Include Subtitles</source>
        <translation>Bao gồm phụ đề</translation>
    </message>
    <message id="itemsStayInLibrary">
        <source>Their items stay in the library.</source>
        <translation>Các mục của chúng vẫn ở trong thư viện.</translation>
    </message>
    <message id="itemStaysInLibrary">
        <source>The item stays in the library.</source>
        <translation>Mục này vẫn ở trong thư viện.</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>Ngôn ngữ</translation>
    </message>
    <message id="light">
        <source>Light</source>
        <translation>Sáng</translation>
    </message>
    <message id="loginNow">
        <source>Log in now</source>
        <translation>Đăng nhập ngay</translation>
    </message>
    <message id="loginReasons">
        <source>This may be due to video restrictions, private content, or IP blocking.</source>
        <translation>Điều này có thể do video bị hạn chế, nội dung riêng tư hoặc IP bị chặn.</translation>
    </message>
    <message id="loginRequired">
        <source>Login Required</source>
        <translation>Yêu cầu đăng nhập</translation>
    </message>
    <message id="loginRequiredMessage">
        <source>You need to log in to YouTube to continue downloading.</source>
        <translation>Bạn cần đăng nhập YouTube để tiếp tục tải xuống.</translation>
    </message>
    <message id="loginSuccess">
        <source>Login Success</source>
        <translation>Đăng nhập thành công</translation>
    </message>
    <message id="loginSuccessDetails">
        <source>You are now logged into your YouTube account. You can now download your favorite videos.</source>
        <translation>Bạn đã đăng nhập vào tài khoản YouTube của mình. Giờ đây bạn có thể tải xuống các video yêu thích.</translation>
    </message>
    <message id="loginSuccessMessage">
        <source>You have successfully logged in!</source>
        <translation>Bạn đã đăng nhập thành công!</translation>
    </message>
    <message id="minimizeToTrayOnClose">
        <source>Minimize To Tray On Close</source>
        <translation>Thu nhỏ xuống khay hệ thống khi đóng</translation>
    </message>
    <message id="moreSetting">
        <source>More Setting</source>
        <translation>Cài đặt khác</translation>
    </message>
    <message id="movedToTrash">
        <source>Moved to the trash</source>
        <translation>Đã chuyển vào thùng rác</translation>
    </message>
    <message id="myFiles">
        <source>MY FILES</source>
        <translation>TỆP CỦA TÔI</translation>
    </message>
    <message id="nameOfCollection">
        <source>Collection name</source>
        <translation>Tên bộ sưu tập</translation>
    </message>
    <message id="nameOfPlaylist">
        <source>Playlist name</source>
        <translation>Tên danh sách phát</translation>
    </message>
    <message id="noBrowserProfiles">
        <source>No Firefox, Chromium or Chrome profile was found on this computer.</source>
        <translation>Không tìm thấy hồ sơ Firefox, Chromium hay Chrome nào trên máy tính này.</translation>
    </message>
    <message id="noRecentDownloads">
        <source>No recent downloads</source>
        <translation>Không có tải xuống gần đây</translation>
    </message>
    <message id="notNow">
        <source>Not now</source>
        <translation>Để sau</translation>
    </message>
    <message id="notSecure">
        <source>Not secure</source>
        <translation>Không an toàn</translation>
    </message>
    <message id="notValidLink">
        <source>not a valid link</source>
        <translation>không phải liên kết hợp lệ</translation>
    </message>
    <message id="nowPlaying">
        <source>Playing now</source>
        <translation>Đang phát</translation>
    </message>
    <message id="open">
        <source>Open</source>
        <translation>Mở</translation>
    </message>
    <message id="openDownloadFolder">
        <source>Open download folder</source>
        <translation>Mở thư mục tải xuống</translation>
    </message>
    <message id="openInExternalPlayer">
        <source>Open in external player</source>
        <translation>Mở bằng trình phát bên ngoài</translation>
    </message>
    <message id="openWithAnotherApp">
        <source>Open %1 with another application?</source>
        <translation>Mở %1 bằng ứng dụng khác?</translation>
    </message>
    <message id="pageStoppedWorking">
        <source>This page stopped working.</source>
        <translation>Trang này đã ngừng hoạt động.</translation>
    </message>
    <message id="parallelFragments">
        <source>Parallel fragments</source>
        <translation>Số phân đoạn song song</translation>
    </message>
    <message id="paste">
        <source>Paste</source>
        <translation>Dán</translation>
    </message>
    <message id="paused">
        <source>Paused</source>
        <translation>Tạm dừng</translation>
    </message>
    <message id="permissionCamera">
        <source>%1 wants to use your camera.</source>
        <translation>%1 muốn dùng camera của bạn.</translation>
    </message>
    <message id="permissionCameraMicrophone">
        <source>%1 wants to use your camera and microphone.</source>
        <translation>%1 muốn dùng camera và micrô của bạn.</translation>
    </message>
    <message id="permissionLocation">
        <source>%1 wants to know your location.</source>
        <translation>%1 muốn biết vị trí của bạn.</translation>
    </message>
    <message id="permissionMicrophone">
        <source>%1 wants to use your microphone.</source>
        <translation>%1 muốn dùng micrô của bạn.</translation>
    </message>
    <message id="permissionNotifications">
        <source>%1 wants to show notifications.</source>
        <translation>%1 muốn hiển thị thông báo.</translation>
    </message>
    <message id="permissionOther">
        <source>%1 asks for a permission.</source>
        <translation>%1 yêu cầu một quyền.</translation>
    </message>
    <message id="permissionScreen">
        <source>%1 wants to see your screen.</source>
        <translation>%1 muốn xem màn hình của bạn.</translation>
    </message>
    <message id="placeHolderDownload">
        <source>Paste the video URL and choose the format to convert</source>
        <translation>Dán URL video và chọn định dạng để chuyển đổi</translation>
    </message>
    <message id="playerUnavailable">
        <source>The built-in player cannot start: %1</source>
        <translation>Không thể khởi động trình phát tích hợp: %1</translation>
    </message>
    <message id="playingList">
        <source>Playing list</source>
        <translation>Danh sách đang phát</translation>
    </message>
    <message id="playlist">
        <source>Playlist</source>
        <translation>Danh sách phát</translation>
    </message>
    <message id="popularSites">
        <source>Popular Sites</source>
        <translation>Trang web phổ biến</translation>
    </message>
    <message id="prepare">
        <source>Prepare</source>
        <translation>Đang chuẩn bị</translation>
    </message>
    <message id="processing">
        <source>Processing</source>
        <translation>Đang xử lý</translation>
    </message>
    <message id="queued">
        <source>Queued</source>
        <translation>Đang chờ</translation>
    </message>
    <message id="recentDownloaded">
        <source>Recent downloaded</source>
        <translation>Đã tải gần đây</translation>
    </message>
    <message id="recentDownloads">
        <source>Recent Downloads</source>
        <translation>Tải xuống gần đây</translation>
    </message>
    <message id="reload">
        <source>Reload</source>
        <translation>Tải lại</translation>
    </message>
    <message id="removedFromFolder">
        <source>Removed from the folder</source>
        <translation>Đã gỡ khỏi thư mục</translation>
    </message>
    <message id="removeFromFolder">
        <source>Remove from this folder</source>
        <translation>Gỡ khỏi thư mục này</translation>
    </message>
    <message id="rename">
        <source>Rename</source>
        <translation>Đổi tên</translation>
    </message>
    <message id="restored">
        <source>Restored</source>
        <translation>Đã khôi phục</translation>
    </message>
    <message id="retry">
        <source>Retry</source>
        <translation>Thử lại</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>Tìm kiếm</translation>
    </message>
    <message id="searchOrEnterUrl">
        <source>Search or enter URL</source>
        <translation>Tìm kiếm hoặc nhập URL</translation>
    </message>
    <message id="selectAll">
        <source>Select all</source>
        <translation>Chọn tất cả</translation>
    </message>
    <message id="setting">
        <source>Setting</source>
        <translation>Cài đặt</translation>
    </message>
    <message id="share">
        <source>Share</source>
        <translation>Chia sẻ</translation>
    </message>
    <message id="showFolder">
        <source>Show in Folder</source>
        <translation>Hiện trong thư mục</translation>
    </message>
    <message id="showPopup">
        <source>Show popup</source>
        <translation>Hiện cửa sổ bật lên</translation>
    </message>
    <message id="signInForDownloads">
        <source>Sign-in for downloads</source>
        <translation>Đăng nhập để tải xuống</translation>
    </message>
    <message id="signInForDownloadsHint">
        <source>If signing in inside Tarnwick does not work, use the sign-in of your own browser or a cookie file exported from it.</source>
        <translation>Nếu đăng nhập trong Tarnwick không được, hãy dùng phiên đăng nhập của trình duyệt của bạn hoặc tệp cookie xuất từ trình duyệt đó.</translation>
    </message>
    <message id="signInImported">
        <source>Downloads now use this sign-in.</source>
        <translation>Giờ đây các lượt tải xuống dùng phiên đăng nhập này.</translation>
    </message>
    <message id="signInUnavailable">
        <source>The built-in browser is not available, so signing in inside Tarnwick is not possible here. Your current cookie file stays as it is.</source>
        <translation>Trình duyệt tích hợp không khả dụng nên không thể đăng nhập bên trong Tarnwick ở đây. Tệp cookie hiện tại của bạn vẫn giữ nguyên.</translation>
    </message>
    <message id="startAfterEnd">
        <source>The start must be before the end</source>
        <translation>Thời điểm bắt đầu phải trước thời điểm kết thúc</translation>
    </message>
    <message id="startOfVideo">
        <source>Start of video</source>
        <translation>Đầu video</translation>
    </message>
    <message id="system">
        <source>SYSTEM</source>
        <translation>HỆ THỐNG</translation>
    </message>
    <message id="tarnwickVideoWillBeHere">
        <source>Tarnwick Video will be here</source>
        <translation>Video Tarnwick sẽ hiển thị ở đây</translation>
    </message>
    <message id="textConfirmCloseWindow">
        <source>Would you like to close this window?</source>
        <translation>Bạn có muốn đóng cửa sổ này không?</translation>
    </message>
    <message id="timeLeft">
        <source>%1 left</source>
        <translation>còn %1</translation>
    </message>
    <message id="total">
        <source>Total</source>
        <translation>Tổng số</translation>
    </message>
    <message id="trimVideo">
        <source>Trim Video</source>
        <translation>Cắt video</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <translation>Hoàn tác</translation>
    </message>
    <message id="update">
        <source>Update</source>
        <translation>Cập nhật</translation>
    </message>
    <message id="useBrowserSignIn">
        <source>Use the sign-in of my browser</source>
        <translation>Dùng phiên đăng nhập của trình duyệt của tôi</translation>
    </message>
    <message id="useExternalPlayer">
        <source>Use External Player</source>
        <translation>Dùng trình phát bên ngoài</translation>
    </message>
    <message id="video">
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message id="videoFormat">
        <source>Video format</source>
        <translation>Định dạng video</translation>
    </message>
    <message id="videoQuality">
        <source>Video Quality</source>
        <translation>Chất lượng video</translation>
    </message>
    <message id="viewAll">
        <source>View All</source>
        <translation>Xem tất cả</translation>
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
        <translation>Proxy của hệ thống</translation>
    </message>
    <message id="proxyNone">
        <source>No proxy</source>
        <translation>Không dùng proxy</translation>
    </message>
    <message id="proxyAddress">
        <source>Proxy address</source>
        <translation>Địa chỉ proxy</translation>
    </message>
    <message id="proxyApply">
        <source>Apply</source>
        <translation>Áp dụng</translation>
    </message>
    <message id="proxyHint">
        <source>Downloads and the browser go through this proxy (http, https or socks5).</source>
        <translation>Các bản tải xuống và trình duyệt đi qua proxy này (http, https hoặc socks5).</translation>
    </message>
    <message id="proxyPasswordKept">
        <source>The proxy password is stored separately and never shown.</source>
        <translation>Mật khẩu proxy được lưu riêng và không bao giờ hiển thị.</translation>
    </message>
    <message id="proxyErrorEmpty">
        <source>Enter the proxy's address.</source>
        <translation>Hãy nhập địa chỉ của proxy.</translation>
    </message>
    <message id="proxyErrorInvalid">
        <source>This is not a proxy address. Write it as scheme://host:port, for example http://proxy.example:8080.</source>
        <translation>Đây không phải địa chỉ proxy. Hãy viết theo dạng giao_thức://máy:cổng, ví dụ http://proxy.example:8080.</translation>
    </message>
    <message id="proxyErrorScheme">
        <source>A proxy address must start with http://, https:// or socks5:// (not %1).</source>
        <translation>Địa chỉ proxy phải bắt đầu bằng http://, https:// hoặc socks5:// (không phải %1).</translation>
    </message>
    <message id="signedInSites">
        <source>Signed-in sites</source>
        <translation>Trang đã đăng nhập</translation>
    </message>
    <message id="noSignedInSites">
        <source>No site is signed in.</source>
        <translation>Chưa đăng nhập trang nào.</translation>
    </message>
    <message id="signOut">
        <source>Sign out</source>
        <translation>Đăng xuất</translation>
    </message>
    <message id="signInSitePlaceholder">
        <source>A site or a link, e.g. example.org</source>
        <translation>Một trang hoặc liên kết, ví dụ example.org</translation>
    </message>
    <message id="signInToSite">
        <source>Sign in</source>
        <translation>Đăng nhập</translation>
    </message>
    <message id="signInNoSite">
        <source>That does not name a site.</source>
        <translation>Đó không phải là một trang web.</translation>
    </message>
    <message id="signInSiteHint">
        <source>Sign in on the page, then press Done.</source>
        <translation>Hãy đăng nhập trên trang, rồi nhấn Xong.</translation>
    </message>
    <message id="signInSiteNotYet">
        <source>Not signed in yet. Sign in on the page first.</source>
        <translation>Chưa đăng nhập. Hãy đăng nhập trên trang trước.</translation>
    </message>
    <message id="signInSiteDone">
        <source>Done</source>
        <translation>Xong</translation>
    </message>
</context>
<context>
    <name>FinishNoticesAndFailures</name>
    <message id="failureNotFound">
        <source>The video was not found: it was removed, or the link is wrong. Check the link.</source>
        <translation>Không tìm thấy video: video đã bị xóa hoặc liên kết sai. Hãy kiểm tra liên kết.</translation>
    </message>
    <message id="failurePrivate">
        <source>This video is private. Sign in with an account that may watch it, then try again.</source>
        <translation>Video này ở chế độ riêng tư. Hãy đăng nhập bằng tài khoản được phép xem rồi thử lại.</translation>
    </message>
    <message id="failureSignIn">
        <source>The site asks you to sign in or to confirm your age for this video. Sign in, then try again.</source>
        <translation>Trang web yêu cầu đăng nhập hoặc xác nhận tuổi để xem video này. Hãy đăng nhập rồi thử lại.</translation>
    </message>
    <message id="failureGeoBlocked">
        <source>This video is blocked in your country. It cannot be downloaded from here.</source>
        <translation>Video này bị chặn ở quốc gia của bạn. Không thể tải xuống từ đây.</translation>
    </message>
    <message id="failureUnsupported">
        <source>This site or link is not supported. Try the link of the video's own page.</source>
        <translation>Trang web hoặc liên kết này không được hỗ trợ. Hãy thử liên kết của chính trang video.</translation>
    </message>
    <message id="failureTooManyRequests">
        <source>The site refuses because too many requests were made. Wait a while, then try again.</source>
        <translation>Trang web từ chối vì có quá nhiều yêu cầu. Hãy đợi một lúc rồi thử lại.</translation>
    </message>
    <message id="failureNoNetwork">
        <source>The site could not be reached. Check your internet connection, then try again.</source>
        <translation>Không thể kết nối tới trang web. Hãy kiểm tra kết nối internet rồi thử lại.</translation>
    </message>
    <message id="failureDiskFull">
        <source>The disk is full. Free some space or choose another download folder, then try again.</source>
        <translation>Ổ đĩa đã đầy. Hãy giải phóng dung lượng hoặc chọn thư mục tải xuống khác rồi thử lại.</translation>
    </message>
    <message id="failureFolderNotWritable">
        <source>The download folder cannot be written to. Choose another folder in the settings.</source>
        <translation>Không thể ghi vào thư mục tải xuống. Hãy chọn thư mục khác trong phần cài đặt.</translation>
    </message>
    <message id="failureToolMissing">
        <source>A tool Tarnwick needs (yt-dlp or ffmpeg) is missing. Fetch it from the About page.</source>
        <translation>Thiếu một công cụ mà Tarnwick cần (yt-dlp hoặc ffmpeg). Hãy tải về từ trang Giới thiệu.</translation>
    </message>
    <message id="copyToolMessage">
        <source>Copy the tool's message</source>
        <translation>Sao chép thông báo của công cụ</translation>
    </message>
    <message id="noticeDownloadFinished">
        <source>Download finished</source>
        <translation>Đã tải xong</translation>
    </message>
    <message id="noticeDownloadFailed">
        <source>Download failed</source>
        <translation>Tải xuống thất bại</translation>
    </message>
    <message id="noticeDownloadsFinished">
        <source>%1 downloads finished</source>
        <translation>Đã tải xong %1 mục</translation>
    </message>
    <message id="noticeDownloadsFailedCount">
        <source>%1 of them failed</source>
        <translation>Thất bại: %1</translation>
    </message>
</context>
<context>
    <name>LinkLists</name>
    <message id="importLinks">
        <source>Import links</source>
        <translation>Nhập liên kết</translation>
    </message>
    <message id="textFiles">
        <source>Text files</source>
        <translation>Tệp văn bản</translation>
    </message>
    <message id="linkLinesRefusedTitle">
        <source>Some lines are not links</source>
        <translation>Một số dòng không phải là liên kết</translation>
    </message>
    <message id="linkLinesRefused">
        <source>These lines of %1 hold no link and were not downloaded:</source>
        <translation>Những dòng này của %1 không chứa liên kết nào và đã không được tải xuống:</translation>
    </message>
    <message id="lineNumber">
        <source>Line %1</source>
        <translation>Dòng %1</translation>
    </message>
    <message id="linkFileUnreadable">
        <source>%1 could not be read.</source>
        <translation>Không thể đọc %1.</translation>
    </message>
    <message id="closeNotice">
        <source>Close</source>
        <translation>Đóng</translation>
    </message>
    <message id="alreadyDownloaded">
        <source>Already downloaded</source>
        <translation>Đã tải xuống</translation>
    </message>
    <message id="alreadyDownloadedMessage">
        <source>“%1” is already in the library in this format.</source>
        <translation>“%1” đã có trong thư viện ở định dạng này.</translation>
    </message>
    <message id="openIt">
        <source>Open it</source>
        <translation>Mở tệp</translation>
    </message>
    <message id="downloadAgain">
        <source>Download again</source>
        <translation>Tải lại</translation>
    </message>
    <message id="skipDownloaded">
        <source>Skip what is already in the library</source>
        <translation>Bỏ qua những gì đã có trong thư viện</translation>
    </message>
</context>
<context>
    <name>MediaExtrasForm</name>
    <message id="mediaExtras">
        <source>Subtitles, cover art and speed</source>
        <translation>Phụ đề, ảnh bìa và tốc độ</translation>
    </message>
    <message id="subtitles">
        <source>Subtitles</source>
        <translation>Phụ đề</translation>
    </message>
    <message id="subtitleLanguagesPlaceholder">
        <source>Languages, e.g. en, de or all</source>
        <translation>Ngôn ngữ, ví dụ en, de hoặc all</translation>
    </message>
    <message id="subtitleLanguagesRefused">
        <source>Give language codes separated by commas, such as “en, de”, or “all”.</source>
        <translation>Hãy nhập mã ngôn ngữ cách nhau bằng dấu phẩy, ví dụ “en, de”, hoặc “all”.</translation>
    </message>
    <message id="autoSubtitles">
        <source>Automatic captions too</source>
        <translation>Cả phụ đề tự động</translation>
    </message>
    <message id="subtitlesBeside">
        <source>Save as files beside the media</source>
        <translation>Lưu thành tệp riêng bên cạnh tệp phương tiện</translation>
    </message>
    <message id="subtitleFileFormat">
        <source>Subtitle files</source>
        <translation>Tệp phụ đề</translation>
    </message>
    <message id="embedCover">
        <source>Embed the thumbnail as cover art</source>
        <translation>Nhúng hình thu nhỏ làm ảnh bìa</translation>
    </message>
    <message id="embedMetadata">
        <source>Write title, artist, date and description into the file</source>
        <translation>Ghi tiêu đề, nghệ sĩ, ngày và mô tả vào tệp</translation>
    </message>
    <message id="embedChapters">
        <source>Embed chapters</source>
        <translation>Nhúng chương</translation>
    </message>
    <message id="codecPreference">
        <source>Codecs</source>
        <translation>Codec</translation>
    </message>
    <message id="codecCompatible">
        <source>Most compatible</source>
        <translation>Tương thích nhất</translation>
    </message>
    <message id="codecBest">
        <source>Best quality</source>
        <translation>Chất lượng tốt nhất</translation>
    </message>
    <message id="codecSmall">
        <source>Smallest file</source>
        <translation>Tệp nhỏ nhất</translation>
    </message>
    <message id="sponsorBlock">
        <source>SponsorBlock</source>
        <translation>SponsorBlock</translation>
    </message>
    <message id="sponsorBlockOff">
        <source>Off</source>
        <translation>Tắt</translation>
    </message>
    <message id="sponsorBlockRemove">
        <source>Remove segments</source>
        <translation>Xóa các đoạn</translation>
    </message>
    <message id="sponsorBlockMark">
        <source>Mark as chapters</source>
        <translation>Đánh dấu thành chương</translation>
    </message>
    <message id="sponsorBlockApi">
        <source>SponsorBlock server</source>
        <translation>Máy chủ SponsorBlock</translation>
    </message>
    <message id="sponsorBlockApiPlaceholder">
        <source>Empty: the public server</source>
        <translation>Để trống: máy chủ công cộng</translation>
    </message>
    <message id="sponsorBlockApiRefused">
        <source>Give an http or https address, or leave it empty for the public server.</source>
        <translation>Hãy nhập địa chỉ http hoặc https, hoặc để trống để dùng máy chủ công cộng.</translation>
    </message>
    <message id="speedLimit">
        <source>Speed limit</source>
        <translation>Giới hạn tốc độ</translation>
    </message>
    <message id="speedLimitPlaceholder">
        <source>No limit (e.g. 500K or 2M)</source>
        <translation>Không giới hạn (ví dụ 500K hoặc 2M)</translation>
    </message>
    <message id="speedLimitRefused">
        <source>Give a speed in bytes a second, such as 500K or 2M, or leave it empty for no limit.</source>
        <translation>Hãy nhập tốc độ tính bằng byte mỗi giây, ví dụ 500K hoặc 2M, hoặc để trống nếu không giới hạn.</translation>
    </message>
    <message id="downloadAgainSetting">
        <source>Download again what is already in the library, without asking</source>
        <translation>Tải lại những gì đã có trong thư viện mà không hỏi</translation>
    </message>
    <message id="subtitlesWritten">
        <source>Subtitles: %1</source>
        <translation>Phụ đề: %1</translation>
    </message>
    <message id="loginRequiredMessageSite">
        <source>You need to sign in to %1 to continue downloading.</source>
        <translation>Bạn cần đăng nhập %1 để tiếp tục tải xuống.</translation>
    </message>
    <message id="loginSuccessDetailsSite">
        <source>You are now signed in to %1. You can now download your favorite videos.</source>
        <translation>Bạn đã đăng nhập vào %1. Giờ đây bạn có thể tải xuống các video yêu thích.</translation>
    </message>
</context>
<context>
    <name>StartupNotices</name>
    <message id="startupSettingsUnreadable">
        <source>%1. Tarnwick runs with the default settings and cannot keep changes.</source>
        <translation>%1. Tarnwick đang chạy với cài đặt mặc định và không thể lưu thay đổi.</translation>
    </message>
    <message id="startupSettingsDamaged">
        <source>The settings file was damaged. It is kept as %1, and Tarnwick started with the default settings.</source>
        <translation>Tệp cài đặt đã bị hỏng. Tệp được giữ lại dưới tên %1 và Tarnwick đã khởi động với cài đặt mặc định.</translation>
    </message>
    <message id="startupDownloadFolderUnusable">
        <source>The download folder cannot be used. %1.</source>
        <translation>Không thể dùng thư mục tải xuống. %1.</translation>
    </message>
    <message id="startupDownloadsGoToDefault">
        <source>Downloads go to %1 until you choose another folder.</source>
        <translation>Các tệp tải xuống sẽ được lưu vào %1 cho đến khi bạn chọn thư mục khác.</translation>
    </message>
    <message id="startupDefaultFolderUnusable">
        <source>The default folder cannot be used either. %1.</source>
        <translation>Thư mục mặc định cũng không dùng được. %1.</translation>
    </message>
    <message id="settingNotSaved">
        <source>%1. The change applies until Tarnwick closes.</source>
        <translation>%1. Thay đổi có hiệu lực cho đến khi đóng Tarnwick.</translation>
    </message>
</context>
<context>
    <name>RowsAndMenus</name>
    <message id="confirmDelete">
        <source>Confirm delete</source>
        <translation>Xác nhận xóa</translation>
    </message>
    <message id="deleteFileQuestion">
        <source>This file will be delete ?</source>
        <translation>Tệp này sẽ bị xóa?</translation>
    </message>
    <message id="yes">
        <source>Yes</source>
        <translation>Có</translation>
    </message>
    <message id="no">
        <source>No</source>
        <translation>Không</translation>
    </message>
</context>
</TS>
