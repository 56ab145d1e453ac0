#pragma once

namespace zorvanek {

class Application;
class Window;

/// Runs the application in the window, sleeping between frames, until the window is closed or the process
/// is asked to end.
void runMainLoop(Window& window, Application& application);

}  // namespace zorvanek
