/*
 * Trims after converting, so ends stored as blanks are cut too.
 */
#include "base/ZoekVorm.h"

#include "base/CodePage.h"
#include "platform/runtime/Text.h"

std::string ZoekVorm(std::string_view getypt) { return rt::Trim(AlsOpgeslagen(getypt)); }
