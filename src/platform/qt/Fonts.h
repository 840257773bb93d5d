#pragma once
// Fonts as the windows and the printer ask for them by name and size in
// points. A fixed-pitch font that the system lacks (Courier New) becomes a
// fixed-pitch font the system has, any other missing one the narrow
// sans-serif font the windows were laid out for; an unnamed one is that
// font at 8.25 points.
#include <QFont>
#include <string>

namespace qtui {

// For the screen: the size in pixels of 96 per inch, which the windows'
// geometry is measured in as well.
QFont ScreenFont(const std::string& name, double points, bool bold);
// For the printer: the size in points.
QFont PrintFont(const std::string& name, double points);

}  // namespace qtui
