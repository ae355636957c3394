/*
 * Drives the settings panel against a real library model and checks that its rows, pickers and
 * buttons follow the model and the stored defaults, and that user actions reach both. The tests
 * share a fixture that opens the settings and shows one panel; they then change the model or click
 * a control and read the result from widgets, defaults and recorded statistics events. Language
 * and appearance are applied through process-wide singletons, so the fixture restores them after
 * each test. Event checks compare a count taken before the action with one taken after it.
 */
#include "app/appearance_applier.h"
#include "ui/kit/confirmation_dialog.h"
#include "app/settings/appearance_settings_section.h"
#include "app/settings/desktop_settings_section.h"
#include "app/settings/library_folder_settings_section.h"
#include "app/settings/library_scan_settings_section.h"
#include "app/settings/onboarding_settings_section.h"
#include "app/settings/settings_close_button.h"
#include "app/settings/settings_form_row.h"
#include "app/settings/settings_header.h"
#include "app/settings/settings_path_value.h"
#include "app/settings/settings_segmented_picker.h"
#include "app/settings/settings_view.h"
#include "app/settings/storage_settings_section.h"
#include "foundation/localization.h"
#include "foundation/user_defaults.h"
#include "services/first_run_state.h"
#include "services/thumbnail_service.h"
#include "support/library_fixture.h"
#include "support/recorded_statistics.h"
#include "ui/kit/activity_spinner.h"
#include "ui/kit/glimora_button.h"
#include "ui/kit_test_support.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

namespace glimora {
namespace {

using test::LibraryFixture;
using Connection = LibraryViewModel::DesktopConnection;

// Holds one open settings panel per test. The helpers act on the pickers as a user would, so the
// code that stores, applies and records a choice runs as well.
class SettingsViewTest : public ::testing::Test {
protected:
    SettingsViewTest()
    {
        // The defaults are prepared before the model is made from the same fixture, and the
        // settings are opened before the panel is built, so the panel starts out with its modal
        // active.
        test::allowStatistics(fixture.defaults());
        model = fixture.makeModel();
        model->openSettings();
        view = std::make_unique<SettingsView>(*model);
        // 700 - 64 = 636, a height the panel takes unchanged, as the height test further down
        // shows.
        view->setMaxHeight(700 - 64);
        view->show();
    }

    ~SettingsViewTest() override
    {
        // The panel goes first, so it does not react to the language and appearance being put back
        // below.
        view.reset();
        // The pickers act on the whole application; leave it as the other
        // tests expect it.
        Localization::shared().applyLanguage(AppLanguage::system);
        AppearanceApplier::shared().apply(AppearancePreference::dark);
    }

    int recorded(const AnalyticsEvent &event) const { return test::recordedCount(*model, event); }

    void chooseLanguage(AppLanguage language)
    {
        // Setting the index in code does not make a QComboBox emit activated(), which Qt reserves
        // for user choices. Emitting it by hand makes the choice count as the user's, even when
        // the index stays the same.
        QComboBox *picker = view->appearanceSection()->languagePicker();
        const int index = picker->findData(QVariant::fromValue(int(language)));
        picker->setCurrentIndex(index);
        Q_EMIT picker->activated(index);
    }

    void chooseTheme(AppearancePreference appearance)
    {
        // The segment is found by its stored value, not by position, so reordering the themes does
        // not break the callers. The click then runs the picker's normal path.
        SettingsSegmentedPicker *picker = view->appearanceSection()->themePicker();
        picker->segment(picker->findData(QVariant::fromValue(int(appearance))))->click();
    }

    // Members are destroyed in reverse order: panel, then model, then fixture. The panel is built
    // on a reference to the model, so the model has to be declared before it.
    LibraryFixture fixture;
    std::unique_ptr<LibraryViewModel> model;
    std::unique_ptr<SettingsView> view;
};

// Makes captures with distinct ids, "Screenshot 0.png" up to count - 1. Only the objects are made;
// no image files are written.
QList<Capture> desktopCaptures(int count)
{
    QList<Capture> captures;
    for (int i = 0; i < count; ++i) {
        Capture capture;
        capture.id = QStringLiteral("/home/someone/Desktop/Screenshot %1.png").arg(i);
        capture.source = CaptureSource::desktop;
        captures.append(capture);
    }
    return captures;
}

TEST_F(SettingsViewTest, DesktopRowsFollowEachConnectionState)
{
    DesktopSettingsSection *desktop = view->desktopSection();
    const QString connectText = localize(QStringLiteral(
        "Connect your Desktop to find screenshots macOS saved there. Glimora Pro indexes them where they are."));
    // The expected status text for a connection, and whether the rows of a connected Desktop
    // should show.
    struct Case {
        Connection connection;
        QString status;
        bool connected;
    };
    const QList<Case> cases{
        { Connection::connected(QUrl::fromLocalFile(QStringLiteral("/home/someone/Desktop"))), QStringLiteral("/home/someone/Desktop"), true },
        { Connection::needsReconnect(QStringLiteral("/home/someone/Desktop"), QStringLiteral("gone")), QStringLiteral("Needs reconnecting"), false },
        { Connection::disconnected(), QStringLiteral("Not connected"), false },
    };
    // A number above 999, so the check also covers the thousands separator: 1234 has to read
    // "1,234".
    model->setDesktopCaptures(desktopCaptures(1234));
    for (const Case &state : cases) {
        SCOPED_TRACE(state.status.toStdString());
        // The same panel goes through all the states in turn, so rows shown for the connected
        // Desktop must disappear again in the next two.
        model->setDesktopConnection(state.connection);
        EXPECT_EQ(desktop->status()->shownText(), state.status);
        // isVisibleTo() asks whether the row is hidden somewhere below the panel, so the answer
        // does not depend on the panel's own window being on screen.
        EXPECT_EQ(desktop->countRow()->isVisibleTo(view.get()), state.connected);
        EXPECT_EQ(desktop->syncButton()->isVisibleTo(view.get()), state.connected);
        EXPECT_EQ(desktop->disconnectButton()->isVisibleTo(view.get()), state.connected);
        EXPECT_EQ(desktop->connectButton()->isVisibleTo(view.get()), !state.connected);
        if (state.connected) {
            EXPECT_EQ(desktop->count()->text(), QStringLiteral("1,234"));
            EXPECT_TRUE(desktop->descriptionRow()->description()->text().startsWith(QStringLiteral("Screenshots stay on your Desktop.")));
        } else {
            EXPECT_EQ(desktop->descriptionRow()->description()->text(), connectText);
        }
    }

    // While a synchronisation runs "Sync Now" waits; "Disconnect" acts at once.
    model->setDesktopConnection(cases.first().connection);
    // The first case, the connected one, was just restored, since the loop ended disconnected and
    // the sync button is hidden in that state.
    model->setIsSyncingDesktop(true);
    EXPECT_FALSE(desktop->syncButton()->isEnabled());
    model->setIsSyncingDesktop(false);
    EXPECT_TRUE(desktop->syncButton()->isEnabled());
    desktop->disconnectButton()->click();
    // The click alone must change the model, with no dialog in between, and the rows must follow
    // that change.
    EXPECT_EQ(model->desktopConnection(), Connection::disconnected());
    EXPECT_EQ(desktop->status()->shownText(), QStringLiteral("Not connected"));
    EXPECT_FALSE(desktop->countRow()->isVisibleTo(view.get()));
}

TEST_F(SettingsViewTest, LibraryRowsWithoutFolderAndWhileScanning)
{
    LibraryFolderSettingsSection *folder = view->libraryFolderSection();
    LibraryScanSettingsSection *scan = view->librarySection();
    StorageSettingsSection *storage = view->storageSection();

    // Nothing set up: the notes stay English and nothing can be revealed or rescanned.
    EXPECT_EQ(folder->location()->shownText(), QStringLiteral("No folder selected"));
    EXPECT_FALSE(folder->revealButton()->isEnabled());
    EXPECT_TRUE(folder->changeButton()->isEnabled());
    EXPECT_FALSE(scan->rescanButton()->isEnabled());
    EXPECT_EQ(scan->lastScanned()->text(), QStringLiteral("Not yet"));
    EXPECT_EQ(storage->folderSize()->text(), QStringLiteral("Unknown"));
    EXPECT_EQ(storage->freeSpace()->text(), QStringLiteral("Unknown"));
    // One of the two values is missing, so the row stays at "Unknown" although the other is 1000.
    model->setDiskSpace(DiskSpace{ std::nullopt, 1000 });
    EXPECT_EQ(storage->freeSpace()->text(), QStringLiteral("Unknown"));

    // An open folder, then a scan that runs: the rows follow live.
    model->setRootURL(fixture.libraryURL());
    EXPECT_EQ(folder->location()->shownText(), fixture.libraryPath());
    EXPECT_TRUE(folder->revealButton()->isEnabled());
    EXPECT_TRUE(scan->rescanButton()->isEnabled());
    model->setIsScanning(true);
    // The spinner and the last scan text take turns: while one shows, the other is hidden.
    // Rescanning is locked for the same time.
    EXPECT_TRUE(scan->spinner()->isVisibleTo(view.get()));
    EXPECT_FALSE(scan->lastScanned()->isVisibleTo(view.get()));
    EXPECT_FALSE(scan->rescanButton()->isEnabled());
    model->setIsScanning(false);
    model->setLastScanDate(Date::fromUnixSeconds(1'750'000'000));
    EXPECT_FALSE(scan->spinner()->isVisibleTo(view.get()));
    // Checks only that the placeholder is gone; the exact date text is left open.
    EXPECT_NE(scan->lastScanned()->text(), QStringLiteral("Not yet"));
    // Zero is a known size, so an empty folder must not be shown as "Unknown".
    model->setFolderSizeBytes(0);
    EXPECT_NE(storage->folderSize()->text(), QStringLiteral("Unknown"));
}

TEST_F(SettingsViewTest, ClearedUntilTheSettingsOpenAgain)
{
    GlimoraButton *clear = view->storageSection()->clearButton();
    const AnalyticsEvent cleared = AnalyticsEvent::settingChanged(SettingChange::thumbnailCacheCleared());
    const int before = recorded(cleared);
    // The folder belongs to the shared thumbnail service, not to this fixture. It is optional, so
    // it is asserted before the first dereference.
    const std::optional<QString> &cacheFolder = ThumbnailService::shared().diskCacheURL();
    ASSERT_TRUE(cacheFolder.has_value());
    QDir().mkpath(*cacheFolder);
    const QString stale = QDir(*cacheFolder).filePath(QStringLiteral("stale"));
    // The temporary QFile closes at the end of the statement and leaves an empty file behind,
    // whose disappearance shows that the cache was cleared.
    QFile(stale).open(QIODevice::WriteOnly);
    ASSERT_TRUE(QFile::exists(stale));
    EXPECT_EQ(clear->text(), QStringLiteral("Clear Thumbnail Cache"));
    clear->click();
    // Waits, so the deletion may finish after click() has returned.
    EXPECT_TRUE(test::waitUntil([&] { return !QFile::exists(stale); }));
    EXPECT_EQ(clear->text(), QStringLiteral("Cleared"));
    EXPECT_FALSE(clear->isEnabled());
    EXPECT_TRUE(view->didClearCache());
    EXPECT_EQ(recorded(cleared), before + 1);

    // Still "Cleared" while open; closing and reopening offers it again.
    model->setDiskSpace(DiskSpace{ 10, 20 });
    // An unrelated model update refreshes the storage values but must not bring the button back.
    EXPECT_EQ(clear->text(), QStringLiteral("Cleared"));
    // The panel object stays the same throughout, so the button has to be reset by the model's
    // modal closing and opening, not by a new panel being built.
    model->closeModal();
    model->openSettings();
    EXPECT_EQ(clear->text(), QStringLiteral("Clear Thumbnail Cache"));
    EXPECT_TRUE(clear->isEnabled());
    EXPECT_FALSE(view->didClearCache());
}

TEST_F(SettingsViewTest, ThemeChangesApplyAndRecordOnlyRealChanges)
{
    const auto event = [](SettingChange::AppearanceValue value) {
        return AnalyticsEvent::settingChanged(SettingChange::appearance(value));
    };
    // Both counts are taken before any choice, so each later check can name the exact increase it
    // expects.
    const int darkBefore = recorded(event(SettingChange::AppearanceValue::dark));
    const int lightBefore = recorded(event(SettingChange::AppearanceValue::light));
    AppearanceApplier::shared().apply(AppearancePreference::dark);

    // The stored default is dark: choosing it again changes nothing.
    chooseTheme(AppearancePreference::dark);
    // No key may be written for a choice that equals the default, and no event may be recorded for
    // it.
    EXPECT_FALSE(fixture.defaults().contains(QStringLiteral("appearancePreference")));
    EXPECT_EQ(recorded(event(SettingChange::AppearanceValue::dark)), darkBefore);

    chooseTheme(AppearancePreference::light);
    EXPECT_EQ(fixture.defaults().string(QStringLiteral("appearancePreference")), QStringLiteral("light"));
    EXPECT_EQ(AppearanceApplier::shared().preference(), AppearancePreference::light);
    EXPECT_EQ(recorded(event(SettingChange::AppearanceValue::light)), lightBefore + 1);
    chooseTheme(AppearancePreference::light);
    // Choosing light twice in a row adds one event in total, since the second choice changes
    // nothing.
    EXPECT_EQ(recorded(event(SettingChange::AppearanceValue::light)), lightBefore + 1);

    // A change stored elsewhere shows, and is not recorded as the user's.
    fixture.defaults().setString(QStringLiteral("appearancePreference"), QStringLiteral("dark"));
    // The picker follows the stored value by itself. The dark count still equals its starting
    // value, because neither the repeated default nor this outside change counts as a choice.
    EXPECT_EQ(view->appearanceSection()->themePicker()->currentData().toInt(), int(AppearancePreference::dark));
    EXPECT_EQ(recorded(event(SettingChange::AppearanceValue::dark)), darkBefore);
}

TEST_F(SettingsViewTest, TheWheelOverTheLanguagePickerScrollsThePanelAndChangesNothing)
{
    // A request of 300 is raised to the minimum of 420, which keeps the panel short, with more
    // form than it can show at once.
    view->setMaxHeight(300);
    QApplication::processEvents();
    QComboBox *picker = view->appearanceSection()->languagePicker();
    // A precondition: the case is about a picker the pointer merely passes over, not one the user
    // has focused.
    ASSERT_FALSE(picker->hasFocus());
    const int shown = picker->currentIndex();
    test::turnWheelOver(picker);
    test::turnWheelOver(picker, 1);
    // Checks the three places a stray change would show: the picker's index, the stored value and
    // the live locale.
    EXPECT_EQ(picker->currentIndex(), shown);
    EXPECT_FALSE(fixture.defaults().contains(QStringLiteral("appLanguage")));
    EXPECT_EQ(Localization::shared().locale(), locale(AppLanguage::system));
}

TEST_F(SettingsViewTest, LanguageChangesSwitchLiveAndRecordOnlyRealChanges)
{
    const auto event = [](LanguageValue value) { return AnalyticsEvent::settingChanged(SettingChange::language(value)); };
    const QString appleLanguages = QStringLiteral("AppleLanguages");
    // Ties a choice to the event value and to the "AppleLanguages" list it should leave in the
    // defaults; std::nullopt means that no list may remain.
    struct Case {
        AppLanguage language;
        LanguageValue recorded;
        std::optional<QStringList> override_;
    };
    // The order matters. Each entry differs from the one before, so each counts as a real change,
    // and system comes last so that there is a list, "pt-BR", to be removed.
    const QList<Case> cases{
        { AppLanguage::german, LanguageValue::german, QStringList{ QStringLiteral("de") } },
        { AppLanguage::korean, LanguageValue::korean, QStringList{ QStringLiteral("ko") } },
        { AppLanguage::brazilianPortuguese, LanguageValue::brazilianPortuguese, QStringList{ QStringLiteral("pt-BR") } },
        { AppLanguage::system, LanguageValue::system, std::nullopt },
    };
    for (const Case &change : cases) {
        SCOPED_TRACE(rawValue(change.language).toStdString());
        // Taken anew in each round, so the check expects exactly one more event for this language.
        const int before = recorded(event(change.recorded));
        chooseLanguage(change.language);
        // The system choice is stored by its raw value as well, even though it removes the
        // "AppleLanguages" list.
        EXPECT_EQ(fixture.defaults().string(QStringLiteral("appLanguage")), rawValue(change.language));
        EXPECT_EQ(fixture.defaults().stringList(appleLanguages), change.override_);
        EXPECT_EQ(Localization::shared().locale(), locale(change.language));
        // Qt's own formats (QLocale()) switch with it.
        EXPECT_EQ(QLocale(), locale(change.language));
        EXPECT_EQ(recorded(event(change.recorded)), before + 1);
        // The same choice again is no change.
        chooseLanguage(change.language);
        EXPECT_EQ(recorded(event(change.recorded)), before + 1);
    }
    // The panel's own texts follow at once.
    chooseLanguage(AppLanguage::german);
    // Lets pending events run before the translated texts are read.
    QApplication::processEvents();
    EXPECT_EQ(view->appearanceSection()->themePicker()->segment(0)->text(), QStringLiteral("Dunkel"));
    // These checks rely on fixed positions: the system entry at 0 and German at 6. Reordering the
    // languages means changing the indexes here.
    EXPECT_EQ(view->appearanceSection()->languagePicker()->itemText(0), QStringLiteral("System / Standard"));
    EXPECT_EQ(view->appearanceSection()->languagePicker()->itemText(6), QStringLiteral("Deutsch"));

    // The values on the wire.
    EXPECT_EQ(SettingChange::language(LanguageValue::korean).value(), QStringLiteral("ko"));
    // The event value differs from the stored list: "pt_br" here, "pt-BR" in "AppleLanguages".
    EXPECT_EQ(SettingChange::language(LanguageValue::brazilianPortuguese).value(), QStringLiteral("pt_br"));
}

TEST_F(SettingsViewTest, OpeningRecordsNoSettingEvent)
{
    // Counts by event name, so a setting event with any value would be noticed.
    const int before = test::recordedCount(*model, QStringLiteral("setting_changed"));
    SettingsView another(*model);
    another.show();
    // Written straight to the defaults, past the picker. The picker must show French, but without
    // an event and without an "AppleLanguages" entry, since both belong to a choice made in the
    // panel.
    fixture.defaults().setString(QStringLiteral("appLanguage"), QStringLiteral("french"));
    EXPECT_EQ(another.appearanceSection()->languagePicker()->currentData().toInt(), int(AppLanguage::french));
    EXPECT_EQ(test::recordedCount(*model, QStringLiteral("setting_changed")), before);
    EXPECT_FALSE(fixture.defaults().contains(QStringLiteral("AppleLanguages")));
}

TEST_F(SettingsViewTest, PanelHeightIsClampedAndTheFormScrolls)
{
    // Pairs of requested and resulting height. The result is held between 420 and 740: 300 is
    // raised to 420, 2000 is cut to 740, and 576 and 636 pass unchanged.
    for (const auto &[maxHeight, height] : { std::pair{ 300, 420 }, std::pair{ 576, 576 }, std::pair{ 636, 636 }, std::pair{ 2000, 740 } }) {
        view->setMaxHeight(maxHeight);
        // The getter returns the request as given, not the clamped height.
        EXPECT_EQ(view->maxHeight(), maxHeight);
        EXPECT_EQ(view->cardRect().size().toSize(), QSize(SettingsView::panelWidth, height)) << maxHeight;
        // The widget is larger than the card by the shadow margin on each side, hence twice the
        // margin in both directions.
        EXPECT_EQ(view->sizeHint(), QSize(620, height) + QSize(2, 2) * ModalPanel::shadowMargin);
    }
    view->setMaxHeight(576);
    // The panel has to take its new size and be laid out before the scroll bar's range can be
    // trusted.
    view->resize(view->sizeHint());
    QApplication::processEvents();
    QScrollBar *bar = view->scrollArea()->verticalScrollBar();
    EXPECT_GT(bar->maximum(), 0);
    // The header stays put while the form scrolls under it.
    const QPoint headerAt = view->header()->pos();
    bar->setValue(bar->maximum());
    EXPECT_EQ(view->header()->pos(), headerAt);
    // A negative y means that the form has moved up inside its viewport.
    EXPECT_LT(view->scrollArea()->widget()->y(), 0);
}

TEST_F(SettingsViewTest, CloseButtonClosesTheSettings)
{
    // Set beforehand so that the test can see closing the settings drop a pending rule too.
    model->setPendingRule(CaptureRule{});
    SettingsCloseButton *close = view->header()->closeButton();
    EXPECT_EQ(close->accessibleName(), QStringLiteral("Close Settings"));
    close->click();
    EXPECT_EQ(model->activeModal(), std::nullopt);
    EXPECT_EQ(model->pendingRule(), std::nullopt);

    // Esc is the button's shortcut.
    model->openSettings();
    // Qt matches shortcuts against the active window, so the panel is made active before the key
    // is sent.
    QApplication::setActiveWindow(view.get());
    QTest::keyClick(view.get(), Qt::Key_Escape);
    // Unlike the direct click above, the key press may take effect with a delay, so the result is
    // waited for.
    EXPECT_TRUE(test::waitUntil([this] { return !model->activeModal().has_value(); }));
}

TEST_F(SettingsViewTest, OnboardingResetIsConfirmedFirst)
{
    fixture.storeCompletedSetup();
    // Reads both first-run flags from the defaults at the moment of the call, so it can be used
    // before and after the reset.
    const auto flags = [this] {
        return std::pair{ fixture.defaults().boolValue(QString::fromLatin1(FirstRunState::productOnboardingSeenKey)),
                          fixture.defaults().boolValue(QString::fromLatin1(FirstRunState::folderSetupCompletedKey)) };
    };
    // Runs one round of the dialog: opens it with the reset button, checks its texts and style,
    // then confirms if show is true or cancels if it is false.
    const auto confirm = [this](bool show) {
        view->onboardingSection()->resetButton()->click();
        ConfirmationDialog *dialog = view->onboardingResetConfirmation();
        EXPECT_TRUE(view->isConfirmingOnboardingReset());
        // A failed expectation does not stop the lambda, so a missing dialog has to end it here
        // before the pointer is used.
        if (!dialog)
            return;
        // Built like the library's other confirmations: the kit's buttons,
        // the confirming one the prominent default.
        EXPECT_EQ(dialog->title(), QStringLiteral("Show onboarding again?"));
        EXPECT_EQ(dialog->message(), QStringLiteral("Your files will not be changed."));
        EXPECT_EQ(dialog->confirmButton()->text(), QStringLiteral("Show Onboarding"));
        EXPECT_EQ(dialog->confirmButton()->buttonStyle().kind, GlimoraButtonStyle::Kind::primary);
        (show ? dialog->confirmButton() : dialog->cancelButton())->click();
        // The confirming state must end within the click itself; the effects on model and defaults
        // are checked by the caller.
        EXPECT_FALSE(view->isConfirmingOnboardingReset());
    };

    // Cancelling comes first because it must leave everything in place; the confirmed round
    // afterwards clears the flags and closes the settings.
    confirm(false);
    // Gives delayed work a chance to run, so a reset triggered by mistake would show up in the
    // checks below.
    QApplication::processEvents();
    EXPECT_EQ(flags(), std::pair(true, true));
    EXPECT_TRUE(model->activeModal().has_value());

    confirm(true);
    EXPECT_TRUE(test::waitUntil([this] { return !model->activeModal().has_value(); }));
    // Both flags have to be cleared, and the model itself has to move to the onboarding phase, so
    // the change takes effect without a restart.
    EXPECT_EQ(flags(), std::pair(false, false));
    EXPECT_EQ(model->phase(), LibraryViewModel::Phase::onboarding);
}

} // namespace
} // namespace glimora
