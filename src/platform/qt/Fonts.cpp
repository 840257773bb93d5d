#include "platform/qt/Fonts.h"

#include <QApplication>
#include <QFontDatabase>
#include <cmath>

#include "platform/qt/QtText.h"
#include "platform/runtime/Text.h"

namespace qtui {

namespace {

constexpr double kDefaultPoints = 8.25;

bool fixedPitchName(const std::string& name) {
  std::string upper = rt::UCase(name);
  return upper.find("COURIER") != std::string::npos || upper == "LUCIDA CONSOLE" || upper == "TERMINAL" ||
         upper == "FIXEDSYS";
}

// The windows were laid out for a narrow sans-serif font; the first of
// these that the system has comes closest.
const QStringList kNarrowSans = {"MS Sans Serif", "Microsoft Sans Serif", "Arial", "Liberation Sans",
                                 "DejaVu Sans Condensed"};

QFont resolved(const std::string& name) {
  QFont font = QApplication::font();
  QString family = ToQt(name);
  if (!name.empty() && QFontDatabase::hasFamily(family)) {
    font.setFamily(family);
  } else if (fixedPitchName(name)) {
    font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  } else {
    for (const QString& narrow : kNarrowSans) {
      if (QFontDatabase::hasFamily(narrow)) {
        font.setFamily(narrow);
        break;
      }
    }
  }
  return font;
}

}  // namespace

QFont ScreenFont(const std::string& name, double points, bool bold) {
  QFont font = resolved(name);
  if (points <= 0) points = kDefaultPoints;
  font.setPixelSize(std::max(1, static_cast<int>(std::lround(points * 96.0 / 72.0))));
  font.setBold(bold);
  return font;
}

QFont PrintFont(const std::string& name, double points) {
  QFont font = resolved(name);
  font.setPointSizeF(points > 0 ? points : kDefaultPoints);
  return font;
}

}  // namespace qtui
