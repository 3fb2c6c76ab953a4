#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "engine/fields/Json.h"

namespace KF {

/// Loosely typed data: empty for null, or a bool, int, int64_t, float, double, std::string, vector, rectangle,
/// Engine::Owner, ListRef or MapRef. Lists and maps are shared, so a change shows through every reference.
using LooseValue = std::any;

template <class T = LooseValue>
using LooseList = std::vector<T>;
template <class T = LooseValue>
using LooseMap = Engine::OrderedMap<std::string, T>;
template <class T = LooseValue>
using ListRef = std::shared_ptr<LooseList<T>>;
template <class T = LooseValue>
using MapRef = std::shared_ptr<LooseMap<T>>;

/// Integers become int64_t and other numbers double.
LooseValue ToLooseValue(const Engine::Json& json);

}  // namespace KF
