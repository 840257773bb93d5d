#pragma once
// The start procedure: prepares the shared state and the settings, then
// shows the main window without blocking and returns. From then on the
// program lives in the main window's event handling.
void Main();
