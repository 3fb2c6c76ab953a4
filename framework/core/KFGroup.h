#pragma once

#include <any>
#include <memory>
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace Engine {
class Fields;
class Font;
class Node;
class Sprite;
}  // namespace Engine

namespace KF {

/// One typed cell of the configuration's custom and ad tables. It has room for a value of every type.
class KFGroup {
public:
    enum class DataType { String, Font, Sprite, Int, Bool, Vector3, Float, GamObject };
    friend constexpr std::string_view EnumNames(DataType) {
        return "String Font Sprite Int Bool Vector3 Float GamObject";
    }

    KFGroup() = default;
    /// A text cell takes any value's text. A font or sprite of another type leaves the cell empty; any other mismatch
    /// throws std::bad_any_cast.
    KFGroup(DataType type, std::string name, const std::any& data, std::string tooltip = {});

    DataType Type() const { return m_Type; }
    /// Resets every value but the text.
    void SetType(DataType type);

    void ListFields(Engine::Fields& fields);

    std::string Name;
    std::string Tooltip;
    std::shared_ptr<Engine::Font> Font;
    std::shared_ptr<Engine::Sprite> Sprite;
    std::string StrValue;
    int Int = 0;
    bool Bool = false;
    Engine::Vec3 Vector3;
    float Float = 0;
    Engine::Handle<Engine::Node> GamObject;
    int DataStatus = 0;

private:
    DataType m_Type = DataType::String;
};

}  // namespace KF
