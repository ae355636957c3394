#include "text_fit_allow_list.h"

#include <iterator>

namespace glimora::textfit {

namespace {

// A finding about the widget at the end of `path` (ancestors' classes
// joined by " > ", without the namespace).
struct Allowance {
    Finding::Kind kind;
    const char *path;
};

// Each entry is a text the design elides on purpose, in a place whose size
// is fixed by the layout around it.
constexpr Allowance allowances[] = {
    // Names cut in the middle on one line: captures in the grid and the
    // list, copies in a duplicate group, a path in an option card.
    {Finding::Kind::elided, "CaptureGridView > QWidget"},
    {Finding::Kind::elided, "CaptureListView > QWidget"},
    {Finding::Kind::elided, "DuplicateGroupCard"},
    {Finding::Kind::elided, "OptionCard"},
    // A copyable value: at most two lines, cut in the middle.
    {Finding::Kind::elided, "CopyableValue"},
    // The inspector's actions in its narrowest pane ("Afficher dans le
    // gestionnaire de fichiers") and its project menu: one line, cut at the end.
    {Finding::Kind::elided, "InspectorActionButton"},
    {Finding::Kind::elided, "InspectorDetailsSection > ElidedToolButton"},
    // The editor preview's folder, cut at its start.
    {Finding::Kind::elided, "ContainerEditorPreview"},
    // One-line rows and titles whose width the column sets: sidebar rows,
    // container rows, section titles, chips (their buttons stay).
    {Finding::Kind::elided, "SidebarNavRow"},
    {Finding::Kind::elided, "SidebarProjectRow"},
    {Finding::Kind::elided, "ContainerRow"},
    {Finding::Kind::elided, "RuleRow > QWidget > QWidget#ruleName"},
    // A rule's status is one line; a narrow card cuts it at its end.
    {Finding::Kind::elided, "RuleRow > QWidget > RuleStatusLine"},
    // The sidebar footer's count line is one line; its figures wrap.
    {Finding::Kind::elided, "StorageSummaryView"},
    {Finding::Kind::elided, "ElidedLabel"},
    {Finding::Kind::elided, "CollectionChip > QAbstractButton"},
    // The settings' library path: two lines cut in the middle.
    {Finding::Kind::cut, "MiddleElidedPathLabel"},
    // The story artwork's frame is larger than the screen's on purpose:
    // its tiles fly in from beyond the edges.
    {Finding::Kind::outside, "WelcomeStoryView > StoryArtwork"},
    // A card's frame holds the room of its shadow, which neighbours share;
    // the card takes clicks only on its own shape.
    {Finding::Kind::overlap, "ContainerCard"},
    // The flow-layout sheet shows a chip too long for any line on purpose.
    {Finding::Kind::outside, "QFrame > FilterChip"},
    // A container card's title and placeholder: one line on a card whose
    // width the grid sets.
    {Finding::Kind::elided, "ContainerCard"},
};

} // namespace

bool isAllowed(const Finding &finding)
{
    return std::any_of(std::begin(allowances), std::end(allowances), [&](const Allowance &allowance) {
        return allowance.kind == finding.kind && finding.path.endsWith(QLatin1String(allowance.path));
    });
}

} // namespace glimora::textfit
