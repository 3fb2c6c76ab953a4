#pragma once

#include "engine/core/Math.h"
#include "engine/render/Geometry.h"
#include "framework/core/time/DateTime.h"
#include "game/data/BinaryReader.h"

/// The binary forms of the engine's value types, for columns of those types.
namespace KF::Main::BinaryReaderExtension {

Engine::Color32 ReadColor32(BinaryReader& reader);
Engine::Color ReadColor(BinaryReader& reader);
DateTime ReadDateTime(BinaryReader& reader);
/// Stored as x, y, z, w.
Engine::Quat ReadQuaternion(BinaryReader& reader);
Engine::Rect ReadRect(BinaryReader& reader);
Engine::Vec2 ReadVector2(BinaryReader& reader);
Engine::Vec3 ReadVector3(BinaryReader& reader);
Engine::Vec4 ReadVector4(BinaryReader& reader);

}  // namespace KF::Main::BinaryReaderExtension
