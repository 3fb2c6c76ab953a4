#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Strings.h"
#include "engine/io/Asset.h"

namespace Engine {

class FieldError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A field of this type holds a null as its absent value.
template <class T>
constexpr bool kCanBeAbsent = false;
template <class T>
constexpr bool kCanBeAbsent<std::optional<T>> = true;
template <class T>
constexpr bool kCanBeAbsent<std::shared_ptr<T>> = !std::derived_from<T, Asset>;

/// Walks the fields of a record or component, to read or to write them. A class lists its fields once:
///
///     void ListFields(Engine::Fields& fields) {
///         fields("mGold", mGold);
///         fields("mIcon", mIcon);
///     }
///
/// and that list serves JSON in both styles, layouts and cloning. A field is a bool, number, enum, string, vector,
/// colour, record, Handle or asset, or an optional, shared_ptr, vector, array or map of those.
/// Layouts spell an enum by name when `constexpr std::string_view EnumNames(Side) { return "Left Right Top=10"; }`
/// stands beside it. An asset class is found by its `static std::shared_ptr<T> Find(std::string_view name)`.
///
/// A reader that mends (see Mends) makes the same rule for every field of every record: a value that can not be used
/// leaves its field as it was, a number beyond what its field holds is pulled to the nearest value it holds, an item of
/// a list that can not be used is dropped, and each such mend is noted.
class Fields {
public:
    virtual ~Fields() = default;

    template <class T>
    void operator()(std::string_view name, T& value) {
        if (!Enter(name)) return;
        if (!Mends()) {
            Visit(value);
        } else if (kCanBeAbsent<T> || Present(true)) {  // a null stands for a value that is absent
            TryVisit([&] { Visit(value); });
        }
        Leave();
    }

    /// A field that the object mapper passes over.
    template <class T>
    void Private(std::string_view name, T& value) {
        if (!IsMapper()) (*this)(name, value);
    }

    /// A member that only the object mapper sees.
    template <class T>
    void Property(std::string_view name, T& value) {
        if (IsMapper()) (*this)(name, value);
    }

    /// A key of the localisation dictionary; a layout remembers where it was written.
    virtual void TextKey(std::string_view name, std::string& key) { (*this)(name, key); }

    /// True when the fields are being filled rather than written out.
    virtual bool IsReading() const = 0;

    template <class T>
    void Visit(T& value);

protected:
    using Accepts = bool (*)(const Object&);
    using FindAsset = std::shared_ptr<Asset> (*)(std::string_view);

    virtual bool IsMapper() const { return false; }
    /// True for a reader that mends what it can not use rather than failing.
    virtual bool Mends() const { return false; }
    /// Notes what a mending reader put right. `problem` names its place, as Located gives it.
    virtual void Mend(const std::string& /*problem*/) {}
    /// The problem, with where it is when the walker knows.
    virtual std::string Located(std::string_view problem) const { return std::string(problem); }

    /// Steps into a member of the current record or map; false when a reader has no value for it.
    virtual bool Enter(std::string_view name) = 0;
    virtual void EnterItem(size_t index) = 0;
    virtual void Leave() = 0;

    // A writer is told what the value holds; a reader answers with what it has.
    virtual void BeginRecord() = 0;
    virtual size_t BeginList(size_t size) = 0;
    virtual void BeginMap(std::vector<std::string>& keys) = 0;
    virtual bool Present(bool present) = 0;

    virtual void Value(bool& value) = 0;
    virtual void Value(int64_t& value) = 0;
    virtual void Value(float& value) = 0;
    virtual void Value(double& value) = 0;
    virtual void Value(std::string& value) = 0;
    virtual void EnumValue(int64_t& value, std::string_view /*names*/) { Value(value); }
    virtual void VectorValue(std::span<float> axes);
    virtual void ColorValue(Color& color);
    /// JSON holds neither references nor assets.
    virtual void Reference(Handle<Object>& /*target*/, Accepts /*accepts*/) {}
    virtual void AssetValue(std::shared_ptr<Asset>& /*asset*/, FindAsset /*find*/) {}

    /// Throws a FieldError; a reader adds where it is.
    [[noreturn]] virtual void Fail(const std::string& problem) const { throw FieldError(Located(problem)); }

private:
    /// False, with the failure noted, when `visit` found a value it could not use. It fails before it changes anything.
    bool TryVisit(const std::function<void()>& visit);
    template <class T>
    void VisitInteger(T& value);
    template <class T>
    void VisitEnum(T& value);
    template <class T>
    void VisitCompound(T& value);
    template <class T>
    void VisitCompound(Handle<T>& handle);
    template <class T>
    void VisitCompound(std::optional<T>& value);
    template <class T>
    void VisitCompound(std::shared_ptr<T>& value);
    template <class T>
    void VisitCompound(std::vector<T>& list);
    template <class T, size_t N>
    void VisitCompound(std::array<T, N>& list);
    template <class T>
    void VisitItems(std::span<T> items);
    template <class Map>
    void VisitMap(Map& map);
};

template <class T>
void Fields::Visit(T& value) {
    if constexpr (std::same_as<T, bool> || std::floating_point<T> || std::same_as<T, std::string>) {
        Value(value);
    } else if constexpr (std::integral<T>) {
        VisitInteger(value);
    } else if constexpr (std::is_enum_v<T>) {
        VisitEnum(value);
    } else if constexpr (std::same_as<T, Color>) {
        ColorValue(value);
    } else if constexpr (std::same_as<T, Vec2> || std::same_as<T, Vec3> || std::same_as<T, Vec4>) {
        VectorValue({&value.x, static_cast<size_t>(T::length())});
    } else {
        VisitCompound(value);
    }
}

template <class T>
void Fields::VisitInteger(T& value) {
    auto wide = static_cast<int64_t>(value);
    Value(wide);
    if (std::in_range<T>(wide)) {
        value = static_cast<T>(wide);
        return;
    }
    if (!Mends()) Fail("the number is out of range");
    value = wide < 0 ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
    Mend(Located(std::to_string(wide) + " is beyond what the field holds, so it is " + std::to_string(value)));
}

template <class T>
void Fields::VisitEnum(T& value) {
    std::string_view names;
    if constexpr (requires { EnumNames(value); }) names = EnumNames(value);
    auto number = static_cast<int64_t>(value);
    EnumValue(number, names);
    if (!std::in_range<std::underlying_type_t<T>>(number)) Fail("the number is out of range");
    value = static_cast<T>(number);
}

template <class T>
void Fields::VisitCompound(T& value) {
    if constexpr (requires { value.ListFields(*this); }) {
        BeginRecord();
        value.ListFields(*this);
    } else {
        VisitMap(value);
    }
}

template <class T>
void Fields::VisitCompound(Handle<T>& handle) {
    Handle<Object> target = handle.Get();
    Reference(target, [](const Object& object) { return dynamic_cast<const T*>(&object) != nullptr; });
    handle = dynamic_cast<T*>(target.Get());
}

template <class T>
void Fields::VisitCompound(std::optional<T>& value) {
    if (!Present(value.has_value())) {
        value.reset();
    } else if (value || IsReading()) {
        Visit(value ? *value : value.emplace());
    } else {
        T blank{};
        Visit(blank);
    }
}

template <class T>
void Fields::VisitCompound(std::shared_ptr<T>& value) {
    if constexpr (std::derived_from<T, Asset>) {
        std::shared_ptr<Asset> asset = value;
        AssetValue(asset, [](std::string_view name) -> std::shared_ptr<Asset> { return T::Find(name); });
        value = std::static_pointer_cast<T>(asset);
    } else if (!Present(value != nullptr)) {
        value.reset();
    } else {
        const std::shared_ptr<T> record = value ? value : std::make_shared<T>();
        Visit(*record);
        if (IsReading()) value = record;
    }
}

template <class T>
void Fields::VisitCompound(std::vector<T>& list) {
    const size_t size = BeginList(list.size());
    if (!IsReading() || !Mends()) {
        if (IsReading()) list = std::vector<T>(size);
        return VisitItems(std::span<T>(list));
    }
    std::vector<T> items;
    for (size_t i = 0; i < size; ++i) {
        EnterItem(i);
        T item{};
        if (!kCanBeAbsent<T> && !Present(true)) {
            Mend(Located("an empty item is dropped"));
        } else if (TryVisit([&] { Visit(item); })) {
            items.push_back(std::move(item));
        }
        Leave();
    }
    list = std::move(items);
}

template <class T, size_t N>
void Fields::VisitCompound(std::array<T, N>& list) {
    if (BeginList(N) != N) Fail("a list of " + std::to_string(N) + " was expected");
    VisitItems(std::span<T>(list));
}

template <class T>
void Fields::VisitItems(std::span<T> items) {
    for (size_t i = 0; i < items.size(); ++i) {
        EnterItem(i);
        if (Mends()) {
            TryVisit([&] { Visit(items[i]); });
        } else {
            Visit(items[i]);
        }
        Leave();
    }
}

template <class Map>
void Fields::VisitMap(Map& map) {
    using Key = typename Map::key_type;
    std::vector<std::string> keys;
    for (const auto& entry : map) {
        if constexpr (std::integral<Key>) {
            keys.push_back(std::to_string(entry.first));
        } else {
            keys.push_back(entry.first);
        }
    }
    BeginMap(keys);
    if (IsReading()) map.clear();
    for (const std::string& key : keys) {
        if constexpr (std::integral<Key>) {
            const std::optional<Key> number = ParseNumber<Key>(key);
            if (number) {
                (*this)(key, map[*number]);
            } else if (Mends()) {
                Mend(Located("the key '" + key + "' is not a number, so its entry is dropped"));
            } else {
                Fail("the key '" + key + "' is not a number");
            }
        } else {
            (*this)(key, map[key]);
        }
    }
}

}  // namespace Engine
