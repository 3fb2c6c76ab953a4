#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Engine {

class AssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    AssetError(const std::string& message, std::string file) : std::runtime_error(message), mFile(std::move(file)) {}

    /// The file that could not be read or is damaged, where it is known: the asset's own, or one that it needs.
    const std::string& File() const { return mFile; }

private:
    std::string mFile;
};

/// Content that many nodes share. A kind of asset that has a file offers
/// `static std::shared_ptr<T> Read(const std::string& path)`, which returns quickly and leaves any decoding to a
/// worker. Pictures are decoded only once something asks for them, so that those of screens not yet shown, and of
/// hidden parts of a layout, take no memory.
class Asset {
public:
    explicit Asset(std::string name) : mName(std::move(name)) {}
    virtual ~Asset() = default;

    const std::string& Name() const { return mName; }

    /// Starts decoding what it will soon be drawn with, if that has not begun.
    virtual void Prefetch() {}
    /// False while a worker is still decoding it, or something that it needs.
    virtual bool IsReady() const { return true; }
    /// Blocks until it is ready. Throws an AssetError when the decoding failed.
    virtual void Wait() {}

private:
    std::string mName;
};

namespace Assets {

/// Where the short names in layouts are looked up.
constexpr std::string_view kResources = "Assets/GameMain/KResources/";

/// "Assets/GameMain/KResources/UI/Home/Atlas/Home.atlas" is named "Home".
std::string NameOf(std::string_view path);

/// The cached asset of a path, or else what `read` gives, which is then kept for the rest of the run. An error of
/// `read` that names no file names this one.
std::shared_ptr<Asset> Cached(const std::string& path, const std::function<std::shared_ptr<Asset>()>& read);
bool IsLoaded(const std::string& path);
/// The next load reads the file again. Whoever holds the old asset keeps it.
void Forget(const std::string& path);

/// Throws an error that names the file when it is missing, damaged or of another kind.
template <class T>
std::shared_ptr<T> Load(const std::string& path) {
    auto asset = std::dynamic_pointer_cast<T>(Cached(path, [&] { return T::Read(path); }));
    if (!asset) throw AssetError("'" + path + "' is another kind of asset.");
    return asset;
}

}  // namespace Assets
}  // namespace Engine
