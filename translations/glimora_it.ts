<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>Glimora</name>
    <message>
        <source>System / Default</source>
        <translation>Sistema / Predefinito</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Scuro</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Chiaro</translation>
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
        <translation>Proprio ora</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tutto</translation>
    </message>
    <message>
        <source>DesktopViewport</source>
        <translation>Desktop</translation>
    </message>
    <message>
        <source>Mobile</source>
        <translation>Mobile</translation>
    </message>
    <message>
        <source>Selected Areas</source>
        <translation>Aree selezionate</translation>
    </message>
    <message>
        <source>Selected Area</source>
        <translation>Area selezionata</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Orizzontale</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Verticale</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Quadrata</translation>
    </message>
    <message>
        <source>Very tall</source>
        <translation>Molto alta</translation>
    </message>
    <message>
        <source>Very wide</source>
        <translation>Molto larga</translation>
    </message>
    <message>
        <source>Newest</source>
        <translation>Più recenti</translation>
    </message>
    <message>
        <source>Oldest</source>
        <translation>Meno recenti</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>Dimensioni file</translation>
    </message>
    <message>
        <source>Last Viewed</source>
        <translation>Ultima visualizzazione</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizzato</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefono</translation>
    </message>
    <message>
        <source>Tablet</source>
        <translation>Tablet</translation>
    </message>
    <message>
        <source>Older than 30 days</source>
        <translation>Più di 30 giorni</translation>
    </message>
    <message>
        <source>Older than 90 days</source>
        <translation>Più di 90 giorni</translation>
    </message>
    <message>
        <source>Large files</source>
        <translation>File di grandi dimensioni</translation>
    </message>
    <message>
        <source>Recently added</source>
        <translation>Aggiunte di recente</translation>
    </message>
    <message>
        <source>Shopping Bag</source>
        <translation>Borsa della spesa</translation>
    </message>
    <message>
        <source>Game Controller</source>
        <translation>Controller di gioco</translation>
    </message>
    <message>
        <source>Show as Large Grid</source>
        <translation>Mostra come griglia grande</translation>
    </message>
    <message>
        <source>Show as Grid</source>
        <translation>Mostra come griglia</translation>
    </message>
    <message>
        <source>Show as List</source>
        <translation>Mostra come elenco</translation>
    </message>
    <message>
        <source>With Captures</source>
        <translation>Con catture</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Vuoti</translation>
    </message>
    <message>
        <source>Recently Active</source>
        <translation>Attivi di recente</translation>
    </message>
    <message>
        <source>Most Captures</source>
        <translation>Più catture</translation>
    </message>
    <message>
        <source>Least Captures</source>
        <translation>Meno catture</translation>
    </message>
    <message>
        <source>Unorganised</source>
        <translation>Non organizzate</translation>
    </message>
    <message>
        <source>Duplicates</source>
        <translation>Duplicati</translation>
    </message>
    <message>
        <source>Cleanup</source>
        <translation>Pulizia</translation>
    </message>
    <message>
        <source>Sources</source>
        <translation>Fonti</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Regole</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Oggi</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Ieri</translation>
    </message>
    <message>
        <source>This Week</source>
        <translation>Questa settimana</translation>
    </message>
    <message>
        <source>This Month</source>
        <translation>Questo mese</translation>
    </message>
    <message>
        <source>Older</source>
        <translation>Precedenti</translation>
    </message>
    <message>
        <source>“%@” couldn’t be renamed.</source>
        <translation>Impossibile rinominare “%@”.</translation>
    </message>
    <message>
        <source>“%@” couldn’t be moved.</source>
        <translation>Impossibile spostare “%@”.</translation>
    </message>
    <message>
        <source>The folder “%@” couldn’t be created.</source>
        <translation>Impossibile creare la cartella “%@”.</translation>
    </message>
    <message>
        <source>“%@” couldn’t be moved to the Trash.</source>
        <translation>Impossibile spostare “%@” nel cestino.</translation>
    </message>
    <message>
        <source>The folder “%@” can’t be found. It may have been moved, renamed or deleted.</source>
        <translation>Impossibile trovare la cartella “%@”. Potrebbe essere stata spostata, rinominata o eliminata.</translation>
    </message>
    <message>
        <source>“%@” is not a folder.</source>
        <translation>“%@” non è una cartella.</translation>
    </message>
    <message>
        <source>Glimora Pro doesn’t have permission to read “%@”.</source>
        <translation>Glimora Pro non ha il permesso di leggere “%@”.</translation>
    </message>
    <message>
        <source>Move to Project</source>
        <translation>Sposta in un progetto</translation>
    </message>
    <message>
        <source>Add to Collection</source>
        <translation>Aggiungi alla raccolta</translation>
    </message>
    <message>
        <source>Add Tag</source>
        <translation>Aggiungi tag</translation>
    </message>
    <message>
        <source>Favourite</source>
        <translation>Preferito</translation>
    </message>
    <message>
        <source>source domain is %@</source>
        <translation>il dominio di origine è %@</translation>
    </message>
    <message>
        <source>source domain contains %@</source>
        <translation>il dominio di origine contiene %@</translation>
    </message>
    <message>
        <source>source is Desktop Screenshots</source>
        <translation>l’origine è Screenshot della Scrivania</translation>
    </message>
    <message>
        <source>file format is %@</source>
        <translation>il formato file è %@</translation>
    </message>
    <message>
        <source>orientation is %@</source>
        <translation>l’orientamento è %@</translation>
    </message>
    <message numerus="yes">
        <source>file size is greater than %lld MB</source>
        <translation>
            <numerusform>la dimensione del file è maggiore di %lld MB</numerusform>
            <numerusform>la dimensione del file è maggiore di %lld MB</numerusform>
        </translation>
    </message>
    <message>
        <source>Source domain is</source>
        <translation>Il dominio di origine è</translation>
    </message>
    <message>
        <source>Source domain contains</source>
        <translation>Il dominio di origine contiene</translation>
    </message>
    <message>
        <source>Source is Desktop Screenshots</source>
        <translation>L’origine è Screenshot della Scrivania</translation>
    </message>
    <message>
        <source>File format is</source>
        <translation>Il formato file è</translation>
    </message>
    <message>
        <source>Orientation is</source>
        <translation>L’orientamento è</translation>
    </message>
    <message>
        <source>File size is greater than</source>
        <translation>La dimensione del file è maggiore di</translation>
    </message>
    <message>
        <source>DesktopFolder</source>
        <translation>Scrivania</translation>
    </message>
    <message numerus="yes">
        <source>%lld captures</source>
        <translation>
            <numerusform>%lld cattura</numerusform>
            <numerusform>%lld catture</numerusform>
        </translation>
    </message>
    <message>
        <source>Choose your Glimora folder</source>
        <translation>Scegli la cartella di Glimora</translation>
    </message>
    <message>
        <source>Select the folder where the Glimora extension saves your screenshots.</source>
        <translation>Seleziona la cartella in cui l’estensione Glimora salva i tuoi screenshot.</translation>
    </message>
    <message>
        <source>Use This Folder</source>
        <translation>Usa questa cartella</translation>
    </message>
    <message>
        <source>Desktop Screenshots</source>
        <translation>Screenshot della Scrivania</translation>
    </message>
    <message>
        <source>Unknown source</source>
        <translation>Origine sconosciuta</translation>
    </message>
    <message>
        <source>Choose your Desktop folder</source>
        <translation>Scegli la cartella Scrivania</translation>
    </message>
    <message>
        <source>Select your Desktop so Glimora Pro can find the screenshots in it. Your files are not moved or changed.</source>
        <translation>Seleziona la Scrivania per permettere a Glimora Pro di trovare gli screenshot che contiene. I tuoi file non vengono spostati né modificati.</translation>
    </message>
    <message>
        <source>Connect Desktop</source>
        <translation>Collega Scrivania</translation>
    </message>
    <message numerus="yes">
        <source>%lld new screenshots</source>
        <translation>
            <numerusform>%lld nuovo screenshot</numerusform>
            <numerusform>%lld nuovi screenshot</numerusform>
        </translation>
    </message>
    <message>
        <source>Choose a Glimora folder first.</source>
        <translation>Scegli prima una cartella Glimora.</translation>
    </message>
    <message>
        <source>%@ moved to your Glimora folder.</source>
        <translation>Glimora Pro ha spostato %@ nella cartella Glimora.</translation>
    </message>
    <message>
        <source>%@ moved to the Trash.</source>
        <translation>Glimora Pro ha spostato %@ nel cestino.</translation>
    </message>
    <message numerus="yes">
        <source>%lld files</source>
        <translation>
            <numerusform>%lld file</numerusform>
            <numerusform>%lld file</numerusform>
        </translation>
    </message>
    <message>
        <source>Glimora folder</source>
        <translation>Cartella Glimora</translation>
    </message>
    <message>
        <source>All Captures</source>
        <translation>Tutte le catture</translation>
    </message>
    <message>
        <source>Recents</source>
        <translation>Recenti</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Preferiti</translation>
    </message>
    <message>
        <source>Projects</source>
        <translation>Progetti</translation>
    </message>
    <message>
        <source>Collections</source>
        <translation>Raccolte</translation>
    </message>
    <message>
        <source>Collection</source>
        <translation>Raccolta</translation>
    </message>
    <message>
        <source>Smart</source>
        <translation>Smart</translation>
    </message>
    <message>
        <source>Every screenshot and PDF in your Glimora folder.</source>
        <translation>Tutti gli screenshot e i PDF nella cartella Glimora.</translation>
    </message>
    <message>
        <source>Captures from the last 7 days.</source>
        <translation>Catture degli ultimi 7 giorni.</translation>
    </message>
    <message>
        <source>Captures you’ve starred.</source>
        <translation>Catture che hai contrassegnato con una stella.</translation>
    </message>
    <message numerus="yes">
        <source>%lld Projects</source>
        <translation>
            <numerusform>%lld progetto</numerusform>
            <numerusform>%lld progetti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%@, %lld captures</source>
        <translation>
            <numerusform>%@, %lld cattura</numerusform>
            <numerusform>%@, %lld catture</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%lld Collections</source>
        <translation>
            <numerusform>%lld raccolta</numerusform>
            <numerusform>%lld raccolte</numerusform>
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
        <translation>Tutto è aggiornato</translation>
    </message>
    <message>
        <source>The folder “%@” is a link or lies outside your Glimora folder.</source>
        <translation>La cartella “%@” è un collegamento o si trova fuori dalla cartella Glimora.</translation>
    </message>
    <message>
        <source>Captures in the “%@” folder.</source>
        <translation>Catture nella cartella “%@”.</translation>
    </message>
    <message>
        <source>Screenshots on your Desktop, indexed where they are. Nothing has been moved.</source>
        <translation>Screenshot sulla Scrivania, indicizzati dove si trovano. Non è stato spostato nulla.</translation>
    </message>
    <message>
        <source>Glimora Pro can no longer open this folder.</source>
        <translation>Glimora Pro non riesce più ad aprire questa cartella.</translation>
    </message>
    <message>
        <source>Connect your Desktop to find screenshots macOS saved there.</source>
        <translation>Collega la Scrivania per trovare gli screenshot salvati lì.</translation>
    </message>
    <message>
        <source>Captures that are not in a Project yet, from every source.</source>
        <translation>Catture da ogni origine che non sono ancora in un progetto.</translation>
    </message>
    <message>
        <source>Captures whose files are exactly the same, byte for byte.</source>
        <translation>Catture i cui file sono identici, byte per byte.</translation>
    </message>
    <message>
        <source>Captures worth a second look. Nothing here is removed for you.</source>
        <translation>Catture che meritano una seconda occhiata. Qui non viene rimosso nulla al posto tuo.</translation>
    </message>
    <message>
        <source>Where your captures came from.</source>
        <translation>Da dove provengono le tue catture.</translation>
    </message>
    <message>
        <source>Tidying you asked Glimora to do for you.</source>
        <translation>Il riordino che hai affidato a Glimora.</translation>
    </message>
    <message>
        <source>Screenshots found on your connected Desktop.</source>
        <translation>Screenshot trovati sulla Scrivania collegata.</translation>
    </message>
    <message>
        <source>Captures with nothing recorded about where they came from.</source>
        <translation>Catture senza informazioni sulla loro provenienza.</translation>
    </message>
    <message>
        <source>Captures from %@.</source>
        <translation>Catture da %@.</translation>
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
        <translation>Nessuna cattura corrispondente</translation>
    </message>
    <message>
        <source>Moved %@</source>
        <translation>La regola ha spostato %@</translation>
    </message>
    <message>
        <source>Added %@ to the Collection</source>
        <translation>La regola ha aggiunto %@ alla raccolta</translation>
    </message>
    <message>
        <source>Added tag to %@</source>
        <translation>La regola ha aggiunto un tag a %@</translation>
    </message>
    <message>
        <source>Added %@ to Favorites</source>
        <translation>La regola ha aggiunto %@ ai Preferiti</translation>
    </message>
    <message>
        <source>Glimora Pro could not finish reading your library, so it cannot tell how many captures this rule matches. Try again once your library has loaded.</source>
        <translation>Glimora Pro non è riuscito a leggere tutta la libreria, quindi non può sapere quante catture corrispondono a questa regola. Riprova quando la libreria sarà caricata.</translation>
    </message>
    <message>
        <source>Glimora Pro cannot read your Desktop at the moment, so it cannot tell how many screenshots this rule matches. Reconnect your Desktop and try again.</source>
        <translation>Al momento Glimora Pro non riesce a leggere la Scrivania, quindi non può sapere quanti screenshot corrispondono a questa regola. Ricollega la Scrivania e riprova.</translation>
    </message>
    <message>
        <source>“%@” could not be moved to “%@”: %@</source>
        <translation>Impossibile spostare “%@” in “%@”: %@</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Preview: %@</source>
        <translation>Anteprima: %@</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Icona</translation>
    </message>
    <message>
        <source>Search captures, projects or tags</source>
        <translation>Cerca catture, progetti o tag</translation>
    </message>
    <message>
        <source>Search captures</source>
        <translation>Cerca catture</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>Cancella ricerca</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Ignora</translation>
    </message>
    <message>
        <source>Dismiss tip</source>
        <translation>Ignora suggerimento</translation>
    </message>
    <message>
        <source>Smart tools</source>
        <translation>Strumenti smart</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Azioni</translation>
    </message>
    <message>
        <source>%@ file</source>
        <translation>File %@</translation>
    </message>
    <message>
        <source>No preview</source>
        <translation>Nessuna anteprima</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Libreria</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Cattura</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Privacy</translation>
    </message>
    <message>
        <source>Anonymous usage totals</source>
        <translation>Totali di utilizzo anonimi</translation>
    </message>
    <message>
        <source>Daily totals of which features are used. Your screenshots, files and personal content stay private.</source>
        <translation>Totali giornalieri delle funzioni utilizzate. I tuoi screenshot, file e contenuti personali restano privati.</translation>
    </message>
    <message>
        <source>Share usage statistics</source>
        <translation>Condividi statistiche di utilizzo</translation>
    </message>
    <message>
        <source>Helps us see how Glimora is used over time. These statistics carry a random identifier of this installation.</source>
        <translation>Ci aiuta a capire come viene usato Glimora nel tempo. Queste statistiche includono un identificativo casuale di questa installazione.</translation>
    </message>
    <message>
        <source>What’s shared?</source>
        <translation>Cosa viene condiviso?</translation>
    </message>
    <message>
        <source>Glimora Pro %@ is available</source>
        <translation>Glimora Pro %@ è disponibile</translation>
    </message>
    <message>
        <source>You have version %@. The release page describes what’s new and how to install it.</source>
        <translation>Hai la versione %@. La pagina della versione descrive le novità e come installarla.</translation>
    </message>
    <message>
        <source>Glimora Pro is up to date</source>
        <translation>Glimora Pro è aggiornato</translation>
    </message>
    <message>
        <source>Version %@ is the newest version available.</source>
        <translation>La versione %@ è la più recente disponibile.</translation>
    </message>
    <message>
        <source>The update check failed</source>
        <translation>Il controllo degli aggiornamenti non è riuscito</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Aggiornamento software</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Non ora</translation>
    </message>
    <message>
        <source>View Release</source>
        <translation>Vedi versione</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versione</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>Controlla automaticamente gli aggiornamenti</translation>
    </message>
    <message>
        <source>Every update is signed, and Glimora Pro checks the signature before installing it. Nothing is installed without asking you.</source>
        <translation>Ogni avviso di nuova versione è firmato e Glimora Pro ne verifica la firma prima di mostrarlo. Non viene scaricato né installato nulla automaticamente.</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Controlla aggiornamenti…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Impostazioni…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>New Project…</source>
        <translation>Nuovo progetto…</translation>
    </message>
    <message>
        <source>New Collection…</source>
        <translation>Nuova raccolta…</translation>
    </message>
    <message>
        <source>Find Captures…</source>
        <translation>Cerca catture…</translation>
    </message>
    <message>
        <source>Rescan Library</source>
        <translation>Ripeti scansione della libreria</translation>
    </message>
    <message>
        <source>Reveal Glimora Folder in Finder</source>
        <translation>Mostra la cartella Glimora nel gestore di file</translation>
    </message>
    <message>
        <source>Choose Glimora Folder…</source>
        <translation>Scegli cartella Glimora…</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Aspetto</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Screenshots found</source>
        <translation>Screenshot trovati</translation>
    </message>
    <message>
        <source>Needs reconnecting</source>
        <translation>Da ricollegare</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Non collegata</translation>
    </message>
    <message>
        <source>Screenshots stay on your Desktop. Disconnecting only forgets the folder: no file is moved, renamed or deleted, and your tags and notes are kept.</source>
        <translation>Gli screenshot restano sulla Scrivania. Scollegandola, Glimora dimentica solo la cartella: nessun file viene spostato, rinominato o eliminato e i tuoi tag e le tue note vengono conservati.</translation>
    </message>
    <message>
        <source>Connect your Desktop to find screenshots macOS saved there. Glimora Pro indexes them where they are.</source>
        <translation>Collega la Scrivania per trovare gli screenshot salvati lì. Glimora Pro li indicizza dove si trovano.</translation>
    </message>
    <message>
        <source>Sync Now</source>
        <translation>Sincronizza ora</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Scollega</translation>
    </message>
    <message>
        <source>Connect Desktop…</source>
        <translation>Collega Scrivania…</translation>
    </message>
    <message>
        <source>Glimora Folder</source>
        <translation>Cartella Glimora</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Posizione</translation>
    </message>
    <message>
        <source>No folder selected</source>
        <translation>Nessuna cartella selezionata</translation>
    </message>
    <message>
        <source>Reveal in Finder</source>
        <translation>Mostra nel gestore di file</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Rinomina…</translation>
    </message>
    <message>
        <source>Move to Trash…</source>
        <translation>Sposta nel cestino…</translation>
    </message>
    <message>
        <source>Remove from Favorites</source>
        <translation>Rimuovi dai Preferiti</translation>
    </message>
    <message>
        <source>Add to Favorites</source>
        <translation>Aggiungi ai Preferiti</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>Sposta nel cestino</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Delete Project</source>
        <translation>Elimina progetto</translation>
    </message>
    <message>
        <source>Delete Collection</source>
        <translation>Elimina raccolta</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>Move “%@” to the Trash?</source>
        <translation>Spostare “%@” nel cestino?</translation>
    </message>
    <message>
        <source>The file will be moved to the Trash in Finder. You can put it back from there.</source>
        <translation>Il file verrà spostato nel cestino del gestore di file. Potrai ripristinarlo da lì.</translation>
    </message>
    <message>
        <source>Move %@ to the Trash?</source>
        <translation>Spostare %@ nel cestino?</translation>
    </message>
    <message>
        <source>The files will be moved to the Trash in Finder. You can put them back from there.</source>
        <translation>I file verranno spostati nel cestino del gestore di file. Potrai ripristinarli da lì.</translation>
    </message>
    <message>
        <source>Add a Tag</source>
        <translation>Aggiungi un tag</translation>
    </message>
    <message>
        <source>Add a Tag to %@</source>
        <translation>Aggiungi un tag a %@</translation>
    </message>
    <message>
        <source>Tags are stored by Glimora Pro. The files themselves are not changed.</source>
        <translation>I tag vengono salvati da Glimora Pro. I file non vengono modificati.</translation>
    </message>
    <message>
        <source>Delete project?</source>
        <translation>Eliminare il progetto?</translation>
    </message>
    <message>
        <source>This project is empty. Deleting it will remove the project from Glimora Pro.</source>
        <translation>Questo progetto è vuoto. Eliminandolo verrà rimosso da Glimora Pro.</translation>
    </message>
    <message>
        <source>Delete “%@”?</source>
        <translation>Eliminare “%@”?</translation>
    </message>
    <message>
        <source>Only the Collection is deleted. The captures stay in your library and no files are changed.</source>
        <translation>Viene eliminata solo la raccolta. Le catture restano nella libreria e nessun file viene modificato.</translation>
    </message>
    <message>
        <source>Rename Capture</source>
        <translation>Rinomina cattura</translation>
    </message>
    <message>
        <source>This renames the file on disk. The file extension stays the same.</source>
        <translation>Il file viene rinominato sul disco. L’estensione del file resta invariata.</translation>
    </message>
    <message>
        <source>This build’s update signing key is not usable.</source>
        <translation>La chiave di firma degli aggiornamenti di questa build non è utilizzabile.</translation>
    </message>
    <message>
        <source>The updater has not started.</source>
        <translation>Il programma di aggiornamento non è stato avviato.</translation>
    </message>
    <message>
        <source>The update feed’s address is not a secure https address.</source>
        <translation>L’indirizzo del feed degli aggiornamenti non è un indirizzo https sicuro.</translation>
    </message>
    <message>
        <source>The update feed redirected to an address that is not secure.</source>
        <translation>Il feed degli aggiornamenti ha reindirizzato a un indirizzo non sicuro.</translation>
    </message>
    <message>
        <source>The update feed is larger than expected.</source>
        <translation>Il feed degli aggiornamenti è più grande del previsto.</translation>
    </message>
    <message>
        <source>The update feed did not answer in time.</source>
        <translation>Il feed degli aggiornamenti non ha risposto in tempo.</translation>
    </message>
    <message>
        <source>The update feed could not be loaded (HTTP status %@).</source>
        <translation>Impossibile caricare il feed degli aggiornamenti (stato HTTP %@).</translation>
    </message>
    <message>
        <source>The update feed could not be loaded: %@</source>
        <translation>Impossibile caricare il feed degli aggiornamenti: %@</translation>
    </message>
    <message>
        <source>This build’s version number cannot be compared.</source>
        <translation>Il numero di versione di questa build non può essere confrontato.</translation>
    </message>
    <message>
        <source>The update feed could not be read.</source>
        <translation>Impossibile leggere il feed degli aggiornamenti.</translation>
    </message>
    <message>
        <source>The update feed is not signed with this app’s key.</source>
        <translation>Il feed degli aggiornamenti non è firmato con la chiave di questa app.</translation>
    </message>
    <message>
        <source>Change Folder…</source>
        <translation>Cambia cartella…</translation>
    </message>
    <message>
        <source>Indexed captures</source>
        <translation>Catture indicizzate</translation>
    </message>
    <message>
        <source>Last scanned</source>
        <translation>Ultima scansione</translation>
    </message>
    <message>
        <source>New screenshots are picked up automatically while Glimora Pro is open.</source>
        <translation>I nuovi screenshot vengono rilevati automaticamente mentre Glimora Pro è aperto.</translation>
    </message>
    <message>
        <source>Onboarding</source>
        <translation>Introduzione</translation>
    </message>
    <message>
        <source>Reset Onboarding…</source>
        <translation>Reimposta introduzione…</translation>
    </message>
    <message>
        <source>Show the welcome screen and Glimora folder detection again.</source>
        <translation>Mostra di nuovo la schermata di benvenuto e il rilevamento della cartella Glimora.</translation>
    </message>
    <message>
        <source>Close (Esc)</source>
        <translation>Chiudi (Esc)</translation>
    </message>
    <message>
        <source>Close Settings</source>
        <translation>Chiudi impostazioni</translation>
    </message>
    <message>
        <source>Settings (⌘,)</source>
        <translation>Impostazioni (Ctrl+,)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Your captures stay on this Mac and are never uploaded.</source>
        <translation>Le tue catture restano su questo computer e non vengono mai caricate.</translation>
    </message>
    <message>
        <source>Show onboarding again?</source>
        <translation>Mostrare di nuovo l’introduzione?</translation>
    </message>
    <message>
        <source>Your files will not be changed.</source>
        <translation>I tuoi file non verranno modificati.</translation>
    </message>
    <message>
        <source>Show Onboarding</source>
        <translation>Mostra introduzione</translation>
    </message>
    <message>
        <source>Storage on This Mac</source>
        <translation>Spazio su questo computer</translation>
    </message>
    <message>
        <source>Glimora folder size</source>
        <translation>Dimensioni cartella Glimora</translation>
    </message>
    <message>
        <source>Free disk space</source>
        <translation>Spazio libero su disco</translation>
    </message>
    <message>
        <source>Thumbnails are cached on this Mac to keep scrolling fast.</source>
        <translation>Le miniature vengono memorizzate nella cache di questo computer per mantenere lo scorrimento veloce.</translation>
    </message>
    <message>
        <source>Cleared</source>
        <translation>Svuotata</translation>
    </message>
    <message>
        <source>Clear Thumbnail Cache</source>
        <translation>Svuota cache miniature</translation>
    </message>
    <message>
        <source>Something went wrong</source>
        <translation>Si è verificato un problema</translation>
    </message>
    <message>
        <source>Glimora folder unavailable</source>
        <translation>Cartella Glimora non disponibile</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Reconnect Glimora Folder</source>
        <translation>Ricollega la cartella Glimora</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuovo</translation>
    </message>
    <message>
        <source>New Project (⇧⌘N)</source>
        <translation>Nuovo progetto (Ctrl+Maiusc+N)</translation>
    </message>
    <message>
        <source>All Projects</source>
        <translation>Tutti i progetti</translation>
    </message>
    <message>
        <source>Folders inside Glimora become projects automatically.</source>
        <translation>Le cartelle dentro Glimora diventano automaticamente progetti.</translation>
    </message>
    <message>
        <source>Show Desktop in Finder</source>
        <translation>Mostra la Scrivania nel gestore di file</translation>
    </message>
    <message>
        <source>Disconnect Desktop</source>
        <translation>Scollega Scrivania</translation>
    </message>
    <message>
        <source>Edit Icon &amp; Color…</source>
        <translation>Modifica icona e colore…</translation>
    </message>
    <message>
        <source>Delete Project…</source>
        <translation>Elimina progetto…</translation>
    </message>
    <message>
        <source>Glimora counts how its features are used, as anonymous daily totals. You can turn this off in Settings → Privacy.</source>
        <translation>Glimora conta come vengono usate le sue funzioni, in totali giornalieri anonimi. Puoi disattivarlo in Impostazioni → Privacy.</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Apri Impostazioni</translation>
    </message>
    <message>
        <source>%@ indexed locally</source>
        <translation>%@ nell’indice locale</translation>
    </message>
    <message>
        <source>%@ in Glimora</source>
        <translation>%@ in Glimora</translation>
    </message>
    <message>
        <source>%@ free on Mac</source>
        <translation>%@ liberi su questo computer</translation>
    </message>
    <message>
        <source>Scanning…</source>
        <translation>Scansione in corso…</translation>
    </message>
    <message>
        <source>Help make Glimora better</source>
        <translation>Aiutaci a migliorare Glimora</translation>
    </message>
    <message>
        <source>Share how you use Glimora to help us improve it. Your screenshots, files and personal content stay private.</source>
        <translation>Condividi come usi Glimora per aiutarci a migliorarlo. I tuoi screenshot, file e contenuti personali restano privati.</translation>
    </message>
    <message>
        <source>Optional. You can change this anytime.</source>
        <translation>Facoltativo. Puoi cambiare idea in qualsiasi momento.</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Non ora</translation>
    </message>
    <message>
        <source>Share statistics</source>
        <translation>Condividi statistiche</translation>
    </message>
    <message numerus="yes">
        <source>%lld items</source>
        <translation>
            <numerusform>%lld elemento</numerusform>
            <numerusform>%lld elementi</numerusform>
        </translation>
    </message>
    <message>
        <source>Glimora</source>
        <translation>Glimora</translation>
    </message>
    <message>
        <source>Example</source>
        <translation>Esempio</translation>
    </message>
    <message>
        <source>Your captures, organised</source>
        <translation>Le tue catture, in ordine</translation>
    </message>
    <message>
        <source>The Glimora extension saves screenshots into project folders, and Glimora Pro turns them into a searchable visual library.</source>
        <translation>L’estensione Glimora salva gli screenshot in cartelle di progetto e Glimora Pro li trasforma in una libreria visiva in cui puoi cercare.</translation>
    </message>
    <message>
        <source>Welcome to Glimora Pro</source>
        <translation>Benvenuto in Glimora Pro</translation>
    </message>
    <message>
        <source>Choose where Glimora lives</source>
        <translation>Scegli dove vive Glimora</translation>
    </message>
    <message>
        <source>Glimora needs one folder to store and organise your captures. You choose which one, usually Downloads / Glimora, where the Chrome extension saves them.</source>
        <translation>Glimora ha bisogno di una cartella in cui conservare e organizzare le tue catture. Scegli tu quale: di solito Downloads / Glimora, dove le salva l’estensione di Chrome.</translation>
    </message>
    <message>
        <source>Choose Glimora Folder</source>
        <translation>Scegli la cartella Glimora</translation>
    </message>
    <message>
        <source>You can change this later in Settings.</source>
        <translation>Puoi cambiarla in seguito nelle Impostazioni.</translation>
    </message>
    <message>
        <source>Available after you choose your Glimora folder.</source>
        <translation>Disponibile dopo aver scelto la cartella Glimora.</translation>
    </message>
    <message>
        <source>Nothing indexed yet</source>
        <translation>Ancora nulla di indicizzato</translation>
    </message>
    <message>
        <source>Search your captures…</source>
        <translation>Cerca tra le tue catture…</translation>
    </message>
    <message>
        <source>Your captures deserve better.</source>
        <translation>Le tue catture meritano di meglio.</translation>
    </message>
    <message>
        <source>Screenshots, references and inspiration shouldn’t disappear into Downloads or Desktop.</source>
        <translation>Screenshot, riferimenti e ispirazioni non dovrebbero perdersi tra i Download o sulla Scrivania.</translation>
    </message>
    <message>
        <source>Everything you capture. One place.</source>
        <translation>Tutto ciò che catturi. In un unico posto.</translation>
    </message>
    <message>
        <source>Capture in Chrome, and Glimora keeps everything together so you can find it again in seconds.</source>
        <translation>Cattura in Chrome e Glimora tiene tutto insieme, così lo ritrovi in pochi secondi.</translation>
    </message>
    <message>
        <source>Your files stay yours.</source>
        <translation>I tuoi file restano tuoi.</translation>
    </message>
    <message>
        <source>Your library stays on your Mac. Glimora can’t upload your captures. You choose the folder it works with.</source>
        <translation>La tua libreria resta sul tuo computer. Glimora non può caricare le tue catture. Sei tu a scegliere la cartella con cui lavora.</translation>
    </message>
    <message numerus="yes">
        <source>Step %lld of %lld</source>
        <translation>
            <numerusform>Passaggio %lld di %lld</numerusform>
            <numerusform>Passaggio %lld di %lld</numerusform>
        </translation>
    </message>
    <message>
        <source>Downloads / Glimora</source>
        <translation>Downloads / Glimora</translation>
    </message>
    <message>
        <source>Where the Chrome extension usually saves. Choose it below, or pick another folder.</source>
        <translation>È dove di solito salva l’estensione di Chrome. Sceglila qui sotto o seleziona un’altra cartella.</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Salta</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
    <message numerus="yes">
        <source>Welcome to Glimora Pro, step %lld of %lld</source>
        <translation>
            <numerusform>Benvenuto in Glimora Pro, passaggio %lld di %lld</numerusform>
            <numerusform>Benvenuto in Glimora Pro, passaggio %lld di %lld</numerusform>
        </translation>
    </message>
    <message>
        <source>Back to %@ (⌘[)</source>
        <translation>Torna a %@ (Ctrl+[)</translation>
    </message>
    <message>
        <source>No captures</source>
        <translation>Nessuna cattura</translation>
    </message>
    <message>
        <source>Screenshots saved by the Glimora extension will appear here.</source>
        <translation>Qui compariranno gli screenshot salvati dall’estensione Glimora.</translation>
    </message>
    <message>
        <source>“%@” is empty</source>
        <translation>“%@” è vuoto</translation>
    </message>
    <message>
        <source>Move captures here, or save screenshots from the Glimora extension into this folder.</source>
        <translation>Sposta qui le catture oppure salva in questa cartella gli screenshot dell’estensione Glimora.</translation>
    </message>
    <message>
        <source>This Collection is empty</source>
        <translation>Questa raccolta è vuota</translation>
    </message>
    <message>
        <source>Drag captures onto “%@” in the Collections overview, or use Add to Collection in the Inspector.</source>
        <translation>Trascina le catture su “%@” nella panoramica delle raccolte oppure usa Aggiungi alla raccolta nell’Inspector.</translation>
    </message>
    <message>
        <source>Everything is in a Project</source>
        <translation>È tutto in un progetto</translation>
    </message>
    <message>
        <source>Captures that are not in a Project yet show up here, from every source.</source>
        <translation>Qui compaiono le catture non ancora in un progetto, da qualsiasi fonte.</translation>
    </message>
    <message>
        <source>Nothing to review</source>
        <translation>Niente da rivedere</translation>
    </message>
    <message>
        <source>No captures match this filter. Glimora Pro never removes anything for you.</source>
        <translation>Nessuna cattura corrisponde a questo filtro. Glimora Pro non rimuove mai nulla al posto tuo.</translation>
    </message>
    <message>
        <source>Nothing from %@</source>
        <translation>Niente da %@</translation>
    </message>
    <message>
        <source>Captures from this source will appear here.</source>
        <translation>Qui compariranno le catture di questa fonte.</translation>
    </message>
    <message>
        <source>No recent captures</source>
        <translation>Nessuna cattura recente</translation>
    </message>
    <message>
        <source>Captures from the last 7 days appear here.</source>
        <translation>Qui compaiono le catture degli ultimi 7 giorni.</translation>
    </message>
    <message>
        <source>No favorites yet</source>
        <translation>Ancora nessun preferito</translation>
    </message>
    <message>
        <source>Star a capture to find it here quickly.</source>
        <translation>Aggiungi una stella a una cattura per ritrovarla qui rapidamente.</translation>
    </message>
    <message>
        <source>Indexing your captures…</source>
        <translation>Indicizzazione delle catture…</translation>
    </message>
    <message>
        <source>No captures yet</source>
        <translation>Ancora nessuna cattura</translation>
    </message>
    <message>
        <source>No results</source>
        <translation>Nessun risultato</translation>
    </message>
    <message>
        <source>No captures match your search.</source>
        <translation>Nessuna cattura corrisponde alla ricerca.</translation>
    </message>
    <message>
        <source>Nothing to show</source>
        <translation>Niente da mostrare</translation>
    </message>
    <message>
        <source>No captures match the “%@” filter.</source>
        <translation>Nessuna cattura corrisponde al filtro “%@”.</translation>
    </message>
    <message>
        <source>All Collections</source>
        <translation>Tutte le raccolte</translation>
    </message>
    <message>
        <source>Scan your Desktop for new screenshots. Glimora Pro also checks on its own while this is open.</source>
        <translation>Cerca nuovi screenshot sulla Scrivania. Finché questa vista è aperta, Glimora Pro controlla anche da solo.</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>Ordina per</translation>
    </message>
    <message>
        <source>New Project</source>
        <translation>Nuovo progetto</translation>
    </message>
    <message>
        <source>New Collection</source>
        <translation>Nuova raccolta</translation>
    </message>
    <message>
        <source>New Collection (⌥⌘N)</source>
        <translation>Nuova raccolta (Ctrl+Alt+N)</translation>
    </message>
    <message>
        <source>Check Again</source>
        <translation>Controlla di nuovo</translation>
    </message>
    <message>
        <source>Compare your captures again</source>
        <translation>Confronta di nuovo le catture</translation>
    </message>
    <message>
        <source>New Rule</source>
        <translation>Nuova regola</translation>
    </message>
    <message>
        <source>Write a new rule</source>
        <translation>Scrivi una nuova regola</translation>
    </message>
    <message>
        <source>Looking for screenshots…</source>
        <translation>Ricerca degli screenshot…</translation>
    </message>
    <message>
        <source>Show Glimora Folder</source>
        <translation>Mostra cartella Glimora</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>Riesamina</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Mostra tutto</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Any Time</source>
        <translation>Qualsiasi data</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Forma</translation>
    </message>
    <message>
        <source>Any Shape</source>
        <translation>Qualsiasi forma</translation>
    </message>
    <message>
        <source>DESKTOP SCREENSHOTS</source>
        <translation>SCREENSHOT DELLA SCRIVANIA</translation>
    </message>
    <message>
        <source>Organise your Desktop screenshots</source>
        <translation>Organizza gli screenshot della Scrivania</translation>
    </message>
    <message>
        <source>Connect your Desktop and Glimora Pro will find screenshots created by macOS without moving or changing them.</source>
        <translation>Collega la Scrivania e Glimora Pro troverà gli screenshot salvati lì senza spostarli né modificarli.</translation>
    </message>
    <message>
        <source>Found for you</source>
        <translation>Trovati per te</translation>
    </message>
    <message>
        <source>Glimora Pro finds them, whatever they are named.</source>
        <translation>Glimora Pro li trova, qualunque sia il loro nome.</translation>
    </message>
    <message>
        <source>Organised</source>
        <translation>Organizzati</translation>
    </message>
    <message>
        <source>Tag them, add notes and group them in Collections.</source>
        <translation>Aggiungi tag e note e raggruppali in raccolte.</translation>
    </message>
    <message>
        <source>Yours to move</source>
        <translation>Spostali tu</translation>
    </message>
    <message>
        <source>Move them into projects when you are ready.</source>
        <translation>Spostali nei progetti quando vuoi.</translation>
    </message>
    <message>
        <source>Desktop folder unavailable</source>
        <translation>Cartella Scrivania non disponibile</translation>
    </message>
    <message>
        <source>Your screenshots are untouched. Glimora Pro has not moved or changed anything.</source>
        <translation>I tuoi screenshot sono intatti. Glimora Pro non ha spostato né modificato nulla.</translation>
    </message>
    <message>
        <source>Reconnect Desktop</source>
        <translation>Ricollega la Scrivania</translation>
    </message>
    <message>
        <source>No Desktop screenshots yet</source>
        <translation>Ancora nessuno screenshot della Scrivania</translation>
    </message>
    <message>
        <source>Screenshots created on your Mac will appear here when Glimora Pro finds them.</source>
        <translation>Gli screenshot salvati sulla Scrivania compariranno qui quando Glimora Pro li troverà.</translation>
    </message>
    <message>
        <source>“%@” was not opened because it is not a regular PNG, JPEG or PDF file.</source>
        <translation>“%@” non è stato aperto perché non è un normale file PNG, JPEG o PDF.</translation>
    </message>
    <message numerus="yes">
        <source>Add %lld Captures to Collection</source>
        <translation>
            <numerusform>Aggiungi %lld cattura alla raccolta</numerusform>
            <numerusform>Aggiungi %lld catture alla raccolta</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Remove %lld Captures from Favorites</source>
        <translation>
            <numerusform>Rimuovi %lld cattura dai Preferiti</numerusform>
            <numerusform>Rimuovi %lld catture dai Preferiti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Add %lld Captures to Favorites</source>
        <translation>
            <numerusform>Aggiungi %lld cattura ai Preferiti</numerusform>
            <numerusform>Aggiungi %lld catture ai Preferiti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Add Tag to %lld Captures…</source>
        <translation>
            <numerusform>Aggiungi tag a %lld cattura…</numerusform>
            <numerusform>Aggiungi tag a %lld catture…</numerusform>
        </translation>
    </message>
    <message>
        <source>Add Tag…</source>
        <translation>Aggiungi tag…</translation>
    </message>
    <message numerus="yes">
        <source>Remove %lld Captures from Collection</source>
        <translation>
            <numerusform>Rimuovi %lld cattura dalla raccolta</numerusform>
            <numerusform>Rimuovi %lld catture dalla raccolta</numerusform>
        </translation>
    </message>
    <message>
        <source>Remove from Collection</source>
        <translation>Rimuovi dalla raccolta</translation>
    </message>
    <message>
        <source>Copy File Path</source>
        <translation>Copia percorso del file</translation>
    </message>
    <message numerus="yes">
        <source>Move %lld Captures to Trash…</source>
        <translation>
            <numerusform>Sposta %lld cattura nel Cestino…</numerusform>
            <numerusform>Sposta %lld catture nel Cestino…</numerusform>
        </translation>
    </message>
    <message>
        <source>%@, %@, %@</source>
        <translation>%@, %@, %@</translation>
    </message>
    <message>
        <source>Captures</source>
        <translation>Catture</translation>
    </message>
    <message>
        <source>More actions</source>
        <translation>Altre azioni</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>Preferito</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Progetto</translation>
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
        <translation>Dimensioni</translation>
    </message>
    <message>
        <source>Captured</source>
        <translation>Acquisita il</translation>
    </message>
    <message>
        <source>Glimora Folder (No Project)</source>
        <translation>Cartella Glimora (nessun progetto)</translation>
    </message>
    <message numerus="yes">
        <source>Move %lld Captures to Project</source>
        <translation>
            <numerusform>Sposta %lld cattura in un progetto</numerusform>
            <numerusform>Sposta %lld catture in un progetto</numerusform>
        </translation>
    </message>
    <message>
        <source>Build your own library</source>
        <translation>Crea la tua libreria</translation>
    </message>
    <message>
        <source>Collections let you organise captures around anything you want, without moving the original files.</source>
        <translation>Le raccolte ti permettono di organizzare le catture attorno a ciò che vuoi, senza spostare i file originali.</translation>
    </message>
    <message>
        <source>Collect</source>
        <translation>Raccogli</translation>
    </message>
    <message>
        <source>Group screenshots around projects, ideas or inspiration.</source>
        <translation>Raggruppa le schermate per progetti, idee o ispirazione.</translation>
    </message>
    <message>
        <source>Mix</source>
        <translation>Combina</translation>
    </message>
    <message>
        <source>The same capture can live in more than one Collection.</source>
        <translation>La stessa cattura può stare in più raccolte.</translation>
    </message>
    <message>
        <source>Organise your way</source>
        <translation>Organizza a modo tuo</translation>
    </message>
    <message>
        <source>Drag captures into Collections or add several at once.</source>
        <translation>Trascina le catture nelle raccolte o aggiungine diverse alla volta.</translation>
    </message>
    <message>
        <source>Create your first Collection</source>
        <translation>Crea la tua prima raccolta</translation>
    </message>
    <message>
        <source>Organise captures into Projects</source>
        <translation>Organizza le catture in progetti</translation>
    </message>
    <message>
        <source>Projects are folders inside your Glimora folder. Create one here or add a folder in Finder and Glimora keeps everything in sync.</source>
        <translation>I progetti sono cartelle della tua cartella Glimora. Creali qui o nel gestore di file: Glimora sincronizza tutto.</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Crea</translation>
    </message>
    <message>
        <source>Create a Project and Glimora creates the folder for you.</source>
        <translation>Crea un progetto e Glimora crea la cartella per te.</translation>
    </message>
    <message>
        <source>Stay in sync</source>
        <translation>Sempre sincronizzato</translation>
    </message>
    <message>
        <source>Folders inside Glimora automatically become Projects.</source>
        <translation>Le cartelle dentro Glimora diventano automaticamente progetti.</translation>
    </message>
    <message>
        <source>Move naturally</source>
        <translation>Sposta in modo naturale</translation>
    </message>
    <message>
        <source>Drag captures between Projects and the original files move with them.</source>
        <translation>Trascina le catture tra i progetti: i file originali le seguono.</translation>
    </message>
    <message>
        <source>Create your first Project</source>
        <translation>Crea il tuo primo progetto</translation>
    </message>
    <message numerus="yes">
        <source>%lld copies changed after the duplicate check and were not moved to the Trash.</source>
        <translation>
            <numerusform>%lld copia è cambiata dopo il controllo dei duplicati e non è stata spostata nel cestino.</numerusform>
            <numerusform>%lld copie sono cambiate dopo il controllo dei duplicati e non sono state spostate nel cestino.</numerusform>
        </translation>
    </message>
    <message>
        <source>Other options for this group</source>
        <translation>Altre opzioni per questo gruppo</translation>
    </message>
    <message numerus="yes">
        <source>Move %lld Extras to Trash</source>
        <translation>
            <numerusform>Sposta %lld copia in più nel cestino</numerusform>
            <numerusform>Sposta %lld copie in più nel cestino</numerusform>
        </translation>
    </message>
    <message>
        <source>Move Extra to Trash</source>
        <translation>Sposta la copia in più nel cestino</translation>
    </message>
    <message numerus="yes">
        <source>%lld identical copies</source>
        <translation>
            <numerusform>%lld copia identica</numerusform>
            <numerusform>%lld copie identiche</numerusform>
        </translation>
    </message>
    <message>
        <source>%@ each</source>
        <translation>%@ ciascuna</translation>
    </message>
    <message>
        <source>%@ could be freed</source>
        <translation>%@ liberabili</translation>
    </message>
    <message>
        <source>Reveal</source>
        <translation>Mostra nella cartella</translation>
    </message>
    <message>
        <source>Keep This</source>
        <translation>Tieni questa</translation>
    </message>
    <message>
        <source>Keeping</source>
        <translation>Tenuta</translation>
    </message>
    <message>
        <source>Move All to Trash…</source>
        <translation>Sposta tutte nel cestino…</translation>
    </message>
    <message>
        <source>Move All to Trash</source>
        <translation>Sposta tutte nel cestino</translation>
    </message>
    <message numerus="yes">
        <source>Move all %lld copies to the Trash?</source>
        <translation>
            <numerusform>Spostare la %lld copia nel cestino?</numerusform>
            <numerusform>Spostare tutte le %lld copie nel cestino?</numerusform>
        </translation>
    </message>
    <message>
        <source>This removes every copy of this capture, leaving none. They go to the Trash in Finder, so you can put them back from there.</source>
        <translation>Questa operazione rimuove tutte le copie di questa cattura, senza lasciarne nessuna. Finiscono nel cestino, da cui puoi ripristinarle con il gestore di file.</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>%@ · %@</source>
        <translation>%@ · %@</translation>
    </message>
    <message>
        <source>Captured %@</source>
        <translation>Catturata %@</translation>
    </message>
    <message>
        <source>Move to…</source>
        <translation>Sposta in…</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Copy %@</source>
        <translation>Copia %@</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Dettagli</translation>
    </message>
    <message>
        <source>Auto (%@)</source>
        <translation>Automatico (%@)</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatico</translation>
    </message>
    <message>
        <source>%@ captures selected</source>
        <translation>%@ catture selezionate</translation>
    </message>
    <message>
        <source>Clear Selection</source>
        <translation>Annulla selezione</translation>
    </message>
    <message>
        <source>Add notes…</source>
        <translation>Aggiungi note…</translation>
    </message>
    <message>
        <source>Double-click to open</source>
        <translation>Fai doppio clic per aprire</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Tieni</translation>
    </message>
    <message>
        <source>Comparing your captures…</source>
        <translation>Confronto delle catture in corso…</translation>
    </message>
    <message>
        <source>No duplicates found</source>
        <translation>Nessun duplicato trovato</translation>
    </message>
    <message>
        <source>Glimora Pro compares the files themselves, so only exact copies count. Two captures of the same page are not duplicates.</source>
        <translation>Glimora Pro confronta i file stessi, quindi contano solo le copie esatte. Due catture della stessa pagina non sono duplicati.</translation>
    </message>
    <message>
        <source>Glimora Pro files new captures for you. Rules never delete anything.</source>
        <translation>Glimora Pro archivia le nuove catture per te. Le regole non eliminano mai nulla.</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Quando</translation>
    </message>
    <message>
        <source>Any time</source>
        <translation>Qualsiasi data</translation>
    </message>
    <message>
        <source>Show only captures from this period</source>
        <translation>Mostra solo le catture di questo periodo</translation>
    </message>
    <message>
        <source>Any shape</source>
        <translation>Qualsiasi forma</translation>
    </message>
    <message>
        <source>Show only captures with this orientation</source>
        <translation>Mostra solo le catture con questo orientamento</translation>
    </message>
    <message>
        <source>No sources yet</source>
        <translation>Ancora nessuna origine</translation>
    </message>
    <message>
        <source>When Glimora Pro knows where a capture came from, it appears here grouped by website.</source>
        <translation>Quando Glimora Pro sa da dove proviene una cattura, la mostra qui raggruppata per sito web.</translation>
    </message>
    <message>
        <source>No sources match your search.</source>
        <translation>Nessuna origine corrisponde alla ricerca.</translation>
    </message>
    <message>
        <source>Preview of %@</source>
        <translation>Anteprima di %@</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Origine</translation>
    </message>
    <message>
        <source>Source URL</source>
        <translation>URL di origine</translation>
    </message>
    <message>
        <source>Viewport</source>
        <translation>Viewport</translation>
    </message>
    <message>
        <source>Open in browser</source>
        <translation>Apri nel browser</translation>
    </message>
    <message>
        <source>Open source URL in browser</source>
        <translation>Apri l’URL di origine nel browser</translation>
    </message>
    <message>
        <source>Remove tag %@</source>
        <translation>Rimuovi tag %@</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Add tag</source>
        <translation>Aggiungi tag</translation>
    </message>
    <message>
        <source>Type a tag and press Return</source>
        <translation>Digita un tag e premi A capo</translation>
    </message>
    <message>
        <source>No Capture Selected</source>
        <translation>Nessuna cattura selezionata</translation>
    </message>
    <message>
        <source>Select a capture to see a larger preview and its details.</source>
        <translation>Seleziona una cattura per vederne un’anteprima più grande e i dettagli.</translation>
    </message>
    <message>
        <source>Then</source>
        <translation>Allora</translation>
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
        <translation>ispirazione</translation>
    </message>
    <message>
        <source>No Projects yet</source>
        <translation>Ancora nessun progetto</translation>
    </message>
    <message>
        <source>No Collections yet</source>
        <translation>Ancora nessuna raccolta</translation>
    </message>
    <message>
        <source>When %@, %@.</source>
        <translation>Quando %@, %@.</translation>
    </message>
    <message>
        <source>New rule</source>
        <translation>Nuova regola</translation>
    </message>
    <message>
        <source>Edit rule</source>
        <translation>Modifica regola</translation>
    </message>
    <message>
        <source>Create Rule</source>
        <translation>Crea regola</translation>
    </message>
    <message>
        <source>Save Rule</source>
        <translation>Salva regola</translation>
    </message>
    <message>
        <source>Checking existing captures…</source>
        <translation>Controllo delle catture esistenti…</translation>
    </message>
    <message>
        <source>Future only</source>
        <translation>Solo future</translation>
    </message>
    <message>
        <source>Existing + future</source>
        <translation>Esistenti + future</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>When %@</source>
        <translation>Quando %@</translation>
    </message>
    <message>
        <source>Turn this rule off</source>
        <translation>Disattiva questa regola</translation>
    </message>
    <message>
        <source>Turn this rule on</source>
        <translation>Attiva questa regola</translation>
    </message>
    <message>
        <source>Delete Rule</source>
        <translation>Elimina regola</translation>
    </message>
    <message>
        <source>Only the rule is deleted. Captures it has already filed stay where they are.</source>
        <translation>Viene eliminata solo la regola. Le catture che ha già archiviato restano dove sono.</translation>
    </message>
    <message>
        <source>Existing and future captures</source>
        <translation>Catture esistenti e future</translation>
    </message>
    <message>
        <source>Apply this rule to the %@ already in your library, and to future captures that match.</source>
        <translation>Applica questa regola alle %@ già presenti nella libreria e alle catture future corrispondenti.</translation>
    </message>
    <message numerus="yes">
        <source>%lld matching captures</source>
        <translation>
            <numerusform>%lld cattura corrispondente</numerusform>
            <numerusform>%lld catture corrispondenti</numerusform>
        </translation>
    </message>
    <message>
        <source>Future captures only</source>
        <translation>Solo catture future</translation>
    </message>
    <message>
        <source>Leave your existing library unchanged. Apply this rule only to new captures that match from now on.</source>
        <translation>La libreria attuale resta invariata. Questa regola si applica solo alle nuove catture corrispondenti da ora in poi.</translation>
    </message>
    <message>
        <source>Apply this rule?</source>
        <translation>Applicare questa regola?</translation>
    </message>
    <message>
        <source>This rule matches %@.</source>
        <translation>Questa regola corrisponde a %@.</translation>
    </message>
    <message numerus="yes">
        <source>%lld existing captures</source>
        <translation>
            <numerusform>%lld cattura esistente</numerusform>
            <numerusform>%lld catture esistenti</numerusform>
        </translation>
    </message>
    <message>
        <source>No rules yet</source>
        <translation>Ancora nessuna regola</translation>
    </message>
    <message>
        <source>A rule tidies new captures for you: when something is true about a capture, Glimora Pro files it. Rules never delete anything.</source>
        <translation>Una regola riordina le nuove catture per te: quando una condizione è vera per una cattura, Glimora Pro la archivia. Le regole non eliminano mai nulla.</translation>
    </message>
    <message>
        <source>Create a Rule</source>
        <translation>Crea una regola</translation>
    </message>
    <message>
        <source>No Collections yet.</source>
        <translation>Ancora nessuna raccolta.</translation>
    </message>
    <message numerus="yes">
        <source>Add %lld captures to</source>
        <translation>
            <numerusform>Aggiungi %lld cattura a</numerusform>
            <numerusform>Aggiungi %lld catture a</numerusform>
        </translation>
    </message>
    <message>
        <source>Open “%@”</source>
        <translation>Apri “%@”</translation>
    </message>
    <message>
        <source>Remove from “%@”</source>
        <translation>Rimuovi da “%@”</translation>
    </message>
    <message>
        <source>Remove from %@</source>
        <translation>Rimuovi da %@</translation>
    </message>
    <message>
        <source>Collection Name</source>
        <translation>Nome della raccolta</translation>
    </message>
    <message>
        <source>e.g. Website Inspiration</source>
        <translation>ad es. Ispirazione web</translation>
    </message>
    <message>
        <source>No Collections match your search.</source>
        <translation>Nessuna raccolta corrisponde alla ricerca.</translation>
    </message>
    <message>
        <source>Delete Collection…</source>
        <translation>Elimina raccolta…</translation>
    </message>
    <message>
        <source>Keep captures</source>
        <translation>Mantieni le catture</translation>
    </message>
    <message>
        <source>Move all captures back to your main Glimora folder. They will appear under Unorganised in Glimora Pro.</source>
        <translation>Tutte le catture tornano nella tua cartella Glimora principale. Compariranno in Non organizzate in Glimora Pro.</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Destinazione</translation>
    </message>
    <message>
        <source>Delete captures too</source>
        <translation>Elimina anche le catture</translation>
    </message>
    <message>
        <source>Delete this project and all captures inside it.</source>
        <translation>Elimina questo progetto e tutte le catture al suo interno.</translation>
    </message>
    <message>
        <source>Moved to</source>
        <translation>Spostate in</translation>
    </message>
    <message>
        <source>Trash, recoverable in Finder</source>
        <translation>Cestino, recuperabile dal gestore di file</translation>
    </message>
    <message>
        <source>Choose what should happen to the %@ inside “%@”.</source>
        <translation>Scegli cosa fare delle %@ in “%@”.</translation>
    </message>
    <message>
        <source>“%@” also contains %@ Glimora doesn&apos;t manage. Those are never touched, so the folder itself stays until you remove them.</source>
        <translation>“%@” contiene anche %@ che Glimora non gestisce. Non vengono mai toccati, quindi la cartella resta finché non li rimuovi.</translation>
    </message>
    <message>
        <source>Project Name</source>
        <translation>Nome del progetto</translation>
    </message>
    <message>
        <source>e.g. Client Work</source>
        <translation>ad es. Lavoro clienti</translation>
    </message>
    <message>
        <source>No Projects match your search.</source>
        <translation>Nessun progetto corrisponde alla ricerca.</translation>
    </message>
    <message>
        <source>No Projects match this filter.</source>
        <translation>Nessun progetto corrisponde a questo filtro.</translation>
    </message>
    <message>
        <source>Moving captures to the Trash… %@ of %@</source>
        <translation>Spostamento delle catture nel Cestino… %@ di %@</translation>
    </message>
    <message>
        <source>Moving captures to your Glimora folder… %@ of %@</source>
        <translation>Spostamento delle catture nella tua cartella Glimora… %@ di %@</translation>
    </message>
    <message>
        <source>“%@” is still being deleted. You can delete this project once that has finished.</source>
        <translation>“%@” è ancora in fase di eliminazione. Potrai eliminare questo progetto al termine.</translation>
    </message>
    <message>
        <source>“%@” could not be opened: no application answered.</source>
        <translation>Impossibile aprire “%@”: nessuna applicazione ha risposto.</translation>
    </message>
    <message>
        <source>“%@” could not be revealed in Finder: no file manager answered.</source>
        <translation>Impossibile mostrare “%@” nel gestore di file: nessun gestore di file ha risposto.</translation>
    </message>
    <message numerus="yes">
        <source>Open %lld captures?</source>
        <translation>
            <numerusform>Aprire %lld cattura?</numerusform>
            <numerusform>Aprire %lld catture?</numerusform>
        </translation>
    </message>
    <message>
        <source>Each one opens in its own window of its default application.</source>
        <translation>Ognuna si apre in una propria finestra della sua applicazione predefinita.</translation>
    </message>
    <message>
        <source>Please enter a name.</source>
        <translation>Inserisci un nome.</translation>
    </message>
    <message>
        <source>Please enter a name without line breaks, control characters or invisible formatting characters.</source>
        <translation>Inserisci un nome senza interruzioni di riga, caratteri di controllo o caratteri di formattazione invisibili.</translation>
    </message>
    <message>
        <source>This name is too long. Please enter a shorter name.</source>
        <translation>Questo nome è troppo lungo. Inserisci un nome più breve.</translation>
    </message>
    <message>
        <source>Please enter a name that doesn’t start with “.”.</source>
        <translation>Inserisci un nome che non inizi con “.”.</translation>
    </message>
    <message>
        <source>Notes can hold up to %@ characters. The rest was left out.</source>
        <translation>Le note possono contenere fino a %@ caratteri. Il resto è stato escluso.</translation>
    </message>
    <message>
        <source>Tags can hold up to %@ characters. The rest was left out.</source>
        <translation>I tag possono contenere fino a %@ caratteri. Il resto è stato escluso.</translation>
    </message>
    <message>
        <source>Your library could not be read</source>
        <translation>Impossibile leggere la libreria</translation>
    </message>
    <message>
        <source>Glimora Pro could not finish scanning your library folder. Your files are untouched.</source>
        <translation>Glimora Pro non è riuscito a completare la scansione della cartella della libreria. I tuoi file sono intatti.</translation>
    </message>
    <message>
        <source>Moving captures… %@ of %@</source>
        <translation>Spostamento delle catture… %@ di %@</translation>
    </message>
    <message>
        <source>“%@” was deleted before the captures could be moved into it.</source>
        <translation>“%@” è stato eliminato prima che le catture potessero esservi spostate.</translation>
    </message>
    <message>
        <source>Captures are still being moved. You can delete this project once that has finished.</source>
        <translation>Alcune catture sono ancora in fase di spostamento. Potrai eliminare questo progetto al termine.</translation>
    </message>
    <message numerus="yes">
        <source>Glimora Pro was closed while it moved captures into “%@”: %lld of %lld were moved, and the others stayed where they were.</source>
        <translation>
            <numerusform>Glimora Pro è stato chiuso mentre spostava le catture in “%@”: %lld di %lld è stata spostata, e le altre sono rimaste dov’erano.</numerusform>
            <numerusform>Glimora Pro è stato chiuso mentre spostava le catture in “%@”: %lld di %lld sono state spostate, e le altre sono rimaste dov’erano.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Glimora Pro was closed while the rule “%@” moved captures into “%@”: %lld of %lld were moved. The rule moves the others now.</source>
        <translation>
            <numerusform>Glimora Pro è stato chiuso mentre la regola “%@” spostava le catture in “%@”: %lld di %lld è stata spostata. La regola sposta ora le altre.</numerusform>
            <numerusform>Glimora Pro è stato chiuso mentre la regola “%@” spostava le catture in “%@”: %lld di %lld sono state spostate. La regola sposta ora le altre.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Glimora Pro was closed while it moved captures to the Trash: %lld of %lld were moved, and the others stayed where they were.</source>
        <translation>
            <numerusform>Glimora Pro è stato chiuso mentre spostava le catture nel cestino: %lld di %lld è stata spostata, e le altre sono rimaste dov’erano.</numerusform>
            <numerusform>Glimora Pro è stato chiuso mentre spostava le catture nel cestino: %lld di %lld sono state spostate, e le altre sono rimaste dov’erano.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Glimora Pro was closed while it deleted the project “%@”: %lld of %lld captures were moved out of it, and the project kept the others.</source>
        <translation>
            <numerusform>Glimora Pro è stato chiuso mentre eliminava il progetto “%@”: %lld di %lld catture è stata spostata fuori, e il progetto ha tenuto le altre.</numerusform>
            <numerusform>Glimora Pro è stato chiuso mentre eliminava il progetto “%@”: %lld di %lld catture sono state spostate fuori, e il progetto ha tenuto le altre.</numerusform>
        </translation>
    </message>
    <message>
        <source>Glimora Pro could not note which files it is about to move, so it moved none. The disk is full: free some space on the disk of Glimora Pro&apos;s data folder (%@) and try again.</source>
        <translation>Glimora Pro non è riuscito ad annotare quali file sta per spostare, quindi non ne ha spostato nessuno. Il disco è pieno: libera un po’ di spazio sul disco della cartella dei dati di Glimora Pro (%@) e riprova.</translation>
    </message>
    <message>
        <source>Glimora Pro could not note which files it is about to move, so it moved none. Glimora Pro&apos;s data folder (%@), or a folder in it, is read-only or cannot be written: check their permissions.</source>
        <translation>Glimora Pro non è riuscito ad annotare quali file sta per spostare, quindi non ne ha spostato nessuno. La cartella dei dati di Glimora Pro (%@), o una cartella al suo interno, è di sola lettura o non vi si può scrivere: controlla i loro permessi.</translation>
    </message>
    <message>
        <source>Glimora Pro could not note which files it is about to move, so it moved none. A link or a folder of another user is in Glimora Pro&apos;s data folder (%@) in place of a folder of Glimora Pro&apos;s own: move it away and try again.</source>
        <translation>Glimora Pro non è riuscito ad annotare quali file sta per spostare, quindi non ne ha spostato nessuno. Nella cartella dei dati di Glimora Pro (%@) c’è un collegamento o una cartella di un altro utente al posto di una cartella di Glimora Pro: spostalo altrove e riprova.</translation>
    </message>
    <message>
        <source>TimePickerWhen</source>
        <translation>Quando</translation>
    </message>
    <message>
        <source>Glimora Pro could not save your rules (%@), so it moved no captures. Free some space or check the permissions of Glimora Pro&apos;s data folder, then save the rule again.</source>
        <translation>Glimora Pro non è riuscito a salvare le tue regole (%@), quindi non ha spostato nessuna cattura. Libera spazio o controlla i permessi della cartella dati di Glimora Pro, poi salva di nuovo la regola.</translation>
    </message>
    <message>
        <source>Your changes could not be saved to “%@”: %@</source>
        <translation>Impossibile salvare le modifiche in “%@”: %@</translation>
    </message>
    <message>
        <source>They are kept while Glimora Pro is open, and saving is tried again with your next change and when you quit.</source>
        <translation>Vengono conservate finché Glimora Pro resta aperto, e il salvataggio verrà ritentato alla prossima modifica e all’uscita.</translation>
    </message>
    <message>
        <source>Your latest changes could not be saved to “%@” before quitting: %@</source>
        <translation>Impossibile salvare le ultime modifiche in “%@” prima di uscire: %@</translation>
    </message>
    <message>
        <source>The changes that could not be saved are lost.</source>
        <translation>Le modifiche che non è stato possibile salvare vanno perse.</translation>
    </message>
</context>
</TS>
