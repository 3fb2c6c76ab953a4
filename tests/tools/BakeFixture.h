/*
 * Gives each test a temporary project in which it writes sources, bakes them and reads the
 * results, with helpers for the paths and for SVG text.
 */
#pragma once

#include <gtest/gtest.h>

#include "tests/support/TempFolder.h"
#include "tools/bake/Bake.h"

namespace Bake {

/// A content folder and its baked tree, in a temporary folder of their own.
class BakeFixture : public testing::Test {
protected:
    Path Source(const Path& name) const { return mFolder.Path() / "content" / name; }
    Path Baked(const Path& name) const { return ResourcesFolder(mFolder.Path()) / name; }
    void Write(const Path& name, std::string_view text) const { WriteFile(Source(name), text); }

    // Baking again with the same version can reuse earlier results; another version changes the
    // fingerprint and has things made anew.
    Summary RunBake(std::string_view toolVersion = "1") const {
        return BakeContent({mFolder.Path() / "content", mFolder.Path(), 2, Fingerprint(toolVersion)});
    }

    static std::string Svg(const std::string& attributes, const std::string& body = "") {
        return "<svg xmlns='http://www.w3.org/2000/svg' " + attributes + ">" + body + "</svg>";
    }

private:
    Testing::TempFolder mFolder;
};

}  // namespace Bake
