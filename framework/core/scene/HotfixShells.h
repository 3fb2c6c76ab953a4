#pragma once

#include <any>
#include <string>

#include "app/core/Manager.h"
#include "app/entity/EntityLogic.h"
#include "framework/core/scene/EntityData.h"

// The game loads no hot-fix code. These classes only let layouts and tables that name some be loaded.
namespace KF {

class HotfixRuntimeComponentBase : public App::Manager {
public:
    void ListFields(Engine::Fields& fields) override;

protected:
    bool m_HotfixRuntimeMode = false;
};

class KHFEntityData : public EntityData {
public:
    // Hides the base's Fill with two arguments, which needs its qualified name on this type.
    // Returns the record itself, so that it can be passed on in the same expression.
    KHFEntityData& Fill(int id, int typeId, std::string hotfixEntityName, std::any userData);
    void Clear() override;

    std::string HotfixEntityName;
    std::any UserData;
};

class KHFEntityLogic : public App::EntityLogic {
public:
    const std::string& HotfixEntityLogicName() const { return m_HotfixEntityLogicName; }
    // An empty value, since no instance is ever made.
    std::any GetHotfixInstance() const { return {}; }

protected:
    void OnInit(const std::any& userData) override;
    void OnShow(const std::any& userData) override;

private:
    std::shared_ptr<KHFEntityData> m_Data;
    std::string m_HotfixEntityLogicName;
};

class KHFScriptHost : public Engine::Component {
public:
    const std::string& HotfixScriptName() const { return m_HotfixScriptName; }
    // Ignores the name: HotfixScriptName keeps what ListFields read.
    void SetHotfixScript(const std::string& /*name*/) {}
    void OnHotfixScriptInit() {}

    void ListFields(Engine::Fields& fields) override;

private:
    std::string m_HotfixScriptName;
    std::string hotfixScriptFullName;
};

}  // namespace KF
