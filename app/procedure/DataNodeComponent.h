#pragma once

#include <any>
#include <map>
#include <string>
#include <string_view>

#include "app/core/Manager.h"

namespace App {

/// Values that the procedures share, in a tree addressed by dotted paths such as "play.needOffLine".
class DataNodeComponent : public Manager {
public:
    bool HasData(const std::string& path) const { return mValues.contains(path); }
    void SetData(const std::string& path, std::any value) { mValues[path] = std::move(value); }
    /// Throws when there is no such value, or it is not exactly a T.
    template <class T>
    T GetData(const std::string& path) const {
        return std::any_cast<T>(mValues.at(path));
    }
    void Clear() { mValues.clear(); }

private:
    std::map<std::string, std::any> mValues;
};

}  // namespace App
