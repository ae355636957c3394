<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>Glimora</name>
    <message>
        <source>System / Default</source>
        <translation>Système / Par défaut</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Sombre</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Clair</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>Zéro</translation>
    </message>
    <message>
        <source>Just now</source>
        <translation>À l’instant</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tout</translation>
    </message>
    <message>
        <source>DesktopViewport</source>
        <translation>Ordinateur</translation>
    </message>
    <message>
        <source>Mobile</source>
        <translation>Mobile</translation>
    </message>
    <message>
        <source>Selected Areas</source>
        <translation>Zones sélectionnées</translation>
    </message>
    <message>
        <source>Selected Area</source>
        <translation>Zone sélectionnée</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Paysage</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Carrée</translation>
    </message>
    <message>
        <source>Very tall</source>
        <translation>Très haute</translation>
    </message>
    <message>
        <source>Very wide</source>
        <translation>Très large</translation>
    </message>
    <message>
        <source>Newest</source>
        <translation>Plus récentes</translation>
    </message>
    <message>
        <source>Oldest</source>
        <translation>Plus anciennes</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>Taille du fichier</translation>
    </message>
    <message>
        <source>Last Viewed</source>
        <translation>Dernière consultation</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Téléphone</translation>
    </message>
    <message>
        <source>Tablet</source>
        <translation>Tablette</translation>
    </message>
    <message>
        <source>Older than 30 days</source>
        <translation>Plus de 30 jours</translation>
    </message>
    <message>
        <source>Older than 90 days</source>
        <translation>Plus de 90 jours</translation>
    </message>
    <message>
        <source>Large files</source>
        <translation>Fichiers volumineux</translation>
    </message>
    <message>
        <source>Recently added</source>
        <translation>Ajoutées récemment</translation>
    </message>
    <message>
        <source>Shopping Bag</source>
        <translation>Sac de courses</translation>
    </message>
    <message>
        <source>Game Controller</source>
        <translation>Manette de jeu</translation>
    </message>
    <message>
        <source>Show as Large Grid</source>
        <translation>Afficher en grande grille</translation>
    </message>
    <message>
        <source>Show as Grid</source>
        <translation>Afficher en grille</translation>
    </message>
    <message>
        <source>Show as List</source>
        <translation>Afficher en liste</translation>
    </message>
    <message>
        <source>With Captures</source>
        <translation>Avec captures</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Vides</translation>
    </message>
    <message>
        <source>Recently Active</source>
        <translation>Actifs récemment</translation>
    </message>
    <message>
        <source>Most Captures</source>
        <translation>Le plus de captures</translation>
    </message>
    <message>
        <source>Least Captures</source>
        <translation>Le moins de captures</translation>
    </message>
    <message>
        <source>Unorganised</source>
        <translation>Non classées</translation>
    </message>
    <message>
        <source>Duplicates</source>
        <translation>Doublons</translation>
    </message>
    <message>
        <source>Cleanup</source>
        <translation>Nettoyage</translation>
    </message>
    <message>
        <source>Sources</source>
        <translation>Sources</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Règles</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Aujourd’hui</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Hier</translation>
    </message>
    <message>
        <source>This Week</source>
        <translation>Cette semaine</translation>
    </message>
    <message>
        <source>This Month</source>
        <translation>Ce mois-ci</translation>
    </message>
    <message>
        <source>Older</source>
        <translation>Plus anciennes</translation>
    </message>
    <message>
        <source>“%@” couldn’t be renamed.</source>
        <translation>Impossible de renommer « %@ ».</translation>
    </message>
    <message>
        <source>“%@” couldn’t be moved.</source>
        <translation>Impossible de déplacer « %@ ».</translation>
    </message>
    <message>
        <source>The folder “%@” couldn’t be created.</source>
        <translation>Impossible de créer le dossier « %@ ».</translation>
    </message>
    <message>
        <source>“%@” couldn’t be moved to the Trash.</source>
        <translation>Impossible de placer « %@ » dans la corbeille.</translation>
    </message>
    <message>
        <source>The folder “%@” can’t be found. It may have been moved, renamed or deleted.</source>
        <translation>Le dossier « %@ » est introuvable. Il a peut-être été déplacé, renommé ou supprimé.</translation>
    </message>
    <message>
        <source>“%@” is not a folder.</source>
        <translation>« %@ » n’est pas un dossier.</translation>
    </message>
    <message>
        <source>Glimora Pro doesn’t have permission to read “%@”.</source>
        <translation>Glimora Pro n’est pas autorisé à lire « %@ ».</translation>
    </message>
    <message>
        <source>Move to Project</source>
        <translation>Déplacer vers un projet</translation>
    </message>
    <message>
        <source>Add to Collection</source>
        <translation>Ajouter à la collection</translation>
    </message>
    <message>
        <source>Add Tag</source>
        <translation>Ajouter un tag</translation>
    </message>
    <message>
        <source>Favourite</source>
        <translation>Favori</translation>
    </message>
    <message>
        <source>source domain is %@</source>
        <translation>le domaine source est %@</translation>
    </message>
    <message>
        <source>source domain contains %@</source>
        <translation>le domaine source contient %@</translation>
    </message>
    <message>
        <source>source is Desktop Screenshots</source>
        <translation>la source est Captures du bureau</translation>
    </message>
    <message>
        <source>file format is %@</source>
        <translation>le format de fichier est %@</translation>
    </message>
    <message>
        <source>orientation is %@</source>
        <translation>l’orientation est %@</translation>
    </message>
    <message numerus="yes">
        <source>file size is greater than %lld MB</source>
        <translation>
            <numerusform>la taille du fichier est supérieure à %lld Mo</numerusform>
            <numerusform>la taille du fichier est supérieure à %lld Mo</numerusform>
        </translation>
    </message>
    <message>
        <source>Source domain is</source>
        <translation>Le domaine source est</translation>
    </message>
    <message>
        <source>Source domain contains</source>
        <translation>Le domaine source contient</translation>
    </message>
    <message>
        <source>Source is Desktop Screenshots</source>
        <translation>La source est Captures du bureau</translation>
    </message>
    <message>
        <source>File format is</source>
        <translation>Le format de fichier est</translation>
    </message>
    <message>
        <source>Orientation is</source>
        <translation>L’orientation est</translation>
    </message>
    <message>
        <source>File size is greater than</source>
        <translation>La taille du fichier est supérieure à</translation>
    </message>
    <message>
        <source>DesktopFolder</source>
        <translation>Bureau</translation>
    </message>
    <message numerus="yes">
        <source>%lld captures</source>
        <translation>
            <numerusform>%lld capture</numerusform>
            <numerusform>%lld captures</numerusform>
        </translation>
    </message>
    <message>
        <source>Choose your Glimora folder</source>
        <translation>Choisissez votre dossier Glimora</translation>
    </message>
    <message>
        <source>Select the folder where the Glimora extension saves your screenshots.</source>
        <translation>Sélectionnez le dossier dans lequel l’extension Glimora enregistre vos captures d’écran.</translation>
    </message>
    <message>
        <source>Use This Folder</source>
        <translation>Utiliser ce dossier</translation>
    </message>
    <message>
        <source>Desktop Screenshots</source>
        <translation>Captures du bureau</translation>
    </message>
    <message>
        <source>Unknown source</source>
        <translation>Source inconnue</translation>
    </message>
    <message>
        <source>Choose your Desktop folder</source>
        <translation>Choisissez votre dossier Bureau</translation>
    </message>
    <message>
        <source>Select your Desktop so Glimora Pro can find the screenshots in it. Your files are not moved or changed.</source>
        <translation>Sélectionnez votre Bureau pour que Glimora Pro y trouve les captures d’écran. Vos fichiers ne sont ni déplacés ni modifiés.</translation>
    </message>
    <message>
        <source>Connect Desktop</source>
        <translation>Connecter le Bureau</translation>
    </message>
    <message numerus="yes">
        <source>%lld new screenshots</source>
        <translation>
            <numerusform>%lld nouvelle capture d’écran</numerusform>
            <numerusform>%lld nouvelles captures d’écran</numerusform>
        </translation>
    </message>
    <message>
        <source>Choose a Glimora folder first.</source>
        <translation>Choisissez d’abord un dossier Glimora.</translation>
    </message>
    <message>
        <source>%@ moved to your Glimora folder.</source>
        <translation>Glimora Pro a déplacé %@ dans votre dossier Glimora.</translation>
    </message>
    <message>
        <source>%@ moved to the Trash.</source>
        <translation>Glimora Pro a mis %@ à la corbeille.</translation>
    </message>
    <message numerus="yes">
        <source>%lld files</source>
        <translation>
            <numerusform>%lld fichier</numerusform>
            <numerusform>%lld fichiers</numerusform>
        </translation>
    </message>
    <message>
        <source>Glimora folder</source>
        <translation>Dossier Glimora</translation>
    </message>
    <message>
        <source>All Captures</source>
        <translation>Toutes les captures</translation>
    </message>
    <message>
        <source>Recents</source>
        <translation>Récentes</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoris</translation>
    </message>
    <message>
        <source>Projects</source>
        <translation>Projets</translation>
    </message>
    <message>
        <source>Collections</source>
        <translation>Collections</translation>
    </message>
    <message>
        <source>Collection</source>
        <translation>Collection</translation>
    </message>
    <message>
        <source>Smart</source>
        <translation>Intelligent</translation>
    </message>
    <message>
        <source>Every screenshot and PDF in your Glimora folder.</source>
        <translation>Toutes les captures d’écran et tous les PDF de votre dossier Glimora.</translation>
    </message>
    <message>
        <source>Captures from the last 7 days.</source>
        <translation>Captures des 7 derniers jours.</translation>
    </message>
    <message>
        <source>Captures you’ve starred.</source>
        <translation>Captures que vous avez marquées d’une étoile.</translation>
    </message>
    <message numerus="yes">
        <source>%lld Projects</source>
        <translation>
            <numerusform>%lld projet</numerusform>
            <numerusform>%lld projets</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%@, %lld captures</source>
        <translation>
            <numerusform>%@, %lld capture</numerusform>
            <numerusform>%@, %lld captures</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%lld Collections</source>
        <translation>
            <numerusform>%lld collection</numerusform>
            <numerusform>%lld collections</numerusform>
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
        <translation>Tout est à jour</translation>
    </message>
    <message>
        <source>The folder “%@” is a link or lies outside your Glimora folder.</source>
        <translation>Le dossier « %@ » est un lien ou se trouve en dehors de votre dossier Glimora.</translation>
    </message>
    <message>
        <source>Captures in the “%@” folder.</source>
        <translation>Captures du dossier « %@ ».</translation>
    </message>
    <message>
        <source>Screenshots on your Desktop, indexed where they are. Nothing has been moved.</source>
        <translation>Captures d’écran de votre Bureau, indexées là où elles se trouvent. Rien n’a été déplacé.</translation>
    </message>
    <message>
        <source>Glimora Pro can no longer open this folder.</source>
        <translation>Glimora Pro ne peut plus ouvrir ce dossier.</translation>
    </message>
    <message>
        <source>Connect your Desktop to find screenshots macOS saved there.</source>
        <translation>Connectez votre Bureau pour trouver les captures d’écran qui y sont enregistrées.</translation>
    </message>
    <message>
        <source>Captures that are not in a Project yet, from every source.</source>
        <translation>Captures de toutes les sources qui ne sont encore dans aucun projet.</translation>
    </message>
    <message>
        <source>Captures whose files are exactly the same, byte for byte.</source>
        <translation>Captures dont les fichiers sont identiques, octet par octet.</translation>
    </message>
    <message>
        <source>Captures worth a second look. Nothing here is removed for you.</source>
        <translation>Captures qui méritent un second regard. Rien n’est supprimé à votre place.</translation>
    </message>
    <message>
        <source>Where your captures came from.</source>
        <translation>La provenance de vos captures.</translation>
    </message>
    <message>
        <source>Tidying you asked Glimora to do for you.</source>
        <translation>Le rangement que vous avez confié à Glimora.</translation>
    </message>
    <message>
        <source>Screenshots found on your connected Desktop.</source>
        <translation>Captures d’écran trouvées sur votre Bureau connecté.</translation>
    </message>
    <message>
        <source>Captures with nothing recorded about where they came from.</source>
        <translation>Captures dont la provenance n’est pas enregistrée.</translation>
    </message>
    <message>
        <source>Captures from %@.</source>
        <translation>Captures provenant de %@.</translation>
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
        <translation>Aucune capture correspondante</translation>
    </message>
    <message>
        <source>Moved %@</source>
        <translation>La règle a déplacé %@</translation>
    </message>
    <message>
        <source>Added %@ to the Collection</source>
        <translation>La règle a ajouté %@ à la collection</translation>
    </message>
    <message>
        <source>Added tag to %@</source>
        <translation>La règle a ajouté un tag à %@</translation>
    </message>
    <message>
        <source>Added %@ to Favorites</source>
        <translation>La règle a ajouté %@ aux favoris</translation>
    </message>
    <message>
        <source>Glimora Pro could not finish reading your library, so it cannot tell how many captures this rule matches. Try again once your library has loaded.</source>
        <translation>Glimora Pro n’a pas pu terminer la lecture de votre bibliothèque et ne peut donc pas savoir combien de captures correspondent à cette règle. Réessayez une fois votre bibliothèque chargée.</translation>
    </message>
    <message>
        <source>Glimora Pro cannot read your Desktop at the moment, so it cannot tell how many screenshots this rule matches. Reconnect your Desktop and try again.</source>
        <translation>Glimora Pro ne peut pas lire votre Bureau pour le moment et ne peut donc pas savoir combien de captures d’écran correspondent à cette règle. Reconnectez votre Bureau et réessayez.</translation>
    </message>
    <message>
        <source>“%@” could not be moved to “%@”: %@</source>
        <translation>Impossible de déplacer « %@ » vers « %@ » : %@</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Preview: %@</source>
        <translation>Aperçu : %@</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Icône</translation>
    </message>
    <message>
        <source>Search captures, projects or tags</source>
        <translation>Captures, projets ou tags</translation>
    </message>
    <message>
        <source>Search captures</source>
        <translation>Rechercher des captures</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>Effacer la recherche</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>Dismiss tip</source>
        <translation>Ignorer l’astuce</translation>
    </message>
    <message>
        <source>Smart tools</source>
        <translation>Outils intelligents</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Actions</translation>
    </message>
    <message>
        <source>%@ file</source>
        <translation>Fichier %@</translation>
    </message>
    <message>
        <source>No preview</source>
        <translation>Pas d’aperçu</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Édition</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Bibliothèque</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Capture</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Confidentialité</translation>
    </message>
    <message>
        <source>Anonymous usage totals</source>
        <translation>Totaux d’utilisation anonymes</translation>
    </message>
    <message>
        <source>Daily totals of which features are used. Your screenshots, files and personal content stay private.</source>
        <translation>Totaux quotidiens des fonctionnalités utilisées. Vos captures d’écran, fichiers et contenus personnels restent privés.</translation>
    </message>
    <message>
        <source>Share usage statistics</source>
        <translation>Partager les statistiques d’utilisation</translation>
    </message>
    <message>
        <source>Helps us see how Glimora is used over time. These statistics carry a random identifier of this installation.</source>
        <translation>Nous aide à comprendre comment Glimora est utilisé au fil du temps. Ces statistiques portent un identifiant aléatoire de cette installation.</translation>
    </message>
    <message>
        <source>What’s shared?</source>
        <translation>Qu’est-ce qui est partagé ?</translation>
    </message>
    <message>
        <source>Glimora Pro %@ is available</source>
        <translation>Glimora Pro %@ est disponible</translation>
    </message>
    <message>
        <source>You have version %@. The release page describes what’s new and how to install it.</source>
        <translation>Vous avez la version %@. La page de la version décrit les nouveautés et la façon de l’installer.</translation>
    </message>
    <message>
        <source>Glimora Pro is up to date</source>
        <translation>Glimora Pro est à jour</translation>
    </message>
    <message>
        <source>Version %@ is the newest version available.</source>
        <translation>La version %@ est la plus récente disponible.</translation>
    </message>
    <message>
        <source>The update check failed</source>
        <translation>La recherche de mises à jour a échoué</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Mise à jour du logiciel</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Plus tard</translation>
    </message>
    <message>
        <source>View Release</source>
        <translation>Voir la version</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>Rechercher automatiquement les mises à jour</translation>
    </message>
    <message>
        <source>Every update is signed, and Glimora Pro checks the signature before installing it. Nothing is installed without asking you.</source>
        <translation>Chaque annonce de version est signée, et Glimora Pro vérifie la signature avant de l’afficher. Rien n’est téléchargé ni installé à votre place.</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Rechercher les mises à jour…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Paramètres…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>New Project…</source>
        <translation>Nouveau projet…</translation>
    </message>
    <message>
        <source>New Collection…</source>
        <translation>Nouvelle collection…</translation>
    </message>
    <message>
        <source>Find Captures…</source>
        <translation>Rechercher des captures…</translation>
    </message>
    <message>
        <source>Rescan Library</source>
        <translation>Réanalyser la bibliothèque</translation>
    </message>
    <message>
        <source>Reveal Glimora Folder in Finder</source>
        <translation>Afficher le dossier Glimora dans le gestionnaire de fichiers</translation>
    </message>
    <message>
        <source>Choose Glimora Folder…</source>
        <translation>Choisir le dossier Glimora…</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Apparence</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Thème</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Screenshots found</source>
        <translation>Captures trouvées</translation>
    </message>
    <message>
        <source>Needs reconnecting</source>
        <translation>À reconnecter</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Non connecté</translation>
    </message>
    <message>
        <source>Screenshots stay on your Desktop. Disconnecting only forgets the folder: no file is moved, renamed or deleted, and your tags and notes are kept.</source>
        <translation>Les captures d’écran restent sur votre Bureau. La déconnexion oublie seulement le dossier : aucun fichier n’est déplacé, renommé ou supprimé, et vos tags et notes sont conservés.</translation>
    </message>
    <message>
        <source>Connect your Desktop to find screenshots macOS saved there. Glimora Pro indexes them where they are.</source>
        <translation>Connectez votre Bureau pour trouver les captures d’écran qui y sont enregistrées. Glimora Pro les indexe là où elles se trouvent.</translation>
    </message>
    <message>
        <source>Sync Now</source>
        <translation>Synchroniser maintenant</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Déconnecter</translation>
    </message>
    <message>
        <source>Connect Desktop…</source>
        <translation>Connecter le Bureau…</translation>
    </message>
    <message>
        <source>Glimora Folder</source>
        <translation>Dossier Glimora</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Emplacement</translation>
    </message>
    <message>
        <source>No folder selected</source>
        <translation>Aucun dossier sélectionné</translation>
    </message>
    <message>
        <source>Reveal in Finder</source>
        <translation>Afficher dans le gestionnaire de fichiers</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Renommer…</translation>
    </message>
    <message>
        <source>Move to Trash…</source>
        <translation>Mettre à la corbeille…</translation>
    </message>
    <message>
        <source>Remove from Favorites</source>
        <translation>Retirer des favoris</translation>
    </message>
    <message>
        <source>Add to Favorites</source>
        <translation>Ajouter aux favoris</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>Mettre à la corbeille</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Delete Project</source>
        <translation>Supprimer le projet</translation>
    </message>
    <message>
        <source>Delete Collection</source>
        <translation>Supprimer la collection</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Move “%@” to the Trash?</source>
        <translation>Mettre « %@ » à la corbeille ?</translation>
    </message>
    <message>
        <source>The file will be moved to the Trash in Finder. You can put it back from there.</source>
        <translation>Le fichier sera placé dans la corbeille du gestionnaire de fichiers. Vous pourrez le restaurer depuis la corbeille.</translation>
    </message>
    <message>
        <source>Move %@ to the Trash?</source>
        <translation>Mettre %@ à la corbeille ?</translation>
    </message>
    <message>
        <source>The files will be moved to the Trash in Finder. You can put them back from there.</source>
        <translation>Les fichiers seront placés dans la corbeille du gestionnaire de fichiers. Vous pourrez les restaurer depuis la corbeille.</translation>
    </message>
    <message>
        <source>Add a Tag</source>
        <translation>Ajouter un tag</translation>
    </message>
    <message>
        <source>Add a Tag to %@</source>
        <translation>Ajouter un tag à %@</translation>
    </message>
    <message>
        <source>Tags are stored by Glimora Pro. The files themselves are not changed.</source>
        <translation>Les tags sont enregistrés par Glimora Pro. Les fichiers eux-mêmes ne sont pas modifiés.</translation>
    </message>
    <message>
        <source>Delete project?</source>
        <translation>Supprimer le projet ?</translation>
    </message>
    <message>
        <source>This project is empty. Deleting it will remove the project from Glimora Pro.</source>
        <translation>Ce projet est vide. Le supprimer le retirera de Glimora Pro.</translation>
    </message>
    <message>
        <source>Delete “%@”?</source>
        <translation>Supprimer « %@ » ?</translation>
    </message>
    <message>
        <source>Only the Collection is deleted. The captures stay in your library and no files are changed.</source>
        <translation>Seule la collection est supprimée. Les captures restent dans votre bibliothèque et aucun fichier n’est modifié.</translation>
    </message>
    <message>
        <source>Rename Capture</source>
        <translation>Renommer la capture</translation>
    </message>
    <message>
        <source>This renames the file on disk. The file extension stays the same.</source>
        <translation>Le fichier est renommé sur le disque. Son extension reste la même.</translation>
    </message>
    <message>
        <source>This build’s update signing key is not usable.</source>
        <translation>La clé de signature des mises à jour de cette version n’est pas utilisable.</translation>
    </message>
    <message>
        <source>The updater has not started.</source>
        <translation>Le programme de mise à jour n’a pas démarré.</translation>
    </message>
    <message>
        <source>The update feed’s address is not a secure https address.</source>
        <translation>L’adresse du flux de mises à jour n’est pas une adresse https sécurisée.</translation>
    </message>
    <message>
        <source>The update feed redirected to an address that is not secure.</source>
        <translation>Le flux de mises à jour a redirigé vers une adresse non sécurisée.</translation>
    </message>
    <message>
        <source>The update feed is larger than expected.</source>
        <translation>Le flux de mises à jour est plus volumineux que prévu.</translation>
    </message>
    <message>
        <source>The update feed did not answer in time.</source>
        <translation>Le flux de mises à jour n’a pas répondu à temps.</translation>
    </message>
    <message>
        <source>The update feed could not be loaded (HTTP status %@).</source>
        <translation>Impossible de charger le flux de mises à jour (statut HTTP %@).</translation>
    </message>
    <message>
        <source>The update feed could not be loaded: %@</source>
        <translation>Impossible de charger le flux de mises à jour : %@</translation>
    </message>
    <message>
        <source>This build’s version number cannot be compared.</source>
        <translation>Le numéro de cette version ne peut pas être comparé.</translation>
    </message>
    <message>
        <source>The update feed could not be read.</source>
        <translation>Impossible de lire le flux de mises à jour.</translation>
    </message>
    <message>
        <source>The update feed is not signed with this app’s key.</source>
        <translation>Le flux de mises à jour n’est pas signé avec la clé de cette application.</translation>
    </message>
    <message>
        <source>Change Folder…</source>
        <translation>Changer de dossier…</translation>
    </message>
    <message>
        <source>Indexed captures</source>
        <translation>Captures indexées</translation>
    </message>
    <message>
        <source>Last scanned</source>
        <translation>Dernière analyse</translation>
    </message>
    <message>
        <source>New screenshots are picked up automatically while Glimora Pro is open.</source>
        <translation>Les nouvelles captures d’écran sont détectées automatiquement tant que Glimora Pro est ouvert.</translation>
    </message>
    <message>
        <source>Onboarding</source>
        <translation>Prise en main</translation>
    </message>
    <message>
        <source>Reset Onboarding…</source>
        <translation>Réinitialiser la prise en main…</translation>
    </message>
    <message>
        <source>Show the welcome screen and Glimora folder detection again.</source>
        <translation>Affiche à nouveau l’écran d’accueil et la détection du dossier Glimora.</translation>
    </message>
    <message>
        <source>Close (Esc)</source>
        <translation>Fermer (Échap)</translation>
    </message>
    <message>
        <source>Close Settings</source>
        <translation>Fermer les paramètres</translation>
    </message>
    <message>
        <source>Settings (⌘,)</source>
        <translation>Paramètres (Ctrl+,)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Your captures stay on this Mac and are never uploaded.</source>
        <translation>Vos captures restent sur cet ordinateur et ne sont jamais envoyées en ligne.</translation>
    </message>
    <message>
        <source>Show onboarding again?</source>
        <translation>Afficher à nouveau la prise en main ?</translation>
    </message>
    <message>
        <source>Your files will not be changed.</source>
        <translation>Vos fichiers ne seront pas modifiés.</translation>
    </message>
    <message>
        <source>Show Onboarding</source>
        <translation>Afficher la prise en main</translation>
    </message>
    <message>
        <source>Storage on This Mac</source>
        <translation>Stockage sur cet ordinateur</translation>
    </message>
    <message>
        <source>Glimora folder size</source>
        <translation>Taille du dossier Glimora</translation>
    </message>
    <message>
        <source>Free disk space</source>
        <translation>Espace disque disponible</translation>
    </message>
    <message>
        <source>Thumbnails are cached on this Mac to keep scrolling fast.</source>
        <translation>Les vignettes sont mises en cache sur cet ordinateur pour garder un défilement rapide.</translation>
    </message>
    <message>
        <source>Cleared</source>
        <translation>Vidé</translation>
    </message>
    <message>
        <source>Clear Thumbnail Cache</source>
        <translation>Vider le cache des vignettes</translation>
    </message>
    <message>
        <source>Something went wrong</source>
        <translation>Un problème est survenu</translation>
    </message>
    <message>
        <source>Glimora folder unavailable</source>
        <translation>Dossier Glimora indisponible</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Reconnect Glimora Folder</source>
        <translation>Reconnecter le dossier Glimora</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>New Project (⇧⌘N)</source>
        <translation>Nouveau projet (Ctrl+Maj+N)</translation>
    </message>
    <message>
        <source>All Projects</source>
        <translation>Tous les projets</translation>
    </message>
    <message>
        <source>Folders inside Glimora become projects automatically.</source>
        <translation>Les dossiers dans Glimora deviennent automatiquement des projets.</translation>
    </message>
    <message>
        <source>Show Desktop in Finder</source>
        <translation>Afficher le Bureau dans le gestionnaire de fichiers</translation>
    </message>
    <message>
        <source>Disconnect Desktop</source>
        <translation>Déconnecter le Bureau</translation>
    </message>
    <message>
        <source>Edit Icon &amp; Color…</source>
        <translation>Modifier l’icône et la couleur…</translation>
    </message>
    <message>
        <source>Delete Project…</source>
        <translation>Supprimer le projet…</translation>
    </message>
    <message>
        <source>Glimora counts how its features are used, as anonymous daily totals. You can turn this off in Settings → Privacy.</source>
        <translation>Glimora compte l’utilisation de ses fonctionnalités sous forme de totaux quotidiens anonymes. Vous pouvez désactiver cela dans Paramètres → Confidentialité.</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Ouvrir les paramètres</translation>
    </message>
    <message>
        <source>%@ indexed locally</source>
        <translation>%@ dans l’index local</translation>
    </message>
    <message>
        <source>%@ in Glimora</source>
        <translation>%@ dans Glimora</translation>
    </message>
    <message>
        <source>%@ free on Mac</source>
        <translation>%@ libres sur cet ordinateur</translation>
    </message>
    <message>
        <source>Scanning…</source>
        <translation>Analyse en cours…</translation>
    </message>
    <message>
        <source>Help make Glimora better</source>
        <translation>Aidez-nous à améliorer Glimora</translation>
    </message>
    <message>
        <source>Share how you use Glimora to help us improve it. Your screenshots, files and personal content stay private.</source>
        <translation>Partagez la façon dont vous utilisez Glimora pour nous aider à l’améliorer. Vos captures d’écran, fichiers et contenus personnels restent privés.</translation>
    </message>
    <message>
        <source>Optional. You can change this anytime.</source>
        <translation>Facultatif. Vous pouvez modifier ce choix à tout moment.</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Plus tard</translation>
    </message>
    <message>
        <source>Share statistics</source>
        <translation>Partager les statistiques</translation>
    </message>
    <message numerus="yes">
        <source>%lld items</source>
        <translation>
            <numerusform>%lld élément</numerusform>
            <numerusform>%lld éléments</numerusform>
        </translation>
    </message>
    <message>
        <source>Glimora</source>
        <translation>Glimora</translation>
    </message>
    <message>
        <source>Example</source>
        <translation>Exemple</translation>
    </message>
    <message>
        <source>Your captures, organised</source>
        <translation>Vos captures, bien rangées</translation>
    </message>
    <message>
        <source>The Glimora extension saves screenshots into project folders, and Glimora Pro turns them into a searchable visual library.</source>
        <translation>L’extension Glimora enregistre les captures d’écran dans des dossiers de projet, et Glimora Pro en fait une bibliothèque visuelle où tout se retrouve.</translation>
    </message>
    <message>
        <source>Welcome to Glimora Pro</source>
        <translation>Bienvenue dans Glimora Pro</translation>
    </message>
    <message>
        <source>Choose where Glimora lives</source>
        <translation>Choisissez où vit Glimora</translation>
    </message>
    <message>
        <source>Glimora needs one folder to store and organise your captures. You choose which one, usually Downloads / Glimora, where the Chrome extension saves them.</source>
        <translation>Glimora a besoin d’un dossier pour stocker et ranger vos captures. Vous choisissez lequel, en général Downloads / Glimora, où l’extension Chrome les enregistre.</translation>
    </message>
    <message>
        <source>Choose Glimora Folder</source>
        <translation>Choisir le dossier Glimora</translation>
    </message>
    <message>
        <source>You can change this later in Settings.</source>
        <translation>Vous pourrez le modifier plus tard dans les Paramètres.</translation>
    </message>
    <message>
        <source>Available after you choose your Glimora folder.</source>
        <translation>Disponible une fois votre dossier Glimora choisi.</translation>
    </message>
    <message>
        <source>Nothing indexed yet</source>
        <translation>Rien d’indexé pour l’instant</translation>
    </message>
    <message>
        <source>Search your captures…</source>
        <translation>Rechercher dans vos captures…</translation>
    </message>
    <message>
        <source>Your captures deserve better.</source>
        <translation>Vos captures méritent mieux.</translation>
    </message>
    <message>
        <source>Screenshots, references and inspiration shouldn’t disappear into Downloads or Desktop.</source>
        <translation>Captures d’écran, références et inspirations ne devraient pas se perdre dans Téléchargements ou sur le bureau.</translation>
    </message>
    <message>
        <source>Everything you capture. One place.</source>
        <translation>Tout ce que vous capturez. Au même endroit.</translation>
    </message>
    <message>
        <source>Capture in Chrome, and Glimora keeps everything together so you can find it again in seconds.</source>
        <translation>Capturez dans Chrome : Glimora rassemble tout pour que vous le retrouviez en quelques secondes.</translation>
    </message>
    <message>
        <source>Your files stay yours.</source>
        <translation>Vos fichiers restent les vôtres.</translation>
    </message>
    <message>
        <source>Your library stays on your Mac. Glimora can’t upload your captures. You choose the folder it works with.</source>
        <translation>Votre bibliothèque reste sur votre ordinateur. Glimora ne peut pas envoyer vos captures en ligne. Vous choisissez le dossier avec lequel il travaille.</translation>
    </message>
    <message numerus="yes">
        <source>Step %lld of %lld</source>
        <translation>
            <numerusform>Étape %lld sur %lld</numerusform>
            <numerusform>Étape %lld sur %lld</numerusform>
        </translation>
    </message>
    <message>
        <source>Downloads / Glimora</source>
        <translation>Downloads / Glimora</translation>
    </message>
    <message>
        <source>Where the Chrome extension usually saves. Choose it below, or pick another folder.</source>
        <translation>C’est là que l’extension Chrome enregistre d’habitude. Choisissez-le ci-dessous, ou un autre dossier.</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Passer</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message numerus="yes">
        <source>Welcome to Glimora Pro, step %lld of %lld</source>
        <translation>
            <numerusform>Bienvenue dans Glimora Pro, étape %lld sur %lld</numerusform>
            <numerusform>Bienvenue dans Glimora Pro, étape %lld sur %lld</numerusform>
        </translation>
    </message>
    <message>
        <source>Back to %@ (⌘[)</source>
        <translation>Retour à %@ (Ctrl+[)</translation>
    </message>
    <message>
        <source>No captures</source>
        <translation>Aucune capture</translation>
    </message>
    <message>
        <source>Screenshots saved by the Glimora extension will appear here.</source>
        <translation>Les captures enregistrées par l’extension Glimora apparaîtront ici.</translation>
    </message>
    <message>
        <source>“%@” is empty</source>
        <translation>« %@ » est vide</translation>
    </message>
    <message>
        <source>Move captures here, or save screenshots from the Glimora extension into this folder.</source>
        <translation>Déplacez des captures ici ou enregistrez dans ce dossier des captures de l’extension Glimora.</translation>
    </message>
    <message>
        <source>This Collection is empty</source>
        <translation>Cette collection est vide</translation>
    </message>
    <message>
        <source>Drag captures onto “%@” in the Collections overview, or use Add to Collection in the Inspector.</source>
        <translation>Faites glisser des captures sur « %@ » dans l’aperçu des collections, ou utilisez Ajouter à la collection dans l’inspecteur.</translation>
    </message>
    <message>
        <source>Everything is in a Project</source>
        <translation>Tout est dans un projet</translation>
    </message>
    <message>
        <source>Captures that are not in a Project yet show up here, from every source.</source>
        <translation>Les captures qui ne sont pas encore dans un projet apparaissent ici, quelle que soit leur source.</translation>
    </message>
    <message>
        <source>Nothing to review</source>
        <translation>Rien à examiner</translation>
    </message>
    <message>
        <source>No captures match this filter. Glimora Pro never removes anything for you.</source>
        <translation>Aucune capture ne correspond à ce filtre. Glimora Pro ne supprime jamais rien à votre place.</translation>
    </message>
    <message>
        <source>Nothing from %@</source>
        <translation>Rien de %@</translation>
    </message>
    <message>
        <source>Captures from this source will appear here.</source>
        <translation>Les captures de cette source apparaîtront ici.</translation>
    </message>
    <message>
        <source>No recent captures</source>
        <translation>Aucune capture récente</translation>
    </message>
    <message>
        <source>Captures from the last 7 days appear here.</source>
        <translation>Les captures des 7 derniers jours apparaissent ici.</translation>
    </message>
    <message>
        <source>No favorites yet</source>
        <translation>Aucun favori pour l’instant</translation>
    </message>
    <message>
        <source>Star a capture to find it here quickly.</source>
        <translation>Ajoutez une étoile à une capture pour la retrouver ici rapidement.</translation>
    </message>
    <message>
        <source>Indexing your captures…</source>
        <translation>Indexation de vos captures…</translation>
    </message>
    <message>
        <source>No captures yet</source>
        <translation>Aucune capture pour l’instant</translation>
    </message>
    <message>
        <source>No results</source>
        <translation>Aucun résultat</translation>
    </message>
    <message>
        <source>No captures match your search.</source>
        <translation>Aucune capture ne correspond à votre recherche.</translation>
    </message>
    <message>
        <source>Nothing to show</source>
        <translation>Rien à afficher</translation>
    </message>
    <message>
        <source>No captures match the “%@” filter.</source>
        <translation>Aucune capture ne correspond au filtre « %@ ».</translation>
    </message>
    <message>
        <source>All Collections</source>
        <translation>Toutes les collections</translation>
    </message>
    <message>
        <source>Scan your Desktop for new screenshots. Glimora Pro also checks on its own while this is open.</source>
        <translation>Recherchez de nouvelles captures sur votre Bureau. Glimora Pro vérifie aussi de lui-même tant que cette vue est ouverte.</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>Trier par</translation>
    </message>
    <message>
        <source>New Project</source>
        <translation>Nouveau projet</translation>
    </message>
    <message>
        <source>New Collection</source>
        <translation>Nouvelle collection</translation>
    </message>
    <message>
        <source>New Collection (⌥⌘N)</source>
        <translation>Nouvelle collection (Ctrl+Alt+N)</translation>
    </message>
    <message>
        <source>Check Again</source>
        <translation>Vérifier à nouveau</translation>
    </message>
    <message>
        <source>Compare your captures again</source>
        <translation>Comparer de nouveau vos captures</translation>
    </message>
    <message>
        <source>New Rule</source>
        <translation>Nouvelle règle</translation>
    </message>
    <message>
        <source>Write a new rule</source>
        <translation>Écrire une nouvelle règle</translation>
    </message>
    <message>
        <source>Looking for screenshots…</source>
        <translation>Recherche de captures d’écran…</translation>
    </message>
    <message>
        <source>Show Glimora Folder</source>
        <translation>Afficher le dossier Glimora</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>Réanalyser</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Tout afficher</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Any Time</source>
        <translation>Toutes les dates</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Forme</translation>
    </message>
    <message>
        <source>Any Shape</source>
        <translation>Toutes les formes</translation>
    </message>
    <message>
        <source>DESKTOP SCREENSHOTS</source>
        <translation>CAPTURES DU BUREAU</translation>
    </message>
    <message>
        <source>Organise your Desktop screenshots</source>
        <translation>Organisez les captures de votre Bureau</translation>
    </message>
    <message>
        <source>Connect your Desktop and Glimora Pro will find screenshots created by macOS without moving or changing them.</source>
        <translation>Connectez votre Bureau et Glimora Pro trouvera les captures d’écran qui y sont enregistrées, sans les déplacer ni les modifier.</translation>
    </message>
    <message>
        <source>Found for you</source>
        <translation>Trouvées pour vous</translation>
    </message>
    <message>
        <source>Glimora Pro finds them, whatever they are named.</source>
        <translation>Glimora Pro les trouve, quel que soit leur nom.</translation>
    </message>
    <message>
        <source>Organised</source>
        <translation>Organisées</translation>
    </message>
    <message>
        <source>Tag them, add notes and group them in Collections.</source>
        <translation>Ajoutez des tags et des notes, et regroupez-les en collections.</translation>
    </message>
    <message>
        <source>Yours to move</source>
        <translation>À vous de les ranger</translation>
    </message>
    <message>
        <source>Move them into projects when you are ready.</source>
        <translation>Déplacez-les dans des projets quand vous le souhaitez.</translation>
    </message>
    <message>
        <source>Desktop folder unavailable</source>
        <translation>Dossier Bureau indisponible</translation>
    </message>
    <message>
        <source>Your screenshots are untouched. Glimora Pro has not moved or changed anything.</source>
        <translation>Vos captures d’écran sont intactes. Glimora Pro n’a rien déplacé ni modifié.</translation>
    </message>
    <message>
        <source>Reconnect Desktop</source>
        <translation>Reconnecter le Bureau</translation>
    </message>
    <message>
        <source>No Desktop screenshots yet</source>
        <translation>Aucune capture du Bureau pour l’instant</translation>
    </message>
    <message>
        <source>Screenshots created on your Mac will appear here when Glimora Pro finds them.</source>
        <translation>Les captures d’écran enregistrées sur votre Bureau apparaîtront ici dès que Glimora Pro les trouvera.</translation>
    </message>
    <message>
        <source>“%@” was not opened because it is not a regular PNG, JPEG or PDF file.</source>
        <translation>« %@ » n’a pas été ouvert, car ce n’est pas un fichier PNG, JPEG ou PDF ordinaire.</translation>
    </message>
    <message numerus="yes">
        <source>Add %lld Captures to Collection</source>
        <translation>
            <numerusform>Ajouter %lld capture à la collection</numerusform>
            <numerusform>Ajouter %lld captures à la collection</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Remove %lld Captures from Favorites</source>
        <translation>
            <numerusform>Retirer %lld capture des favoris</numerusform>
            <numerusform>Retirer %lld captures des favoris</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Add %lld Captures to Favorites</source>
        <translation>
            <numerusform>Ajouter %lld capture aux favoris</numerusform>
            <numerusform>Ajouter %lld captures aux favoris</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Add Tag to %lld Captures…</source>
        <translation>
            <numerusform>Ajouter un tag à %lld capture…</numerusform>
            <numerusform>Ajouter un tag à %lld captures…</numerusform>
        </translation>
    </message>
    <message>
        <source>Add Tag…</source>
        <translation>Ajouter un tag…</translation>
    </message>
    <message numerus="yes">
        <source>Remove %lld Captures from Collection</source>
        <translation>
            <numerusform>Retirer %lld capture de la collection</numerusform>
            <numerusform>Retirer %lld captures de la collection</numerusform>
        </translation>
    </message>
    <message>
        <source>Remove from Collection</source>
        <translation>Retirer de la collection</translation>
    </message>
    <message>
        <source>Copy File Path</source>
        <translation>Copier le chemin du fichier</translation>
    </message>
    <message numerus="yes">
        <source>Move %lld Captures to Trash…</source>
        <translation>
            <numerusform>Placer %lld capture dans la corbeille…</numerusform>
            <numerusform>Placer %lld captures dans la corbeille…</numerusform>
        </translation>
    </message>
    <message>
        <source>%@, %@, %@</source>
        <translation>%@, %@, %@</translation>
    </message>
    <message>
        <source>Captures</source>
        <translation>Captures</translation>
    </message>
    <message>
        <source>More actions</source>
        <translation>Plus d’actions</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>Favori</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Projet</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Captured</source>
        <translation>Capturée le</translation>
    </message>
    <message>
        <source>Glimora Folder (No Project)</source>
        <translation>Dossier Glimora (aucun projet)</translation>
    </message>
    <message numerus="yes">
        <source>Move %lld Captures to Project</source>
        <translation>
            <numerusform>Déplacer %lld capture vers un projet</numerusform>
            <numerusform>Déplacer %lld captures vers un projet</numerusform>
        </translation>
    </message>
    <message>
        <source>Build your own library</source>
        <translation>Créez votre propre bibliothèque</translation>
    </message>
    <message>
        <source>Collections let you organise captures around anything you want, without moving the original files.</source>
        <translation>Les collections organisent vos captures autour de ce que vous voulez, sans déplacer les fichiers d’origine.</translation>
    </message>
    <message>
        <source>Collect</source>
        <translation>Rassembler</translation>
    </message>
    <message>
        <source>Group screenshots around projects, ideas or inspiration.</source>
        <translation>Regroupez des captures d’écran par projet, idée ou inspiration.</translation>
    </message>
    <message>
        <source>Mix</source>
        <translation>Combiner</translation>
    </message>
    <message>
        <source>The same capture can live in more than one Collection.</source>
        <translation>Une même capture peut figurer dans plusieurs collections.</translation>
    </message>
    <message>
        <source>Organise your way</source>
        <translation>À votre façon</translation>
    </message>
    <message>
        <source>Drag captures into Collections or add several at once.</source>
        <translation>Glissez des captures dans les collections ou ajoutez-en plusieurs.</translation>
    </message>
    <message>
        <source>Create your first Collection</source>
        <translation>Créer votre première collection</translation>
    </message>
    <message>
        <source>Organise captures into Projects</source>
        <translation>Organisez vos captures en projets</translation>
    </message>
    <message>
        <source>Projects are folders inside your Glimora folder. Create one here or add a folder in Finder and Glimora keeps everything in sync.</source>
        <translation>Un projet est un dossier de votre dossier Glimora. Créez-le ici ou dans le gestionnaire de fichiers ; Glimora synchronise tout.</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Créer</translation>
    </message>
    <message>
        <source>Create a Project and Glimora creates the folder for you.</source>
        <translation>Créez un projet et Glimora crée le dossier pour vous.</translation>
    </message>
    <message>
        <source>Stay in sync</source>
        <translation>Toujours synchronisé</translation>
    </message>
    <message>
        <source>Folders inside Glimora automatically become Projects.</source>
        <translation>Chaque dossier de Glimora devient un projet.</translation>
    </message>
    <message>
        <source>Move naturally</source>
        <translation>Déplacer naturellement</translation>
    </message>
    <message>
        <source>Drag captures between Projects and the original files move with them.</source>
        <translation>Faites glisser des captures d’un projet à l’autre : les fichiers d’origine suivent.</translation>
    </message>
    <message>
        <source>Create your first Project</source>
        <translation>Créer votre premier projet</translation>
    </message>
    <message numerus="yes">
        <source>%lld copies changed after the duplicate check and were not moved to the Trash.</source>
        <translation>
            <numerusform>%lld copie a changé après la recherche de doublons et n’a pas été mise à la corbeille.</numerusform>
            <numerusform>%lld copies ont changé après la recherche de doublons et n’ont pas été mises à la corbeille.</numerusform>
        </translation>
    </message>
    <message>
        <source>Other options for this group</source>
        <translation>Autres options pour ce groupe</translation>
    </message>
    <message numerus="yes">
        <source>Move %lld Extras to Trash</source>
        <translation>
            <numerusform>Mettre %lld copie en trop à la corbeille</numerusform>
            <numerusform>Mettre %lld copies en trop à la corbeille</numerusform>
        </translation>
    </message>
    <message>
        <source>Move Extra to Trash</source>
        <translation>Mettre la copie en trop à la corbeille</translation>
    </message>
    <message numerus="yes">
        <source>%lld identical copies</source>
        <translation>
            <numerusform>%lld copie identique</numerusform>
            <numerusform>%lld copies identiques</numerusform>
        </translation>
    </message>
    <message>
        <source>%@ each</source>
        <translation>%@ chacune</translation>
    </message>
    <message>
        <source>%@ could be freed</source>
        <translation>%@ pourraient être libérés</translation>
    </message>
    <message>
        <source>Reveal</source>
        <translation>Afficher dans le dossier</translation>
    </message>
    <message>
        <source>Keep This</source>
        <translation>Garder celle-ci</translation>
    </message>
    <message>
        <source>Keeping</source>
        <translation>Conservée</translation>
    </message>
    <message>
        <source>Move All to Trash…</source>
        <translation>Tout mettre à la corbeille…</translation>
    </message>
    <message>
        <source>Move All to Trash</source>
        <translation>Tout mettre à la corbeille</translation>
    </message>
    <message numerus="yes">
        <source>Move all %lld copies to the Trash?</source>
        <translation>
            <numerusform>Mettre la %lld copie à la corbeille ?</numerusform>
            <numerusform>Mettre les %lld copies à la corbeille ?</numerusform>
        </translation>
    </message>
    <message>
        <source>This removes every copy of this capture, leaving none. They go to the Trash in Finder, so you can put them back from there.</source>
        <translation>Cela supprime toutes les copies de cette capture, sans en garder aucune. Elles vont à la corbeille, d’où vous pouvez les restaurer avec votre gestionnaire de fichiers.</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>%@ · %@</source>
        <translation>%@ · %@</translation>
    </message>
    <message>
        <source>Captured %@</source>
        <translation>Capturée %@</translation>
    </message>
    <message>
        <source>Move to…</source>
        <translation>Déplacer vers…</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Copy %@</source>
        <translation>Copier %@</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Détails</translation>
    </message>
    <message>
        <source>Auto (%@)</source>
        <translation>Automatique (%@)</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>%@ captures selected</source>
        <translation>%@ captures sélectionnées</translation>
    </message>
    <message>
        <source>Clear Selection</source>
        <translation>Effacer la sélection</translation>
    </message>
    <message>
        <source>Add notes…</source>
        <translation>Ajouter des notes…</translation>
    </message>
    <message>
        <source>Double-click to open</source>
        <translation>Double-cliquez pour ouvrir</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Garder</translation>
    </message>
    <message>
        <source>Comparing your captures…</source>
        <translation>Comparaison de vos captures…</translation>
    </message>
    <message>
        <source>No duplicates found</source>
        <translation>Aucun doublon trouvé</translation>
    </message>
    <message>
        <source>Glimora Pro compares the files themselves, so only exact copies count. Two captures of the same page are not duplicates.</source>
        <translation>Glimora Pro compare les fichiers eux-mêmes : seules les copies exactes comptent. Deux captures de la même page ne sont pas des doublons.</translation>
    </message>
    <message>
        <source>Glimora Pro files new captures for you. Rules never delete anything.</source>
        <translation>Glimora Pro range vos nouvelles captures pour vous. Les règles ne suppriment jamais rien.</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Quand</translation>
    </message>
    <message>
        <source>Any time</source>
        <translation>N’importe quand</translation>
    </message>
    <message>
        <source>Show only captures from this period</source>
        <translation>Afficher uniquement les captures de cette période</translation>
    </message>
    <message>
        <source>Any shape</source>
        <translation>Toutes les formes</translation>
    </message>
    <message>
        <source>Show only captures with this orientation</source>
        <translation>Afficher uniquement les captures de cette orientation</translation>
    </message>
    <message>
        <source>No sources yet</source>
        <translation>Aucune source pour l’instant</translation>
    </message>
    <message>
        <source>When Glimora Pro knows where a capture came from, it appears here grouped by website.</source>
        <translation>Quand Glimora Pro sait d’où vient une capture, elle apparaît ici, regroupée par site web.</translation>
    </message>
    <message>
        <source>No sources match your search.</source>
        <translation>Aucune source ne correspond à votre recherche.</translation>
    </message>
    <message>
        <source>Preview of %@</source>
        <translation>Aperçu de %@</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Source URL</source>
        <translation>URL source</translation>
    </message>
    <message>
        <source>Viewport</source>
        <translation>Fenêtre d’affichage</translation>
    </message>
    <message>
        <source>Open in browser</source>
        <translation>Ouvrir dans le navigateur</translation>
    </message>
    <message>
        <source>Open source URL in browser</source>
        <translation>Ouvrir l’URL source dans le navigateur</translation>
    </message>
    <message>
        <source>Remove tag %@</source>
        <translation>Supprimer le tag %@</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Tags</translation>
    </message>
    <message>
        <source>Add tag</source>
        <translation>Ajouter un tag</translation>
    </message>
    <message>
        <source>Type a tag and press Return</source>
        <translation>Saisissez un tag et appuyez sur Entrée</translation>
    </message>
    <message>
        <source>No Capture Selected</source>
        <translation>Aucune capture sélectionnée</translation>
    </message>
    <message>
        <source>Select a capture to see a larger preview and its details.</source>
        <translation>Sélectionnez une capture pour voir un aperçu plus grand et ses détails.</translation>
    </message>
    <message>
        <source>Then</source>
        <translation>Alors</translation>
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
        <translation>Mo</translation>
    </message>
    <message>
        <source>TagExample</source>
        <translation>inspiration</translation>
    </message>
    <message>
        <source>No Projects yet</source>
        <translation>Aucun projet pour l’instant</translation>
    </message>
    <message>
        <source>No Collections yet</source>
        <translation>Aucune collection pour l’instant</translation>
    </message>
    <message>
        <source>When %@, %@.</source>
        <translation>Quand %@, %@.</translation>
    </message>
    <message>
        <source>New rule</source>
        <translation>Nouvelle règle</translation>
    </message>
    <message>
        <source>Edit rule</source>
        <translation>Modifier la règle</translation>
    </message>
    <message>
        <source>Create Rule</source>
        <translation>Créer la règle</translation>
    </message>
    <message>
        <source>Save Rule</source>
        <translation>Enregistrer la règle</translation>
    </message>
    <message>
        <source>Checking existing captures…</source>
        <translation>Vérification des captures existantes…</translation>
    </message>
    <message>
        <source>Future only</source>
        <translation>Futures uniquement</translation>
    </message>
    <message>
        <source>Existing + future</source>
        <translation>Existantes + futures</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>When %@</source>
        <translation>Quand %@</translation>
    </message>
    <message>
        <source>Turn this rule off</source>
        <translation>Désactiver cette règle</translation>
    </message>
    <message>
        <source>Turn this rule on</source>
        <translation>Activer cette règle</translation>
    </message>
    <message>
        <source>Delete Rule</source>
        <translation>Supprimer la règle</translation>
    </message>
    <message>
        <source>Only the rule is deleted. Captures it has already filed stay where they are.</source>
        <translation>Seule la règle est supprimée. Les captures qu’elle a déjà rangées restent où elles sont.</translation>
    </message>
    <message>
        <source>Existing and future captures</source>
        <translation>Captures existantes et futures</translation>
    </message>
    <message>
        <source>Apply this rule to the %@ already in your library, and to future captures that match.</source>
        <translation>Appliquer cette règle aux %@ déjà présentes dans votre bibliothèque, et aux futures captures correspondantes.</translation>
    </message>
    <message numerus="yes">
        <source>%lld matching captures</source>
        <translation>
            <numerusform>%lld capture correspondante</numerusform>
            <numerusform>%lld captures correspondantes</numerusform>
        </translation>
    </message>
    <message>
        <source>Future captures only</source>
        <translation>Futures captures uniquement</translation>
    </message>
    <message>
        <source>Leave your existing library unchanged. Apply this rule only to new captures that match from now on.</source>
        <translation>Votre bibliothèque actuelle reste inchangée. Cette règle ne s’applique qu’aux nouvelles captures correspondantes à partir de maintenant.</translation>
    </message>
    <message>
        <source>Apply this rule?</source>
        <translation>Appliquer cette règle ?</translation>
    </message>
    <message>
        <source>This rule matches %@.</source>
        <translation>Cette règle correspond à %@.</translation>
    </message>
    <message numerus="yes">
        <source>%lld existing captures</source>
        <translation>
            <numerusform>%lld capture existante</numerusform>
            <numerusform>%lld captures existantes</numerusform>
        </translation>
    </message>
    <message>
        <source>No rules yet</source>
        <translation>Aucune règle pour l’instant</translation>
    </message>
    <message>
        <source>A rule tidies new captures for you: when something is true about a capture, Glimora Pro files it. Rules never delete anything.</source>
        <translation>Une règle range vos nouvelles captures à votre place : quand une condition est vraie pour une capture, Glimora Pro la classe. Les règles ne suppriment jamais rien.</translation>
    </message>
    <message>
        <source>Create a Rule</source>
        <translation>Créer une règle</translation>
    </message>
    <message>
        <source>No Collections yet.</source>
        <translation>Aucune collection pour l’instant.</translation>
    </message>
    <message numerus="yes">
        <source>Add %lld captures to</source>
        <translation>
            <numerusform>Ajouter %lld capture à</numerusform>
            <numerusform>Ajouter %lld captures à</numerusform>
        </translation>
    </message>
    <message>
        <source>Open “%@”</source>
        <translation>Ouvrir « %@ »</translation>
    </message>
    <message>
        <source>Remove from “%@”</source>
        <translation>Retirer de « %@ »</translation>
    </message>
    <message>
        <source>Remove from %@</source>
        <translation>Retirer de %@</translation>
    </message>
    <message>
        <source>Collection Name</source>
        <translation>Nom de la collection</translation>
    </message>
    <message>
        <source>e.g. Website Inspiration</source>
        <translation>p. ex. Inspiration web</translation>
    </message>
    <message>
        <source>No Collections match your search.</source>
        <translation>Aucune collection ne correspond à votre recherche.</translation>
    </message>
    <message>
        <source>Delete Collection…</source>
        <translation>Supprimer la collection…</translation>
    </message>
    <message>
        <source>Keep captures</source>
        <translation>Garder les captures</translation>
    </message>
    <message>
        <source>Move all captures back to your main Glimora folder. They will appear under Unorganised in Glimora Pro.</source>
        <translation>Toutes les captures retournent dans votre dossier Glimora principal. Elles apparaîtront dans Non classées dans Glimora Pro.</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Destination</translation>
    </message>
    <message>
        <source>Delete captures too</source>
        <translation>Supprimer aussi les captures</translation>
    </message>
    <message>
        <source>Delete this project and all captures inside it.</source>
        <translation>Supprime ce projet et toutes les captures qu’il contient.</translation>
    </message>
    <message>
        <source>Moved to</source>
        <translation>Déplacées vers</translation>
    </message>
    <message>
        <source>Trash, recoverable in Finder</source>
        <translation>Corbeille, récupérable dans le gestionnaire de fichiers</translation>
    </message>
    <message>
        <source>Choose what should happen to the %@ inside “%@”.</source>
        <translation>Choisissez ce qu’il advient des %@ de « %@ ».</translation>
    </message>
    <message>
        <source>“%@” also contains %@ Glimora doesn&apos;t manage. Those are never touched, so the folder itself stays until you remove them.</source>
        <translation>« %@ » contient aussi %@ que Glimora ne gère pas. Ils ne sont jamais touchés : le dossier reste donc en place jusqu’à ce que vous les supprimiez.</translation>
    </message>
    <message>
        <source>Project Name</source>
        <translation>Nom du projet</translation>
    </message>
    <message>
        <source>e.g. Client Work</source>
        <translation>p. ex. Travail client</translation>
    </message>
    <message>
        <source>No Projects match your search.</source>
        <translation>Aucun projet ne correspond à votre recherche.</translation>
    </message>
    <message>
        <source>No Projects match this filter.</source>
        <translation>Aucun projet ne correspond à ce filtre.</translation>
    </message>
    <message>
        <source>Moving captures to the Trash… %@ of %@</source>
        <translation>Déplacement des captures vers la Corbeille… %@ sur %@</translation>
    </message>
    <message>
        <source>Moving captures to your Glimora folder… %@ of %@</source>
        <translation>Déplacement des captures vers votre dossier Glimora… %@ sur %@</translation>
    </message>
    <message>
        <source>“%@” is still being deleted. You can delete this project once that has finished.</source>
        <translation>« %@ » est encore en cours de suppression. Vous pourrez supprimer ce projet une fois l’opération terminée.</translation>
    </message>
    <message>
        <source>“%@” could not be opened: no application answered.</source>
        <translation>Impossible d’ouvrir « %@ » : aucune application n’a répondu.</translation>
    </message>
    <message>
        <source>“%@” could not be revealed in Finder: no file manager answered.</source>
        <translation>Impossible d’afficher « %@ » dans le gestionnaire de fichiers : aucun gestionnaire de fichiers n’a répondu.</translation>
    </message>
    <message numerus="yes">
        <source>Open %lld captures?</source>
        <translation>
            <numerusform>Ouvrir %lld capture ?</numerusform>
            <numerusform>Ouvrir %lld captures ?</numerusform>
        </translation>
    </message>
    <message>
        <source>Each one opens in its own window of its default application.</source>
        <translation>Chacune s’ouvre dans sa propre fenêtre de son application par défaut.</translation>
    </message>
    <message>
        <source>Please enter a name.</source>
        <translation>Saisissez un nom.</translation>
    </message>
    <message>
        <source>Please enter a name without line breaks, control characters or invisible formatting characters.</source>
        <translation>Saisissez un nom sans saut de ligne, caractère de contrôle ni caractère de mise en forme invisible.</translation>
    </message>
    <message>
        <source>This name is too long. Please enter a shorter name.</source>
        <translation>Ce nom est trop long. Saisissez un nom plus court.</translation>
    </message>
    <message>
        <source>Please enter a name that doesn’t start with “.”.</source>
        <translation>Saisissez un nom qui ne commence pas par « . ».</translation>
    </message>
    <message>
        <source>Notes can hold up to %@ characters. The rest was left out.</source>
        <translation>Les notes peuvent contenir jusqu’à %@ caractères. Le reste a été ignoré.</translation>
    </message>
    <message>
        <source>Tags can hold up to %@ characters. The rest was left out.</source>
        <translation>Les tags peuvent contenir jusqu’à %@ caractères. Le reste a été ignoré.</translation>
    </message>
    <message>
        <source>Your library could not be read</source>
        <translation>Impossible de lire votre bibliothèque</translation>
    </message>
    <message>
        <source>Glimora Pro could not finish scanning your library folder. Your files are untouched.</source>
        <translation>Glimora Pro n’a pas pu terminer l’analyse du dossier de votre bibliothèque. Vos fichiers sont intacts.</translation>
    </message>
    <message>
        <source>Moving captures… %@ of %@</source>
        <translation>Déplacement des captures… %@ sur %@</translation>
    </message>
    <message>
        <source>“%@” was deleted before the captures could be moved into it.</source>
        <translation>« %@ » a été supprimé avant que les captures puissent y être déplacées.</translation>
    </message>
    <message>
        <source>Captures are still being moved. You can delete this project once that has finished.</source>
        <translation>Des captures sont encore en cours de déplacement. Vous pourrez supprimer ce projet une fois l’opération terminée.</translation>
    </message>
    <message numerus="yes">
        <source>Glimora Pro was closed while it moved captures into “%@”: %lld of %lld were moved, and the others stayed where they were.</source>
        <translation>
            <numerusform>Glimora Pro a été fermé pendant qu’il déplaçait des captures vers « %@ » : %lld sur %lld a été déplacée, et les autres sont restées où elles étaient.</numerusform>
            <numerusform>Glimora Pro a été fermé pendant qu’il déplaçait des captures vers « %@ » : %lld sur %lld ont été déplacées, et les autres sont restées où elles étaient.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Glimora Pro was closed while the rule “%@” moved captures into “%@”: %lld of %lld were moved. The rule moves the others now.</source>
        <translation>
            <numerusform>Glimora Pro a été fermé pendant que la règle « %@ » déplaçait des captures vers « %@ » : %lld sur %lld a été déplacée. La règle déplace les autres maintenant.</numerusform>
            <numerusform>Glimora Pro a été fermé pendant que la règle « %@ » déplaçait des captures vers « %@ » : %lld sur %lld ont été déplacées. La règle déplace les autres maintenant.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Glimora Pro was closed while it moved captures to the Trash: %lld of %lld were moved, and the others stayed where they were.</source>
        <translation>
            <numerusform>Glimora Pro a été fermé pendant qu’il mettait des captures à la corbeille : %lld sur %lld a été déplacée, et les autres sont restées où elles étaient.</numerusform>
            <numerusform>Glimora Pro a été fermé pendant qu’il mettait des captures à la corbeille : %lld sur %lld ont été déplacées, et les autres sont restées où elles étaient.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Glimora Pro was closed while it deleted the project “%@”: %lld of %lld captures were moved out of it, and the project kept the others.</source>
        <translation>
            <numerusform>Glimora Pro a été fermé pendant qu’il supprimait le projet « %@ » : %lld capture sur %lld en a été sortie, et le projet a gardé les autres.</numerusform>
            <numerusform>Glimora Pro a été fermé pendant qu’il supprimait le projet « %@ » : %lld captures sur %lld en ont été sorties, et le projet a gardé les autres.</numerusform>
        </translation>
    </message>
    <message>
        <source>Glimora Pro could not note which files it is about to move, so it moved none. The disk is full: free some space on the disk of Glimora Pro&apos;s data folder (%@) and try again.</source>
        <translation>Glimora Pro n’a pas pu noter les fichiers qu’il s’apprête à déplacer et n’en a donc déplacé aucun. Le disque est plein : libérez de l’espace sur le disque du dossier de données de Glimora Pro (%@) et réessayez.</translation>
    </message>
    <message>
        <source>Glimora Pro could not note which files it is about to move, so it moved none. Glimora Pro&apos;s data folder (%@), or a folder in it, is read-only or cannot be written: check their permissions.</source>
        <translation>Glimora Pro n’a pas pu noter les fichiers qu’il s’apprête à déplacer et n’en a donc déplacé aucun. Le dossier de données de Glimora Pro (%@), ou un dossier qu’il contient, est en lecture seule ou n’est pas accessible en écriture : vérifiez leurs autorisations.</translation>
    </message>
    <message>
        <source>Glimora Pro could not note which files it is about to move, so it moved none. A link or a folder of another user is in Glimora Pro&apos;s data folder (%@) in place of a folder of Glimora Pro&apos;s own: move it away and try again.</source>
        <translation>Glimora Pro n’a pas pu noter les fichiers qu’il s’apprête à déplacer et n’en a donc déplacé aucun. Dans le dossier de données de Glimora Pro (%@), un lien ou un dossier d’un autre utilisateur se trouve à la place d’un dossier de Glimora Pro : déplacez-le et réessayez.</translation>
    </message>
    <message>
        <source>TimePickerWhen</source>
        <translation>Quand</translation>
    </message>
    <message>
        <source>Glimora Pro could not save your rules (%@), so it moved no captures. Free some space or check the permissions of Glimora Pro&apos;s data folder, then save the rule again.</source>
        <translation>Glimora Pro n’a pas pu enregistrer vos règles (%@) et n’a donc déplacé aucune capture. Libérez de l’espace ou vérifiez les autorisations du dossier de données de Glimora Pro, puis enregistrez de nouveau la règle.</translation>
    </message>
    <message>
        <source>Your changes could not be saved to “%@”: %@</source>
        <translation>Impossible d’enregistrer vos modifications dans « %@ » : %@</translation>
    </message>
    <message>
        <source>They are kept while Glimora Pro is open, and saving is tried again with your next change and when you quit.</source>
        <translation>Elles sont conservées tant que Glimora Pro reste ouvert, et l’enregistrement sera de nouveau tenté à votre prochaine modification et lorsque vous quitterez l’app.</translation>
    </message>
    <message>
        <source>Your latest changes could not be saved to “%@” before quitting: %@</source>
        <translation>Impossible d’enregistrer vos dernières modifications dans « %@ » avant de quitter : %@</translation>
    </message>
    <message>
        <source>The changes that could not be saved are lost.</source>
        <translation>Les modifications qui n’ont pas pu être enregistrées sont perdues.</translation>
    </message>
</context>
</TS>
