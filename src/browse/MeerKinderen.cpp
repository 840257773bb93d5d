#include "browse/MeerKinderen.h"

// A full relation keeps its Toevoegen in sight, switched off.
void MeerKinderen::ToonKnoppen(int16_t aantal) { ErbijButton.SetEnabled(aantal < 29); }
