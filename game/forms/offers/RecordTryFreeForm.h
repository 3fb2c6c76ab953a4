#pragma once

#include "game/forms/offers/CountdownTryOutForm.h"

namespace KF::Main {

/// Lends the played-cards record at the start of a local game. The bid screen waits until it has closed.
class RecordTryFreeForm : public CountdownTryOutForm {
public:
    void CloseClick();

    void ListFields(Engine::Fields& fields) override;

protected:
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;
    Terms GetTerms() const override;

private:
    Engine::Handle<Engine::Text> DescText;
};

}  // namespace KF::Main
