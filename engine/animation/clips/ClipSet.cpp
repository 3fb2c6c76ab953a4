/*
 * Parses clip files and answers what a track shows at a given time. Parse goes through the text
 * line by line, and ParseClipLine either starts a clip or adds to the last one, so the order of
 * lines matters. The helpers throw an AssetError that tells what is wrong, and Parse puts the file
 * and line before it. Playback relies on what parsing ensures: keys and events in order of time,
 * and no track without a key.
 */
#include "engine/animation/clips/ClipSet.h"

#include <algorithm>
#include <cmath>
#include <span>

#include <fmt/format.h>

#include "engine/core/Strings.h"
#include "engine/io/Files.h"
#include "engine/render/Sprite.h"
#include "engine/time/Time.h"

namespace Engine {
namespace {

using ClipWords = std::span<const std::string_view>;

// In the order of ClipProperty, because ClipChoice turns a word's position into the value:
// `rotation` stands third, which gives 2.
constexpr std::string_view kClipPropertyNames = "pos offset rotation scale alpha color active sprite";

template <class Enum>
Enum ClipChoice(std::string_view word, std::string_view choices) {
    const std::vector<std::string_view> names = Words(choices);
    const auto name = std::ranges::find(names, word);
    if (name == names.end()) throw AssetError(fmt::format("'{}' is not one of: {}", word, choices));
    // Also used with float, where "off on" gives 0 and 1.
    return static_cast<Enum>(name - names.begin());
}

template <class T = float>
T ClipNumber(std::string_view word) {
    const std::optional<T> number = ParseNumber<T>(word);
    // NaN has to be refused here, since it would pass both comparisons in ClipTime.
    if (!number || !std::isfinite(*number)) throw AssetError(fmt::format("'{}' is not a number", word));
    return *number;
}

float ClipTime(std::string_view word, const Clip& clip) {
    const float time = ClipNumber(word);
    if (time < 0 || time > clip.seconds) throw AssetError(fmt::format("the time {} lies outside the clip", word));
    return time;
}

/// "x,y", or one number for both.
Vec2 ClipPair(std::string_view word) {
    const size_t comma = word.find(',');
    if (comma == std::string_view::npos) return Vec2(ClipNumber(word));
    return {ClipNumber(word.substr(0, comma)), ClipNumber(word.substr(comma + 1))};
}

ClipValue ParseClipValue(std::string_view word, ClipProperty property) {
    switch (property) {
        case ClipProperty::Rotation:
        // A single number fills all four places, and TrackBinding reads it from x. Pairs fill x
        // and y and leave the rest 0.
        case ClipProperty::Alpha: return {Vec4(ClipNumber(word))};
        case ClipProperty::Active: return {Vec4(ClipChoice<float>(word, "off on"))};
        case ClipProperty::Sprite: return {{}, Sprite::Find(word)};
        case ClipProperty::Color:
            if (const auto color = Color::Parse(word)) return {{color->r, color->g, color->b, color->a}};
            throw AssetError(fmt::format("'{}' is not a colour", word));
        default: return {Vec4(ClipPair(word), 0, 0)};
    }
}

void AddClipKeys(ClipWords words, Clip& clip) {
    if (clip.tracks.empty()) throw AssetError("keys need a track");
    // Keys go to the last track, so a long track may run on over several lines.
    ClipTrack& track = clip.tracks.back();
    for (const std::string_view word : words) {
        const std::vector<std::string_view> parts = Split(word, ":");
        if (parts.size() < 2 || parts.size() > 3) throw AssetError(fmt::format("'{}' is not time:value[:ease]", word));
        // `0.5:10,20` on a `pos` track is a key at 0.5 with x 10 and y 20; a third part would name
        // the ease.
        ClipKey key{ClipTime(parts[0], clip), ParseClipValue(parts[1], track.property)};
        if (parts.size() == 3) key.ease = ClipChoice<Ease>(parts[2], EnumNames(Ease{}));
        // Equal times are allowed and make a jump: with `1:0 1:5` the value nears 0 until time 1
        // and is 5 from there on.
        if (!track.keys.empty() && key.time < track.keys.back().time) {
            throw AssetError(fmt::format("'{}' is earlier than the key before it", word));
        }
        track.keys.push_back(std::move(key));
    }
}

Clip ParseClipHead(ClipWords words) {
    if (words.size() < 3) throw AssetError("a clip needs a name and a length");
    Clip clip{std::string(words[1]), ClipNumber(words[2])};
    words = words.subspan(3);
    // In `clip run 2 loop when state 3`, `loop` is dropped once seen, which leaves exactly the
    // three words of the condition.
    clip.loops = !words.empty() && words.front() == "loop";
    words = words.subspan(clip.loops ? 1 : 0);
    if (words.size() == 3 && words.front() == "when") {
        clip.parameter = words[1];
        clip.parameterValue = ClipNumber<int>(words[2]);
    } else if (!words.empty()) {
        throw AssetError("only 'loop' and 'when <parameter> <value>' may follow a clip's length");
    }
    return clip;
}

void ParseClipLine(ClipWords words, const std::string& where, std::vector<Clip>& clips) {
    if (words.front() == "clip") return clips.push_back(ParseClipHead(words));
    if (clips.empty()) throw AssetError("the first line must start a clip");
    Clip& clip = clips.back();
    // A colon in the first word marks more keys for the track above, so a node path that holds one
    // cannot begin a track.
    if (words.front().find(':') != std::string_view::npos) return AddClipKeys(words, clip);
    if (words.size() < 3) throw AssetError("expected 'event <time> <name>' or '<node> <property> <keys>'");

    if (words.front() == "event") {
        const float time = ClipTime(words[1], clip);
        // Events may stand in the file in any order. This keeps them sorted, as ClipPlayer stops
        // at the first that is not yet due, and leaves those of equal time in file order.
        clip.events.insert(std::ranges::upper_bound(clip.events, time, {}, &ClipEvent::time),
                           {time, std::string(words[2])});
    } else {
        // Added without keys, so that AddClipKeys finds it as the last track. The check for three
        // words above ensures that it gets at least one.
        clip.tracks.push_back(
            {std::string(words[0]), ClipChoice<ClipProperty>(words[1], kClipPropertyNames), {}, where});
        AddClipKeys(words.subspan(2), clip);
    }
}

}  // namespace

ClipValue ClipTrack::At(double time) const {
    // Finds the first key that is still to come. Before the first key its value holds, and after
    // the last key that one's does.
    const auto next = std::ranges::upper_bound(keys, time + kTimeSlack, {}, &ClipKey::time);
    if (next == keys.begin()) return next->value;
    const ClipKey& last = *std::prev(next);
    if (next == keys.end() || property == ClipProperty::Active || property == ClipProperty::Sprite) return last.value;

    // The next key is strictly later than the last, so this never divides by zero. With 0 at time
    // 1 and 10 at time 3, time 1.5 gives a share of 0.25 and, if linear, 2.5.
    const auto share = static_cast<float>(Eased(next->ease, (time - last.time) / (next->time - last.time)));
    return {last.value.numbers + (next->value.numbers - last.value.numbers) * share};
}

std::shared_ptr<ClipSet> ClipSet::Read(const std::string& path) {
    return Parse(Files::Read(path), path);
}

std::shared_ptr<ClipSet> ClipSet::Parse(std::string_view text, const std::string& path) {
    std::vector<Clip> clips;
    int number = 0;
    for (const std::string_view line : Split(text, "\n")) {
        const std::string where = fmt::format("{}:{}", path, ++number);
        const std::vector<std::string_view> words = Words(line);
        try {
            // Blank lines and comments are skipped but still counted, so the numbers in messages
            // match the file.
            if (!words.empty() && !words.front().starts_with('#')) ParseClipLine(words, where, clips);
        } catch (const std::runtime_error& error) {
            throw AssetError(fmt::format("{}: {}", where, error.what()));
        }
    }
    return std::make_shared<ClipSet>(Assets::NameOf(path), std::move(clips));
}

std::shared_ptr<ClipSet> ClipSet::Find(std::string_view name) {
    return Assets::Load<ClipSet>(fmt::format("{}{}{}", Assets::kResources, name, kExtension));
}

const Clip* ClipSet::Named(std::string_view name) const {
    const auto clip = std::ranges::find(mClips, name, &Clip::name);
    // The first of several clips with one name wins. The pointer is good only as long as the set
    // lives.
    return clip == mClips.end() ? nullptr : &*clip;
}

const Clip* ClipSet::PickedBy(std::string_view parameter, int value) const {
    const auto clip = std::ranges::find_if(
        mClips, [&](const Clip& other) { return other.parameter == parameter && other.parameterValue == value; });
    return clip == mClips.end() ? nullptr : &*clip;
}

}  // namespace Engine
