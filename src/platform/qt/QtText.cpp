/*
 * Converts at the widget edge by way of UTF-8, in both directions.
 */
#include "platform/qt/QtText.h"

#include "platform/runtime/Unicode.h"

namespace qtui {

QString ToQt(std::string_view text) { return QString::fromStdString(rt::Cp1252ToUtf8(text)); }

std::string FromQt(const QString& text) { return rt::Utf8ToCp1252(text.toStdString()); }

}  // namespace qtui
