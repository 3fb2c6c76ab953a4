#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace Engine {
class Text;
}

namespace KF {

/// Binds the text on its node to a key of the dictionary. The form above it says when to fill it.
class UILocalization : public Engine::Component {
public:
    const std::string& Key() const { return m_Key; }
    /// Fills the text at once.
    void SetKey(std::string key);
    /// Null when the node has none.
    Engine::Text* GetText();

    void SetText();
    /// Only keeps the values.
    void SetText(std::vector<std::string> arv) { m_Values = std::move(arv); }

    void ListFields(Engine::Fields& fields) override;

protected:
    void OnCreate() override;

private:
    std::string m_Key;
    std::vector<std::string> m_Values;
    Engine::Handle<Engine::Text> m_Text;
};

}  // namespace KF
