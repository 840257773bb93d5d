/*
 * Keeps named entry points in one map, built on first use by any of the three functions; names
 * come back in sorted map order.
 */
#include "scenario/EntryPoints.h"

#include <map>

namespace scenario {

namespace {
std::map<std::string, EntryPoint>& entries() {
  static std::map<std::string, EntryPoint> registered;
  return registered;
}
}  // namespace

// Registering a name again replaces the earlier entry.
void RegisterEntryPoint(const std::string& name, EntryPoint entry) { entries()[name] = std::move(entry); }

const EntryPoint* FindEntryPoint(const std::string& name) {
  auto found = entries().find(name);
  return found == entries().end() ? nullptr : &found->second;
}

std::vector<std::string> EntryPointNames() {
  std::vector<std::string> names;
  for (const auto& [name, entry] : entries()) names.push_back(name);
  return names;
}

}  // namespace scenario
