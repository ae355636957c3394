#pragma once

#include "foundation/date.h"

#include <QHash>
#include <QString>

namespace glimora {

// The relative time texts of the cards in view ("5 minutes ago"), worked out
// once per capture and minute rather than on every paint of every card. A
// text is kept while its capture's date is the same and the clock is in the
// same minute; the browser repaints as each minute begins, which brings new
// texts.
class RelativeTimeTexts {
public:
    const QString &text(const QString &captureID, Date date, Date now);
    // Drops every text (the language changed).
    void clear();

private:
    struct Entry {
        Date date;
        QString text;
    };
    QHash<QString, Entry> entries_;
    // The minute since the reference date the entries were made in.
    qint64 minute_ = 0;
};

} // namespace glimora
