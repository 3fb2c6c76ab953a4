#pragma once

#include <string>

#include "engine/text/Text.h"
#include "engine/ui/controls/Slider.h"

namespace KF::Main {

/// Shows how far the download of new resources has come.
class UpdateResourceForm : public Engine::Component {
public:
    void SetProgress(float progress, const std::string& description);

    void ListFields(Engine::Fields& fields) override;

private:
    Engine::Handle<Engine::Text> m_DescriptionText;
    Engine::Handle<Engine::Slider> m_ProgressSlider;
};

}  // namespace KF::Main
