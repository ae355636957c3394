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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select your Desktop so Glimora Pro can find the screenshots in it. Your files are not moved or changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect Desktop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%lld new screenshots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a Glimora folder first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%@ moved to your Glimora folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%@ moved to the Trash.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%lld files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Glimora folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Captures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Collections</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Collection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every screenshot and PDF in your Glimora folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Captures from the last 7 days.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Captures you’ve starred.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%lld Projects</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%@, %lld captures</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%lld Collections</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%lld</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Everything is up to date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder “%@” is a link or lies outside your Glimora folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Captures in the “%@” folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screenshots on your Desktop, indexed where they are. Nothing has been moved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Glimora Pro can no longer open this folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect your Desktop to find screenshots macOS saved there.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Captures that are not in a Project yet, from every source.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Captures whose files are exactly the same, byte for byte.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Captures worth a second look. Nothing here is removed for you.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Where your captures came from.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tidying you asked Glimora to do for you.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screenshots found on your connected Desktop.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Captures with nothing recorded about where they came from.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Captures from %@.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Glimora Pro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%@, %@</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No matching captures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moved %@</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Added %@ to the Collection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Added tag to %@</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Added %@ to Favorites</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Glimora Pro could not finish reading your library, so it cannot tell how many captures this rule matches. Try again once your library has loaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Glimora Pro cannot read your Desktop at the moment, so it cannot tell how many screenshots this rule matches. Reconnect your Desktop and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%@” could not be moved to “%@”: %@</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview: %@</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Icon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search captures, projects or tags</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search captures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dismiss tip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smart tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Actions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%@ file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anonymous usage totals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daily totals of which features are used. Your screenshots, files and personal content stay private.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share usage statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Helps us see how Glimora is used over time. These statistics carry a random identifier of this installation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What’s shared?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Glimora Pro %@ is available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have version %@. The release page describes what’s new and how to install it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Glimora Pro is up to date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %@ is the newest version available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The update check failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View Release</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every update is signed, and Glimora Pro checks the signature before installing it. Nothing is installed without asking you.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Project…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Collection…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find Captures…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rescan Library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reveal Glimora Folder in Finder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Glimora Folder…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Theme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screenshots found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Needs reconnecting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screenshots stay on your Desktop. Disconnecting only forgets the folder: no file is moved, renamed or deleted, and your tags and notes are kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect your Desktop to find screenshots macOS saved there. Glimora Pro indexes them where they are.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sync Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect Desktop…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Glimora Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No folder selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reveal in Finder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move to Trash…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove from Favorites</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add to Favorites</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Collection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move “%@” to the Trash?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file will be moved to the Trash in Finder. You can put it back from there.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move %@ to the Trash?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The files will be moved to the Trash in Finder. You can put them back from there.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a Tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a Tag to %@</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tags are stored by Glimora Pro. The files themselves are not changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete project?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This project is empty. Deleting it will remove the project from Glimora Pro.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete “%@”?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only the Collection is deleted. The captures stay in your library and no files are changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename Capture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This renames the file on disk. The file extension stays the same.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This build’s update signing key is not usable.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The updater has not started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The update feed’s address is not a secure https address.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The update feed redirected to an address that is not secure.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The update feed is larger than expected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The update feed did not answer in time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The update feed could not be loaded (HTTP status %@).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The update feed could not be loaded: %@</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This build’s version number cannot be compared.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The update feed could not be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The update feed is not signed with this app’s key.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Folder…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Indexed captures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last scanned</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New screenshots are picked up automatically while Glimora Pro is open.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Onboarding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Onboarding…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the welcome screen and Glimora folder detection again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close (Esc)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings (⌘,)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your captures stay on this Mac and are never uploaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show onboarding again?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your files will not be changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Onboarding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Storage on This Mac</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Glimora folder size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free disk space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thumbnails are cached on this Mac to keep scrolling fast.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cleared</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Thumbnail Cache</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Project (⇧⌘N)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Projects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folders inside Glimora become projects automatically.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Desktop in Finder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnect Desktop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Icon &amp; Color…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Project…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Glimora counts how its features are used, as anonymous daily totals. You can turn this off in Settings → Privacy.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%@ indexed locally</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%@ in Glimora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%@ free on Mac</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scanning…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help make Glimora better</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share how you use Glimora to help us improve it. Your screenshots, files and personal content stay private.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optional. You can change this anytime.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share statistics</source>
        <translation type="unfinished"></translation>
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
</context>
</TS>
