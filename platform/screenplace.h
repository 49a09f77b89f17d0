#pragma once

class QWidget;

namespace platform {

// Moves a window, frame included, to the centre of its screen's free area.
void centreOnScreen(QWidget* window);

// Centres the window on its screen the first time it is shown; later shows leave it where it is.
void centreOnFirstShow(QWidget* window);

}  // namespace platform
