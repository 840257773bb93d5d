#include "platform/qt/Fonts.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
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
// these that the system has comes closest (Liberation Sans has Arial's
// metrics).
const QStringList kNarrowSans = {"MS Sans Serif",          "Microsoft Sans Serif", "Arial",
                                 "Liberation Sans Narrow", "Liberation Sans",      "DejaVu Sans Condensed"};

// The fixed-pitch font for a fixed-pitch name the system lacks: Courier
// New's metrics when the system has them, else the toolkit's fixed font,
// else any fixed-pitch family, so that what is chosen is always fixed
// pitch, whatever else is installed.
QFont fixedPitch() {
  QFont font = QApplication::font();
  if (QFontDatabase::hasFamily("Liberation Mono") && QFontDatabase::isFixedPitch("Liberation Mono")) {
    font.setFamily("Liberation Mono");
    return font;
  }
  QFont system = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  if (QFontInfo(system).fixedPitch()) return system;
  for (const QString& family : QFontDatabase::families()) {
    if (QFontDatabase::isFixedPitch(family)) {
      font.setFamily(family);
      return font;
    }
  }
  font.setStyleHint(QFont::TypeWriter);
  font.setFixedPitch(true);
  return font;
}

QFont resolved(const std::string& name) {
  QFont font = QApplication::font();
  QString family = ToQt(name);
  bool fixedName = fixedPitchName(name);
  if (!name.empty() && QFontDatabase::hasFamily(family) && (!fixedName || QFontDatabase::isFixedPitch(family))) {
    font.setFamily(family);
  } else if (fixedName) {
    font = fixedPitch();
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
