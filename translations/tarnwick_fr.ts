<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Tarnwick</name>
    <message id="about">
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message id="addressRefused">
        <source>Tarnwick does not open %1: addresses.</source>
        <translation>Tarnwick n’ouvre pas les adresses %1:.</translation>
    </message>
    <message id="addToFolder">
        <source>Add to Folder</source>
        <translation>Ajouter au dossier</translation>
    </message>
    <message id="allFiles">
        <source>All Files</source>
        <translation>Tous les fichiers</translation>
    </message>
    <message id="allow">
        <source>Allow</source>
        <translation>Autoriser</translation>
    </message>
    <message id="anErrorHasOccurred">
        <source>An error has occurred</source>
        <translation>Une erreur s'est produite</translation>
    </message>
    <message id="audio">
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message id="audioFormat">
        <source>Audio format</source>
        <translation>Format audio</translation>
    </message>
    <message id="audioQuality">
        <source>Audio Quality</source>
        <translation>Qualité audio</translation>
    </message>
    <message id="browser">
        <source>Browser</source>
        <translation>Navigateur</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message id="cannotOpenFile">
        <source>No application opens this file</source>
        <translation>Aucune application n’ouvre ce fichier</translation>
    </message>
    <message id="cannotPlayFile">
        <source>This file cannot be played: %1</source>
        <translation>Impossible de lire ce fichier : %1</translation>
    </message>
    <message id="cannotShowFolder">
        <source>The folder cannot be shown</source>
        <translation>Impossible d’afficher le dossier</translation>
    </message>
    <message id="cantResloveMediaSource">
        <source>Can't resolve media source</source>
        <translation>Impossible de résoudre la source média</translation>
    </message>
    <message id="collections">
        <source>Collections</source>
        <translation>Collections</translation>
    </message>
    <message id="confirm">
        <source>Confirm</source>
        <translation>Confirmer</translation>
    </message>
    <message id="continueLogin">
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message id="convertFrom">
        <source>Convert From</source>
        <translation>Convertir depuis</translation>
    </message>
    <message id="convertTo">
        <source>Convert To</source>
        <translation>Convertir en</translation>
    </message>
    <message id="copiedToClipboard">
        <source>Copied to clipboard</source>
        <translation>Copié dans le presse-papiers</translation>
    </message>
    <message id="copyUrl">
        <source>Copy Url</source>
        <translation>Copier l'URL</translation>
    </message>
    <message id="createFolder">
        <source>create</source>
        <translation>Créer</translation>
    </message>
    <message id="dark">
        <source>Dark</source>
        <translation>Sombre</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message id="deleted">
        <source>Deleted</source>
        <translation>Supprimé</translation>
    </message>
    <message id="deleteFilesToo">
        <source>Also delete its files (to the trash)</source>
        <translation>Supprimer aussi ses fichiers (dans la corbeille)</translation>
    </message>
    <message id="deleteFolder">
        <source>Delete Folder</source>
        <translation>Supprimer le dossier</translation>
    </message>
    <message id="deleteFolderMessage">
        <source>The folder and the folders inside it will be deleted. Its files stay in the library unless you tick the box below.</source>
        <translation>Le dossier et les dossiers qu’il contient seront supprimés. Ses fichiers restent dans la bibliothèque, sauf si vous cochez la case ci-dessous.</translation>
    </message>
    <message id="deny">
        <source>Deny</source>
        <translation>Refuser</translation>
    </message>
    <message id="done">
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message id="download">
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message id="downloadAnyVideo">
        <source>You can download any video/audio!</source>
        <translation>Vous pouvez télécharger n'importe quelle vidéo ou piste audio !</translation>
    </message>
    <message id="downloadFailed">
        <source>%1 could not be downloaded.</source>
        <translation>%1 n’a pas pu être téléchargé.</translation>
    </message>
    <message id="downloadFormat">
        <source>Download Format</source>
        <translation>Format de téléchargement</translation>
    </message>
    <message id="downloadingContent">
        <source>Downloading Content</source>
        <translation>Téléchargement du contenu</translation>
    </message>
    <message id="downloadNow">
        <source>Download now!!</source>
        <translation>Télécharger maintenant !!</translation>
    </message>
    <message id="downloadOptions">
        <source>Download Options</source>
        <translation>Options de téléchargement</translation>
    </message>
    <message id="downloadPath">
        <source>Download path</source>
        <translation>Chemin de téléchargement</translation>
    </message>
    <message id="downloadsAtOnce">
        <source>Downloads at once</source>
        <translation>Téléchargements simultanés</translation>
    </message>
    <message id="downloadSaved">
        <source>Saved to %1</source>
        <translation>Enregistré dans %1</translation>
    </message>
    <message id="downloadSettings">
        <source>Download Settings</source>
        <translation>Paramètres de téléchargement</translation>
    </message>
    <message id="downloadSuccessful">
        <source>Download successful</source>
        <translation>Téléchargement réussi</translation>
    </message>
    <message id="downloadThisContent">
        <source>Download this content</source>
        <translation>Télécharger ce contenu</translation>
    </message>
    <message id="endOfVideo">
        <source>End of video</source>
        <translation>Fin de la vidéo</translation>
    </message>
    <message id="error">
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message id="failed">
        <source>Failed</source>
        <translation>Échec</translation>
    </message>
    <message id="fetchTools">
        <source>Fetch</source>
        <translation>Récupérer</translation>
    </message>
    <message id="fetchToolsQuestion">
        <source>Tarnwick needs a newer yt-dlp to download from most sites. Fetch it now?</source>
        <translation>Tarnwick a besoin d'un yt-dlp plus récent pour télécharger depuis la plupart des sites. Le récupérer maintenant ?</translation>
    </message>
    <message id="fileCannotBeTrashed">
        <source>%1 could not be moved to the trash: %2</source>
        <translation>Impossible de déplacer %1 dans la corbeille : %2</translation>
    </message>
    <message id="fileDoesNotExist">
        <source>File does not exist</source>
        <translation>Le fichier n'existe pas</translation>
    </message>
    <message id="fileStaysOutside">
        <source>%1 stays on disk: it is not in the download folder.</source>
        <translation>%1 reste sur le disque : il n’est pas dans le dossier de téléchargement.</translation>
    </message>
    <message id="fileStaysShared">
        <source>%1 stays on disk: another item of the library uses it.</source>
        <translation>%1 reste sur le disque : un autre élément de la bibliothèque l’utilise.</translation>
    </message>
    <message id="folderDeleted">
        <source>Folder deleted</source>
        <translation>Dossier supprimé</translation>
    </message>
    <message id="folderKeepsFiles">
        <source>%1 files stay on disk: they are outside the download folder, other items use them, or they could not be moved.</source>
        <translation>%1 fichiers restent sur le disque : ils sont hors du dossier de téléchargement, d’autres éléments les utilisent, ou ils n’ont pas pu être déplacés.</translation>
    </message>
    <message id="folderNeedsName">
        <source>A folder needs a name</source>
        <translation>Un dossier doit avoir un nom</translation>
    </message>
    <message id="format">
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message id="home">
        <source>Home</source>
        <translation>Accueil</translation>
    </message>
    <message id="importCookieFile">
        <source>Import a cookie file</source>
        <translation>Importer un fichier de cookies</translation>
    </message>
    <message id="includeSubtitles">
        <source>Include Subtitles</source>
        <translation>Inclure les sous-titres</translation>
    </message>
    <message id="itemsStayInLibrary">
        <source>Their items stay in the library.</source>
        <translation>Leurs éléments restent dans la bibliothèque.</translation>
    </message>
    <message id="itemStaysInLibrary">
        <source>The item stays in the library.</source>
        <translation>L’élément reste dans la bibliothèque.</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message id="light">
        <source>Light</source>
        <translation>Clair</translation>
    </message>
    <message id="loginNow">
        <source>Log in now</source>
        <translation>Se connecter maintenant</translation>
    </message>
    <message id="loginReasons">
        <source>This may be due to video restrictions, private content, or IP blocking.</source>
        <translation>Cela peut être dû à des restrictions vidéo, à un contenu privé ou à un blocage d'IP.</translation>
    </message>
    <message id="loginRequired">
        <source>Login Required</source>
        <translation>Connexion requise</translation>
    </message>
    <message id="loginRequiredMessage">
        <source>You need to log in to YouTube to continue downloading.</source>
        <translation>Vous devez vous connecter à YouTube pour continuer le téléchargement.</translation>
    </message>
    <message id="loginSuccess">
        <source>Login Success</source>
        <translation>Connexion réussie</translation>
    </message>
    <message id="loginSuccessDetails">
        <source>You are now logged into your YouTube account. You can now download your favorite videos.</source>
        <translation>Vous êtes maintenant connecté à votre compte YouTube. Vous pouvez désormais télécharger vos vidéos préférées.</translation>
    </message>
    <message id="loginSuccessMessage">
        <source>You have successfully logged in!</source>
        <translation>Vous êtes bien connecté !</translation>
    </message>
    <message id="minimizeToTrayOnClose">
        <source>Minimize To Tray On Close</source>
        <translation>Réduire dans la zone de notification à la fermeture</translation>
    </message>
    <message id="moreSetting">
        <source>More Setting</source>
        <translation>Plus de paramètres</translation>
    </message>
    <message id="movedToTrash">
        <source>Moved to the trash</source>
        <translation>Déplacé dans la corbeille</translation>
    </message>
    <message id="myFiles">
        <source>MY FILES</source>
        <translation>MES FICHIERS</translation>
    </message>
    <message id="nameOfCollection">
        <source>Collection name</source>
        <translation>Nom de la collection</translation>
    </message>
    <message id="nameOfPlaylist">
        <source>Playlist name</source>
        <translation>Nom de la playlist</translation>
    </message>
    <message id="noBrowserProfiles">
        <source>No Firefox, Chromium or Chrome profile was found on this computer.</source>
        <translation>Aucun profil Firefox, Chromium ou Chrome n’a été trouvé sur cet ordinateur.</translation>
    </message>
    <message id="noRecentDownloads">
        <source>No recent downloads</source>
        <translation>Aucun téléchargement récent</translation>
    </message>
    <message id="notNow">
        <source>Not now</source>
        <translation>Pas maintenant</translation>
    </message>
    <message id="notSecure">
        <source>Not secure</source>
        <translation>Non sécurisé</translation>
    </message>
    <message id="notValidLink">
        <source>not a valid link</source>
        <translation>lien non valide</translation>
    </message>
    <message id="nowPlaying">
        <source>Playing now</source>
        <translation>En cours de lecture</translation>
    </message>
    <message id="open">
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message id="openDownloadFolder">
        <source>Open download folder</source>
        <translation>Ouvrir le dossier de téléchargement</translation>
    </message>
    <message id="openInExternalPlayer">
        <source>Open in external player</source>
        <translation>Ouvrir dans un lecteur externe</translation>
    </message>
    <message id="openWithAnotherApp">
        <source>Open %1 with another application?</source>
        <translation>Ouvrir %1 avec une autre application ?</translation>
    </message>
    <message id="pageStoppedWorking">
        <source>This page stopped working.</source>
        <translation>Cette page a cessé de fonctionner.</translation>
    </message>
    <message id="parallelFragments">
        <source>Parallel fragments</source>
        <translation>Fragments en parallèle</translation>
    </message>
    <message id="paste">
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message id="paused">
        <source>Paused</source>
        <translation>En pause</translation>
    </message>
    <message id="permissionCamera">
        <source>%1 wants to use your camera.</source>
        <translation>%1 souhaite utiliser votre caméra.</translation>
    </message>
    <message id="permissionCameraMicrophone">
        <source>%1 wants to use your camera and microphone.</source>
        <translation>%1 souhaite utiliser votre caméra et votre micro.</translation>
    </message>
    <message id="permissionLocation">
        <source>%1 wants to know your location.</source>
        <translation>%1 souhaite connaître votre position.</translation>
    </message>
    <message id="permissionMicrophone">
        <source>%1 wants to use your microphone.</source>
        <translation>%1 souhaite utiliser votre micro.</translation>
    </message>
    <message id="permissionNotifications">
        <source>%1 wants to show notifications.</source>
        <translation>%1 souhaite afficher des notifications.</translation>
    </message>
    <message id="permissionOther">
        <source>%1 asks for a permission.</source>
        <translation>%1 demande une autorisation.</translation>
    </message>
    <message id="permissionScreen">
        <source>%1 wants to see your screen.</source>
        <translation>%1 souhaite voir votre écran.</translation>
    </message>
    <message id="placeHolderDownload">
        <source>Paste the video URL and choose the format to convert</source>
        <translation>Collez l'URL de la vidéo et choisissez le format de conversion</translation>
    </message>
    <message id="playerUnavailable">
        <source>The built-in player cannot start: %1</source>
        <translation>Le lecteur intégré ne peut pas démarrer : %1</translation>
    </message>
    <message id="playingList">
        <source>Playing list</source>
        <translation>Liste de lecture</translation>
    </message>
    <message id="playlist">
        <source>Playlist</source>
        <translation>Playlist</translation>
    </message>
    <message id="popularSites">
        <source>Popular Sites</source>
        <translation>Sites populaires</translation>
    </message>
    <message id="prepare">
        <source>Prepare</source>
        <translation>Préparation</translation>
    </message>
    <message id="processing">
        <source>Processing</source>
        <translation>Traitement</translation>
    </message>
    <message id="queued">
        <source>Queued</source>
        <translation>En attente</translation>
    </message>
    <message id="recentDownloaded">
        <source>Recent downloaded</source>
        <translation>Téléchargés récemment</translation>
    </message>
    <message id="recentDownloads">
        <source>Recent Downloads</source>
        <translation>Téléchargements récents</translation>
    </message>
    <message id="reload">
        <source>Reload</source>
        <translation>Actualiser</translation>
    </message>
    <message id="removedFromFolder">
        <source>Removed from the folder</source>
        <translation>Retiré du dossier</translation>
    </message>
    <message id="removeFromFolder">
        <source>Remove from this folder</source>
        <translation>Retirer de ce dossier</translation>
    </message>
    <message id="rename">
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message id="restored">
        <source>Restored</source>
        <translation>Restauré</translation>
    </message>
    <message id="retry">
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message id="searchOrEnterUrl">
        <source>Search or enter URL</source>
        <translation>Rechercher ou saisir une URL</translation>
    </message>
    <message id="selectAll">
        <source>Select all</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message id="setting">
        <source>Setting</source>
        <translation>Paramètres</translation>
    </message>
    <message id="share">
        <source>Share</source>
        <translation>Partager</translation>
    </message>
    <message id="showFolder">
        <source>Show in Folder</source>
        <translation>Afficher dans le dossier</translation>
    </message>
    <message id="showPopup">
        <source>Show popup</source>
        <translation>Afficher la fenêtre contextuelle</translation>
    </message>
    <message id="signInForDownloads">
        <source>Sign-in for downloads</source>
        <translation>Connexion pour les téléchargements</translation>
    </message>
    <message id="signInForDownloadsHint">
        <source>If signing in inside Tarnwick does not work, use the sign-in of your own browser or a cookie file exported from it.</source>
        <translation>Si la connexion dans Tarnwick ne fonctionne pas, utilisez celle de votre propre navigateur ou un fichier de cookies exporté depuis celui-ci.</translation>
    </message>
    <message id="signInImported">
        <source>Downloads now use this sign-in.</source>
        <translation>Les téléchargements utilisent désormais cette connexion.</translation>
    </message>
    <message id="signInUnavailable">
        <source>The built-in browser is not available, so signing in inside Tarnwick is not possible here. Your current cookie file stays as it is.</source>
        <translation>Le navigateur intégré n’est pas disponible : la connexion dans Tarnwick n’est donc pas possible ici. Votre fichier de cookies actuel reste inchangé.</translation>
    </message>
    <message id="startAfterEnd">
        <source>The start must be before the end</source>
        <translation>Le début doit précéder la fin</translation>
    </message>
    <message id="startOfVideo">
        <source>Start of video</source>
        <translation>Début de la vidéo</translation>
    </message>
    <message id="system">
        <source>SYSTEM</source>
        <translation>SYSTÈME</translation>
    </message>
    <message id="tarnwickVideoWillBeHere">
        <source>Tarnwick Video will be here</source>
        <translation>La vidéo Tarnwick s'affichera ici</translation>
    </message>
    <message id="textConfirmCloseWindow">
        <source>Would you like to close this window?</source>
        <translation>Voulez-vous fermer cette fenêtre ?</translation>
    </message>
    <message id="timeLeft">
        <source>%1 left</source>
        <translation>%1 restant</translation>
    </message>
    <message id="total">
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message id="trimVideo">
        <source>Trim Video</source>
        <translation>Découper la vidéo</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message id="update">
        <source>Update</source>
        <translation>Mise à jour</translation>
    </message>
    <message id="useBrowserSignIn">
        <source>Use the sign-in of my browser</source>
        <translation>Utiliser la connexion de mon navigateur</translation>
    </message>
    <message id="useExternalPlayer">
        <source>Use External Player</source>
        <translation>Utiliser un lecteur externe</translation>
    </message>
    <message id="video">
        <source>Video</source>
        <translation>Vidéo</translation>
    </message>
    <message id="videoFormat">
        <source>Video format</source>
        <translation>Format vidéo</translation>
    </message>
    <message id="videoQuality">
        <source>Video Quality</source>
        <translation>Qualité vidéo</translation>
    </message>
    <message id="viewAll">
        <source>View All</source>
        <translation>Tout afficher</translation>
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
        <translation>Proxy du système</translation>
    </message>
    <message id="proxyNone">
        <source>No proxy</source>
        <translation>Aucun proxy</translation>
    </message>
    <message id="proxyAddress">
        <source>Proxy address</source>
        <translation>Adresse du proxy</translation>
    </message>
    <message id="proxyApply">
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message id="proxyHint">
        <source>Downloads and the browser go through this proxy (http, https or socks5).</source>
        <translation>Les téléchargements et le navigateur passent par ce proxy (http, https ou socks5).</translation>
    </message>
    <message id="proxyPasswordKept">
        <source>The proxy password is stored separately and never shown.</source>
        <translation>Le mot de passe du proxy est conservé à part et n'est jamais affiché.</translation>
    </message>
    <message id="proxyErrorEmpty">
        <source>Enter the proxy's address.</source>
        <translation>Saisissez l'adresse du proxy.</translation>
    </message>
    <message id="proxyErrorInvalid">
        <source>This is not a proxy address. Write it as scheme://host:port, for example http://proxy.example:8080.</source>
        <translation>Ce n'est pas une adresse de proxy. Écrivez-la sous la forme schéma://hôte:port, par exemple http://proxy.example:8080.</translation>
    </message>
    <message id="proxyErrorScheme">
        <source>A proxy address must start with http://, https:// or socks5:// (not %1).</source>
        <translation>Une adresse de proxy doit commencer par http://, https:// ou socks5:// (pas %1).</translation>
    </message>
    <message id="signedInSites">
        <source>Signed-in sites</source>
        <translation>Sites connectés</translation>
    </message>
    <message id="noSignedInSites">
        <source>No site is signed in.</source>
        <translation>Aucun site connecté.</translation>
    </message>
    <message id="signOut">
        <source>Sign out</source>
        <translation>Se déconnecter</translation>
    </message>
    <message id="signInSitePlaceholder">
        <source>A site or a link, e.g. example.org</source>
        <translation>Un site ou un lien, p. ex. example.org</translation>
    </message>
    <message id="signInToSite">
        <source>Sign in</source>
        <translation>Se connecter</translation>
    </message>
    <message id="signInNoSite">
        <source>That does not name a site.</source>
        <translation>Cela ne désigne aucun site.</translation>
    </message>
    <message id="signInSiteHint">
        <source>Sign in on the page, then press Done.</source>
        <translation>Connectez-vous sur la page, puis appuyez sur Terminé.</translation>
    </message>
    <message id="signInSiteNotYet">
        <source>Not signed in yet. Sign in on the page first.</source>
        <translation>Pas encore connecté. Connectez-vous d'abord sur la page.</translation>
    </message>
    <message id="signInSiteDone">
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
</context>
<context>
    <name>FinishNoticesAndFailures</name>
    <message id="failureNotFound">
        <source>The video was not found: it was removed, or the link is wrong. Check the link.</source>
        <translation>La vidéo est introuvable : elle a été supprimée ou le lien est erroné. Vérifiez le lien.</translation>
    </message>
    <message id="failurePrivate">
        <source>This video is private. Sign in with an account that may watch it, then try again.</source>
        <translation>Cette vidéo est privée. Connectez-vous avec un compte autorisé à la voir, puis réessayez.</translation>
    </message>
    <message id="failureSignIn">
        <source>The site asks you to sign in or to confirm your age for this video. Sign in, then try again.</source>
        <translation>Le site demande de vous connecter ou de confirmer votre âge pour cette vidéo. Connectez-vous, puis réessayez.</translation>
    </message>
    <message id="failureGeoBlocked">
        <source>This video is blocked in your country. It cannot be downloaded from here.</source>
        <translation>Cette vidéo est bloquée dans votre pays. Elle ne peut pas être téléchargée d'ici.</translation>
    </message>
    <message id="failureUnsupported">
        <source>This site or link is not supported. Try the link of the video's own page.</source>
        <translation>Ce site ou ce lien n'est pas pris en charge. Essayez le lien de la page de la vidéo elle-même.</translation>
    </message>
    <message id="failureTooManyRequests">
        <source>The site refuses because too many requests were made. Wait a while, then try again.</source>
        <translation>Le site refuse car trop de demandes ont été faites. Patientez un moment, puis réessayez.</translation>
    </message>
    <message id="failureNoNetwork">
        <source>The site could not be reached. Check your internet connection, then try again.</source>
        <translation>Le site est injoignable. Vérifiez votre connexion Internet, puis réessayez.</translation>
    </message>
    <message id="failureDiskFull">
        <source>The disk is full. Free some space or choose another download folder, then try again.</source>
        <translation>Le disque est plein. Libérez de l'espace ou choisissez un autre dossier de téléchargement, puis réessayez.</translation>
    </message>
    <message id="failureFolderNotWritable">
        <source>The download folder cannot be written to. Choose another folder in the settings.</source>
        <translation>Impossible d'écrire dans le dossier de téléchargement. Choisissez un autre dossier dans les paramètres.</translation>
    </message>
    <message id="failureToolMissing">
        <source>A tool Tarnwick needs (yt-dlp or ffmpeg) is missing. Fetch it from the About page.</source>
        <translation>Un outil nécessaire à Tarnwick (yt-dlp ou ffmpeg) est absent. Récupérez-le depuis la page À propos.</translation>
    </message>
    <message id="copyToolMessage">
        <source>Copy the tool's message</source>
        <translation>Copier le message de l'outil</translation>
    </message>
    <message id="noticeDownloadFinished">
        <source>Download finished</source>
        <translation>Téléchargement terminé</translation>
    </message>
    <message id="noticeDownloadFailed">
        <source>Download failed</source>
        <translation>Échec du téléchargement</translation>
    </message>
    <message id="noticeDownloadsFinished">
        <source>%1 downloads finished</source>
        <translation>Téléchargements terminés : %1</translation>
    </message>
    <message id="noticeDownloadsFailedCount">
        <source>%1 of them failed</source>
        <translation>Échecs : %1</translation>
    </message>
</context>
<context>
    <name>LinkLists</name>
    <message id="importLinks">
        <source>Import links</source>
        <translation>Importer des liens</translation>
    </message>
    <message id="textFiles">
        <source>Text files</source>
        <translation>Fichiers texte</translation>
    </message>
    <message id="linkLinesRefusedTitle">
        <source>Some lines are not links</source>
        <translation>Certaines lignes ne sont pas des liens</translation>
    </message>
    <message id="linkLinesRefused">
        <source>These lines of %1 hold no link and were not downloaded:</source>
        <translation>Ces lignes de %1 ne contiennent aucun lien et n’ont pas été téléchargées :</translation>
    </message>
    <message id="lineNumber">
        <source>Line %1</source>
        <translation>Ligne %1</translation>
    </message>
    <message id="linkFileUnreadable">
        <source>%1 could not be read.</source>
        <translation>Impossible de lire %1.</translation>
    </message>
    <message id="closeNotice">
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message id="alreadyDownloaded">
        <source>Already downloaded</source>
        <translation>Déjà téléchargé</translation>
    </message>
    <message id="alreadyDownloadedMessage">
        <source>“%1” is already in the library in this format.</source>
        <translation>« %1 » est déjà dans la bibliothèque dans ce format.</translation>
    </message>
    <message id="openIt">
        <source>Open it</source>
        <translation>L’ouvrir</translation>
    </message>
    <message id="downloadAgain">
        <source>Download again</source>
        <translation>Télécharger à nouveau</translation>
    </message>
    <message id="skipDownloaded">
        <source>Skip what is already in the library</source>
        <translation>Ignorer ce qui est déjà dans la bibliothèque</translation>
    </message>
</context>
<context>
    <name>MediaExtrasForm</name>
    <message id="mediaExtras">
        <source>Subtitles, cover art and speed</source>
        <translation>Sous-titres, pochette et vitesse</translation>
    </message>
    <message id="subtitles">
        <source>Subtitles</source>
        <translation>Sous-titres</translation>
    </message>
    <message id="subtitleLanguagesPlaceholder">
        <source>Languages, e.g. en, de or all</source>
        <translation>Langues, p. ex. en, de ou all</translation>
    </message>
    <message id="subtitleLanguagesRefused">
        <source>Give language codes separated by commas, such as “en, de”, or “all”.</source>
        <translation>Indiquez des codes de langue séparés par des virgules, comme « en, de » ou « all ».</translation>
    </message>
    <message id="autoSubtitles">
        <source>Automatic captions too</source>
        <translation>Sous-titres automatiques également</translation>
    </message>
    <message id="subtitlesBeside">
        <source>Save as files beside the media</source>
        <translation>Enregistrer en fichiers à côté du média</translation>
    </message>
    <message id="subtitleFileFormat">
        <source>Subtitle files</source>
        <translation>Fichiers de sous-titres</translation>
    </message>
    <message id="embedCover">
        <source>Embed the thumbnail as cover art</source>
        <translation>Intégrer la miniature comme pochette</translation>
    </message>
    <message id="embedMetadata">
        <source>Write title, artist, date and description into the file</source>
        <translation>Écrire le titre, l'artiste, la date et la description dans le fichier</translation>
    </message>
    <message id="embedChapters">
        <source>Embed chapters</source>
        <translation>Intégrer les chapitres</translation>
    </message>
    <message id="codecPreference">
        <source>Codecs</source>
        <translation>Codecs</translation>
    </message>
    <message id="codecCompatible">
        <source>Most compatible</source>
        <translation>Le plus compatible</translation>
    </message>
    <message id="codecBest">
        <source>Best quality</source>
        <translation>Meilleure qualité</translation>
    </message>
    <message id="codecSmall">
        <source>Smallest file</source>
        <translation>Fichier le plus petit</translation>
    </message>
    <message id="sponsorBlock">
        <source>SponsorBlock</source>
        <translation>SponsorBlock</translation>
    </message>
    <message id="sponsorBlockOff">
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message id="sponsorBlockRemove">
        <source>Remove segments</source>
        <translation>Supprimer les segments</translation>
    </message>
    <message id="sponsorBlockMark">
        <source>Mark as chapters</source>
        <translation>Marquer comme chapitres</translation>
    </message>
    <message id="sponsorBlockApi">
        <source>SponsorBlock server</source>
        <translation>Serveur SponsorBlock</translation>
    </message>
    <message id="sponsorBlockApiPlaceholder">
        <source>Empty: the public server</source>
        <translation>Vide : le serveur public</translation>
    </message>
    <message id="sponsorBlockApiRefused">
        <source>Give an http or https address, or leave it empty for the public server.</source>
        <translation>Indiquez une adresse http ou https, ou laissez le champ vide pour le serveur public.</translation>
    </message>
    <message id="speedLimit">
        <source>Speed limit</source>
        <translation>Limite de vitesse</translation>
    </message>
    <message id="speedLimitPlaceholder">
        <source>No limit (e.g. 500K or 2M)</source>
        <translation>Aucune limite (p. ex. 500K ou 2M)</translation>
    </message>
    <message id="speedLimitRefused">
        <source>Give a speed in bytes a second, such as 500K or 2M, or leave it empty for no limit.</source>
        <translation>Indiquez une vitesse en octets par seconde, comme 500K ou 2M, ou laissez le champ vide pour ne pas limiter.</translation>
    </message>
    <message id="downloadAgainSetting">
        <source>Download again what is already in the library, without asking</source>
        <translation>Télécharger à nouveau ce qui est déjà dans la bibliothèque, sans demander</translation>
    </message>
    <message id="subtitlesWritten">
        <source>Subtitles: %1</source>
        <translation>Sous-titres : %1</translation>
    </message>
    <message id="loginRequiredMessageSite">
        <source>You need to sign in to %1 to continue downloading.</source>
        <translation>Vous devez vous connecter à %1 pour continuer le téléchargement.</translation>
    </message>
    <message id="loginSuccessDetailsSite">
        <source>You are now signed in to %1. You can now download your favorite videos.</source>
        <translation>Vous êtes maintenant connecté à %1. Vous pouvez désormais télécharger vos vidéos préférées.</translation>
    </message>
</context>
<context>
    <name>StartupNotices</name>
    <message id="startupSettingsUnreadable">
        <source>%1. Tarnwick runs with the default settings and cannot keep changes.</source>
        <translation>%1. Tarnwick fonctionne avec les paramètres par défaut et ne peut pas conserver les modifications.</translation>
    </message>
    <message id="startupSettingsDamaged">
        <source>The settings file was damaged. It is kept as %1, and Tarnwick started with the default settings.</source>
        <translation>Le fichier de paramètres était endommagé. Il est conservé sous %1, et Tarnwick a démarré avec les paramètres par défaut.</translation>
    </message>
    <message id="startupDownloadFolderUnusable">
        <source>The download folder cannot be used. %1.</source>
        <translation>Le dossier de téléchargement ne peut pas être utilisé. %1.</translation>
    </message>
    <message id="startupDownloadsGoToDefault">
        <source>Downloads go to %1 until you choose another folder.</source>
        <translation>Les téléchargements vont dans %1 jusqu’à ce que vous choisissiez un autre dossier.</translation>
    </message>
    <message id="startupDefaultFolderUnusable">
        <source>The default folder cannot be used either. %1.</source>
        <translation>Le dossier par défaut ne peut pas non plus être utilisé. %1.</translation>
    </message>
    <message id="settingNotSaved">
        <source>%1. The change applies until Tarnwick closes.</source>
        <translation>%1. La modification s’applique jusqu’à la fermeture de Tarnwick.</translation>
    </message>
</context>
<context>
    <name>RowsAndMenus</name>
    <message id="confirmDelete">
        <source>Confirm delete</source>
        <translation>Confirmer la suppression</translation>
    </message>
    <message id="deleteFileQuestion">
        <source>This file will be delete ?</source>
        <translation>Ce fichier sera supprimé ?</translation>
    </message>
    <message id="yes">
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message id="no">
        <source>No</source>
        <translation>Non</translation>
    </message>
</context>
</TS>
