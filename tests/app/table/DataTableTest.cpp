/*
 * Writes small tables to files, reads each one through DataTableComponent and compares the outcome
 * with an expected text. Text and binary contents share one loop, and NumberRow has a parser for
 * either form. The outcome is taken from the event dispatched in the step after the read: the row
 * ids on success, the error message on failure.
 */
#include "app/event/EventComponent.h"
#include "app/table/DataTableComponent.h"
#include "engine/core/Strings.h"
#include "engine/io/Files.h"
#include "tests/support/AppTest.h"

namespace App {
namespace {

struct NumberRow : DataRow {
    int Id() const override { return id; }
    // Zero stands for failure here: text that is no number becomes 0 and is refused, as a written
    // 0 would be.
    bool ParseDataRow(std::string_view text, const std::any&) override {
        id = Engine::ParseNumber<int>(text).value_or(0);
        return id != 0;
    }
    // The id is the row's length in bytes, so the ids show where the reader cut the file.
    bool ParseDataRow(std::span<const uint8_t> bytes, const std::any&) override {
        id = static_cast<int>(bytes.size());
        return true;
    }

    int id = 0;
};

using DataTableTest = Testing::AppTest;

TEST_F(DataTableTest, ReadsBothFormsInOrderAndReportsWhereAFileIsDamaged) {
    struct Case {
        std::string file;
        std::string content;
        std::string outcome;
    };
    // In e.bytes the length takes two bytes, seven bits in each with the low ones first: 0x82 0x01
    // is 2 + 1 * 128 = 130.
    const Case cases[] = {
        {"a.txt", "\xEF\xBB\xBF# note\r\n3\r1\n2\n", "3 1 2"},
        {"b.txt", "1\n\n2", "Line 2 can not be read."},
        {"c.txt", "1\n1", "Line 2: The id 1 is used twice."},
        {"d.bytes", "", ""},
        {"e.bytes", "\x82\x01" + std::string(130, 'x') + "\x01x", "130 1"},
        {"f.bytes", "\x01x\x05xx", "Row 2: A row's length runs past the end of the file."},
        {"g.bytes", std::string(9, '\xFF'), "Row 1: A row's length runs past the end of the file."},
    };
    for (const Case& test : cases) {
        Engine::Files::Write("/" + test.file, test.content);
        auto& table = Get<DataTableComponent>().CreateDataTable<NumberRow>(test.file);
        // Differs from the empty text that d.bytes expects, so a missing event can not pass for an
        // empty table.
        std::string outcome = "no event";
        Engine::Scope listener;
        Get<EventComponent>().dispatching.Connect(listener, [&](const EventArgs& args) {
            std::vector<int> ids;
            for (const NumberRow* row : table.GetAllDataRows()) ids.push_back(row->id);
            const auto* failure = dynamic_cast<const LoadDataTableFailureEventArgs*>(&args);
            outcome = failure ? failure->ErrorMessage : fmt::to_string(fmt::join(ids, " "));
        });
        table.ReadData("/" + test.file);
        Step();
        EXPECT_EQ(outcome, test.outcome) << test.file;
    }
    ExpectLogged("Can not parse data");
}

}  // namespace
}  // namespace App
