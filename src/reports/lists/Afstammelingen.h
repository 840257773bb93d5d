#pragma once
// The descendants of one person, gathered breadth-first over the children
// of all its relations, each once.
#include <cstdint>
#include <vector>

// Slot 0 holds start, the slots after it its distinct descendants in the
// order found. An unreadable person stays in the list but adds no children.
std::vector<int16_t> VerzamelAfstammelingen(int16_t start);
