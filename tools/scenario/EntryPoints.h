#pragma once
// The procedures a scenario can start with ("start Main"), registered by
// name by the program that runs scenarios.
#include <functional>
#include <string>
#include <vector>

namespace scenario {

using EntryPoint = std::function<void()>;

void RegisterEntryPoint(const std::string& name, EntryPoint entry);
// Null when no entry point has that name.
const EntryPoint* FindEntryPoint(const std::string& name);
std::vector<std::string> EntryPointNames();

}  // namespace scenario
