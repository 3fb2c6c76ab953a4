#pragma once

#include <map>
#include <string>

#include "game/shell/ProcedureBase.h"

namespace KF::Main {

/// Loads the tables and the dictionary, opens the guide overlay, and then hands over to the home screen. A table or
/// dictionary that fails is named on the loading layer, and the game goes no further.
class ProcedurePreload : public ProcedureBase {
protected:
    void OnEnter(App::ProcedureOwner& procedureOwner) override;
    void OnUpdate(App::ProcedureOwner& procedureOwner, float elapseSeconds, float realElapseSeconds) override;
    void OnLeave(App::ProcedureOwner& procedureOwner, bool isShutdown) override;

private:
    void Subscribe();
    template <class Event, class Handler>
    void On(Handler handler);

    void PreloadResources();
    void LoadDataTable(std::string_view name);
    void LoadAtlas(std::string_view name);
    void LoadUIForm(std::string_view moduleAndName);
    void LoadLayout(std::string_view kind, const std::string& name, const std::string& path);
    void LoadDictionary(std::string_view name);
    void FinishStart(App::ProcedureOwner& procedureOwner);

    std::map<std::string, bool> m_LoadedFlag;
    bool mHasAskedForGuide = false;
    Engine::Scope mWhileCurrent;
};

}  // namespace KF::Main
