/*
 * Makes up three opponents by drawing names and heads separately from two tables and pairing them
 * by position. The record remembers what was used today, and ForgetUsedPersons clears those lists
 * before candidates are chosen. ListCandidates then leaves out used entries where it can, and
 * PickCandidates draws from the rest and notes its picks as used. Each call therefore changes and
 * saves the player's record.
 */
#include <algorithm>

#include "engine/core/Random.h"
#include "framework/core/KFDebug.h"
#include "framework/core/text/KFString.h"
#include "game/data/Tables.h"
#include "game/data/rows/KFBotNameInfo.h"
#include "game/data/rows/KFRealPersonInfo.h"
#include "game/services/StoredTime.h"
#include "game/services/player/PlayerService.h"

namespace KF::Main {
namespace {

using NameList = std::vector<std::string>;

constexpr size_t kOpponentCount = 3;

template <class Row>
NameList NamesOfTable() {
    NameList names;
    for (const Row* row : AllRows<Row>()) names.push_back(row->Name());
    return names;
}

/// The unused ones, followed by the others when those are too few.
void ListCandidates(const NameList& pool, const NameList& used, NameList& candidates) {
    candidates.clear();
    for (const std::string& name : pool) {
        if (std::ranges::count(used, name) == 0) candidates.push_back(name);
    }
    // With two unused names out of ten, the other eight are added and all ten can be drawn.
    if (candidates.size() >= kOpponentCount) return;
    for (const std::string& name : pool) {
        if (std::ranges::count(candidates, name) == 0) candidates.push_back(name);
    }
}

void PickCandidates(NameList& candidates, NameList& picks, NameList& used) {
    // The loop below removes a candidate with each pick, so fewer than three would leave it
    // drawing from an empty list.
    if (candidates.size() < kOpponentCount) {
        throw std::runtime_error("The tables RealPersonInfo and BotNameInfo need three different rows each.");
    }
    picks.clear();
    while (picks.size() < kOpponentCount) {
        const auto pick = candidates.begin() + Engine::Random::Game().Range(0, static_cast<int>(candidates.size()));
        picks.push_back(*pick);
        // Both copies are made before the erase, which invalidates the iterator.
        used.push_back(*pick);
        candidates.erase(pick);
    }
}

/// Among names that differ only in their number, the shorter has the smaller one.
bool HasSmallerNumber(const std::string& left, const std::string& right) {
    // Places "p9" before "p10", which a plain comparison would put the other way round.
    return left.size() != right.size() ? left.size() < right.size() : left < right;
}

template <class Order>
void LogPicks(std::string_view subject, const NameList& picks, NameList used, Order order) {
    const auto log = [&](std::string_view heading, const NameList& names) {
        KFDebug::Log(KFString::Format(heading, subject) + KFString::ToJson(names), "FFCC00");
    };
    // The three newest picks stand at the end of the used list, so leaving them off shows the
    // state before this draw. This has to come before the sort; the list is a copy, so the stored
    // order is not touched.
    log("真人信息=>已使用{0}:", NameList(used.begin(), used.end() - kOpponentCount));
    log("真人信息=>当局使用{0}:", picks);
    std::ranges::sort(used, order);
    log("真人信息=>增加当局使用{0}后:", used);
}

}  // namespace

const std::vector<RealPersonsInfo>& PlayerService::GetCanUseRealPersons() {
    const NameList heads = NamesOfTable<KFRealPersonInfo>();
    const NameList names = NamesOfTable<KFBotNameInfo>();
    // Has to come first, since the candidates below depend on which used entries remain.
    ForgetUsedPersons(heads.size(), names.size());

    ListCandidates(heads, Data.UsedRealPersonHeads(), mTempCanUseRealPersonHeads);
    PickCandidates(mTempCanUseRealPersonHeads, mCanUseRealPersonHeads, Data.EditUsedRealPersonHeads());
    ListCandidates(names, Data.UsedRealPersonNames(), mTempCanUseRealPersonNames);
    PickCandidates(mTempCanUseRealPersonNames, mCanUseRealPersonNames, Data.EditUsedRealPersonNames());
    if (KFDebug::IsDeBug()) {
        LogPicks("头像", mCanUseRealPersonHeads, Data.UsedRealPersonHeads(), HasSmallerNumber);
        LogPicks("名字", mCanUseRealPersonNames, Data.UsedRealPersonNames(), std::less());
    }

    mUseRealPersons.clear();
    for (size_t i = 0; i < kOpponentCount; ++i) {
        mUseRealPersons.push_back({mCanUseRealPersonNames[i], mCanUseRealPersonHeads[i]});
    }
    Save();
    return mUseRealPersons;
}

void PlayerService::ForgetUsedPersons(size_t headCount, size_t nameCount) {
    // Worked out before the stamp is renewed, because both lists below still need the answer.
    const bool isNewDay = !IsStoredTimeToday(Data.UsedRealPersonDay());
    if (isNewDay) Data.SetUsedRealPersonDay(KFTimeUtils::CurrentTimeMillis());
    // Starts again once as many entries are noted as the table has rows. With ten heads, three
    // calls use nine, the fourth tops up its candidates and brings the list to twelve, and the
    // fifth begins with an empty one. Names are counted separately.
    if (isNewDay || Data.UsedRealPersonHeads().size() >= headCount) Data.SetUsedRealPersonHeads({});
    if (isNewDay || Data.UsedRealPersonNames().size() >= nameCount) Data.SetUsedRealPersonNames({});
}

}  // namespace KF::Main
