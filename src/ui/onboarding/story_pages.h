#pragma once

#include "model/phosphor_icon.h"

#include <QList>
#include <QString>

namespace glimora {

// One chip under the story's artwork: an icon and a plain label.
struct StoryChip {
    PhosphorIcon icon;
    QString label;
    bool isHighlighted = false;
};

// One page of the welcome story.
struct StoryPage {
    QString title;
    QString message;
    QList<StoryChip> chips;
};

// The three pages, titles and messages in the current language (built
// afresh on every call, so they follow a language switch); chip labels are
// shown as they stand.
QList<StoryPage> storyPages();

} // namespace glimora
