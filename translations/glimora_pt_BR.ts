<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>Glimora</name>
    <message>
        <source>System / Default</source>
        <translation>Sistema / Padrão</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Escuro</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Claro</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>Zero</translation>
    </message>
    <message>
        <source>Just now</source>
        <translation>Agora mesmo</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tudo</translation>
    </message>
    <message>
        <source>DesktopViewport</source>
        <translation>Computador</translation>
    </message>
    <message>
        <source>Mobile</source>
        <translation>Celular</translation>
    </message>
    <message>
        <source>Selected Areas</source>
        <translation>Áreas selecionadas</translation>
    </message>
    <message>
        <source>Selected Area</source>
        <translation>Área selecionada</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Paisagem</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Retrato</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Quadrada</translation>
    </message>
    <message>
        <source>Very tall</source>
        <translation>Muito alta</translation>
    </message>
    <message>
        <source>Very wide</source>
        <translation>Muito larga</translation>
    </message>
    <message>
        <source>Newest</source>
        <translation>Mais recentes</translation>
    </message>
    <message>
        <source>Oldest</source>
        <translation>Mais antigas</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>Tamanho do arquivo</translation>
    </message>
    <message>
        <source>Last Viewed</source>
        <translation>Última visualização</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefone</translation>
    </message>
    <message>
        <source>Tablet</source>
        <translation>Tablet</translation>
    </message>
    <message>
        <source>Older than 30 days</source>
        <translation>Mais de 30 dias</translation>
    </message>
    <message>
        <source>Older than 90 days</source>
        <translation>Mais de 90 dias</translation>
    </message>
    <message>
        <source>Large files</source>
        <translation>Arquivos grandes</translation>
    </message>
    <message>
        <source>Recently added</source>
        <translation>Adicionadas recentemente</translation>
    </message>
    <message>
        <source>Shopping Bag</source>
        <translation>Sacola de compras</translation>
    </message>
    <message>
        <source>Game Controller</source>
        <translation>Controle de jogo</translation>
    </message>
    <message>
        <source>Show as Large Grid</source>
        <translation>Mostrar como grade grande</translation>
    </message>
    <message>
        <source>Show as Grid</source>
        <translation>Mostrar como grade</translation>
    </message>
    <message>
        <source>Show as List</source>
        <translation>Mostrar como lista</translation>
    </message>
    <message>
        <source>With Captures</source>
        <translation>Com capturas</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Vazios</translation>
    </message>
    <message>
        <source>Recently Active</source>
        <translation>Ativos recentemente</translation>
    </message>
    <message>
        <source>Most Captures</source>
        <translation>Mais capturas</translation>
    </message>
    <message>
        <source>Least Captures</source>
        <translation>Menos capturas</translation>
    </message>
    <message>
        <source>Unorganised</source>
        <translation>Não organizadas</translation>
    </message>
    <message>
        <source>Duplicates</source>
        <translation>Duplicatas</translation>
    </message>
    <message>
        <source>Cleanup</source>
        <translation>Limpeza</translation>
    </message>
    <message>
        <source>Sources</source>
        <translation>Fontes</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Regras</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoje</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Ontem</translation>
    </message>
    <message>
        <source>This Week</source>
        <translation>Esta semana</translation>
    </message>
    <message>
        <source>This Month</source>
        <translation>Este mês</translation>
    </message>
    <message>
        <source>Older</source>
        <translation>Mais antigas</translation>
    </message>
    <message>
        <source>“%@” couldn’t be renamed.</source>
        <translation>Não foi possível renomear “%@”.</translation>
    </message>
    <message>
        <source>“%@” couldn’t be moved.</source>
        <translation>Não foi possível mover “%@”.</translation>
    </message>
    <message>
        <source>The folder “%@” couldn’t be created.</source>
        <translation>Não foi possível criar a pasta “%@”.</translation>
    </message>
    <message>
        <source>“%@” couldn’t be moved to the Trash.</source>
        <translation>Não foi possível mover “%@” para a Lixeira.</translation>
    </message>
    <message>
        <source>The folder “%@” can’t be found. It may have been moved, renamed or deleted.</source>
        <translation>Não foi possível encontrar a pasta “%@”. Ela pode ter sido movida, renomeada ou apagada.</translation>
    </message>
    <message>
        <source>“%@” is not a folder.</source>
        <translation>“%@” não é uma pasta.</translation>
    </message>
    <message>
        <source>Glimora Pro doesn’t have permission to read “%@”.</source>
        <translation>O Glimora Pro não tem permissão para ler “%@”.</translation>
    </message>
    <message>
        <source>Move to Project</source>
        <translation>Mover para projeto</translation>
    </message>
    <message>
        <source>Add to Collection</source>
        <translation>Adicionar à coleção</translation>
    </message>
    <message>
        <source>Add Tag</source>
        <translation>Adicionar etiqueta</translation>
    </message>
    <message>
        <source>Favourite</source>
        <translation>Favorito</translation>
    </message>
    <message>
        <source>source domain is %@</source>
        <translation>o domínio de origem é %@</translation>
    </message>
    <message>
        <source>source domain contains %@</source>
        <translation>o domínio de origem contém %@</translation>
    </message>
    <message>
        <source>source is Desktop Screenshots</source>
        <translation>a origem é Capturas da Área de Trabalho</translation>
    </message>
    <message>
        <source>file format is %@</source>
        <translation>o formato do arquivo é %@</translation>
    </message>
    <message>
        <source>orientation is %@</source>
        <translation>a orientação é %@</translation>
    </message>
    <message numerus="yes">
        <source>file size is greater than %lld MB</source>
        <translation>
            <numerusform>o tamanho do arquivo é maior que %lld MB</numerusform>
            <numerusform>o tamanho do arquivo é maior que %lld MB</numerusform>
        </translation>
    </message>
    <message>
        <source>Source domain is</source>
        <translation>O domínio de origem é</translation>
    </message>
    <message>
        <source>Source domain contains</source>
        <translation>O domínio de origem contém</translation>
    </message>
    <message>
        <source>Source is Desktop Screenshots</source>
        <translation>A origem é Capturas da Área de Trabalho</translation>
    </message>
    <message>
        <source>File format is</source>
        <translation>O formato do arquivo é</translation>
    </message>
    <message>
        <source>Orientation is</source>
        <translation>A orientação é</translation>
    </message>
    <message>
        <source>File size is greater than</source>
        <translation>O tamanho do arquivo é maior que</translation>
    </message>
    <message>
        <source>DesktopFolder</source>
        <translation>Área de Trabalho</translation>
    </message>
    <message numerus="yes">
        <source>%lld captures</source>
        <translation>
            <numerusform>%lld captura</numerusform>
            <numerusform>%lld capturas</numerusform>
        </translation>
    </message>
    <message>
        <source>Choose your Glimora folder</source>
        <translation>Escolha sua pasta do Glimora</translation>
    </message>
    <message>
        <source>Select the folder where the Glimora extension saves your screenshots.</source>
        <translation>Selecione a pasta onde a extensão do Glimora salva suas capturas de tela.</translation>
    </message>
    <message>
        <source>Use This Folder</source>
        <translation>Usar esta pasta</translation>
    </message>
    <message>
        <source>Desktop Screenshots</source>
        <translation>Capturas da Área de Trabalho</translation>
    </message>
    <message>
        <source>Unknown source</source>
        <translation>Origem desconhecida</translation>
    </message>
    <message>
        <source>Choose your Desktop folder</source>
        <translation>Escolha sua pasta da Área de Trabalho</translation>
    </message>
    <message>
        <source>Select your Desktop so Glimora Pro can find the screenshots in it. Your files are not moved or changed.</source>
        <translation>Selecione sua Área de Trabalho para que o Glimora Pro encontre as capturas de tela nela. Seus arquivos não são movidos nem alterados.</translation>
    </message>
    <message>
        <source>Connect Desktop</source>
        <translation>Conectar Área de Trabalho</translation>
    </message>
    <message numerus="yes">
        <source>%lld new screenshots</source>
        <translation>
            <numerusform>%lld nova captura de tela</numerusform>
            <numerusform>%lld novas capturas de tela</numerusform>
        </translation>
    </message>
    <message>
        <source>Choose a Glimora folder first.</source>
        <translation>Escolha uma pasta do Glimora primeiro.</translation>
    </message>
    <message>
        <source>%@ moved to your Glimora folder.</source>
        <translation>O Glimora Pro moveu %@ para sua pasta do Glimora.</translation>
    </message>
    <message>
        <source>%@ moved to the Trash.</source>
        <translation>O Glimora Pro moveu %@ para a Lixeira.</translation>
    </message>
    <message numerus="yes">
        <source>%lld files</source>
        <translation>
            <numerusform>%lld arquivo</numerusform>
            <numerusform>%lld arquivos</numerusform>
        </translation>
    </message>
    <message>
        <source>Glimora folder</source>
        <translation>Pasta do Glimora</translation>
    </message>
    <message>
        <source>All Captures</source>
        <translation>Todas as capturas</translation>
    </message>
    <message>
        <source>Recents</source>
        <translation>Recentes</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoritos</translation>
    </message>
    <message>
        <source>Projects</source>
        <translation>Projetos</translation>
    </message>
    <message>
        <source>Collections</source>
        <translation>Coleções</translation>
    </message>
    <message>
        <source>Collection</source>
        <translation>Coleção</translation>
    </message>
    <message>
        <source>Smart</source>
        <translation>Inteligente</translation>
    </message>
    <message>
        <source>Every screenshot and PDF in your Glimora folder.</source>
        <translation>Todas as capturas de tela e PDFs da sua pasta do Glimora.</translation>
    </message>
    <message>
        <source>Captures from the last 7 days.</source>
        <translation>Capturas dos últimos 7 dias.</translation>
    </message>
    <message>
        <source>Captures you’ve starred.</source>
        <translation>Capturas que você marcou com estrela.</translation>
    </message>
    <message numerus="yes">
        <source>%lld Projects</source>
        <translation>
            <numerusform>%lld projeto</numerusform>
            <numerusform>%lld projetos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%@, %lld captures</source>
        <translation>
            <numerusform>%@, %lld captura</numerusform>
            <numerusform>%@, %lld capturas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%lld Collections</source>
        <translation>
            <numerusform>%lld coleção</numerusform>
            <numerusform>%lld coleções</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%lld</source>
        <translation>
            <numerusform>%lld</numerusform>
            <numerusform>%lld</numerusform>
        </translation>
    </message>
    <message>
        <source>Everything is up to date</source>
        <translation>Tudo está em dia</translation>
    </message>
    <message>
        <source>The folder “%@” is a link or lies outside your Glimora folder.</source>
        <translation>A pasta “%@” é um link ou fica fora da sua pasta do Glimora.</translation>
    </message>
    <message>
        <source>Captures in the “%@” folder.</source>
        <translation>Capturas na pasta “%@”.</translation>
    </message>
    <message>
        <source>Screenshots on your Desktop, indexed where they are. Nothing has been moved.</source>
        <translation>Capturas de tela da sua Área de Trabalho, indexadas onde estão. Nada foi movido.</translation>
    </message>
    <message>
        <source>Glimora Pro can no longer open this folder.</source>
        <translation>O Glimora Pro não consegue mais abrir esta pasta.</translation>
    </message>
    <message>
        <source>Connect your Desktop to find screenshots macOS saved there.</source>
        <translation>Conecte sua Área de Trabalho para encontrar as capturas de tela salvas nela.</translation>
    </message>
    <message>
        <source>Captures that are not in a Project yet, from every source.</source>
        <translation>Capturas de todas as origens que ainda não estão em um projeto.</translation>
    </message>
    <message>
        <source>Captures whose files are exactly the same, byte for byte.</source>
        <translation>Capturas cujos arquivos são idênticos, byte a byte.</translation>
    </message>
    <message>
        <source>Captures worth a second look. Nothing here is removed for you.</source>
        <translation>Capturas que merecem uma segunda olhada. Nada aqui é removido sem você pedir.</translation>
    </message>
    <message>
        <source>Where your captures came from.</source>
        <translation>De onde vieram suas capturas.</translation>
    </message>
    <message>
        <source>Tidying you asked Glimora to do for you.</source>
        <translation>A organização que você pediu ao Glimora.</translation>
    </message>
    <message>
        <source>Screenshots found on your connected Desktop.</source>
        <translation>Capturas de tela encontradas na sua Área de Trabalho conectada.</translation>
    </message>
    <message>
        <source>Captures with nothing recorded about where they came from.</source>
        <translation>Capturas sem nenhum registro de origem.</translation>
    </message>
    <message>
        <source>Captures from %@.</source>
        <translation>Capturas de %@.</translation>
    </message>
    <message>
        <source>Glimora Pro</source>
        <translation>Glimora Pro</translation>
    </message>
    <message>
        <source>Pro</source>
        <translation>Pro</translation>
    </message>
    <message>
        <source>%@, %@</source>
        <translation>%@, %@</translation>
    </message>
    <message>
        <source>No matching captures</source>
        <translation>Nenhuma captura correspondente</translation>
    </message>
    <message>
        <source>Moved %@</source>
        <translation>A regra moveu %@</translation>
    </message>
    <message>
        <source>Added %@ to the Collection</source>
        <translation>A regra adicionou %@ à coleção</translation>
    </message>
    <message>
        <source>Added tag to %@</source>
        <translation>A regra adicionou uma etiqueta a %@</translation>
    </message>
    <message>
        <source>Added %@ to Favorites</source>
        <translation>A regra adicionou %@ aos Favoritos</translation>
    </message>
    <message>
        <source>Glimora Pro could not finish reading your library, so it cannot tell how many captures this rule matches. Try again once your library has loaded.</source>
        <translation>O Glimora Pro não conseguiu terminar de ler sua biblioteca, então não sabe quantas capturas correspondem a esta regra. Tente novamente quando a biblioteca terminar de carregar.</translation>
    </message>
    <message>
        <source>Glimora Pro cannot read your Desktop at the moment, so it cannot tell how many screenshots this rule matches. Reconnect your Desktop and try again.</source>
        <translation>O Glimora Pro não consegue ler sua Área de Trabalho no momento, então não sabe quantas capturas de tela correspondem a esta regra. Reconecte sua Área de Trabalho e tente novamente.</translation>
    </message>
    <message>
        <source>“%@” could not be moved to “%@”: %@</source>
        <translation>Não foi possível mover “%@” para “%@”: %@</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Cor</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Preview: %@</source>
        <translation>Pré-visualização: %@</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Ícone</translation>
    </message>
    <message>
        <source>Search captures, projects or tags</source>
        <translation>Capturas, projetos ou etiquetas</translation>
    </message>
    <message>
        <source>Search captures</source>
        <translation>Buscar capturas</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>Limpar busca</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Dispensar</translation>
    </message>
    <message>
        <source>Dismiss tip</source>
        <translation>Dispensar dica</translation>
    </message>
    <message>
        <source>Smart tools</source>
        <translation>Ferramentas inteligentes</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Ações</translation>
    </message>
    <message>
        <source>%@ file</source>
        <translation>Arquivo %@</translation>
    </message>
    <message>
        <source>No preview</source>
        <translation>Sem pré-visualização</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Biblioteca</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Captura</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Privacidade</translation>
    </message>
    <message>
        <source>Anonymous usage totals</source>
        <translation>Totais de uso anônimos</translation>
    </message>
    <message>
        <source>Daily totals of which features are used. Your screenshots, files and personal content stay private.</source>
        <translation>Totais diários de quais recursos são usados. Suas capturas de tela, arquivos e conteúdo pessoal continuam privados.</translation>
    </message>
    <message>
        <source>Share usage statistics</source>
        <translation>Compartilhar estatísticas de uso</translation>
    </message>
    <message>
        <source>Helps us see how Glimora is used over time. These statistics carry a random identifier of this installation.</source>
        <translation>Ajuda a entender como o Glimora é usado ao longo do tempo. Essas estatísticas levam um identificador aleatório desta instalação.</translation>
    </message>
    <message>
        <source>What’s shared?</source>
        <translation>O que é compartilhado?</translation>
    </message>
    <message>
        <source>Glimora Pro %@ is available</source>
        <translation>O Glimora Pro %@ está disponível</translation>
    </message>
    <message>
        <source>You have version %@. The release page describes what’s new and how to install it.</source>
        <translation>Você tem a versão %@. A página da versão descreve as novidades e como instalá-la.</translation>
    </message>
    <message>
        <source>Glimora Pro is up to date</source>
        <translation>O Glimora Pro está atualizado</translation>
    </message>
    <message>
        <source>Version %@ is the newest version available.</source>
        <translation>A versão %@ é a mais recente disponível.</translation>
    </message>
    <message>
        <source>The update check failed</source>
        <translation>A verificação de atualizações falhou</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Atualização de software</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Agora não</translation>
    </message>
    <message>
        <source>View Release</source>
        <translation>Ver versão</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versão</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>Verificar atualizações automaticamente</translation>
    </message>
    <message>
        <source>Every update is signed, and Glimora Pro checks the signature before installing it. Nothing is installed without asking you.</source>
        <translation>Cada aviso de nova versão é assinado, e o Glimora Pro verifica a assinatura antes de exibi-lo. Nada é baixado nem instalado automaticamente.</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Verificar atualizações…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Configurações…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>New Project…</source>
        <translation>Novo projeto…</translation>
    </message>
    <message>
        <source>New Collection…</source>
        <translation>Nova coleção…</translation>
    </message>
    <message>
        <source>Find Captures…</source>
        <translation>Buscar capturas…</translation>
    </message>
    <message>
        <source>Rescan Library</source>
        <translation>Examinar biblioteca novamente</translation>
    </message>
    <message>
        <source>Reveal Glimora Folder in Finder</source>
        <translation>Mostrar a pasta do Glimora no gerenciador de arquivos</translation>
    </message>
    <message>
        <source>Choose Glimora Folder…</source>
        <translation>Escolher pasta do Glimora…</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Aparência</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Screenshots found</source>
        <translation>Capturas encontradas</translation>
    </message>
    <message>
        <source>Needs reconnecting</source>
        <translation>Precisa reconectar</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Não conectada</translation>
    </message>
    <message>
        <source>Screenshots stay on your Desktop. Disconnecting only forgets the folder: no file is moved, renamed or deleted, and your tags and notes are kept.</source>
        <translation>As capturas de tela ficam na sua Área de Trabalho. Desconectar apenas esquece a pasta: nenhum arquivo é movido, renomeado ou apagado, e suas etiquetas e notas são mantidas.</translation>
    </message>
    <message>
        <source>Connect your Desktop to find screenshots macOS saved there. Glimora Pro indexes them where they are.</source>
        <translation>Conecte sua Área de Trabalho para encontrar as capturas de tela salvas nela. O Glimora Pro as indexa onde estão.</translation>
    </message>
    <message>
        <source>Sync Now</source>
        <translation>Sincronizar agora</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Desconectar</translation>
    </message>
    <message>
        <source>Connect Desktop…</source>
        <translation>Conectar Área de Trabalho…</translation>
    </message>
    <message>
        <source>Glimora Folder</source>
        <translation>Pasta do Glimora</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Local</translation>
    </message>
    <message>
        <source>No folder selected</source>
        <translation>Nenhuma pasta selecionada</translation>
    </message>
    <message>
        <source>Reveal in Finder</source>
        <translation>Mostrar no gerenciador de arquivos</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Renomear…</translation>
    </message>
    <message>
        <source>Move to Trash…</source>
        <translation>Mover para a Lixeira…</translation>
    </message>
    <message>
        <source>Remove from Favorites</source>
        <translation>Remover dos Favoritos</translation>
    </message>
    <message>
        <source>Add to Favorites</source>
        <translation>Adicionar aos Favoritos</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>Mover para a Lixeira</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>Delete Project</source>
        <translation>Excluir projeto</translation>
    </message>
    <message>
        <source>Delete Collection</source>
        <translation>Excluir coleção</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renomear</translation>
    </message>
    <message>
        <source>Move “%@” to the Trash?</source>
        <translation>Mover “%@” para a Lixeira?</translation>
    </message>
    <message>
        <source>The file will be moved to the Trash in Finder. You can put it back from there.</source>
        <translation>O arquivo será movido para a Lixeira do gerenciador de arquivos. Você poderá restaurá-lo de lá.</translation>
    </message>
    <message>
        <source>Move %@ to the Trash?</source>
        <translation>Mover %@ para a Lixeira?</translation>
    </message>
    <message>
        <source>The files will be moved to the Trash in Finder. You can put them back from there.</source>
        <translation>Os arquivos serão movidos para a Lixeira do gerenciador de arquivos. Você poderá restaurá-los de lá.</translation>
    </message>
    <message>
        <source>Add a Tag</source>
        <translation>Adicionar uma etiqueta</translation>
    </message>
    <message>
        <source>Add a Tag to %@</source>
        <translation>Adicionar uma etiqueta a %@</translation>
    </message>
    <message>
        <source>Tags are stored by Glimora Pro. The files themselves are not changed.</source>
        <translation>As etiquetas são armazenadas pelo Glimora Pro. Os arquivos em si não são alterados.</translation>
    </message>
    <message>
        <source>Delete project?</source>
        <translation>Excluir o projeto?</translation>
    </message>
    <message>
        <source>This project is empty. Deleting it will remove the project from Glimora Pro.</source>
        <translation>Este projeto está vazio. Excluí-lo vai removê-lo do Glimora Pro.</translation>
    </message>
    <message>
        <source>Delete “%@”?</source>
        <translation>Excluir “%@”?</translation>
    </message>
    <message>
        <source>Only the Collection is deleted. The captures stay in your library and no files are changed.</source>
        <translation>Apenas a coleção é excluída. As capturas continuam na sua biblioteca e nenhum arquivo é alterado.</translation>
    </message>
    <message>
        <source>Rename Capture</source>
        <translation>Renomear captura</translation>
    </message>
    <message>
        <source>This renames the file on disk. The file extension stays the same.</source>
        <translation>Isso renomeia o arquivo no disco. A extensão do arquivo continua a mesma.</translation>
    </message>
    <message>
        <source>This build’s update signing key is not usable.</source>
        <translation>A chave de assinatura de atualizações desta compilação não pode ser usada.</translation>
    </message>
    <message>
        <source>The updater has not started.</source>
        <translation>O atualizador não foi iniciado.</translation>
    </message>
    <message>
        <source>The update feed’s address is not a secure https address.</source>
        <translation>O endereço do feed de atualizações não é um endereço https seguro.</translation>
    </message>
    <message>
        <source>The update feed redirected to an address that is not secure.</source>
        <translation>O feed de atualizações redirecionou para um endereço que não é seguro.</translation>
    </message>
    <message>
        <source>The update feed is larger than expected.</source>
        <translation>O feed de atualizações é maior do que o esperado.</translation>
    </message>
    <message>
        <source>The update feed did not answer in time.</source>
        <translation>O feed de atualizações não respondeu a tempo.</translation>
    </message>
    <message>
        <source>The update feed could not be loaded (HTTP status %@).</source>
        <translation>Não foi possível carregar o feed de atualizações (status HTTP %@).</translation>
    </message>
    <message>
        <source>The update feed could not be loaded: %@</source>
        <translation>Não foi possível carregar o feed de atualizações: %@</translation>
    </message>
    <message>
        <source>This build’s version number cannot be compared.</source>
        <translation>O número de versão desta compilação não pode ser comparado.</translation>
    </message>
    <message>
        <source>The update feed could not be read.</source>
        <translation>Não foi possível ler o feed de atualizações.</translation>
    </message>
    <message>
        <source>The update feed is not signed with this app’s key.</source>
        <translation>O feed de atualizações não está assinado com a chave deste aplicativo.</translation>
    </message>
    <message>
        <source>Change Folder…</source>
        <translation>Alterar pasta…</translation>
    </message>
    <message>
        <source>Indexed captures</source>
        <translation>Capturas indexadas</translation>
    </message>
    <message>
        <source>Last scanned</source>
        <translation>Última verificação</translation>
    </message>
    <message>
        <source>New screenshots are picked up automatically while Glimora Pro is open.</source>
        <translation>Novas capturas de tela são detectadas automaticamente enquanto o Glimora Pro está aberto.</translation>
    </message>
    <message>
        <source>Onboarding</source>
        <translation>Introdução</translation>
    </message>
    <message>
        <source>Reset Onboarding…</source>
        <translation>Redefinir introdução…</translation>
    </message>
    <message>
        <source>Show the welcome screen and Glimora folder detection again.</source>
        <translation>Mostra novamente a tela de boas-vindas e a detecção da pasta do Glimora.</translation>
    </message>
    <message>
        <source>Close (Esc)</source>
        <translation>Fechar (Esc)</translation>
    </message>
    <message>
        <source>Close Settings</source>
        <translation>Fechar configurações</translation>
    </message>
    <message>
        <source>Settings (⌘,)</source>
        <translation>Configurações (Ctrl+,)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Your captures stay on this Mac and are never uploaded.</source>
        <translation>Suas capturas ficam neste computador e nunca são enviadas.</translation>
    </message>
    <message>
        <source>Show onboarding again?</source>
        <translation>Mostrar a introdução novamente?</translation>
    </message>
    <message>
        <source>Your files will not be changed.</source>
        <translation>Seus arquivos não serão alterados.</translation>
    </message>
    <message>
        <source>Show Onboarding</source>
        <translation>Mostrar introdução</translation>
    </message>
    <message>
        <source>Storage on This Mac</source>
        <translation>Armazenamento neste computador</translation>
    </message>
    <message>
        <source>Glimora folder size</source>
        <translation>Tamanho da pasta do Glimora</translation>
    </message>
    <message>
        <source>Free disk space</source>
        <translation>Espaço livre em disco</translation>
    </message>
    <message>
        <source>Thumbnails are cached on this Mac to keep scrolling fast.</source>
        <translation>As miniaturas ficam em cache neste computador para manter a rolagem rápida.</translation>
    </message>
    <message>
        <source>Cleared</source>
        <translation>Limpo</translation>
    </message>
    <message>
        <source>Clear Thumbnail Cache</source>
        <translation>Limpar cache de miniaturas</translation>
    </message>
    <message>
        <source>Something went wrong</source>
        <translation>Algo deu errado</translation>
    </message>
    <message>
        <source>Glimora folder unavailable</source>
        <translation>Pasta do Glimora indisponível</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Tentar novamente</translation>
    </message>
    <message>
        <source>Reconnect Glimora Folder</source>
        <translation>Reconectar pasta do Glimora</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Novo</translation>
    </message>
    <message>
        <source>New Project (⇧⌘N)</source>
        <translation>Novo projeto (Ctrl+Shift+N)</translation>
    </message>
    <message>
        <source>All Projects</source>
        <translation>Todos os projetos</translation>
    </message>
    <message>
        <source>Folders inside Glimora become projects automatically.</source>
        <translation>As pastas dentro do Glimora viram projetos automaticamente.</translation>
    </message>
    <message>
        <source>Show Desktop in Finder</source>
        <translation>Mostrar a Área de Trabalho no gerenciador de arquivos</translation>
    </message>
    <message>
        <source>Disconnect Desktop</source>
        <translation>Desconectar Área de Trabalho</translation>
    </message>
    <message>
        <source>Edit Icon &amp; Color…</source>
        <translation>Editar ícone e cor…</translation>
    </message>
    <message>
        <source>Delete Project…</source>
        <translation>Excluir projeto…</translation>
    </message>
    <message>
        <source>Glimora counts how its features are used, as anonymous daily totals. You can turn this off in Settings → Privacy.</source>
        <translation>O Glimora conta como seus recursos são usados, em totais diários anônimos. Você pode desativar isso em Configurações → Privacidade.</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Abrir Configurações</translation>
    </message>
    <message>
        <source>%@ indexed locally</source>
        <translation>%@ no índice local</translation>
    </message>
    <message>
        <source>%@ in Glimora</source>
        <translation>%@ no Glimora</translation>
    </message>
    <message>
        <source>%@ free on Mac</source>
        <translation>%@ livres neste computador</translation>
    </message>
    <message>
        <source>Scanning…</source>
        <translation>Verificando…</translation>
    </message>
    <message>
        <source>Help make Glimora better</source>
        <translation>Ajude a melhorar o Glimora</translation>
    </message>
    <message>
        <source>Share how you use Glimora to help us improve it. Your screenshots, files and personal content stay private.</source>
        <translation>Compartilhe como você usa o Glimora para nos ajudar a melhorá-lo. Suas capturas de tela, arquivos e conteúdo pessoal continuam privados.</translation>
    </message>
    <message>
        <source>Optional. You can change this anytime.</source>
        <translation>Opcional. Você pode mudar isso a qualquer momento.</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Agora não</translation>
    </message>
    <message>
        <source>Share statistics</source>
        <translation>Compartilhar estatísticas</translation>
    </message>
    <message numerus="yes">
        <source>%lld items</source>
        <translation>
            <numerusform>%lld item</numerusform>
            <numerusform>%lld itens</numerusform>
        </translation>
    </message>
    <message>
        <source>Glimora</source>
        <translation>Glimora</translation>
    </message>
    <message>
        <source>Example</source>
        <translation>Exemplo</translation>
    </message>
    <message>
        <source>Your captures, organised</source>
        <translation>Suas capturas, organizadas</translation>
    </message>
    <message>
        <source>The Glimora extension saves screenshots into project folders, and Glimora Pro turns them into a searchable visual library.</source>
        <translation>A extensão do Glimora salva as capturas de tela em pastas de projeto, e o Glimora Pro as transforma em uma biblioteca visual pesquisável.</translation>
    </message>
    <message>
        <source>Welcome to Glimora Pro</source>
        <translation>Boas-vindas ao Glimora Pro</translation>
    </message>
    <message>
        <source>Choose where Glimora lives</source>
        <translation>Escolha onde o Glimora vai morar</translation>
    </message>
    <message>
        <source>Glimora needs one folder to store and organise your captures. You choose which one, usually Downloads / Glimora, where the Chrome extension saves them.</source>
        <translation>O Glimora precisa de uma pasta para guardar e organizar suas capturas. Você escolhe qual — normalmente Downloads / Glimora, onde a extensão do Chrome as salva.</translation>
    </message>
    <message>
        <source>Choose Glimora Folder</source>
        <translation>Escolher pasta do Glimora</translation>
    </message>
    <message>
        <source>You can change this later in Settings.</source>
        <translation>Você pode mudar isso depois nas Configurações.</translation>
    </message>
    <message>
        <source>Available after you choose your Glimora folder.</source>
        <translation>Disponível depois que você escolher sua pasta do Glimora.</translation>
    </message>
    <message>
        <source>Nothing indexed yet</source>
        <translation>Nada indexado ainda</translation>
    </message>
    <message>
        <source>Search your captures…</source>
        <translation>Pesquise suas capturas…</translation>
    </message>
    <message>
        <source>Your captures deserve better.</source>
        <translation>Suas capturas merecem mais.</translation>
    </message>
    <message>
        <source>Screenshots, references and inspiration shouldn’t disappear into Downloads or Desktop.</source>
        <translation>Capturas de tela, referências e inspirações não deveriam sumir em Downloads ou na Área de Trabalho.</translation>
    </message>
    <message>
        <source>Everything you capture. One place.</source>
        <translation>Tudo o que você captura. Em um só lugar.</translation>
    </message>
    <message>
        <source>Capture in Chrome, and Glimora keeps everything together so you can find it again in seconds.</source>
        <translation>Capture no Chrome, e o Glimora mantém tudo junto para você encontrar de novo em segundos.</translation>
    </message>
    <message>
        <source>Your files stay yours.</source>
        <translation>Seus arquivos continuam seus.</translation>
    </message>
    <message>
        <source>Your library stays on your Mac. Glimora can’t upload your captures. You choose the folder it works with.</source>
        <translation>Sua biblioteca fica no seu computador. O Glimora não pode enviar suas capturas. Você escolhe a pasta com que ele trabalha.</translation>
    </message>
    <message numerus="yes">
        <source>Step %lld of %lld</source>
        <translation>
            <numerusform>Etapa %lld de %lld</numerusform>
            <numerusform>Etapa %lld de %lld</numerusform>
        </translation>
    </message>
    <message>
        <source>Downloads / Glimora</source>
        <translation>Downloads / Glimora</translation>
    </message>
    <message>
        <source>Where the Chrome extension usually saves. Choose it below, or pick another folder.</source>
        <translation>Onde a extensão do Chrome costuma salvar. Escolha-a abaixo ou selecione outra pasta.</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Pular</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message numerus="yes">
        <source>Welcome to Glimora Pro, step %lld of %lld</source>
        <translation>
            <numerusform>Boas-vindas ao Glimora Pro, etapa %lld de %lld</numerusform>
            <numerusform>Boas-vindas ao Glimora Pro, etapa %lld de %lld</numerusform>
        </translation>
    </message>
    <message>
        <source>Back to %@ (⌘[)</source>
        <translation>Voltar para %@ (Ctrl+[)</translation>
    </message>
    <message>
        <source>No captures</source>
        <translation>Nenhuma captura</translation>
    </message>
    <message>
        <source>Screenshots saved by the Glimora extension will appear here.</source>
        <translation>As capturas salvas pela extensão Glimora aparecerão aqui.</translation>
    </message>
    <message>
        <source>“%@” is empty</source>
        <translation>“%@” está vazio</translation>
    </message>
    <message>
        <source>Move captures here, or save screenshots from the Glimora extension into this folder.</source>
        <translation>Mova capturas para cá ou salve nesta pasta as capturas da extensão Glimora.</translation>
    </message>
    <message>
        <source>This Collection is empty</source>
        <translation>Esta coleção está vazia</translation>
    </message>
    <message>
        <source>Drag captures onto “%@” in the Collections overview, or use Add to Collection in the Inspector.</source>
        <translation>Arraste capturas para “%@” na visão geral das coleções ou use Adicionar à coleção no Inspetor.</translation>
    </message>
    <message>
        <source>Everything is in a Project</source>
        <translation>Tudo está em um projeto</translation>
    </message>
    <message>
        <source>Captures that are not in a Project yet show up here, from every source.</source>
        <translation>As capturas que ainda não estão em um projeto aparecem aqui, de qualquer origem.</translation>
    </message>
    <message>
        <source>Nothing to review</source>
        <translation>Nada para revisar</translation>
    </message>
    <message>
        <source>No captures match this filter. Glimora Pro never removes anything for you.</source>
        <translation>Nenhuma captura corresponde a este filtro. O Glimora Pro nunca remove nada por você.</translation>
    </message>
    <message>
        <source>Nothing from %@</source>
        <translation>Nada de %@</translation>
    </message>
    <message>
        <source>Captures from this source will appear here.</source>
        <translation>As capturas desta origem aparecerão aqui.</translation>
    </message>
    <message>
        <source>No recent captures</source>
        <translation>Nenhuma captura recente</translation>
    </message>
    <message>
        <source>Captures from the last 7 days appear here.</source>
        <translation>As capturas dos últimos 7 dias aparecem aqui.</translation>
    </message>
    <message>
        <source>No favorites yet</source>
        <translation>Ainda não há favoritos</translation>
    </message>
    <message>
        <source>Star a capture to find it here quickly.</source>
        <translation>Marque uma captura com estrela para encontrá-la aqui rapidamente.</translation>
    </message>
    <message>
        <source>Indexing your captures…</source>
        <translation>Indexando suas capturas…</translation>
    </message>
    <message>
        <source>No captures yet</source>
        <translation>Ainda não há capturas</translation>
    </message>
    <message>
        <source>No results</source>
        <translation>Nenhum resultado</translation>
    </message>
    <message>
        <source>No captures match your search.</source>
        <translation>Nenhuma captura corresponde à sua pesquisa.</translation>
    </message>
    <message>
        <source>Nothing to show</source>
        <translation>Nada para mostrar</translation>
    </message>
    <message>
        <source>No captures match the “%@” filter.</source>
        <translation>Nenhuma captura corresponde ao filtro “%@”.</translation>
    </message>
    <message>
        <source>All Collections</source>
        <translation>Todas as coleções</translation>
    </message>
    <message>
        <source>Scan your Desktop for new screenshots. Glimora Pro also checks on its own while this is open.</source>
        <translation>Procura novas capturas na sua Área de Trabalho. O Glimora Pro também verifica sozinho enquanto isto estiver aberto.</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>Ordenar por</translation>
    </message>
    <message>
        <source>New Project</source>
        <translation>Novo projeto</translation>
    </message>
    <message>
        <source>New Collection</source>
        <translation>Nova coleção</translation>
    </message>
    <message>
        <source>New Collection (⌥⌘N)</source>
        <translation>Nova coleção (Ctrl+Alt+N)</translation>
    </message>
    <message>
        <source>Check Again</source>
        <translation>Verificar novamente</translation>
    </message>
    <message>
        <source>Compare your captures again</source>
        <translation>Comparar suas capturas novamente</translation>
    </message>
    <message>
        <source>New Rule</source>
        <translation>Nova regra</translation>
    </message>
    <message>
        <source>Write a new rule</source>
        <translation>Escrever uma nova regra</translation>
    </message>
    <message>
        <source>Looking for screenshots…</source>
        <translation>Procurando capturas de tela…</translation>
    </message>
    <message>
        <source>Show Glimora Folder</source>
        <translation>Mostrar pasta Glimora</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>Verificar de novo</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Mostrar tudo</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Any Time</source>
        <translation>Qualquer data</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Any Shape</source>
        <translation>Qualquer formato</translation>
    </message>
    <message>
        <source>DESKTOP SCREENSHOTS</source>
        <translation>CAPTURAS DA ÁREA DE TRABALHO</translation>
    </message>
    <message>
        <source>Organise your Desktop screenshots</source>
        <translation>Organize as capturas da sua Área de Trabalho</translation>
    </message>
    <message>
        <source>Connect your Desktop and Glimora Pro will find screenshots created by macOS without moving or changing them.</source>
        <translation>Conecte sua Área de Trabalho e o Glimora Pro encontrará as capturas de tela salvas lá, sem movê-las nem alterá-las.</translation>
    </message>
    <message>
        <source>Found for you</source>
        <translation>Encontradas para você</translation>
    </message>
    <message>
        <source>Glimora Pro finds them, whatever they are named.</source>
        <translation>O Glimora Pro as encontra, seja qual for o nome.</translation>
    </message>
    <message>
        <source>Organised</source>
        <translation>Organizadas</translation>
    </message>
    <message>
        <source>Tag them, add notes and group them in Collections.</source>
        <translation>Adicione tags e notas e agrupe-as em coleções.</translation>
    </message>
    <message>
        <source>Yours to move</source>
        <translation>Você decide onde ficam</translation>
    </message>
    <message>
        <source>Move them into projects when you are ready.</source>
        <translation>Mova-as para projetos quando quiser.</translation>
    </message>
    <message>
        <source>Desktop folder unavailable</source>
        <translation>Pasta da Área de Trabalho indisponível</translation>
    </message>
    <message>
        <source>Your screenshots are untouched. Glimora Pro has not moved or changed anything.</source>
        <translation>Suas capturas de tela estão intactas. O Glimora Pro não moveu nem alterou nada.</translation>
    </message>
    <message>
        <source>Reconnect Desktop</source>
        <translation>Reconectar a Área de Trabalho</translation>
    </message>
    <message>
        <source>No Desktop screenshots yet</source>
        <translation>Ainda não há capturas da Área de Trabalho</translation>
    </message>
    <message>
        <source>Screenshots created on your Mac will appear here when Glimora Pro finds them.</source>
        <translation>As capturas de tela salvas na sua Área de Trabalho aparecerão aqui quando o Glimora Pro as encontrar.</translation>
    </message>
    <message>
        <source>“%@” was not opened because it is not a regular PNG, JPEG or PDF file.</source>
        <translation>“%@” não foi aberto porque não é um arquivo PNG, JPEG ou PDF comum.</translation>
    </message>
    <message numerus="yes">
        <source>Add %lld Captures to Collection</source>
        <translation>
            <numerusform>Adicionar %lld captura à coleção</numerusform>
            <numerusform>Adicionar %lld capturas à coleção</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Remove %lld Captures from Favorites</source>
        <translation>
            <numerusform>Remover %lld captura dos Favoritos</numerusform>
            <numerusform>Remover %lld capturas dos Favoritos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Add %lld Captures to Favorites</source>
        <translation>
            <numerusform>Adicionar %lld captura aos Favoritos</numerusform>
            <numerusform>Adicionar %lld capturas aos Favoritos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Add Tag to %lld Captures…</source>
        <translation>
            <numerusform>Adicionar etiqueta a %lld captura…</numerusform>
            <numerusform>Adicionar etiqueta a %lld capturas…</numerusform>
        </translation>
    </message>
    <message>
        <source>Add Tag…</source>
        <translation>Adicionar etiqueta…</translation>
    </message>
    <message numerus="yes">
        <source>Remove %lld Captures from Collection</source>
        <translation>
            <numerusform>Remover %lld captura da coleção</numerusform>
            <numerusform>Remover %lld capturas da coleção</numerusform>
        </translation>
    </message>
    <message>
        <source>Remove from Collection</source>
        <translation>Remover da coleção</translation>
    </message>
    <message>
        <source>Copy File Path</source>
        <translation>Copiar caminho do arquivo</translation>
    </message>
    <message numerus="yes">
        <source>Move %lld Captures to Trash…</source>
        <translation>
            <numerusform>Mover %lld captura para a Lixeira…</numerusform>
            <numerusform>Mover %lld capturas para a Lixeira…</numerusform>
        </translation>
    </message>
    <message>
        <source>%@, %@, %@</source>
        <translation>%@, %@, %@</translation>
    </message>
    <message>
        <source>Captures</source>
        <translation>Capturas</translation>
    </message>
    <message>
        <source>More actions</source>
        <translation>Mais ações</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>Favorito</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Projeto</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Captured</source>
        <translation>Capturada em</translation>
    </message>
    <message>
        <source>Glimora Folder (No Project)</source>
        <translation>Pasta Glimora (sem projeto)</translation>
    </message>
    <message numerus="yes">
        <source>Move %lld Captures to Project</source>
        <translation>
            <numerusform>Mover %lld captura para projeto</numerusform>
            <numerusform>Mover %lld capturas para projeto</numerusform>
        </translation>
    </message>
    <message>
        <source>Build your own library</source>
        <translation>Monte sua própria biblioteca</translation>
    </message>
    <message>
        <source>Collections let you organise captures around anything you want, without moving the original files.</source>
        <translation>As coleções permitem organizar capturas em torno do que você quiser, sem mover os arquivos originais.</translation>
    </message>
    <message>
        <source>Collect</source>
        <translation>Reúna</translation>
    </message>
    <message>
        <source>Group screenshots around projects, ideas or inspiration.</source>
        <translation>Agrupe capturas de tela por projetos, ideias ou inspiração.</translation>
    </message>
    <message>
        <source>Mix</source>
        <translation>Combine</translation>
    </message>
    <message>
        <source>The same capture can live in more than one Collection.</source>
        <translation>A mesma captura pode estar em mais de uma coleção.</translation>
    </message>
    <message>
        <source>Organise your way</source>
        <translation>Organize do seu jeito</translation>
    </message>
    <message>
        <source>Drag captures into Collections or add several at once.</source>
        <translation>Arraste capturas para as coleções ou adicione várias de uma vez.</translation>
    </message>
    <message>
        <source>Create your first Collection</source>
        <translation>Criar sua primeira coleção</translation>
    </message>
    <message>
        <source>Organise captures into Projects</source>
        <translation>Organize capturas em projetos</translation>
    </message>
    <message>
        <source>Projects are folders inside your Glimora folder. Create one here or add a folder in Finder and Glimora keeps everything in sync.</source>
        <translation>Projetos são pastas da sua pasta do Glimora. Crie-os aqui ou no gerenciador de arquivos: o Glimora sincroniza tudo.</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Crie</translation>
    </message>
    <message>
        <source>Create a Project and Glimora creates the folder for you.</source>
        <translation>Crie um projeto e o Glimora cria a pasta para você.</translation>
    </message>
    <message>
        <source>Stay in sync</source>
        <translation>Sempre sincronizado</translation>
    </message>
    <message>
        <source>Folders inside Glimora automatically become Projects.</source>
        <translation>Pastas dentro do Glimora viram projetos automaticamente.</translation>
    </message>
    <message>
        <source>Move naturally</source>
        <translation>Mova com naturalidade</translation>
    </message>
    <message>
        <source>Drag captures between Projects and the original files move with them.</source>
        <translation>Arraste capturas entre projetos e os arquivos originais vão junto.</translation>
    </message>
    <message>
        <source>Create your first Project</source>
        <translation>Criar seu primeiro projeto</translation>
    </message>
    <message numerus="yes">
        <source>%lld copies changed after the duplicate check and were not moved to the Trash.</source>
        <translation>
            <numerusform>%lld cópia mudou depois da verificação de duplicatas e não foi movida para a Lixeira.</numerusform>
            <numerusform>%lld cópias mudaram depois da verificação de duplicatas e não foram movidas para a Lixeira.</numerusform>
        </translation>
    </message>
    <message>
        <source>Other options for this group</source>
        <translation>Outras opções para este grupo</translation>
    </message>
    <message numerus="yes">
        <source>Move %lld Extras to Trash</source>
        <translation>
            <numerusform>Mover %lld cópia extra para a Lixeira</numerusform>
            <numerusform>Mover %lld cópias extras para a Lixeira</numerusform>
        </translation>
    </message>
    <message>
        <source>Move Extra to Trash</source>
        <translation>Mover a cópia extra para a Lixeira</translation>
    </message>
    <message numerus="yes">
        <source>%lld identical copies</source>
        <translation>
            <numerusform>%lld cópia idêntica</numerusform>
            <numerusform>%lld cópias idênticas</numerusform>
        </translation>
    </message>
    <message>
        <source>%@ each</source>
        <translation>%@ cada</translation>
    </message>
    <message>
        <source>%@ could be freed</source>
        <translation>%@ podem ser liberados</translation>
    </message>
    <message>
        <source>Reveal</source>
        <translation>Mostrar na pasta</translation>
    </message>
    <message>
        <source>Keep This</source>
        <translation>Manter esta</translation>
    </message>
    <message>
        <source>Keeping</source>
        <translation>Mantida</translation>
    </message>
    <message>
        <source>Move All to Trash…</source>
        <translation>Mover todas para a Lixeira…</translation>
    </message>
    <message>
        <source>Move All to Trash</source>
        <translation>Mover todas para a Lixeira</translation>
    </message>
    <message numerus="yes">
        <source>Move all %lld copies to the Trash?</source>
        <translation>
            <numerusform>Mover a %lld cópia para a Lixeira?</numerusform>
            <numerusform>Mover todas as %lld cópias para a Lixeira?</numerusform>
        </translation>
    </message>
    <message>
        <source>This removes every copy of this capture, leaving none. They go to the Trash in Finder, so you can put them back from there.</source>
        <translation>Isso remove todas as cópias desta captura, sem deixar nenhuma. Elas vão para a Lixeira, de onde você pode restaurá-las no gerenciador de arquivos.</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>%@ · %@</source>
        <translation>%@ · %@</translation>
    </message>
    <message>
        <source>Captured %@</source>
        <translation>Capturada %@</translation>
    </message>
    <message>
        <source>Move to…</source>
        <translation>Mover para…</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Copy %@</source>
        <translation>Copiar %@</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detalhes</translation>
    </message>
    <message>
        <source>Auto (%@)</source>
        <translation>Automático (%@)</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>%@ captures selected</source>
        <translation>%@ capturas selecionadas</translation>
    </message>
    <message>
        <source>Clear Selection</source>
        <translation>Limpar seleção</translation>
    </message>
    <message>
        <source>Add notes…</source>
        <translation>Adicionar notas…</translation>
    </message>
    <message>
        <source>Double-click to open</source>
        <translation>Clique duas vezes para abrir</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Manter</translation>
    </message>
    <message>
        <source>Comparing your captures…</source>
        <translation>Comparando suas capturas…</translation>
    </message>
    <message>
        <source>No duplicates found</source>
        <translation>Nenhuma duplicata encontrada</translation>
    </message>
    <message>
        <source>Glimora Pro compares the files themselves, so only exact copies count. Two captures of the same page are not duplicates.</source>
        <translation>O Glimora Pro compara os próprios arquivos, então só cópias exatas contam. Duas capturas da mesma página não são duplicatas.</translation>
    </message>
    <message>
        <source>Glimora Pro files new captures for you. Rules never delete anything.</source>
        <translation>O Glimora Pro organiza as novas capturas para você. As regras nunca apagam nada.</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Quando</translation>
    </message>
    <message>
        <source>Any time</source>
        <translation>Qualquer data</translation>
    </message>
    <message>
        <source>Show only captures from this period</source>
        <translation>Mostrar apenas capturas deste período</translation>
    </message>
    <message>
        <source>Any shape</source>
        <translation>Qualquer formato</translation>
    </message>
    <message>
        <source>Show only captures with this orientation</source>
        <translation>Mostrar apenas capturas com esta orientação</translation>
    </message>
    <message>
        <source>No sources yet</source>
        <translation>Ainda não há origens</translation>
    </message>
    <message>
        <source>When Glimora Pro knows where a capture came from, it appears here grouped by website.</source>
        <translation>Quando o Glimora Pro sabe de onde veio uma captura, ela aparece aqui agrupada por site.</translation>
    </message>
    <message>
        <source>No sources match your search.</source>
        <translation>Nenhuma origem corresponde à sua pesquisa.</translation>
    </message>
    <message>
        <source>Preview of %@</source>
        <translation>Pré-visualização de %@</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Origem</translation>
    </message>
    <message>
        <source>Source URL</source>
        <translation>URL de origem</translation>
    </message>
    <message>
        <source>Viewport</source>
        <translation>Janela de visualização</translation>
    </message>
    <message>
        <source>Open in browser</source>
        <translation>Abrir no navegador</translation>
    </message>
    <message>
        <source>Open source URL in browser</source>
        <translation>Abrir URL de origem no navegador</translation>
    </message>
    <message>
        <source>Remove tag %@</source>
        <translation>Remover etiqueta %@</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Etiquetas</translation>
    </message>
    <message>
        <source>Add tag</source>
        <translation>Adicionar etiqueta</translation>
    </message>
    <message>
        <source>Type a tag and press Return</source>
        <translation>Digite uma etiqueta e pressione Return</translation>
    </message>
    <message>
        <source>No Capture Selected</source>
        <translation>Nenhuma captura selecionada</translation>
    </message>
    <message>
        <source>Select a capture to see a larger preview and its details.</source>
        <translation>Selecione uma captura para ver uma pré-visualização maior e seus detalhes.</translation>
    </message>
    <message>
        <source>Then</source>
        <translation>Então</translation>
    </message>
    <message>
        <source>Quillabe</source>
        <translation>Quillabe</translation>
    </message>
    <message>
        <source>quillabe.com</source>
        <translation>quillabe.com</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>TagExample</source>
        <translation>inspiração</translation>
    </message>
    <message>
        <source>No Projects yet</source>
        <translation>Ainda não há projetos</translation>
    </message>
    <message>
        <source>No Collections yet</source>
        <translation>Ainda não há coleções</translation>
    </message>
    <message>
        <source>When %@, %@.</source>
        <translation>Quando %@, %@.</translation>
    </message>
    <message>
        <source>New rule</source>
        <translation>Nova regra</translation>
    </message>
    <message>
        <source>Edit rule</source>
        <translation>Editar regra</translation>
    </message>
    <message>
        <source>Create Rule</source>
        <translation>Criar regra</translation>
    </message>
    <message>
        <source>Save Rule</source>
        <translation>Salvar regra</translation>
    </message>
    <message>
        <source>Checking existing captures…</source>
        <translation>Verificando as capturas existentes…</translation>
    </message>
    <message>
        <source>Future only</source>
        <translation>Só futuras</translation>
    </message>
    <message>
        <source>Existing + future</source>
        <translation>Existentes + futuras</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Apagar</translation>
    </message>
    <message>
        <source>When %@</source>
        <translation>Quando %@</translation>
    </message>
    <message>
        <source>Turn this rule off</source>
        <translation>Desativar esta regra</translation>
    </message>
    <message>
        <source>Turn this rule on</source>
        <translation>Ativar esta regra</translation>
    </message>
    <message>
        <source>Delete Rule</source>
        <translation>Apagar regra</translation>
    </message>
    <message>
        <source>Only the rule is deleted. Captures it has already filed stay where they are.</source>
        <translation>Somente a regra é apagada. As capturas que ela já organizou ficam onde estão.</translation>
    </message>
    <message>
        <source>Existing and future captures</source>
        <translation>Capturas existentes e futuras</translation>
    </message>
    <message>
        <source>Apply this rule to the %@ already in your library, and to future captures that match.</source>
        <translation>Aplicar esta regra às %@ que já estão na sua biblioteca e às capturas futuras correspondentes.</translation>
    </message>
    <message numerus="yes">
        <source>%lld matching captures</source>
        <translation>
            <numerusform>%lld captura correspondente</numerusform>
            <numerusform>%lld capturas correspondentes</numerusform>
        </translation>
    </message>
    <message>
        <source>Future captures only</source>
        <translation>Somente capturas futuras</translation>
    </message>
    <message>
        <source>Leave your existing library unchanged. Apply this rule only to new captures that match from now on.</source>
        <translation>Sua biblioteca atual fica inalterada. Esta regra vale somente para novas capturas correspondentes daqui em diante.</translation>
    </message>
    <message>
        <source>Apply this rule?</source>
        <translation>Aplicar esta regra?</translation>
    </message>
    <message>
        <source>This rule matches %@.</source>
        <translation>Esta regra corresponde a %@.</translation>
    </message>
    <message numerus="yes">
        <source>%lld existing captures</source>
        <translation>
            <numerusform>%lld captura existente</numerusform>
            <numerusform>%lld capturas existentes</numerusform>
        </translation>
    </message>
    <message>
        <source>No rules yet</source>
        <translation>Ainda não há regras</translation>
    </message>
    <message>
        <source>A rule tidies new captures for you: when something is true about a capture, Glimora Pro files it. Rules never delete anything.</source>
        <translation>Uma regra organiza as novas capturas para você: quando algo é verdadeiro sobre uma captura, o Glimora Pro a organiza. As regras nunca apagam nada.</translation>
    </message>
    <message>
        <source>Create a Rule</source>
        <translation>Criar uma regra</translation>
    </message>
    <message>
        <source>No Collections yet.</source>
        <translation>Nenhuma coleção ainda.</translation>
    </message>
    <message numerus="yes">
        <source>Add %lld captures to</source>
        <translation>
            <numerusform>Adicionar %lld captura a</numerusform>
            <numerusform>Adicionar %lld capturas a</numerusform>
        </translation>
    </message>
    <message>
        <source>Open “%@”</source>
        <translation>Abrir “%@”</translation>
    </message>
    <message>
        <source>Remove from “%@”</source>
        <translation>Remover de “%@”</translation>
    </message>
    <message>
        <source>Remove from %@</source>
        <translation>Remover de %@</translation>
    </message>
    <message>
        <source>Collection Name</source>
        <translation>Nome da coleção</translation>
    </message>
    <message>
        <source>e.g. Website Inspiration</source>
        <translation>ex.: Inspiração para sites</translation>
    </message>
    <message>
        <source>No Collections match your search.</source>
        <translation>Nenhuma coleção corresponde à sua busca.</translation>
    </message>
    <message>
        <source>Delete Collection…</source>
        <translation>Excluir coleção…</translation>
    </message>
    <message>
        <source>Keep captures</source>
        <translation>Manter as capturas</translation>
    </message>
    <message>
        <source>Move all captures back to your main Glimora folder. They will appear under Unorganised in Glimora Pro.</source>
        <translation>Todas as capturas voltam para a sua pasta principal do Glimora. Elas aparecerão em Não organizadas no Glimora Pro.</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Destino</translation>
    </message>
    <message>
        <source>Delete captures too</source>
        <translation>Apagar também as capturas</translation>
    </message>
    <message>
        <source>Delete this project and all captures inside it.</source>
        <translation>Apaga este projeto e todas as capturas dentro dele.</translation>
    </message>
    <message>
        <source>Moved to</source>
        <translation>Movidas para</translation>
    </message>
    <message>
        <source>Trash, recoverable in Finder</source>
        <translation>Lixeira, recuperável no gerenciador de arquivos</translation>
    </message>
    <message>
        <source>Choose what should happen to the %@ inside “%@”.</source>
        <translation>Escolha o que fazer com as %@ em “%@”.</translation>
    </message>
    <message>
        <source>“%@” also contains %@ Glimora doesn&apos;t manage. Those are never touched, so the folder itself stays until you remove them.</source>
        <translation>“%@” também contém %@ que o Glimora não gerencia. Eles nunca são alterados, então a pasta continua lá até você removê-los.</translation>
    </message>
    <message>
        <source>Project Name</source>
        <translation>Nome do projeto</translation>
    </message>
    <message>
        <source>e.g. Client Work</source>
        <translation>ex.: Trabalho para clientes</translation>
    </message>
    <message>
        <source>No Projects match your search.</source>
        <translation>Nenhum projeto corresponde à sua busca.</translation>
    </message>
    <message>
        <source>No Projects match this filter.</source>
        <translation>Nenhum projeto corresponde a este filtro.</translation>
    </message>
    <message>
        <source>Moving captures to the Trash… %@ of %@</source>
        <translation>Movendo capturas para a Lixeira… %@ de %@</translation>
    </message>
    <message>
        <source>Moving captures to your Glimora folder… %@ of %@</source>
        <translation>Movendo capturas para a sua pasta do Glimora… %@ de %@</translation>
    </message>
    <message>
        <source>“%@” is still being deleted. You can delete this project once that has finished.</source>
        <translation>“%@” ainda está sendo excluído. Você poderá excluir este projeto quando isso terminar.</translation>
    </message>
    <message>
        <source>“%@” could not be opened: no application answered.</source>
        <translation>Não foi possível abrir “%@”: nenhum aplicativo respondeu.</translation>
    </message>
    <message>
        <source>“%@” could not be revealed in Finder: no file manager answered.</source>
        <translation>Não foi possível mostrar “%@” no gerenciador de arquivos: nenhum gerenciador de arquivos respondeu.</translation>
    </message>
    <message numerus="yes">
        <source>Open %lld captures?</source>
        <translation>
            <numerusform>Abrir %lld captura?</numerusform>
            <numerusform>Abrir %lld capturas?</numerusform>
        </translation>
    </message>
    <message>
        <source>Each one opens in its own window of its default application.</source>
        <translation>Cada uma abre em sua própria janela do aplicativo padrão.</translation>
    </message>
    <message>
        <source>Please enter a name.</source>
        <translation>Digite um nome.</translation>
    </message>
    <message>
        <source>Please enter a name without line breaks, control characters or invisible formatting characters.</source>
        <translation>Digite um nome sem quebras de linha, caracteres de controle ou caracteres de formatação invisíveis.</translation>
    </message>
    <message>
        <source>This name is too long. Please enter a shorter name.</source>
        <translation>Este nome é muito longo. Digite um nome mais curto.</translation>
    </message>
    <message>
        <source>Please enter a name that doesn’t start with “.”.</source>
        <translation>Digite um nome que não comece com “.”.</translation>
    </message>
    <message>
        <source>Notes can hold up to %@ characters. The rest was left out.</source>
        <translation>As notas podem ter até %@ caracteres. O restante foi deixado de fora.</translation>
    </message>
    <message>
        <source>Tags can hold up to %@ characters. The rest was left out.</source>
        <translation>As etiquetas podem ter até %@ caracteres. O restante foi deixado de fora.</translation>
    </message>
    <message>
        <source>Your library could not be read</source>
        <translation>Não foi possível ler sua biblioteca</translation>
    </message>
    <message>
        <source>Glimora Pro could not finish scanning your library folder. Your files are untouched.</source>
        <translation>O Glimora Pro não conseguiu concluir a verificação da pasta da sua biblioteca. Seus arquivos não foram alterados.</translation>
    </message>
    <message>
        <source>Moving captures… %@ of %@</source>
        <translation>Movendo capturas… %@ de %@</translation>
    </message>
    <message>
        <source>“%@” was deleted before the captures could be moved into it.</source>
        <translation>“%@” foi apagado antes que as capturas pudessem ser movidas para ele.</translation>
    </message>
    <message>
        <source>Captures are still being moved. You can delete this project once that has finished.</source>
        <translation>Ainda há capturas sendo movidas. Você poderá apagar este projeto quando isso terminar.</translation>
    </message>
    <message numerus="yes">
        <source>Glimora Pro was closed while it moved captures into “%@”: %lld of %lld were moved, and the others stayed where they were.</source>
        <translation>
            <numerusform>O Glimora Pro foi fechado enquanto movia capturas para “%@”: %lld de %lld foi movida, e as outras ficaram onde estavam.</numerusform>
            <numerusform>O Glimora Pro foi fechado enquanto movia capturas para “%@”: %lld de %lld foram movidas, e as outras ficaram onde estavam.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Glimora Pro was closed while the rule “%@” moved captures into “%@”: %lld of %lld were moved. The rule moves the others now.</source>
        <translation>
            <numerusform>O Glimora Pro foi fechado enquanto a regra “%@” movia capturas para “%@”: %lld de %lld foi movida. A regra move as outras agora.</numerusform>
            <numerusform>O Glimora Pro foi fechado enquanto a regra “%@” movia capturas para “%@”: %lld de %lld foram movidas. A regra move as outras agora.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Glimora Pro was closed while it moved captures to the Trash: %lld of %lld were moved, and the others stayed where they were.</source>
        <translation>
            <numerusform>O Glimora Pro foi fechado enquanto movia capturas para a Lixeira: %lld de %lld foi movida, e as outras ficaram onde estavam.</numerusform>
            <numerusform>O Glimora Pro foi fechado enquanto movia capturas para a Lixeira: %lld de %lld foram movidas, e as outras ficaram onde estavam.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Glimora Pro was closed while it deleted the project “%@”: %lld of %lld captures were moved out of it, and the project kept the others.</source>
        <translation>
            <numerusform>O Glimora Pro foi fechado enquanto apagava o projeto “%@”: %lld de %lld capturas foi retirada dele, e o projeto manteve as outras.</numerusform>
            <numerusform>O Glimora Pro foi fechado enquanto apagava o projeto “%@”: %lld de %lld capturas foram retiradas dele, e o projeto manteve as outras.</numerusform>
        </translation>
    </message>
    <message>
        <source>Glimora Pro could not note which files it is about to move, so it moved none. The disk is full: free some space on the disk of Glimora Pro&apos;s data folder (%@) and try again.</source>
        <translation>O Glimora Pro não conseguiu anotar quais arquivos vai mover, então não moveu nenhum. O disco está cheio: libere espaço no disco da pasta de dados do Glimora Pro (%@) e tente novamente.</translation>
    </message>
    <message>
        <source>Glimora Pro could not note which files it is about to move, so it moved none. Glimora Pro&apos;s data folder (%@), or a folder in it, is read-only or cannot be written: check their permissions.</source>
        <translation>O Glimora Pro não conseguiu anotar quais arquivos vai mover, então não moveu nenhum. A pasta de dados do Glimora Pro (%@), ou uma pasta dentro dela, é somente leitura ou não pode ser gravada: verifique as permissões delas.</translation>
    </message>
    <message>
        <source>Glimora Pro could not note which files it is about to move, so it moved none. A link or a folder of another user is in Glimora Pro&apos;s data folder (%@) in place of a folder of Glimora Pro&apos;s own: move it away and try again.</source>
        <translation>O Glimora Pro não conseguiu anotar quais arquivos vai mover, então não moveu nenhum. Na pasta de dados do Glimora Pro (%@), há um link ou uma pasta de outro usuário no lugar de uma pasta do próprio Glimora Pro: tire-o de lá e tente novamente.</translation>
    </message>
    <message>
        <source>TimePickerWhen</source>
        <translation>Quando</translation>
    </message>
    <message>
        <source>Glimora Pro could not save your rules (%@), so it moved no captures. Free some space or check the permissions of Glimora Pro&apos;s data folder, then save the rule again.</source>
        <translation>O Glimora Pro não conseguiu salvar suas regras (%@), então não moveu nenhuma captura. Libere espaço ou verifique as permissões da pasta de dados do Glimora Pro e salve a regra novamente.</translation>
    </message>
    <message>
        <source>Your changes could not be saved to “%@”: %@</source>
        <translation>Não foi possível salvar suas alterações em “%@”: %@</translation>
    </message>
    <message>
        <source>They are kept while Glimora Pro is open, and saving is tried again with your next change and when you quit.</source>
        <translation>Elas são mantidas enquanto o Glimora Pro estiver aberto, e o salvamento será tentado novamente na sua próxima alteração e quando você sair.</translation>
    </message>
    <message>
        <source>Your latest changes could not be saved to “%@” before quitting: %@</source>
        <translation>Não foi possível salvar suas últimas alterações em “%@” antes de sair: %@</translation>
    </message>
    <message>
        <source>The changes that could not be saved are lost.</source>
        <translation>As alterações que não puderam ser salvas foram perdidas.</translation>
    </message>
</context>
</TS>
