#pragma once

class QComboBox;

namespace glimora {

// Makes a combo box that sizes itself to its contents as wide as its items
// are now. Such a box measures its minimum width once and keeps it, so after
// its texts change (another language) it would stay as wide as the longest
// text it ever held.
void fitToContents(QComboBox &box);

} // namespace glimora
