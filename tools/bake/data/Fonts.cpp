#include "tools/bake/data/Fonts.h"

#include <memory>

#include <hb-subset.h>

#include "tools/bake/core/Statement.h"

namespace Bake {
namespace {

constexpr hb_codepoint_t kLastBeforeIdeographs = 0x2E7F;

template <auto Destroy, class T>
auto Owned(T* object) {
    return std::unique_ptr<T, decltype(Destroy)>(object, Destroy);
}

std::string AlphabetsOf(const std::string& font) {
    const auto blob =
        Owned<hb_blob_destroy>(hb_blob_create(font.data(), font.size(), HB_MEMORY_MODE_READONLY, nullptr, nullptr));
    const auto face = Owned<hb_face_destroy>(hb_face_create(blob.get(), 0));
    const auto wanted = Owned<hb_subset_input_destroy>(hb_subset_input_create_or_fail());
    hb_set_add_range(hb_subset_input_unicode_set(wanted.get()), 0, kLastBeforeIdeographs);
    const auto subset = Owned<hb_face_destroy>(hb_subset_or_fail(face.get(), wanted.get()));
    if (!subset || hb_face_get_glyph_count(face.get()) == 0) throw std::runtime_error("the font can not be read");

    const auto bytes = Owned<hb_blob_destroy>(hb_face_reference_blob(subset.get()));
    unsigned length = 0;
    const char* data = hb_blob_get_data(bytes.get(), &length);
    return {data, length};
}

}  // namespace

void PlanFonts(Workshop& workshop) {
    const Path list = workshop.content / "fonts.txt";
    if (!exists(list)) return;
    for (Statement& statement : ReadStatements(list)) {
        const Path name = Path("Fonts") / statement.TakeWord();
        const Path file = statement.TakeWord();
        const bool alphabetsOnly = statement.Accept("alphabets");
        statement.ExpectEnd();
        if (!exists(file)) statement.Fail(file.string() + " is not installed");
        workshop.tasks.Add(file, [=, &workshop] {
            const std::string bytes = ReadFile(file);
            workshop.assets.Put(name, alphabetsOnly ? AlphabetsOf(bytes) : bytes);
        });
    }
}

}  // namespace Bake
