<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>Tarnwick</name>
    <message id="about">
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message id="addressRefused">
        <source>Tarnwick does not open %1: addresses.</source>
        <translation>O Tarnwick não abre endereços %1:.</translation>
    </message>
    <message id="addToFolder">
        <source>Add to Folder</source>
        <translation>Adicionar à pasta</translation>
    </message>
    <message id="allFiles">
        <source>All Files</source>
        <translation>Todos os arquivos</translation>
    </message>
    <message id="allow">
        <source>Allow</source>
        <translation>Permitir</translation>
    </message>
    <message id="anErrorHasOccurred">
        <source>An error has occurred</source>
        <translation>Ocorreu um erro</translation>
    </message>
    <message id="audio">
        <source>Audio</source>
        <translation>Áudio</translation>
    </message>
    <message id="audioFormat">
        <source>Audio format</source>
        <translation>Formato de áudio</translation>
    </message>
    <message id="audioQuality">
        <source>Audio Quality</source>
        <translation>Qualidade de áudio</translation>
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
        <translation>Nenhum aplicativo abre este arquivo</translation>
    </message>
    <message id="cannotPlayFile">
        <source>This file cannot be played: %1</source>
        <translation>Não é possível reproduzir este arquivo: %1</translation>
    </message>
    <message id="cannotShowFolder">
        <source>The folder cannot be shown</source>
        <translation>Não é possível mostrar a pasta</translation>
    </message>
    <message id="cantResloveMediaSource">
        <source>Can't resolve media source</source>
        <translation>Não foi possível resolver a fonte de mídia</translation>
    </message>
    <message id="collections">
        <source>Collections</source>
        <translation>Coleções</translation>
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
        <translation>Converter de</translation>
    </message>
    <message id="convertTo">
        <source>Convert To</source>
        <translation>Converter para</translation>
    </message>
    <message id="copiedToClipboard">
        <source>Copied to clipboard</source>
        <translation>Copiado para a área de transferência</translation>
    </message>
    <message id="copyUrl">
        <source>Copy Url</source>
        <translation>Copiar URL</translation>
    </message>
    <message id="createFolder">
        <source>create</source>
        <translation>Criar</translation>
    </message>
    <message id="dark">
        <source>Dark</source>
        <translation>Escuro</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message id="deleted">
        <source>Deleted</source>
        <translation>Excluído</translation>
    </message>
    <message id="deleteFilesToo">
        <source>Also delete its files (to the trash)</source>
        <translation>Excluir também os arquivos (para a lixeira)</translation>
    </message>
    <message id="deleteFolder">
        <source>Delete Folder</source>
        <translation>Excluir pasta</translation>
    </message>
    <message id="deleteFolderMessage">
        <source>The folder and the folders inside it will be deleted. Its files stay in the library unless you tick the box below.</source>
        <translation>A pasta e as pastas dentro dela serão excluídas. Os arquivos continuam na biblioteca, a menos que você marque a caixa abaixo.</translation>
    </message>
    <message id="deny">
        <source>Deny</source>
        <translation>Negar</translation>
    </message>
    <message id="done">
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
    <message id="download">
        <source>Download</source>
        <translation>Baixar</translation>
    </message>
    <message id="downloadAnyVideo">
        <source>You can download any video/audio!</source>
        <translation>Você pode baixar qualquer vídeo/áudio!</translation>
    </message>
    <message id="downloadFailed">
        <source>%1 could not be downloaded.</source>
        <translation>Não foi possível baixar %1.</translation>
    </message>
    <message id="downloadFormat">
        <source>Download Format</source>
        <translation>Formato de download</translation>
    </message>
    <message id="downloadingContent">
        <source>Downloading Content</source>
        <translation>Baixando conteúdo</translation>
    </message>
    <message id="downloadNow">
        <source>Download now!!</source>
        <translation>Baixar agora!!</translation>
    </message>
    <message id="downloadOptions">
        <source>Download Options</source>
        <translation>Opções de download</translation>
    </message>
    <message id="downloadPath">
        <source>Download path</source>
        <translation>Pasta de download</translation>
    </message>
    <message id="downloadsAtOnce">
        <source>Downloads at once</source>
        <translation>Downloads simultâneos</translation>
    </message>
    <message id="downloadSaved">
        <source>Saved to %1</source>
        <translation>Salvo em %1</translation>
    </message>
    <message id="downloadSettings">
        <source>Download Settings</source>
        <translation>Configurações de download</translation>
    </message>
    <message id="downloadSuccessful">
        <source>Download successful</source>
        <translation>Download concluído</translation>
    </message>
    <message id="downloadThisContent">
        <source>Download this content</source>
        <translation>Baixar este conteúdo</translation>
    </message>
    <message id="endOfVideo">
        <source>End of video</source>
        <translation>Fim do vídeo</translation>
    </message>
    <message id="error">
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message id="failed">
        <source>Failed</source>
        <translation>Falhou</translation>
    </message>
    <message id="fetchTools">
        <source>Fetch</source>
        <translation>Obter</translation>
    </message>
    <message id="fetchToolsQuestion">
        <source>Tarnwick needs a newer yt-dlp to download from most sites. Fetch it now?</source>
        <translation>O Tarnwick precisa de um yt-dlp mais recente para baixar da maioria dos sites. Obter agora?</translation>
    </message>
    <message id="fileCannotBeTrashed">
        <source>%1 could not be moved to the trash: %2</source>
        <translation>Não foi possível mover %1 para a lixeira: %2</translation>
    </message>
    <message id="fileDoesNotExist">
        <source>File does not exist</source>
        <translation>O arquivo não existe</translation>
    </message>
    <message id="fileStaysOutside">
        <source>%1 stays on disk: it is not in the download folder.</source>
        <translation>%1 continua no disco: não está na pasta de downloads.</translation>
    </message>
    <message id="fileStaysShared">
        <source>%1 stays on disk: another item of the library uses it.</source>
        <translation>%1 continua no disco: outro item da biblioteca o usa.</translation>
    </message>
    <message id="folderDeleted">
        <source>Folder deleted</source>
        <translation>Pasta excluída</translation>
    </message>
    <message id="folderKeepsFiles">
        <source>%1 files stay on disk: they are outside the download folder, other items use them, or they could not be moved.</source>
        <translation>%1 arquivos continuam no disco: estão fora da pasta de downloads, outros itens os usam ou não puderam ser movidos.</translation>
    </message>
    <message id="folderNeedsName">
        <source>A folder needs a name</source>
        <translation>Uma pasta precisa de um nome</translation>
    </message>
    <message id="format">
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message id="home">
        <source>Home</source>
        <translation>Início</translation>
    </message>
    <message id="importCookieFile">
        <source>Import a cookie file</source>
        <translation>Importar um arquivo de cookies</translation>
    </message>
    <message id="includeSubtitles">
        <source>Include Subtitles</source>
        <translation>Incluir legendas</translation>
    </message>
    <message id="itemsStayInLibrary">
        <source>Their items stay in the library.</source>
        <translation>Os itens deles continuam na biblioteca.</translation>
    </message>
    <message id="itemStaysInLibrary">
        <source>The item stays in the library.</source>
        <translation>O item continua na biblioteca.</translation>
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
        <translation>Entrar agora</translation>
    </message>
    <message id="loginReasons">
        <source>This may be due to video restrictions, private content, or IP blocking.</source>
        <translation>Isso pode ocorrer devido a restrições do vídeo, conteúdo privado ou bloqueio de IP.</translation>
    </message>
    <message id="loginRequired">
        <source>Login Required</source>
        <translation>Login necessário</translation>
    </message>
    <message id="loginRequiredMessage">
        <source>You need to log in to YouTube to continue downloading.</source>
        <translation>Você precisa entrar no YouTube para continuar baixando.</translation>
    </message>
    <message id="loginSuccess">
        <source>Login Success</source>
        <translation>Login realizado</translation>
    </message>
    <message id="loginSuccessDetails">
        <source>You are now logged into your YouTube account. You can now download your favorite videos.</source>
        <translation>Você entrou na sua conta do YouTube. Agora você pode baixar seus vídeos favoritos.</translation>
    </message>
    <message id="loginSuccessMessage">
        <source>You have successfully logged in!</source>
        <translation>Login realizado com sucesso!</translation>
    </message>
    <message id="minimizeToTrayOnClose">
        <source>Minimize To Tray On Close</source>
        <translation>Minimizar para a bandeja ao fechar</translation>
    </message>
    <message id="moreSetting">
        <source>More Setting</source>
        <translation>Mais configurações</translation>
    </message>
    <message id="movedToTrash">
        <source>Moved to the trash</source>
        <translation>Movido para a lixeira</translation>
    </message>
    <message id="myFiles">
        <source>MY FILES</source>
        <translation>MEUS ARQUIVOS</translation>
    </message>
    <message id="nameOfCollection">
        <source>Collection name</source>
        <translation>Nome da coleção</translation>
    </message>
    <message id="nameOfPlaylist">
        <source>Playlist name</source>
        <translation>Nome da playlist</translation>
    </message>
    <message id="noBrowserProfiles">
        <source>No Firefox, Chromium or Chrome profile was found on this computer.</source>
        <translation>Nenhum perfil do Firefox, Chromium ou Chrome foi encontrado neste computador.</translation>
    </message>
    <message id="noRecentDownloads">
        <source>No recent downloads</source>
        <translation>Nenhum download recente</translation>
    </message>
    <message id="notNow">
        <source>Not now</source>
        <translation>Agora não</translation>
    </message>
    <message id="notSecure">
        <source>Not secure</source>
        <translation>Não seguro</translation>
    </message>
    <message id="notValidLink">
        <source>not a valid link</source>
        <translation>não é um link válido</translation>
    </message>
    <message id="nowPlaying">
        <source>Playing now</source>
        <translation>Tocando agora</translation>
    </message>
    <message id="open">
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message id="openDownloadFolder">
        <source>Open download folder</source>
        <translation>Abrir pasta de downloads</translation>
    </message>
    <message id="openInExternalPlayer">
        <source>Open in external player</source>
        <translation>Abrir em um reprodutor externo</translation>
    </message>
    <message id="openWithAnotherApp">
        <source>Open %1 with another application?</source>
        <translation>Abrir %1 com outro aplicativo?</translation>
    </message>
    <message id="pageStoppedWorking">
        <source>This page stopped working.</source>
        <translation>Esta página parou de funcionar.</translation>
    </message>
    <message id="parallelFragments">
        <source>Parallel fragments</source>
        <translation>Fragmentos em paralelo</translation>
    </message>
    <message id="paste">
        <source>Paste</source>
        <translation>Colar</translation>
    </message>
    <message id="paused">
        <source>Paused</source>
        <translation>Pausado</translation>
    </message>
    <message id="permissionCamera">
        <source>%1 wants to use your camera.</source>
        <translation>%1 quer usar sua câmera.</translation>
    </message>
    <message id="permissionCameraMicrophone">
        <source>%1 wants to use your camera and microphone.</source>
        <translation>%1 quer usar sua câmera e seu microfone.</translation>
    </message>
    <message id="permissionLocation">
        <source>%1 wants to know your location.</source>
        <translation>%1 quer saber sua localização.</translation>
    </message>
    <message id="permissionMicrophone">
        <source>%1 wants to use your microphone.</source>
        <translation>%1 quer usar seu microfone.</translation>
    </message>
    <message id="permissionNotifications">
        <source>%1 wants to show notifications.</source>
        <translation>%1 quer mostrar notificações.</translation>
    </message>
    <message id="permissionOther">
        <source>%1 asks for a permission.</source>
        <translation>%1 pede uma permissão.</translation>
    </message>
    <message id="permissionScreen">
        <source>%1 wants to see your screen.</source>
        <translation>%1 quer ver sua tela.</translation>
    </message>
    <message id="placeHolderDownload">
        <source>Paste the video URL and choose the format to convert</source>
        <translation>Cole a URL do vídeo e escolha o formato para converter</translation>
    </message>
    <message id="playerUnavailable">
        <source>The built-in player cannot start: %1</source>
        <translation>O reprodutor integrado não pode iniciar: %1</translation>
    </message>
    <message id="playingList">
        <source>Playing list</source>
        <translation>Fila de reprodução</translation>
    </message>
    <message id="playlist">
        <source>Playlist</source>
        <translation>Playlist</translation>
    </message>
    <message id="popularSites">
        <source>Popular Sites</source>
        <translation>Sites populares</translation>
    </message>
    <message id="prepare">
        <source>Prepare</source>
        <translation>Preparando</translation>
    </message>
    <message id="processing">
        <source>Processing</source>
        <translation>Processando</translation>
    </message>
    <message id="queued">
        <source>Queued</source>
        <translation>Na fila</translation>
    </message>
    <message id="recentDownloaded">
        <source>Recent downloaded</source>
        <translation>Baixados recentemente</translation>
    </message>
    <message id="recentDownloads">
        <source>Recent Downloads</source>
        <translation>Downloads recentes</translation>
    </message>
    <message id="reload">
        <source>Reload</source>
        <translation>Recarregar</translation>
    </message>
    <message id="removedFromFolder">
        <source>Removed from the folder</source>
        <translation>Removido da pasta</translation>
    </message>
    <message id="removeFromFolder">
        <source>Remove from this folder</source>
        <translation>Remover desta pasta</translation>
    </message>
    <message id="rename">
        <source>Rename</source>
        <translation>Renomear</translation>
    </message>
    <message id="restored">
        <source>Restored</source>
        <translation>Restaurado</translation>
    </message>
    <message id="retry">
        <source>Retry</source>
        <translation>Tentar novamente</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>Pesquisar</translation>
    </message>
    <message id="searchOrEnterUrl">
        <source>Search or enter URL</source>
        <translation>Pesquise ou digite a URL</translation>
    </message>
    <message id="selectAll">
        <source>Select all</source>
        <translation>Selecionar tudo</translation>
    </message>
    <message id="setting">
        <source>Setting</source>
        <translation>Configurações</translation>
    </message>
    <message id="share">
        <source>Share</source>
        <translation>Compartilhar</translation>
    </message>
    <message id="showFolder">
        <source>Show in Folder</source>
        <translation>Mostrar na pasta</translation>
    </message>
    <message id="showPopup">
        <source>Show popup</source>
        <translation>Mostrar pop-up</translation>
    </message>
    <message id="signInForDownloads">
        <source>Sign-in for downloads</source>
        <translation>Login para downloads</translation>
    </message>
    <message id="signInForDownloadsHint">
        <source>If signing in inside Tarnwick does not work, use the sign-in of your own browser or a cookie file exported from it.</source>
        <translation>Se o login dentro do Tarnwick não funcionar, use o login do seu próprio navegador ou um arquivo de cookies exportado dele.</translation>
    </message>
    <message id="signInImported">
        <source>Downloads now use this sign-in.</source>
        <translation>Os downloads agora usam este login.</translation>
    </message>
    <message id="signInUnavailable">
        <source>The built-in browser is not available, so signing in inside Tarnwick is not possible here. Your current cookie file stays as it is.</source>
        <translation>O navegador integrado não está disponível, então não é possível entrar pelo Tarnwick aqui. Seu arquivo de cookies atual continua como está.</translation>
    </message>
    <message id="startAfterEnd">
        <source>The start must be before the end</source>
        <translation>O início deve ser antes do fim</translation>
    </message>
    <message id="startOfVideo">
        <source>Start of video</source>
        <translation>Início do vídeo</translation>
    </message>
    <message id="system">
        <source>SYSTEM</source>
        <translation>SISTEMA</translation>
    </message>
    <message id="tarnwickVideoWillBeHere">
        <source>Tarnwick Video will be here</source>
        <translation>O vídeo do Tarnwick aparecerá aqui</translation>
    </message>
    <message id="textConfirmCloseWindow">
        <source>Would you like to close this window?</source>
        <translation>Deseja fechar esta janela?</translation>
    </message>
    <message id="timeLeft">
        <source>%1 left</source>
        <translation>faltam %1</translation>
    </message>
    <message id="total">
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message id="trimVideo">
        <source>Trim Video</source>
        <translation>Cortar vídeo</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
    <message id="update">
        <source>Update</source>
        <translation>Atualizar</translation>
    </message>
    <message id="useBrowserSignIn">
        <source>Use the sign-in of my browser</source>
        <translation>Usar o login do meu navegador</translation>
    </message>
    <message id="useExternalPlayer">
        <source>Use External Player</source>
        <translation>Usar player externo</translation>
    </message>
    <message id="video">
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message id="videoFormat">
        <source>Video format</source>
        <translation>Formato de vídeo</translation>
    </message>
    <message id="videoQuality">
        <source>Video Quality</source>
        <translation>Qualidade de vídeo</translation>
    </message>
    <message id="viewAll">
        <source>View All</source>
        <translation>Ver tudo</translation>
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
        <translation>Proxy do sistema</translation>
    </message>
    <message id="proxyNone">
        <source>No proxy</source>
        <translation>Sem proxy</translation>
    </message>
    <message id="proxyAddress">
        <source>Proxy address</source>
        <translation>Endereço do proxy</translation>
    </message>
    <message id="proxyApply">
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message id="proxyHint">
        <source>Downloads and the browser go through this proxy (http, https or socks5).</source>
        <translation>Os downloads e o navegador passam por este proxy (http, https ou socks5).</translation>
    </message>
    <message id="proxyPasswordKept">
        <source>The proxy password is stored separately and never shown.</source>
        <translation>A senha do proxy é guardada à parte e nunca é mostrada.</translation>
    </message>
    <message id="proxyErrorEmpty">
        <source>Enter the proxy's address.</source>
        <translation>Digite o endereço do proxy.</translation>
    </message>
    <message id="proxyErrorInvalid">
        <source>This is not a proxy address. Write it as scheme://host:port, for example http://proxy.example:8080.</source>
        <translation>Isto não é um endereço de proxy. Escreva-o como esquema://host:porta, por exemplo http://proxy.example:8080.</translation>
    </message>
    <message id="proxyErrorScheme">
        <source>A proxy address must start with http://, https:// or socks5:// (not %1).</source>
        <translation>Um endereço de proxy deve começar com http://, https:// ou socks5:// (não %1).</translation>
    </message>
    <message id="signedInSites">
        <source>Signed-in sites</source>
        <translation>Sites conectados</translation>
    </message>
    <message id="noSignedInSites">
        <source>No site is signed in.</source>
        <translation>Nenhum site conectado.</translation>
    </message>
    <message id="signOut">
        <source>Sign out</source>
        <translation>Sair</translation>
    </message>
    <message id="signInSitePlaceholder">
        <source>A site or a link, e.g. example.org</source>
        <translation>Um site ou um link, p. ex. example.org</translation>
    </message>
    <message id="signInToSite">
        <source>Sign in</source>
        <translation>Entrar</translation>
    </message>
    <message id="signInNoSite">
        <source>That does not name a site.</source>
        <translation>Isso não indica nenhum site.</translation>
    </message>
    <message id="signInSiteHint">
        <source>Sign in on the page, then press Done.</source>
        <translation>Entre na página e depois toque em Concluído.</translation>
    </message>
    <message id="signInSiteNotYet">
        <source>Not signed in yet. Sign in on the page first.</source>
        <translation>Ainda não entrou. Entre primeiro na página.</translation>
    </message>
    <message id="signInSiteDone">
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
</context>
<context>
    <name>FinishNoticesAndFailures</name>
    <message id="failureNotFound">
        <source>The video was not found: it was removed, or the link is wrong. Check the link.</source>
        <translation>O vídeo não foi encontrado: foi removido ou o link está errado. Verifique o link.</translation>
    </message>
    <message id="failurePrivate">
        <source>This video is private. Sign in with an account that may watch it, then try again.</source>
        <translation>Este vídeo é privado. Entre com uma conta que possa vê-lo e tente novamente.</translation>
    </message>
    <message id="failureSignIn">
        <source>The site asks you to sign in or to confirm your age for this video. Sign in, then try again.</source>
        <translation>O site pede que você entre na conta ou confirme sua idade para este vídeo. Entre e tente novamente.</translation>
    </message>
    <message id="failureGeoBlocked">
        <source>This video is blocked in your country. It cannot be downloaded from here.</source>
        <translation>Este vídeo está bloqueado no seu país. Não pode ser baixado daqui.</translation>
    </message>
    <message id="failureUnsupported">
        <source>This site or link is not supported. Try the link of the video's own page.</source>
        <translation>Este site ou link não é compatível. Tente o link da própria página do vídeo.</translation>
    </message>
    <message id="failureTooManyRequests">
        <source>The site refuses because too many requests were made. Wait a while, then try again.</source>
        <translation>O site recusa porque foram feitos pedidos demais. Aguarde um pouco e tente novamente.</translation>
    </message>
    <message id="failureNoNetwork">
        <source>The site could not be reached. Check your internet connection, then try again.</source>
        <translation>Não foi possível acessar o site. Verifique sua conexão com a internet e tente novamente.</translation>
    </message>
    <message id="failureDiskFull">
        <source>The disk is full. Free some space or choose another download folder, then try again.</source>
        <translation>O disco está cheio. Libere espaço ou escolha outra pasta de downloads e tente novamente.</translation>
    </message>
    <message id="failureFolderNotWritable">
        <source>The download folder cannot be written to. Choose another folder in the settings.</source>
        <translation>Não é possível gravar na pasta de downloads. Escolha outra pasta nas configurações.</translation>
    </message>
    <message id="failureToolMissing">
        <source>A tool Tarnwick needs (yt-dlp or ffmpeg) is missing. Fetch it from the About page.</source>
        <translation>Falta uma ferramenta de que o Tarnwick precisa (yt-dlp ou ffmpeg). Baixe-a na página Sobre.</translation>
    </message>
    <message id="copyToolMessage">
        <source>Copy the tool's message</source>
        <translation>Copiar a mensagem da ferramenta</translation>
    </message>
    <message id="noticeDownloadFinished">
        <source>Download finished</source>
        <translation>Download concluído</translation>
    </message>
    <message id="noticeDownloadFailed">
        <source>Download failed</source>
        <translation>Falha no download</translation>
    </message>
    <message id="noticeDownloadsFinished">
        <source>%1 downloads finished</source>
        <translation>Downloads concluídos: %1</translation>
    </message>
    <message id="noticeDownloadsFailedCount">
        <source>%1 of them failed</source>
        <translation>Com falha: %1</translation>
    </message>
</context>
<context>
    <name>LinkLists</name>
    <message id="importLinks">
        <source>Import links</source>
        <translation>Importar links</translation>
    </message>
    <message id="textFiles">
        <source>Text files</source>
        <translation>Arquivos de texto</translation>
    </message>
    <message id="linkLinesRefusedTitle">
        <source>Some lines are not links</source>
        <translation>Algumas linhas não são links</translation>
    </message>
    <message id="linkLinesRefused">
        <source>These lines of %1 hold no link and were not downloaded:</source>
        <translation>Estas linhas de %1 não contêm nenhum link e não foram baixadas:</translation>
    </message>
    <message id="lineNumber">
        <source>Line %1</source>
        <translation>Linha %1</translation>
    </message>
    <message id="linkFileUnreadable">
        <source>%1 could not be read.</source>
        <translation>Não foi possível ler %1.</translation>
    </message>
    <message id="closeNotice">
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message id="alreadyDownloaded">
        <source>Already downloaded</source>
        <translation>Já baixado</translation>
    </message>
    <message id="alreadyDownloadedMessage">
        <source>“%1” is already in the library in this format.</source>
        <translation>“%1” já está na biblioteca neste formato.</translation>
    </message>
    <message id="openIt">
        <source>Open it</source>
        <translation>Abrir</translation>
    </message>
    <message id="downloadAgain">
        <source>Download again</source>
        <translation>Baixar novamente</translation>
    </message>
    <message id="skipDownloaded">
        <source>Skip what is already in the library</source>
        <translation>Ignorar o que já está na biblioteca</translation>
    </message>
</context>
<context>
    <name>MediaExtrasForm</name>
    <message id="mediaExtras">
        <source>Subtitles, cover art and speed</source>
        <translation>Legendas, capa e velocidade</translation>
    </message>
    <message id="subtitles">
        <source>Subtitles</source>
        <translation>Legendas</translation>
    </message>
    <message id="subtitleLanguagesPlaceholder">
        <source>Languages, e.g. en, de or all</source>
        <translation>Idiomas, p. ex. en, de ou all</translation>
    </message>
    <message id="subtitleLanguagesRefused">
        <source>Give language codes separated by commas, such as “en, de”, or “all”.</source>
        <translation>Informe códigos de idioma separados por vírgulas, como “en, de”, ou “all”.</translation>
    </message>
    <message id="autoSubtitles">
        <source>Automatic captions too</source>
        <translation>Também legendas automáticas</translation>
    </message>
    <message id="subtitlesBeside">
        <source>Save as files beside the media</source>
        <translation>Salvar como arquivos ao lado da mídia</translation>
    </message>
    <message id="subtitleFileFormat">
        <source>Subtitle files</source>
        <translation>Arquivos de legenda</translation>
    </message>
    <message id="embedCover">
        <source>Embed the thumbnail as cover art</source>
        <translation>Incorporar a miniatura como capa</translation>
    </message>
    <message id="embedMetadata">
        <source>Write title, artist, date and description into the file</source>
        <translation>Gravar título, artista, data e descrição no arquivo</translation>
    </message>
    <message id="embedChapters">
        <source>Embed chapters</source>
        <translation>Incorporar capítulos</translation>
    </message>
    <message id="codecPreference">
        <source>Codecs</source>
        <translation>Codecs</translation>
    </message>
    <message id="codecCompatible">
        <source>Most compatible</source>
        <translation>Mais compatível</translation>
    </message>
    <message id="codecBest">
        <source>Best quality</source>
        <translation>Melhor qualidade</translation>
    </message>
    <message id="codecSmall">
        <source>Smallest file</source>
        <translation>Menor arquivo</translation>
    </message>
    <message id="sponsorBlock">
        <source>SponsorBlock</source>
        <translation>SponsorBlock</translation>
    </message>
    <message id="sponsorBlockOff">
        <source>Off</source>
        <translation>Desativado</translation>
    </message>
    <message id="sponsorBlockRemove">
        <source>Remove segments</source>
        <translation>Remover segmentos</translation>
    </message>
    <message id="sponsorBlockMark">
        <source>Mark as chapters</source>
        <translation>Marcar como capítulos</translation>
    </message>
    <message id="sponsorBlockApi">
        <source>SponsorBlock server</source>
        <translation>Servidor do SponsorBlock</translation>
    </message>
    <message id="sponsorBlockApiPlaceholder">
        <source>Empty: the public server</source>
        <translation>Vazio: o servidor público</translation>
    </message>
    <message id="sponsorBlockApiRefused">
        <source>Give an http or https address, or leave it empty for the public server.</source>
        <translation>Informe um endereço http ou https, ou deixe vazio para usar o servidor público.</translation>
    </message>
    <message id="speedLimit">
        <source>Speed limit</source>
        <translation>Limite de velocidade</translation>
    </message>
    <message id="speedLimitPlaceholder">
        <source>No limit (e.g. 500K or 2M)</source>
        <translation>Sem limite (p. ex. 500K ou 2M)</translation>
    </message>
    <message id="speedLimitRefused">
        <source>Give a speed in bytes a second, such as 500K or 2M, or leave it empty for no limit.</source>
        <translation>Informe uma velocidade em bytes por segundo, como 500K ou 2M, ou deixe vazio para não limitar.</translation>
    </message>
    <message id="downloadAgainSetting">
        <source>Download again what is already in the library, without asking</source>
        <translation>Baixar novamente o que já está na biblioteca, sem perguntar</translation>
    </message>
    <message id="subtitlesWritten">
        <source>Subtitles: %1</source>
        <translation>Legendas: %1</translation>
    </message>
    <message id="loginRequiredMessageSite">
        <source>You need to sign in to %1 to continue downloading.</source>
        <translation>Você precisa entrar em %1 para continuar baixando.</translation>
    </message>
    <message id="loginSuccessDetailsSite">
        <source>You are now signed in to %1. You can now download your favorite videos.</source>
        <translation>Você entrou em %1. Agora você pode baixar seus vídeos favoritos.</translation>
    </message>
</context>
<context>
    <name>StartupNotices</name>
    <message id="startupSettingsUnreadable">
        <source>%1. Tarnwick runs with the default settings and cannot keep changes.</source>
        <translation>%1. O Tarnwick funciona com as configurações padrão e não pode salvar alterações.</translation>
    </message>
    <message id="startupSettingsDamaged">
        <source>The settings file was damaged. It is kept as %1, and Tarnwick started with the default settings.</source>
        <translation>O arquivo de configurações estava danificado. Ele foi mantido como %1, e o Tarnwick foi iniciado com as configurações padrão.</translation>
    </message>
    <message id="startupDownloadFolderUnusable">
        <source>The download folder cannot be used. %1.</source>
        <translation>A pasta de downloads não pode ser usada. %1.</translation>
    </message>
    <message id="startupDownloadsGoToDefault">
        <source>Downloads go to %1 until you choose another folder.</source>
        <translation>Os downloads vão para %1 até você escolher outra pasta.</translation>
    </message>
    <message id="startupDefaultFolderUnusable">
        <source>The default folder cannot be used either. %1.</source>
        <translation>A pasta padrão também não pode ser usada. %1.</translation>
    </message>
    <message id="settingNotSaved">
        <source>%1. The change applies until Tarnwick closes.</source>
        <translation>%1. A alteração vale até o Tarnwick ser fechado.</translation>
    </message>
</context>
<context>
    <name>RowsAndMenus</name>
    <message id="confirmDelete">
        <source>Confirm delete</source>
        <translation>Confirmar exclusão</translation>
    </message>
    <message id="deleteFileQuestion">
        <source>This file will be delete ?</source>
        <translation>Este arquivo será excluído?</translation>
    </message>
    <message id="yes">
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message id="no">
        <source>No</source>
        <translation>Não</translation>
    </message>
</context>
</TS>
