/*
 * Turns a loosely typed value into a typed configuration cell and lists the cell's fields for
 * storage. The constructor fills only the member that the type selects, with GroupAsset and
 * GroupNode unpacking the pointer types, and the other values keep their defaults.
 */
#include "framework/core/KFGroup.h"

#include "engine/fields/Fields.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"
#include "engine/text/Font.h"
#include "framework/core/json/ObjectConvert.h"

namespace KF {
namespace {

// The pointer form of any_cast gives null instead of throwing, so an empty value or another type
// ends as a null asset.
template <class T>
std::shared_ptr<T> GroupAsset(const std::any& data) {
    const auto* asset = std::any_cast<std::shared_ptr<T>>(&data);
    return asset ? *asset : nullptr;
}

// Takes a raw node pointer or a handle, and an empty value gives a null handle. Anything else
// throws in the last cast.
Engine::Handle<Engine::Node> GroupNode(const std::any& data) {
    if (!data.has_value()) return nullptr;
    if (const auto* node = std::any_cast<Engine::Node*>(&data)) return *node;
    return std::any_cast<Engine::Handle<Engine::Node>>(data);
}

}  // namespace

KFGroup::KFGroup(DataType type, std::string name, const std::any& data, std::string tooltip)
    : Name(std::move(name)), Tooltip(std::move(tooltip)), m_Type(type) {
    // any_cast converts nothing: a Float cell given 1.5, a double, throws, while 1.5f fits.
    switch (type) {
        case DataType::String: StrValue = ObjectConvert::toString(data); break;
        case DataType::Font: Font = GroupAsset<Engine::Font>(data); break;
        case DataType::Sprite: Sprite = GroupAsset<Engine::Sprite>(data); break;
        case DataType::Int: Int = std::any_cast<int>(data); break;
        case DataType::Bool: Bool = std::any_cast<bool>(data); break;
        case DataType::Vector3: Vector3 = std::any_cast<Engine::Vec3>(data); break;
        case DataType::Float: Float = std::any_cast<float>(data); break;
        case DataType::GamObject: GamObject = GroupNode(data); break;
    }
}

// Resets even when the type stays the same. Name, Tooltip and DataStatus are kept.
void KFGroup::SetType(DataType type) {
    m_Type = type;
    Font = nullptr;
    Sprite = nullptr;
    GamObject = nullptr;
    Int = 0;
    Bool = false;
    Vector3 = {};
    Float = 0;
}

// Lists every value whatever the type. The strings are storage names, so "mGameObjcet" must keep
// its spelling to match stored cells.
void KFGroup::ListFields(Engine::Fields& fields) {
    fields("m_Name", Name);
    fields("m_Type", m_Type);
    fields("m_Tooltip", Tooltip);
    fields("mFontValue", Font);
    fields("mSpriteValue", Sprite);
    fields("mStrValue", StrValue);
    fields("mIntValue", Int);
    fields("mBoolValue", Bool);
    fields("mVec3Value", Vector3);
    fields("mFloatValue", Float);
    fields("mGameObjcet", GamObject);
    fields("mDataStatus", DataStatus);
}

}  // namespace KF
