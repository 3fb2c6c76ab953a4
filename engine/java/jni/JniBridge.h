#pragma once

#include <filesystem>
#include <memory>
#include <span>

#include "engine/java/JavaBridge.h"

namespace Engine {

/// The bridge to a real Java machine, as on a phone. Java sends its messages through a class of this form:
///
///     package com.kf.engine;
///     public final class Messages { public static native void send(String node, String method, String text); }
///
/// A process has one machine, which the first call starts with its class path. Messages go to the newest bridge.
/// Throws a JavaError when the machine does not start.
std::shared_ptr<JavaBridge> MakeJniBridge(std::span<const std::filesystem::path> classPath);

}  // namespace Engine
