/*
 * Builds the engine's values from a reader's bytes, one component after another. The vectors nest:
 * four components start with three, which start with two, and the float color, the rectangle and
 * the quaternion all start from the four. Each call moves the reader on, so calls must follow the
 * order of the columns.
 */
#include "game/data/BinaryReaderExtension.h"

using namespace Engine;

// Braces, unlike parentheses, evaluate their items in order.
namespace KF::Main::BinaryReaderExtension {

Color32 ReadColor32(BinaryReader& reader) {
    // Takes four single bytes, where ReadColor takes four floats, sixteen bytes in all.
    return {reader.ReadByte(), reader.ReadByte(), reader.ReadByte(), reader.ReadByte()};
}

Color ReadColor(BinaryReader& reader) {
    const Vec4 value = ReadVector4(reader);
    return {value.x, value.y, value.z, value.w};
}

DateTime ReadDateTime(BinaryReader& reader) {
    return DateTime(reader.ReadInt64());
}

Quat ReadQuaternion(BinaryReader& reader) {
    const Vec4 value = ReadVector4(reader);
    // The stream has w last and Quat takes it first: stored 0, 0, 0, 1 becomes {1, 0, 0, 0}.
    return {value.w, value.x, value.y, value.z};
}

Rect ReadRect(BinaryReader& reader) {
    const Vec4 value = ReadVector4(reader);
    return {value.x, value.y, value.z, value.w};
}

Vec2 ReadVector2(BinaryReader& reader) {
    return {reader.ReadSingle(), reader.ReadSingle()};
}

Vec3 ReadVector3(BinaryReader& reader) {
    return {ReadVector2(reader), reader.ReadSingle()};
}

Vec4 ReadVector4(BinaryReader& reader) {
    return {ReadVector3(reader), reader.ReadSingle()};
}

}  // namespace KF::Main::BinaryReaderExtension
