/*
 * Logs the opening without touching the node, and lists time and ease as the fields to be set.
 */
#include "framework/ui/utils/SimpleTweenAnimation.h"

#include "engine/fields/Fields.h"
#include "framework/core/KFDebug.h"

namespace KF {

void SimpleTweenAnimation::Open(Engine::Node& /*tran*/) {
    KFDebug::Log("Open In SimpleTweenAnimation", "FFCC00");
}

void SimpleTweenAnimation::ListFields(Engine::Fields& fields) {
    fields("time", time);
    fields("ease", ease);
}

}  // namespace KF
