/*
 * Shows one past sum on the chip of the option that it won.
 */
#include "game/forms/dice/Zedi7RecordItem.h"

#include "engine/fields/Fields.h"
#include "engine/scene/Node.h"
#include "game/forms/dice/Zedi7Option.h"

namespace KF::Main {

ENGINE_COMPONENT(Zedi7RecordItem);

void Zedi7RecordItem::SetText(int number) {
    const int won = Zedi7Option::OfSum(number);
    // The chip is the title's parent, so hiding it hides the number too. A 9 shows the big chip
    // alone; a 0 wins kNone, which matches no chip, and hides the three of them.
    const auto show = [&](Engine::Text& title, int option) {
        title.SetText(won == Zedi7Option::kNone ? " " : std::to_string(number));
        title.GetNode().Parent()->SetActive(won == option);
    };
    show(*Title1, Zedi7Option::kSmall);
    show(*Title2, Zedi7Option::kBig);
    show(*Title3, Zedi7Option::kSeven);
}

void Zedi7RecordItem::ListFields(Engine::Fields& fields) {
    fields("Title1", Title1);
    fields("Title2", Title2);
    fields("Title3", Title3);
}

}  // namespace KF::Main
