/*
 * Checks the controller that stands between the app and a replaceable updater, using a fake that
 * records its calls. Bundle values decide whether updating is configured at all; without a feed
 * and key, starting and checking never reach the updater. The updater may be attached before or
 * after the request to start, and the outcome must be the same. Whether a check is possible and
 * whether checks are automatic are asked of the current updater.
 */
#include "services/software_update_controller.h"
#include "support/fake_software_updater.h"

#include <gtest/gtest.h>

using namespace glimora;
using glimora::test::FakeSoftwareUpdater;

namespace {

// A complete, valid set of values. Tests change only the fields they are about, so a different
// outcome comes from those fields alone.
SoftwareUpdateController::BundleValues configured()
{
    SoftwareUpdateController::BundleValues values;
    values.feedURL = QStringLiteral("https://updates.example.com/appcast.xml");
    values.publicKey = QStringLiteral("pfIShU4dEXqPd5ObYNfDBiQWcXozk7estwzTnF9BamQ=");
    values.version = QStringLiteral("1.4");
    values.build = QStringLiteral("212");
    return values;
}

} // namespace

TEST(SoftwareUpdateControllerTest, IsConfiguredOnlyWithAnHttpsFeedAndAKey)
{
    // Optional, because a value absent from the bundle and an empty one are separate cases.
    struct Case {
        std::optional<QString> feed;
        std::optional<QString> key;
        bool configured;
    };
    // The plain word "key" is enough to count as configured, so isConfigured() asks only that the
    // key is not blank and does not judge its format.
    const Case cases[] = {
        {"https://updates.example.com/appcast.xml", "key", true},
        {"http://updates.example.com/appcast.xml", "key", false},
        {"HTTPS://updates.example.com/appcast.xml", "key", false}, // the text as written, not as QUrl lower-cases it
        {"updates.example.com/appcast.xml", "key", false},
        {"ftp://updates.example.com/appcast.xml", "key", false},
        {"https://updates.example.com/a b", "key", false}, // does not parse as a URL
        {"", "key", false},
        {std::nullopt, "key", false},
        {"https://updates.example.com/appcast.xml", " \n\t ", false},
        {"https://updates.example.com/appcast.xml", "", false},
        {"https://updates.example.com/appcast.xml", std::nullopt, false},
    };
    for (const Case &c : cases) {
        auto values = configured();
        values.feedURL = c.feed;
        values.publicKey = c.key;
        const SoftwareUpdateController controller(values);
        EXPECT_EQ(controller.isConfigured(), c.configured)
            << c.feed.value_or("<absent>").toStdString() << " / " << c.key.value_or("<absent>").toStdString();
    }
    EXPECT_EQ(SoftwareUpdateController(configured()).feedURL(), QUrl("https://updates.example.com/appcast.xml"));
}

TEST(SoftwareUpdateControllerTest, VersionLineShowsTheBuildOnlyWhenItDiffers)
{
    struct Case {
        std::optional<QString> version;
        std::optional<QString> build;
        const char *expected;
    };
    // A missing version or build is read as "0". With both missing they are equal, so the build is
    // hidden and "0" remains; with only the build missing, "1.4" and "0" differ and give "1.4
    // (0)".
    const Case cases[] = {
        {"2.0", "2.0", "2.0"},
        {"2.0", "57", "2.0 (57)"},
        {std::nullopt, std::nullopt, "0"},
        {std::nullopt, "57", "0 (57)"},
        {"1.4", std::nullopt, "1.4 (0)"},
    };
    for (const Case &c : cases) {
        auto values = configured();
        values.version = c.version;
        values.build = c.build;
        EXPECT_EQ(SoftwareUpdateController(values).versionString(), QString::fromUtf8(c.expected));
    }
}

TEST(SoftwareUpdateControllerTest, StartsTheUpdaterOnceWhicheverOfAttachAndStartComesSecond)
{
    {
        SoftwareUpdateController controller(configured());
        auto updater = std::make_shared<FakeSoftwareUpdater>();
        // With no updater to start yet, the request is remembered and attach() carries it out.
        controller.startIfAllowed();
        EXPECT_TRUE(controller.wasAskedToStart());
        controller.attach(updater);
        EXPECT_EQ(updater->startCalls, 1);
    }
    {
        SoftwareUpdateController controller(configured());
        auto updater = std::make_shared<FakeSoftwareUpdater>();
        controller.attach(updater);
        // Attaching alone must not start anything; the updater waits for startIfAllowed().
        EXPECT_EQ(updater->startCalls, 0);
        controller.startIfAllowed();
        EXPECT_EQ(updater->startCalls, 1);
    }
    {
        // Unconfigured: nothing starts, whatever the order.
        auto values = configured();
        // One missing value is enough to make the controller unconfigured, even with a good feed
        // address.
        values.publicKey.reset();
        SoftwareUpdateController controller(values);
        auto updater = std::make_shared<FakeSoftwareUpdater>();
        controller.startIfAllowed();
        controller.attach(updater);
        // An explicit check is held back too, so it cannot be used to start an unconfigured
        // updater.
        controller.checkForUpdates();
        EXPECT_EQ(updater->startCalls, 0);
        EXPECT_EQ(updater->checks, 0);
    }
}

TEST(SoftwareUpdateControllerTest, CheckingStartsFirstEvenBeforeTheWelcomeStory)
{
    SoftwareUpdateController controller(configured());
    controller.checkForUpdates(); // no updater yet: only logged
    auto updater = std::make_shared<FakeSoftwareUpdater>();
    controller.attach(updater);
    // A check asked for without an updater is dropped, unlike a request to start, which attach()
    // would honour.
    EXPECT_EQ(updater->startCalls, 0);

    controller.checkForUpdates();
    controller.checkForUpdates();
    // The controller calls start before every check and does not skip the repeat, so an updater
    // has to tolerate being started again: two calls, one effective start.
    EXPECT_EQ(updater->calls, (QStringList{"start", "check", "start", "check"}));
    EXPECT_EQ(updater->effectiveStarts, 1);
}

TEST(SoftwareUpdateControllerTest, CanCheckAndAutomaticChecksFollowTheUpdater)
{
    SoftwareUpdateController controller(configured());
    EXPECT_FALSE(controller.showsCheckForUpdates());
    EXPECT_FALSE(controller.canCheckForUpdates());
    controller.setAutomaticallyChecksForUpdates(true); // ignored without an updater
    // The setting has nowhere to live without an updater, so it reads back as false.
    EXPECT_FALSE(controller.automaticallyChecksForUpdates());

    auto updater = std::make_shared<FakeSoftwareUpdater>();
    controller.attach(updater);
    EXPECT_TRUE(controller.showsCheckForUpdates());
    EXPECT_TRUE(controller.canCheckForUpdates());
    // Changed behind the controller's back: the next question must see it, so the answer cannot be
    // a copy taken in attach().
    updater->canCheck = false;
    EXPECT_FALSE(controller.canCheckForUpdates());

    // The true set before attaching was not saved up and passed on.
    EXPECT_FALSE(controller.automaticallyChecksForUpdates());
    controller.setAutomaticallyChecksForUpdates(true);
    EXPECT_TRUE(updater->automaticChecks);
    EXPECT_TRUE(controller.automaticallyChecksForUpdates());

    // A later updater replaces the first.
    auto second = std::make_shared<FakeSoftwareUpdater>();
    controller.attach(second);
    EXPECT_EQ(controller.updater(), second);
    // The setting belongs to each updater. The first had it on, but the replacement answers with
    // its own value, and nothing is carried over.
    EXPECT_FALSE(controller.automaticallyChecksForUpdates());
}
