#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/text/TextLayout.h"
#include "engine/ui/canvas/Graphic.h"
#include "engine/ui/layout/LayoutSource.h"

namespace Engine {

/// A text in its node's rectangle. Its layout fields are `text` and the members of TextStyle and TextOrnaments.
/// Nothing is cut off: what does not fit sticks out. The mesh is laid out as TextMesher describes, and only building it
/// rasterises glyphs; everything else just measures.
class Text : public Graphic, public LayoutSource {
public:
    const std::string& GetText() const { return mText; }
    /// Setting the same text again costs nothing.
    void SetText(std::string_view text);

    const TextStyle& Style() const { return mStyle; }
    void SetStyle(const TextStyle& style);
    const TextOrnaments& Ornaments() const { return mOrnaments; }
    void SetOrnaments(const TextOrnaments& ornaments);

    /// Never null.
    std::shared_ptr<Font> GetFont() const;
    float FontSize() const { return mStyle.fontSize; }
    void SetFontSize(float size) { Restyle(&TextStyle::fontSize, size); }
    void SetAlign(Alignment align) { Restyle(&TextStyle::align, align); }
    void SetWrap(bool wrap) { Restyle(&TextStyle::wrap, wrap); }
    void SetShrink(bool shrink) { Restyle(&TextStyle::shrink, shrink); }
    void SetRichText(bool richText) { Restyle(&TextStyle::richText, richText); }

    /// Where its characters are now, in the node's own space.
    const TextLayout& Arranged();
    /// Without the markup.
    std::string ShownText();
    /// True when it does not fit its rectangle, even after wrapping and shrinking.
    bool IsClipped() { return !Arranged().Fits(); }
    /// The first of the mesh's four vertices for the character at a byte offset of the output text.
    int VertexIndexOf(size_t offset);

    /// The room that a text would take in this style, at full size. With a width of 0 it is not wrapped.
    Vec2 Measure(std::string_view text, float width = 0) const;
    float PreferredWidth() const { return Measure(OutputText()).x; }
    /// At its present width.
    float PreferredHeight() const;
    std::optional<float> LayoutWidth() override { return PreferredWidth(); }
    std::optional<float> LayoutHeight() override { return PreferredHeight(); }

    Texture* MainTexture() const override { return mPage.get(); }
    void ListFields(Fields& fields) override;

protected:
    /// What is laid out and drawn. A subclass that rewrites the text does so in OnTextChanged.
    virtual std::string_view OutputText() const { return mText; }
    /// After each change of the text, and on being enabled.
    virtual void OnTextChanged() {}

    void FillMesh(Geometry& mesh) override;
    bool IsMeshOutdated() const override;
    void Emit(DrawList& list, const Paint& paint) override;
    void OnEnable() override;

private:
    template <class T>
    void Restyle(T TextStyle::*member, const T& value) {
        TextStyle style = mStyle;
        style.*member = value;
        SetStyle(style);
    }

    void Invalidate();
    /// The node's matrix, moved so that the glyphs' texels fall on the display's pixels.
    Mat4 SnappedToPixels();

    std::string mText;
    TextStyle mStyle;
    TextOrnaments mOrnaments;

    TextLayout mLayout;
    /// The rectangle that mLayout is good for.
    std::optional<Rect> mArrangedIn;
    std::shared_ptr<Texture> mPage;
    Handle<Camera> mCamera;
};

}  // namespace Engine
