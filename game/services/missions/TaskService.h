/*
 * Declares plain records for tasks and achievements with a refresh time, next to a service that
 * adds nothing to its base class.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "framework/core/KFInstance.h"

namespace KF::Main {

struct TaskItemData {
    int Id = 0;
    int Progress = 0;
    int State = 0;
};

struct Taskata {
    std::vector<TaskItemData> MissionData;
    std::vector<TaskItemData> AchieveData;
    int64_t MissionRefreshTime = 0;
};

/// Has no work: missions are MissionService's.
class TaskService : public KFInstance<TaskService> {};

}  // namespace KF::Main
