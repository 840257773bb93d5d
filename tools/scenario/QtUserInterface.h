#pragma once
// The desktop (Qt) as a backend of scenario runs: "--backend qt" plays the
// scenario with the toolkit's input events on the windows it shows.

namespace scenario {

void RegisterQtUserInterface();

}  // namespace scenario
