#pragma once

#include <any>
#include <map>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/Object.h"

namespace App {

class Fsm;

/// One state of a machine. It is made once and may be entered many times.
class FsmState : public Engine::Object {
protected:
    virtual void OnInit(Fsm& /*fsm*/) {}
    virtual void OnEnter(Fsm& /*fsm*/) {}
    virtual void OnUpdate(Fsm& /*fsm*/, float /*elapseSeconds*/, float /*realElapseSeconds*/) {}
    virtual void OnLeave(Fsm& /*fsm*/, bool /*isShutdown*/) {}
    virtual void OnDestroy(Fsm& /*fsm*/) {}

private:
    friend class Fsm;
};

/// A state machine, with data that its states hand to each other. States are known by their class.
class Fsm : public Engine::Object {
public:
    explicit Fsm(std::vector<std::unique_ptr<FsmState>> states);

    /// The current state's class; empty when there is none.
    std::string CurrentStateName() const;

    /// Leaves the current state and enters the other before it returns. Throws an AppError, with nothing changed, when
    /// the machine has no such state.
    template <class State>
    void ChangeState() {
        ChangeState(typeid(State));
    }
    void ChangeState(const std::type_info& state);
    void ChangeState(std::string_view className);

    bool HasData(const std::string& name) const { return mData.contains(name); }
    void SetData(const std::string& name, std::any value) { mData[name] = std::move(value); }
    /// Throws when there is no such value, or it is not exactly a T.
    template <class T>
    T GetData(const std::string& name) const {
        return std::any_cast<T>(mData.at(name));
    }

    void Update(float elapseSeconds, float realElapseSeconds);
    /// Leaves the current state for good.
    void Shutdown();

private:
    std::vector<std::unique_ptr<FsmState>> mStates;
    FsmState* mCurrent = nullptr;
    std::map<std::string, std::any> mData;
    bool mIsShutDown = false;
};

}  // namespace App
