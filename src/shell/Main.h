#pragma once
// The start procedure: prepares the shared state and the settings, then
// shows the main window without blocking and returns. From then on the
// program lives in the main window's event handling.
void Main();

// The religion table from the settings Gez1 to Gez20: at start-up, and
// again each time the person views are opened from the menu.
void LaadGezNamen();
