/*
 * Turns a baked tree into a folder of gzip files whose names carry a checksum of their
 * uncompressed contents, so changed contents normally get a new name. Each file under Assets is
 * compressed, hashed and recorded in a version list. The list is then published the same way, and
 * its own lengths and hashes go into version.json, from which a reader can find the list and,
 * through it, the files.
 */
#include "tools/bake/UpdateFolder.h"

#include <algorithm>
#include <memory>

#include <fmt/format.h>
#include <libdeflate.h>
#include <nlohmann/json.hpp>

namespace Bake {
namespace {

using UpdateJson = nlohmann::ordered_json;

constexpr int kUpdateCompressionLevel = 6;

std::string Gzip(std::string_view bytes) {
    const std::unique_ptr<libdeflate_compressor, decltype(&libdeflate_free_compressor)> compressor(
        libdeflate_alloc_compressor(kUpdateCompressionLevel), &libdeflate_free_compressor);
    // The bound is the largest size that the compressor can need, so compression cannot run out of
    // room; the resize then trims to the real length.
    std::string zip(libdeflate_gzip_compress_bound(compressor.get(), bytes.size()), '\0');
    zip.resize(libdeflate_gzip_compress(compressor.get(), bytes.data(), bytes.size(), zip.data(), zip.size()));
    return zip;
}

/// Writes one file as the game fetches it, and adds its lengths and hashes to `record` under keys with the prefix.
void Publish(const Path& file, std::string_view bytes, UpdateJson& record, const std::string& prefix = {}) {
    const std::string zip = Gzip(bytes);
    const std::uint32_t hash = libdeflate_crc32(0, bytes.data(), bytes.size());
    WriteFile(fmt::format("{}.{:08x}.gz", file.string(), hash), zip);
    record[prefix + "Length"] = bytes.size();
    // The same 32 bits as in the file name, but signed: 0xffffffff is recorded as -1.
    record[prefix + "HashCode"] = static_cast<int>(hash);
    record[prefix + "ZipLength"] = zip.size();
    record[prefix + "ZipHashCode"] = static_cast<int>(libdeflate_crc32(0, zip.data(), zip.size()));
}

const char* GroupOf(const Path& file) {
    return file.extension() == ".ogg" && file.filename().string().starts_with("music") ? "Music" : "Base";
}

}  // namespace

void WriteUpdateFolder(const Path& out, const UpdateOptions& options) {
    std::string versionName = fmt::format("{}_{}", options.gameVersion, options.resourceVersion);
    // Game version 1.0.0 with resource version 1 gives 1_0_0_1.
    std::ranges::replace(versionName, '.', '_');
    const Path folder = options.folder / versionName / options.platform;

    UpdateJson list{{"InternalResourceVersion", options.resourceVersion}, {"Resources", UpdateJson::array()}};
    for (const Path& file : ListFiles(out / "Assets")) {
        const Path name = file.lexically_relative(out);
        UpdateJson resource{{"Name", name.generic_string()}, {"Group", GroupOf(file)}};
        Publish(folder / name, ReadFile(file), resource);
        list["Resources"].push_back(std::move(resource));
    }

    // Last, so that a folder that is being served never announces files that are not there yet.
    UpdateJson version{{"ForceGameUpdate", false},
                       {"LatestGameVersion", options.gameVersion},
                       {"InternalResourceVersion", options.resourceVersion},
                       {"GameUpdateUrl", options.url}};
    // Adds VersionListLength, VersionListHashCode and the two zip values to `version`, so it must
    // run before `version` is dumped.
    Publish(folder / "VersionList.json", list.dump(), version, "VersionList");
    WriteFile(options.folder / "version.json", version.dump(2) + '\n');
}

}  // namespace Bake
