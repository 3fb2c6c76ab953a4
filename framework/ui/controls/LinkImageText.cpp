/*
 * Turns marked-up text into the text to draw, a list of link ranges and a row of placed child
 * images. On a change, percent sizes become absolute first, then the link tags are cut out, and
 * only then are picture tags looked up, so that link ranges and picture offsets both count bytes
 * of m_OutputText. PlaceImages and BoxesOfLink look these offsets up among the laid-out
 * characters, and a click is tested against the links' boxes.
 */
#include "framework/ui/controls/LinkImageText.h"

#include <fmt/format.h>

#include "engine/core/PerRun.h"
#include "engine/fields/Fields.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"
#include "engine/ui/canvas/ScreenSpace.h"
#include "engine/ui/graphics/Image.h"
#include "framework/core/text/Regex.h"

namespace KF {

using namespace Engine;

namespace {

const Regex& ImageRegex() {
    // The attributes must come in this order with single spaces between them, or the tag is not
    // taken for a picture.
    static const Regex pattern(R"(<quad name=(.+?) size=(\d*\.?\d+%?) width=(\d*\.?\d+%?) />)");
    return pattern;
}

const Regex& HrefRegex() {
    // The name ends at the first white space or closing bracket, and the words run to the nearest
    // closing tag, so links cannot be nested.
    static const Regex pattern(R"(<a href=([^>\n\s]+)>(.*?)(</a>))");
    return pattern;
}

// An AssetError becomes null, so one bad name leaves its image without a sprite while the rest of
// the text still updates. UpdateImages asks for it again at the next change.
std::shared_ptr<Sprite> LoadInlineSprite(const std::string& name) try {
    const LinkImageText::SpriteLoader& load = LinkImageText::funLoadSprite();
    return load ? load(name) : Sprite::Find(name);
} catch (const AssetError&) {
    return nullptr;
}

}  // namespace

ENGINE_COMPONENT(LinkImageText);

LinkImageText::SpriteLoader& LinkImageText::funLoadSprite() {
    struct Slot {
        SpriteLoader load;
    };
    return PerRun<Slot>().load;
}

void LinkImageText::ListFields(Fields& fields) {
    Text::ListFields(fields);
    if (fields.IsReading()) m_OutputText = GetOutputText(WithAbsoluteSizes(GetText()));
}

void LinkImageText::OnTextChanged() {
    m_OutputText = GetOutputText(WithAbsoluteSizes(GetText()));
    UpdateImages();
    PlaceImages();
}

void LinkImageText::OnRectChanged() {
    Text::OnRectChanged();
    PlaceImages();
}

std::string LinkImageText::WithAbsoluteSizes(std::string_view text) const {
    std::string output;
    size_t position = 0;
    for (const Regex::Match& match : ImageRegex().FindAll(text)) {
        const std::string_view size = *match.groups[2];
        if (!size.ends_with('%')) continue;
        // The group is a view into `text`, so the distance between the pointers is its offset.
        // With a font size of 30, a size of 50% is written as 15.00.
        const size_t start = size.data() - text.data();
        const float percent = ParseNumber<float>(size.substr(0, size.size() - 1)).value_or(100);
        output += fmt::format("{}{:.2f}", text.substr(position, start - position), FontSize() * percent / 100);
        position = start + size.size();
    }
    return output.append(text.substr(position));
}

// Rebuilds m_HrefInfos along with the text. "Go ", a link around "here" and "!" give "Go here!"
// with the range 3 to 7.
std::string LinkImageText::GetOutputText(std::string_view text) {
    std::string output;
    size_t position = 0;
    m_HrefInfos.clear();
    for (const Regex::Match& match : HrefRegex().FindAll(text)) {
        const std::string_view words = *match.groups[2];
        output += text.substr(position, match.offset - position);
        m_HrefInfos.push_back({output.size(), output.size() + words.size(), std::string(*match.groups[1])});
        output += words;
        position = match.offset + match.Text().size();
    }
    return output.append(text.substr(position));
}

void LinkImageText::UpdateImages() {
    // Destroyed images must leave the pool first, since the code below uses its entries without a
    // test.
    std::erase_if(m_ImagesPool, [](const Handle<Image>& image) { return !image; });
    if (m_ImagesPool.empty()) {
        for (Image* image : GetNode().GetComponentsInChildren<Image>(true)) m_ImagesPool.emplace_back(image);
    }
    mImageOffsets.clear();
    for (const Regex::Match& match : ImageRegex().FindAll(m_OutputText)) {
        Image& image = PooledImage(mImageOffsets.size());
        mImageOffsets.push_back(match.offset);
        const std::string name(*match.groups[1]);
        if (!image.GetSprite() || image.GetSprite()->Name() != name) image.SetSprite(LoadInlineSprite(name));
    }
    // Surplus images are switched off rather than destroyed, ready for a later text with more
    // pictures.
    for (size_t i = 0; i < m_ImagesPool.size(); ++i) m_ImagesPool[i]->SetEnabled(i < mImageOffsets.size());
}

// The pool grows by one at a time, so `index` may be at most its size; UpdateImages keeps to this
// by counting up from 0.
Image& LinkImageText::PooledImage(size_t index) {
    if (index == m_ImagesPool.size())
        m_ImagesPool.emplace_back(Node::Create("Image", &GetNode()).AddComponent<Image>());
    return *m_ImagesPool[index];
}

void LinkImageText::PlaceImages() {
    for (size_t i = 0; i < mImageOffsets.size(); ++i) {
        const TextLayout& layout = Arranged();
        // Finds the first character at or after the tag's start, which relies on characters sorted
        // by offset. If the layout ends before the tag, the image stays where it was.
        const auto tag = std::ranges::lower_bound(layout.Characters(), mImageOffsets[i], {}, &TextCharacter::offset);
        if (!m_ImagesPool[i] || tag == layout.Characters().end()) continue;
        const Rect room = layout.BoxOf(*tag);
        RectTransform& rect = m_ImagesPool[i]->GetRect();
        rect.SetAnchors(GetRect().Pivot(), GetRect().Pivot());
        rect.SetSizeDelta(Vec2(room.height));
        // Adding the pivot's share puts the image's corner on the box's corner: with a height of
        // 24 and a pivot of 0.5, the pivot goes 12 right and 12 up.
        rect.SetAnchoredPosition(room.Min() + rect.Pivot() * room.height);
    }
}

std::vector<Rect> LinkImageText::BoxesOfLink(size_t index) {
    const HrefInfo& link = m_HrefInfos.at(index);
    const TextLayout& layout = Arranged();
    std::vector<Rect> boxes;
    for (const TextCharacter& character : layout.Characters()) {
        if (character.offset < link.startIndex || character.offset >= link.endIndex || character.advance <= 0) continue;
        const Rect box = layout.BoxOf(character);
        // A character whose middle lies below the current box starts a new line. With a box from y
        // 40 to 60, a middle at 30 opens another box and one at 45 widens this one.
        if (boxes.empty() || box.Center().y < boxes.back().y) {
            boxes.push_back(box);
        } else {
            Rect& line = boxes.back();
            line = Rect::FromCorners(glm::min(line.Min(), box.Min()), glm::max(line.Max(), box.Max()));
        }
    }
    return boxes;
}

void LinkImageText::OnPointerClick(const PointerEvent& event) {
    const std::optional<Vec2> point = ScreenSpace::ToLocal(GetNode(), event.position);
    for (size_t i = 0; point && i < m_HrefInfos.size(); ++i) {
        if (std::ranges::none_of(BoxesOfLink(i), [&](const Rect& box) { return box.Contains(*point); })) continue;
        // A copy, since a listener may change the text.
        return m_OnHrefClick.Emit(std::string(m_HrefInfos[i].name));
    }
}

}  // namespace KF
