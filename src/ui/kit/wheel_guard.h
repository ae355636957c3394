#pragma once

class QWidget;

namespace glimora {

// Pickers and spin controls take the mouse wheel only while they have the
// keyboard focus. Otherwise the wheel passes on to what holds them, so a
// form or the inspector scrolls, and a pointer passing over a control on its
// way changes nothing it shows or stores. The wheel no longer gives such a
// control the focus either (a click or Tab does).
namespace WheelGuard {

void install(QWidget &control);
bool isInstalled(const QWidget &control);

} // namespace WheelGuard

} // namespace glimora
