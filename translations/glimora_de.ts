<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Glimora</name>
    <message>
        <source>System / Default</source>
        <translation>System / Standard</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Dunkel</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Hell</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>Null</translation>
    </message>
    <message>
        <source>Just now</source>
        <translation>Gerade eben</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>DesktopViewport</source>
        <translation>Desktop</translation>
    </message>
    <message>
        <source>Mobile</source>
        <translation>Mobil</translation>
    </message>
    <message>
        <source>Selected Areas</source>
        <translation>Ausgewählte Bereiche</translation>
    </message>
    <message>
        <source>Selected Area</source>
        <translation>Ausgewählter Bereich</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Querformat</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Hochformat</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Quadratisch</translation>
    </message>
    <message>
        <source>Very tall</source>
        <translation>Sehr hoch</translation>
    </message>
    <message>
        <source>Very wide</source>
        <translation>Sehr breit</translation>
    </message>
    <message>
        <source>Newest</source>
        <translation>Neueste</translation>
    </message>
    <message>
        <source>Oldest</source>
        <translation>Älteste</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>Dateigröße</translation>
    </message>
    <message>
        <source>Last Viewed</source>
        <translation>Zuletzt angesehen</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>Tablet</source>
        <translation>Tablet</translation>
    </message>
    <message>
        <source>Older than 30 days</source>
        <translation>Älter als 30 Tage</translation>
    </message>
    <message>
        <source>Older than 90 days</source>
        <translation>Älter als 90 Tage</translation>
    </message>
    <message>
        <source>Large files</source>
        <translation>Große Dateien</translation>
    </message>
    <message>
        <source>Recently added</source>
        <translation>Kürzlich hinzugefügt</translation>
    </message>
    <message>
        <source>Shopping Bag</source>
        <translation>Einkaufstasche</translation>
    </message>
    <message>
        <source>Game Controller</source>
        <translation>Gamecontroller</translation>
    </message>
    <message>
        <source>Show as Large Grid</source>
        <translation>Als großes Raster anzeigen</translation>
    </message>
    <message>
        <source>Show as Grid</source>
        <translation>Als Raster anzeigen</translation>
    </message>
    <message>
        <source>Show as List</source>
        <translation>Als Liste anzeigen</translation>
    </message>
    <message>
        <source>With Captures</source>
        <translation>Mit Aufnahmen</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Leer</translation>
    </message>
    <message>
        <source>Recently Active</source>
        <translation>Kürzlich aktiv</translation>
    </message>
    <message>
        <source>Most Captures</source>
        <translation>Meiste Aufnahmen</translation>
    </message>
    <message>
        <source>Least Captures</source>
        <translation>Wenigste Aufnahmen</translation>
    </message>
    <message>
        <source>Unorganised</source>
        <translation>Unsortiert</translation>
    </message>
    <message>
        <source>Duplicates</source>
        <translation>Duplikate</translation>
    </message>
    <message>
        <source>Cleanup</source>
        <translation>Aufräumen</translation>
    </message>
    <message>
        <source>Sources</source>
        <translation>Quellen</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Regeln</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Gestern</translation>
    </message>
    <message>
        <source>This Week</source>
        <translation>Diese Woche</translation>
    </message>
    <message>
        <source>This Month</source>
        <translation>Dieser Monat</translation>
    </message>
    <message>
        <source>Older</source>
        <translation>Älter</translation>
    </message>
    <message>
        <source>“%@” couldn’t be renamed.</source>
        <translation>„%@“ konnte nicht umbenannt werden.</translation>
    </message>
    <message>
        <source>“%@” couldn’t be moved.</source>
        <translation>„%@“ konnte nicht verschoben werden.</translation>
    </message>
    <message>
        <source>The folder “%@” couldn’t be created.</source>
        <translation>Der Ordner „%@“ konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>“%@” couldn’t be moved to the Trash.</source>
        <translation>„%@“ konnte nicht in den Papierkorb verschoben werden.</translation>
    </message>
    <message>
        <source>The folder “%@” can’t be found. It may have been moved, renamed or deleted.</source>
        <translation>Der Ordner „%@“ wurde nicht gefunden. Er wurde möglicherweise verschoben, umbenannt oder gelöscht.</translation>
    </message>
    <message>
        <source>“%@” is not a folder.</source>
        <translation>„%@“ ist kein Ordner.</translation>
    </message>
    <message>
        <source>Glimora Pro doesn’t have permission to read “%@”.</source>
        <translation>Glimora Pro hat keine Berechtigung, „%@“ zu lesen.</translation>
    </message>
    <message>
        <source>Move to Project</source>
        <translation>In Projekt verschieben</translation>
    </message>
    <message>
        <source>Add to Collection</source>
        <translation>Zur Sammlung hinzufügen</translation>
    </message>
    <message>
        <source>Add Tag</source>
        <translation>Tag hinzufügen</translation>
    </message>
    <message>
        <source>Favourite</source>
        <translation>Favorit</translation>
    </message>
    <message>
        <source>source domain is %@</source>
        <translation>Quelldomain ist %@</translation>
    </message>
    <message>
        <source>source domain contains %@</source>
        <translation>Quelldomain enthält %@</translation>
    </message>
    <message>
        <source>source is Desktop Screenshots</source>
        <translation>Quelle ist Schreibtisch-Bildschirmfotos</translation>
    </message>
    <message>
        <source>file format is %@</source>
        <translation>Dateiformat ist %@</translation>
    </message>
    <message>
        <source>orientation is %@</source>
        <translation>Ausrichtung ist %@</translation>
    </message>
    <message numerus="yes">
        <source>file size is greater than %lld MB</source>
        <translation>
            <numerusform>Dateigröße ist größer als %lld MB</numerusform>
            <numerusform>Dateigröße ist größer als %lld MB</numerusform>
        </translation>
    </message>
    <message>
        <source>Source domain is</source>
        <translation>Quelldomain ist</translation>
    </message>
    <message>
        <source>Source domain contains</source>
        <translation>Quelldomain enthält</translation>
    </message>
    <message>
        <source>Source is Desktop Screenshots</source>
        <translation>Quelle ist Schreibtisch-Bildschirmfotos</translation>
    </message>
    <message>
        <source>File format is</source>
        <translation>Dateiformat ist</translation>
    </message>
    <message>
        <source>Orientation is</source>
        <translation>Ausrichtung ist</translation>
    </message>
    <message>
        <source>File size is greater than</source>
        <translation>Dateigröße ist größer als</translation>
    </message>
    <message>
        <source>DesktopFolder</source>
        <translation>Schreibtisch</translation>
    </message>
    <message numerus="yes">
        <source>%lld captures</source>
        <translation>
            <numerusform>%lld Aufnahme</numerusform>
            <numerusform>%lld Aufnahmen</numerusform>
        </translation>
    </message>
    <message>
        <source>Choose your Glimora folder</source>
        <translation>Glimora-Ordner auswählen</translation>
    </message>
    <message>
        <source>Select the folder where the Glimora extension saves your screenshots.</source>
        <translation>Wähle den Ordner, in dem die Glimora-Erweiterung deine Bildschirmfotos speichert.</translation>
    </message>
    <message>
        <source>Use This Folder</source>
        <translation>Diesen Ordner verwenden</translation>
    </message>
    <message>
        <source>Desktop Screenshots</source>
        <translation>Schreibtisch-Bildschirmfotos</translation>
    </message>
    <message>
        <source>Unknown source</source>
        <translation>Unbekannte Quelle</translation>
    </message>
    <message>
        <source>Choose your Desktop folder</source>
        <translation>Schreibtisch-Ordner auswählen</translation>
    </message>
    <message>
        <source>Select your Desktop so Glimora Pro can find the screenshots in it. Your files are not moved or changed.</source>
        <translation>Wähle deinen Schreibtisch aus, damit Glimora Pro die Bildschirmfotos darin findet. Deine Dateien werden weder verschoben noch verändert.</translation>
    </message>
    <message>
        <source>Connect Desktop</source>
        <translation>Schreibtisch verbinden</translation>
    </message>
    <message numerus="yes">
        <source>%lld new screenshots</source>
        <translation>
            <numerusform>%lld neues Bildschirmfoto</numerusform>
            <numerusform>%lld neue Bildschirmfotos</numerusform>
        </translation>
    </message>
    <message>
        <source>Choose a Glimora folder first.</source>
        <translation>Wähle zuerst einen Glimora-Ordner aus.</translation>
    </message>
    <message>
        <source>%@ moved to your Glimora folder.</source>
        <translation>%@ in deinen Glimora-Ordner verschoben.</translation>
    </message>
    <message>
        <source>%@ moved to the Trash.</source>
        <translation>%@ in den Papierkorb verschoben.</translation>
    </message>
    <message numerus="yes">
        <source>%lld files</source>
        <translation>
            <numerusform>%lld Datei</numerusform>
            <numerusform>%lld Dateien</numerusform>
        </translation>
    </message>
    <message>
        <source>Glimora folder</source>
        <translation>Glimora-Ordner</translation>
    </message>
    <message>
        <source>All Captures</source>
        <translation>Alle Aufnahmen</translation>
    </message>
    <message>
        <source>Recents</source>
        <translation>Neueste</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoriten</translation>
    </message>
    <message>
        <source>Projects</source>
        <translation>Projekte</translation>
    </message>
    <message>
        <source>Collections</source>
        <translation>Sammlungen</translation>
    </message>
    <message>
        <source>Collection</source>
        <translation>Sammlung</translation>
    </message>
    <message>
        <source>Smart</source>
        <translation>Intelligent</translation>
    </message>
    <message>
        <source>Every screenshot and PDF in your Glimora folder.</source>
        <translation>Alle Bildschirmfotos und PDFs in deinem Glimora-Ordner.</translation>
    </message>
    <message>
        <source>Captures from the last 7 days.</source>
        <translation>Aufnahmen der letzten 7 Tage.</translation>
    </message>
    <message>
        <source>Captures you’ve starred.</source>
        <translation>Aufnahmen, die du mit einem Stern markiert hast.</translation>
    </message>
    <message numerus="yes">
        <source>%lld Projects</source>
        <translation>
            <numerusform>%lld Projekt</numerusform>
            <numerusform>%lld Projekte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%@, %lld captures</source>
        <translation>
            <numerusform>%@, %lld Aufnahme</numerusform>
            <numerusform>%@, %lld Aufnahmen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%lld Collections</source>
        <translation>
            <numerusform>%lld Sammlung</numerusform>
            <numerusform>%lld Sammlungen</numerusform>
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
        <translation>Alles ist auf dem neuesten Stand</translation>
    </message>
    <message>
        <source>The folder “%@” is a link or lies outside your Glimora folder.</source>
        <translation>Der Ordner „%@“ ist ein Link oder liegt außerhalb deines Glimora-Ordners.</translation>
    </message>
    <message>
        <source>Captures in the “%@” folder.</source>
        <translation>Aufnahmen im Ordner „%@“.</translation>
    </message>
    <message>
        <source>Screenshots on your Desktop, indexed where they are. Nothing has been moved.</source>
        <translation>Bildschirmfotos auf deinem Schreibtisch, dort indiziert, wo sie liegen. Nichts wurde verschoben.</translation>
    </message>
    <message>
        <source>Glimora Pro can no longer open this folder.</source>
        <translation>Glimora Pro kann diesen Ordner nicht mehr öffnen.</translation>
    </message>
    <message>
        <source>Connect your Desktop to find screenshots macOS saved there.</source>
        <translation>Verbinde deinen Schreibtisch, um die dort gespeicherten Bildschirmfotos zu finden.</translation>
    </message>
    <message>
        <source>Captures that are not in a Project yet, from every source.</source>
        <translation>Aufnahmen aus allen Quellen, die noch in keinem Projekt sind.</translation>
    </message>
    <message>
        <source>Captures whose files are exactly the same, byte for byte.</source>
        <translation>Aufnahmen, deren Dateien Byte für Byte identisch sind.</translation>
    </message>
    <message>
        <source>Captures worth a second look. Nothing here is removed for you.</source>
        <translation>Aufnahmen, die einen zweiten Blick wert sind. Hier wird nichts ohne dich entfernt.</translation>
    </message>
    <message>
        <source>Where your captures came from.</source>
        <translation>Woher deine Aufnahmen stammen.</translation>
    </message>
    <message>
        <source>Tidying you asked Glimora to do for you.</source>
        <translation>Aufräumarbeiten, die Glimora für dich erledigen soll.</translation>
    </message>
    <message>
        <source>Screenshots found on your connected Desktop.</source>
        <translation>Bildschirmfotos auf deinem verbundenen Schreibtisch.</translation>
    </message>
    <message>
        <source>Captures with nothing recorded about where they came from.</source>
        <translation>Aufnahmen ohne Angabe zu ihrer Herkunft.</translation>
    </message>
    <message>
        <source>Captures from %@.</source>
        <translation>Aufnahmen von %@.</translation>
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
        <translation>Keine passenden Aufnahmen</translation>
    </message>
    <message>
        <source>Moved %@</source>
        <translation>%@ verschoben</translation>
    </message>
    <message>
        <source>Added %@ to the Collection</source>
        <translation>%@ zur Sammlung hinzugefügt</translation>
    </message>
    <message>
        <source>Added tag to %@</source>
        <translation>Tag zu %@ hinzugefügt</translation>
    </message>
    <message>
        <source>Added %@ to Favorites</source>
        <translation>%@ zu Favoriten hinzugefügt</translation>
    </message>
    <message>
        <source>Glimora Pro could not finish reading your library, so it cannot tell how many captures this rule matches. Try again once your library has loaded.</source>
        <translation>Glimora Pro konnte deine Bibliothek nicht vollständig lesen und kann daher nicht sagen, wie viele Aufnahmen zu dieser Regel passen. Versuche es erneut, sobald deine Bibliothek geladen ist.</translation>
    </message>
    <message>
        <source>Glimora Pro cannot read your Desktop at the moment, so it cannot tell how many screenshots this rule matches. Reconnect your Desktop and try again.</source>
        <translation>Glimora Pro kann deinen Schreibtisch gerade nicht lesen und kann daher nicht sagen, wie viele Bildschirmfotos zu dieser Regel passen. Verbinde deinen Schreibtisch neu und versuche es erneut.</translation>
    </message>
    <message>
        <source>“%@” could not be moved to “%@”: %@</source>
        <translation>„%@“ konnte nicht nach „%@“ verschoben werden: %@</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Preview: %@</source>
        <translation>Vorschau: %@</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <source>Search captures, projects or tags</source>
        <translation>Aufnahmen, Projekte oder Tags</translation>
    </message>
    <message>
        <source>Search captures</source>
        <translation>Aufnahmen suchen</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>Suche löschen</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Ausblenden</translation>
    </message>
    <message>
        <source>Dismiss tip</source>
        <translation>Tipp ausblenden</translation>
    </message>
    <message>
        <source>Smart tools</source>
        <translation>Intelligente Werkzeuge</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Aktionen</translation>
    </message>
    <message>
        <source>%@ file</source>
        <translation>%@-Datei</translation>
    </message>
    <message>
        <source>No preview</source>
        <translation>Keine Vorschau</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Bibliothek</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Aufnahme</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Datenschutz</translation>
    </message>
    <message>
        <source>Anonymous usage totals</source>
        <translation>Anonyme Nutzungszahlen</translation>
    </message>
    <message>
        <source>Daily totals of which features are used. Your screenshots, files and personal content stay private.</source>
        <translation>Tägliche Zahlen dazu, welche Funktionen genutzt werden. Deine Bildschirmfotos, Dateien und persönlichen Inhalte bleiben privat.</translation>
    </message>
    <message>
        <source>Share usage statistics</source>
        <translation>Nutzungsstatistiken teilen</translation>
    </message>
    <message>
        <source>Helps us see how Glimora is used over time. These statistics carry a random identifier of this installation.</source>
        <translation>Hilft uns zu sehen, wie Glimora im Lauf der Zeit genutzt wird. Diese Statistiken enthalten eine zufällige Kennung dieser Installation.</translation>
    </message>
    <message>
        <source>What’s shared?</source>
        <translation>Was wird geteilt?</translation>
    </message>
    <message>
        <source>Glimora Pro %@ is available</source>
        <translation>Glimora Pro %@ ist verfügbar</translation>
    </message>
    <message>
        <source>You have version %@. The release page describes what’s new and how to install it.</source>
        <translation>Du hast Version %@. Auf der Release-Seite steht, was neu ist und wie du es installierst.</translation>
    </message>
    <message>
        <source>Glimora Pro is up to date</source>
        <translation>Glimora Pro ist auf dem neuesten Stand</translation>
    </message>
    <message>
        <source>Version %@ is the newest version available.</source>
        <translation>Version %@ ist die neueste verfügbare Version.</translation>
    </message>
    <message>
        <source>The update check failed</source>
        <translation>Die Suche nach Updates ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Softwareaktualisierung</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Nicht jetzt</translation>
    </message>
    <message>
        <source>View Release</source>
        <translation>Release ansehen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>Automatisch nach Updates suchen</translation>
    </message>
    <message>
        <source>Every update is signed, and Glimora Pro checks the signature before installing it. Nothing is installed without asking you.</source>
        <translation>Jede Versionsmeldung ist signiert, und Glimora Pro prüft die Signatur, bevor sie angezeigt wird. Es wird nichts automatisch heruntergeladen oder installiert.</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Nach Updates suchen…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Einstellungen…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>New Project…</source>
        <translation>Neues Projekt…</translation>
    </message>
    <message>
        <source>New Collection…</source>
        <translation>Neue Sammlung…</translation>
    </message>
    <message>
        <source>Find Captures…</source>
        <translation>Aufnahmen suchen…</translation>
    </message>
    <message>
        <source>Rescan Library</source>
        <translation>Bibliothek neu einlesen</translation>
    </message>
    <message>
        <source>Reveal Glimora Folder in Finder</source>
        <translation>Glimora-Ordner im Dateimanager zeigen</translation>
    </message>
    <message>
        <source>Choose Glimora Folder…</source>
        <translation>Glimora-Ordner auswählen…</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Erscheinungsbild</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Design</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Screenshots found</source>
        <translation>Gefundene Bildschirmfotos</translation>
    </message>
    <message>
        <source>Needs reconnecting</source>
        <translation>Neu verbinden nötig</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Nicht verbunden</translation>
    </message>
    <message>
        <source>Screenshots stay on your Desktop. Disconnecting only forgets the folder: no file is moved, renamed or deleted, and your tags and notes are kept.</source>
        <translation>Bildschirmfotos bleiben auf deinem Schreibtisch. Beim Trennen wird nur der Ordner vergessen: Keine Datei wird verschoben, umbenannt oder gelöscht, und deine Tags und Notizen bleiben erhalten.</translation>
    </message>
    <message>
        <source>Connect your Desktop to find screenshots macOS saved there. Glimora Pro indexes them where they are.</source>
        <translation>Verbinde deinen Schreibtisch, um die dort gespeicherten Bildschirmfotos zu finden. Glimora Pro indiziert sie dort, wo sie liegen.</translation>
    </message>
    <message>
        <source>Sync Now</source>
        <translation>Jetzt synchronisieren</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Trennen</translation>
    </message>
    <message>
        <source>Connect Desktop…</source>
        <translation>Schreibtisch verbinden…</translation>
    </message>
    <message>
        <source>Glimora Folder</source>
        <translation>Glimora-Ordner</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>No folder selected</source>
        <translation>Kein Ordner ausgewählt</translation>
    </message>
    <message>
        <source>Reveal in Finder</source>
        <translation>Im Dateimanager zeigen</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Umbenennen…</translation>
    </message>
    <message>
        <source>Move to Trash…</source>
        <translation>In den Papierkorb verschieben…</translation>
    </message>
    <message>
        <source>Remove from Favorites</source>
        <translation>Aus Favoriten entfernen</translation>
    </message>
    <message>
        <source>Add to Favorites</source>
        <translation>Zu Favoriten hinzufügen</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>In den Papierkorb verschieben</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Delete Project</source>
        <translation>Projekt löschen</translation>
    </message>
    <message>
        <source>Delete Collection</source>
        <translation>Sammlung löschen</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Move “%@” to the Trash?</source>
        <translation>„%@“ in den Papierkorb verschieben?</translation>
    </message>
    <message>
        <source>The file will be moved to the Trash in Finder. You can put it back from there.</source>
        <translation>Die Datei wird in den Papierkorb des Dateimanagers verschoben. Von dort kannst du sie wiederherstellen.</translation>
    </message>
    <message>
        <source>Move %@ to the Trash?</source>
        <translation>%@ in den Papierkorb verschieben?</translation>
    </message>
    <message>
        <source>The files will be moved to the Trash in Finder. You can put them back from there.</source>
        <translation>Die Dateien werden in den Papierkorb des Dateimanagers verschoben. Von dort kannst du sie wiederherstellen.</translation>
    </message>
    <message>
        <source>Add a Tag</source>
        <translation>Tag hinzufügen</translation>
    </message>
    <message>
        <source>Add a Tag to %@</source>
        <translation>Tag zu %@ hinzufügen</translation>
    </message>
    <message>
        <source>Tags are stored by Glimora Pro. The files themselves are not changed.</source>
        <translation>Tags werden von Glimora Pro gespeichert. Die Dateien selbst werden nicht verändert.</translation>
    </message>
    <message>
        <source>Delete project?</source>
        <translation>Projekt löschen?</translation>
    </message>
    <message>
        <source>This project is empty. Deleting it will remove the project from Glimora Pro.</source>
        <translation>Dieses Projekt ist leer. Beim Löschen wird das Projekt aus Glimora Pro entfernt.</translation>
    </message>
    <message>
        <source>Delete “%@”?</source>
        <translation>„%@“ löschen?</translation>
    </message>
    <message>
        <source>Only the Collection is deleted. The captures stay in your library and no files are changed.</source>
        <translation>Nur die Sammlung wird gelöscht. Die Aufnahmen bleiben in deiner Bibliothek, und keine Dateien werden verändert.</translation>
    </message>
    <message>
        <source>Rename Capture</source>
        <translation>Aufnahme umbenennen</translation>
    </message>
    <message>
        <source>This renames the file on disk. The file extension stays the same.</source>
        <translation>Dadurch wird die Datei auf dem Datenträger umbenannt. Die Dateiendung bleibt gleich.</translation>
    </message>
    <message>
        <source>This build’s update signing key is not usable.</source>
        <translation>Der Signaturschlüssel für Updates in diesem Build ist nicht verwendbar.</translation>
    </message>
    <message>
        <source>The updater has not started.</source>
        <translation>Die Update-Prüfung wurde nicht gestartet.</translation>
    </message>
    <message>
        <source>The update feed’s address is not a secure https address.</source>
        <translation>Die Adresse des Update-Feeds ist keine sichere https-Adresse.</translation>
    </message>
    <message>
        <source>The update feed redirected to an address that is not secure.</source>
        <translation>Der Update-Feed hat auf eine unsichere Adresse umgeleitet.</translation>
    </message>
    <message>
        <source>The update feed is larger than expected.</source>
        <translation>Der Update-Feed ist größer als erwartet.</translation>
    </message>
    <message>
        <source>The update feed did not answer in time.</source>
        <translation>Der Update-Feed hat nicht rechtzeitig geantwortet.</translation>
    </message>
    <message>
        <source>The update feed could not be loaded (HTTP status %@).</source>
        <translation>Der Update-Feed konnte nicht geladen werden (HTTP-Status %@).</translation>
    </message>
    <message>
        <source>The update feed could not be loaded: %@</source>
        <translation>Der Update-Feed konnte nicht geladen werden: %@</translation>
    </message>
    <message>
        <source>This build’s version number cannot be compared.</source>
        <translation>Die Versionsnummer dieses Builds lässt sich nicht vergleichen.</translation>
    </message>
    <message>
        <source>The update feed could not be read.</source>
        <translation>Der Update-Feed konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The update feed is not signed with this app’s key.</source>
        <translation>Der Update-Feed ist nicht mit dem Schlüssel dieser App signiert.</translation>
    </message>
    <message>
        <source>Change Folder…</source>
        <translation>Ordner ändern…</translation>
    </message>
    <message>
        <source>Indexed captures</source>
        <translation>Indizierte Aufnahmen</translation>
    </message>
    <message>
        <source>Last scanned</source>
        <translation>Letzter Scan</translation>
    </message>
    <message>
        <source>New screenshots are picked up automatically while Glimora Pro is open.</source>
        <translation>Neue Bildschirmfotos werden automatisch erkannt, solange Glimora Pro geöffnet ist.</translation>
    </message>
    <message>
        <source>Onboarding</source>
        <translation>Einführung</translation>
    </message>
    <message>
        <source>Reset Onboarding…</source>
        <translation>Einführung zurücksetzen…</translation>
    </message>
    <message>
        <source>Show the welcome screen and Glimora folder detection again.</source>
        <translation>Zeigt den Willkommensbildschirm und die Erkennung des Glimora-Ordners erneut an.</translation>
    </message>
    <message>
        <source>Close (Esc)</source>
        <translation>Schließen (Esc)</translation>
    </message>
    <message>
        <source>Close Settings</source>
        <translation>Einstellungen schließen</translation>
    </message>
    <message>
        <source>Settings (⌘,)</source>
        <translation>Einstellungen (Strg+,)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Your captures stay on this Mac and are never uploaded.</source>
        <translation>Deine Aufnahmen bleiben auf diesem Computer und werden nie hochgeladen.</translation>
    </message>
    <message>
        <source>Show onboarding again?</source>
        <translation>Einführung erneut anzeigen?</translation>
    </message>
    <message>
        <source>Your files will not be changed.</source>
        <translation>Deine Dateien werden nicht verändert.</translation>
    </message>
    <message>
        <source>Show Onboarding</source>
        <translation>Einführung anzeigen</translation>
    </message>
    <message>
        <source>Storage on This Mac</source>
        <translation>Speicher auf diesem Computer</translation>
    </message>
    <message>
        <source>Glimora folder size</source>
        <translation>Größe des Glimora-Ordners</translation>
    </message>
    <message>
        <source>Free disk space</source>
        <translation>Freier Speicherplatz</translation>
    </message>
    <message>
        <source>Thumbnails are cached on this Mac to keep scrolling fast.</source>
        <translation>Miniaturen werden auf diesem Computer zwischengespeichert, damit das Scrollen flüssig bleibt.</translation>
    </message>
    <message>
        <source>Cleared</source>
        <translation>Geleert</translation>
    </message>
    <message>
        <source>Clear Thumbnail Cache</source>
        <translation>Miniaturen-Cache leeren</translation>
    </message>
    <message>
        <source>Something went wrong</source>
        <translation>Etwas ist schiefgelaufen</translation>
    </message>
    <message>
        <source>Glimora folder unavailable</source>
        <translation>Glimora-Ordner nicht verfügbar</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Reconnect Glimora Folder</source>
        <translation>Glimora-Ordner neu verbinden</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>New Project (⇧⌘N)</source>
        <translation>Neues Projekt (Strg+Umschalt+N)</translation>
    </message>
    <message>
        <source>All Projects</source>
        <translation>Alle Projekte</translation>
    </message>
    <message>
        <source>Folders inside Glimora become projects automatically.</source>
        <translation>Ordner in Glimora werden automatisch zu Projekten.</translation>
    </message>
    <message>
        <source>Show Desktop in Finder</source>
        <translation>Schreibtisch im Dateimanager zeigen</translation>
    </message>
    <message>
        <source>Disconnect Desktop</source>
        <translation>Schreibtisch trennen</translation>
    </message>
    <message>
        <source>Edit Icon &amp; Color…</source>
        <translation>Symbol und Farbe bearbeiten…</translation>
    </message>
    <message>
        <source>Delete Project…</source>
        <translation>Projekt löschen…</translation>
    </message>
    <message>
        <source>Glimora counts how its features are used, as anonymous daily totals. You can turn this off in Settings → Privacy.</source>
        <translation>Glimora zählt in anonymen Tageswerten, wie seine Funktionen genutzt werden. Du kannst das unter Einstellungen → Datenschutz ausschalten.</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Einstellungen öffnen</translation>
    </message>
    <message>
        <source>%@ indexed locally</source>
        <translation>%@ lokal indiziert</translation>
    </message>
    <message>
        <source>%@ in Glimora</source>
        <translation>%@ in Glimora</translation>
    </message>
    <message>
        <source>%@ free on Mac</source>
        <translation>%@ frei auf diesem Computer</translation>
    </message>
    <message>
        <source>Scanning…</source>
        <translation>Wird gescannt…</translation>
    </message>
    <message>
        <source>Help make Glimora better</source>
        <translation>Hilf mit, Glimora zu verbessern</translation>
    </message>
    <message>
        <source>Share how you use Glimora to help us improve it. Your screenshots, files and personal content stay private.</source>
        <translation>Teile mit, wie du Glimora nutzt, damit wir es verbessern können. Deine Bildschirmfotos, Dateien und persönlichen Inhalte bleiben privat.</translation>
    </message>
    <message>
        <source>Optional. You can change this anytime.</source>
        <translation>Optional. Du kannst das jederzeit ändern.</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Nicht jetzt</translation>
    </message>
    <message>
        <source>Share statistics</source>
        <translation>Statistiken teilen</translation>
    </message>
    <message numerus="yes">
        <source>%lld items</source>
        <translation>
            <numerusform>%lld Objekt</numerusform>
            <numerusform>%lld Objekte</numerusform>
        </translation>
    </message>
    <message>
        <source>Glimora</source>
        <translation>Glimora</translation>
    </message>
    <message>
        <source>Example</source>
        <translation>Beispiel</translation>
    </message>
    <message>
        <source>Your captures, organised</source>
        <translation>Deine Aufnahmen, geordnet</translation>
    </message>
    <message>
        <source>The Glimora extension saves screenshots into project folders, and Glimora Pro turns them into a searchable visual library.</source>
        <translation>Die Glimora-Erweiterung speichert Bildschirmfotos in Projektordnern, und Glimora Pro macht daraus eine durchsuchbare visuelle Bibliothek.</translation>
    </message>
    <message>
        <source>Welcome to Glimora Pro</source>
        <translation>Willkommen bei Glimora Pro</translation>
    </message>
    <message>
        <source>Choose where Glimora lives</source>
        <translation>Wähle, wo Glimora zu Hause ist</translation>
    </message>
    <message>
        <source>Glimora needs one folder to store and organise your captures. You choose which one, usually Downloads / Glimora, where the Chrome extension saves them.</source>
        <translation>Glimora braucht einen Ordner, in dem deine Aufnahmen liegen und geordnet werden. Du wählst, welchen – meist Downloads / Glimora, wo die Chrome-Erweiterung sie speichert.</translation>
    </message>
    <message>
        <source>Choose Glimora Folder</source>
        <translation>Glimora-Ordner wählen</translation>
    </message>
    <message>
        <source>You can change this later in Settings.</source>
        <translation>Du kannst das später in den Einstellungen ändern.</translation>
    </message>
    <message>
        <source>Available after you choose your Glimora folder.</source>
        <translation>Verfügbar, sobald du deinen Glimora-Ordner gewählt hast.</translation>
    </message>
    <message>
        <source>Nothing indexed yet</source>
        <translation>Noch nichts indiziert</translation>
    </message>
    <message>
        <source>Search your captures…</source>
        <translation>Aufnahmen durchsuchen …</translation>
    </message>
    <message>
        <source>Your captures deserve better.</source>
        <translation>Deine Aufnahmen verdienen mehr.</translation>
    </message>
    <message>
        <source>Screenshots, references and inspiration shouldn’t disappear into Downloads or Desktop.</source>
        <translation>Bildschirmfotos, Referenzen und Inspiration sollten nicht in Downloads oder auf dem Schreibtisch verschwinden.</translation>
    </message>
    <message>
        <source>Everything you capture. One place.</source>
        <translation>Alles, was du aufnimmst. An einem Ort.</translation>
    </message>
    <message>
        <source>Capture in Chrome, and Glimora keeps everything together so you can find it again in seconds.</source>
        <translation>Nimm in Chrome auf, und Glimora hält alles zusammen, damit du es in Sekunden wiederfindest.</translation>
    </message>
    <message>
        <source>Your files stay yours.</source>
        <translation>Deine Dateien bleiben deine.</translation>
    </message>
    <message>
        <source>Your library stays on your Mac. Glimora can’t upload your captures. You choose the folder it works with.</source>
        <translation>Deine Bibliothek bleibt auf deinem Computer. Glimora kann deine Aufnahmen nicht hochladen. Du wählst den Ordner, mit dem es arbeitet.</translation>
    </message>
    <message numerus="yes">
        <source>Step %lld of %lld</source>
        <translation>
            <numerusform>Schritt %lld von %lld</numerusform>
            <numerusform>Schritt %lld von %lld</numerusform>
        </translation>
    </message>
    <message>
        <source>Downloads / Glimora</source>
        <translation>Downloads / Glimora</translation>
    </message>
    <message>
        <source>Where the Chrome extension usually saves. Choose it below, or pick another folder.</source>
        <translation>Hier speichert die Chrome-Erweiterung normalerweise. Wähle ihn unten aus oder nimm einen anderen Ordner.</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Überspringen</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message numerus="yes">
        <source>Welcome to Glimora Pro, step %lld of %lld</source>
        <translation>
            <numerusform>Willkommen bei Glimora Pro, Schritt %lld von %lld</numerusform>
            <numerusform>Willkommen bei Glimora Pro, Schritt %lld von %lld</numerusform>
        </translation>
    </message>
    <message>
        <source>Back to %@ (⌘[)</source>
        <translation>Zurück zu %@ (Strg+[)</translation>
    </message>
    <message>
        <source>No captures</source>
        <translation>Keine Aufnahmen</translation>
    </message>
    <message>
        <source>Screenshots saved by the Glimora extension will appear here.</source>
        <translation>Von der Glimora-Erweiterung gesicherte Bildschirmfotos erscheinen hier.</translation>
    </message>
    <message>
        <source>“%@” is empty</source>
        <translation>„%@“ ist leer</translation>
    </message>
    <message>
        <source>Move captures here, or save screenshots from the Glimora extension into this folder.</source>
        <translation>Verschiebe Aufnahmen hierher oder sichere Bildschirmfotos der Glimora-Erweiterung in diesem Ordner.</translation>
    </message>
    <message>
        <source>This Collection is empty</source>
        <translation>Diese Sammlung ist leer</translation>
    </message>
    <message>
        <source>Drag captures onto “%@” in the Collections overview, or use Add to Collection in the Inspector.</source>
        <translation>Ziehe Aufnahmen in der Sammlungsübersicht auf „%@“ oder verwende „Zur Sammlung hinzufügen“ im Informationsbereich.</translation>
    </message>
    <message>
        <source>Everything is in a Project</source>
        <translation>Alles ist in einem Projekt</translation>
    </message>
    <message>
        <source>Captures that are not in a Project yet show up here, from every source.</source>
        <translation>Aufnahmen, die noch in keinem Projekt sind, erscheinen hier – aus jeder Quelle.</translation>
    </message>
    <message>
        <source>Nothing to review</source>
        <translation>Nichts zu prüfen</translation>
    </message>
    <message>
        <source>No captures match this filter. Glimora Pro never removes anything for you.</source>
        <translation>Keine Aufnahme passt zu diesem Filter. Glimora Pro entfernt nie etwas ohne dich.</translation>
    </message>
    <message>
        <source>Nothing from %@</source>
        <translation>Nichts von %@</translation>
    </message>
    <message>
        <source>Captures from this source will appear here.</source>
        <translation>Aufnahmen aus dieser Quelle erscheinen hier.</translation>
    </message>
    <message>
        <source>No recent captures</source>
        <translation>Keine neuen Aufnahmen</translation>
    </message>
    <message>
        <source>Captures from the last 7 days appear here.</source>
        <translation>Hier erscheinen die Aufnahmen der letzten 7 Tage.</translation>
    </message>
    <message>
        <source>No favorites yet</source>
        <translation>Noch keine Favoriten</translation>
    </message>
    <message>
        <source>Star a capture to find it here quickly.</source>
        <translation>Markiere eine Aufnahme mit einem Stern, um sie hier schnell zu finden.</translation>
    </message>
    <message>
        <source>Indexing your captures…</source>
        <translation>Aufnahmen werden indiziert …</translation>
    </message>
    <message>
        <source>No captures yet</source>
        <translation>Noch keine Aufnahmen</translation>
    </message>
    <message>
        <source>No results</source>
        <translation>Keine Ergebnisse</translation>
    </message>
    <message>
        <source>No captures match your search.</source>
        <translation>Keine Aufnahme passt zu deiner Suche.</translation>
    </message>
    <message>
        <source>Nothing to show</source>
        <translation>Nichts anzuzeigen</translation>
    </message>
    <message>
        <source>No captures match the “%@” filter.</source>
        <translation>Keine Aufnahme passt zum Filter „%@“.</translation>
    </message>
    <message>
        <source>All Collections</source>
        <translation>Alle Sammlungen</translation>
    </message>
    <message>
        <source>Scan your Desktop for new screenshots. Glimora Pro also checks on its own while this is open.</source>
        <translation>Schreibtisch nach neuen Bildschirmfotos durchsuchen. Solange dies geöffnet ist, prüft Glimora Pro auch von selbst.</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>Sortieren nach</translation>
    </message>
    <message>
        <source>New Project</source>
        <translation>Neues Projekt</translation>
    </message>
    <message>
        <source>New Collection</source>
        <translation>Neue Sammlung</translation>
    </message>
    <message>
        <source>New Collection (⌥⌘N)</source>
        <translation>Neue Sammlung (Strg+Alt+N)</translation>
    </message>
    <message>
        <source>Check Again</source>
        <translation>Erneut prüfen</translation>
    </message>
    <message>
        <source>Compare your captures again</source>
        <translation>Aufnahmen erneut vergleichen</translation>
    </message>
    <message>
        <source>New Rule</source>
        <translation>Neue Regel</translation>
    </message>
    <message>
        <source>Write a new rule</source>
        <translation>Neue Regel schreiben</translation>
    </message>
    <message>
        <source>Looking for screenshots…</source>
        <translation>Bildschirmfotos werden gesucht …</translation>
    </message>
    <message>
        <source>Show Glimora Folder</source>
        <translation>Glimora-Ordner zeigen</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>Erneut einlesen</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Alle anzeigen</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeitraum</translation>
    </message>
    <message>
        <source>Any Time</source>
        <translation>Beliebiger Zeitraum</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Any Shape</source>
        <translation>Alle Formen</translation>
    </message>
    <message>
        <source>DESKTOP SCREENSHOTS</source>
        <translation>SCHREIBTISCH-BILDSCHIRMFOTOS</translation>
    </message>
    <message>
        <source>Organise your Desktop screenshots</source>
        <translation>Ordne deine Bildschirmfotos vom Schreibtisch</translation>
    </message>
    <message>
        <source>Connect your Desktop and Glimora Pro will find screenshots created by macOS without moving or changing them.</source>
        <translation>Verbinde deinen Schreibtisch, und Glimora Pro findet die dort gesicherten Bildschirmfotos, ohne sie zu verschieben oder zu ändern.</translation>
    </message>
    <message>
        <source>Found for you</source>
        <translation>Für dich gefunden</translation>
    </message>
    <message>
        <source>Glimora Pro finds them, whatever they are named.</source>
        <translation>Glimora Pro findet sie, wie auch immer sie heißen.</translation>
    </message>
    <message>
        <source>Organised</source>
        <translation>Geordnet</translation>
    </message>
    <message>
        <source>Tag them, add notes and group them in Collections.</source>
        <translation>Verschlagworte sie, füge Notizen hinzu und gruppiere sie in Sammlungen.</translation>
    </message>
    <message>
        <source>Yours to move</source>
        <translation>Du entscheidest</translation>
    </message>
    <message>
        <source>Move them into projects when you are ready.</source>
        <translation>Verschiebe sie in Projekte, wann du willst.</translation>
    </message>
    <message>
        <source>Desktop folder unavailable</source>
        <translation>Schreibtischordner nicht verfügbar</translation>
    </message>
    <message>
        <source>Your screenshots are untouched. Glimora Pro has not moved or changed anything.</source>
        <translation>Deine Bildschirmfotos sind unverändert. Glimora Pro hat nichts verschoben oder geändert.</translation>
    </message>
    <message>
        <source>Reconnect Desktop</source>
        <translation>Schreibtisch erneut verbinden</translation>
    </message>
    <message>
        <source>No Desktop screenshots yet</source>
        <translation>Noch keine Bildschirmfotos vom Schreibtisch</translation>
    </message>
    <message>
        <source>Screenshots created on your Mac will appear here when Glimora Pro finds them.</source>
        <translation>Auf dem Schreibtisch gesicherte Bildschirmfotos erscheinen hier, sobald Glimora Pro sie findet.</translation>
    </message>
    <message>
        <source>“%@” was not opened because it is not a regular PNG, JPEG or PDF file.</source>
        <translation>„%@“ wurde nicht geöffnet, weil es keine normale PNG-, JPEG- oder PDF-Datei ist.</translation>
    </message>
    <message numerus="yes">
        <source>Add %lld Captures to Collection</source>
        <translation>
            <numerusform>%lld Aufnahme zur Sammlung hinzufügen</numerusform>
            <numerusform>%lld Aufnahmen zur Sammlung hinzufügen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Remove %lld Captures from Favorites</source>
        <translation>
            <numerusform>%lld Aufnahme aus Favoriten entfernen</numerusform>
            <numerusform>%lld Aufnahmen aus Favoriten entfernen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Add %lld Captures to Favorites</source>
        <translation>
            <numerusform>%lld Aufnahme zu Favoriten hinzufügen</numerusform>
            <numerusform>%lld Aufnahmen zu Favoriten hinzufügen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Add Tag to %lld Captures…</source>
        <translation>
            <numerusform>Tag zu %lld Aufnahme hinzufügen …</numerusform>
            <numerusform>Tag zu %lld Aufnahmen hinzufügen …</numerusform>
        </translation>
    </message>
    <message>
        <source>Add Tag…</source>
        <translation>Tag hinzufügen …</translation>
    </message>
    <message numerus="yes">
        <source>Remove %lld Captures from Collection</source>
        <translation>
            <numerusform>%lld Aufnahme aus Sammlung entfernen</numerusform>
            <numerusform>%lld Aufnahmen aus Sammlung entfernen</numerusform>
        </translation>
    </message>
    <message>
        <source>Remove from Collection</source>
        <translation>Aus Sammlung entfernen</translation>
    </message>
    <message>
        <source>Copy File Path</source>
        <translation>Dateipfad kopieren</translation>
    </message>
    <message numerus="yes">
        <source>Move %lld Captures to Trash…</source>
        <translation>
            <numerusform>%lld Aufnahme in den Papierkorb legen …</numerusform>
            <numerusform>%lld Aufnahmen in den Papierkorb legen …</numerusform>
        </translation>
    </message>
    <message>
        <source>%@, %@, %@</source>
        <translation>%@, %@, %@</translation>
    </message>
    <message>
        <source>Captures</source>
        <translation>Aufnahmen</translation>
    </message>
    <message>
        <source>More actions</source>
        <translation>Weitere Aktionen</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>Favorit</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Projekt</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Captured</source>
        <translation>Aufgenommen</translation>
    </message>
    <message>
        <source>Glimora Folder (No Project)</source>
        <translation>Glimora-Ordner (kein Projekt)</translation>
    </message>
    <message numerus="yes">
        <source>Move %lld Captures to Project</source>
        <translation>
            <numerusform>%lld Aufnahme in Projekt verschieben</numerusform>
            <numerusform>%lld Aufnahmen in Projekt verschieben</numerusform>
        </translation>
    </message>
    <message>
        <source>Build your own library</source>
        <translation>Deine eigene Bibliothek</translation>
    </message>
    <message>
        <source>Collections let you organise captures around anything you want, without moving the original files.</source>
        <translation>Mit Sammlungen ordnest du Aufnahmen nach allem, was dir wichtig ist, ohne die Originaldateien zu verschieben.</translation>
    </message>
    <message>
        <source>Collect</source>
        <translation>Sammeln</translation>
    </message>
    <message>
        <source>Group screenshots around projects, ideas or inspiration.</source>
        <translation>Gruppiere Bildschirmfotos nach Projekten, Ideen oder Inspiration.</translation>
    </message>
    <message>
        <source>Mix</source>
        <translation>Kombinieren</translation>
    </message>
    <message>
        <source>The same capture can live in more than one Collection.</source>
        <translation>Dieselbe Aufnahme kann in mehreren Sammlungen liegen.</translation>
    </message>
    <message>
        <source>Organise your way</source>
        <translation>Ordne auf deine Art</translation>
    </message>
    <message>
        <source>Drag captures into Collections or add several at once.</source>
        <translation>Ziehe Aufnahmen in Sammlungen oder füge mehrere auf einmal hinzu.</translation>
    </message>
    <message>
        <source>Create your first Collection</source>
        <translation>Erste Sammlung erstellen</translation>
    </message>
    <message>
        <source>Organise captures into Projects</source>
        <translation>Aufnahmen in Projekten ordnen</translation>
    </message>
    <message>
        <source>Projects are folders inside your Glimora folder. Create one here or add a folder in Finder and Glimora keeps everything in sync.</source>
        <translation>Projekte sind Ordner in deinem Glimora-Ordner. Erstelle sie hier oder im Dateimanager – Glimora hält alles synchron.</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Erstellen</translation>
    </message>
    <message>
        <source>Create a Project and Glimora creates the folder for you.</source>
        <translation>Erstelle ein Projekt und Glimora legt den Ordner für dich an.</translation>
    </message>
    <message>
        <source>Stay in sync</source>
        <translation>Immer synchron</translation>
    </message>
    <message>
        <source>Folders inside Glimora automatically become Projects.</source>
        <translation>Ordner in Glimora werden automatisch zu Projekten.</translation>
    </message>
    <message>
        <source>Move naturally</source>
        <translation>Natürlich verschieben</translation>
    </message>
    <message>
        <source>Drag captures between Projects and the original files move with them.</source>
        <translation>Verschiebe Aufnahmen – die Originaldateien wandern mit.</translation>
    </message>
    <message>
        <source>Create your first Project</source>
        <translation>Erstes Projekt erstellen</translation>
    </message>
    <message numerus="yes">
        <source>%lld copies changed after the duplicate check and were not moved to the Trash.</source>
        <translation>
            <numerusform>%lld Kopie wurde nach der Duplikatprüfung geändert und nicht in den Papierkorb verschoben.</numerusform>
            <numerusform>%lld Kopien wurden nach der Duplikatprüfung geändert und nicht in den Papierkorb verschoben.</numerusform>
        </translation>
    </message>
    <message>
        <source>Other options for this group</source>
        <translation>Weitere Optionen für diese Gruppe</translation>
    </message>
    <message numerus="yes">
        <source>Move %lld Extras to Trash</source>
        <translation>
            <numerusform>%lld überzählige Kopie in den Papierkorb</numerusform>
            <numerusform>%lld überzählige Kopien in den Papierkorb</numerusform>
        </translation>
    </message>
    <message>
        <source>Move Extra to Trash</source>
        <translation>Überzählige Kopie in den Papierkorb</translation>
    </message>
    <message numerus="yes">
        <source>%lld identical copies</source>
        <translation>
            <numerusform>%lld identische Kopie</numerusform>
            <numerusform>%lld identische Kopien</numerusform>
        </translation>
    </message>
    <message>
        <source>%@ each</source>
        <translation>je %@</translation>
    </message>
    <message>
        <source>%@ could be freed</source>
        <translation>%@ könnten frei werden</translation>
    </message>
    <message>
        <source>Reveal</source>
        <translation>Im Ordner zeigen</translation>
    </message>
    <message>
        <source>Keep This</source>
        <translation>Diese behalten</translation>
    </message>
    <message>
        <source>Keeping</source>
        <translation>Wird behalten</translation>
    </message>
    <message>
        <source>Move All to Trash…</source>
        <translation>Alle in den Papierkorb verschieben …</translation>
    </message>
    <message>
        <source>Move All to Trash</source>
        <translation>Alle in den Papierkorb verschieben</translation>
    </message>
    <message numerus="yes">
        <source>Move all %lld copies to the Trash?</source>
        <translation>
            <numerusform>Die %lld Kopie in den Papierkorb verschieben?</numerusform>
            <numerusform>Alle %lld Kopien in den Papierkorb verschieben?</numerusform>
        </translation>
    </message>
    <message>
        <source>This removes every copy of this capture, leaving none. They go to the Trash in Finder, so you can put them back from there.</source>
        <translation>Damit werden alle Kopien dieser Aufnahme entfernt, keine bleibt übrig. Sie landen im Papierkorb, sodass du sie im Dateimanager von dort zurücklegen kannst.</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>%@ · %@</source>
        <translation>%@ · %@</translation>
    </message>
    <message>
        <source>Captured %@</source>
        <translation>Aufgenommen %@</translation>
    </message>
    <message>
        <source>Move to…</source>
        <translation>Verschieben nach …</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Copy %@</source>
        <translation>%@ kopieren</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Auto (%@)</source>
        <translation>Automatisch (%@)</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>%@ captures selected</source>
        <translation>%@ Aufnahmen ausgewählt</translation>
    </message>
    <message>
        <source>Clear Selection</source>
        <translation>Auswahl aufheben</translation>
    </message>
    <message>
        <source>Add notes…</source>
        <translation>Notizen hinzufügen …</translation>
    </message>
    <message>
        <source>Double-click to open</source>
        <translation>Zum Öffnen doppelklicken</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Behalten</translation>
    </message>
    <message>
        <source>Comparing your captures…</source>
        <translation>Deine Aufnahmen werden verglichen …</translation>
    </message>
    <message>
        <source>No duplicates found</source>
        <translation>Keine Duplikate gefunden</translation>
    </message>
    <message>
        <source>Glimora Pro compares the files themselves, so only exact copies count. Two captures of the same page are not duplicates.</source>
        <translation>Glimora Pro vergleicht die Dateien selbst, daher zählen nur exakte Kopien. Zwei Aufnahmen derselben Seite sind keine Duplikate.</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Wenn</translation>
    </message>
    <message>
        <source>Any time</source>
        <translation>Beliebige Zeit</translation>
    </message>
    <message>
        <source>Show only captures from this period</source>
        <translation>Nur Aufnahmen aus diesem Zeitraum anzeigen</translation>
    </message>
    <message>
        <source>Any shape</source>
        <translation>Beliebige Form</translation>
    </message>
    <message>
        <source>Show only captures with this orientation</source>
        <translation>Nur Aufnahmen mit dieser Ausrichtung anzeigen</translation>
    </message>
    <message>
        <source>No sources yet</source>
        <translation>Noch keine Quellen</translation>
    </message>
    <message>
        <source>When Glimora Pro knows where a capture came from, it appears here grouped by website.</source>
        <translation>Wenn Glimora Pro weiß, woher eine Aufnahme stammt, erscheint sie hier nach Website gruppiert.</translation>
    </message>
    <message>
        <source>No sources match your search.</source>
        <translation>Keine Quellen entsprechen deiner Suche.</translation>
    </message>
    <message>
        <source>Preview of %@</source>
        <translation>Vorschau von %@</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <source>Source URL</source>
        <translation>Quell-URL</translation>
    </message>
    <message>
        <source>Viewport</source>
        <translation>Viewport</translation>
    </message>
    <message>
        <source>Open in browser</source>
        <translation>Im Browser öffnen</translation>
    </message>
    <message>
        <source>Open source URL in browser</source>
        <translation>Quell-URL im Browser öffnen</translation>
    </message>
    <message>
        <source>Remove tag %@</source>
        <translation>Tag %@ entfernen</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Tags</translation>
    </message>
    <message>
        <source>Add tag</source>
        <translation>Tag hinzufügen</translation>
    </message>
    <message>
        <source>Type a tag and press Return</source>
        <translation>Gib einen Tag ein und drücke den Zeilenschalter</translation>
    </message>
    <message>
        <source>No Capture Selected</source>
        <translation>Keine Aufnahme ausgewählt</translation>
    </message>
    <message>
        <source>Select a capture to see a larger preview and its details.</source>
        <translation>Wähle eine Aufnahme aus, um eine größere Vorschau und ihre Details zu sehen.</translation>
    </message>
    <message>
        <source>Glimora Pro files new captures for you. Rules never delete anything.</source>
        <translation>Glimora Pro sortiert neue Aufnahmen für dich ein. Regeln löschen niemals etwas.</translation>
    </message>
    <message>
        <source>Then</source>
        <translation>Dann</translation>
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
        <translation>Inspiration</translation>
    </message>
    <message>
        <source>No Projects yet</source>
        <translation>Noch keine Projekte</translation>
    </message>
    <message>
        <source>No Collections yet</source>
        <translation>Noch keine Sammlungen</translation>
    </message>
    <message>
        <source>When %@, %@.</source>
        <translation>Wenn %@, %@.</translation>
    </message>
    <message>
        <source>New rule</source>
        <translation>Neue Regel</translation>
    </message>
    <message>
        <source>Edit rule</source>
        <translation>Regel bearbeiten</translation>
    </message>
    <message>
        <source>Create Rule</source>
        <translation>Regel erstellen</translation>
    </message>
    <message>
        <source>Save Rule</source>
        <translation>Regel speichern</translation>
    </message>
    <message>
        <source>Checking existing captures…</source>
        <translation>Vorhandene Aufnahmen werden geprüft …</translation>
    </message>
    <message>
        <source>Future only</source>
        <translation>Nur künftige</translation>
    </message>
    <message>
        <source>Existing + future</source>
        <translation>Vorhandene + künftige</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>When %@</source>
        <translation>Wenn %@</translation>
    </message>
    <message>
        <source>Turn this rule off</source>
        <translation>Diese Regel ausschalten</translation>
    </message>
    <message>
        <source>Turn this rule on</source>
        <translation>Diese Regel einschalten</translation>
    </message>
    <message>
        <source>Delete Rule</source>
        <translation>Regel löschen</translation>
    </message>
    <message>
        <source>Only the rule is deleted. Captures it has already filed stay where they are.</source>
        <translation>Nur die Regel wird gelöscht. Aufnahmen, die sie bereits einsortiert hat, bleiben, wo sie sind.</translation>
    </message>
    <message>
        <source>Existing and future captures</source>
        <translation>Vorhandene und künftige Aufnahmen</translation>
    </message>
    <message>
        <source>Apply this rule to the %@ already in your library, and to future captures that match.</source>
        <translation>Diese Regel auf die %@ in deiner Bibliothek anwenden und auf künftige passende Aufnahmen.</translation>
    </message>
    <message numerus="yes">
        <source>%lld matching captures</source>
        <translation>
            <numerusform>%lld passende Aufnahme</numerusform>
            <numerusform>%lld passenden Aufnahmen</numerusform>
        </translation>
    </message>
    <message>
        <source>Future captures only</source>
        <translation>Nur künftige Aufnahmen</translation>
    </message>
    <message>
        <source>Leave your existing library unchanged. Apply this rule only to new captures that match from now on.</source>
        <translation>Deine vorhandene Bibliothek bleibt unverändert. Die Regel gilt nur für neue passende Aufnahmen ab jetzt.</translation>
    </message>
    <message>
        <source>Apply this rule?</source>
        <translation>Diese Regel anwenden?</translation>
    </message>
    <message>
        <source>This rule matches %@.</source>
        <translation>Diese Regel passt auf %@.</translation>
    </message>
    <message numerus="yes">
        <source>%lld existing captures</source>
        <translation>
            <numerusform>%lld vorhandene Aufnahme</numerusform>
            <numerusform>%lld vorhandene Aufnahmen</numerusform>
        </translation>
    </message>
    <message>
        <source>No rules yet</source>
        <translation>Noch keine Regeln</translation>
    </message>
    <message>
        <source>A rule tidies new captures for you: when something is true about a capture, Glimora Pro files it. Rules never delete anything.</source>
        <translation>Eine Regel räumt neue Aufnahmen für dich auf: Trifft etwas auf eine Aufnahme zu, sortiert Glimora Pro sie ein. Regeln löschen niemals etwas.</translation>
    </message>
    <message>
        <source>Create a Rule</source>
        <translation>Regel erstellen</translation>
    </message>
    <message>
        <source>No Collections yet.</source>
        <translation>Noch keine Sammlungen.</translation>
    </message>
    <message numerus="yes">
        <source>Add %lld captures to</source>
        <translation>
            <numerusform>%lld Aufnahme hinzufügen zu</numerusform>
            <numerusform>%lld Aufnahmen hinzufügen zu</numerusform>
        </translation>
    </message>
    <message>
        <source>Open “%@”</source>
        <translation>„%@“ öffnen</translation>
    </message>
    <message>
        <source>Remove from “%@”</source>
        <translation>Aus „%@“ entfernen</translation>
    </message>
    <message>
        <source>Remove from %@</source>
        <translation>Aus %@ entfernen</translation>
    </message>
    <message>
        <source>Collection Name</source>
        <translation>Name der Sammlung</translation>
    </message>
    <message>
        <source>e.g. Website Inspiration</source>
        <translation>z. B. Website-Inspiration</translation>
    </message>
    <message>
        <source>No Collections match your search.</source>
        <translation>Keine Sammlung passt zu deiner Suche.</translation>
    </message>
    <message>
        <source>Delete Collection…</source>
        <translation>Sammlung löschen…</translation>
    </message>
    <message>
        <source>Keep captures</source>
        <translation>Aufnahmen behalten</translation>
    </message>
    <message>
        <source>Move all captures back to your main Glimora folder. They will appear under Unorganised in Glimora Pro.</source>
        <translation>Alle Aufnahmen kommen zurück in deinen Glimora-Hauptordner. In Glimora Pro erscheinen sie unter „Unsortiert“.</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Ziel</translation>
    </message>
    <message>
        <source>Delete captures too</source>
        <translation>Aufnahmen auch löschen</translation>
    </message>
    <message>
        <source>Delete this project and all captures inside it.</source>
        <translation>Löscht dieses Projekt und alle Aufnahmen darin.</translation>
    </message>
    <message>
        <source>Moved to</source>
        <translation>Verschoben in</translation>
    </message>
    <message>
        <source>Trash, recoverable in Finder</source>
        <translation>Papierkorb, im Dateimanager wiederherstellbar</translation>
    </message>
    <message>
        <source>Choose what should happen to the %@ inside “%@”.</source>
        <translation>Wähle, was mit den %@ in „%@“ geschehen soll.</translation>
    </message>
    <message>
        <source>“%@” also contains %@ Glimora doesn&apos;t manage. Those are never touched, so the folder itself stays until you remove them.</source>
        <translation>„%@“ enthält außerdem %@, die Glimora nicht verwaltet. Sie werden nie angerührt, daher bleibt der Ordner bestehen, bis du sie entfernst.</translation>
    </message>
    <message>
        <source>Project Name</source>
        <translation>Projektname</translation>
    </message>
    <message>
        <source>e.g. Client Work</source>
        <translation>z. B. Kundenprojekte</translation>
    </message>
    <message>
        <source>No Projects match your search.</source>
        <translation>Keine Projekte passen zu deiner Suche.</translation>
    </message>
    <message>
        <source>No Projects match this filter.</source>
        <translation>Keine Projekte passen zu diesem Filter.</translation>
    </message>
    <message>
        <source>Moving captures to the Trash… %@ of %@</source>
        <translation>Aufnahmen werden in den Papierkorb verschoben … %@ von %@</translation>
    </message>
    <message>
        <source>Moving captures to your Glimora folder… %@ of %@</source>
        <translation>Aufnahmen werden in deinen Glimora-Ordner verschoben … %@ von %@</translation>
    </message>
    <message>
        <source>“%@” is still being deleted. You can delete this project once that has finished.</source>
        <translation>„%@“ wird noch gelöscht. Sobald das abgeschlossen ist, kannst du dieses Projekt löschen.</translation>
    </message>
    <message>
        <source>“%@” could not be opened: no application answered.</source>
        <translation>„%@“ konnte nicht geöffnet werden: Keine App hat geantwortet.</translation>
    </message>
    <message>
        <source>“%@” could not be revealed in Finder: no file manager answered.</source>
        <translation>„%@“ konnte nicht im Dateimanager gezeigt werden: Kein Dateimanager hat geantwortet.</translation>
    </message>
    <message numerus="yes">
        <source>Open %lld captures?</source>
        <translation>
            <numerusform>%lld Aufnahme öffnen?</numerusform>
            <numerusform>%lld Aufnahmen öffnen?</numerusform>
        </translation>
    </message>
    <message>
        <source>Each one opens in its own window of its default application.</source>
        <translation>Jede öffnet sich in einem eigenen Fenster ihrer Standard-App.</translation>
    </message>
    <message>
        <source>Please enter a name.</source>
        <translation>Gib einen Namen ein.</translation>
    </message>
    <message>
        <source>Please enter a name without line breaks, control characters or invisible formatting characters.</source>
        <translation>Gib einen Namen ohne Zeilenumbrüche, Steuerzeichen oder unsichtbare Formatierungszeichen ein.</translation>
    </message>
    <message>
        <source>This name is too long. Please enter a shorter name.</source>
        <translation>Dieser Name ist zu lang. Gib einen kürzeren Namen ein.</translation>
    </message>
    <message>
        <source>Please enter a name that doesn’t start with “.”.</source>
        <translation>Gib einen Namen ein, der nicht mit „.“ beginnt.</translation>
    </message>
    <message>
        <source>Notes can hold up to %@ characters. The rest was left out.</source>
        <translation>Notizen können bis zu %@ Zeichen enthalten. Der Rest wurde weggelassen.</translation>
    </message>
    <message>
        <source>Tags can hold up to %@ characters. The rest was left out.</source>
        <translation>Tags können bis zu %@ Zeichen enthalten. Der Rest wurde weggelassen.</translation>
    </message>
    <message>
        <source>Your library could not be read</source>
        <translation>Deine Bibliothek konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>Glimora Pro could not finish scanning your library folder. Your files are untouched.</source>
        <translation>Glimora Pro konnte deinen Bibliotheksordner nicht vollständig einlesen. Deine Dateien sind unverändert.</translation>
    </message>
    <message>
        <source>Moving captures… %@ of %@</source>
        <translation>Aufnahmen werden verschoben … %@ von %@</translation>
    </message>
    <message>
        <source>“%@” was deleted before the captures could be moved into it.</source>
        <translation>„%@“ wurde gelöscht, bevor die Aufnahmen hineinverschoben werden konnten.</translation>
    </message>
    <message>
        <source>Captures are still being moved. You can delete this project once that has finished.</source>
        <translation>Aufnahmen werden noch verschoben. Sobald das abgeschlossen ist, kannst du dieses Projekt löschen.</translation>
    </message>
    <message numerus="yes">
        <source>Glimora Pro was closed while it moved captures into “%@”: %lld of %lld were moved, and the others stayed where they were.</source>
        <translation>
            <numerusform>Glimora Pro wurde geschlossen, während es Aufnahmen nach „%@“ verschob: %lld von %lld wurde verschoben, die anderen blieben, wo sie waren.</numerusform>
            <numerusform>Glimora Pro wurde geschlossen, während es Aufnahmen nach „%@“ verschob: %lld von %lld wurden verschoben, die anderen blieben, wo sie waren.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Glimora Pro was closed while the rule “%@” moved captures into “%@”: %lld of %lld were moved. The rule moves the others now.</source>
        <translation>
            <numerusform>Glimora Pro wurde geschlossen, während die Regel „%@“ Aufnahmen nach „%@“ verschob: %lld von %lld wurde verschoben. Die Regel verschiebt die übrigen jetzt.</numerusform>
            <numerusform>Glimora Pro wurde geschlossen, während die Regel „%@“ Aufnahmen nach „%@“ verschob: %lld von %lld wurden verschoben. Die Regel verschiebt die übrigen jetzt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Glimora Pro was closed while it moved captures to the Trash: %lld of %lld were moved, and the others stayed where they were.</source>
        <translation>
            <numerusform>Glimora Pro wurde geschlossen, während es Aufnahmen in den Papierkorb verschob: %lld von %lld wurde verschoben, die anderen blieben, wo sie waren.</numerusform>
            <numerusform>Glimora Pro wurde geschlossen, während es Aufnahmen in den Papierkorb verschob: %lld von %lld wurden verschoben, die anderen blieben, wo sie waren.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Glimora Pro was closed while it deleted the project “%@”: %lld of %lld captures were moved out of it, and the project kept the others.</source>
        <translation>
            <numerusform>Glimora Pro wurde geschlossen, während es das Projekt „%@“ löschte: %lld von %lld Aufnahmen wurde herausverschoben, die übrigen blieben im Projekt.</numerusform>
            <numerusform>Glimora Pro wurde geschlossen, während es das Projekt „%@“ löschte: %lld von %lld Aufnahmen wurden herausverschoben, die übrigen blieben im Projekt.</numerusform>
        </translation>
    </message>
    <message>
        <source>Glimora Pro could not note which files it is about to move, so it moved none. The disk is full: free some space on the disk of Glimora Pro&apos;s data folder (%@) and try again.</source>
        <translation>Glimora Pro konnte nicht notieren, welche Dateien es verschieben wird, und hat daher keine verschoben. Der Datenträger ist voll: Gib auf dem Datenträger des Datenordners von Glimora Pro (%@) etwas Speicherplatz frei und versuche es erneut.</translation>
    </message>
    <message>
        <source>Glimora Pro could not note which files it is about to move, so it moved none. Glimora Pro&apos;s data folder (%@), or a folder in it, is read-only or cannot be written: check their permissions.</source>
        <translation>Glimora Pro konnte nicht notieren, welche Dateien es verschieben wird, und hat daher keine verschoben. Der Datenordner von Glimora Pro (%@) oder ein Ordner darin ist schreibgeschützt oder kann nicht beschrieben werden: Prüfe ihre Zugriffsrechte.</translation>
    </message>
    <message>
        <source>Glimora Pro could not note which files it is about to move, so it moved none. A link or a folder of another user is in Glimora Pro&apos;s data folder (%@) in place of a folder of Glimora Pro&apos;s own: move it away and try again.</source>
        <translation>Glimora Pro konnte nicht notieren, welche Dateien es verschieben wird, und hat daher keine verschoben. Im Datenordner von Glimora Pro (%@) befindet sich anstelle eines eigenen Ordners von Glimora Pro ein Link oder ein Ordner eines anderen Benutzers: Entferne ihn und versuche es erneut.</translation>
    </message>
    <message>
        <source>TimePickerWhen</source>
        <translation>Wann</translation>
    </message>
    <message>
        <source>Glimora Pro could not save your rules (%@), so it moved no captures. Free some space or check the permissions of Glimora Pro&apos;s data folder, then save the rule again.</source>
        <translation>Glimora Pro konnte deine Regeln nicht sichern (%@) und hat daher keine Aufnahmen verschoben. Gib etwas Speicherplatz frei oder prüfe die Zugriffsrechte des Datenordners von Glimora Pro und sichere die Regel dann erneut.</translation>
    </message>
    <message>
        <source>Your changes could not be saved to “%@”: %@</source>
        <translation>Deine Änderungen konnten nicht in „%@“ gesichert werden: %@</translation>
    </message>
    <message>
        <source>They are kept while Glimora Pro is open, and saving is tried again with your next change and when you quit.</source>
        <translation>Sie bleiben erhalten, solange Glimora Pro geöffnet ist. Bei deiner nächsten Änderung und beim Beenden wird erneut versucht, sie zu sichern.</translation>
    </message>
    <message>
        <source>Your latest changes could not be saved to “%@” before quitting: %@</source>
        <translation>Deine letzten Änderungen konnten vor dem Beenden nicht in „%@“ gesichert werden: %@</translation>
    </message>
    <message>
        <source>The changes that could not be saved are lost.</source>
        <translation>Die Änderungen, die nicht gesichert werden konnten, gehen verloren.</translation>
    </message>
</context>
</TS>
