#pragma once

#include <cstdlib>

#include <gtest/gtest.h>

#include "tools/bake/Bake.h"

namespace Bake {

/// A content folder and its baked tree, in a temporary folder of their own.
class BakeFixture : public testing::Test {
protected:
    BakeFixture() {
        std::string pattern = (std::filesystem::temp_directory_path() / "bake-test-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create " + pattern);
        mRoot = pattern;
    }

    ~BakeFixture() override { std::filesystem::remove_all(mRoot); }

    Path Source(const Path& name) const { return mRoot / "content" / name; }
    Path Baked(const Path& name) const { return ResourcesFolder(mRoot) / name; }
    void Write(const Path& name, std::string_view text) const { WriteFile(Source(name), text); }

    Summary RunBake(std::string_view toolVersion = "1") const {
        return BakeContent({mRoot / "content", mRoot, 2, Fingerprint(toolVersion)});
    }

    static std::string Svg(const std::string& attributes, const std::string& body = "") {
        return "<svg xmlns='http://www.w3.org/2000/svg' " + attributes + ">" + body + "</svg>";
    }

private:
    Path mRoot;
};

}  // namespace Bake
