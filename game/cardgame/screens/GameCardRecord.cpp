/*
 * Draws which cards of the deal have been played, from the set that GameService holds. OnInitPos
 * collects the labels into Mark and their places into mTypeVecList; from then on Refresh marks
 * each label and SetPos hands out the places of a suit in sorted order. The labels move while the
 * places stay, so places may be read only when each label stands at its own, which is why OnClose
 * clears the record.
 */
#include "game/cardgame/screens/GameCardRecord.h"

#include <algorithm>

#include "engine/fields/Fields.h"
#include "engine/text/Text.h"
#include "game/Constant.h"
#include "game/cardgame/GameService.h"
#include "game/cardgame/rules/CardLogicService.h"

namespace KF::Main {

using namespace Engine;

ENGINE_COMPONENT(GameCardRecord);

void GameCardRecord::ListFields(Fields& fields) {
    KFForm::ListFields(fields);
    fields("CardNode", mCardNode);
    fields("PlayedHalo", mPlayedHalo);
}

void GameCardRecord::OnInit(const std::any& userData) {
    KFForm::OnInit(userData);
    OnInitPos();
}

// A label is named by its card, in hexadecimal.
void GameCardRecord::OnInitPos() {
    for (Node* label : mCardNode->Children()) {
        Node* line = label->Find("LineImage");
        // A child without a strike-through is no card label, and its name need not be a number.
        if (!line) continue;
        // A label named "1A" stands for card 26.
        const int card = std::stoi(label->Name(), nullptr, 16);
        const auto [suit, value] = CardLogicService::GetCardZoom(card);
        const int rank = value == kAceValue ? kKingValue + 1 : value;
        Mark[card] = {.mTF = label, .mText = label->Require<Text>(), .mImage = line, .mIdx = rank, .mType = suit};
        // Each label overwrites this, so the look of the last one serves for all. It must be read
        // before SetPlayed changes any ornaments.
        mOutLook = Mark[card].mText->Ornaments();
        mTypeVecList.at(suit).push_back({label, label->GetTransform().Position()});
    }
}

void GameCardRecord::OnOpen(const std::any& userData) {
    KFForm::OnOpen(userData);
    // Moving the grid shifts the world positions of the labels, so this has to come before
    // RefreshPos.
    mCardNode->GetRect().SetAnchoredPosition(GameService::Instance().ShowBanner ? Vec2(-30, -80) : Vec2(6.5f, -40));
    RefreshPos();
    Refresh();
    Listen({Notification::EventId_GameTableEntity}, &GameCardRecord::OnNotification);
}

void GameCardRecord::OnClose(bool isShutdown, const std::any& userData) {
    Clear();
    KFForm::OnClose(isShutdown, userData);
}

// A purchase asks for a clean record in the middle of a deal, so even then the game has the last word.
void GameCardRecord::OnNotification(const KFEventArgs& event) {
    if (event.EventType == Notification::GTE_SetCardData || event.EventType == Notification::GTE_SetCardClean)
        Refresh();
}

void GameCardRecord::RefreshPos() {
    for (std::vector<CardVec>& row : mTypeVecList) {
        for (CardVec& place : row) place.mPos = place.mTF->GetTransform().Position();
    }
}

void GameCardRecord::Refresh() {
    const std::set<int>& played = GameService::Instance().CardRecord();
    // Once the whole deck is played the deal is over, and the record is shown clean.
    if (played.size() == kDeckSize) return Clear();
    for (auto& [card, record] : Mark) SetPlayed(record, played.contains(card));
    for (int suit = 0; suit < kSuitCount; ++suit) SetPos(suit);
}

void GameCardRecord::Clear() {
    for (auto& [card, record] : Mark) SetPlayed(record, false);
    for (int suit = 0; suit < kSuitCount; ++suit) SetPos(suit);
}

void GameCardRecord::SetPlayed(CardRecord& record, bool played) const {
    record.mIsPlayed = played;
    record.mText->SetColor(played ? mRedColor : mGreenColor);
    // Starting from the stored look is what removes the halo when a card is no longer played.
    TextOrnaments look = mOutLook;
    if (played) {
        look.outline = kPlayedHaloWidth;
        look.outlineColor = mPlayedHalo;
    }
    record.mText->SetOrnaments(look);
    record.mImage->SetActive(played);
}

void GameCardRecord::SetPos(int suit) {
    mTempList.clear();
    for (const auto& [card, record] : Mark) {
        if (record.mType == suit) mTempList.push_back(&record);
    }
    std::ranges::sort(mTempList, [](const CardRecord* left, const CardRecord* right) {
        // Cards still out go before played ones, and equal states go by rank. With the ace played
        // and the king and queen out, the row reads king, queen, ace.
        return left->mIsPlayed == right->mIsPlayed ? left->CompareTo(*right) < 0 : right->mIsPlayed;
    });
    for (size_t i = 0; i < mTempList.size(); ++i) {
        // The index stays in range because OnInitPos added a place to the row for each label it
        // recorded.
        mTempList[i]->mTF->GetTransform().SetPosition(mTypeVecList[suit][i].mPos);
    }
}

}  // namespace KF::Main
