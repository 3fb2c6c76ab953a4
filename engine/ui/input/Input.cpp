/*
 * Queues what the host reports and plays it back in order on Dispatch. The feeding methods only
 * append; Dispatch hands each action to the Apply overload for its type. Pointer actions go to the
 * Pointer with their id, made on first use, while keys and text go to the node with the focus,
 * which a press chooses. HitTest and TapTarget ask about a point without feeding anything in.
 */
#include "engine/ui/input/Input.h"

#include <algorithm>

#include "engine/core/PerRun.h"
#include "engine/ui/ComponentSearch.h"
#include "engine/ui/canvas/HitTester.h"
#include "engine/ui/input/Pointer.h"
#include "engine/ui/layout/LayoutSolver.h"

namespace Engine {
namespace {

// Only the nearest handler counts: when it declines the focus the result is null, not a handler
// further up, so a press there clears the focus.
Node* FocusableAt(Node* node) {
    node = NearestWith<KeyboardHandler>(node);
    return node && EnabledComponent<KeyboardHandler>(*node)->AcceptsFocus() ? node : nullptr;
}

}  // namespace

Input::Input() = default;
Input::~Input() = default;

Input& Input::Current() {
    return PerRun<Input>();
}

void Input::Press(Vec2 position, int pointerId) {
    mQueue.emplace_back(PointerAction{PointerAction::Kind::Press, pointerId, position});
}

void Input::Move(Vec2 position, int pointerId) {
    mQueue.emplace_back(PointerAction{PointerAction::Kind::Move, pointerId, position});
}

void Input::Release(int pointerId) {
    mQueue.emplace_back(PointerAction{PointerAction::Kind::Release, pointerId, {}});
}

void Input::Wheel(Vec2 notches) {
    mQueue.emplace_back(PointerAction{PointerAction::Kind::Wheel, kMouse, notches});
}

void Input::CancelPresses() {
    mQueue.emplace_back(PointerAction{PointerAction::Kind::Cancel, kMouse, {}});
}

void Input::PressKey(Key key, bool shift) {
    mQueue.emplace_back(KeyEvent{key, shift});
}

void Input::Type(std::string text) {
    mQueue.emplace_back(std::move(text));
}

void Input::Dispatch() {
    // A handler may feed more, which waits for the next frame.
    mDispatching.swap(mQueue);
    for (const Action& action : mDispatching) std::visit([this](const auto& each) { Apply(each); }, action);
    mDispatching.clear();
}

bool Input::IsEngaged() const {
    return !mQueue.empty() || std::ranges::any_of(mPointers, &Pointer::IsDown);
}

void Input::Apply(const PointerAction& action) {
    Pointer& pointer = PointerOf(action.pointerId);
    switch (action.kind) {
        case PointerAction::Kind::Press: ApplyPress(pointer, action.value); break;
        case PointerAction::Kind::Move:
            // A finger that is not down is skipped, so one whose press was ignored sends no hover
            // or drag.
            if (pointer.IsDown() || pointer.Id() == kMouse) pointer.MoveTo(action.value);
            break;
        case PointerAction::Kind::Release: pointer.Release(); break;
        case PointerAction::Kind::Wheel: pointer.Wheel(action.value); break;
        case PointerAction::Kind::Cancel:
            for (const auto& each : mPointers) each->Cancel();
            break;
    }
}

void Input::Apply(const KeyEvent& event) {
    Send(Focus(), &KeyboardHandler::OnKey, event);
}

void Input::Apply(const std::string& text) {
    Send(Focus(), &KeyboardHandler::OnTextTyped, text);
}

void Input::ApplyPress(Pointer& pointer, Vec2 position) {
    // A second press without a release ends the first one without a click. This comes before the
    // check below, or the pointer's own old press would block the new one.
    if (pointer.IsDown()) pointer.Cancel();
    if (!mMultiTouch && std::ranges::any_of(mPointers, &Pointer::IsDown)) return;
    // Finds the node under the press, which both the focus and Press() go by.
    pointer.MoveTo(position);
    SetFocus(FocusableAt(pointer.NodeUnder()));
    pointer.Press();
}

Pointer& Input::PointerOf(int pointerId) {
    const auto known = std::ranges::find(mPointers, pointerId, &Pointer::Id);
    if (known != mPointers.end()) return **known;
    // Each touch may come with a new id.
    std::erase_if(mPointers, [](const auto& pointer) { return !pointer->IsDown() && pointer->Id() != kMouse; });
    return *mPointers.emplace_back(std::make_unique<Pointer>(pointerId));
}

Node* Input::Focus() const {
    // A node whose handler is disabled counts as no focus, but mFocus still holds it: enabled
    // again before the focus is set anew, it takes keys once more without OnFocusGained.
    return mFocus && EnabledComponent<KeyboardHandler>(*mFocus) ? mFocus.Get() : nullptr;
}

void Input::SetFocus(Node* node) {
    Node* before = Focus();
    // Stored before the handlers run, so that Focus() already gives the new node inside
    // OnFocusLost.
    mFocus = node;
    if (before == node) return;
    Send(before, &KeyboardHandler::OnFocusLost);
    // OnFocusLost may have moved the focus on, and then this node never gained it.
    if (mFocus.Get() == node) Send(node, &KeyboardHandler::OnFocusGained);
}

PointerHit Input::HitTest(Vec2 position) {
    // Pending layout is solved first, or the test would go by outdated rectangles.
    LayoutSolver::SolveDirty();
    return HitTester::TopmostHit(position);
}

Node* Input::TapTarget(Vec2 position) {
    // The first node upwards with an enabled click or press handler decides, even when its answer
    // is no.
    for (Node* node = HitTest(position).node.Get(); node; node = node->Parent()) {
        if (const auto* handler = EnabledComponent<PointerClickHandler>(*node))
            return handler->AnswersClicks() ? node : nullptr;
        if (const auto* handler = EnabledComponent<PointerDownHandler>(*node))
            return handler->AnswersPresses() ? node : nullptr;
    }
    return nullptr;
}

}  // namespace Engine
