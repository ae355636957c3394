// The rules list in the smallest window, where its cards are narrowest: each
// card's texts wrap beside the switch and keep the Edit and Delete buttons
// and the card's edge in view, in every language.
#include "gallery_sheet.h"
#include "main_window_gallery_support.h"

#include "services/collection_store.h"
#include "services/rule_store.h"

#include <QWidget>

namespace {

using namespace glimora;
using Condition = CaptureRule::Condition;
using Action = CaptureRule::Action;

CaptureRule rule(const char *id, const QString &name, const Condition &condition, const Action &action, bool enabled)
{
    CaptureRule made;
    made.id = QUuid(QString::fromLatin1(id));
    made.name = name;
    made.isEnabled = enabled;
    made.condition = condition;
    made.action = action;
    return made;
}

// Rules that match none of the library's captures (they came from no web
// page), shown for as long as the sheet lives; the library's own rules come
// back after it.
QWidget *makeRulesWindow()
{
    LibraryViewModel &model = gallery::mainWindowModel();
    RuleStore &store = model.ruleStore();
    // The windows of this sheet alive now, and the library's own rules from
    // before the first: one built while another goes (a fresh build beside a
    // switched one) keeps the sheet's rules.
    static int windowsShown = 0;
    static const QList<CaptureRule> before = store.rules();

    CaptureRule filed = rule("{6f1d0b52-3c1e-4a53-9d51-0c8f2d1a7e01}", QStringLiteral("Receipts from the shop"),
                             Condition::sourceDomainContains(QStringLiteral("shop.quillabe.com")),
                             Action::moveToProject(QStringLiteral("Receipts")), true);
    filed.appliedCount = 3;
    CaptureRule later = rule("{6f1d0b52-3c1e-4a53-9d51-0c8f2d1a7e02}", QStringLiteral("Mood board"),
                             Condition::sourceDomainContains(QStringLiteral("design-inspiration.example")),
                             Action::addTag(QStringLiteral("inspiration")), false);
    later.scope = CaptureRule::Scope::futureOnly;
    const CaptureRule longName = rule(
        "{6f1d0b52-3c1e-4a53-9d51-0c8f2d1a7e03}",
        QStringLiteral("A rule with a very long name that does not fit on one line of its card at all"),
        Condition::sourceDomainEquals(QStringLiteral("a-rather-long-subdomain.of-a-very-long-example-domain.com")),
        Action::addToCollection(QUuid(QStringLiteral("{6f1d0b52-3c1e-4a53-9d51-0c8f2d1a7eff}"))), true);
    store.setRules({filed, later, longName});

    ++windowsShown;
    QWidget *window = gallery::makeMainWindow(SidebarItem::smart(SmartSection::rules), LibraryViewMode::grid);
    // Once the last window is gone: its rules list still listens while it goes.
    QObject::connect(window, &QObject::destroyed, &store, [&store] {
        --windowsShown;
        QMetaObject::invokeMethod(&store, [&store] {
            if (windowsShown == 0)
                store.setRules(before);
        }, Qt::QueuedConnection);
    });
    return window;
}

} // namespace

GLIMORA_GALLERY_SHEET(QStringLiteral("main-window-minimum-rules"), QSize(1000, 640), makeRulesWindow);
