#pragma once

class QWidget;

namespace platform {

// Moves a window, frame included, to the centre of its screen's free area.
void centreOnScreen(QWidget* window);

}  // namespace platform
