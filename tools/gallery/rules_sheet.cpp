// The rules screen and its sheets: the empty list, a list with a row in each
// state (on, off, checking, applying, reporting, a deleted collection, long
// texts), the rule editor for each condition kind (and waiting for a scan,
// and with the model's message), and the scope question before and after a
// choice.
#include "gallery_sheet.h"
#include "kit_gallery_support.h"
#include "library_gallery_support.h"

#include "services/rule_store.h"
#include "ui/kit/modal_host.h"
#include "ui/kit/option_card.h"
#include "ui/organise/rules/rule_editor_view.h"
#include "ui/organise/rules/rule_scope_view.h"
#include "ui/organise/rules/rules_view.h"

#include <QGridLayout>
#include <QVBoxLayout>

namespace {

using namespace glimora;
using gallery::GalleryLibrary;
using Condition = CaptureRule::Condition;
using Action = CaptureRule::Action;
using Activity = LibraryViewModel::RuleActivity;

// A library with no rules or collections left by another sheet (the stores'
// files are shared by the gallery's run), and the projects the pickers list.
GalleryLibrary *rulesLibrary(QObject *owner, bool withProjects = true)
{
    auto *library = new GalleryLibrary(owner);
    library->model().ruleStore().setRules({});
    // The loop walks its own copy of the list, because deleteCollection() changes the store while
    // it runs.
    const QList<CaptureCollection> collections = library->model().collectionStore().collections();
    for (const CaptureCollection &collection : collections)
        library->model().collectionStore().deleteCollection(collection.id);
    // Left out for the editor sheet that shows a project action with no project to pick.
    if (withProjects) {
        library->addProject(QStringLiteral("Research"), 4);
        library->addProject(QStringLiteral("Receipts"), 2);
    }
    return library;
}

// Each call makes a new id, so two calls with equal values give two different rules. Code that has
// to refer to a rule later must keep the rule itself or what upsert() returns. Scope and applied
// count are not set here and keep their defaults.
CaptureRule rule(const QString &name, const Condition &condition, const Action &action, bool enabled = true)
{
    CaptureRule made;
    made.id = QUuid::createUuid();
    made.name = name;
    made.isEnabled = enabled;
    made.condition = condition;
    made.action = action;
    return made;
}

// A sheet as the window presents it: over the dimmed window, at the width it
// asks for and the height its wrapped texts need there.
ModalHost *presented(const std::function<QWidget *(GalleryLibrary &)> &makeSheet, bool withProjects = true)
{
    // Motion is settled first. The host is then the library's owner, so the library stays alive as
    // long as the sheet that works on its model.
    gallery::settleMotion();
    auto *host = new ModalHost(new QWidget);
    GalleryLibrary *library = rulesLibrary(host, withProjects);
    // makeSheet is called right here and not stored, which is why the functions below may pass
    // lambdas that capture their own parameters by reference.
    host->setModal(makeSheet(*library));
    host->setPresented(true);
    return host;
}

// Shows the view on a store that rulesLibrary() has just emptied; the projects it adds do not
// count as rules.
QWidget *makeEmptyRulesSheet()
{
    gallery::settleMotion();
    auto *sheet = new QWidget;
    auto *column = new QVBoxLayout(sheet);
    column->setContentsMargins(0, 0, 0, 0);
    GalleryLibrary *library = rulesLibrary(sheet);
    column->addWidget(new RulesView(library->model()));
    return sheet;
}

// Fills the store first, then sets the passing states by rule id, and builds the view last, so
// that it starts with all of them in place.
QWidget *makeRulesListSheet()
{
    gallery::settleMotion();
    auto *sheet = new QWidget;
    auto *column = new QVBoxLayout(sheet);
    column->setContentsMargins(0, 0, 0, 0);
    GalleryLibrary *library = rulesLibrary(sheet);
    LibraryViewModel &model = library->model();
    RuleStore &store = model.ruleStore();
    // Kept for the rule that files into a collection that exists; another rule below points to one
    // that does not.
    const QUuid inspiration = model.collectionStore().createCollection(QStringLiteral("Inspiration"), {}).id;

    store.upsert(rule(QStringLiteral("Quillabe"), Condition::sourceDomainEquals(QStringLiteral("quillabe.com")),
                      Action::moveToProject(QStringLiteral("Research"))));
    // Held in a variable before it is stored, because rule() has no parameter for the count or the
    // scope.
    CaptureRule filed = rule(QStringLiteral("Receipts"), Condition::formatIs(CaptureFormat::pdf),
                             Action::moveToProject(QStringLiteral("Receipts")));
    filed.appliedCount = 3;
    filed.scope = CaptureRule::Scope::futureOnly;
    store.upsert(filed);
    // Switched off through the last argument of rule(), and limited to future captures, so its
    // card shows both at once.
    CaptureRule off = rule(QStringLiteral("Tall pages"), Condition::shapeIs(CaptureShape::veryTall),
                           Action::addTag(QStringLiteral("long read")), false);
    off.scope = CaptureRule::Scope::futureOnly;
    store.upsert(off);
    // The stored rule is kept for its id, which links the rule to its activity further down. This
    // one is switched off and also waits as the pending rule.
    const CaptureRule checking = store.upsert(rule(QStringLiteral("Desktop clutter"), Condition::isDesktopScreenshot(),
                                                   Action::favourite(), false));
    const CaptureRule applying = store.upsert(rule(QStringLiteral("Mood board"), Condition::sourceDomainContains(QStringLiteral("design")),
                                                   Action::addToCollection(inspiration)));
    const CaptureRule reporting = store.upsert(rule(QStringLiteral("Big files"), Condition::fileSizeGreaterThanMB(20),
                                                    Action::favourite()));
    // Incomplete on both sides: the domain is empty, and the collection id is freshly made, so it
    // matches no collection in the store. That is how the deleted collection is shown.
    store.upsert(rule(QStringLiteral("Old collection"), Condition::sourceDomainEquals(QString()),
                      Action::addToCollection(QUuid::createUuid())));
    // Name, domain and tag are all too long for one line, to show how the card wraps each of them.
    store.upsert(rule(QStringLiteral("A rule with a very long name that does not fit on one line of its card at all"),
                      Condition::sourceDomainContains(QStringLiteral("a-rather-long-subdomain.of-a-very-long-example-domain")),
                      Action::addTag(QStringLiteral("a tag that is long enough to wrap onto the next line of the card"))));

    // The pending rule and the checking activity name the same rule, so the two agree. Rules
    // without an entry in the map below have no activity.
    model.setPendingRule(checking);
    model.setRuleActivity({{checking.id, Activity::checking()},
                           {applying.id, Activity::applying()},
                           {reporting.id, Activity::finished(QStringLiteral("Added 12 captures to Favorites"))}});
    column->addWidget(new RulesView(model));
    return sheet;
}

// The editor on a rule that is not stored (a "New rule" with its values).
QWidget *makeEditor(const CaptureRule &values, const std::function<void(GalleryLibrary &, RuleEditorView &)> &then = {},
                    bool withProjects = true, bool withCollections = true)
{
    // The order inside matters: collections first, then the editor with its values loaded, then
    // the caller's own step.
    return presented(
        [&](GalleryLibrary &library) {
            if (withCollections) {
                library.model().collectionStore().createCollection(QStringLiteral("Inspiration"), {});
                library.model().collectionStore().createCollection(QStringLiteral("Competitors"), {});
            }
            auto *editor = new RuleEditorView(library.model(), values);
            // Called by hand to put the given values into the editor before the picture is taken.
            // rule-editor-blank has no rule and does without it.
            editor->loadExisting();
            // Runs on the loaded editor, so a step may save it or ask for its draft and get the
            // values above.
            if (then)
                then(library, *editor);
            return editor;
        },
        withProjects);
}

// The number passed to the view differs as well, 3 without a choice and 1 with one, so the two
// pictures also show several against a single one.
QWidget *makeScope(bool chosen)
{
    return presented([&](GalleryLibrary &library) {
        auto *scope = new RuleScopeView(
            library.model(),
            rule(QStringLiteral("Quillabe"), Condition::sourceDomainEquals(QStringLiteral("quillabe.com")),
                 Action::moveToProject(QStringLiteral("Research"))),
            chosen ? 1 : 3);
        // One card is chosen and the other is hovered, so a single picture shows both states side
        // by side.
        if (chosen) {
            scope->choose(CaptureRule::Scope::futureOnly);
            scope->existingAndFutureCard()->setHovering(true);
        }
        return scope;
    });
}

const QSize editorSize(700, 640);

} // namespace

GLIMORA_GALLERY_SHEET(QStringLiteral("rules-list-empty"), QSize(760, 420), makeEmptyRulesSheet);
GLIMORA_GALLERY_SHEET(QStringLiteral("rules-list"), QSize(760, 980), makeRulesListSheet);

GLIMORA_GALLERY_SHEET(QStringLiteral("rule-editor-domain-is"), editorSize, [] {
    return makeEditor(rule(QStringLiteral("Quillabe"), Condition::sourceDomainEquals(QStringLiteral("quillabe.com")),
                           Action::moveToProject(QStringLiteral("Research"))));
});
// The null id means that no collection is picked yet, although makeEditor() has created two to
// pick from.
GLIMORA_GALLERY_SHEET(QStringLiteral("rule-editor-domain-contains"), editorSize, [] {
    return makeEditor(rule(QStringLiteral("Design sites"), Condition::sourceDomainContains(QStringLiteral("design")),
                           Action::addToCollection(QUuid())));
});
GLIMORA_GALLERY_SHEET(QStringLiteral("rule-editor-desktop"), editorSize, [] {
    return makeEditor(rule(QStringLiteral("Desktop clutter"), Condition::isDesktopScreenshot(), Action::favourite()));
});
GLIMORA_GALLERY_SHEET(QStringLiteral("rule-editor-format"), editorSize, [] {
    return makeEditor(rule(QStringLiteral("Documents"), Condition::formatIs(CaptureFormat::pdf),
                           Action::addTag(QStringLiteral("documents"))));
});
// No project name and no projects in the library: the action has nothing selected and nothing to
// offer. The empty braces stand for no extra step, which makeEditor() skips.
GLIMORA_GALLERY_SHEET(QStringLiteral("rule-editor-shape-no-projects"), editorSize, [] {
    return makeEditor(rule(QStringLiteral("Tall pages"), Condition::shapeIs(CaptureShape::veryTall),
                           Action::moveToProject(QString())),
                      {}, /*withProjects=*/false);
});
// The same for collections. The projects argument has to be written out to reach the last one.
GLIMORA_GALLERY_SHEET(QStringLiteral("rule-editor-size-no-collections"), editorSize, [] {
    return makeEditor(rule(QStringLiteral("Big files"), Condition::fileSizeGreaterThanMB(20), Action::addToCollection(QUuid())),
                      {}, true, /*withCollections=*/false);
});
// Goes to presented() directly, since makeEditor() needs a rule to load. The library therefore has
// projects but no collections.
GLIMORA_GALLERY_SHEET(QStringLiteral("rule-editor-blank"), editorSize, [] {
    return presented([](GalleryLibrary &library) { return new RuleEditorView(library.model(), std::nullopt); });
});
GLIMORA_GALLERY_SHEET(QStringLiteral("rule-editor-checking"), editorSize, [] {
    // The pending rule is the editor's own draft, not a second call to rule(), which would carry a
    // different id.
    return makeEditor(rule(QStringLiteral("Quillabe"), Condition::sourceDomainEquals(QStringLiteral("quillabe.com")),
                           Action::moveToProject(QStringLiteral("Research"))),
                      [](GalleryLibrary &library, RuleEditorView &editor) { library.model().setPendingRule(editor.draftRule()); });
});
GLIMORA_GALLERY_SHEET(QStringLiteral("rule-editor-message"), editorSize, [] {
    return makeEditor(rule(QStringLiteral("Desktop clutter"), Condition::isDesktopScreenshot(), Action::favourite()),
                      [](GalleryLibrary &library, RuleEditorView &editor) {
                          // The connection has to be broken before save() is called, because the
                          // message comes from saving a Desktop rule in that state.
                          library.model().setDesktopConnection(LibraryViewModel::DesktopConnection::needsReconnect(
                              QStringLiteral("/home/user/Desktop"), QStringLiteral("gone")));
                          editor.save();
                      });
});
GLIMORA_GALLERY_SHEET(QStringLiteral("rule-scope"), editorSize, [] { return makeScope(false); });
GLIMORA_GALLERY_SHEET(QStringLiteral("rule-scope-chosen"), editorSize, [] { return makeScope(true); });
