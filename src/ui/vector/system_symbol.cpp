/*
 * Maps the symbol names used by the interface to SVG resource names through one fixed table, and
 * paints the result in a single colour. Painting looks the name up first and hands the resource to
 * VectorImage, which does the loading, scaling and caching. The only state is the table, which
 * does not change once it is built.
 */
#include "ui/vector/system_symbol.h"

#include "ui/vector/vector_image.h"

#include <QHash>

namespace glimora::SystemSymbol {

// The lookup takes the whole name, case included, and has no fallback: "lock" and "lock.fill" are
// separate entries, and a ".fill" name without an entry of its own does not fall back to the plain
// symbol.
QString resourceName(const QString &symbolName)
{
    // Built on the first call; C++ makes other threads wait while a local static is initialised,
    // and afterwards the table is only read, so it needs no lock. The values are base names
    // without folder or ".svg", because loadSVGDocument adds both; a new entry needs a resource of
    // exactly that name. Several symbols may share one resource, as "sidebar.left" and
    // "sidebar.right" do, so the table cannot be read backwards.
    static const QHash<QString, QString> table {
        { QStringLiteral("square.grid.2x2"), QStringLiteral("ph-squares-four") },
        { QStringLiteral("square.grid.3x3"), QStringLiteral("ph-grid-nine") },
        { QStringLiteral("list.bullet"), QStringLiteral("ph-list-bullets") },
        { QStringLiteral("magnifyingglass"), QStringLiteral("ph-magnifying-glass") },
        { QStringLiteral("xmark.circle.fill"), QStringLiteral("ph-x-circle-fill") },
        { QStringLiteral("lightbulb"), QStringLiteral("ph-lightbulb") },
        { QStringLiteral("lock"), QStringLiteral("ph-lock") },
        { QStringLiteral("exclamationmark.triangle.fill"), QStringLiteral("ph-warning-fill") },
        { QStringLiteral("checkmark"), QStringLiteral("ph-check-bold") },
        { QStringLiteral("info.circle"), QStringLiteral("ph-info") },
        { QStringLiteral("internaldrive"), QStringLiteral("ph-hard-drive") },
        { QStringLiteral("folder.fill"), QStringLiteral("ph-folder-fill") },
        { QStringLiteral("lock.fill"), QStringLiteral("ph-lock-fill") },
        { QStringLiteral("chevron.left"), QStringLiteral("ph-caret-left") },
        { QStringLiteral("chevron.right"), QStringLiteral("ph-caret-right") },
        { QStringLiteral("arrow.right"), QStringLiteral("ph-arrow-right") },
        { QStringLiteral("arrow.down.circle"), QStringLiteral("ph-arrow-circle-down") },
        { QStringLiteral("a.square"), QStringLiteral("ph-app-window") },
        { QStringLiteral("menubar.dock.rectangle"), QStringLiteral("ph-monitor") },
        { QStringLiteral("doc"), QStringLiteral("ph-file") },
        { QStringLiteral("photo"), QStringLiteral("ph-image") },
        { QStringLiteral("rectangle.split.3x1"), QStringLiteral("ph-columns") },
        { QStringLiteral("sidebar.left"), QStringLiteral("ph-sidebar-simple") },
        { QStringLiteral("sidebar.right"), QStringLiteral("ph-sidebar-simple") },
        { QStringLiteral("desktopcomputer"), QStringLiteral("ph-desktop") },
        { QStringLiteral("iphone"), QStringLiteral("ph-device-mobile") },
        { QStringLiteral("rectangle.dashed"), QStringLiteral("ph-selection") },
        { QStringLiteral("sparkles"), QStringLiteral("ph-sparkle") },
        { QStringLiteral("photo.on.rectangle.angled"), QStringLiteral("ph-images") },
        { QStringLiteral("line.3.horizontal.decrease.circle"), QStringLiteral("ph-funnel") },
        { QStringLiteral("square.stack"), QStringLiteral("ph-stack") },
        { QStringLiteral("tray"), QStringLiteral("ph-tray") },
        { QStringLiteral("checkmark.circle"), QStringLiteral("ph-check-circle") },
        { QStringLiteral("globe"), QStringLiteral("ph-globe") },
        { QStringLiteral("clock"), QStringLiteral("ph-clock") },
        { QStringLiteral("star"), QStringLiteral("ph-star") },
        { QStringLiteral("folder"), QStringLiteral("ph-folder") },
        { QStringLiteral("exclamationmark.triangle"), QStringLiteral("ph-warning") },
        { QStringLiteral("star.fill"), QStringLiteral("ph-star-fill") },
        { QStringLiteral("ellipsis"), QStringLiteral("ph-dots-three") },
        { QStringLiteral("square.on.square.dashed"), QStringLiteral("ph-intersect") },
        { QStringLiteral("doc.on.doc"), QStringLiteral("ph-copy") },
        { QStringLiteral("tag"), QStringLiteral("ph-tag") },
        { QStringLiteral("xmark"), QStringLiteral("ph-x-bold") },
        { QStringLiteral("note.text"), QStringLiteral("ph-note") },
        { QStringLiteral("arrow.up.forward.app"), QStringLiteral("ph-arrow-square-out") },
        { QStringLiteral("arrow.up.forward.square"), QStringLiteral("ph-arrow-square-out") },
        { QStringLiteral("pencil"), QStringLiteral("ph-pencil-simple") },
        { QStringLiteral("folder.badge.plus"), QStringLiteral("ph-folder-plus") },
        { QStringLiteral("trash"), QStringLiteral("ph-trash") },
        { QStringLiteral("wand.and.rays"), QStringLiteral("ph-magic-wand") },
        { QStringLiteral("text.alignleft"), QStringLiteral("ph-text-align-left") },
    };
    // value() returns a default-constructed, empty string for an unknown name and does not insert
    // it.
    return table.value(symbolName);
}

// The `true` passed on marks the artwork as a template, so every shape takes `color` and the
// file's own colours are ignored.
void paint(QPainter &painter, const QRectF &frame, const QString &symbolName, const QColor &color)
{
    const QString resource = resourceName(symbolName);
    // An unknown name stops here. Passed on, it would be a failed load, and since failures are not
    // remembered, each repaint would try again and log another error.
    if (!resource.isEmpty())
        VectorImage::paint(painter, frame, resource, true, color);
}

} // namespace glimora::SystemSymbol
