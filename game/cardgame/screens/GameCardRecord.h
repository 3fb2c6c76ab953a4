#pragma once

#include <array>
#include <map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/text/TextStyle.h"
#include "game/cardgame/rules/Card.h"
#include "game/shell/KFForm.h"

namespace Engine {
class Text;
}

namespace KF::Main {

/// The record of played cards: a row for each suit, with the cards that are still out first and in green, and those
/// that were played behind them, red and struck through.
class GameCardRecord : public KFForm {
public:
    void ListFields(Engine::Fields& fields) override;

protected:
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;

private:
    static constexpr Engine::Color mGreenColor = Engine::Color::FromBytes(117, 230, 16);
    static constexpr Engine::Color mRedColor = Engine::Color::FromBytes(162, 15, 14);
    /// The width of the halo around a played rank, as a fraction of its size.
    static constexpr float kPlayedHaloWidth = 0.34f;

    /// The label of one card.
    struct CardRecord {
        /// The higher rank comes first.
        int CompareTo(const CardRecord& other) const { return (mIdx < other.mIdx) - (mIdx > other.mIdx); }

        Engine::Handle<Engine::Node> mTF;
        Engine::Handle<Engine::Text> mText;
        /// The strike-through.
        Engine::Handle<Engine::Node> mImage;
        /// The rank, with the ace as 14.
        int mIdx = 0;
        int mType = 0;
        bool mIsPlayed = false;
    };

    /// A place in a suit's row.
    struct CardVec {
        /// The label that stands there while no card is played.
        Engine::Handle<Engine::Node> mTF;
        Engine::Vec3 mPos;
    };

    void OnNotification(const KFEventArgs& event);
    void OnInitPos();
    /// Reads the places again, as the grid may have moved. The labels must be cleared.
    void RefreshPos();
    /// Shows what the current deal has played.
    void Refresh();
    void Clear();
    void SetPlayed(CardRecord& record, bool played) const;
    /// Lays out the row of a suit.
    void SetPos(int suit);

    Engine::Handle<Engine::Node> mCardNode;
    /// Dark red is weak on the dark tiles, so a played rank stands on a pale halo of this colour.
    Engine::Color mPlayedHalo = Engine::Color::FromBytes(0xF4, 0xEA, 0xD3);
    /// How the layout draws a rank that is still out.
    Engine::TextOrnaments mOutLook;
    /// By card.
    std::map<int, CardRecord> Mark;
    std::array<std::vector<CardVec>, kSuitCount> mTypeVecList;
    std::vector<const CardRecord*> mTempList;
};

}  // namespace KF::Main
