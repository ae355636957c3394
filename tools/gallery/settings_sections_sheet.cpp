// The settings panel's Privacy and About sections, the latter for a build
// without updates and for one with an updater, and the update window's three
// results, the failed check among them.
#include "gallery_sheet.h"
#include "kit_gallery_support.h"

#include "app/settings/privacy_settings_section.h"
#include "app/dialogs/update_check_window.h"
#include "app/settings/update_settings_section.h"
#include "foundation/user_defaults.h"
#include "library/library_view_model.h"
#include "services/software_update_controller.h"
#include "services/software_updater.h"

#include <QHBoxLayout>
#include <QTemporaryDir>
#include <QVBoxLayout>

namespace {

using namespace glimora;

// An updater that only answers, as the real one does between checks.
class IdleUpdater final : public SoftwareUpdater {
public:
    void start() override {}
    void checkForUpdates() override {}
    bool canCheckForUpdates() const override { return true; }
    bool automaticallyChecksForUpdates() const override { return true; }
    // The new value is dropped, so automaticallyChecksForUpdates goes on answering true whatever a
    // settings control sends here.
    void setAutomaticallyChecksForUpdates(bool) override {}
};

// Models over throwaway user folders, so the gallery reads no real library.
LibraryViewModel &galleryModel(bool withUpdater)
{
    // Runs once, on the first call, and must stay ahead of the other statics: the variables have
    // to point into the temporary folder before a model can look them up. They hold for the whole
    // process, not just for this sheet. The folder object is not deleted here, so the paths remain
    // valid for the models, which live just as long.
    static QTemporaryDir *const home = [] {
        auto *dir = new QTemporaryDir;
        qputenv("XDG_DATA_HOME", dir->filePath(QStringLiteral("data")).toUtf8());
        qputenv("XDG_CACHE_HOME", dir->filePath(QStringLiteral("cache")).toUtf8());
        qputenv("XDG_CONFIG_HOME", dir->filePath(QStringLiteral("config")).toUtf8());
        return dir;
    }();
    // Both models are given this one store, so a setting written through one of them is there for
    // the other as well.
    static UserDefaults *const defaults = new UserDefaults(home->filePath(QStringLiteral("defaults.json")));
    // The feed is the one value that differs between the two models. Without it the model stands
    // for a build that has no updates; key, version and build number are the same in both.
    auto make = [](std::optional<QString> feed) {
        LibraryViewModel::Dependencies dependencies;
        dependencies.defaults = defaults;
        dependencies.updateBundle = SoftwareUpdateController::BundleValues{
            std::move(feed), QStringLiteral("c29tZSBrZXk="), QStringLiteral("1.4"), QStringLiteral("212")};
        return new LibraryViewModel(std::move(dependencies));
    };
    static LibraryViewModel *const plain = make(std::nullopt);
    // Like the plain model, this one is made on the first call whichever of the two is asked for.
    // The updater is attached before the model is handed out, so a section built on it finds the
    // updater in place from the start.
    static LibraryViewModel *const updating = [&] {
        LibraryViewModel *model = make(QStringLiteral("https://updates.glimora.example/feed.json"));
        model->updates().attach(std::make_shared<IdleUpdater>());
        return model;
    }();
    return withUpdater ? *updating : *plain;
}

// Returns the pointer it was given, so the call can be wrapped around a new window right where
// that is added to a layout.
QWidget *embedded(QWidget *window)
{
    // A dialog drawn inside the sheet, at its own size.
    window->setWindowFlags(Qt::Widget);
    return window;
}

// Every field is filled whatever the outcome: a result of upToDate also carries release 1.5 and
// the failure text. The outcome alone tells the three windows apart.
UpdateCheckResult resultOf(UpdateCheckResult::Outcome outcome)
{
    UpdateCheckResult result;
    result.outcome = outcome;
    result.currentVersion = QStringLiteral("1.4");
    // The parsed version is dereferenced without a check, so the text must remain one that
    // ReleaseVersion::parse accepts.
    result.newest = ReleaseFeedEntry{*ReleaseVersion::parse(QStringLiteral("1.5")), QUrl(QStringLiteral("https://glimora.example/1.5"))};
    result.failure = QStringLiteral("The update feed could not be loaded: Host updates.glimora.example not found");
    return result;
}

QWidget *makeSettingsSectionsSheet()
{
    gallery::settleMotion();
    auto *sheet = new QWidget;
    auto *columns = new QHBoxLayout(sheet);
    columns->setContentsMargins(16, 16, 16, 16);
    columns->setSpacing(24);

    auto *form = new QVBoxLayout;
    form->setSpacing(10);
    form->addWidget(gallery::caption(QStringLiteral("Privacy (totals on, sharing off)")));
    form->addWidget(new PrivacySettingsSection(galleryModel(false)));
    form->addWidget(gallery::caption(QStringLiteral("About, a build without updates")));
    form->addWidget(new UpdateSettingsSection(galleryModel(false)));
    form->addWidget(gallery::caption(QStringLiteral("About, with an updater")));
    form->addWidget(new UpdateSettingsSection(galleryModel(true)));
    form->addStretch();
    auto *formColumn = new QWidget;
    formColumn->setFixedWidth(576); // the panel's 620 less the form's insets
    formColumn->setLayout(form);
    // Aligned to the top so that the form keeps its own height beside a taller column of windows.
    columns->addWidget(formColumn, 0, Qt::AlignTop);

    auto *windows = new QVBoxLayout;
    windows->setSpacing(10);
    using Outcome = UpdateCheckResult::Outcome;
    const std::pair<Outcome, const char *> outcomes[] = {
        {Outcome::failed, "update window: failed check"},
        {Outcome::updateAvailable, "update window: newer release"},
        {Outcome::upToDate, "update window: up to date"},
    };
    for (const auto &[outcome, name] : outcomes) {
        windows->addWidget(gallery::caption(QString::fromLatin1(name)));
        windows->addWidget(embedded(new UpdateCheckWindow(resultOf(outcome))));
    }
    windows->addStretch();
    columns->addLayout(windows);
    return sheet;
}

// With an empty size the sheet is measured by its content: showSheetWidget then takes the size
// hint, at least 1 by 1.
GLIMORA_GALLERY_SHEET(QStringLiteral("settings-sections"), QSize(), makeSettingsSectionsSheet);

} // namespace
