/*
 * Queues web requests by priority and hands them to agents, which are made when needed, up to a
 * limit. A task stays in the list until it ends, and its agent handle is what marks that agent as
 * busy. An agent's signal leads to Succeed or Fail, which fire the event and remove the task, and
 * that frees the agent. OnFrame polls the agents and ends late requests before it gives waiting
 * tasks to free agents.
 */
#include "app/web/WebRequestComponent.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/core/Managers.h"
#include "app/event/EventComponent.h"
#include "engine/fields/Fields.h"
#include "engine/net/Http.h"
#include "engine/time/FrameDemand.h"
#include "engine/time/Time.h"

namespace App {

using namespace Engine;

ENGINE_COMPONENT(WebRequestComponent);

int WebRequestComponent::AddWebRequest(std::string webRequestUri, WebRequestOptions options) {
    // Goes before the first task of lower priority, so equals keep the order they were added in:
    // with 5, 3, 3, 1 in the list, a new 3 lands just before the 1.
    const auto place =
        std::ranges::find_if(mTasks, [&](const Task& task) { return task.options.priority < options.priority; });
    Task& task = *mTasks.insert(place, {++mLastSerialId, std::move(webRequestUri), std::move(options)});
    if (WebRequestAgentHelperBase* agent = FreeAgent()) Start(task, *agent);
    return task.serialId;
}

bool WebRequestComponent::RemoveWebRequest(int serialId) {
    const auto task = std::ranges::find(mTasks, serialId, &Task::serialId);
    if (task == mTasks.end()) return false;
    // Without this the agent would finish the transfer and signal for a task that is gone, which
    // the handlers in FreeAgent don't expect.
    if (task->agent) task->agent->Reset();
    mTasks.erase(task);
    return true;
}

void WebRequestComponent::ListFields(Fields& fields) {
    fields("agentHelper", mAgentHelper);
    fields("agentCount", mAgentCount);
    fields("timeout", mTimeout);
}

// Removing tasks one by one also makes the busy agents drop their transfers. No events are fired.
void WebRequestComponent::OnShutdown() {
    while (!mTasks.empty()) RemoveWebRequest(mTasks.front().serialId);
}

void WebRequestComponent::OnFrame() {
    for (const auto& agent : mAgents) {
        agent->Check();
        // Looked up after Check, which may just have ended the task; an agent without one can't be
        // late.
        Task* const task = TaskOf(*agent);
        if (const std::string late = task ? LateOf(*task) : ""; !late.empty()) Fail(*task, late);
    }
    // The list is in order of priority, so the most urgent waiting task gets the first free agent.
    for (Task& task : mTasks) {
        if (task.agent) continue;
        if (WebRequestAgentHelperBase* agent = FreeAgent()) Start(task, *agent);
    }
    // A reply is polled until it has come.
    if (!mTasks.empty()) FrameDemand::Next();
}

/// The network's thread holds the transfer to the pace in real time, and this in the game's time, which runs faster
/// where the host steps the frames itself.
std::string WebRequestComponent::LateOf(Task& task) const {
    const double now = Time::UnscaledNow();
    if (now >= task.deadline) return fmt::format("No whole reply came within {} s.", mTimeout);
    const Http* transfer = task.agent->Transfer();
    const HttpPace pace;
    // Without a transfer to measure, only the deadline applies.
    if (!transfer || now < task.windowStart + static_cast<double>(pace.window.count())) return {};
    // At a lowest rate of 100 over a window of 10 s, fewer than 1,000 new bytes count as late.
    // Otherwise the next window starts from the present length.
    if (transfer->ReceivedBytes() - task.lengthAtWindowStart < pace.lowestRate * pace.window.count()) {
        return transfer->HasAnswered() ? pace.TooSlow() : pace.NoAnswer();
    }
    task.windowStart = now;
    task.lengthAtWindowStart = transfer->ReceivedBytes();
    return {};
}

WebRequestAgentHelperBase* WebRequestComponent::FreeAgent() {
    for (const auto& agent : mAgents) {
        if (!TaskOf(*agent)) return agent.Get();
    }
    // Agents are kept for reuse, so the pool grows only while all are busy. A limit below 1 counts
    // as 1.
    if (std::ssize(mAgents) >= std::max(mAgentCount, 1)) return nullptr;

    auto& agent = AddHelper<WebRequestAgentHelperBase>(GetNode(), mAgentHelper);
    // The task must exist when a signal comes. That holds because Start names the agent in the
    // task before it sends, and removal resets the agent.
    agent.completed.Connect(this, [this, &agent](const std::string& bytes) { Succeed(*TaskOf(agent), bytes); });
    agent.failed.Connect(this, [this, &agent](const std::string& error) { Fail(*TaskOf(agent), error); });
    return mAgents.emplace_back(agent).Get();
}

void WebRequestComponent::Start(Task& task, WebRequestAgentHelperBase& agent) {
    task.agent = agent;
    task.windowStart = Time::UnscaledNow();
    // Runs from the start of the request, so time spent waiting in the list doesn't count against
    // the timeout.
    task.deadline = task.windowStart + mTimeout;
    const WebFormInfo info{task.options.form, task.options.userData};
    // A body takes precedence over a form, which then reaches the agent only inside the info.
    if (task.options.postData) {
        agent.Request(task.uri, *task.options.postData, info);
    } else {
        agent.Request(task.uri, info);
    }
}

// Null means that the agent is free.
WebRequestComponent::Task* WebRequestComponent::TaskOf(const WebRequestAgentHelperBase& agent) {
    const auto task = std::ranges::find(mTasks, &agent, [](const Task& candidate) { return candidate.agent.Get(); });
    return task == mTasks.end() ? nullptr : &*task;
}

template <class Args>
void WebRequestComponent::End(const Task& task, Args args) {
    static_cast<WebRequestReport&>(args) = {task.serialId, task.uri, task.options.userData};
    FireEvent(Managers::Get<EventComponent>(), this, std::move(args));
    // Comes last because the task lives in the list: the reference is dead after this.
    RemoveWebRequest(task.serialId);
}

void WebRequestComponent::Succeed(const Task& task, const std::string& responseBytes) {
    WebRequestSuccessEventArgs success;
    success.ResponseBytes = responseBytes;
    End(task, std::move(success));
}

void WebRequestComponent::Fail(const Task& task, const std::string& errorMessage) {
    WebRequestFailureEventArgs failure;
    failure.ErrorMessage = errorMessage;
    End(task, std::move(failure));
}

}  // namespace App
