<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Tarnwick</name>
    <message id="about">
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message id="addressRefused">
        <source>Tarnwick does not open %1: addresses.</source>
        <translation>Tarnwick no abre direcciones %1:.</translation>
    </message>
    <message id="addToFolder">
        <source>Add to Folder</source>
        <translation>Añadir a carpeta</translation>
    </message>
    <message id="allFiles">
        <source>All Files</source>
        <translation>Todos los archivos</translation>
    </message>
    <message id="allow">
        <source>Allow</source>
        <translation>Permitir</translation>
    </message>
    <message id="anErrorHasOccurred">
        <source>An error has occurred</source>
        <translation>Se ha producido un error</translation>
    </message>
    <message id="audio">
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message id="audioFormat">
        <source>Audio format</source>
        <translation>Formato de audio</translation>
    </message>
    <message id="audioQuality">
        <source>Audio Quality</source>
        <translation>Calidad de audio</translation>
    </message>
    <message id="browser">
        <source>Browser</source>
        <translation>Navegador</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message id="cannotOpenFile">
        <source>No application opens this file</source>
        <translation>Ninguna aplicación abre este archivo</translation>
    </message>
    <message id="cannotPlayFile">
        <source>This file cannot be played: %1</source>
        <translation>No se puede reproducir este archivo: %1</translation>
    </message>
    <message id="cannotShowFolder">
        <source>The folder cannot be shown</source>
        <translation>No se puede mostrar la carpeta</translation>
    </message>
    <message id="cantResloveMediaSource">
        <source>Can't resolve media source</source>
        <translation>No se puede resolver la fuente multimedia</translation>
    </message>
    <message id="collections">
        <source>Collections</source>
        <translation>Colecciones</translation>
    </message>
    <message id="confirm">
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message id="continueLogin">
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message id="convertFrom">
        <source>Convert From</source>
        <translation>Convertir de</translation>
    </message>
    <message id="convertTo">
        <source>Convert To</source>
        <translation>Convertir a</translation>
    </message>
    <message id="copiedToClipboard">
        <source>Copied to clipboard</source>
        <translation>Copiado al portapapeles</translation>
    </message>
    <message id="copyUrl">
        <source>Copy Url</source>
        <translation>Copiar URL</translation>
    </message>
    <message id="createFolder">
        <source>create</source>
        <translation>Crear</translation>
    </message>
    <message id="dark">
        <source>Dark</source>
        <translation>Oscuro</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message id="deleted">
        <source>Deleted</source>
        <translation>Eliminado</translation>
    </message>
    <message id="deleteFilesToo">
        <source>Also delete its files (to the trash)</source>
        <translation>Eliminar también sus archivos (a la papelera)</translation>
    </message>
    <message id="deleteFolder">
        <source>Delete Folder</source>
        <translation>Eliminar carpeta</translation>
    </message>
    <message id="deleteFolderMessage">
        <source>The folder and the folders inside it will be deleted. Its files stay in the library unless you tick the box below.</source>
        <translation>Se eliminarán la carpeta y las carpetas que contiene. Sus archivos permanecen en la biblioteca salvo que marque la casilla de abajo.</translation>
    </message>
    <message id="deny">
        <source>Deny</source>
        <translation>Denegar</translation>
    </message>
    <message id="done">
        <source>Done</source>
        <translation>Completado</translation>
    </message>
    <message id="download">
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
    <message id="downloadAnyVideo">
        <source>You can download any video/audio!</source>
        <translation>¡Puedes descargar cualquier video/audio!</translation>
    </message>
    <message id="downloadFailed">
        <source>%1 could not be downloaded.</source>
        <translation>No se pudo descargar %1.</translation>
    </message>
    <message id="downloadFormat">
        <source>Download Format</source>
        <translation>Formato de descarga</translation>
    </message>
    <message id="downloadingContent">
        <source>Downloading Content</source>
        <translation>Descargando contenido</translation>
    </message>
    <message id="downloadNow">
        <source>Download now!!</source>
        <translation>¡¡Descargar ahora!!</translation>
    </message>
    <message id="downloadOptions">
        <source>Download Options</source>
        <translation>Opciones de descarga</translation>
    </message>
    <message id="downloadPath">
        <source>Download path</source>
        <translation>Ruta de descarga</translation>
    </message>
    <message id="downloadsAtOnce">
        <source>Downloads at once</source>
        <translation>Descargas simultáneas</translation>
    </message>
    <message id="downloadSaved">
        <source>Saved to %1</source>
        <translation>Guardado en %1</translation>
    </message>
    <message id="downloadSettings">
        <source>Download Settings</source>
        <translation>Ajustes de descarga</translation>
    </message>
    <message id="downloadSuccessful">
        <source>Download successful</source>
        <translation>Descarga completada</translation>
    </message>
    <message id="downloadThisContent">
        <source>Download this content</source>
        <translation>Descargar este contenido</translation>
    </message>
    <message id="endOfVideo">
        <source>End of video</source>
        <translation>Fin del video</translation>
    </message>
    <message id="error">
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message id="failed">
        <source>Failed</source>
        <translation>Fallido</translation>
    </message>
    <message id="fetchTools">
        <source>Fetch</source>
        <translation>Obtener</translation>
    </message>
    <message id="fetchToolsQuestion">
        <source>Tarnwick needs a newer yt-dlp to download from most sites. Fetch it now?</source>
        <translation>Tarnwick necesita un yt-dlp más reciente para descargar de la mayoría de los sitios. ¿Obtenerlo ahora?</translation>
    </message>
    <message id="fileCannotBeTrashed">
        <source>%1 could not be moved to the trash: %2</source>
        <translation>No se pudo mover %1 a la papelera: %2</translation>
    </message>
    <message id="fileDoesNotExist">
        <source>File does not exist</source>
        <translation>El archivo no existe</translation>
    </message>
    <message id="fileStaysOutside">
        <source>%1 stays on disk: it is not in the download folder.</source>
        <translation>%1 se queda en el disco: no está en la carpeta de descargas.</translation>
    </message>
    <message id="fileStaysShared">
        <source>%1 stays on disk: another item of the library uses it.</source>
        <translation>%1 se queda en el disco: otro elemento de la biblioteca lo usa.</translation>
    </message>
    <message id="folderDeleted">
        <source>Folder deleted</source>
        <translation>Carpeta eliminada</translation>
    </message>
    <message id="folderKeepsFiles">
        <source>%1 files stay on disk: they are outside the download folder, other items use them, or they could not be moved.</source>
        <translation>%1 archivos se quedan en el disco: están fuera de la carpeta de descargas, otros elementos los usan o no se pudieron mover.</translation>
    </message>
    <message id="folderNeedsName">
        <source>A folder needs a name</source>
        <translation>Una carpeta necesita un nombre</translation>
    </message>
    <message id="format">
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message id="home">
        <source>Home</source>
        <translation>Inicio</translation>
    </message>
    <message id="importCookieFile">
        <source>Import a cookie file</source>
        <translation>Importar un archivo de cookies</translation>
    </message>
    <message id="includeSubtitles">
        <source>Include Subtitles</source>
        <translation>Incluir subtítulos</translation>
    </message>
    <message id="itemsStayInLibrary">
        <source>Their items stay in the library.</source>
        <translation>Sus elementos se quedan en la biblioteca.</translation>
    </message>
    <message id="itemStaysInLibrary">
        <source>The item stays in the library.</source>
        <translation>El elemento se queda en la biblioteca.</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message id="light">
        <source>Light</source>
        <translation>Claro</translation>
    </message>
    <message id="loginNow">
        <source>Log in now</source>
        <translation>Iniciar sesión ahora</translation>
    </message>
    <message id="loginReasons">
        <source>This may be due to video restrictions, private content, or IP blocking.</source>
        <translation>Esto puede deberse a restricciones del video, contenido privado o bloqueo de IP.</translation>
    </message>
    <message id="loginRequired">
        <source>Login Required</source>
        <translation>Inicio de sesión requerido</translation>
    </message>
    <message id="loginRequiredMessage">
        <source>You need to log in to YouTube to continue downloading.</source>
        <translation>Debes iniciar sesión en YouTube para continuar con la descarga.</translation>
    </message>
    <message id="loginSuccess">
        <source>Login Success</source>
        <translation>Sesión iniciada</translation>
    </message>
    <message id="loginSuccessDetails">
        <source>You are now logged into your YouTube account. You can now download your favorite videos.</source>
        <translation>Has iniciado sesión en tu cuenta de YouTube. Ya puedes descargar tus videos favoritos.</translation>
    </message>
    <message id="loginSuccessMessage">
        <source>You have successfully logged in!</source>
        <translation>¡Has iniciado sesión correctamente!</translation>
    </message>
    <message id="minimizeToTrayOnClose">
        <source>Minimize To Tray On Close</source>
        <translation>Minimizar a la bandeja al cerrar</translation>
    </message>
    <message id="moreSetting">
        <source>More Setting</source>
        <translation>Más ajustes</translation>
    </message>
    <message id="movedToTrash">
        <source>Moved to the trash</source>
        <translation>Movido a la papelera</translation>
    </message>
    <message id="myFiles">
        <source>MY FILES</source>
        <translation>MIS ARCHIVOS</translation>
    </message>
    <message id="nameOfCollection">
        <source>Collection name</source>
        <translation>Nombre de la colección</translation>
    </message>
    <message id="nameOfPlaylist">
        <source>Playlist name</source>
        <translation>Nombre de la lista de reproducción</translation>
    </message>
    <message id="noBrowserProfiles">
        <source>No Firefox, Chromium or Chrome profile was found on this computer.</source>
        <translation>No se encontró ningún perfil de Firefox, Chromium o Chrome en este equipo.</translation>
    </message>
    <message id="noRecentDownloads">
        <source>No recent downloads</source>
        <translation>No hay descargas recientes</translation>
    </message>
    <message id="notNow">
        <source>Not now</source>
        <translation>Ahora no</translation>
    </message>
    <message id="notSecure">
        <source>Not secure</source>
        <translation>No seguro</translation>
    </message>
    <message id="notValidLink">
        <source>not a valid link</source>
        <translation>no es un enlace válido</translation>
    </message>
    <message id="nowPlaying">
        <source>Playing now</source>
        <translation>Reproduciendo ahora</translation>
    </message>
    <message id="open">
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message id="openDownloadFolder">
        <source>Open download folder</source>
        <translation>Abrir la carpeta de descargas</translation>
    </message>
    <message id="openInExternalPlayer">
        <source>Open in external player</source>
        <translation>Abrir en un reproductor externo</translation>
    </message>
    <message id="openWithAnotherApp">
        <source>Open %1 with another application?</source>
        <translation>¿Abrir %1 con otra aplicación?</translation>
    </message>
    <message id="pageStoppedWorking">
        <source>This page stopped working.</source>
        <translation>Esta página dejó de funcionar.</translation>
    </message>
    <message id="parallelFragments">
        <source>Parallel fragments</source>
        <translation>Fragmentos en paralelo</translation>
    </message>
    <message id="paste">
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message id="paused">
        <source>Paused</source>
        <translation>En pausa</translation>
    </message>
    <message id="permissionCamera">
        <source>%1 wants to use your camera.</source>
        <translation>%1 quiere usar tu cámara.</translation>
    </message>
    <message id="permissionCameraMicrophone">
        <source>%1 wants to use your camera and microphone.</source>
        <translation>%1 quiere usar tu cámara y tu micrófono.</translation>
    </message>
    <message id="permissionLocation">
        <source>%1 wants to know your location.</source>
        <translation>%1 quiere conocer tu ubicación.</translation>
    </message>
    <message id="permissionMicrophone">
        <source>%1 wants to use your microphone.</source>
        <translation>%1 quiere usar tu micrófono.</translation>
    </message>
    <message id="permissionNotifications">
        <source>%1 wants to show notifications.</source>
        <translation>%1 quiere mostrar notificaciones.</translation>
    </message>
    <message id="permissionOther">
        <source>%1 asks for a permission.</source>
        <translation>%1 solicita un permiso.</translation>
    </message>
    <message id="permissionScreen">
        <source>%1 wants to see your screen.</source>
        <translation>%1 quiere ver tu pantalla.</translation>
    </message>
    <message id="placeHolderDownload">
        <source>Paste the video URL and choose the format to convert</source>
        <translation>Pega la URL del video y elige el formato de conversión</translation>
    </message>
    <message id="playerUnavailable">
        <source>The built-in player cannot start: %1</source>
        <translation>El reproductor integrado no puede iniciarse: %1</translation>
    </message>
    <message id="playingList">
        <source>Playing list</source>
        <translation>Cola de reproducción</translation>
    </message>
    <message id="playlist">
        <source>Playlist</source>
        <translation>Lista de reproducción</translation>
    </message>
    <message id="popularSites">
        <source>Popular Sites</source>
        <translation>Sitios populares</translation>
    </message>
    <message id="prepare">
        <source>Prepare</source>
        <translation>Preparando</translation>
    </message>
    <message id="processing">
        <source>Processing</source>
        <translation>Procesando</translation>
    </message>
    <message id="queued">
        <source>Queued</source>
        <translation>En cola</translation>
    </message>
    <message id="recentDownloaded">
        <source>Recent downloaded</source>
        <translation>Descargados recientemente</translation>
    </message>
    <message id="recentDownloads">
        <source>Recent Downloads</source>
        <translation>Descargas recientes</translation>
    </message>
    <message id="reload">
        <source>Reload</source>
        <translation>Volver a cargar</translation>
    </message>
    <message id="removedFromFolder">
        <source>Removed from the folder</source>
        <translation>Quitado de la carpeta</translation>
    </message>
    <message id="removeFromFolder">
        <source>Remove from this folder</source>
        <translation>Quitar de esta carpeta</translation>
    </message>
    <message id="rename">
        <source>Rename</source>
        <translation>Cambiar nombre</translation>
    </message>
    <message id="restored">
        <source>Restored</source>
        <translation>Restaurado</translation>
    </message>
    <message id="retry">
        <source>Retry</source>
        <translation>Reintentar</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message id="searchOrEnterUrl">
        <source>Search or enter URL</source>
        <translation>Buscar o introducir URL</translation>
    </message>
    <message id="selectAll">
        <source>Select all</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message id="setting">
        <source>Setting</source>
        <translation>Ajustes</translation>
    </message>
    <message id="share">
        <source>Share</source>
        <translation>Compartir</translation>
    </message>
    <message id="showFolder">
        <source>Show in Folder</source>
        <translation>Mostrar en carpeta</translation>
    </message>
    <message id="showPopup">
        <source>Show popup</source>
        <translation>Mostrar ventana emergente</translation>
    </message>
    <message id="signInForDownloads">
        <source>Sign-in for downloads</source>
        <translation>Inicio de sesión para descargas</translation>
    </message>
    <message id="signInForDownloadsHint">
        <source>If signing in inside Tarnwick does not work, use the sign-in of your own browser or a cookie file exported from it.</source>
        <translation>Si el inicio de sesión dentro de Tarnwick no funciona, usa el de tu propio navegador o un archivo de cookies exportado desde él.</translation>
    </message>
    <message id="signInImported">
        <source>Downloads now use this sign-in.</source>
        <translation>Las descargas usan ahora este inicio de sesión.</translation>
    </message>
    <message id="signInUnavailable">
        <source>The built-in browser is not available, so signing in inside Tarnwick is not possible here. Your current cookie file stays as it is.</source>
        <translation>El navegador integrado no está disponible, así que aquí no es posible iniciar sesión dentro de Tarnwick. Su archivo de cookies actual se mantiene como está.</translation>
    </message>
    <message id="startAfterEnd">
        <source>The start must be before the end</source>
        <translation>El inicio debe ser anterior al final</translation>
    </message>
    <message id="startOfVideo">
        <source>Start of video</source>
        <translation>Inicio del video</translation>
    </message>
    <message id="system">
        <source>SYSTEM</source>
        <translation>SISTEMA</translation>
    </message>
    <message id="tarnwickVideoWillBeHere">
        <source>Tarnwick Video will be here</source>
        <translation>El video de Tarnwick aparecerá aquí</translation>
    </message>
    <message id="textConfirmCloseWindow">
        <source>Would you like to close this window?</source>
        <translation>¿Quieres cerrar esta ventana?</translation>
    </message>
    <message id="timeLeft">
        <source>%1 left</source>
        <translation>quedan %1</translation>
    </message>
    <message id="total">
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message id="trimVideo">
        <source>Trim Video</source>
        <translation>Recortar video</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message id="update">
        <source>Update</source>
        <translation>Actualizar</translation>
    </message>
    <message id="useBrowserSignIn">
        <source>Use the sign-in of my browser</source>
        <translation>Usar el inicio de sesión de mi navegador</translation>
    </message>
    <message id="useExternalPlayer">
        <source>Use External Player</source>
        <translation>Usar reproductor externo</translation>
    </message>
    <message id="video">
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message id="videoFormat">
        <source>Video format</source>
        <translation>Formato de video</translation>
    </message>
    <message id="videoQuality">
        <source>Video Quality</source>
        <translation>Calidad de video</translation>
    </message>
    <message id="viewAll">
        <source>View All</source>
        <translation>Ver todo</translation>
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
        <translation>Proxy del sistema</translation>
    </message>
    <message id="proxyNone">
        <source>No proxy</source>
        <translation>Sin proxy</translation>
    </message>
    <message id="proxyAddress">
        <source>Proxy address</source>
        <translation>Dirección del proxy</translation>
    </message>
    <message id="proxyApply">
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message id="proxyHint">
        <source>Downloads and the browser go through this proxy (http, https or socks5).</source>
        <translation>Las descargas y el navegador pasan por este proxy (http, https o socks5).</translation>
    </message>
    <message id="proxyPasswordKept">
        <source>The proxy password is stored separately and never shown.</source>
        <translation>La contraseña del proxy se guarda aparte y nunca se muestra.</translation>
    </message>
    <message id="proxyErrorEmpty">
        <source>Enter the proxy's address.</source>
        <translation>Introduce la dirección del proxy.</translation>
    </message>
    <message id="proxyErrorInvalid">
        <source>This is not a proxy address. Write it as scheme://host:port, for example http://proxy.example:8080.</source>
        <translation>Esto no es una dirección de proxy. Escríbela como esquema://host:puerto, por ejemplo http://proxy.example:8080.</translation>
    </message>
    <message id="proxyErrorScheme">
        <source>A proxy address must start with http://, https:// or socks5:// (not %1).</source>
        <translation>Una dirección de proxy debe empezar por http://, https:// o socks5:// (no %1).</translation>
    </message>
    <message id="signedInSites">
        <source>Signed-in sites</source>
        <translation>Sitios con sesión iniciada</translation>
    </message>
    <message id="noSignedInSites">
        <source>No site is signed in.</source>
        <translation>Ningún sitio tiene la sesión iniciada.</translation>
    </message>
    <message id="signOut">
        <source>Sign out</source>
        <translation>Cerrar sesión</translation>
    </message>
    <message id="signInSitePlaceholder">
        <source>A site or a link, e.g. example.org</source>
        <translation>Un sitio o un enlace, p. ej. example.org</translation>
    </message>
    <message id="signInToSite">
        <source>Sign in</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message id="signInNoSite">
        <source>That does not name a site.</source>
        <translation>Eso no indica ningún sitio.</translation>
    </message>
    <message id="signInSiteHint">
        <source>Sign in on the page, then press Done.</source>
        <translation>Inicia sesión en la página y luego pulsa Listo.</translation>
    </message>
    <message id="signInSiteNotYet">
        <source>Not signed in yet. Sign in on the page first.</source>
        <translation>Aún no has iniciado sesión. Inicia sesión primero en la página.</translation>
    </message>
    <message id="signInSiteDone">
        <source>Done</source>
        <translation>Listo</translation>
    </message>
</context>
<context>
    <name>FinishNoticesAndFailures</name>
    <message id="failureNotFound">
        <source>The video was not found: it was removed, or the link is wrong. Check the link.</source>
        <translation>No se encontró el vídeo: se eliminó o el enlace es incorrecto. Comprueba el enlace.</translation>
    </message>
    <message id="failurePrivate">
        <source>This video is private. Sign in with an account that may watch it, then try again.</source>
        <translation>Este vídeo es privado. Inicia sesión con una cuenta que pueda verlo y vuelve a intentarlo.</translation>
    </message>
    <message id="failureSignIn">
        <source>The site asks you to sign in or to confirm your age for this video. Sign in, then try again.</source>
        <translation>El sitio pide iniciar sesión o confirmar tu edad para este vídeo. Inicia sesión y vuelve a intentarlo.</translation>
    </message>
    <message id="failureGeoBlocked">
        <source>This video is blocked in your country. It cannot be downloaded from here.</source>
        <translation>Este vídeo está bloqueado en tu país. No se puede descargar desde aquí.</translation>
    </message>
    <message id="failureUnsupported">
        <source>This site or link is not supported. Try the link of the video's own page.</source>
        <translation>Este sitio o enlace no es compatible. Prueba con el enlace de la propia página del vídeo.</translation>
    </message>
    <message id="failureTooManyRequests">
        <source>The site refuses because too many requests were made. Wait a while, then try again.</source>
        <translation>El sitio rechaza la descarga porque se hicieron demasiadas solicitudes. Espera un rato y vuelve a intentarlo.</translation>
    </message>
    <message id="failureNoNetwork">
        <source>The site could not be reached. Check your internet connection, then try again.</source>
        <translation>No se pudo acceder al sitio. Comprueba tu conexión a internet y vuelve a intentarlo.</translation>
    </message>
    <message id="failureDiskFull">
        <source>The disk is full. Free some space or choose another download folder, then try again.</source>
        <translation>El disco está lleno. Libera espacio o elige otra carpeta de descargas y vuelve a intentarlo.</translation>
    </message>
    <message id="failureFolderNotWritable">
        <source>The download folder cannot be written to. Choose another folder in the settings.</source>
        <translation>No se puede escribir en la carpeta de descargas. Elige otra carpeta en los ajustes.</translation>
    </message>
    <message id="failureToolMissing">
        <source>A tool Tarnwick needs (yt-dlp or ffmpeg) is missing. Fetch it from the About page.</source>
        <translation>Falta una herramienta que Tarnwick necesita (yt-dlp o ffmpeg). Descárgala desde la página Acerca de.</translation>
    </message>
    <message id="copyToolMessage">
        <source>Copy the tool's message</source>
        <translation>Copiar el mensaje de la herramienta</translation>
    </message>
    <message id="noticeDownloadFinished">
        <source>Download finished</source>
        <translation>Descarga terminada</translation>
    </message>
    <message id="noticeDownloadFailed">
        <source>Download failed</source>
        <translation>Descarga fallida</translation>
    </message>
    <message id="noticeDownloadsFinished">
        <source>%1 downloads finished</source>
        <translation>Descargas terminadas: %1</translation>
    </message>
    <message id="noticeDownloadsFailedCount">
        <source>%1 of them failed</source>
        <translation>Fallidas: %1</translation>
    </message>
</context>
<context>
    <name>LinkLists</name>
    <message id="importLinks">
        <source>Import links</source>
        <translation>Importar enlaces</translation>
    </message>
    <message id="textFiles">
        <source>Text files</source>
        <translation>Archivos de texto</translation>
    </message>
    <message id="linkLinesRefusedTitle">
        <source>Some lines are not links</source>
        <translation>Algunas líneas no son enlaces</translation>
    </message>
    <message id="linkLinesRefused">
        <source>These lines of %1 hold no link and were not downloaded:</source>
        <translation>Estas líneas de %1 no contienen ningún enlace y no se descargaron:</translation>
    </message>
    <message id="lineNumber">
        <source>Line %1</source>
        <translation>Línea %1</translation>
    </message>
    <message id="linkFileUnreadable">
        <source>%1 could not be read.</source>
        <translation>No se pudo leer %1.</translation>
    </message>
    <message id="closeNotice">
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message id="alreadyDownloaded">
        <source>Already downloaded</source>
        <translation>Ya descargado</translation>
    </message>
    <message id="alreadyDownloadedMessage">
        <source>“%1” is already in the library in this format.</source>
        <translation>«%1» ya está en la biblioteca en este formato.</translation>
    </message>
    <message id="openIt">
        <source>Open it</source>
        <translation>Abrirlo</translation>
    </message>
    <message id="downloadAgain">
        <source>Download again</source>
        <translation>Descargar de nuevo</translation>
    </message>
    <message id="skipDownloaded">
        <source>Skip what is already in the library</source>
        <translation>Omitir lo que ya está en la biblioteca</translation>
    </message>
</context>
<context>
    <name>MediaExtrasForm</name>
    <message id="mediaExtras">
        <source>Subtitles, cover art and speed</source>
        <translation>Subtítulos, carátula y velocidad</translation>
    </message>
    <message id="subtitles">
        <source>Subtitles</source>
        <translation>Subtítulos</translation>
    </message>
    <message id="subtitleLanguagesPlaceholder">
        <source>Languages, e.g. en, de or all</source>
        <translation>Idiomas, p. ej. en, de o all</translation>
    </message>
    <message id="subtitleLanguagesRefused">
        <source>Give language codes separated by commas, such as “en, de”, or “all”.</source>
        <translation>Indica códigos de idioma separados por comas, como «en, de», o «all».</translation>
    </message>
    <message id="autoSubtitles">
        <source>Automatic captions too</source>
        <translation>También subtítulos automáticos</translation>
    </message>
    <message id="subtitlesBeside">
        <source>Save as files beside the media</source>
        <translation>Guardar como archivos junto al archivo multimedia</translation>
    </message>
    <message id="subtitleFileFormat">
        <source>Subtitle files</source>
        <translation>Archivos de subtítulos</translation>
    </message>
    <message id="embedCover">
        <source>Embed the thumbnail as cover art</source>
        <translation>Insertar la miniatura como carátula</translation>
    </message>
    <message id="embedMetadata">
        <source>Write title, artist, date and description into the file</source>
        <translation>Escribir título, artista, fecha y descripción en el archivo</translation>
    </message>
    <message id="embedChapters">
        <source>Embed chapters</source>
        <translation>Insertar capítulos</translation>
    </message>
    <message id="codecPreference">
        <source>Codecs</source>
        <translation>Códecs</translation>
    </message>
    <message id="codecCompatible">
        <source>Most compatible</source>
        <translation>Más compatible</translation>
    </message>
    <message id="codecBest">
        <source>Best quality</source>
        <translation>Mejor calidad</translation>
    </message>
    <message id="codecSmall">
        <source>Smallest file</source>
        <translation>Archivo más pequeño</translation>
    </message>
    <message id="sponsorBlock">
        <source>SponsorBlock</source>
        <translation>SponsorBlock</translation>
    </message>
    <message id="sponsorBlockOff">
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message id="sponsorBlockRemove">
        <source>Remove segments</source>
        <translation>Quitar segmentos</translation>
    </message>
    <message id="sponsorBlockMark">
        <source>Mark as chapters</source>
        <translation>Marcar como capítulos</translation>
    </message>
    <message id="sponsorBlockApi">
        <source>SponsorBlock server</source>
        <translation>Servidor de SponsorBlock</translation>
    </message>
    <message id="sponsorBlockApiPlaceholder">
        <source>Empty: the public server</source>
        <translation>Vacío: el servidor público</translation>
    </message>
    <message id="sponsorBlockApiRefused">
        <source>Give an http or https address, or leave it empty for the public server.</source>
        <translation>Indica una dirección http o https, o déjalo vacío para usar el servidor público.</translation>
    </message>
    <message id="speedLimit">
        <source>Speed limit</source>
        <translation>Límite de velocidad</translation>
    </message>
    <message id="speedLimitPlaceholder">
        <source>No limit (e.g. 500K or 2M)</source>
        <translation>Sin límite (p. ej. 500K o 2M)</translation>
    </message>
    <message id="speedLimitRefused">
        <source>Give a speed in bytes a second, such as 500K or 2M, or leave it empty for no limit.</source>
        <translation>Indica una velocidad en bytes por segundo, como 500K o 2M, o déjalo vacío para no poner límite.</translation>
    </message>
    <message id="downloadAgainSetting">
        <source>Download again what is already in the library, without asking</source>
        <translation>Descargar de nuevo lo que ya está en la biblioteca, sin preguntar</translation>
    </message>
    <message id="subtitlesWritten">
        <source>Subtitles: %1</source>
        <translation>Subtítulos: %1</translation>
    </message>
    <message id="loginRequiredMessageSite">
        <source>You need to sign in to %1 to continue downloading.</source>
        <translation>Debes iniciar sesión en %1 para continuar con la descarga.</translation>
    </message>
    <message id="loginSuccessDetailsSite">
        <source>You are now signed in to %1. You can now download your favorite videos.</source>
        <translation>Has iniciado sesión en %1. Ya puedes descargar tus videos favoritos.</translation>
    </message>
</context>
<context>
    <name>StartupNotices</name>
    <message id="startupSettingsUnreadable">
        <source>%1. Tarnwick runs with the default settings and cannot keep changes.</source>
        <translation>%1. Tarnwick funciona con la configuración predeterminada y no puede guardar cambios.</translation>
    </message>
    <message id="startupSettingsDamaged">
        <source>The settings file was damaged. It is kept as %1, and Tarnwick started with the default settings.</source>
        <translation>El archivo de configuración estaba dañado. Se conserva como %1 y Tarnwick se inició con la configuración predeterminada.</translation>
    </message>
    <message id="startupDownloadFolderUnusable">
        <source>The download folder cannot be used. %1.</source>
        <translation>No se puede usar la carpeta de descargas. %1.</translation>
    </message>
    <message id="startupDownloadsGoToDefault">
        <source>Downloads go to %1 until you choose another folder.</source>
        <translation>Las descargas se guardan en %1 hasta que elijas otra carpeta.</translation>
    </message>
    <message id="startupDefaultFolderUnusable">
        <source>The default folder cannot be used either. %1.</source>
        <translation>Tampoco se puede usar la carpeta predeterminada. %1.</translation>
    </message>
    <message id="settingNotSaved">
        <source>%1. The change applies until Tarnwick closes.</source>
        <translation>%1. El cambio se aplica hasta que se cierre Tarnwick.</translation>
    </message>
</context>
<context>
    <name>RowsAndMenus</name>
    <message id="confirmDelete">
        <source>Confirm delete</source>
        <translation>Confirmar eliminación</translation>
    </message>
    <message id="deleteFileQuestion">
        <source>This file will be delete ?</source>
        <translation>¿Se eliminará este archivo?</translation>
    </message>
    <message id="yes">
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message id="no">
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
</TS>
