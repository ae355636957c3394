#pragma once

namespace glimora {

// Lets assistive technology read a smart tab bar as a group labelled
// "Smart tools" whose children are its five tabs: buttons named by their
// titles, the selected one marked selected. Installed once, on first use.
void installSmartTabBarAccessibility();

} // namespace glimora
