/*
 * Chooses the next thing to tap from what the open forms show, and leaves the tapping to the
 * caller. NextTap and NextTapHome share WayOn, which looks for known buttons from the topmost form
 * down; only NextTap falls back on a card. The answer is a path in the form that Inspector::Find
 * takes, or nothing when there is no known move.
 */
#include "tools/drive/StandIn.h"

#include "engine/ui/controls/Button.h"
#include "tools/drive/Inspector.h"

namespace Drive::StandIn {
namespace {

/// The buttons that let the game go on.
constexpr std::string_view kWaysOn[] = {"GameBidForm/BtnConfirm",     "GameRoundResultForm/CloseButton",
                                        "RecordTryFreeForm/BtnClose", "SkinTryFreeForm/CloseBtn",
                                        "NoADsTryFreeForm/CloseBtn",  "DailyChallengeHelpForm/CloseBtn",
                                        "OnlinePrepareForm/BtnMatch", "OnlinePrepareForm/BtnStart"};

// Tried only for NextTapHome, so NextTap passes over these buttons.
constexpr std::string_view kWaysHome[] = {"RewardForm/CloseButton",  "UpgradeForm/CloseButton",
                                          "RateForm/CloseButton",    "GameRoundFinalResultForm/HomeButton",
                                          "GuideForm/MaskUp",        "BonusForm/CloseButton",
                                          "RouletteForm/CloseButton"};

// Splits "GuideForm/MaskUp" into the form and the name of a button at any depth below it. The
// order of the paths decides when a form has several: BtnMatch goes before BtnStart.
std::optional<std::string> ShownButton(const Inspector::OpenForm& form, std::span<const std::string_view> paths) {
    for (const std::string_view path : paths) {
        const size_t slash = path.find('/');
        if (path.substr(0, slash) != form.name) continue;
        for (const Engine::Button* button : form.node->GetComponentsInChildren<Engine::Button>()) {
            if (button->GetNode().Name() == path.substr(slash + 1)) return std::string(path);
        }
    }
    return std::nullopt;
}

/// The button of the topmost form that has one.
std::optional<std::string> WayOn(bool towardsHome) {
    const std::vector<Inspector::OpenForm> forms = Inspector::OpenForms();
    for (auto form = forms.rbegin(); form != forms.rend(); ++form) {
        if (auto path = ShownButton(*form, kWaysOn)) return path;
        if (auto path = towardsHome ? ShownButton(*form, kWaysHome) : std::nullopt) return path;
    }
    return std::nullopt;
}

}  // namespace

std::vector<std::string> PlayableCards() {
    std::vector<std::string> paths;
    for (const Inspector::OpenForm& form : Inspector::OpenForms()) {
        if (form.name != "GameForm") continue;
        for (const Engine::Node* card : form.node->At("HandCards").Children()) {
            // The path skips HandCards, since Find needs only the last names of a path to match.
            if (card->At("ImgCard/ImgPlayable").IsActiveInHierarchy()) paths.push_back("GameForm/" + card->Name());
        }
    }
    return paths;
}

std::optional<std::string> NextTap() {
    // A button goes before a card, so an open form is dealt with before play goes on.
    if (auto path = WayOn(false)) return path;
    const std::vector<std::string> cards = PlayableCards();
    return cards.empty() ? std::nullopt : std::optional(cards.front());
}

std::optional<std::string> NextTapHome() {
    return WayOn(true);
}

}  // namespace Drive::StandIn
