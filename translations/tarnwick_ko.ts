<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>Tarnwick</name>
    <message id="about">
        <source>About</source>
        <translation>정보</translation>
    </message>
    <message id="addressRefused">
        <source>Tarnwick does not open %1: addresses.</source>
        <translation>Tarnwick은 %1: 주소를 열지 않습니다.</translation>
    </message>
    <message id="addToFolder">
        <source>Add to Folder</source>
        <translation>폴더에 추가</translation>
    </message>
    <message id="allFiles">
        <source>All Files</source>
        <translation>모든 파일</translation>
    </message>
    <message id="allow">
        <source>Allow</source>
        <translation>허용</translation>
    </message>
    <message id="anErrorHasOccurred">
        <source>An error has occurred</source>
        <translation>오류가 발생했습니다</translation>
    </message>
    <message id="audio">
        <source>Audio</source>
        <translation>오디오</translation>
    </message>
    <message id="audioFormat">
        <source>Audio format</source>
        <translation>오디오 형식</translation>
    </message>
    <message id="audioQuality">
        <source>Audio Quality</source>
        <translation>오디오 품질</translation>
    </message>
    <message id="browser">
        <source>Browser</source>
        <translation>브라우저</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message id="cannotOpenFile">
        <source>No application opens this file</source>
        <translation>이 파일을 여는 응용 프로그램이 없습니다</translation>
    </message>
    <message id="cannotPlayFile">
        <source>This file cannot be played: %1</source>
        <translation>이 파일을 재생할 수 없습니다: %1</translation>
    </message>
    <message id="cannotShowFolder">
        <source>The folder cannot be shown</source>
        <translation>폴더를 표시할 수 없습니다</translation>
    </message>
    <message id="cantResloveMediaSource">
        <source>Can't resolve media source</source>
        <translation>미디어 소스를 확인할 수 없습니다</translation>
    </message>
    <message id="collections">
        <source>Collections</source>
        <translation>컬렉션</translation>
    </message>
    <message id="confirm">
        <source>Confirm</source>
        <translation>확인</translation>
    </message>
    <message id="continueLogin">
        <source>Continue</source>
        <translation>계속</translation>
    </message>
    <message id="convertFrom">
        <source>Convert From</source>
        <translation>변환 원본</translation>
    </message>
    <message id="convertTo">
        <source>Convert To</source>
        <translation>변환 대상</translation>
    </message>
    <message id="copiedToClipboard">
        <source>Copied to clipboard</source>
        <translation>클립보드에 복사됨</translation>
    </message>
    <message id="copyUrl">
        <source>Copy Url</source>
        <translation>URL 복사</translation>
    </message>
    <message id="createFolder">
        <source>create</source>
        <translation>만들기</translation>
    </message>
    <message id="dark">
        <source>Dark</source>
        <translation>다크</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message id="deleted">
        <source>Deleted</source>
        <translation>삭제됨</translation>
    </message>
    <message id="deleteFilesToo">
        <source>Also delete its files (to the trash)</source>
        <translation>파일도 삭제(휴지통으로)</translation>
    </message>
    <message id="deleteFolder">
        <source>Delete Folder</source>
        <translation>폴더 삭제</translation>
    </message>
    <message id="deleteFolderMessage">
        <source>The folder and the folders inside it will be deleted. Its files stay in the library unless you tick the box below.</source>
        <translation>폴더와 그 안의 폴더가 삭제됩니다. 아래 상자를 선택하지 않으면 파일은 라이브러리에 남습니다.</translation>
    </message>
    <message id="deny">
        <source>Deny</source>
        <translation>거부</translation>
    </message>
    <message id="done">
        <source>Done</source>
        <translation>완료</translation>
    </message>
    <message id="download">
        <source>Download</source>
        <translation>다운로드</translation>
    </message>
    <message id="downloadAnyVideo">
        <source>You can download any video/audio!</source>
        <translation>모든 동영상/오디오를 다운로드할 수 있습니다!</translation>
    </message>
    <message id="downloadFailed">
        <source>%1 could not be downloaded.</source>
        <translation>%1을(를) 다운로드할 수 없습니다.</translation>
    </message>
    <message id="downloadFormat">
        <source>Download Format</source>
        <translation>다운로드 형식</translation>
    </message>
    <message id="downloadingContent">
        <source>Downloading Content</source>
        <translation>콘텐츠 다운로드 중</translation>
    </message>
    <message id="downloadNow">
        <source>Download now!!</source>
        <translation>지금 다운로드!!</translation>
    </message>
    <message id="downloadOptions">
        <source>Download Options</source>
        <translation>다운로드 옵션</translation>
    </message>
    <message id="downloadPath">
        <source>Download path</source>
        <translation>다운로드 경로</translation>
    </message>
    <message id="downloadsAtOnce">
        <source>Downloads at once</source>
        <translation>동시 다운로드 수</translation>
    </message>
    <message id="downloadSaved">
        <source>Saved to %1</source>
        <translation>%1에 저장됨</translation>
    </message>
    <message id="downloadSettings">
        <source>Download Settings</source>
        <translation>다운로드 설정</translation>
    </message>
    <message id="downloadSuccessful">
        <source>Download successful</source>
        <translation>다운로드 성공</translation>
    </message>
    <message id="downloadThisContent">
        <source>Download this content</source>
        <translation>이 콘텐츠 다운로드</translation>
    </message>
    <message id="endOfVideo">
        <source>End of video</source>
        <translation>동영상 끝</translation>
    </message>
    <message id="error">
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message id="failed">
        <source>Failed</source>
        <translation>실패</translation>
    </message>
    <message id="fetchTools">
        <source>Fetch</source>
        <translation>가져오기</translation>
    </message>
    <message id="fetchToolsQuestion">
        <source>Tarnwick needs a newer yt-dlp to download from most sites. Fetch it now?</source>
        <translation>대부분의 사이트에서 다운로드하려면 Tarnwick에 최신 yt-dlp가 필요합니다. 지금 가져올까요?</translation>
    </message>
    <message id="fileCannotBeTrashed">
        <source>%1 could not be moved to the trash: %2</source>
        <translation>%1 파일을 휴지통으로 이동하지 못했습니다: %2</translation>
    </message>
    <message id="fileDoesNotExist">
        <source>File does not exist</source>
        <translation>파일이 존재하지 않습니다</translation>
    </message>
    <message id="fileStaysOutside">
        <source>%1 stays on disk: it is not in the download folder.</source>
        <translation>%1 파일은 디스크에 남습니다: 다운로드 폴더 안에 있지 않습니다.</translation>
    </message>
    <message id="fileStaysShared">
        <source>%1 stays on disk: another item of the library uses it.</source>
        <translation>%1 파일은 디스크에 남습니다: 라이브러리의 다른 항목이 사용 중입니다.</translation>
    </message>
    <message id="folderDeleted">
        <source>Folder deleted</source>
        <translation>폴더가 삭제됨</translation>
    </message>
    <message id="folderKeepsFiles">
        <source>%1 files stay on disk: they are outside the download folder, other items use them, or they could not be moved.</source>
        <translation>파일 %1개는 디스크에 남습니다: 다운로드 폴더 밖에 있거나, 다른 항목이 사용 중이거나, 이동하지 못했습니다.</translation>
    </message>
    <message id="folderNeedsName">
        <source>A folder needs a name</source>
        <translation>폴더 이름이 필요합니다</translation>
    </message>
    <message id="format">
        <source>Format</source>
        <translation>형식</translation>
    </message>
    <message id="home">
        <source>Home</source>
        <translation>홈</translation>
    </message>
    <message id="importCookieFile">
        <source>Import a cookie file</source>
        <translation>쿠키 파일 가져오기</translation>
    </message>
    <message id="includeSubtitles">
        <source>Include Subtitles</source>
        <translation>자막 포함</translation>
    </message>
    <message id="itemsStayInLibrary">
        <source>Their items stay in the library.</source>
        <translation>해당 항목은 라이브러리에 남습니다.</translation>
    </message>
    <message id="itemStaysInLibrary">
        <source>The item stays in the library.</source>
        <translation>항목은 라이브러리에 남습니다.</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message id="light">
        <source>Light</source>
        <translation>라이트</translation>
    </message>
    <message id="loginNow">
        <source>Log in now</source>
        <translation>지금 로그인</translation>
    </message>
    <message id="loginReasons">
        <source>This may be due to video restrictions, private content, or IP blocking.</source>
        <translation>동영상 제한, 비공개 콘텐츠 또는 IP 차단 때문일 수 있습니다.</translation>
    </message>
    <message id="loginRequired">
        <source>Login Required</source>
        <translation>로그인 필요</translation>
    </message>
    <message id="loginRequiredMessage">
        <source>You need to log in to YouTube to continue downloading.</source>
        <translation>다운로드를 계속하려면 YouTube에 로그인해야 합니다.</translation>
    </message>
    <message id="loginSuccess">
        <source>Login Success</source>
        <translation>로그인 성공</translation>
    </message>
    <message id="loginSuccessDetails">
        <source>You are now logged into your YouTube account. You can now download your favorite videos.</source>
        <translation>이제 YouTube 계정에 로그인되었습니다. 좋아하는 동영상을 다운로드할 수 있습니다.</translation>
    </message>
    <message id="loginSuccessMessage">
        <source>You have successfully logged in!</source>
        <translation>로그인되었습니다!</translation>
    </message>
    <message id="minimizeToTrayOnClose">
        <source>Minimize To Tray On Close</source>
        <translation>닫을 때 트레이로 최소화</translation>
    </message>
    <message id="moreSetting">
        <source>More Setting</source>
        <translation>추가 설정</translation>
    </message>
    <message id="movedToTrash">
        <source>Moved to the trash</source>
        <translation>휴지통으로 이동됨</translation>
    </message>
    <message id="myFiles">
        <source>MY FILES</source>
        <translation>내 파일</translation>
    </message>
    <message id="nameOfCollection">
        <source>Collection name</source>
        <translation>컬렉션 이름</translation>
    </message>
    <message id="nameOfPlaylist">
        <source>Playlist name</source>
        <translation>재생목록 이름</translation>
    </message>
    <message id="noBrowserProfiles">
        <source>No Firefox, Chromium or Chrome profile was found on this computer.</source>
        <translation>이 컴퓨터에서 Firefox, Chromium 또는 Chrome 프로필을 찾을 수 없습니다.</translation>
    </message>
    <message id="noRecentDownloads">
        <source>No recent downloads</source>
        <translation>최근 다운로드 없음</translation>
    </message>
    <message id="notNow">
        <source>Not now</source>
        <translation>나중에</translation>
    </message>
    <message id="notSecure">
        <source>Not secure</source>
        <translation>주의 요함</translation>
    </message>
    <message id="notValidLink">
        <source>not a valid link</source>
        <translation>올바른 링크가 아닙니다</translation>
    </message>
    <message id="nowPlaying">
        <source>Playing now</source>
        <translation>지금 재생 중</translation>
    </message>
    <message id="open">
        <source>Open</source>
        <translation>열기</translation>
    </message>
    <message id="openDownloadFolder">
        <source>Open download folder</source>
        <translation>다운로드 폴더 열기</translation>
    </message>
    <message id="openInExternalPlayer">
        <source>Open in external player</source>
        <translation>외부 플레이어에서 열기</translation>
    </message>
    <message id="openWithAnotherApp">
        <source>Open %1 with another application?</source>
        <translation>%1을(를) 다른 애플리케이션으로 여시겠습니까?</translation>
    </message>
    <message id="pageStoppedWorking">
        <source>This page stopped working.</source>
        <translation>이 페이지가 작동을 멈췄습니다.</translation>
    </message>
    <message id="parallelFragments">
        <source>Parallel fragments</source>
        <translation>병렬 조각 수</translation>
    </message>
    <message id="paste">
        <source>Paste</source>
        <translation>붙여넣기</translation>
    </message>
    <message id="paused">
        <source>Paused</source>
        <translation>일시 중지됨</translation>
    </message>
    <message id="permissionCamera">
        <source>%1 wants to use your camera.</source>
        <translation>%1에서 카메라를 사용하려고 합니다.</translation>
    </message>
    <message id="permissionCameraMicrophone">
        <source>%1 wants to use your camera and microphone.</source>
        <translation>%1에서 카메라와 마이크를 사용하려고 합니다.</translation>
    </message>
    <message id="permissionLocation">
        <source>%1 wants to know your location.</source>
        <translation>%1에서 위치 정보를 알고 싶어 합니다.</translation>
    </message>
    <message id="permissionMicrophone">
        <source>%1 wants to use your microphone.</source>
        <translation>%1에서 마이크를 사용하려고 합니다.</translation>
    </message>
    <message id="permissionNotifications">
        <source>%1 wants to show notifications.</source>
        <translation>%1에서 알림을 표시하려고 합니다.</translation>
    </message>
    <message id="permissionOther">
        <source>%1 asks for a permission.</source>
        <translation>%1에서 권한을 요청합니다.</translation>
    </message>
    <message id="permissionScreen">
        <source>%1 wants to see your screen.</source>
        <translation>%1에서 화면을 보려고 합니다.</translation>
    </message>
    <message id="placeHolderDownload">
        <source>Paste the video URL and choose the format to convert</source>
        <translation>동영상 URL을 붙여넣고 변환할 형식을 선택하세요</translation>
    </message>
    <message id="playerUnavailable">
        <source>The built-in player cannot start: %1</source>
        <translation>내장 플레이어를 시작할 수 없습니다: %1</translation>
    </message>
    <message id="playingList">
        <source>Playing list</source>
        <translation>재생 대기열</translation>
    </message>
    <message id="playlist">
        <source>Playlist</source>
        <translation>재생목록</translation>
    </message>
    <message id="popularSites">
        <source>Popular Sites</source>
        <translation>인기 사이트</translation>
    </message>
    <message id="prepare">
        <source>Prepare</source>
        <translation>준비 중</translation>
    </message>
    <message id="processing">
        <source>Processing</source>
        <translation>처리 중</translation>
    </message>
    <message id="queued">
        <source>Queued</source>
        <translation>대기 중</translation>
    </message>
    <message id="recentDownloaded">
        <source>Recent downloaded</source>
        <translation>최근 다운로드한 항목</translation>
    </message>
    <message id="recentDownloads">
        <source>Recent Downloads</source>
        <translation>최근 다운로드</translation>
    </message>
    <message id="reload">
        <source>Reload</source>
        <translation>새로고침</translation>
    </message>
    <message id="removedFromFolder">
        <source>Removed from the folder</source>
        <translation>폴더에서 제거됨</translation>
    </message>
    <message id="removeFromFolder">
        <source>Remove from this folder</source>
        <translation>이 폴더에서 제거</translation>
    </message>
    <message id="rename">
        <source>Rename</source>
        <translation>이름 바꾸기</translation>
    </message>
    <message id="restored">
        <source>Restored</source>
        <translation>복원됨</translation>
    </message>
    <message id="retry">
        <source>Retry</source>
        <translation>다시 시도</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>검색</translation>
    </message>
    <message id="searchOrEnterUrl">
        <source>Search or enter URL</source>
        <translation>검색 또는 URL 입력</translation>
    </message>
    <message id="selectAll">
        <source>Select all</source>
        <translation>모두 선택</translation>
    </message>
    <message id="setting">
        <source>Setting</source>
        <translation>설정</translation>
    </message>
    <message id="share">
        <source>Share</source>
        <translation>공유</translation>
    </message>
    <message id="showFolder">
        <source>Show in Folder</source>
        <translation>폴더에서 보기</translation>
    </message>
    <message id="showPopup">
        <source>Show popup</source>
        <translation>팝업 표시</translation>
    </message>
    <message id="signInForDownloads">
        <source>Sign-in for downloads</source>
        <translation>다운로드용 로그인</translation>
    </message>
    <message id="signInForDownloadsHint">
        <source>If signing in inside Tarnwick does not work, use the sign-in of your own browser or a cookie file exported from it.</source>
        <translation>Tarnwick 안에서 로그인이 되지 않으면, 사용 중인 브라우저의 로그인이나 그 브라우저에서 내보낸 쿠키 파일을 사용하세요.</translation>
    </message>
    <message id="signInImported">
        <source>Downloads now use this sign-in.</source>
        <translation>이제 다운로드에 이 로그인이 사용됩니다.</translation>
    </message>
    <message id="signInUnavailable">
        <source>The built-in browser is not available, so signing in inside Tarnwick is not possible here. Your current cookie file stays as it is.</source>
        <translation>내장 브라우저를 사용할 수 없어 여기서는 Tarnwick 안에서 로그인할 수 없습니다. 현재 쿠키 파일은 그대로 유지됩니다.</translation>
    </message>
    <message id="startAfterEnd">
        <source>The start must be before the end</source>
        <translation>시작은 끝보다 앞서야 합니다</translation>
    </message>
    <message id="startOfVideo">
        <source>Start of video</source>
        <translation>동영상 시작</translation>
    </message>
    <message id="system">
        <source>SYSTEM</source>
        <translation>시스템</translation>
    </message>
    <message id="tarnwickVideoWillBeHere">
        <source>Tarnwick Video will be here</source>
        <translation>여기에 Tarnwick 동영상이 표시됩니다</translation>
    </message>
    <message id="textConfirmCloseWindow">
        <source>Would you like to close this window?</source>
        <translation>이 창을 닫으시겠습니까?</translation>
    </message>
    <message id="timeLeft">
        <source>%1 left</source>
        <translation>%1 남음</translation>
    </message>
    <message id="total">
        <source>Total</source>
        <translation>전체</translation>
    </message>
    <message id="trimVideo">
        <source>Trim Video</source>
        <translation>동영상 자르기</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <translation>실행 취소</translation>
    </message>
    <message id="update">
        <source>Update</source>
        <translation>업데이트</translation>
    </message>
    <message id="useBrowserSignIn">
        <source>Use the sign-in of my browser</source>
        <translation>내 브라우저의 로그인 사용</translation>
    </message>
    <message id="useExternalPlayer">
        <source>Use External Player</source>
        <translation>외부 플레이어 사용</translation>
    </message>
    <message id="video">
        <source>Video</source>
        <translation>동영상</translation>
    </message>
    <message id="videoFormat">
        <source>Video format</source>
        <translation>동영상 형식</translation>
    </message>
    <message id="videoQuality">
        <source>Video Quality</source>
        <translation>동영상 품질</translation>
    </message>
    <message id="viewAll">
        <source>View All</source>
        <translation>모두 보기</translation>
    </message>
</context>
<context>
    <name>Network</name>
    <message id="proxy">
        <source>Proxy</source>
        <translation>프록시</translation>
    </message>
    <message id="proxySystem">
        <source>System proxy</source>
        <translation>시스템 프록시</translation>
    </message>
    <message id="proxyNone">
        <source>No proxy</source>
        <translation>프록시 없음</translation>
    </message>
    <message id="proxyAddress">
        <source>Proxy address</source>
        <translation>프록시 주소</translation>
    </message>
    <message id="proxyApply">
        <source>Apply</source>
        <translation>적용</translation>
    </message>
    <message id="proxyHint">
        <source>Downloads and the browser go through this proxy (http, https or socks5).</source>
        <translation>다운로드와 브라우저가 이 프록시를 거칩니다(http, https 또는 socks5).</translation>
    </message>
    <message id="proxyPasswordKept">
        <source>The proxy password is stored separately and never shown.</source>
        <translation>프록시 비밀번호는 따로 저장되며 절대 표시되지 않습니다.</translation>
    </message>
    <message id="proxyErrorEmpty">
        <source>Enter the proxy's address.</source>
        <translation>프록시 주소를 입력하세요.</translation>
    </message>
    <message id="proxyErrorInvalid">
        <source>This is not a proxy address. Write it as scheme://host:port, for example http://proxy.example:8080.</source>
        <translation>프록시 주소가 아닙니다. scheme://host:port 형식으로 쓰세요. 예: http://proxy.example:8080</translation>
    </message>
    <message id="proxyErrorScheme">
        <source>A proxy address must start with http://, https:// or socks5:// (not %1).</source>
        <translation>프록시 주소는 http://, https:// 또는 socks5://로 시작해야 합니다(%1 아님).</translation>
    </message>
    <message id="signedInSites">
        <source>Signed-in sites</source>
        <translation>로그인한 사이트</translation>
    </message>
    <message id="noSignedInSites">
        <source>No site is signed in.</source>
        <translation>로그인한 사이트가 없습니다.</translation>
    </message>
    <message id="signOut">
        <source>Sign out</source>
        <translation>로그아웃</translation>
    </message>
    <message id="signInSitePlaceholder">
        <source>A site or a link, e.g. example.org</source>
        <translation>사이트 또는 링크, 예: example.org</translation>
    </message>
    <message id="signInToSite">
        <source>Sign in</source>
        <translation>로그인</translation>
    </message>
    <message id="signInNoSite">
        <source>That does not name a site.</source>
        <translation>사이트를 가리키지 않습니다.</translation>
    </message>
    <message id="signInSiteHint">
        <source>Sign in on the page, then press Done.</source>
        <translation>페이지에서 로그인한 다음 완료를 누르세요.</translation>
    </message>
    <message id="signInSiteNotYet">
        <source>Not signed in yet. Sign in on the page first.</source>
        <translation>아직 로그인하지 않았습니다. 먼저 페이지에서 로그인하세요.</translation>
    </message>
    <message id="signInSiteDone">
        <source>Done</source>
        <translation>완료</translation>
    </message>
</context>
<context>
    <name>FinishNoticesAndFailures</name>
    <message id="failureNotFound">
        <source>The video was not found: it was removed, or the link is wrong. Check the link.</source>
        <translation>동영상을 찾을 수 없습니다. 삭제되었거나 링크가 잘못되었습니다. 링크를 확인하세요.</translation>
    </message>
    <message id="failurePrivate">
        <source>This video is private. Sign in with an account that may watch it, then try again.</source>
        <translation>비공개 동영상입니다. 시청 권한이 있는 계정으로 로그인한 뒤 다시 시도하세요.</translation>
    </message>
    <message id="failureSignIn">
        <source>The site asks you to sign in or to confirm your age for this video. Sign in, then try again.</source>
        <translation>사이트에서 이 동영상을 보려면 로그인하거나 나이를 확인하라고 요구합니다. 로그인한 뒤 다시 시도하세요.</translation>
    </message>
    <message id="failureGeoBlocked">
        <source>This video is blocked in your country. It cannot be downloaded from here.</source>
        <translation>이 동영상은 사용자의 국가에서 차단되었습니다. 여기에서는 다운로드할 수 없습니다.</translation>
    </message>
    <message id="failureUnsupported">
        <source>This site or link is not supported. Try the link of the video's own page.</source>
        <translation>지원하지 않는 사이트 또는 링크입니다. 동영상 자체 페이지의 링크를 사용해 보세요.</translation>
    </message>
    <message id="failureTooManyRequests">
        <source>The site refuses because too many requests were made. Wait a while, then try again.</source>
        <translation>요청이 너무 많아 사이트에서 거부했습니다. 잠시 기다린 뒤 다시 시도하세요.</translation>
    </message>
    <message id="failureNoNetwork">
        <source>The site could not be reached. Check your internet connection, then try again.</source>
        <translation>사이트에 연결할 수 없습니다. 인터넷 연결을 확인한 뒤 다시 시도하세요.</translation>
    </message>
    <message id="failureDiskFull">
        <source>The disk is full. Free some space or choose another download folder, then try again.</source>
        <translation>디스크가 가득 찼습니다. 공간을 확보하거나 다른 다운로드 폴더를 선택한 뒤 다시 시도하세요.</translation>
    </message>
    <message id="failureFolderNotWritable">
        <source>The download folder cannot be written to. Choose another folder in the settings.</source>
        <translation>다운로드 폴더에 쓸 수 없습니다. 설정에서 다른 폴더를 선택하세요.</translation>
    </message>
    <message id="failureToolMissing">
        <source>A tool Tarnwick needs (yt-dlp or ffmpeg) is missing. Fetch it from the About page.</source>
        <translation>Tarnwick에 필요한 도구(yt-dlp 또는 ffmpeg)가 없습니다. 정보 페이지에서 받으세요.</translation>
    </message>
    <message id="copyToolMessage">
        <source>Copy the tool's message</source>
        <translation>도구 메시지 복사</translation>
    </message>
    <message id="noticeDownloadFinished">
        <source>Download finished</source>
        <translation>다운로드 완료</translation>
    </message>
    <message id="noticeDownloadFailed">
        <source>Download failed</source>
        <translation>다운로드 실패</translation>
    </message>
    <message id="noticeDownloadsFinished">
        <source>%1 downloads finished</source>
        <translation>다운로드 %1개 완료</translation>
    </message>
    <message id="noticeDownloadsFailedCount">
        <source>%1 of them failed</source>
        <translation>그중 %1개 실패</translation>
    </message>
</context>
<context>
    <name>LinkLists</name>
    <message id="importLinks">
        <source>Import links</source>
        <translation>링크 가져오기</translation>
    </message>
    <message id="textFiles">
        <source>Text files</source>
        <translation>텍스트 파일</translation>
    </message>
    <message id="linkLinesRefusedTitle">
        <source>Some lines are not links</source>
        <translation>링크가 아닌 줄이 있습니다</translation>
    </message>
    <message id="linkLinesRefused">
        <source>These lines of %1 hold no link and were not downloaded:</source>
        <translation>%1의 다음 줄에는 링크가 없어 다운로드하지 않았습니다:</translation>
    </message>
    <message id="lineNumber">
        <source>Line %1</source>
        <translation>%1번째 줄</translation>
    </message>
    <message id="linkFileUnreadable">
        <source>%1 could not be read.</source>
        <translation>%1을(를) 읽을 수 없습니다.</translation>
    </message>
    <message id="closeNotice">
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message id="alreadyDownloaded">
        <source>Already downloaded</source>
        <translation>이미 다운로드됨</translation>
    </message>
    <message id="alreadyDownloadedMessage">
        <source>“%1” is already in the library in this format.</source>
        <translation>“%1”은(는) 이 형식으로 이미 라이브러리에 있습니다.</translation>
    </message>
    <message id="openIt">
        <source>Open it</source>
        <translation>열기</translation>
    </message>
    <message id="downloadAgain">
        <source>Download again</source>
        <translation>다시 다운로드</translation>
    </message>
    <message id="skipDownloaded">
        <source>Skip what is already in the library</source>
        <translation>라이브러리에 이미 있는 항목 건너뛰기</translation>
    </message>
</context>
<context>
    <name>MediaExtrasForm</name>
    <message id="mediaExtras">
        <source>Subtitles, cover art and speed</source>
        <translation>자막, 커버 아트 및 속도</translation>
    </message>
    <message id="subtitles">
        <source>Subtitles</source>
        <translation>자막</translation>
    </message>
    <message id="subtitleLanguagesPlaceholder">
        <source>Languages, e.g. en, de or all</source>
        <translation>언어, 예: en, de 또는 all</translation>
    </message>
    <message id="subtitleLanguagesRefused">
        <source>Give language codes separated by commas, such as “en, de”, or “all”.</source>
        <translation>언어 코드를 쉼표로 구분해 입력하세요. 예: “en, de” 또는 “all”.</translation>
    </message>
    <message id="autoSubtitles">
        <source>Automatic captions too</source>
        <translation>자동 생성 자막도 포함</translation>
    </message>
    <message id="subtitlesBeside">
        <source>Save as files beside the media</source>
        <translation>미디어 옆에 별도 파일로 저장</translation>
    </message>
    <message id="subtitleFileFormat">
        <source>Subtitle files</source>
        <translation>자막 파일</translation>
    </message>
    <message id="embedCover">
        <source>Embed the thumbnail as cover art</source>
        <translation>썸네일을 커버 아트로 삽입</translation>
    </message>
    <message id="embedMetadata">
        <source>Write title, artist, date and description into the file</source>
        <translation>제목, 아티스트, 날짜, 설명을 파일에 기록</translation>
    </message>
    <message id="embedChapters">
        <source>Embed chapters</source>
        <translation>챕터 삽입</translation>
    </message>
    <message id="codecPreference">
        <source>Codecs</source>
        <translation>코덱</translation>
    </message>
    <message id="codecCompatible">
        <source>Most compatible</source>
        <translation>호환성 우선</translation>
    </message>
    <message id="codecBest">
        <source>Best quality</source>
        <translation>최고 품질</translation>
    </message>
    <message id="codecSmall">
        <source>Smallest file</source>
        <translation>가장 작은 파일</translation>
    </message>
    <message id="sponsorBlock">
        <source>SponsorBlock</source>
        <translation>SponsorBlock</translation>
    </message>
    <message id="sponsorBlockOff">
        <source>Off</source>
        <translation>끄기</translation>
    </message>
    <message id="sponsorBlockRemove">
        <source>Remove segments</source>
        <translation>구간 제거</translation>
    </message>
    <message id="sponsorBlockMark">
        <source>Mark as chapters</source>
        <translation>챕터로 표시</translation>
    </message>
    <message id="sponsorBlockApi">
        <source>SponsorBlock server</source>
        <translation>SponsorBlock 서버</translation>
    </message>
    <message id="sponsorBlockApiPlaceholder">
        <source>Empty: the public server</source>
        <translation>비워 두면 공개 서버 사용</translation>
    </message>
    <message id="sponsorBlockApiRefused">
        <source>Give an http or https address, or leave it empty for the public server.</source>
        <translation>http 또는 https 주소를 입력하거나, 공개 서버를 사용하려면 비워 두세요.</translation>
    </message>
    <message id="speedLimit">
        <source>Speed limit</source>
        <translation>속도 제한</translation>
    </message>
    <message id="speedLimitPlaceholder">
        <source>No limit (e.g. 500K or 2M)</source>
        <translation>제한 없음(예: 500K 또는 2M)</translation>
    </message>
    <message id="speedLimitRefused">
        <source>Give a speed in bytes a second, such as 500K or 2M, or leave it empty for no limit.</source>
        <translation>속도를 초당 바이트 단위로 입력하세요(예: 500K 또는 2M). 제한하지 않으려면 비워 두세요.</translation>
    </message>
    <message id="downloadAgainSetting">
        <source>Download again what is already in the library, without asking</source>
        <translation>라이브러리에 이미 있는 항목도 묻지 않고 다시 다운로드</translation>
    </message>
    <message id="subtitlesWritten">
        <source>Subtitles: %1</source>
        <translation>자막: %1</translation>
    </message>
    <message id="loginRequiredMessageSite">
        <source>You need to sign in to %1 to continue downloading.</source>
        <translation>다운로드를 계속하려면 %1에 로그인해야 합니다.</translation>
    </message>
    <message id="loginSuccessDetailsSite">
        <source>You are now signed in to %1. You can now download your favorite videos.</source>
        <translation>이제 %1에 로그인되었습니다. 좋아하는 동영상을 다운로드할 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>StartupNotices</name>
    <message id="startupSettingsUnreadable">
        <source>%1. Tarnwick runs with the default settings and cannot keep changes.</source>
        <translation>%1. Tarnwick이 기본 설정으로 실행 중이며 변경 사항을 저장할 수 없습니다.</translation>
    </message>
    <message id="startupSettingsDamaged">
        <source>The settings file was damaged. It is kept as %1, and Tarnwick started with the default settings.</source>
        <translation>설정 파일이 손상되었습니다. %1(으)로 보관했으며 Tarnwick은 기본 설정으로 시작했습니다.</translation>
    </message>
    <message id="startupDownloadFolderUnusable">
        <source>The download folder cannot be used. %1.</source>
        <translation>다운로드 폴더를 사용할 수 없습니다. %1.</translation>
    </message>
    <message id="startupDownloadsGoToDefault">
        <source>Downloads go to %1 until you choose another folder.</source>
        <translation>다른 폴더를 선택할 때까지 다운로드는 %1에 저장됩니다.</translation>
    </message>
    <message id="startupDefaultFolderUnusable">
        <source>The default folder cannot be used either. %1.</source>
        <translation>기본 폴더도 사용할 수 없습니다. %1.</translation>
    </message>
    <message id="settingNotSaved">
        <source>%1. The change applies until Tarnwick closes.</source>
        <translation>%1. 이 변경 사항은 Tarnwick을 닫을 때까지 적용됩니다.</translation>
    </message>
</context>
<context>
    <name>RowsAndMenus</name>
    <message id="confirmDelete">
        <source>Confirm delete</source>
        <translation>삭제 확인</translation>
    </message>
    <message id="deleteFileQuestion">
        <source>This file will be delete ?</source>
        <translation>이 파일을 삭제하시겠습니까?</translation>
    </message>
    <message id="yes">
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message id="no">
        <source>No</source>
        <translation>아니요</translation>
    </message>
</context>
</TS>
