<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>Glimora</name>
    <message>
        <source>System / Default</source>
        <translation>System / Default</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Dark</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Light</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>Zero</translation>
    </message>
    <message>
        <source>Just now</source>
        <translation>Just now</translation>
    </message>
    <message>
        <source>All</source>
        <translation>All</translation>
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
        <translation>Selected Areas</translation>
    </message>
    <message>
        <source>Selected Area</source>
        <translation>Selected Area</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Landscape</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Square</translation>
    </message>
    <message>
        <source>Very tall</source>
        <translation>Very tall</translation>
    </message>
    <message>
        <source>Very wide</source>
        <translation>Very wide</translation>
    </message>
    <message>
        <source>Newest</source>
        <translation>Newest</translation>
    </message>
    <message>
        <source>Oldest</source>
        <translation>Oldest</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>File Size</translation>
    </message>
    <message>
        <source>Last Viewed</source>
        <translation>Last Viewed</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Phone</translation>
    </message>
    <message>
        <source>Tablet</source>
        <translation>Tablet</translation>
    </message>
    <message>
        <source>Older than 30 days</source>
        <translation>Older than 30 days</translation>
    </message>
    <message>
        <source>Older than 90 days</source>
        <translation>Older than 90 days</translation>
    </message>
    <message>
        <source>Large files</source>
        <translation>Large files</translation>
    </message>
    <message>
        <source>Recently added</source>
        <translation>Recently added</translation>
    </message>
    <message>
        <source>Shopping Bag</source>
        <translation>Shopping Bag</translation>
    </message>
    <message>
        <source>Game Controller</source>
        <translation>Game Controller</translation>
    </message>
    <message>
        <source>Show as Large Grid</source>
        <translation>Show as Large Grid</translation>
    </message>
    <message>
        <source>Show as Grid</source>
        <translation>Show as Grid</translation>
    </message>
    <message>
        <source>Show as List</source>
        <translation>Show as List</translation>
    </message>
    <message>
        <source>With Captures</source>
        <translation>With Captures</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Empty</translation>
    </message>
    <message>
        <source>Recently Active</source>
        <translation>Recently Active</translation>
    </message>
    <message>
        <source>Most Captures</source>
        <translation>Most Captures</translation>
    </message>
    <message>
        <source>Least Captures</source>
        <translation>Least Captures</translation>
    </message>
    <message>
        <source>Unorganised</source>
        <translation>Unorganised</translation>
    </message>
    <message>
        <source>Duplicates</source>
        <translation>Duplicates</translation>
    </message>
    <message>
        <source>Cleanup</source>
        <translation>Cleanup</translation>
    </message>
    <message>
        <source>Sources</source>
        <translation>Sources</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Rules</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Today</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Yesterday</translation>
    </message>
    <message>
        <source>This Week</source>
        <translation>This Week</translation>
    </message>
    <message>
        <source>This Month</source>
        <translation>This Month</translation>
    </message>
    <message>
        <source>Older</source>
        <translation>Older</translation>
    </message>
    <message>
        <source>“%@” couldn’t be renamed.</source>
        <translation>“%@” couldn’t be renamed.</translation>
    </message>
    <message>
        <source>“%@” couldn’t be moved.</source>
        <translation>“%@” couldn’t be moved.</translation>
    </message>
    <message>
        <source>The folder “%@” couldn’t be created.</source>
        <translation>The folder “%@” couldn’t be created.</translation>
    </message>
    <message>
        <source>“%@” couldn’t be moved to the Trash.</source>
        <translation>“%@” couldn’t be moved to the Trash.</translation>
    </message>
    <message>
        <source>The folder “%@” can’t be found. It may have been moved, renamed or deleted.</source>
        <translation>The folder “%@” can’t be found. It may have been moved, renamed or deleted.</translation>
    </message>
    <message>
        <source>“%@” is not a folder.</source>
        <translation>“%@” is not a folder.</translation>
    </message>
    <message>
        <source>Glimora Pro doesn’t have permission to read “%@”.</source>
        <translation>Glimora Pro doesn’t have permission to read “%@”.</translation>
    </message>
    <message>
        <source>Move to Project</source>
        <translation>Move to Project</translation>
    </message>
    <message>
        <source>Add to Collection</source>
        <translation>Add to Collection</translation>
    </message>
    <message>
        <source>Add Tag</source>
        <translation>Add Tag</translation>
    </message>
    <message>
        <source>Favourite</source>
        <translation>Favourite</translation>
    </message>
    <message>
        <source>source domain is %@</source>
        <translation>source domain is %@</translation>
    </message>
    <message>
        <source>source domain contains %@</source>
        <translation>source domain contains %@</translation>
    </message>
    <message>
        <source>source is Desktop Screenshots</source>
        <translation>source is Desktop Screenshots</translation>
    </message>
    <message>
        <source>file format is %@</source>
        <translation>file format is %@</translation>
    </message>
    <message>
        <source>orientation is %@</source>
        <translation>orientation is %@</translation>
    </message>
    <message numerus="yes">
        <source>file size is greater than %lld MB</source>
        <translation>
            <numerusform>file size is greater than %lld MB</numerusform>
            <numerusform>file size is greater than %lld MB</numerusform>
        </translation>
    </message>
    <message>
        <source>Source domain is</source>
        <translation>Source domain is</translation>
    </message>
    <message>
        <source>Source domain contains</source>
        <translation>Source domain contains</translation>
    </message>
    <message>
        <source>Source is Desktop Screenshots</source>
        <translation>Source is Desktop Screenshots</translation>
    </message>
    <message>
        <source>File format is</source>
        <translation>File format is</translation>
    </message>
    <message>
        <source>Orientation is</source>
        <translation>Orientation is</translation>
    </message>
    <message>
        <source>File size is greater than</source>
        <translation>File size is greater than</translation>
    </message>
    <message>
        <source>DesktopFolder</source>
        <translation>Desktop</translation>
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
        <translation>Choose your Glimora folder</translation>
    </message>
    <message>
        <source>Select the folder where the Glimora extension saves your screenshots.</source>
        <translation>Select the folder where the Glimora extension saves your screenshots.</translation>
    </message>
    <message>
        <source>Use This Folder</source>
        <translation>Use This Folder</translation>
    </message>
    <message>
        <source>Desktop Screenshots</source>
        <translation>Desktop Screenshots</translation>
    </message>
    <message>
        <source>Unknown source</source>
        <translation>Unknown source</translation>
    </message>
    <message>
        <source>Choose your Desktop folder</source>
        <translation>Choose your Desktop folder</translation>
    </message>
    <message>
        <source>Select your Desktop so Glimora Pro can find the screenshots in it. Your files are not moved or changed.</source>
        <translation>Select your Desktop so Glimora Pro can find the screenshots in it. Your files are not moved or changed.</translation>
    </message>
    <message>
        <source>Connect Desktop</source>
        <translation>Connect Desktop</translation>
    </message>
    <message numerus="yes">
        <source>%lld new screenshots</source>
        <translation>
            <numerusform>%lld new screenshot</numerusform>
            <numerusform>%lld new screenshots</numerusform>
        </translation>
    </message>
    <message>
        <source>Everything is up to date</source>
        <translation>Everything is up to date</translation>
    </message>
    <message>
        <source>The folder “%@” is a link or lies outside your Glimora folder.</source>
        <translation>The folder “%@” is a link or lies outside your Glimora folder.</translation>
    </message>
    <message>
        <source>Choose a Glimora folder first.</source>
        <translation>Choose a Glimora folder first.</translation>
    </message>
    <message>
        <source>%@ moved to your Glimora folder.</source>
        <translation>%@ moved to your Glimora folder.</translation>
    </message>
    <message>
        <source>%@ moved to the Trash.</source>
        <translation>%@ moved to the Trash.</translation>
    </message>
    <message numerus="yes">
        <source>%lld files</source>
        <translation>
            <numerusform>%lld file</numerusform>
            <numerusform>%lld files</numerusform>
        </translation>
    </message>
    <message>
        <source>Glimora folder</source>
        <translation>Glimora folder</translation>
    </message>
    <message>
        <source>All Captures</source>
        <translation>All Captures</translation>
    </message>
    <message>
        <source>Recents</source>
        <translation>Recents</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favorites</translation>
    </message>
    <message>
        <source>Projects</source>
        <translation>Projects</translation>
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
        <translation>Smart</translation>
    </message>
    <message>
        <source>Every screenshot and PDF in your Glimora folder.</source>
        <translation>Every screenshot and PDF in your Glimora folder.</translation>
    </message>
    <message>
        <source>Captures from the last 7 days.</source>
        <translation>Captures from the last 7 days.</translation>
    </message>
    <message>
        <source>Captures you’ve starred.</source>
        <translation>Captures you’ve starred.</translation>
    </message>
    <message numerus="yes">
        <source>%lld Projects</source>
        <translation>
            <numerusform>%lld Project</numerusform>
            <numerusform>%lld Projects</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%lld Collections</source>
        <translation>
            <numerusform>%lld Collection</numerusform>
            <numerusform>%lld Collections</numerusform>
        </translation>
    </message>
    <message>
        <source>Captures in the “%@” folder.</source>
        <translation>Captures in the “%@” folder.</translation>
    </message>
    <message>
        <source>Screenshots on your Desktop, indexed where they are. Nothing has been moved.</source>
        <translation>Screenshots on your Desktop, indexed where they are. Nothing has been moved.</translation>
    </message>
    <message>
        <source>Glimora Pro can no longer open this folder.</source>
        <translation>Glimora Pro can no longer open this folder.</translation>
    </message>
    <message>
        <source>Connect your Desktop to find screenshots macOS saved there.</source>
        <translation>Connect your Desktop to find the screenshots saved there.</translation>
    </message>
    <message>
        <source>Captures that are not in a Project yet, from every source.</source>
        <translation>Captures that are not in a Project yet, from every source.</translation>
    </message>
    <message>
        <source>Captures whose files are exactly the same, byte for byte.</source>
        <translation>Captures whose files are exactly the same, byte for byte.</translation>
    </message>
    <message>
        <source>Captures worth a second look. Nothing here is removed for you.</source>
        <translation>Captures worth a second look. Nothing here is removed for you.</translation>
    </message>
    <message>
        <source>Where your captures came from.</source>
        <translation>Where your captures came from.</translation>
    </message>
    <message>
        <source>Tidying you asked Glimora to do for you.</source>
        <translation>Tidying you asked Glimora to do for you.</translation>
    </message>
    <message>
        <source>Screenshots found on your connected Desktop.</source>
        <translation>Screenshots found on your connected Desktop.</translation>
    </message>
    <message>
        <source>Captures with nothing recorded about where they came from.</source>
        <translation>Captures with nothing recorded about where they came from.</translation>
    </message>
    <message>
        <source>Captures from %@.</source>
        <translation>Captures from %@.</translation>
    </message>
    <message>
        <source>Glimora Pro</source>
        <translation>Glimora Pro</translation>
    </message>
    <message>
        <source>Pro</source>
        <translation>Pro</translation>
    </message>
    <message numerus="yes">
        <source>%@, %lld captures</source>
        <translation>
            <numerusform>%@, %lld capture</numerusform>
            <numerusform>%@, %lld captures</numerusform>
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
        <source>%@, %@</source>
        <translation>%@, %@</translation>
    </message>
    <message>
        <source>No matching captures</source>
        <translation>No matching captures</translation>
    </message>
    <message>
        <source>Moved %@</source>
        <translation>Moved %@</translation>
    </message>
    <message>
        <source>Added %@ to the Collection</source>
        <translation>Added %@ to the Collection</translation>
    </message>
    <message>
        <source>Added tag to %@</source>
        <translation>Added tag to %@</translation>
    </message>
    <message>
        <source>Added %@ to Favorites</source>
        <translation>Added %@ to Favorites</translation>
    </message>
    <message>
        <source>Glimora Pro could not finish reading your library, so it cannot tell how many captures this rule matches. Try again once your library has loaded.</source>
        <translation>Glimora Pro could not finish reading your library, so it cannot tell how many captures this rule matches. Try again once your library has loaded.</translation>
    </message>
    <message>
        <source>Glimora Pro cannot read your Desktop at the moment, so it cannot tell how many screenshots this rule matches. Reconnect your Desktop and try again.</source>
        <translation>Glimora Pro cannot read your Desktop at the moment, so it cannot tell how many screenshots this rule matches. Reconnect your Desktop and try again.</translation>
    </message>
    <message>
        <source>“%@” could not be moved to “%@”: %@</source>
        <translation>“%@” could not be moved to “%@”: %@</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Preview: %@</source>
        <translation>Preview: %@</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>Icon</translation>
    </message>
    <message>
        <source>Search captures, projects or tags</source>
        <translation>Search captures, projects or tags</translation>
    </message>
    <message>
        <source>Search captures</source>
        <translation>Search captures</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>Clear search</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Dismiss</translation>
    </message>
    <message>
        <source>Dismiss tip</source>
        <translation>Dismiss tip</translation>
    </message>
    <message>
        <source>Smart tools</source>
        <translation>Smart tools</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Actions</translation>
    </message>
    <message>
        <source>%@ file</source>
        <translation>%@ file</translation>
    </message>
    <message>
        <source>No preview</source>
        <translation>No preview</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Library</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Capture</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Privacy</translation>
    </message>
    <message>
        <source>Anonymous usage totals</source>
        <translation>Anonymous usage totals</translation>
    </message>
    <message>
        <source>Daily totals of which features are used. Your screenshots, files and personal content stay private.</source>
        <translation>Daily totals of which features are used. Your screenshots, files and personal content stay private.</translation>
    </message>
    <message>
        <source>Share usage statistics</source>
        <translation>Share usage statistics</translation>
    </message>
    <message>
        <source>Helps us see how Glimora is used over time. These statistics carry a random identifier of this installation.</source>
        <translation>Helps us see how Glimora is used over time. These statistics carry a random identifier of this installation.</translation>
    </message>
    <message>
        <source>What’s shared?</source>
        <translation>What’s shared?</translation>
    </message>
    <message>
        <source>Glimora Pro %@ is available</source>
        <translation>Glimora Pro %@ is available</translation>
    </message>
    <message>
        <source>You have version %@. The release page describes what’s new and how to install it.</source>
        <translation>You have version %@. The release page describes what’s new and how to install it.</translation>
    </message>
    <message>
        <source>Glimora Pro is up to date</source>
        <translation>Glimora Pro is up to date</translation>
    </message>
    <message>
        <source>Version %@ is the newest version available.</source>
        <translation>Version %@ is the newest version available.</translation>
    </message>
    <message>
        <source>The update check failed</source>
        <translation>The update check failed</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Software Update</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Not Now</translation>
    </message>
    <message>
        <source>View Release</source>
        <translation>View Release</translation>
    </message>
    <message>
        <source>Something went wrong</source>
        <translation>Something went wrong</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>Check for updates automatically</translation>
    </message>
    <message>
        <source>Every update is signed, and Glimora Pro checks the signature before installing it. Nothing is installed without asking you.</source>
        <translation>Every release notice is signed, and Glimora Pro checks the signature before showing it. Nothing is downloaded or installed for you.</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Check for Updates…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Settings…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>New Project…</source>
        <translation>New Project…</translation>
    </message>
    <message>
        <source>New Collection…</source>
        <translation>New Collection…</translation>
    </message>
    <message>
        <source>Find Captures…</source>
        <translation>Find Captures…</translation>
    </message>
    <message>
        <source>Rescan Library</source>
        <translation>Rescan Library</translation>
    </message>
    <message>
        <source>Reveal Glimora Folder in Finder</source>
        <translation>Show Glimora Folder in File Manager</translation>
    </message>
    <message>
        <source>Choose Glimora Folder…</source>
        <translation>Choose Glimora Folder…</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Appearance</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Theme</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Screenshots found</source>
        <translation>Screenshots found</translation>
    </message>
    <message>
        <source>Needs reconnecting</source>
        <translation>Needs reconnecting</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Not connected</translation>
    </message>
    <message>
        <source>Screenshots stay on your Desktop. Disconnecting only forgets the folder: no file is moved, renamed or deleted, and your tags and notes are kept.</source>
        <translation>Screenshots stay on your Desktop. Disconnecting only forgets the folder: no file is moved, renamed or deleted, and your tags and notes are kept.</translation>
    </message>
    <message>
        <source>Connect your Desktop to find screenshots macOS saved there. Glimora Pro indexes them where they are.</source>
        <translation>Connect your Desktop to find the screenshots saved there. Glimora Pro indexes them where they are.</translation>
    </message>
    <message>
        <source>Sync Now</source>
        <translation>Sync Now</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Disconnect</translation>
    </message>
    <message>
        <source>Connect Desktop…</source>
        <translation>Connect Desktop…</translation>
    </message>
    <message>
        <source>Glimora Folder</source>
        <translation>Glimora Folder</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Location</translation>
    </message>
    <message>
        <source>No folder selected</source>
        <translation>No folder selected</translation>
    </message>
    <message>
        <source>Reveal in Finder</source>
        <translation>Show in File Manager</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Rename…</translation>
    </message>
    <message>
        <source>Move to Trash…</source>
        <translation>Move to Trash…</translation>
    </message>
    <message>
        <source>Remove from Favorites</source>
        <translation>Remove from Favorites</translation>
    </message>
    <message>
        <source>Add to Favorites</source>
        <translation>Add to Favorites</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>Move to Trash</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Delete Project</source>
        <translation>Delete Project</translation>
    </message>
    <message>
        <source>Delete Collection</source>
        <translation>Delete Collection</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>Move “%@” to the Trash?</source>
        <translation>Move “%@” to the Trash?</translation>
    </message>
    <message>
        <source>The file will be moved to the Trash in Finder. You can put it back from there.</source>
        <translation>The file will be moved to the Trash in the file manager. You can put it back from there.</translation>
    </message>
    <message>
        <source>Move %@ to the Trash?</source>
        <translation>Move %@ to the Trash?</translation>
    </message>
    <message>
        <source>The files will be moved to the Trash in Finder. You can put them back from there.</source>
        <translation>The files will be moved to the Trash in the file manager. You can put them back from there.</translation>
    </message>
    <message>
        <source>Add a Tag</source>
        <translation>Add a Tag</translation>
    </message>
    <message>
        <source>Add a Tag to %@</source>
        <translation>Add a Tag to %@</translation>
    </message>
    <message>
        <source>Tags are stored by Glimora Pro. The files themselves are not changed.</source>
        <translation>Tags are stored by Glimora Pro. The files themselves are not changed.</translation>
    </message>
    <message>
        <source>Delete project?</source>
        <translation>Delete project?</translation>
    </message>
    <message>
        <source>This project is empty. Deleting it will remove the project from Glimora Pro.</source>
        <translation>This project is empty. Deleting it will remove the project from Glimora Pro.</translation>
    </message>
    <message>
        <source>Delete “%@”?</source>
        <translation>Delete “%@”?</translation>
    </message>
    <message>
        <source>Only the Collection is deleted. The captures stay in your library and no files are changed.</source>
        <translation>Only the Collection is deleted. The captures stay in your library and no files are changed.</translation>
    </message>
    <message>
        <source>Rename Capture</source>
        <translation>Rename Capture</translation>
    </message>
    <message>
        <source>This renames the file on disk. The file extension stays the same.</source>
        <translation>This renames the file on disk. The file extension stays the same.</translation>
    </message>
    <message>
        <source>This build’s update signing key is not usable.</source>
        <translation>This build’s update signing key is not usable.</translation>
    </message>
    <message>
        <source>The updater has not started.</source>
        <translation>The updater has not started.</translation>
    </message>
    <message>
        <source>The update feed’s address is not a secure https address.</source>
        <translation>The update feed’s address is not a secure https address.</translation>
    </message>
    <message>
        <source>The update feed redirected to an address that is not secure.</source>
        <translation>The update feed redirected to an address that is not secure.</translation>
    </message>
    <message>
        <source>The update feed is larger than expected.</source>
        <translation>The update feed is larger than expected.</translation>
    </message>
    <message>
        <source>The update feed did not answer in time.</source>
        <translation>The update feed did not answer in time.</translation>
    </message>
    <message>
        <source>The update feed could not be loaded (HTTP status %@).</source>
        <translation>The update feed could not be loaded (HTTP status %@).</translation>
    </message>
    <message>
        <source>The update feed could not be loaded: %@</source>
        <translation>The update feed could not be loaded: %@</translation>
    </message>
    <message>
        <source>This build’s version number cannot be compared.</source>
        <translation>This build’s version number cannot be compared.</translation>
    </message>
    <message>
        <source>The update feed could not be read.</source>
        <translation>The update feed could not be read.</translation>
    </message>
    <message>
        <source>The update feed is not signed with this app’s key.</source>
        <translation>The update feed is not signed with this app’s key.</translation>
    </message>
    <message>
        <source>Change Folder…</source>
        <translation>Change Folder…</translation>
    </message>
    <message>
        <source>Indexed captures</source>
        <translation>Indexed captures</translation>
    </message>
    <message>
        <source>Last scanned</source>
        <translation>Last scanned</translation>
    </message>
    <message>
        <source>New screenshots are picked up automatically while Glimora Pro is open.</source>
        <translation>New screenshots are picked up automatically while Glimora Pro is open.</translation>
    </message>
    <message>
        <source>Onboarding</source>
        <translation>Onboarding</translation>
    </message>
    <message>
        <source>Reset Onboarding…</source>
        <translation>Reset Onboarding…</translation>
    </message>
    <message>
        <source>Show the welcome screen and Glimora folder detection again.</source>
        <translation>Show the welcome screen and Glimora folder detection again.</translation>
    </message>
    <message>
        <source>Close (Esc)</source>
        <translation>Close (Esc)</translation>
    </message>
    <message>
        <source>Close Settings</source>
        <translation>Close Settings</translation>
    </message>
    <message>
        <source>Settings (⌘,)</source>
        <translation>Settings (Ctrl+,)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Your captures stay on this Mac and are never uploaded.</source>
        <translation>Your captures stay on this computer and are never uploaded.</translation>
    </message>
    <message>
        <source>Show onboarding again?</source>
        <translation>Show onboarding again?</translation>
    </message>
    <message>
        <source>Your files will not be changed.</source>
        <translation>Your files will not be changed.</translation>
    </message>
    <message>
        <source>Show Onboarding</source>
        <translation>Show Onboarding</translation>
    </message>
    <message>
        <source>Storage on This Mac</source>
        <translation>Storage on This Computer</translation>
    </message>
    <message>
        <source>Glimora folder size</source>
        <translation>Glimora folder size</translation>
    </message>
    <message>
        <source>Free disk space</source>
        <translation>Free disk space</translation>
    </message>
    <message>
        <source>Thumbnails are cached on this Mac to keep scrolling fast.</source>
        <translation>Thumbnails are cached on this computer to keep scrolling fast.</translation>
    </message>
    <message>
        <source>Cleared</source>
        <translation>Cleared</translation>
    </message>
    <message>
        <source>Clear Thumbnail Cache</source>
        <translation>Clear Thumbnail Cache</translation>
    </message>
    <message>
        <source>Glimora folder unavailable</source>
        <translation>Glimora folder unavailable</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Try Again</translation>
    </message>
    <message>
        <source>Reconnect Glimora Folder</source>
        <translation>Reconnect Glimora Folder</translation>
    </message>
    <message>
        <source>New</source>
        <translation>New</translation>
    </message>
    <message>
        <source>New Project (⇧⌘N)</source>
        <translation>New Project (Ctrl+Shift+N)</translation>
    </message>
    <message>
        <source>All Projects</source>
        <translation>All Projects</translation>
    </message>
    <message>
        <source>Folders inside Glimora become projects automatically.</source>
        <translation>Folders inside Glimora become projects automatically.</translation>
    </message>
    <message>
        <source>Show Desktop in Finder</source>
        <translation>Show Desktop in File Manager</translation>
    </message>
    <message>
        <source>Disconnect Desktop</source>
        <translation>Disconnect Desktop</translation>
    </message>
    <message>
        <source>Edit Icon &amp; Color…</source>
        <translation>Edit Icon &amp; Color…</translation>
    </message>
    <message>
        <source>Delete Project…</source>
        <translation>Delete Project…</translation>
    </message>
    <message>
        <source>Glimora counts how its features are used, as anonymous daily totals. You can turn this off in Settings → Privacy.</source>
        <translation>Glimora counts how its features are used, as anonymous daily totals. You can turn this off in Settings → Privacy.</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Open Settings</translation>
    </message>
    <message>
        <source>%@ indexed locally</source>
        <translation>%@ indexed locally</translation>
    </message>
    <message>
        <source>%@ in Glimora</source>
        <translation>%@ in Glimora</translation>
    </message>
    <message>
        <source>%@ free on Mac</source>
        <translation>%@ free on this computer</translation>
    </message>
    <message>
        <source>Scanning…</source>
        <translation>Scanning…</translation>
    </message>
    <message>
        <source>Help make Glimora better</source>
        <translation>Help make Glimora better</translation>
    </message>
    <message>
        <source>Share how you use Glimora to help us improve it. Your screenshots, files and personal content stay private.</source>
        <translation>Share how you use Glimora to help us improve it. Your screenshots, files and personal content stay private.</translation>
    </message>
    <message>
        <source>Optional. You can change this anytime.</source>
        <translation>Optional. You can change this anytime.</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Not now</translation>
    </message>
    <message>
        <source>Share statistics</source>
        <translation>Share statistics</translation>
    </message>
    <message numerus="yes">
        <source>%lld items</source>
        <translation>
            <numerusform>%lld item</numerusform>
            <numerusform>%lld items</numerusform>
        </translation>
    </message>
    <message>
        <source>Glimora</source>
        <translation>Glimora</translation>
    </message>
    <message>
        <source>Example</source>
        <translation>Example</translation>
    </message>
    <message>
        <source>Your captures, organised</source>
        <translation>Your captures, organised</translation>
    </message>
    <message>
        <source>The Glimora extension saves screenshots into project folders, and Glimora Pro turns them into a searchable visual library.</source>
        <translation>The Glimora extension saves screenshots into project folders, and Glimora Pro turns them into a searchable visual library.</translation>
    </message>
    <message>
        <source>Welcome to Glimora Pro</source>
        <translation>Welcome to Glimora Pro</translation>
    </message>
    <message>
        <source>Choose where Glimora lives</source>
        <translation>Choose where Glimora lives</translation>
    </message>
    <message>
        <source>Glimora needs one folder to store and organise your captures. You choose which one, usually Downloads / Glimora, where the Chrome extension saves them.</source>
        <translation>Glimora needs one folder to store and organise your captures. You choose which one, usually Downloads / Glimora, where the Chrome extension saves them.</translation>
    </message>
    <message>
        <source>Choose Glimora Folder</source>
        <translation>Choose Glimora Folder</translation>
    </message>
    <message>
        <source>You can change this later in Settings.</source>
        <translation>You can change this later in Settings.</translation>
    </message>
    <message>
        <source>Available after you choose your Glimora folder.</source>
        <translation>Available after you choose your Glimora folder.</translation>
    </message>
    <message>
        <source>Nothing indexed yet</source>
        <translation>Nothing indexed yet</translation>
    </message>
    <message>
        <source>Search your captures…</source>
        <translation>Search your captures…</translation>
    </message>
    <message>
        <source>Your captures deserve better.</source>
        <translation>Your captures deserve better.</translation>
    </message>
    <message>
        <source>Screenshots, references and inspiration shouldn’t disappear into Downloads or Desktop.</source>
        <translation>Screenshots, references and inspiration shouldn’t disappear into Downloads or Desktop.</translation>
    </message>
    <message>
        <source>Everything you capture. One place.</source>
        <translation>Everything you capture. One place.</translation>
    </message>
    <message>
        <source>Capture in Chrome, and Glimora keeps everything together so you can find it again in seconds.</source>
        <translation>Capture in Chrome, and Glimora keeps everything together so you can find it again in seconds.</translation>
    </message>
    <message>
        <source>Your files stay yours.</source>
        <translation>Your files stay yours.</translation>
    </message>
    <message>
        <source>Your library stays on your Mac. Glimora can’t upload your captures. You choose the folder it works with.</source>
        <translation>Your library stays on your computer. Glimora can’t upload your captures. You choose the folder it works with.</translation>
    </message>
    <message numerus="yes">
        <source>Step %lld of %lld</source>
        <translation>
            <numerusform>Step %lld of %lld</numerusform>
            <numerusform>Step %lld of %lld</numerusform>
        </translation>
    </message>
    <message>
        <source>Downloads / Glimora</source>
        <translation>Downloads / Glimora</translation>
    </message>
    <message>
        <source>Where the Chrome extension usually saves. Choose it below, or pick another folder.</source>
        <translation>Where the Chrome extension usually saves. Choose it below, or pick another folder.</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Skip</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continue</translation>
    </message>
    <message numerus="yes">
        <source>Welcome to Glimora Pro, step %lld of %lld</source>
        <translation>
            <numerusform>Welcome to Glimora Pro, step %lld of %lld</numerusform>
            <numerusform>Welcome to Glimora Pro, step %lld of %lld</numerusform>
        </translation>
    </message>
    <message>
        <source>Back to %@ (⌘[)</source>
        <translation>Back to %@ (Ctrl+[)</translation>
    </message>
    <message>
        <source>No captures</source>
        <translation>No captures</translation>
    </message>
    <message>
        <source>Screenshots saved by the Glimora extension will appear here.</source>
        <translation>Screenshots saved by the Glimora extension will appear here.</translation>
    </message>
    <message>
        <source>“%@” is empty</source>
        <translation>“%@” is empty</translation>
    </message>
    <message>
        <source>Move captures here, or save screenshots from the Glimora extension into this folder.</source>
        <translation>Move captures here, or save screenshots from the Glimora extension into this folder.</translation>
    </message>
    <message>
        <source>This Collection is empty</source>
        <translation>This Collection is empty</translation>
    </message>
    <message>
        <source>Drag captures onto “%@” in the Collections overview, or use Add to Collection in the Inspector.</source>
        <translation>Drag captures onto “%@” in the Collections overview, or use Add to Collection in the Inspector.</translation>
    </message>
    <message>
        <source>Everything is in a Project</source>
        <translation>Everything is in a Project</translation>
    </message>
    <message>
        <source>Captures that are not in a Project yet show up here, from every source.</source>
        <translation>Captures that are not in a Project yet show up here, from every source.</translation>
    </message>
    <message>
        <source>Nothing to review</source>
        <translation>Nothing to review</translation>
    </message>
    <message>
        <source>No captures match this filter. Glimora Pro never removes anything for you.</source>
        <translation>No captures match this filter. Glimora Pro never removes anything for you.</translation>
    </message>
    <message>
        <source>Nothing from %@</source>
        <translation>Nothing from %@</translation>
    </message>
    <message>
        <source>Captures from this source will appear here.</source>
        <translation>Captures from this source will appear here.</translation>
    </message>
    <message>
        <source>No recent captures</source>
        <translation>No recent captures</translation>
    </message>
    <message>
        <source>Captures from the last 7 days appear here.</source>
        <translation>Captures from the last 7 days appear here.</translation>
    </message>
    <message>
        <source>No favorites yet</source>
        <translation>No favorites yet</translation>
    </message>
    <message>
        <source>Star a capture to find it here quickly.</source>
        <translation>Star a capture to find it here quickly.</translation>
    </message>
    <message>
        <source>Indexing your captures…</source>
        <translation>Indexing your captures…</translation>
    </message>
    <message>
        <source>No captures yet</source>
        <translation>No captures yet</translation>
    </message>
    <message>
        <source>No results</source>
        <translation>No results</translation>
    </message>
    <message>
        <source>No captures match your search.</source>
        <translation>No captures match your search.</translation>
    </message>
    <message>
        <source>Nothing to show</source>
        <translation>Nothing to show</translation>
    </message>
    <message>
        <source>No captures match the “%@” filter.</source>
        <translation>No captures match the “%@” filter.</translation>
    </message>
    <message>
        <source>All Collections</source>
        <translation>All Collections</translation>
    </message>
    <message>
        <source>Scan your Desktop for new screenshots. Glimora Pro also checks on its own while this is open.</source>
        <translation>Scan your Desktop for new screenshots. Glimora Pro also checks on its own while this is open.</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>Sort by</translation>
    </message>
    <message>
        <source>New Project</source>
        <translation>New Project</translation>
    </message>
    <message>
        <source>New Collection</source>
        <translation>New Collection</translation>
    </message>
    <message>
        <source>New Collection (⌥⌘N)</source>
        <translation>New Collection (Ctrl+Alt+N)</translation>
    </message>
    <message>
        <source>Check Again</source>
        <translation>Check Again</translation>
    </message>
    <message>
        <source>Compare your captures again</source>
        <translation>Compare your captures again</translation>
    </message>
    <message>
        <source>New Rule</source>
        <translation>New Rule</translation>
    </message>
    <message>
        <source>Write a new rule</source>
        <translation>Write a new rule</translation>
    </message>
    <message>
        <source>Looking for screenshots…</source>
        <translation>Looking for screenshots…</translation>
    </message>
    <message>
        <source>Show Glimora Folder</source>
        <translation>Show Glimora Folder</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>Rescan</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Show All</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Any Time</source>
        <translation>Any Time</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Shape</translation>
    </message>
    <message>
        <source>Any Shape</source>
        <translation>Any Shape</translation>
    </message>
    <message>
        <source>DESKTOP SCREENSHOTS</source>
        <translation>DESKTOP SCREENSHOTS</translation>
    </message>
    <message>
        <source>Organise your Desktop screenshots</source>
        <translation>Organise your Desktop screenshots</translation>
    </message>
    <message>
        <source>Connect your Desktop and Glimora Pro will find screenshots created by macOS without moving or changing them.</source>
        <translation>Connect your Desktop and Glimora Pro will find the screenshots saved there without moving or changing them.</translation>
    </message>
    <message>
        <source>Found for you</source>
        <translation>Found for you</translation>
    </message>
    <message>
        <source>Glimora Pro finds them, whatever they are named.</source>
        <translation>Glimora Pro finds them, whatever they are named.</translation>
    </message>
    <message>
        <source>Organised</source>
        <translation>Organised</translation>
    </message>
    <message>
        <source>Tag them, add notes and group them in Collections.</source>
        <translation>Tag them, add notes and group them in Collections.</translation>
    </message>
    <message>
        <source>Yours to move</source>
        <translation>Yours to move</translation>
    </message>
    <message>
        <source>Move them into projects when you are ready.</source>
        <translation>Move them into projects when you are ready.</translation>
    </message>
    <message>
        <source>Desktop folder unavailable</source>
        <translation>Desktop folder unavailable</translation>
    </message>
    <message>
        <source>Your screenshots are untouched. Glimora Pro has not moved or changed anything.</source>
        <translation>Your screenshots are untouched. Glimora Pro has not moved or changed anything.</translation>
    </message>
    <message>
        <source>Reconnect Desktop</source>
        <translation>Reconnect Desktop</translation>
    </message>
    <message>
        <source>No Desktop screenshots yet</source>
        <translation>No Desktop screenshots yet</translation>
    </message>
    <message>
        <source>Screenshots created on your Mac will appear here when Glimora Pro finds them.</source>
        <translation>Screenshots saved to your Desktop will appear here when Glimora Pro finds them.</translation>
    </message>
    <message>
        <source>“%@” was not opened because it is not a regular PNG, JPEG or PDF file.</source>
        <translation>“%@” was not opened because it is not a regular PNG, JPEG or PDF file.</translation>
    </message>
    <message numerus="yes">
        <source>Add %lld Captures to Collection</source>
        <translation>
            <numerusform>Add %lld Capture to Collection</numerusform>
            <numerusform>Add %lld Captures to Collection</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Remove %lld Captures from Favorites</source>
        <translation>
            <numerusform>Remove %lld Capture from Favorites</numerusform>
            <numerusform>Remove %lld Captures from Favorites</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Add %lld Captures to Favorites</source>
        <translation>
            <numerusform>Add %lld Capture to Favorites</numerusform>
            <numerusform>Add %lld Captures to Favorites</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Add Tag to %lld Captures…</source>
        <translation>
            <numerusform>Add Tag to %lld Capture…</numerusform>
            <numerusform>Add Tag to %lld Captures…</numerusform>
        </translation>
    </message>
    <message>
        <source>Add Tag…</source>
        <translation>Add Tag…</translation>
    </message>
    <message numerus="yes">
        <source>Remove %lld Captures from Collection</source>
        <translation>
            <numerusform>Remove %lld Capture from Collection</numerusform>
            <numerusform>Remove %lld Captures from Collection</numerusform>
        </translation>
    </message>
    <message>
        <source>Remove from Collection</source>
        <translation>Remove from Collection</translation>
    </message>
    <message>
        <source>Copy File Path</source>
        <translation>Copy File Path</translation>
    </message>
    <message numerus="yes">
        <source>Move %lld Captures to Trash…</source>
        <translation>
            <numerusform>Move %lld Capture to Trash…</numerusform>
            <numerusform>Move %lld Captures to Trash…</numerusform>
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
        <translation>More actions</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>Favorite</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Project</translation>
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
        <translation>Size</translation>
    </message>
    <message>
        <source>Captured</source>
        <translation>Captured</translation>
    </message>
    <message>
        <source>Glimora Folder (No Project)</source>
        <translation>Glimora Folder (No Project)</translation>
    </message>
    <message numerus="yes">
        <source>Move %lld Captures to Project</source>
        <translation>
            <numerusform>Move %lld Capture to Project</numerusform>
            <numerusform>Move %lld Captures to Project</numerusform>
        </translation>
    </message>
    <message>
        <source>Build your own library</source>
        <translation>Build your own library</translation>
    </message>
    <message>
        <source>Collections let you organise captures around anything you want, without moving the original files.</source>
        <translation>Collections let you organise captures around anything you want, without moving the original files.</translation>
    </message>
    <message>
        <source>Collect</source>
        <translation>Collect</translation>
    </message>
    <message>
        <source>Group screenshots around projects, ideas or inspiration.</source>
        <translation>Group screenshots around projects, ideas or inspiration.</translation>
    </message>
    <message>
        <source>Mix</source>
        <translation>Mix</translation>
    </message>
    <message>
        <source>The same capture can live in more than one Collection.</source>
        <translation>The same capture can live in more than one Collection.</translation>
    </message>
    <message>
        <source>Organise your way</source>
        <translation>Organise your way</translation>
    </message>
    <message>
        <source>Drag captures into Collections or add several at once.</source>
        <translation>Drag captures into Collections or add several at once.</translation>
    </message>
    <message>
        <source>Create your first Collection</source>
        <translation>Create your first Collection</translation>
    </message>
    <message>
        <source>Organise captures into Projects</source>
        <translation>Organise captures into Projects</translation>
    </message>
    <message>
        <source>Projects are folders inside your Glimora folder. Create one here or add a folder in Finder and Glimora keeps everything in sync.</source>
        <translation>Projects are folders inside your Glimora folder. Create one here or in your file manager, and Glimora keeps everything in sync.</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Create</translation>
    </message>
    <message>
        <source>Create a Project and Glimora creates the folder for you.</source>
        <translation>Create a Project and Glimora creates the folder for you.</translation>
    </message>
    <message>
        <source>Stay in sync</source>
        <translation>Stay in sync</translation>
    </message>
    <message>
        <source>Folders inside Glimora automatically become Projects.</source>
        <translation>Folders inside Glimora automatically become Projects.</translation>
    </message>
    <message>
        <source>Move naturally</source>
        <translation>Move naturally</translation>
    </message>
    <message>
        <source>Drag captures between Projects and the original files move with them.</source>
        <translation>Drag captures between Projects and the original files move with them.</translation>
    </message>
    <message>
        <source>Create your first Project</source>
        <translation>Create your first Project</translation>
    </message>
    <message numerus="yes">
        <source>%lld copies changed after the duplicate check and were not moved to the Trash.</source>
        <translation>
            <numerusform>%lld copy changed after the duplicate check and was not moved to the Trash.</numerusform>
            <numerusform>%lld copies changed after the duplicate check and were not moved to the Trash.</numerusform>
        </translation>
    </message>
    <message>
        <source>Other options for this group</source>
        <translation>Other options for this group</translation>
    </message>
    <message numerus="yes">
        <source>Move %lld Extras to Trash</source>
        <translation>
            <numerusform>Move %lld Extra to Trash</numerusform>
            <numerusform>Move %lld Extras to Trash</numerusform>
        </translation>
    </message>
    <message>
        <source>Move Extra to Trash</source>
        <translation>Move Extra to Trash</translation>
    </message>
    <message numerus="yes">
        <source>%lld identical copies</source>
        <translation>
            <numerusform>%lld identical copy</numerusform>
            <numerusform>%lld identical copies</numerusform>
        </translation>
    </message>
    <message>
        <source>%@ each</source>
        <translation>%@ each</translation>
    </message>
    <message>
        <source>%@ could be freed</source>
        <translation>%@ could be freed</translation>
    </message>
    <message>
        <source>Reveal</source>
        <translation>Reveal</translation>
    </message>
    <message>
        <source>Keep This</source>
        <translation>Keep This</translation>
    </message>
    <message>
        <source>Keeping</source>
        <translation>Keeping</translation>
    </message>
    <message>
        <source>Move All to Trash…</source>
        <translation>Move All to Trash…</translation>
    </message>
    <message>
        <source>Move All to Trash</source>
        <translation>Move All to Trash</translation>
    </message>
    <message numerus="yes">
        <source>Move all %lld copies to the Trash?</source>
        <translation>
            <numerusform>Move the %lld copy to the Trash?</numerusform>
            <numerusform>Move all %lld copies to the Trash?</numerusform>
        </translation>
    </message>
    <message>
        <source>This removes every copy of this capture, leaving none. They go to the Trash in Finder, so you can put them back from there.</source>
        <translation>This removes every copy of this capture, leaving none. They go to the Trash, so you can put them back from there in your file manager.</translation>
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
        <translation>Captured %@</translation>
    </message>
    <message>
        <source>Move to…</source>
        <translation>Move to…</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Copy %@</source>
        <translation>Copy %@</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Auto (%@)</source>
        <translation>Auto (%@)</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>%@ captures selected</source>
        <translation>%@ captures selected</translation>
    </message>
    <message>
        <source>Clear Selection</source>
        <translation>Clear Selection</translation>
    </message>
    <message>
        <source>Add notes…</source>
        <translation>Add notes…</translation>
    </message>
    <message>
        <source>Double-click to open</source>
        <translation>Double-click to open</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Keep</translation>
    </message>
    <message>
        <source>Comparing your captures…</source>
        <translation>Comparing your captures…</translation>
    </message>
    <message>
        <source>No duplicates found</source>
        <translation>No duplicates found</translation>
    </message>
    <message>
        <source>Glimora Pro compares the files themselves, so only exact copies count. Two captures of the same page are not duplicates.</source>
        <translation>Glimora Pro compares the files themselves, so only exact copies count. Two captures of the same page are not duplicates.</translation>
    </message>
    <message>
        <source>Glimora Pro files new captures for you. Rules never delete anything.</source>
        <translation>Glimora Pro files new captures for you. Rules never delete anything.</translation>
    </message>
    <message>
        <source>When</source>
        <translation>When</translation>
    </message>
    <message>
        <source>Any time</source>
        <translation>Any time</translation>
    </message>
    <message>
        <source>Show only captures from this period</source>
        <translation>Show only captures from this period</translation>
    </message>
    <message>
        <source>Any shape</source>
        <translation>Any shape</translation>
    </message>
    <message>
        <source>Show only captures with this orientation</source>
        <translation>Show only captures with this orientation</translation>
    </message>
    <message>
        <source>No sources yet</source>
        <translation>No sources yet</translation>
    </message>
    <message>
        <source>When Glimora Pro knows where a capture came from, it appears here grouped by website.</source>
        <translation>When Glimora Pro knows where a capture came from, it appears here grouped by website.</translation>
    </message>
    <message>
        <source>No sources match your search.</source>
        <translation>No sources match your search.</translation>
    </message>
    <message>
        <source>Preview of %@</source>
        <translation>Preview of %@</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Source URL</source>
        <translation>Source URL</translation>
    </message>
    <message>
        <source>Viewport</source>
        <translation>Viewport</translation>
    </message>
    <message>
        <source>Open in browser</source>
        <translation>Open in browser</translation>
    </message>
    <message>
        <source>Open source URL in browser</source>
        <translation>Open source URL in browser</translation>
    </message>
    <message>
        <source>Remove tag %@</source>
        <translation>Remove tag %@</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Tags</translation>
    </message>
    <message>
        <source>Add tag</source>
        <translation>Add tag</translation>
    </message>
    <message>
        <source>Type a tag and press Return</source>
        <translation>Type a tag and press Return</translation>
    </message>
    <message>
        <source>No Capture Selected</source>
        <translation>No Capture Selected</translation>
    </message>
    <message>
        <source>Select a capture to see a larger preview and its details.</source>
        <translation>Select a capture to see a larger preview and its details.</translation>
    </message>
    <message>
        <source>Then</source>
        <translation>Then</translation>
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
        <translation>inspiration</translation>
    </message>
    <message>
        <source>No Projects yet</source>
        <translation>No Projects yet</translation>
    </message>
    <message>
        <source>No Collections yet</source>
        <translation>No Collections yet</translation>
    </message>
    <message>
        <source>When %@, %@.</source>
        <translation>When %@, %@.</translation>
    </message>
    <message>
        <source>New rule</source>
        <translation>New rule</translation>
    </message>
    <message>
        <source>Edit rule</source>
        <translation>Edit rule</translation>
    </message>
    <message>
        <source>Create Rule</source>
        <translation>Create Rule</translation>
    </message>
    <message>
        <source>Save Rule</source>
        <translation>Save Rule</translation>
    </message>
    <message>
        <source>Checking existing captures…</source>
        <translation>Checking existing captures…</translation>
    </message>
    <message>
        <source>Future only</source>
        <translation>Future only</translation>
    </message>
    <message>
        <source>Existing + future</source>
        <translation>Existing + future</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>When %@</source>
        <translation>When %@</translation>
    </message>
    <message>
        <source>Turn this rule off</source>
        <translation>Turn this rule off</translation>
    </message>
    <message>
        <source>Turn this rule on</source>
        <translation>Turn this rule on</translation>
    </message>
    <message>
        <source>Delete Rule</source>
        <translation>Delete Rule</translation>
    </message>
    <message>
        <source>Only the rule is deleted. Captures it has already filed stay where they are.</source>
        <translation>Only the rule is deleted. Captures it has already filed stay where they are.</translation>
    </message>
    <message>
        <source>Existing and future captures</source>
        <translation>Existing and future captures</translation>
    </message>
    <message>
        <source>Apply this rule to the %@ already in your library, and to future captures that match.</source>
        <translation>Apply this rule to the %@ already in your library, and to future captures that match.</translation>
    </message>
    <message numerus="yes">
        <source>%lld matching captures</source>
        <translation>
            <numerusform>%lld matching capture</numerusform>
            <numerusform>%lld matching captures</numerusform>
        </translation>
    </message>
    <message>
        <source>Future captures only</source>
        <translation>Future captures only</translation>
    </message>
    <message>
        <source>Leave your existing library unchanged. Apply this rule only to new captures that match from now on.</source>
        <translation>Leave your existing library unchanged. Apply this rule only to new captures that match from now on.</translation>
    </message>
    <message>
        <source>Apply this rule?</source>
        <translation>Apply this rule?</translation>
    </message>
    <message>
        <source>This rule matches %@.</source>
        <translation>This rule matches %@.</translation>
    </message>
    <message numerus="yes">
        <source>%lld existing captures</source>
        <translation>
            <numerusform>%lld existing capture</numerusform>
            <numerusform>%lld existing captures</numerusform>
        </translation>
    </message>
    <message>
        <source>No rules yet</source>
        <translation>No rules yet</translation>
    </message>
    <message>
        <source>A rule tidies new captures for you: when something is true about a capture, Glimora Pro files it. Rules never delete anything.</source>
        <translation>A rule tidies new captures for you: when something is true about a capture, Glimora Pro files it. Rules never delete anything.</translation>
    </message>
    <message>
        <source>Create a Rule</source>
        <translation>Create a Rule</translation>
    </message>
    <message>
        <source>No Collections yet.</source>
        <translation>No Collections yet.</translation>
    </message>
    <message numerus="yes">
        <source>Add %lld captures to</source>
        <translation>
            <numerusform>Add %lld capture to</numerusform>
            <numerusform>Add %lld captures to</numerusform>
        </translation>
    </message>
    <message>
        <source>Open “%@”</source>
        <translation>Open “%@”</translation>
    </message>
    <message>
        <source>Remove from “%@”</source>
        <translation>Remove from “%@”</translation>
    </message>
    <message>
        <source>Remove from %@</source>
        <translation>Remove from %@</translation>
    </message>
    <message>
        <source>Collection Name</source>
        <translation>Collection Name</translation>
    </message>
    <message>
        <source>e.g. Website Inspiration</source>
        <translation>e.g. Website Inspiration</translation>
    </message>
    <message>
        <source>No Collections match your search.</source>
        <translation>No Collections match your search.</translation>
    </message>
    <message>
        <source>Delete Collection…</source>
        <translation>Delete Collection…</translation>
    </message>
    <message>
        <source>Keep captures</source>
        <translation>Keep captures</translation>
    </message>
    <message>
        <source>Move all captures back to your main Glimora folder. They will appear under Unorganised in Glimora Pro.</source>
        <translation>Move all captures back to your main Glimora folder. They will appear under Unorganised in Glimora Pro.</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Destination</translation>
    </message>
    <message>
        <source>Delete captures too</source>
        <translation>Delete captures too</translation>
    </message>
    <message>
        <source>Delete this project and all captures inside it.</source>
        <translation>Delete this project and all captures inside it.</translation>
    </message>
    <message>
        <source>Moved to</source>
        <translation>Moved to</translation>
    </message>
    <message>
        <source>Trash, recoverable in Finder</source>
        <translation>Trash, recoverable in the file manager</translation>
    </message>
    <message>
        <source>Choose what should happen to the %@ inside “%@”.</source>
        <translation>Choose what should happen to the %@ inside “%@”.</translation>
    </message>
    <message>
        <source>“%@” also contains %@ Glimora doesn&apos;t manage. Those are never touched, so the folder itself stays until you remove them.</source>
        <translation>“%@” also contains %@ Glimora doesn&apos;t manage. Those are never touched, so the folder itself stays until you remove them.</translation>
    </message>
    <message>
        <source>Project Name</source>
        <translation>Project Name</translation>
    </message>
    <message>
        <source>e.g. Client Work</source>
        <translation>e.g. Client Work</translation>
    </message>
    <message>
        <source>No Projects match your search.</source>
        <translation>No Projects match your search.</translation>
    </message>
    <message>
        <source>No Projects match this filter.</source>
        <translation>No Projects match this filter.</translation>
    </message>
    <message>
        <source>Moving captures to the Trash… %@ of %@</source>
        <translation>Moving captures to the Trash… %@ of %@</translation>
    </message>
    <message>
        <source>Moving captures to your Glimora folder… %@ of %@</source>
        <translation>Moving captures to your Glimora folder… %@ of %@</translation>
    </message>
    <message>
        <source>“%@” is still being deleted. You can delete this project once that has finished.</source>
        <translation>“%@” is still being deleted. You can delete this project once that has finished.</translation>
    </message>
    <message>
        <source>“%@” could not be opened: no application answered.</source>
        <translation>“%@” could not be opened: no application answered.</translation>
    </message>
    <message>
        <source>“%@” could not be revealed in Finder: no file manager answered.</source>
        <translation>“%@” could not be shown in the file manager: no file manager answered.</translation>
    </message>
    <message numerus="yes">
        <source>Open %lld captures?</source>
        <translation>
            <numerusform>Open %lld capture?</numerusform>
            <numerusform>Open %lld captures?</numerusform>
        </translation>
    </message>
    <message>
        <source>Each one opens in its own window of its default application.</source>
        <translation>Each one opens in its own window of its default application.</translation>
    </message>
    <message>
        <source>Please enter a name.</source>
        <translation>Please enter a name.</translation>
    </message>
    <message>
        <source>Please enter a name without line breaks, control characters or invisible formatting characters.</source>
        <translation>Please enter a name without line breaks, control characters or invisible formatting characters.</translation>
    </message>
    <message>
        <source>This name is too long. Please enter a shorter name.</source>
        <translation>This name is too long. Please enter a shorter name.</translation>
    </message>
    <message>
        <source>Please enter a name that doesn’t start with “.”.</source>
        <translation>Please enter a name that doesn’t start with “.”.</translation>
    </message>
    <message>
        <source>Notes can hold up to %@ characters. The rest was left out.</source>
        <translation>Notes can hold up to %@ characters. The rest was left out.</translation>
    </message>
    <message>
        <source>Tags can hold up to %@ characters. The rest was left out.</source>
        <translation>Tags can hold up to %@ characters. The rest was left out.</translation>
    </message>
    <message>
        <source>Your library could not be read</source>
        <translation>Your library could not be read</translation>
    </message>
    <message>
        <source>Glimora Pro could not finish scanning your library folder. Your files are untouched.</source>
        <translation>Glimora Pro could not finish scanning your library folder. Your files are untouched.</translation>
    </message>
    <message>
        <source>Moving captures… %@ of %@</source>
        <translation>Moving captures… %@ of %@</translation>
    </message>
    <message>
        <source>“%@” was deleted before the captures could be moved into it.</source>
        <translation>“%@” was deleted before the captures could be moved into it.</translation>
    </message>
    <message>
        <source>Captures are still being moved. You can delete this project once that has finished.</source>
        <translation>Captures are still being moved. You can delete this project once that has finished.</translation>
    </message>
    <message numerus="yes">
        <source>Glimora Pro was closed while it moved captures into “%@”: %lld of %lld were moved, and the others stayed where they were.</source>
        <translation>
            <numerusform>Glimora Pro was closed while it moved captures into “%@”: %lld of %lld was moved, and the others stayed where they were.</numerusform>
            <numerusform>Glimora Pro was closed while it moved captures into “%@”: %lld of %lld were moved, and the others stayed where they were.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Glimora Pro was closed while the rule “%@” moved captures into “%@”: %lld of %lld were moved. The rule moves the others now.</source>
        <translation>
            <numerusform>Glimora Pro was closed while the rule “%@” moved captures into “%@”: %lld of %lld was moved. The rule moves the others now.</numerusform>
            <numerusform>Glimora Pro was closed while the rule “%@” moved captures into “%@”: %lld of %lld were moved. The rule moves the others now.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Glimora Pro was closed while it moved captures to the Trash: %lld of %lld were moved, and the others stayed where they were.</source>
        <translation>
            <numerusform>Glimora Pro was closed while it moved captures to the Trash: %lld of %lld was moved, and the others stayed where they were.</numerusform>
            <numerusform>Glimora Pro was closed while it moved captures to the Trash: %lld of %lld were moved, and the others stayed where they were.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Glimora Pro was closed while it deleted the project “%@”: %lld of %lld captures were moved out of it, and the project kept the others.</source>
        <translation>
            <numerusform>Glimora Pro was closed while it deleted the project “%@”: %lld of %lld captures was moved out of it, and the project kept the others.</numerusform>
            <numerusform>Glimora Pro was closed while it deleted the project “%@”: %lld of %lld captures were moved out of it, and the project kept the others.</numerusform>
        </translation>
    </message>
    <message>
        <source>Glimora Pro could not note which files it is about to move, so it moved none. The disk is full: free some space on the disk of Glimora Pro&apos;s data folder (%@) and try again.</source>
        <translation>Glimora Pro could not note which files it is about to move, so it moved none. The disk is full: free some space on the disk of Glimora Pro&apos;s data folder (%@) and try again.</translation>
    </message>
    <message>
        <source>Glimora Pro could not note which files it is about to move, so it moved none. Glimora Pro&apos;s data folder (%@), or a folder in it, is read-only or cannot be written: check their permissions.</source>
        <translation>Glimora Pro could not note which files it is about to move, so it moved none. Glimora Pro&apos;s data folder (%@), or a folder in it, is read-only or cannot be written: check their permissions.</translation>
    </message>
    <message>
        <source>Glimora Pro could not note which files it is about to move, so it moved none. A link or a folder of another user is in Glimora Pro&apos;s data folder (%@) in place of a folder of Glimora Pro&apos;s own: move it away and try again.</source>
        <translation>Glimora Pro could not note which files it is about to move, so it moved none. A link or a folder of another user is in Glimora Pro&apos;s data folder (%@) in place of a folder of Glimora Pro&apos;s own: move it away and try again.</translation>
    </message>
    <message>
        <source>TimePickerWhen</source>
        <translation>When</translation>
    </message>
    <message>
        <source>Glimora Pro could not save your rules (%@), so it moved no captures. Free some space or check the permissions of Glimora Pro&apos;s data folder, then save the rule again.</source>
        <translation>Glimora Pro could not save your rules (%@), so it moved no captures. Free some space or check the permissions of Glimora Pro&apos;s data folder, then save the rule again.</translation>
    </message>
    <message>
        <source>Your changes could not be saved to “%@”: %@</source>
        <translation>Your changes could not be saved to “%@”: %@</translation>
    </message>
    <message>
        <source>They are kept while Glimora Pro is open, and saving is tried again with your next change and when you quit.</source>
        <translation>They are kept while Glimora Pro is open, and saving is tried again with your next change and when you quit.</translation>
    </message>
    <message>
        <source>Your latest changes could not be saved to “%@” before quitting: %@</source>
        <translation>Your latest changes could not be saved to “%@” before quitting: %@</translation>
    </message>
    <message>
        <source>The changes that could not be saved are lost.</source>
        <translation>The changes that could not be saved are lost.</translation>
    </message>
</context>
</TS>
