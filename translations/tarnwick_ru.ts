<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>Tarnwick</name>
    <message id="about">
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message id="addressRefused">
        <source>Tarnwick does not open %1: addresses.</source>
        <translation>Tarnwick не открывает адреса %1:.</translation>
    </message>
    <message id="addToFolder">
        <source>Add to Folder</source>
        <translation>Добавить в папку</translation>
    </message>
    <message id="allFiles">
        <source>All Files</source>
        <translation>Все файлы</translation>
    </message>
    <message id="allow">
        <source>Allow</source>
        <translation>Разрешить</translation>
    </message>
    <message id="anErrorHasOccurred">
        <source>An error has occurred</source>
        <translation>Произошла ошибка</translation>
    </message>
    <message id="audio">
        <source>Audio</source>
        <translation>Аудио</translation>
    </message>
    <message id="audioFormat">
        <source>Audio format</source>
        <translation>Формат аудио</translation>
    </message>
    <message id="audioQuality">
        <source>Audio Quality</source>
        <translation>Качество аудио</translation>
    </message>
    <message id="browser">
        <source>Browser</source>
        <translation>Браузер</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message id="cannotOpenFile">
        <source>No application opens this file</source>
        <translation>Нет приложения, которое открывает этот файл</translation>
    </message>
    <message id="cannotPlayFile">
        <source>This file cannot be played: %1</source>
        <translation>Не удаётся воспроизвести этот файл: %1</translation>
    </message>
    <message id="cannotShowFolder">
        <source>The folder cannot be shown</source>
        <translation>Не удаётся показать папку</translation>
    </message>
    <message id="cantResloveMediaSource">
        <source>Can't resolve media source</source>
        <translation>Не удаётся определить источник медиа</translation>
    </message>
    <message id="collections">
        <source>Collections</source>
        <translation>Коллекции</translation>
    </message>
    <message id="confirm">
        <source>Confirm</source>
        <translation>Подтвердить</translation>
    </message>
    <message id="continueLogin">
        <source>Continue</source>
        <translation>Продолжить</translation>
    </message>
    <message id="convertFrom">
        <source>Convert From</source>
        <translation>Конвертировать из</translation>
    </message>
    <message id="convertTo">
        <source>Convert To</source>
        <translation>Конвертировать в</translation>
    </message>
    <message id="copiedToClipboard">
        <source>Copied to clipboard</source>
        <translation>Скопировано в буфер обмена</translation>
    </message>
    <message id="copyUrl">
        <source>Copy Url</source>
        <translation>Копировать URL</translation>
    </message>
    <message id="createFolder">
        <source>create</source>
        <translation>Создать</translation>
    </message>
    <message id="dark">
        <source>Dark</source>
        <translation>Тёмная</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message id="deleted">
        <source>Deleted</source>
        <translation>Удалено</translation>
    </message>
    <message id="deleteFilesToo">
        <source>Also delete its files (to the trash)</source>
        <translation>Также удалить её файлы (в корзину)</translation>
    </message>
    <message id="deleteFolder">
        <source>Delete Folder</source>
        <translation>Удалить папку</translation>
    </message>
    <message id="deleteFolderMessage">
        <source>The folder and the folders inside it will be deleted. Its files stay in the library unless you tick the box below.</source>
        <translation>Папка и вложенные в неё папки будут удалены. Её файлы останутся в библиотеке, если вы не отметите флажок ниже.</translation>
    </message>
    <message id="deny">
        <source>Deny</source>
        <translation>Запретить</translation>
    </message>
    <message id="done">
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message id="download">
        <source>Download</source>
        <translation>Скачать</translation>
    </message>
    <message id="downloadAnyVideo">
        <source>You can download any video/audio!</source>
        <translation>Вы можете скачать любое видео/аудио!</translation>
    </message>
    <message id="downloadFailed">
        <source>%1 could not be downloaded.</source>
        <translation>Не удалось скачать %1.</translation>
    </message>
    <message id="downloadFormat">
        <source>Download Format</source>
        <translation>Формат загрузки</translation>
    </message>
    <message id="downloadingContent">
        <source>Downloading Content</source>
        <translation>Загрузка контента</translation>
    </message>
    <message id="downloadNow">
        <source>Download now!!</source>
        <translation>Скачать сейчас!!</translation>
    </message>
    <message id="downloadOptions">
        <source>Download Options</source>
        <translation>Параметры загрузки</translation>
    </message>
    <message id="downloadPath">
        <source>Download path</source>
        <translation>Путь загрузки</translation>
    </message>
    <message id="downloadsAtOnce">
        <source>Downloads at once</source>
        <translation>Одновременных загрузок</translation>
    </message>
    <message id="downloadSaved">
        <source>Saved to %1</source>
        <translation>Сохранено в %1</translation>
    </message>
    <message id="downloadSettings">
        <source>Download Settings</source>
        <translation>Настройки загрузки</translation>
    </message>
    <message id="downloadSuccessful">
        <source>Download successful</source>
        <translation>Загрузка завершена</translation>
    </message>
    <message id="downloadThisContent">
        <source>Download this content</source>
        <translation>Скачать этот контент</translation>
    </message>
    <message id="endOfVideo">
        <source>End of video</source>
        <translation>Конец видео</translation>
    </message>
    <message id="error">
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message id="failed">
        <source>Failed</source>
        <translation>Не удалось</translation>
    </message>
    <message id="fetchTools">
        <source>Fetch</source>
        <translation>Загрузить</translation>
    </message>
    <message id="fetchToolsQuestion">
        <source>Tarnwick needs a newer yt-dlp to download from most sites. Fetch it now?</source>
        <translation>Tarnwick нужна более новая версия yt-dlp, чтобы скачивать с большинства сайтов. Загрузить её сейчас?</translation>
    </message>
    <message id="fileCannotBeTrashed">
        <source>%1 could not be moved to the trash: %2</source>
        <translation>Не удалось переместить %1 в корзину: %2</translation>
    </message>
    <message id="fileDoesNotExist">
        <source>File does not exist</source>
        <translation>Файл не существует</translation>
    </message>
    <message id="fileStaysOutside">
        <source>%1 stays on disk: it is not in the download folder.</source>
        <translation>%1 остаётся на диске: файл находится не в папке загрузок.</translation>
    </message>
    <message id="fileStaysShared">
        <source>%1 stays on disk: another item of the library uses it.</source>
        <translation>%1 остаётся на диске: его использует другой элемент библиотеки.</translation>
    </message>
    <message id="folderDeleted">
        <source>Folder deleted</source>
        <translation>Папка удалена</translation>
    </message>
    <message id="folderKeepsFiles">
        <source>%1 files stay on disk: they are outside the download folder, other items use them, or they could not be moved.</source>
        <translation>Файлы (%1) остаются на диске: они находятся вне папки загрузок, их используют другие элементы или их не удалось переместить.</translation>
    </message>
    <message id="folderNeedsName">
        <source>A folder needs a name</source>
        <translation>У папки должно быть имя</translation>
    </message>
    <message id="format">
        <source>Format</source>
        <translation>Формат</translation>
    </message>
    <message id="home">
        <source>Home</source>
        <translation>Главная</translation>
    </message>
    <message id="importCookieFile">
        <source>Import a cookie file</source>
        <translation>Импортировать файл cookie</translation>
    </message>
    <message id="includeSubtitles">
        <source>Include Subtitles</source>
        <translation>Включить субтитры</translation>
    </message>
    <message id="itemsStayInLibrary">
        <source>Their items stay in the library.</source>
        <translation>Их элементы остаются в библиотеке.</translation>
    </message>
    <message id="itemStaysInLibrary">
        <source>The item stays in the library.</source>
        <translation>Элемент остаётся в библиотеке.</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message id="light">
        <source>Light</source>
        <translation>Светлая</translation>
    </message>
    <message id="loginNow">
        <source>Log in now</source>
        <translation>Войти сейчас</translation>
    </message>
    <message id="loginReasons">
        <source>This may be due to video restrictions, private content, or IP blocking.</source>
        <translation>Это может быть связано с ограничениями видео, приватным контентом или блокировкой IP.</translation>
    </message>
    <message id="loginRequired">
        <source>Login Required</source>
        <translation>Требуется вход</translation>
    </message>
    <message id="loginRequiredMessage">
        <source>You need to log in to YouTube to continue downloading.</source>
        <translation>Чтобы продолжить загрузку, необходимо войти в YouTube.</translation>
    </message>
    <message id="loginSuccess">
        <source>Login Success</source>
        <translation>Вход выполнен</translation>
    </message>
    <message id="loginSuccessDetails">
        <source>You are now logged into your YouTube account. You can now download your favorite videos.</source>
        <translation>Вы вошли в свой аккаунт YouTube. Теперь вы можете скачивать любимые видео.</translation>
    </message>
    <message id="loginSuccessMessage">
        <source>You have successfully logged in!</source>
        <translation>Вы успешно вошли!</translation>
    </message>
    <message id="minimizeToTrayOnClose">
        <source>Minimize To Tray On Close</source>
        <translation>Сворачивать в трей при закрытии</translation>
    </message>
    <message id="moreSetting">
        <source>More Setting</source>
        <translation>Другие настройки</translation>
    </message>
    <message id="movedToTrash">
        <source>Moved to the trash</source>
        <translation>Перемещено в корзину</translation>
    </message>
    <message id="myFiles">
        <source>MY FILES</source>
        <translation>МОИ ФАЙЛЫ</translation>
    </message>
    <message id="nameOfCollection">
        <source>Collection name</source>
        <translation>Название коллекции</translation>
    </message>
    <message id="nameOfPlaylist">
        <source>Playlist name</source>
        <translation>Название плейлиста</translation>
    </message>
    <message id="noBrowserProfiles">
        <source>No Firefox, Chromium or Chrome profile was found on this computer.</source>
        <translation>На этом компьютере не найден профиль Firefox, Chromium или Chrome.</translation>
    </message>
    <message id="noRecentDownloads">
        <source>No recent downloads</source>
        <translation>Нет недавних загрузок</translation>
    </message>
    <message id="notNow">
        <source>Not now</source>
        <translation>Не сейчас</translation>
    </message>
    <message id="notSecure">
        <source>Not secure</source>
        <translation>Не защищено</translation>
    </message>
    <message id="notValidLink">
        <source>not a valid link</source>
        <translation>это не ссылка</translation>
    </message>
    <message id="nowPlaying">
        <source>Playing now</source>
        <translation>Сейчас играет</translation>
    </message>
    <message id="open">
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message id="openDownloadFolder">
        <source>Open download folder</source>
        <translation>Открыть папку загрузок</translation>
    </message>
    <message id="openInExternalPlayer">
        <source>Open in external player</source>
        <translation>Открыть во внешнем проигрывателе</translation>
    </message>
    <message id="openWithAnotherApp">
        <source>Open %1 with another application?</source>
        <translation>Открыть %1 в другом приложении?</translation>
    </message>
    <message id="pageStoppedWorking">
        <source>This page stopped working.</source>
        <translation>Эта страница перестала работать.</translation>
    </message>
    <message id="parallelFragments">
        <source>Parallel fragments</source>
        <translation>Параллельных фрагментов</translation>
    </message>
    <message id="paste">
        <source>Paste</source>
        <translation>Вставить</translation>
    </message>
    <message id="paused">
        <source>Paused</source>
        <translation>Приостановлено</translation>
    </message>
    <message id="permissionCamera">
        <source>%1 wants to use your camera.</source>
        <translation>%1 запрашивает доступ к камере.</translation>
    </message>
    <message id="permissionCameraMicrophone">
        <source>%1 wants to use your camera and microphone.</source>
        <translation>%1 запрашивает доступ к камере и микрофону.</translation>
    </message>
    <message id="permissionLocation">
        <source>%1 wants to know your location.</source>
        <translation>%1 запрашивает ваше местоположение.</translation>
    </message>
    <message id="permissionMicrophone">
        <source>%1 wants to use your microphone.</source>
        <translation>%1 запрашивает доступ к микрофону.</translation>
    </message>
    <message id="permissionNotifications">
        <source>%1 wants to show notifications.</source>
        <translation>%1 хочет показывать уведомления.</translation>
    </message>
    <message id="permissionOther">
        <source>%1 asks for a permission.</source>
        <translation>%1 запрашивает разрешение.</translation>
    </message>
    <message id="permissionScreen">
        <source>%1 wants to see your screen.</source>
        <translation>%1 запрашивает доступ к экрану.</translation>
    </message>
    <message id="placeHolderDownload">
        <source>Paste the video URL and choose the format to convert</source>
        <translation>Вставьте URL видео и выберите формат для конвертации</translation>
    </message>
    <message id="playerUnavailable">
        <source>The built-in player cannot start: %1</source>
        <translation>Встроенный проигрыватель не запускается: %1</translation>
    </message>
    <message id="playingList">
        <source>Playing list</source>
        <translation>Очередь воспроизведения</translation>
    </message>
    <message id="playlist">
        <source>Playlist</source>
        <translation>Плейлист</translation>
    </message>
    <message id="popularSites">
        <source>Popular Sites</source>
        <translation>Популярные сайты</translation>
    </message>
    <message id="prepare">
        <source>Prepare</source>
        <translation>Подготовка</translation>
    </message>
    <message id="processing">
        <source>Processing</source>
        <translation>Обработка</translation>
    </message>
    <message id="queued">
        <source>Queued</source>
        <translation>В очереди</translation>
    </message>
    <message id="recentDownloaded">
        <source>Recent downloaded</source>
        <translation>Недавно скачанные</translation>
    </message>
    <message id="recentDownloads">
        <source>Recent Downloads</source>
        <translation>Недавние загрузки</translation>
    </message>
    <message id="reload">
        <source>Reload</source>
        <translation>Перезагрузить</translation>
    </message>
    <message id="removedFromFolder">
        <source>Removed from the folder</source>
        <translation>Убрано из папки</translation>
    </message>
    <message id="removeFromFolder">
        <source>Remove from this folder</source>
        <translation>Убрать из этой папки</translation>
    </message>
    <message id="rename">
        <source>Rename</source>
        <translation>Переименовать</translation>
    </message>
    <message id="restored">
        <source>Restored</source>
        <translation>Восстановлено</translation>
    </message>
    <message id="retry">
        <source>Retry</source>
        <translation>Повторить</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message id="searchOrEnterUrl">
        <source>Search or enter URL</source>
        <translation>Введите запрос или URL</translation>
    </message>
    <message id="selectAll">
        <source>Select all</source>
        <translation>Выбрать все</translation>
    </message>
    <message id="setting">
        <source>Setting</source>
        <translation>Настройки</translation>
    </message>
    <message id="share">
        <source>Share</source>
        <translation>Поделиться</translation>
    </message>
    <message id="showFolder">
        <source>Show in Folder</source>
        <translation>Показать в папке</translation>
    </message>
    <message id="showPopup">
        <source>Show popup</source>
        <translation>Показывать всплывающее окно</translation>
    </message>
    <message id="signInForDownloads">
        <source>Sign-in for downloads</source>
        <translation>Вход для загрузок</translation>
    </message>
    <message id="signInForDownloadsHint">
        <source>If signing in inside Tarnwick does not work, use the sign-in of your own browser or a cookie file exported from it.</source>
        <translation>Если вход внутри Tarnwick не работает, используйте вход вашего браузера или экспортированный из него файл cookie.</translation>
    </message>
    <message id="signInImported">
        <source>Downloads now use this sign-in.</source>
        <translation>Теперь загрузки используют этот вход.</translation>
    </message>
    <message id="signInUnavailable">
        <source>The built-in browser is not available, so signing in inside Tarnwick is not possible here. Your current cookie file stays as it is.</source>
        <translation>Встроенный браузер недоступен, поэтому войти в аккаунт внутри Tarnwick здесь нельзя. Текущий файл cookie остаётся без изменений.</translation>
    </message>
    <message id="startAfterEnd">
        <source>The start must be before the end</source>
        <translation>Начало должно быть раньше конца</translation>
    </message>
    <message id="startOfVideo">
        <source>Start of video</source>
        <translation>Начало видео</translation>
    </message>
    <message id="system">
        <source>SYSTEM</source>
        <translation>СИСТЕМА</translation>
    </message>
    <message id="tarnwickVideoWillBeHere">
        <source>Tarnwick Video will be here</source>
        <translation>Здесь будет видео Tarnwick</translation>
    </message>
    <message id="textConfirmCloseWindow">
        <source>Would you like to close this window?</source>
        <translation>Закрыть это окно?</translation>
    </message>
    <message id="timeLeft">
        <source>%1 left</source>
        <translation>осталось %1</translation>
    </message>
    <message id="total">
        <source>Total</source>
        <translation>Всего</translation>
    </message>
    <message id="trimVideo">
        <source>Trim Video</source>
        <translation>Обрезать видео</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message id="update">
        <source>Update</source>
        <translation>Обновить</translation>
    </message>
    <message id="useBrowserSignIn">
        <source>Use the sign-in of my browser</source>
        <translation>Использовать вход моего браузера</translation>
    </message>
    <message id="useExternalPlayer">
        <source>Use External Player</source>
        <translation>Использовать внешний плеер</translation>
    </message>
    <message id="video">
        <source>Video</source>
        <translation>Видео</translation>
    </message>
    <message id="videoFormat">
        <source>Video format</source>
        <translation>Формат видео</translation>
    </message>
    <message id="videoQuality">
        <source>Video Quality</source>
        <translation>Качество видео</translation>
    </message>
    <message id="viewAll">
        <source>View All</source>
        <translation>Показать все</translation>
    </message>
</context>
<context>
    <name>Network</name>
    <message id="proxy">
        <source>Proxy</source>
        <translation>Прокси</translation>
    </message>
    <message id="proxySystem">
        <source>System proxy</source>
        <translation>Системный прокси</translation>
    </message>
    <message id="proxyNone">
        <source>No proxy</source>
        <translation>Без прокси</translation>
    </message>
    <message id="proxyAddress">
        <source>Proxy address</source>
        <translation>Адрес прокси</translation>
    </message>
    <message id="proxyApply">
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message id="proxyHint">
        <source>Downloads and the browser go through this proxy (http, https or socks5).</source>
        <translation>Загрузки и браузер идут через этот прокси (http, https или socks5).</translation>
    </message>
    <message id="proxyPasswordKept">
        <source>The proxy password is stored separately and never shown.</source>
        <translation>Пароль прокси хранится отдельно и никогда не показывается.</translation>
    </message>
    <message id="proxyErrorEmpty">
        <source>Enter the proxy's address.</source>
        <translation>Введите адрес прокси.</translation>
    </message>
    <message id="proxyErrorInvalid">
        <source>This is not a proxy address. Write it as scheme://host:port, for example http://proxy.example:8080.</source>
        <translation>Это не адрес прокси. Запишите его как схема://хост:порт, например http://proxy.example:8080.</translation>
    </message>
    <message id="proxyErrorScheme">
        <source>A proxy address must start with http://, https:// or socks5:// (not %1).</source>
        <translation>Адрес прокси должен начинаться с http://, https:// или socks5:// (не %1).</translation>
    </message>
    <message id="signedInSites">
        <source>Signed-in sites</source>
        <translation>Сайты со входом</translation>
    </message>
    <message id="noSignedInSites">
        <source>No site is signed in.</source>
        <translation>Вход не выполнен ни на одном сайте.</translation>
    </message>
    <message id="signOut">
        <source>Sign out</source>
        <translation>Выйти</translation>
    </message>
    <message id="signInSitePlaceholder">
        <source>A site or a link, e.g. example.org</source>
        <translation>Сайт или ссылка, напр. example.org</translation>
    </message>
    <message id="signInToSite">
        <source>Sign in</source>
        <translation>Войти</translation>
    </message>
    <message id="signInNoSite">
        <source>That does not name a site.</source>
        <translation>Это не адрес сайта.</translation>
    </message>
    <message id="signInSiteHint">
        <source>Sign in on the page, then press Done.</source>
        <translation>Войдите на странице, затем нажмите «Готово».</translation>
    </message>
    <message id="signInSiteNotYet">
        <source>Not signed in yet. Sign in on the page first.</source>
        <translation>Вход ещё не выполнен. Сначала войдите на странице.</translation>
    </message>
    <message id="signInSiteDone">
        <source>Done</source>
        <translation>Готово</translation>
    </message>
</context>
<context>
    <name>FinishNoticesAndFailures</name>
    <message id="failureNotFound">
        <source>The video was not found: it was removed, or the link is wrong. Check the link.</source>
        <translation>Видео не найдено: оно удалено или ссылка неверна. Проверьте ссылку.</translation>
    </message>
    <message id="failurePrivate">
        <source>This video is private. Sign in with an account that may watch it, then try again.</source>
        <translation>Это видео закрыто. Войдите в аккаунт, которому оно доступно, и повторите попытку.</translation>
    </message>
    <message id="failureSignIn">
        <source>The site asks you to sign in or to confirm your age for this video. Sign in, then try again.</source>
        <translation>Сайт требует войти в аккаунт или подтвердить возраст для этого видео. Войдите и повторите попытку.</translation>
    </message>
    <message id="failureGeoBlocked">
        <source>This video is blocked in your country. It cannot be downloaded from here.</source>
        <translation>Это видео заблокировано в вашей стране. Скачать его отсюда нельзя.</translation>
    </message>
    <message id="failureUnsupported">
        <source>This site or link is not supported. Try the link of the video's own page.</source>
        <translation>Этот сайт или эта ссылка не поддерживается. Попробуйте ссылку на страницу самого видео.</translation>
    </message>
    <message id="failureTooManyRequests">
        <source>The site refuses because too many requests were made. Wait a while, then try again.</source>
        <translation>Сайт отказывает: было слишком много запросов. Подождите немного и повторите попытку.</translation>
    </message>
    <message id="failureNoNetwork">
        <source>The site could not be reached. Check your internet connection, then try again.</source>
        <translation>Не удалось связаться с сайтом. Проверьте подключение к интернету и повторите попытку.</translation>
    </message>
    <message id="failureDiskFull">
        <source>The disk is full. Free some space or choose another download folder, then try again.</source>
        <translation>Диск заполнен. Освободите место или выберите другую папку загрузок и повторите попытку.</translation>
    </message>
    <message id="failureFolderNotWritable">
        <source>The download folder cannot be written to. Choose another folder in the settings.</source>
        <translation>В папку загрузок нельзя записать файл. Выберите другую папку в настройках.</translation>
    </message>
    <message id="failureToolMissing">
        <source>A tool Tarnwick needs (yt-dlp or ffmpeg) is missing. Fetch it from the About page.</source>
        <translation>Нет нужного Tarnwick инструмента (yt-dlp или ffmpeg). Загрузите его на странице «О программе».</translation>
    </message>
    <message id="copyToolMessage">
        <source>Copy the tool's message</source>
        <translation>Скопировать сообщение инструмента</translation>
    </message>
    <message id="noticeDownloadFinished">
        <source>Download finished</source>
        <translation>Загрузка завершена</translation>
    </message>
    <message id="noticeDownloadFailed">
        <source>Download failed</source>
        <translation>Загрузка не удалась</translation>
    </message>
    <message id="noticeDownloadsFinished">
        <source>%1 downloads finished</source>
        <translation>Завершено загрузок: %1</translation>
    </message>
    <message id="noticeDownloadsFailedCount">
        <source>%1 of them failed</source>
        <translation>Из них с ошибкой: %1</translation>
    </message>
</context>
<context>
    <name>LinkLists</name>
    <message id="importLinks">
        <source>Import links</source>
        <translation>Импорт ссылок</translation>
    </message>
    <message id="textFiles">
        <source>Text files</source>
        <translation>Текстовые файлы</translation>
    </message>
    <message id="linkLinesRefusedTitle">
        <source>Some lines are not links</source>
        <translation>Некоторые строки не являются ссылками</translation>
    </message>
    <message id="linkLinesRefused">
        <source>These lines of %1 hold no link and were not downloaded:</source>
        <translation>Эти строки файла %1 не содержат ссылок и не были загружены:</translation>
    </message>
    <message id="lineNumber">
        <source>Line %1</source>
        <translation>Строка %1</translation>
    </message>
    <message id="linkFileUnreadable">
        <source>%1 could not be read.</source>
        <translation>Не удалось прочитать %1.</translation>
    </message>
    <message id="closeNotice">
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message id="alreadyDownloaded">
        <source>Already downloaded</source>
        <translation>Уже загружено</translation>
    </message>
    <message id="alreadyDownloadedMessage">
        <source>“%1” is already in the library in this format.</source>
        <translation>«%1» уже есть в библиотеке в этом формате.</translation>
    </message>
    <message id="openIt">
        <source>Open it</source>
        <translation>Открыть</translation>
    </message>
    <message id="downloadAgain">
        <source>Download again</source>
        <translation>Загрузить снова</translation>
    </message>
    <message id="skipDownloaded">
        <source>Skip what is already in the library</source>
        <translation>Пропускать то, что уже есть в библиотеке</translation>
    </message>
</context>
<context>
    <name>MediaExtrasForm</name>
    <message id="mediaExtras">
        <source>Subtitles, cover art and speed</source>
        <translation>Субтитры, обложка и скорость</translation>
    </message>
    <message id="subtitles">
        <source>Subtitles</source>
        <translation>Субтитры</translation>
    </message>
    <message id="subtitleLanguagesPlaceholder">
        <source>Languages, e.g. en, de or all</source>
        <translation>Языки, напр. en, de или all</translation>
    </message>
    <message id="subtitleLanguagesRefused">
        <source>Give language codes separated by commas, such as “en, de”, or “all”.</source>
        <translation>Укажите коды языков через запятую, например «en, de», или «all».</translation>
    </message>
    <message id="autoSubtitles">
        <source>Automatic captions too</source>
        <translation>Также автоматические субтитры</translation>
    </message>
    <message id="subtitlesBeside">
        <source>Save as files beside the media</source>
        <translation>Сохранять отдельными файлами рядом с медиафайлом</translation>
    </message>
    <message id="subtitleFileFormat">
        <source>Subtitle files</source>
        <translation>Файлы субтитров</translation>
    </message>
    <message id="embedCover">
        <source>Embed the thumbnail as cover art</source>
        <translation>Встраивать миниатюру как обложку</translation>
    </message>
    <message id="embedMetadata">
        <source>Write title, artist, date and description into the file</source>
        <translation>Записывать в файл название, исполнителя, дату и описание</translation>
    </message>
    <message id="embedChapters">
        <source>Embed chapters</source>
        <translation>Встраивать главы</translation>
    </message>
    <message id="codecPreference">
        <source>Codecs</source>
        <translation>Кодеки</translation>
    </message>
    <message id="codecCompatible">
        <source>Most compatible</source>
        <translation>Максимальная совместимость</translation>
    </message>
    <message id="codecBest">
        <source>Best quality</source>
        <translation>Лучшее качество</translation>
    </message>
    <message id="codecSmall">
        <source>Smallest file</source>
        <translation>Наименьший файл</translation>
    </message>
    <message id="sponsorBlock">
        <source>SponsorBlock</source>
        <translation>SponsorBlock</translation>
    </message>
    <message id="sponsorBlockOff">
        <source>Off</source>
        <translation>Выкл.</translation>
    </message>
    <message id="sponsorBlockRemove">
        <source>Remove segments</source>
        <translation>Удалять сегменты</translation>
    </message>
    <message id="sponsorBlockMark">
        <source>Mark as chapters</source>
        <translation>Отмечать как главы</translation>
    </message>
    <message id="sponsorBlockApi">
        <source>SponsorBlock server</source>
        <translation>Сервер SponsorBlock</translation>
    </message>
    <message id="sponsorBlockApiPlaceholder">
        <source>Empty: the public server</source>
        <translation>Пусто: публичный сервер</translation>
    </message>
    <message id="sponsorBlockApiRefused">
        <source>Give an http or https address, or leave it empty for the public server.</source>
        <translation>Укажите адрес http или https либо оставьте поле пустым, чтобы использовать публичный сервер.</translation>
    </message>
    <message id="speedLimit">
        <source>Speed limit</source>
        <translation>Ограничение скорости</translation>
    </message>
    <message id="speedLimitPlaceholder">
        <source>No limit (e.g. 500K or 2M)</source>
        <translation>Без ограничения (напр. 500K или 2M)</translation>
    </message>
    <message id="speedLimitRefused">
        <source>Give a speed in bytes a second, such as 500K or 2M, or leave it empty for no limit.</source>
        <translation>Укажите скорость в байтах в секунду, например 500K или 2M, либо оставьте поле пустым, чтобы не ограничивать.</translation>
    </message>
    <message id="downloadAgainSetting">
        <source>Download again what is already in the library, without asking</source>
        <translation>Загружать снова то, что уже есть в библиотеке, не спрашивая</translation>
    </message>
    <message id="subtitlesWritten">
        <source>Subtitles: %1</source>
        <translation>Субтитры: %1</translation>
    </message>
    <message id="loginRequiredMessageSite">
        <source>You need to sign in to %1 to continue downloading.</source>
        <translation>Чтобы продолжить загрузку, необходимо войти в %1.</translation>
    </message>
    <message id="loginSuccessDetailsSite">
        <source>You are now signed in to %1. You can now download your favorite videos.</source>
        <translation>Вы вошли в %1. Теперь вы можете скачивать любимые видео.</translation>
    </message>
</context>
<context>
    <name>StartupNotices</name>
    <message id="startupSettingsUnreadable">
        <source>%1. Tarnwick runs with the default settings and cannot keep changes.</source>
        <translation>%1. Tarnwick работает с настройками по умолчанию и не может сохранять изменения.</translation>
    </message>
    <message id="startupSettingsDamaged">
        <source>The settings file was damaged. It is kept as %1, and Tarnwick started with the default settings.</source>
        <translation>Файл настроек был повреждён. Он сохранён как %1, а Tarnwick запущен с настройками по умолчанию.</translation>
    </message>
    <message id="startupDownloadFolderUnusable">
        <source>The download folder cannot be used. %1.</source>
        <translation>Папку загрузок нельзя использовать. %1.</translation>
    </message>
    <message id="startupDownloadsGoToDefault">
        <source>Downloads go to %1 until you choose another folder.</source>
        <translation>Загрузки сохраняются в %1, пока вы не выберете другую папку.</translation>
    </message>
    <message id="startupDefaultFolderUnusable">
        <source>The default folder cannot be used either. %1.</source>
        <translation>Папку по умолчанию тоже нельзя использовать. %1.</translation>
    </message>
    <message id="settingNotSaved">
        <source>%1. The change applies until Tarnwick closes.</source>
        <translation>%1. Изменение действует до закрытия Tarnwick.</translation>
    </message>
</context>
<context>
    <name>RowsAndMenus</name>
    <message id="confirmDelete">
        <source>Confirm delete</source>
        <translation>Подтвердите удаление</translation>
    </message>
    <message id="deleteFileQuestion">
        <source>This file will be delete ?</source>
        <translation>Этот файл будет удалён?</translation>
    </message>
    <message id="yes">
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message id="no">
        <source>No</source>
        <translation>Нет</translation>
    </message>
</context>
</TS>
