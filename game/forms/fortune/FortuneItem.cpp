/*
 * Draws one slot's button in one of three looks, chosen from the stored end of its cool-down.
 * Nothing about the claim is kept here: the end time is read afresh from the player's data, and
 * the one flag only remembers that a count-down is on show.
 */
#include "game/forms/fortune/FortuneItem.h"

#include "engine/ui/controls/Button.h"
#include "framework/core/text/KFString.h"
#include "game/services/StoredTime.h"
#include "game/services/player/PlayerService.h"

namespace KF::Main {

using namespace Engine;

FortuneItem::FortuneItem(int index, Node& slot, int value, std::function<void(int)> onClick)
    : mIndex(index),
      mFree(slot.At("Button_Get/Free")),
      mGet(slot.At("Button_Get/Get")),
      mCD(slot.At("Button_Get/CD")),
      mText_CDTime(slot.At<Text>("Button_Get/CD/Text_CDTime")) {
    slot.At<Button>("Button_Get").Clicked().Connect(this, std::bind_front(std::move(onClick), index));
    slot.At<Text>("FortuneNode/Text_FortuneValue").SetText(KFString::Format("{0}%", value));
    Refresh();
}

int64_t FortuneItem::EndTime() const {
    return PlayerService::Instance().GetFortuneItemArray().at(mIndex)->EndTime();
}

void FortuneItem::Refresh() {
    const bool isUnused = EndTime() == 0;
    // An end time of 0 shows the free claim, one in the future the count-down, and one in the past
    // the claim by ad.
    mIsRefresh = EndTime() > KFTimeUtils::CurrentTimeMillis();
    mGet->SetActive(isUnused);
    mCD->SetActive(mIsRefresh);
    mFree->SetActive(!isUnused && !mIsRefresh);
    if (mIsRefresh) RefreshCD();
}

void FortuneItem::RefreshCD() {
    if (EndTime() > KFTimeUtils::CurrentTimeMillis()) {
        // The longest cool-down, 180 seconds, starts at "03:00".
        mText_CDTime->SetText((StoredDateTime(EndTime()) - KFTimeUtils::CurrentNetTime()).ToString("mm\\:ss"));
    } else if (mIsRefresh) {
        // Reached once as the count-down runs out: Refresh clears the flag and swaps the look of
        // the button.
        Refresh();
    }
}

}  // namespace KF::Main
