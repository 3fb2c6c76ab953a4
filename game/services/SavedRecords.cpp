/*
 * Runs the store callbacks of the joined services in one go, then has the settings store written:
 * at once in Flush, or through one shared delayed timer in FlushSoon.
 */
#include "game/services/SavedRecords.h"

#include "app/setting/SettingComponent.h"
#include "engine/core/PerRun.h"
#include "engine/core/Signal.h"
#include "engine/time/Timer.h"
#include "framework/core/GameEntryBase.h"

using namespace Engine;

namespace KF::Main::SavedRecords {
namespace {

/// Long enough for the changes of one action to share a write.
constexpr float kFlushDelay = 0.5f;

struct JoinedRecords : Object {
    Signal<> store;
    Timer flush;
};

void FlushInBackground() {
    PerRun<JoinedRecords>().store.Emit();
    GameEntryBase::Setting->SaveSoon();
}

}  // namespace

void Join(Owner service, std::function<void()> store) {
    PerRun<JoinedRecords>().store.Connect(service, std::move(store));
}

void StoreAll() {
    // The records enter the settings store now, and once more when the timer fires.
    PerRun<JoinedRecords>().store.Emit();
    FlushSoon();
}

void Flush() {
    PerRun<JoinedRecords>().store.Emit();
    GameEntryBase::Setting->Save();
}

void FlushSoon() {
    JoinedRecords& records = PerRun<JoinedRecords>();
    // A running timer is left alone, not restarted, so steady changes cannot keep putting off the
    // write.
    if (records.flush.IsRunning()) return;
    TimerOptions options;
    options.realTime = true;
    records.flush = Timer::Register(&records, kFlushDelay, FlushInBackground, options);
}

}  // namespace KF::Main::SavedRecords
