#pragma once

#include <list>

#include "app/core/Manager.h"
#include "app/event/EventArgs.h"
#include "app/web/WebRequestAgentHelperBase.h"

namespace App {

/// What both web request events tell.
struct WebRequestReport {
    int SerialId = 0;
    std::string WebRequestUri;
    std::any UserData;
};

struct WebRequestSuccessEventArgs : TypedEventArgs<WebRequestSuccessEventArgs>, WebRequestReport {
    std::string ResponseBytes;
};

struct WebRequestFailureEventArgs : TypedEventArgs<WebRequestFailureEventArgs>, WebRequestReport {
    std::string ErrorMessage;
};

/// With a body or a form the request is a POST, otherwise a GET.
struct WebRequestOptions {
    std::optional<std::string> postData;
    std::optional<WebForm> form;
    /// Of the requests that wait for an agent, the highest goes first.
    int priority = 0;
    std::any userData;
};

/// Web requests whose replies are kept in memory. Each ends in exactly one event, of success or of failure, and never
/// within the call that adds it. One that goes too slowly fails in real time and in the game's time alike.
class WebRequestComponent : public Manager {
public:
    /// Gives the serial id that its event will carry.
    int AddWebRequest(std::string webRequestUri, WebRequestOptions options = {});
    /// No event follows. False when it has already ended.
    bool RemoveWebRequest(int serialId);
    size_t RequestCount() const { return mTasks.size(); }

    /// In seconds of real time, from the moment an agent takes the request.
    float Timeout() const { return mTimeout; }
    /// The class of the agents that are made from now on.
    void SetAgentHelper(std::string className) { mAgentHelper = std::move(className); }

    void ListFields(Engine::Fields& fields) override;

protected:
    void OnShutdown() override;

private:
    struct Task {
        int serialId = 0;
        std::string uri;
        WebRequestOptions options;
        /// Null while it waits.
        Engine::Handle<WebRequestAgentHelperBase> agent;
        /// When the window of the pace began, in the game's unscaled time, and the length by then.
        double windowStart = 0;
        int64_t lengthAtWindowStart = 0;
        double deadline = 0;
    };

    void OnFrame() override;
    /// The reason when the request has fallen behind its pace or its time-out, or nothing.
    std::string LateOf(Task& task) const;
    /// Null when all are busy.
    WebRequestAgentHelperBase* FreeAgent();
    void Start(Task& task, WebRequestAgentHelperBase& agent);
    Task* TaskOf(const WebRequestAgentHelperBase& agent);
    void Succeed(const Task& task, const std::string& responseBytes);
    void Fail(const Task& task, const std::string& errorMessage);
    template <class Args>
    void End(const Task& task, Args args);

    std::string mAgentHelper = "DefaultWebRequestAgentHelper";
    int mAgentCount = 4;
    float mTimeout = 30;

    std::vector<Engine::Handle<WebRequestAgentHelperBase>> mAgents;
    std::list<Task> mTasks;
    int mLastSerialId = 0;
};

}  // namespace App
