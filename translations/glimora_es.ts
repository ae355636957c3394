<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>Glimora</name>
    <message>
        <source>System / Default</source>
        <translation>Sistema / Predeterminado</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Oscuro</translation>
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
        <translation>Cero</translation>
    </message>
    <message>
        <source>Just now</source>
        <translation>Justo ahora</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todo</translation>
    </message>
    <message>
        <source>DesktopViewport</source>
        <translation>Escritorio</translation>
    </message>
    <message>
        <source>Mobile</source>
        <translation>Móvil</translation>
    </message>
    <message>
        <source>Selected Areas</source>
        <translation>Áreas seleccionadas</translation>
    </message>
    <message>
        <source>Selected Area</source>
        <translation>Área seleccionada</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Cuadrada</translation>
    </message>
    <message>
        <source>Very tall</source>
        <translation>Muy alta</translation>
    </message>
    <message>
        <source>Very wide</source>
        <translation>Muy ancha</translation>
    </message>
    <message>
        <source>Newest</source>
        <translation>Más recientes</translation>
    </message>
    <message>
        <source>Oldest</source>
        <translation>Más antiguas</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>Tamaño de archivo</translation>
    </message>
    <message>
        <source>Last Viewed</source>
        <translation>Última visualización</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Teléfono</translation>
    </message>
    <message>
        <source>Tablet</source>
        <translation>Tableta</translation>
    </message>
    <message>
        <source>Older than 30 days</source>
        <translation>Más de 30 días</translation>
    </message>
    <message>
        <source>Older than 90 days</source>
        <translation>Más de 90 días</translation>
    </message>
    <message>
        <source>Large files</source>
        <translation>Archivos grandes</translation>
    </message>
    <message>
        <source>Recently added</source>
        <translation>Añadidas recientemente</translation>
    </message>
    <message>
        <source>Shopping Bag</source>
        <translation>Bolsa de compras</translation>
    </message>
    <message>
        <source>Game Controller</source>
        <translation>Mando de juego</translation>
    </message>
    <message>
        <source>Show as Large Grid</source>
        <translation>Ver como cuadrícula grande</translation>
    </message>
    <message>
        <source>Show as Grid</source>
        <translation>Ver como cuadrícula</translation>
    </message>
    <message>
        <source>Show as List</source>
        <translation>Ver como lista</translation>
    </message>
    <message>
        <source>With Captures</source>
        <translation>Con capturas</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Vacíos</translation>
    </message>
    <message>
        <source>Recently Active</source>
        <translation>Activos recientemente</translation>
    </message>
    <message>
        <source>Most Captures</source>
        <translation>Más capturas</translation>
    </message>
    <message>
        <source>Least Captures</source>
        <translation>Menos capturas</translation>
    </message>
    <message>
        <source>Unorganised</source>
        <translation>Sin organizar</translation>
    </message>
    <message>
        <source>Duplicates</source>
        <translation>Duplicados</translation>
    </message>
    <message>
        <source>Cleanup</source>
        <translation>Limpieza</translation>
    </message>
    <message>
        <source>Sources</source>
        <translation>Fuentes</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Reglas</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Ayer</translation>
    </message>
    <message>
        <source>This Week</source>
        <translation>Esta semana</translation>
    </message>
    <message>
        <source>This Month</source>
        <translation>Este mes</translation>
    </message>
    <message>
        <source>Older</source>
        <translation>Anteriores</translation>
    </message>
    <message>
        <source>“%@” couldn’t be renamed.</source>
        <translation>No se ha podido cambiar el nombre de “%@”.</translation>
    </message>
    <message>
        <source>“%@” couldn’t be moved.</source>
        <translation>No se ha podido mover “%@”.</translation>
    </message>
    <message>
        <source>The folder “%@” couldn’t be created.</source>
        <translation>No se ha podido crear la carpeta “%@”.</translation>
    </message>
    <message>
        <source>“%@” couldn’t be moved to the Trash.</source>
        <translation>No se ha podido trasladar “%@” a la papelera.</translation>
    </message>
    <message>
        <source>The folder “%@” can’t be found. It may have been moved, renamed or deleted.</source>
        <translation>No se encuentra la carpeta “%@”. Puede que se haya movido, renombrado o eliminado.</translation>
    </message>
    <message>
        <source>“%@” is not a folder.</source>
        <translation>“%@” no es una carpeta.</translation>
    </message>
    <message>
        <source>Glimora Pro doesn’t have permission to read “%@”.</source>
        <translation>Glimora Pro no tiene permiso para leer “%@”.</translation>
    </message>
    <message>
        <source>Move to Project</source>
        <translation>Mover a un proyecto</translation>
    </message>
    <message>
        <source>Add to Collection</source>
        <translation>Añadir a la colección</translation>
    </message>
    <message>
        <source>Add Tag</source>
        <translation>Añadir etiqueta</translation>
    </message>
    <message>
        <source>Favourite</source>
        <translation>Favorito</translation>
    </message>
    <message>
        <source>source domain is %@</source>
        <translation>el dominio de origen es %@</translation>
    </message>
    <message>
        <source>source domain contains %@</source>
        <translation>el dominio de origen contiene %@</translation>
    </message>
    <message>
        <source>source is Desktop Screenshots</source>
        <translation>el origen es Capturas del escritorio</translation>
    </message>
    <message>
        <source>file format is %@</source>
        <translation>el formato de archivo es %@</translation>
    </message>
    <message>
        <source>orientation is %@</source>
        <translation>la orientación es %@</translation>
    </message>
    <message numerus="yes">
        <source>file size is greater than %lld MB</source>
        <translation>
            <numerusform>el tamaño de archivo es mayor que %lld MB</numerusform>
            <numerusform>el tamaño de archivo es mayor que %lld MB</numerusform>
        </translation>
    </message>
    <message>
        <source>Source domain is</source>
        <translation>El dominio de origen es</translation>
    </message>
    <message>
        <source>Source domain contains</source>
        <translation>El dominio de origen contiene</translation>
    </message>
    <message>
        <source>Source is Desktop Screenshots</source>
        <translation>El origen es Capturas del escritorio</translation>
    </message>
    <message>
        <source>File format is</source>
        <translation>El formato de archivo es</translation>
    </message>
    <message>
        <source>Orientation is</source>
        <translation>La orientación es</translation>
    </message>
    <message>
        <source>File size is greater than</source>
        <translation>El tamaño de archivo es mayor que</translation>
    </message>
    <message>
        <source>DesktopFolder</source>
        <translation>Escritorio</translation>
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
        <translation>Elige tu carpeta de Glimora</translation>
    </message>
    <message>
        <source>Select the folder where the Glimora extension saves your screenshots.</source>
        <translation>Selecciona la carpeta donde la extensión de Glimora guarda tus capturas de pantalla.</translation>
    </message>
    <message>
        <source>Use This Folder</source>
        <translation>Usar esta carpeta</translation>
    </message>
    <message>
        <source>Desktop Screenshots</source>
        <translation>Capturas del escritorio</translation>
    </message>
    <message>
        <source>Unknown source</source>
        <translation>Origen desconocido</translation>
    </message>
    <message>
        <source>Choose your Desktop folder</source>
        <translation>Elige tu carpeta Escritorio</translation>
    </message>
    <message>
        <source>Select your Desktop so Glimora Pro can find the screenshots in it. Your files are not moved or changed.</source>
        <translation>Selecciona tu Escritorio para que Glimora Pro encuentre las capturas de pantalla que contiene. Tus archivos no se mueven ni se modifican.</translation>
    </message>
    <message>
        <source>Connect Desktop</source>
        <translation>Conectar Escritorio</translation>
    </message>
    <message numerus="yes">
        <source>%lld new screenshots</source>
        <translation>
            <numerusform>%lld captura de pantalla nueva</numerusform>
            <numerusform>%lld capturas de pantalla nuevas</numerusform>
        </translation>
    </message>
    <message>
        <source>Choose a Glimora folder first.</source>
        <translation>Primero elige una carpeta de Glimora.</translation>
    </message>
    <message>
        <source>%@ moved to your Glimora folder.</source>
        <translation>Glimora Pro ha movido %@ a tu carpeta de Glimora.</translation>
    </message>
    <message>
        <source>%@ moved to the Trash.</source>
        <translation>Glimora Pro ha movido %@ a la papelera.</translation>
    </message>
    <message numerus="yes">
        <source>%lld files</source>
        <translation>
            <numerusform>%lld archivo</numerusform>
            <numerusform>%lld archivos</numerusform>
        </translation>
    </message>
    <message>
        <source>Glimora folder</source>
        <translation>Carpeta de Glimora</translation>
    </message>
    <message>
        <source>All Captures</source>
        <translation>Todas las capturas</translation>
    </message>
    <message>
        <source>Recents</source>
        <translation>Recientes</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoritos</translation>
    </message>
    <message>
        <source>Projects</source>
        <translation>Proyectos</translation>
    </message>
    <message>
        <source>Collections</source>
        <translation>Colecciones</translation>
    </message>
    <message>
        <source>Collection</source>
        <translation>Colección</translation>
    </message>
    <message>
        <source>Smart</source>
        <translation>Inteligente</translation>
    </message>
    <message>
        <source>Every screenshot and PDF in your Glimora folder.</source>
        <translation>Todas las capturas de pantalla y PDF de tu carpeta de Glimora.</translation>
    </message>
    <message>
        <source>Captures from the last 7 days.</source>
        <translation>Capturas de los últimos 7 días.</translation>
    </message>
    <message>
        <source>Captures you’ve starred.</source>
        <translation>Capturas que has marcado con una estrella.</translation>
    </message>
    <message numerus="yes">
        <source>%lld Projects</source>
        <translation>
            <numerusform>%lld proyecto</numerusform>
            <numerusform>%lld proyectos</numerusform>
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
            <numerusform>%lld colección</numerusform>
            <numerusform>%lld colecciones</numerusform>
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
        <translation>Todo está al día</translation>
    </message>
    <message>
        <source>The folder “%@” is a link or lies outside your Glimora folder.</source>
        <translation>La carpeta “%@” es un enlace o está fuera de tu carpeta de Glimora.</translation>
    </message>
    <message>
        <source>Captures in the “%@” folder.</source>
        <translation>Capturas de la carpeta “%@”.</translation>
    </message>
    <message>
        <source>Screenshots on your Desktop, indexed where they are. Nothing has been moved.</source>
        <translation>Capturas de pantalla de tu Escritorio, indexadas donde están. No se ha movido nada.</translation>
    </message>
    <message>
        <source>Glimora Pro can no longer open this folder.</source>
        <translation>Glimora Pro ya no puede abrir esta carpeta.</translation>
    </message>
    <message>
        <source>Connect your Desktop to find screenshots macOS saved there.</source>
        <translation>Conecta tu Escritorio para encontrar las capturas de pantalla guardadas en él.</translation>
    </message>
    <message>
        <source>Captures that are not in a Project yet, from every source.</source>
        <translation>Capturas de cualquier origen que aún no están en un proyecto.</translation>
    </message>
    <message>
        <source>Captures whose files are exactly the same, byte for byte.</source>
        <translation>Capturas cuyos archivos son idénticos, byte a byte.</translation>
    </message>
    <message>
        <source>Captures worth a second look. Nothing here is removed for you.</source>
        <translation>Capturas que merecen un segundo vistazo. Aquí no se elimina nada sin que lo pidas.</translation>
    </message>
    <message>
        <source>Where your captures came from.</source>
        <translation>De dónde vienen tus capturas.</translation>
    </message>
    <message>
        <source>Tidying you asked Glimora to do for you.</source>
        <translation>Tareas de orden que le pediste a Glimora.</translation>
    </message>
    <message>
        <source>Screenshots found on your connected Desktop.</source>
        <translation>Capturas de pantalla encontradas en tu Escritorio conectado.</translation>
    </message>
    <message>
        <source>Captures with nothing recorded about where they came from.</source>
        <translation>Capturas sin ningún dato sobre su origen.</translation>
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
        <translation>Ninguna captura coincide</translation>
    </message>
    <message>
        <source>Moved %@</source>
        <translation>La regla movió %@</translation>
    </message>
    <message>
        <source>Added %@ to the Collection</source>
        <translation>La regla añadió %@ a la colección</translation>
    </message>
    <message>
        <source>Added tag to %@</source>
        <translation>La regla añadió una etiqueta a %@</translation>
    </message>
    <message>
        <source>Added %@ to Favorites</source>
        <translation>La regla añadió %@ a Favoritos</translation>
    </message>
    <message>
        <source>Glimora Pro could not finish reading your library, so it cannot tell how many captures this rule matches. Try again once your library has loaded.</source>
        <translation>Glimora Pro no ha podido terminar de leer tu biblioteca, así que no puede saber cuántas capturas coinciden con esta regla. Inténtalo de nuevo cuando se haya cargado la biblioteca.</translation>
    </message>
    <message>
        <source>Glimora Pro cannot read your Desktop at the moment, so it cannot tell how many screenshots this rule matches. Reconnect your Desktop and try again.</source>
        <translation>Glimora Pro no puede leer tu Escritorio en este momento, así que no puede saber cuántas capturas de pantalla coinciden con esta regla. Vuelve a conectar tu Escritorio e inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>“%@” could not be moved to “%@”: %@</source>
        <translation>No se ha podido mover “%@” a “%@”: %@</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Preview: %@</source>
        <translation>Vista previa: %@</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Icono</translation>
    </message>
    <message>
        <source>Search captures, projects or tags</source>
        <translation>Capturas, proyectos o etiquetas</translation>
    </message>
    <message>
        <source>Search captures</source>
        <translation>Buscar capturas</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>Borrar búsqueda</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>Dismiss tip</source>
        <translation>Descartar consejo</translation>
    </message>
    <message>
        <source>Smart tools</source>
        <translation>Herramientas inteligentes</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Acciones</translation>
    </message>
    <message>
        <source>%@ file</source>
        <translation>Archivo %@</translation>
    </message>
    <message>
        <source>No preview</source>
        <translation>Sin vista previa</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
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
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Privacidad</translation>
    </message>
    <message>
        <source>Anonymous usage totals</source>
        <translation>Totales de uso anónimos</translation>
    </message>
    <message>
        <source>Daily totals of which features are used. Your screenshots, files and personal content stay private.</source>
        <translation>Totales diarios de las funciones que se usan. Tus capturas de pantalla, archivos y contenido personal siguen siendo privados.</translation>
    </message>
    <message>
        <source>Share usage statistics</source>
        <translation>Compartir estadísticas de uso</translation>
    </message>
    <message>
        <source>Helps us see how Glimora is used over time. These statistics carry a random identifier of this installation.</source>
        <translation>Nos ayuda a ver cómo se usa Glimora con el tiempo. Estas estadísticas llevan un identificador aleatorio de esta instalación.</translation>
    </message>
    <message>
        <source>What’s shared?</source>
        <translation>¿Qué se comparte?</translation>
    </message>
    <message>
        <source>Glimora Pro %@ is available</source>
        <translation>Glimora Pro %@ está disponible</translation>
    </message>
    <message>
        <source>You have version %@. The release page describes what’s new and how to install it.</source>
        <translation>Tienes la versión %@. La página de la versión describe las novedades y cómo instalarla.</translation>
    </message>
    <message>
        <source>Glimora Pro is up to date</source>
        <translation>Glimora Pro está actualizado</translation>
    </message>
    <message>
        <source>Version %@ is the newest version available.</source>
        <translation>La versión %@ es la más reciente disponible.</translation>
    </message>
    <message>
        <source>The update check failed</source>
        <translation>No se han podido buscar actualizaciones</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Actualización de software</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Ahora no</translation>
    </message>
    <message>
        <source>View Release</source>
        <translation>Ver versión</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>Buscar actualizaciones automáticamente</translation>
    </message>
    <message>
        <source>Every update is signed, and Glimora Pro checks the signature before installing it. Nothing is installed without asking you.</source>
        <translation>Cada aviso de versión está firmado y Glimora Pro comprueba la firma antes de mostrarlo. No se descarga ni se instala nada automáticamente.</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Buscar actualizaciones…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Configuración…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>New Project…</source>
        <translation>Nuevo proyecto…</translation>
    </message>
    <message>
        <source>New Collection…</source>
        <translation>Nueva colección…</translation>
    </message>
    <message>
        <source>Find Captures…</source>
        <translation>Buscar capturas…</translation>
    </message>
    <message>
        <source>Rescan Library</source>
        <translation>Volver a analizar la biblioteca</translation>
    </message>
    <message>
        <source>Reveal Glimora Folder in Finder</source>
        <translation>Mostrar la carpeta de Glimora en el gestor de archivos</translation>
    </message>
    <message>
        <source>Choose Glimora Folder…</source>
        <translation>Elegir carpeta de Glimora…</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Apariencia</translation>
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
        <translation>Estado</translation>
    </message>
    <message>
        <source>Screenshots found</source>
        <translation>Capturas encontradas</translation>
    </message>
    <message>
        <source>Needs reconnecting</source>
        <translation>Requiere reconexión</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>No conectado</translation>
    </message>
    <message>
        <source>Screenshots stay on your Desktop. Disconnecting only forgets the folder: no file is moved, renamed or deleted, and your tags and notes are kept.</source>
        <translation>Las capturas de pantalla se quedan en tu Escritorio. Al desconectarlo solo se olvida la carpeta: no se mueve, renombra ni elimina ningún archivo, y se conservan tus etiquetas y notas.</translation>
    </message>
    <message>
        <source>Connect your Desktop to find screenshots macOS saved there. Glimora Pro indexes them where they are.</source>
        <translation>Conecta tu Escritorio para encontrar las capturas de pantalla guardadas en él. Glimora Pro las indexa donde están.</translation>
    </message>
    <message>
        <source>Sync Now</source>
        <translation>Sincronizar ahora</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Desconectar</translation>
    </message>
    <message>
        <source>Connect Desktop…</source>
        <translation>Conectar Escritorio…</translation>
    </message>
    <message>
        <source>Glimora Folder</source>
        <translation>Carpeta de Glimora</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Ubicación</translation>
    </message>
    <message>
        <source>No folder selected</source>
        <translation>Ninguna carpeta seleccionada</translation>
    </message>
    <message>
        <source>Reveal in Finder</source>
        <translation>Mostrar en el gestor de archivos</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Cambiar nombre…</translation>
    </message>
    <message>
        <source>Move to Trash…</source>
        <translation>Mover a la papelera…</translation>
    </message>
    <message>
        <source>Remove from Favorites</source>
        <translation>Quitar de Favoritos</translation>
    </message>
    <message>
        <source>Add to Favorites</source>
        <translation>Añadir a Favoritos</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>Mover a la papelera</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>Delete Project</source>
        <translation>Eliminar proyecto</translation>
    </message>
    <message>
        <source>Delete Collection</source>
        <translation>Eliminar colección</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Cambiar nombre</translation>
    </message>
    <message>
        <source>Move “%@” to the Trash?</source>
        <translation>¿Mover “%@” a la papelera?</translation>
    </message>
    <message>
        <source>The file will be moved to the Trash in Finder. You can put it back from there.</source>
        <translation>El archivo se moverá a la papelera del gestor de archivos. Puedes restaurarlo desde allí.</translation>
    </message>
    <message>
        <source>Move %@ to the Trash?</source>
        <translation>¿Mover %@ a la papelera?</translation>
    </message>
    <message>
        <source>The files will be moved to the Trash in Finder. You can put them back from there.</source>
        <translation>Los archivos se moverán a la papelera del gestor de archivos. Puedes restaurarlos desde allí.</translation>
    </message>
    <message>
        <source>Add a Tag</source>
        <translation>Añadir una etiqueta</translation>
    </message>
    <message>
        <source>Add a Tag to %@</source>
        <translation>Añadir una etiqueta a %@</translation>
    </message>
    <message>
        <source>Tags are stored by Glimora Pro. The files themselves are not changed.</source>
        <translation>Glimora Pro guarda las etiquetas. Los archivos en sí no se modifican.</translation>
    </message>
    <message>
        <source>Delete project?</source>
        <translation>¿Eliminar el proyecto?</translation>
    </message>
    <message>
        <source>This project is empty. Deleting it will remove the project from Glimora Pro.</source>
        <translation>Este proyecto está vacío. Al eliminarlo, se quitará de Glimora Pro.</translation>
    </message>
    <message>
        <source>Delete “%@”?</source>
        <translation>¿Eliminar “%@”?</translation>
    </message>
    <message>
        <source>Only the Collection is deleted. The captures stay in your library and no files are changed.</source>
        <translation>Solo se elimina la colección. Las capturas permanecen en tu biblioteca y no se modifica ningún archivo.</translation>
    </message>
    <message>
        <source>Rename Capture</source>
        <translation>Cambiar nombre de la captura</translation>
    </message>
    <message>
        <source>This renames the file on disk. The file extension stays the same.</source>
        <translation>Esto cambia el nombre del archivo en el disco. La extensión del archivo no cambia.</translation>
    </message>
    <message>
        <source>This build’s update signing key is not usable.</source>
        <translation>La clave de firma de actualizaciones de esta compilación no se puede usar.</translation>
    </message>
    <message>
        <source>The updater has not started.</source>
        <translation>El actualizador no se ha iniciado.</translation>
    </message>
    <message>
        <source>The update feed’s address is not a secure https address.</source>
        <translation>La dirección del canal de actualizaciones no es una dirección https segura.</translation>
    </message>
    <message>
        <source>The update feed redirected to an address that is not secure.</source>
        <translation>El canal de actualizaciones redirigió a una dirección que no es segura.</translation>
    </message>
    <message>
        <source>The update feed is larger than expected.</source>
        <translation>El canal de actualizaciones es más grande de lo esperado.</translation>
    </message>
    <message>
        <source>The update feed did not answer in time.</source>
        <translation>El canal de actualizaciones no respondió a tiempo.</translation>
    </message>
    <message>
        <source>The update feed could not be loaded (HTTP status %@).</source>
        <translation>No se ha podido cargar el canal de actualizaciones (estado HTTP %@).</translation>
    </message>
    <message>
        <source>The update feed could not be loaded: %@</source>
        <translation>No se ha podido cargar el canal de actualizaciones: %@</translation>
    </message>
    <message>
        <source>This build’s version number cannot be compared.</source>
        <translation>El número de versión de esta compilación no se puede comparar.</translation>
    </message>
    <message>
        <source>The update feed could not be read.</source>
        <translation>No se ha podido leer el canal de actualizaciones.</translation>
    </message>
    <message>
        <source>The update feed is not signed with this app’s key.</source>
        <translation>El canal de actualizaciones no está firmado con la clave de esta aplicación.</translation>
    </message>
    <message>
        <source>Change Folder…</source>
        <translation>Cambiar carpeta…</translation>
    </message>
    <message>
        <source>Indexed captures</source>
        <translation>Capturas indexadas</translation>
    </message>
    <message>
        <source>Last scanned</source>
        <translation>Último análisis</translation>
    </message>
    <message>
        <source>New screenshots are picked up automatically while Glimora Pro is open.</source>
        <translation>Las capturas de pantalla nuevas se detectan automáticamente mientras Glimora Pro está abierto.</translation>
    </message>
    <message>
        <source>Onboarding</source>
        <translation>Introducción</translation>
    </message>
    <message>
        <source>Reset Onboarding…</source>
        <translation>Restablecer introducción…</translation>
    </message>
    <message>
        <source>Show the welcome screen and Glimora folder detection again.</source>
        <translation>Vuelve a mostrar la pantalla de bienvenida y la detección de la carpeta de Glimora.</translation>
    </message>
    <message>
        <source>Close (Esc)</source>
        <translation>Cerrar (Esc)</translation>
    </message>
    <message>
        <source>Close Settings</source>
        <translation>Cerrar configuración</translation>
    </message>
    <message>
        <source>Settings (⌘,)</source>
        <translation>Configuración (Ctrl+,)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Your captures stay on this Mac and are never uploaded.</source>
        <translation>Tus capturas se quedan en este ordenador y nunca se suben.</translation>
    </message>
    <message>
        <source>Show onboarding again?</source>
        <translation>¿Mostrar de nuevo la introducción?</translation>
    </message>
    <message>
        <source>Your files will not be changed.</source>
        <translation>Tus archivos no se modificarán.</translation>
    </message>
    <message>
        <source>Show Onboarding</source>
        <translation>Mostrar introducción</translation>
    </message>
    <message>
        <source>Storage on This Mac</source>
        <translation>Almacenamiento en este ordenador</translation>
    </message>
    <message>
        <source>Glimora folder size</source>
        <translation>Tamaño de la carpeta de Glimora</translation>
    </message>
    <message>
        <source>Free disk space</source>
        <translation>Espacio libre en disco</translation>
    </message>
    <message>
        <source>Thumbnails are cached on this Mac to keep scrolling fast.</source>
        <translation>Las miniaturas se guardan en caché en este ordenador para que el desplazamiento sea rápido.</translation>
    </message>
    <message>
        <source>Cleared</source>
        <translation>Vaciada</translation>
    </message>
    <message>
        <source>Clear Thumbnail Cache</source>
        <translation>Vaciar caché de miniaturas</translation>
    </message>
    <message>
        <source>Something went wrong</source>
        <translation>Algo salió mal</translation>
    </message>
    <message>
        <source>Glimora folder unavailable</source>
        <translation>Carpeta de Glimora no disponible</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Reconnect Glimora Folder</source>
        <translation>Volver a conectar la carpeta de Glimora</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>New Project (⇧⌘N)</source>
        <translation>Nuevo proyecto (Ctrl+Mayús+N)</translation>
    </message>
    <message>
        <source>All Projects</source>
        <translation>Todos los proyectos</translation>
    </message>
    <message>
        <source>Folders inside Glimora become projects automatically.</source>
        <translation>Las carpetas dentro de Glimora se convierten en proyectos automáticamente.</translation>
    </message>
    <message>
        <source>Show Desktop in Finder</source>
        <translation>Mostrar el Escritorio en el gestor de archivos</translation>
    </message>
    <message>
        <source>Disconnect Desktop</source>
        <translation>Desconectar Escritorio</translation>
    </message>
    <message>
        <source>Edit Icon &amp; Color…</source>
        <translation>Editar icono y color…</translation>
    </message>
    <message>
        <source>Delete Project…</source>
        <translation>Eliminar proyecto…</translation>
    </message>
    <message>
        <source>Glimora counts how its features are used, as anonymous daily totals. You can turn this off in Settings → Privacy.</source>
        <translation>Glimora cuenta cómo se usan sus funciones, en totales diarios anónimos. Puedes desactivarlo en Configuración → Privacidad.</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Abrir Configuración</translation>
    </message>
    <message>
        <source>%@ indexed locally</source>
        <translation>%@ en el índice local</translation>
    </message>
    <message>
        <source>%@ in Glimora</source>
        <translation>%@ en Glimora</translation>
    </message>
    <message>
        <source>%@ free on Mac</source>
        <translation>%@ libres en este ordenador</translation>
    </message>
    <message>
        <source>Scanning…</source>
        <translation>Analizando…</translation>
    </message>
    <message>
        <source>Help make Glimora better</source>
        <translation>Ayuda a mejorar Glimora</translation>
    </message>
    <message>
        <source>Share how you use Glimora to help us improve it. Your screenshots, files and personal content stay private.</source>
        <translation>Comparte cómo usas Glimora para ayudarnos a mejorarlo. Tus capturas de pantalla, archivos y contenido personal siguen siendo privados.</translation>
    </message>
    <message>
        <source>Optional. You can change this anytime.</source>
        <translation>Opcional. Puedes cambiarlo cuando quieras.</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Ahora no</translation>
    </message>
    <message>
        <source>Share statistics</source>
        <translation>Compartir estadísticas</translation>
    </message>
    <message numerus="yes">
        <source>%lld items</source>
        <translation>
            <numerusform>%lld elemento</numerusform>
            <numerusform>%lld elementos</numerusform>
        </translation>
    </message>
    <message>
        <source>Glimora</source>
        <translation>Glimora</translation>
    </message>
    <message>
        <source>Example</source>
        <translation>Ejemplo</translation>
    </message>
    <message>
        <source>Your captures, organised</source>
        <translation>Tus capturas, organizadas</translation>
    </message>
    <message>
        <source>The Glimora extension saves screenshots into project folders, and Glimora Pro turns them into a searchable visual library.</source>
        <translation>La extensión de Glimora guarda las capturas de pantalla en carpetas de proyecto, y Glimora Pro las convierte en una biblioteca visual en la que puedes buscar.</translation>
    </message>
    <message>
        <source>Welcome to Glimora Pro</source>
        <translation>Te damos la bienvenida a Glimora Pro</translation>
    </message>
    <message>
        <source>Choose where Glimora lives</source>
        <translation>Elige dónde vive Glimora</translation>
    </message>
    <message>
        <source>Glimora needs one folder to store and organise your captures. You choose which one, usually Downloads / Glimora, where the Chrome extension saves them.</source>
        <translation>Glimora necesita una carpeta para guardar y organizar tus capturas. Tú eliges cuál; normalmente Downloads / Glimora, donde las guarda la extensión de Chrome.</translation>
    </message>
    <message>
        <source>Choose Glimora Folder</source>
        <translation>Elegir carpeta de Glimora</translation>
    </message>
    <message>
        <source>You can change this later in Settings.</source>
        <translation>Puedes cambiarlo más tarde en Configuración.</translation>
    </message>
    <message>
        <source>Available after you choose your Glimora folder.</source>
        <translation>Disponible cuando elijas tu carpeta de Glimora.</translation>
    </message>
    <message>
        <source>Nothing indexed yet</source>
        <translation>Aún no hay nada indexado</translation>
    </message>
    <message>
        <source>Search your captures…</source>
        <translation>Busca en tus capturas…</translation>
    </message>
    <message>
        <source>Your captures deserve better.</source>
        <translation>Tus capturas merecen algo mejor.</translation>
    </message>
    <message>
        <source>Screenshots, references and inspiration shouldn’t disappear into Downloads or Desktop.</source>
        <translation>Las capturas de pantalla, las referencias y la inspiración no deberían perderse en Descargas o en el escritorio.</translation>
    </message>
    <message>
        <source>Everything you capture. One place.</source>
        <translation>Todo lo que capturas. En un solo lugar.</translation>
    </message>
    <message>
        <source>Capture in Chrome, and Glimora keeps everything together so you can find it again in seconds.</source>
        <translation>Captura en Chrome y Glimora lo mantiene todo junto para que lo encuentres en segundos.</translation>
    </message>
    <message>
        <source>Your files stay yours.</source>
        <translation>Tus archivos siguen siendo tuyos.</translation>
    </message>
    <message>
        <source>Your library stays on your Mac. Glimora can’t upload your captures. You choose the folder it works with.</source>
        <translation>Tu biblioteca se queda en tu ordenador. Glimora no puede subir tus capturas. Tú eliges la carpeta con la que trabaja.</translation>
    </message>
    <message numerus="yes">
        <source>Step %lld of %lld</source>
        <translation>
            <numerusform>Paso %lld de %lld</numerusform>
            <numerusform>Paso %lld de %lld</numerusform>
        </translation>
    </message>
    <message>
        <source>Downloads / Glimora</source>
        <translation>Downloads / Glimora</translation>
    </message>
    <message>
        <source>Where the Chrome extension usually saves. Choose it below, or pick another folder.</source>
        <translation>Donde suele guardar la extensión de Chrome. Elígela abajo o escoge otra carpeta.</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Omitir</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message numerus="yes">
        <source>Welcome to Glimora Pro, step %lld of %lld</source>
        <translation>
            <numerusform>Te damos la bienvenida a Glimora Pro, paso %lld de %lld</numerusform>
            <numerusform>Te damos la bienvenida a Glimora Pro, paso %lld de %lld</numerusform>
        </translation>
    </message>
    <message>
        <source>Back to %@ (⌘[)</source>
        <translation>Volver a %@ (Ctrl+[)</translation>
    </message>
    <message>
        <source>No captures</source>
        <translation>No hay capturas</translation>
    </message>
    <message>
        <source>Screenshots saved by the Glimora extension will appear here.</source>
        <translation>Aquí aparecerán las capturas guardadas por la extensión de Glimora.</translation>
    </message>
    <message>
        <source>“%@” is empty</source>
        <translation>“%@” está vacío</translation>
    </message>
    <message>
        <source>Move captures here, or save screenshots from the Glimora extension into this folder.</source>
        <translation>Mueve capturas aquí o guarda en esta carpeta capturas de la extensión de Glimora.</translation>
    </message>
    <message>
        <source>This Collection is empty</source>
        <translation>Esta colección está vacía</translation>
    </message>
    <message>
        <source>Drag captures onto “%@” in the Collections overview, or use Add to Collection in the Inspector.</source>
        <translation>Arrastra capturas a “%@” en la vista de colecciones o usa Añadir a colección en el Inspector.</translation>
    </message>
    <message>
        <source>Everything is in a Project</source>
        <translation>Todo está en un proyecto</translation>
    </message>
    <message>
        <source>Captures that are not in a Project yet show up here, from every source.</source>
        <translation>Aquí aparecen las capturas de cualquier fuente que aún no están en un proyecto.</translation>
    </message>
    <message>
        <source>Nothing to review</source>
        <translation>Nada que revisar</translation>
    </message>
    <message>
        <source>No captures match this filter. Glimora Pro never removes anything for you.</source>
        <translation>Ninguna captura coincide con este filtro. Glimora Pro nunca elimina nada por ti.</translation>
    </message>
    <message>
        <source>Nothing from %@</source>
        <translation>Nada de %@</translation>
    </message>
    <message>
        <source>Captures from this source will appear here.</source>
        <translation>Aquí aparecerán las capturas de esta fuente.</translation>
    </message>
    <message>
        <source>No recent captures</source>
        <translation>No hay capturas recientes</translation>
    </message>
    <message>
        <source>Captures from the last 7 days appear here.</source>
        <translation>Aquí aparecen las capturas de los últimos 7 días.</translation>
    </message>
    <message>
        <source>No favorites yet</source>
        <translation>Aún no hay favoritos</translation>
    </message>
    <message>
        <source>Star a capture to find it here quickly.</source>
        <translation>Marca una captura con una estrella para encontrarla aquí rápidamente.</translation>
    </message>
    <message>
        <source>Indexing your captures…</source>
        <translation>Indexando tus capturas…</translation>
    </message>
    <message>
        <source>No captures yet</source>
        <translation>Aún no hay capturas</translation>
    </message>
    <message>
        <source>No results</source>
        <translation>Sin resultados</translation>
    </message>
    <message>
        <source>No captures match your search.</source>
        <translation>Ninguna captura coincide con tu búsqueda.</translation>
    </message>
    <message>
        <source>Nothing to show</source>
        <translation>Nada que mostrar</translation>
    </message>
    <message>
        <source>No captures match the “%@” filter.</source>
        <translation>Ninguna captura coincide con el filtro “%@”.</translation>
    </message>
    <message>
        <source>All Collections</source>
        <translation>Todas las colecciones</translation>
    </message>
    <message>
        <source>Scan your Desktop for new screenshots. Glimora Pro also checks on its own while this is open.</source>
        <translation>Busca nuevas capturas en tu Escritorio. Glimora Pro también lo comprueba por su cuenta mientras esto está abierto.</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>Ordenar por</translation>
    </message>
    <message>
        <source>New Project</source>
        <translation>Nuevo proyecto</translation>
    </message>
    <message>
        <source>New Collection</source>
        <translation>Nueva colección</translation>
    </message>
    <message>
        <source>New Collection (⌥⌘N)</source>
        <translation>Nueva colección (Ctrl+Alt+N)</translation>
    </message>
    <message>
        <source>Check Again</source>
        <translation>Comprobar de nuevo</translation>
    </message>
    <message>
        <source>Compare your captures again</source>
        <translation>Vuelve a comparar tus capturas</translation>
    </message>
    <message>
        <source>New Rule</source>
        <translation>Nueva regla</translation>
    </message>
    <message>
        <source>Write a new rule</source>
        <translation>Escribe una regla nueva</translation>
    </message>
    <message>
        <source>Looking for screenshots…</source>
        <translation>Buscando capturas de pantalla…</translation>
    </message>
    <message>
        <source>Show Glimora Folder</source>
        <translation>Mostrar carpeta de Glimora</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>Volver a analizar</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Mostrar todo</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Any Time</source>
        <translation>Cualquier fecha</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Forma</translation>
    </message>
    <message>
        <source>Any Shape</source>
        <translation>Cualquier forma</translation>
    </message>
    <message>
        <source>DESKTOP SCREENSHOTS</source>
        <translation>CAPTURAS DEL ESCRITORIO</translation>
    </message>
    <message>
        <source>Organise your Desktop screenshots</source>
        <translation>Organiza las capturas de tu Escritorio</translation>
    </message>
    <message>
        <source>Connect your Desktop and Glimora Pro will find screenshots created by macOS without moving or changing them.</source>
        <translation>Conecta tu Escritorio y Glimora Pro encontrará las capturas de pantalla guardadas allí sin moverlas ni cambiarlas.</translation>
    </message>
    <message>
        <source>Found for you</source>
        <translation>Encontradas para ti</translation>
    </message>
    <message>
        <source>Glimora Pro finds them, whatever they are named.</source>
        <translation>Glimora Pro las encuentra, se llamen como se llamen.</translation>
    </message>
    <message>
        <source>Organised</source>
        <translation>Organizadas</translation>
    </message>
    <message>
        <source>Tag them, add notes and group them in Collections.</source>
        <translation>Etiquétalas, añade notas y agrúpalas en colecciones.</translation>
    </message>
    <message>
        <source>Yours to move</source>
        <translation>Tú decides dónde van</translation>
    </message>
    <message>
        <source>Move them into projects when you are ready.</source>
        <translation>Muévelas a proyectos cuando quieras.</translation>
    </message>
    <message>
        <source>Desktop folder unavailable</source>
        <translation>Carpeta del Escritorio no disponible</translation>
    </message>
    <message>
        <source>Your screenshots are untouched. Glimora Pro has not moved or changed anything.</source>
        <translation>Tus capturas de pantalla están intactas. Glimora Pro no ha movido ni cambiado nada.</translation>
    </message>
    <message>
        <source>Reconnect Desktop</source>
        <translation>Volver a conectar el Escritorio</translation>
    </message>
    <message>
        <source>No Desktop screenshots yet</source>
        <translation>Aún no hay capturas del Escritorio</translation>
    </message>
    <message>
        <source>Screenshots created on your Mac will appear here when Glimora Pro finds them.</source>
        <translation>Las capturas de pantalla guardadas en tu Escritorio aparecerán aquí cuando Glimora Pro las encuentre.</translation>
    </message>
    <message>
        <source>“%@” was not opened because it is not a regular PNG, JPEG or PDF file.</source>
        <translation>«%@» no se ha abierto porque no es un archivo PNG, JPEG o PDF normal.</translation>
    </message>
    <message numerus="yes">
        <source>Add %lld Captures to Collection</source>
        <translation>
            <numerusform>Añadir %lld captura a la colección</numerusform>
            <numerusform>Añadir %lld capturas a la colección</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Remove %lld Captures from Favorites</source>
        <translation>
            <numerusform>Quitar %lld captura de Favoritos</numerusform>
            <numerusform>Quitar %lld capturas de Favoritos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Add %lld Captures to Favorites</source>
        <translation>
            <numerusform>Añadir %lld captura a Favoritos</numerusform>
            <numerusform>Añadir %lld capturas a Favoritos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Add Tag to %lld Captures…</source>
        <translation>
            <numerusform>Añadir etiqueta a %lld captura…</numerusform>
            <numerusform>Añadir etiqueta a %lld capturas…</numerusform>
        </translation>
    </message>
    <message>
        <source>Add Tag…</source>
        <translation>Añadir etiqueta…</translation>
    </message>
    <message numerus="yes">
        <source>Remove %lld Captures from Collection</source>
        <translation>
            <numerusform>Quitar %lld captura de la colección</numerusform>
            <numerusform>Quitar %lld capturas de la colección</numerusform>
        </translation>
    </message>
    <message>
        <source>Remove from Collection</source>
        <translation>Quitar de la colección</translation>
    </message>
    <message>
        <source>Copy File Path</source>
        <translation>Copiar ruta del archivo</translation>
    </message>
    <message numerus="yes">
        <source>Move %lld Captures to Trash…</source>
        <translation>
            <numerusform>Mover %lld captura a la papelera…</numerusform>
            <numerusform>Mover %lld capturas a la papelera…</numerusform>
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
        <translation>Más acciones</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>Favorito</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Proyecto</translation>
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
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Captured</source>
        <translation>Capturada</translation>
    </message>
    <message>
        <source>Glimora Folder (No Project)</source>
        <translation>Carpeta Glimora (sin proyecto)</translation>
    </message>
    <message numerus="yes">
        <source>Move %lld Captures to Project</source>
        <translation>
            <numerusform>Mover %lld captura a un proyecto</numerusform>
            <numerusform>Mover %lld capturas a un proyecto</numerusform>
        </translation>
    </message>
    <message>
        <source>Build your own library</source>
        <translation>Crea tu propia biblioteca</translation>
    </message>
    <message>
        <source>Collections let you organise captures around anything you want, without moving the original files.</source>
        <translation>Las colecciones te permiten organizar capturas en torno a lo que quieras, sin mover los archivos originales.</translation>
    </message>
    <message>
        <source>Collect</source>
        <translation>Reúne</translation>
    </message>
    <message>
        <source>Group screenshots around projects, ideas or inspiration.</source>
        <translation>Agrupa capturas de pantalla por proyectos, ideas o inspiración.</translation>
    </message>
    <message>
        <source>Mix</source>
        <translation>Combina</translation>
    </message>
    <message>
        <source>The same capture can live in more than one Collection.</source>
        <translation>Una misma captura puede estar en más de una colección.</translation>
    </message>
    <message>
        <source>Organise your way</source>
        <translation>Organiza a tu manera</translation>
    </message>
    <message>
        <source>Drag captures into Collections or add several at once.</source>
        <translation>Arrastra capturas a las colecciones o añade varias a la vez.</translation>
    </message>
    <message>
        <source>Create your first Collection</source>
        <translation>Crear tu primera colección</translation>
    </message>
    <message>
        <source>Organise captures into Projects</source>
        <translation>Organiza tus capturas en proyectos</translation>
    </message>
    <message>
        <source>Projects are folders inside your Glimora folder. Create one here or add a folder in Finder and Glimora keeps everything in sync.</source>
        <translation>Los proyectos son carpetas de tu carpeta de Glimora. Créalos aquí o en el gestor de archivos: Glimora lo sincroniza todo.</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Crea</translation>
    </message>
    <message>
        <source>Create a Project and Glimora creates the folder for you.</source>
        <translation>Crea un proyecto y Glimora creará la carpeta por ti.</translation>
    </message>
    <message>
        <source>Stay in sync</source>
        <translation>Siempre sincronizado</translation>
    </message>
    <message>
        <source>Folders inside Glimora automatically become Projects.</source>
        <translation>Cada carpeta de Glimora se convierte en un proyecto.</translation>
    </message>
    <message>
        <source>Move naturally</source>
        <translation>Mueve con naturalidad</translation>
    </message>
    <message>
        <source>Drag captures between Projects and the original files move with them.</source>
        <translation>Arrastra capturas entre proyectos: los archivos originales las acompañan.</translation>
    </message>
    <message>
        <source>Create your first Project</source>
        <translation>Crear tu primer proyecto</translation>
    </message>
    <message numerus="yes">
        <source>%lld copies changed after the duplicate check and were not moved to the Trash.</source>
        <translation>
            <numerusform>%lld copia cambió después de la comprobación de duplicados y no se movió a la papelera.</numerusform>
            <numerusform>%lld copias cambiaron después de la comprobación de duplicados y no se movieron a la papelera.</numerusform>
        </translation>
    </message>
    <message>
        <source>Other options for this group</source>
        <translation>Otras opciones para este grupo</translation>
    </message>
    <message numerus="yes">
        <source>Move %lld Extras to Trash</source>
        <translation>
            <numerusform>Mover %lld copia sobrante a la papelera</numerusform>
            <numerusform>Mover %lld copias sobrantes a la papelera</numerusform>
        </translation>
    </message>
    <message>
        <source>Move Extra to Trash</source>
        <translation>Mover la copia sobrante a la papelera</translation>
    </message>
    <message numerus="yes">
        <source>%lld identical copies</source>
        <translation>
            <numerusform>%lld copia idéntica</numerusform>
            <numerusform>%lld copias idénticas</numerusform>
        </translation>
    </message>
    <message>
        <source>%@ each</source>
        <translation>%@ cada una</translation>
    </message>
    <message>
        <source>%@ could be freed</source>
        <translation>Se podrían liberar %@</translation>
    </message>
    <message>
        <source>Reveal</source>
        <translation>Mostrar en carpeta</translation>
    </message>
    <message>
        <source>Keep This</source>
        <translation>Conservar esta</translation>
    </message>
    <message>
        <source>Keeping</source>
        <translation>Se conserva</translation>
    </message>
    <message>
        <source>Move All to Trash…</source>
        <translation>Mover todas a la papelera…</translation>
    </message>
    <message>
        <source>Move All to Trash</source>
        <translation>Mover todas a la papelera</translation>
    </message>
    <message numerus="yes">
        <source>Move all %lld copies to the Trash?</source>
        <translation>
            <numerusform>¿Mover la %lld copia a la papelera?</numerusform>
            <numerusform>¿Mover las %lld copias a la papelera?</numerusform>
        </translation>
    </message>
    <message>
        <source>This removes every copy of this capture, leaving none. They go to the Trash in Finder, so you can put them back from there.</source>
        <translation>Esto elimina todas las copias de esta captura y no deja ninguna. Van a la papelera, así que puedes recuperarlas desde allí con tu gestor de archivos.</translation>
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
        <translation>Mover a…</translation>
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
        <translation>Detalles</translation>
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
        <translation>%@ capturas seleccionadas</translation>
    </message>
    <message>
        <source>Clear Selection</source>
        <translation>Borrar selección</translation>
    </message>
    <message>
        <source>Add notes…</source>
        <translation>Añadir notas…</translation>
    </message>
    <message>
        <source>Double-click to open</source>
        <translation>Haz doble clic para abrir</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Conservar</translation>
    </message>
    <message>
        <source>Comparing your captures…</source>
        <translation>Comparando tus capturas…</translation>
    </message>
    <message>
        <source>No duplicates found</source>
        <translation>No se encontraron duplicados</translation>
    </message>
    <message>
        <source>Glimora Pro compares the files themselves, so only exact copies count. Two captures of the same page are not duplicates.</source>
        <translation>Glimora Pro compara los propios archivos, así que solo cuentan las copias exactas. Dos capturas de la misma página no son duplicados.</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Cuando</translation>
    </message>
    <message>
        <source>Any time</source>
        <translation>Cualquier fecha</translation>
    </message>
    <message>
        <source>Show only captures from this period</source>
        <translation>Mostrar solo las capturas de este período</translation>
    </message>
    <message>
        <source>Any shape</source>
        <translation>Cualquier forma</translation>
    </message>
    <message>
        <source>Show only captures with this orientation</source>
        <translation>Mostrar solo las capturas con esta orientación</translation>
    </message>
    <message>
        <source>No sources yet</source>
        <translation>Aún no hay orígenes</translation>
    </message>
    <message>
        <source>When Glimora Pro knows where a capture came from, it appears here grouped by website.</source>
        <translation>Cuando Glimora Pro sabe de dónde viene una captura, aparece aquí agrupada por sitio web.</translation>
    </message>
    <message>
        <source>No sources match your search.</source>
        <translation>Ningún origen coincide con tu búsqueda.</translation>
    </message>
    <message>
        <source>Preview of %@</source>
        <translation>Previsualización de %@</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Origen</translation>
    </message>
    <message>
        <source>Source URL</source>
        <translation>URL de origen</translation>
    </message>
    <message>
        <source>Viewport</source>
        <translation>Ventana gráfica</translation>
    </message>
    <message>
        <source>Open in browser</source>
        <translation>Abrir en el navegador</translation>
    </message>
    <message>
        <source>Open source URL in browser</source>
        <translation>Abrir la URL de origen en el navegador</translation>
    </message>
    <message>
        <source>Remove tag %@</source>
        <translation>Eliminar etiqueta %@</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Etiquetas</translation>
    </message>
    <message>
        <source>Add tag</source>
        <translation>Añadir etiqueta</translation>
    </message>
    <message>
        <source>Type a tag and press Return</source>
        <translation>Escribe una etiqueta y pulsa Intro</translation>
    </message>
    <message>
        <source>No Capture Selected</source>
        <translation>Ninguna captura seleccionada</translation>
    </message>
    <message>
        <source>Select a capture to see a larger preview and its details.</source>
        <translation>Selecciona una captura para ver una previsualización más grande y sus detalles.</translation>
    </message>
    <message>
        <source>Glimora Pro files new captures for you. Rules never delete anything.</source>
        <translation>Glimora Pro organiza las capturas nuevas por ti. Las reglas nunca eliminan nada.</translation>
    </message>
    <message>
        <source>Then</source>
        <translation>Entonces</translation>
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
        <translation>inspiración</translation>
    </message>
    <message>
        <source>No Projects yet</source>
        <translation>Aún no hay proyectos</translation>
    </message>
    <message>
        <source>No Collections yet</source>
        <translation>Aún no hay colecciones</translation>
    </message>
    <message>
        <source>When %@, %@.</source>
        <translation>Cuando %@, %@.</translation>
    </message>
    <message>
        <source>New rule</source>
        <translation>Nueva regla</translation>
    </message>
    <message>
        <source>Edit rule</source>
        <translation>Editar regla</translation>
    </message>
    <message>
        <source>Create Rule</source>
        <translation>Crear regla</translation>
    </message>
    <message>
        <source>Save Rule</source>
        <translation>Guardar regla</translation>
    </message>
    <message>
        <source>Checking existing captures…</source>
        <translation>Comprobando las capturas existentes…</translation>
    </message>
    <message>
        <source>Future only</source>
        <translation>Solo futuras</translation>
    </message>
    <message>
        <source>Existing + future</source>
        <translation>Existentes + futuras</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>When %@</source>
        <translation>Cuando %@</translation>
    </message>
    <message>
        <source>Turn this rule off</source>
        <translation>Desactivar esta regla</translation>
    </message>
    <message>
        <source>Turn this rule on</source>
        <translation>Activar esta regla</translation>
    </message>
    <message>
        <source>Delete Rule</source>
        <translation>Eliminar regla</translation>
    </message>
    <message>
        <source>Only the rule is deleted. Captures it has already filed stay where they are.</source>
        <translation>Solo se elimina la regla. Las capturas que ya ha organizado se quedan donde están.</translation>
    </message>
    <message>
        <source>Existing and future captures</source>
        <translation>Capturas existentes y futuras</translation>
    </message>
    <message>
        <source>Apply this rule to the %@ already in your library, and to future captures that match.</source>
        <translation>Aplicar esta regla a las %@ que ya hay en tu biblioteca y a las capturas futuras que coincidan.</translation>
    </message>
    <message numerus="yes">
        <source>%lld matching captures</source>
        <translation>
            <numerusform>%lld captura que coincide</numerusform>
            <numerusform>%lld capturas que coinciden</numerusform>
        </translation>
    </message>
    <message>
        <source>Future captures only</source>
        <translation>Solo capturas futuras</translation>
    </message>
    <message>
        <source>Leave your existing library unchanged. Apply this rule only to new captures that match from now on.</source>
        <translation>Tu biblioteca actual no cambia. Esta regla solo se aplica a las capturas nuevas que coincidan a partir de ahora.</translation>
    </message>
    <message>
        <source>Apply this rule?</source>
        <translation>¿Aplicar esta regla?</translation>
    </message>
    <message>
        <source>This rule matches %@.</source>
        <translation>Esta regla coincide con %@.</translation>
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
        <translation>Aún no hay reglas</translation>
    </message>
    <message>
        <source>A rule tidies new captures for you: when something is true about a capture, Glimora Pro files it. Rules never delete anything.</source>
        <translation>Una regla ordena por ti las capturas nuevas: cuando algo se cumple en una captura, Glimora Pro la organiza. Las reglas nunca eliminan nada.</translation>
    </message>
    <message>
        <source>Create a Rule</source>
        <translation>Crear una regla</translation>
    </message>
    <message>
        <source>No Collections yet.</source>
        <translation>Aún no hay colecciones.</translation>
    </message>
    <message numerus="yes">
        <source>Add %lld captures to</source>
        <translation>
            <numerusform>Añadir %lld captura a</numerusform>
            <numerusform>Añadir %lld capturas a</numerusform>
        </translation>
    </message>
    <message>
        <source>Open “%@”</source>
        <translation>Abrir “%@”</translation>
    </message>
    <message>
        <source>Remove from “%@”</source>
        <translation>Quitar de “%@”</translation>
    </message>
    <message>
        <source>Remove from %@</source>
        <translation>Quitar de %@</translation>
    </message>
    <message>
        <source>Collection Name</source>
        <translation>Nombre de la colección</translation>
    </message>
    <message>
        <source>e.g. Website Inspiration</source>
        <translation>p. ej., Inspiración web</translation>
    </message>
    <message>
        <source>No Collections match your search.</source>
        <translation>Ninguna colección coincide con tu búsqueda.</translation>
    </message>
    <message>
        <source>Delete Collection…</source>
        <translation>Eliminar colección…</translation>
    </message>
    <message>
        <source>Keep captures</source>
        <translation>Conservar las capturas</translation>
    </message>
    <message>
        <source>Move all captures back to your main Glimora folder. They will appear under Unorganised in Glimora Pro.</source>
        <translation>Todas las capturas vuelven a tu carpeta principal de Glimora. Aparecerán en Sin organizar en Glimora Pro.</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Destino</translation>
    </message>
    <message>
        <source>Delete captures too</source>
        <translation>Eliminar también las capturas</translation>
    </message>
    <message>
        <source>Delete this project and all captures inside it.</source>
        <translation>Elimina este proyecto y todas las capturas que contiene.</translation>
    </message>
    <message>
        <source>Moved to</source>
        <translation>Se mueven a</translation>
    </message>
    <message>
        <source>Trash, recoverable in Finder</source>
        <translation>Papelera, recuperable desde el gestor de archivos</translation>
    </message>
    <message>
        <source>Choose what should happen to the %@ inside “%@”.</source>
        <translation>Elige qué hacer con las %@ de “%@”.</translation>
    </message>
    <message>
        <source>“%@” also contains %@ Glimora doesn&apos;t manage. Those are never touched, so the folder itself stays until you remove them.</source>
        <translation>“%@” también contiene %@ que Glimora no gestiona. Nunca se tocan, así que la carpeta se queda hasta que los quites.</translation>
    </message>
    <message>
        <source>Project Name</source>
        <translation>Nombre del proyecto</translation>
    </message>
    <message>
        <source>e.g. Client Work</source>
        <translation>p. ej., Trabajo de clientes</translation>
    </message>
    <message>
        <source>No Projects match your search.</source>
        <translation>Ningún proyecto coincide con tu búsqueda.</translation>
    </message>
    <message>
        <source>No Projects match this filter.</source>
        <translation>Ningún proyecto coincide con este filtro.</translation>
    </message>
    <message>
        <source>Moving captures to the Trash… %@ of %@</source>
        <translation>Moviendo capturas a la Papelera… %@ de %@</translation>
    </message>
    <message>
        <source>Moving captures to your Glimora folder… %@ of %@</source>
        <translation>Moviendo capturas a tu carpeta de Glimora… %@ de %@</translation>
    </message>
    <message>
        <source>“%@” is still being deleted. You can delete this project once that has finished.</source>
        <translation>“%@” todavía se está eliminando. Podrás eliminar este proyecto cuando termine.</translation>
    </message>
    <message>
        <source>“%@” could not be opened: no application answered.</source>
        <translation>No se pudo abrir «%@»: ninguna aplicación respondió.</translation>
    </message>
    <message>
        <source>“%@” could not be revealed in Finder: no file manager answered.</source>
        <translation>No se pudo mostrar «%@» en el gestor de archivos: ningún gestor de archivos respondió.</translation>
    </message>
    <message numerus="yes">
        <source>Open %lld captures?</source>
        <translation>
            <numerusform>¿Abrir %lld captura?</numerusform>
            <numerusform>¿Abrir %lld capturas?</numerusform>
        </translation>
    </message>
    <message>
        <source>Each one opens in its own window of its default application.</source>
        <translation>Cada una se abre en su propia ventana de su aplicación predeterminada.</translation>
    </message>
    <message>
        <source>Please enter a name.</source>
        <translation>Introduce un nombre.</translation>
    </message>
    <message>
        <source>Please enter a name without line breaks, control characters or invisible formatting characters.</source>
        <translation>Introduce un nombre sin saltos de línea, caracteres de control ni caracteres de formato invisibles.</translation>
    </message>
    <message>
        <source>This name is too long. Please enter a shorter name.</source>
        <translation>Este nombre es demasiado largo. Introduce un nombre más corto.</translation>
    </message>
    <message>
        <source>Please enter a name that doesn’t start with “.”.</source>
        <translation>Introduce un nombre que no empiece por «.».</translation>
    </message>
    <message>
        <source>Notes can hold up to %@ characters. The rest was left out.</source>
        <translation>Las notas admiten hasta %@ caracteres. El resto se ha omitido.</translation>
    </message>
    <message>
        <source>Tags can hold up to %@ characters. The rest was left out.</source>
        <translation>Las etiquetas admiten hasta %@ caracteres. El resto se ha omitido.</translation>
    </message>
    <message>
        <source>Your library could not be read</source>
        <translation>No se pudo leer tu biblioteca</translation>
    </message>
    <message>
        <source>Glimora Pro could not finish scanning your library folder. Your files are untouched.</source>
        <translation>Glimora Pro no pudo terminar de escanear la carpeta de tu biblioteca. Tus archivos están intactos.</translation>
    </message>
    <message>
        <source>Moving captures… %@ of %@</source>
        <translation>Moviendo capturas… %@ de %@</translation>
    </message>
    <message>
        <source>“%@” was deleted before the captures could be moved into it.</source>
        <translation>«%@» se eliminó antes de que se pudieran mover las capturas a él.</translation>
    </message>
    <message>
        <source>Captures are still being moved. You can delete this project once that has finished.</source>
        <translation>Todavía se están moviendo capturas. Podrás eliminar este proyecto cuando termine.</translation>
    </message>
    <message numerus="yes">
        <source>Glimora Pro was closed while it moved captures into “%@”: %lld of %lld were moved, and the others stayed where they were.</source>
        <translation>
            <numerusform>Glimora Pro se cerró mientras movía capturas a «%@»: se movió %lld de %lld, y las demás se quedaron donde estaban.</numerusform>
            <numerusform>Glimora Pro se cerró mientras movía capturas a «%@»: se movieron %lld de %lld, y las demás se quedaron donde estaban.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Glimora Pro was closed while the rule “%@” moved captures into “%@”: %lld of %lld were moved. The rule moves the others now.</source>
        <translation>
            <numerusform>Glimora Pro se cerró mientras la regla «%@» movía capturas a «%@»: se movió %lld de %lld. La regla mueve las demás ahora.</numerusform>
            <numerusform>Glimora Pro se cerró mientras la regla «%@» movía capturas a «%@»: se movieron %lld de %lld. La regla mueve las demás ahora.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Glimora Pro was closed while it moved captures to the Trash: %lld of %lld were moved, and the others stayed where they were.</source>
        <translation>
            <numerusform>Glimora Pro se cerró mientras movía capturas a la papelera: se movió %lld de %lld, y las demás se quedaron donde estaban.</numerusform>
            <numerusform>Glimora Pro se cerró mientras movía capturas a la papelera: se movieron %lld de %lld, y las demás se quedaron donde estaban.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Glimora Pro was closed while it deleted the project “%@”: %lld of %lld captures were moved out of it, and the project kept the others.</source>
        <translation>
            <numerusform>Glimora Pro se cerró mientras eliminaba el proyecto «%@»: se sacó %lld de %lld capturas, y el proyecto conservó las demás.</numerusform>
            <numerusform>Glimora Pro se cerró mientras eliminaba el proyecto «%@»: se sacaron %lld de %lld capturas, y el proyecto conservó las demás.</numerusform>
        </translation>
    </message>
    <message>
        <source>Glimora Pro could not note which files it is about to move, so it moved none. The disk is full: free some space on the disk of Glimora Pro&apos;s data folder (%@) and try again.</source>
        <translation>Glimora Pro no pudo anotar qué archivos va a mover, así que no movió ninguno. El disco está lleno: libera algo de espacio en el disco de la carpeta de datos de Glimora Pro (%@) y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>Glimora Pro could not note which files it is about to move, so it moved none. Glimora Pro&apos;s data folder (%@), or a folder in it, is read-only or cannot be written: check their permissions.</source>
        <translation>Glimora Pro no pudo anotar qué archivos va a mover, así que no movió ninguno. La carpeta de datos de Glimora Pro (%@), o una carpeta dentro de ella, es de solo lectura o no se puede escribir en ella: revisa sus permisos.</translation>
    </message>
    <message>
        <source>Glimora Pro could not note which files it is about to move, so it moved none. A link or a folder of another user is in Glimora Pro&apos;s data folder (%@) in place of a folder of Glimora Pro&apos;s own: move it away and try again.</source>
        <translation>Glimora Pro no pudo anotar qué archivos va a mover, así que no movió ninguno. En la carpeta de datos de Glimora Pro (%@) hay un enlace o una carpeta de otro usuario en lugar de una carpeta propia de Glimora Pro: quítalo de ahí y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>TimePickerWhen</source>
        <translation>Cuándo</translation>
    </message>
    <message>
        <source>Glimora Pro could not save your rules (%@), so it moved no captures. Free some space or check the permissions of Glimora Pro&apos;s data folder, then save the rule again.</source>
        <translation>Glimora Pro no pudo guardar tus reglas (%@), así que no movió ninguna captura. Libera espacio o revisa los permisos de la carpeta de datos de Glimora Pro y vuelve a guardar la regla.</translation>
    </message>
    <message>
        <source>Your changes could not be saved to “%@”: %@</source>
        <translation>No se han podido guardar tus cambios en “%@”: %@</translation>
    </message>
    <message>
        <source>They are kept while Glimora Pro is open, and saving is tried again with your next change and when you quit.</source>
        <translation>Se conservan mientras Glimora Pro siga abierto, y se intentará guardarlos de nuevo con tu próximo cambio y al salir.</translation>
    </message>
    <message>
        <source>Your latest changes could not be saved to “%@” before quitting: %@</source>
        <translation>No se han podido guardar tus últimos cambios en “%@” antes de salir: %@</translation>
    </message>
    <message>
        <source>The changes that could not be saved are lost.</source>
        <translation>Los cambios que no se han podido guardar se pierden.</translation>
    </message>
</context>
</TS>
