/*
 * Feeds the readers of packaged content: tables, dictionaries, layouts and the scene
 * configuration. Each feed catches at most the one exception type with which its reader refuses
 * bad input, so any other leaves the function and becomes a finding. Tables and the configuration
 * are parsed without a game, while dictionaries and layouts start the sandbox first. A dictionary
 * is also used after it is read, because a text can parse well and still fail when it is formatted
 * or laid out.
 */
#include "app/localization/LocalizationComponent.h"
#include "app/table/DataTableComponent.h"
#include "engine/layout/Layout.h"
#include "engine/text/Text.h"
#include "framework/core/text/Parse.h"
#include "game/data/DataTableExtension.h"
#include "game/data/KFDataTableNameList.h"
#include "game/shell/GameEntry.h"
#include "game/shell/Texts.h"
#include "game/shell/localization/LocalizationJsonHelper.h"
#include "game/shell/localization/XmlLocalizationHelper.h"
#include "tools/fuzz/Sandbox.h"
#include "tools/fuzz/targets/Targets.h"

namespace Fuzz {
namespace {

using namespace Engine;
using namespace KF::Main;

// Each table gets a component of its own, so no rows or names are left from the table before. One
// input goes through the parsers of all tables, whichever it was written for.
template <class Parse>
void ForEachEmptyTable(Parse parse) {
    for (const std::string_view name : KFDataTableNameList::DataTableNames) {
        App::DataTableComponent tables;
        parse(*DataTableExtension::CreateDataTable(tables, name));
    }
}

void LayOutText(std::string_view content) {
    static constexpr std::string_view kLabel = R"(<Text name="Label" size="300 80" wrap="true" shrink="true"/>)";
    const std::shared_ptr<Layout> label = Layout::Parse(kLabel);
    Text& text = *label->Template().GetComponent<Text>();
    text.SetText(content);
    text.Arranged();
}

template <class Helper>
void ReadDictionaryWith(std::string_view input) {
    App::LocalizationComponent& localization = *GameEntry::Localization;
    // Without this, a Key left by the previous helper or input would pass for one that this helper
    // read.
    localization.RemoveAllRawStrings();
    Helper().ParseData(localization, input, {});
    if (!localization.HasRawString("Key")) return;
    // Stands outside the try, so even a FormatError is a finding when no arguments are given.
    LayOutText(Localized("Key"));
    try {
        // The arguments differ in kind for the placeholders of the input: a negative number, a
        // text, a fraction and 1099511627776, which does not fit in 32 bits.
        LayOutText(Localized("Key", -1234, "text", 2.5f, int64_t{1} << 40));
    } catch (const KF::FormatError&) {
        // It names the text.
    }
}

}  // namespace

void FeedTextTable(Sandbox& /*sandbox*/, std::string_view input) {
    ForEachEmptyTable([&](App::DataTableBase& table) { table.ParseText(input); });
}

void FeedBinaryTable(Sandbox& /*sandbox*/, std::string_view input) {
    const std::span bytes(reinterpret_cast<const uint8_t*>(input.data()), input.size());
    ForEachEmptyTable([&](App::DataTableBase& table) { table.ParseBytes(bytes); });
}

void FeedDictionary(Sandbox& sandbox, std::string_view input) {
    sandbox.Start();
    ReadDictionaryWith<App::DefaultLocalizationHelper>(input);
    ReadDictionaryWith<LocalizationJsonHelper>(input);
    ReadDictionaryWith<XmlLocalizationHelper>(input);
}

void FeedLayout(Sandbox& sandbox, std::string_view input) {
    sandbox.Start();
    try {
        Layout::Parse(input);
    } catch (const AssetError&) {
        // It gives the file and line.
    }
}

void FeedConfig(Sandbox& /*sandbox*/, std::string_view input) {
    try {
        Desktop::SceneConfig::Parse(input);
    } catch (const FieldError&) {
        // It names the key.
    }
}

}  // namespace Fuzz
