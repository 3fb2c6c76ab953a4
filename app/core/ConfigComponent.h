#pragma once

#include <map>
#include <string>

#include "app/core/Manager.h"

namespace App {

/// Named texts that the scene sets and the game only reads.
class ConfigComponent : public Manager {
public:
    bool HasConfig(const std::string& name) const { return mValues.contains(name); }
    std::string GetString(const std::string& name, const std::string& defaultValue = {}) const;

    void ListFields(Engine::Fields& fields) override;

private:
    std::map<std::string, std::string> mValues;
};

}  // namespace App
