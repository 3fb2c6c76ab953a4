#pragma once

#include <string>
#include <string_view>

#include "app/table/DataRow.h"
#include "engine/fields/Json.h"

namespace KF {

/// The base of every table row and of the JSON records exchanged with the shell and the server. Members that a text
/// lacks keep their first values, and keys without a member are skipped; malformed text throws an Engine::FieldError.
class KFModelBase : public App::DataRow {
public:
    /// With the object mapper.
    template <class T>
    static T Create(std::string_view dataStr) {
        return Engine::FromJson<T>(dataStr, Engine::JsonStyle::Mapper);
    }
    /// With the JSON utility.
    template <class T>
    static T Deserialization(std::string_view value) {
        return Engine::FromJson<T>(value, Engine::JsonStyle::Utility);
    }
    /// With the JSON utility.
    std::string Serialization() const { return Engine::ToJson(*this, Engine::JsonStyle::Utility); }
    /// With the object mapper.
    std::string Serialization2() const { return Engine::ToJson(*this, Engine::JsonStyle::Mapper); }

    int Id() const override { return m_Id; }
    virtual void ListFields(Engine::Fields& fields) { fields.Property("ErrorCode", ErrorCode); }

    /// Anything but 0 marks a failure.
    int ErrorCode = 0;

protected:
    int m_Id = 0;
};

}  // namespace KF
