#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/text/Text.h"
#include "engine/ui/input/PointerEvent.h"

namespace Engine {
class Image;
class Sprite;
}  // namespace Engine

namespace KF {

/// A text with links, `<a href=name>words</a>`, and pictures, `<quad name=Atlas/sprite size=24 width=1 />`. The
/// pictures are child images, made when first needed. A size with a percent sign is a share of the font size.
class LinkImageText : public Engine::Text, public Engine::PointerClickHandler {
public:
    using HrefClickEvent = Engine::Signal<const std::string&>;
    using SpriteLoader = std::function<std::shared_ptr<Engine::Sprite>(const std::string&)>;

    /// With the name of the link that was tapped.
    HrefClickEvent& onHrefClick() { return m_OnHrefClick; }
    /// Where every such text gets its pictures; while it is empty, they are found as a layout's sprites are.
    static SpriteLoader& funLoadSprite();

    /// The room that a link's words take in the node's own space: one box for each of their lines.
    std::vector<Engine::Rect> BoxesOfLink(size_t index);

    void OnPointerClick(const Engine::PointerEvent& event) override;
    bool AnswersClicks() const override { return !m_HrefInfos.empty(); }
    void ListFields(Engine::Fields& fields) override;

protected:
    std::string_view OutputText() const override { return m_OutputText; }
    void OnTextChanged() override;
    void OnRectChanged() override;

private:
    /// The words of a link, as bytes of the output text; the end is exclusive.
    struct HrefInfo {
        size_t startIndex = 0;
        size_t endIndex = 0;
        std::string name;
    };

    /// Nothing tells a text's subclass of a new style, which moves the pictures too.
    void OnLateFrame() override { PlaceImages(); }

    std::string WithAbsoluteSizes(std::string_view text) const;
    std::string GetOutputText(std::string_view text);
    void UpdateImages();
    Engine::Image& PooledImage(size_t index);
    void PlaceImages();

    std::string m_OutputText;
    std::vector<Engine::Handle<Engine::Image>> m_ImagesPool;
    /// Where each picture's tag starts in the output text.
    std::vector<size_t> mImageOffsets;
    std::vector<HrefInfo> m_HrefInfos;
    HrefClickEvent m_OnHrefClick;
};

}  // namespace KF
