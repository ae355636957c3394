/*
 * Supplies the welcome story's text and chips as plain data, in reading order, with nothing cached
 * between calls. A caller that keeps the list keeps its titles and messages in the language of
 * that call.
 */
#include "ui/onboarding/story_pages.h"

#include "foundation/localization.h"

namespace glimora {

QList<StoryPage> storyPages()
{
    using Icon = PhosphorIcon;
    // The braces fill StoryPage and StoryChip by position, so swapping title and message in the
    // struct would still compile and would swap the texts here. The first page's chips pass false
    // and take the secondary colour; those of the other two pages pass true and take the accent.
    return {
        {localize(QStringLiteral("Your captures deserve better.")),
         localize(QStringLiteral("Screenshots, references and inspiration shouldn’t disappear into Downloads or Desktop.")),
         {{Icon::folderSimple, QStringLiteral("Downloads"), false},
          {Icon::desktopTower, QStringLiteral("Desktop"), false},
          {Icon::image, QStringLiteral("Unnamed files"), false}}},
        {localize(QStringLiteral("Everything you capture. One place.")),
         localize(QStringLiteral("Capture in Chrome, and Glimora keeps everything together so you can find it again in seconds.")),
         {{Icon::camera, QStringLiteral("Capture"), true},
          {Icon::squaresFour, QStringLiteral("Organise"), true},
          {Icon::magnifyingGlass, QStringLiteral("Find"), true}}},
        {localize(QStringLiteral("Your files stay yours.")),
         localize(QStringLiteral(
             "Your library stays on your Mac. Glimora can’t upload your captures. You choose the folder it works with.")),
         // The page's own Linux wording: "on your computer".
         {{Icon::hardDrives, QStringLiteral("On your computer"), true},
          {Icon::cloudSlash, QStringLiteral("No uploads"), true},
          {Icon::folderSimple, QStringLiteral("You pick the folder"), true}}},
    };
}

} // namespace glimora
