#pragma once

#include <functional>
#include <string>

#include "engine/core/OrderedMap.h"
#include "engine/scene/Component.h"
#include "framework/core/Orientation.h"

namespace KF {

enum class LeftRightHand { Left = 1, Right = 2 };

/// Places the nodes under its own for the screen's shape. The children "PORTRAIT" and "LANDSCAPE" are templates: each
/// of their nodes says where the live node of the same path belongs. In a template, "LEFT" and "RIGHT" hold the
/// positions for either hand. Nodes that are added later are not placed.
class UIOrientation : public Engine::Component {
public:
    static constexpr std::string_view PORTRAIT = "PORTRAIT";
    static constexpr std::string_view LANDSCAPE = "LANDSCAPE";
    static constexpr std::string_view LEFT = "LEFT";
    static constexpr std::string_view RIGHT = "RIGHT";

    void DoLandscape() { SwitchTo(Orientation::LANDSCAPE); }
    void DoPortrait() { SwitchTo(Orientation::PORTRAIT); }
    /// The same, at the next fixed step.
    Engine::Routine OnLandscape();
    Engine::Routine OnPortrait();
    /// Takes the orientation from the screen, and moves nothing.
    void CheckOrientation();
    Orientation GetOrientation() const { return mOrientation; }

    void DoLeft() { SwitchTo(LeftRightHand::Left); }
    void DoRight() { SwitchTo(LeftRightHand::Right); }
    void CheckLeftRight() { SwitchTo(mLeftRightHand); }
    LeftRightHand GetLeftRightHand() const { return mLeftRightHand; }

    /// Called after each switch of the orientation.
    void SetCallback(std::function<void()> callback) { mCallback = std::move(callback); }
    void DoCallback() const;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override { CheckOrientation(); }

private:
    using NodesByPath = Engine::OrderedMap<std::string, Engine::Handle<Engine::Node>>;

    static void Collect(Engine::Node& node, const std::string& path, NodesByPath& into);
    void ReadTemplate(std::string_view name, NodesByPath& into);
    const NodesByPath& CurrentTemplate() const;
    /// Null when there is none.
    Engine::Node* LiveNode(std::string_view path) const;
    void SwitchTo(Orientation orientation);
    void SwitchTo(LeftRightHand hand);

    NodesByPath mPortraitDic;
    NodesByPath mLandscapeDic;
    NodesByPath mContentsDic;
    Orientation mOrientation = Orientation::PORTRAIT;
    LeftRightHand mLeftRightHand = LeftRightHand::Right;
    std::function<void()> mCallback;
};

}  // namespace KF
