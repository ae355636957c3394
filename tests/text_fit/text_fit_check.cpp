// The text-fit check: builds every gallery sheet in one interface language
// at scale 1, draws it, and reports every text cut short where the layout
// could have wrapped or shrunk it, every control lying outside what shows
// it, every two controls that overlap, and every wrapped title whose last
// line holds a single character. Fails on any finding not on the allow-list.
//
//   test_text_fit --language <code> [name filter] [--all]
//
// --all also prints the allowed findings.

#include "gallery_sheet.h"
#include "text_fit_allow_list.h"
#include "text_fit_findings.h"

#include <QApplication>
#include <cstdio>

int main(int argc, char **argv)
{
    using namespace glimora;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    gallery::applyInterfaceLook();
    gallery::applyAppearance(EffectiveAppearance::light);
    QStringList arguments = QApplication::arguments();
    const bool showAllowed = arguments.removeAll(QStringLiteral("--all")) > 0;
    const qsizetype at = arguments.indexOf(QStringLiteral("--language"));
    const std::optional<AppLanguage> language =
        at > 0 && at + 1 < arguments.size() ? gallery::languageNamed(arguments.at(at + 1)) : std::nullopt;
    if (!language) {
        std::fprintf(stderr, "usage: test_text_fit --language <en|de|ja|…> [name filter] [--all]\n");
        return 2;
    }
    arguments.remove(at, 2);
    Localization::shared().applyLanguage(*language);
    const QString filter = arguments.size() > 1 ? arguments.at(1) : QString();

    textfit::ElisionRecord record;
    int failures = 0;
    int sheets = 0;
    for (const gallery::GallerySheet &sheet : gallery::gallerySheets()) {
        if (!filter.isEmpty() && !sheet.name.contains(filter))
            continue;
        ++sheets;
        record.clear();
        record.start();
        const std::unique_ptr<QWidget> widget = gallery::showSheet(sheet);
        gallery::renderShown(*widget, 1);
        record.stop();
        // A sheet that switched the language would have the ones after it
        // checked in another language than asked for.
        if (Localization::shared().locale() != locale(*language)) {
            ++failures;
            std::printf("FOUND %s: the sheet switched the language to %s\n", qPrintable(sheet.name),
                        qPrintable(Localization::shared().locale().name()));
            Localization::shared().applyLanguage(*language);
        }
        std::vector<textfit::Finding> findings = record.findings(*widget);
        for (textfit::Finding &finding : textfit::inspectWidgetTree(*widget))
            findings.push_back(std::move(finding));
        for (const textfit::Finding &finding : findings) {
            const bool allowed = textfit::isAllowed(finding);
            failures += allowed ? 0 : 1;
            if (!allowed || showAllowed)
                std::printf("%s %s: %s\n", allowed ? "allowed" : "FOUND", qPrintable(sheet.name),
                            qPrintable(finding.describe()));
        }
    }
    std::printf("%s: %d sheets, %d findings not allowed\n", qPrintable(localeIdentifier(*language)), sheets, failures);
    return failures == 0 ? 0 : 1;
}
