/*
 * Builds the scene for tests that need the application's managers but no game. Populate joins the
 * fixed list of managers with whatever a test's MoreLayout returns, parses the result as one
 * layout and instantiates it under "Builtin".
 */
#include "tests/support/AppTest.h"

#include "engine/layout/Layout.h"

namespace Testing {
namespace {

// Passed to fmt as an argument, not as the format, so the braces of its JSON need no doubling.
// Those attributes stand in single quotes because JSON needs the double ones.
constexpr std::string_view kManagersLayout = R"(
  <BaseComponent/>
  <ResourceComponent name="Resource"/>
  <FsmComponent name="Fsm"/>
  <ProcedureComponent name="Procedure"/>
  <EventComponent name="Event"/>
  <ConfigComponent name="Config"/>
  <DataNodeComponent name="DataNode"/>
  <DataTableComponent name="DataTable"/>
  <DebuggerComponent name="Debugger"/>
  <DownloadComponent name="Download"/>
  <WebRequestComponent name="WebRequest"/>
  <NetworkComponent name="Network"/>
  <LocalizationComponent name="Localization"/>
  <ObjectPoolComponent name="ObjectPool"/>
  <SceneComponent name="Scene"/>
  <EntityComponent name="Entity" groups="Game"/>
  <SoundComponent name="Sound" groups='[{"name": "Music", "maxVoices": 2}, {"name": "Sound"}]'/>
  <UIComponent name="UI" instanceRoot="UI Form Instances"
               groups='[{"name": "Default", "depth": 1}, {"name": "Second", "depth": 2}, {"name": "Third", "depth": 3}]'>
    <Node name="UI Form Instances" layer="UI" size="1280 720"/>
  </UIComponent>
)";

}  // namespace

void AppTest::Populate() {
    const std::string xml = fmt::format(R"(<Node name="Builtin">{}{}</Node>)", kManagersLayout, MoreLayout());
    Engine::Layout::Parse(xml)->Instantiate().SetName("Builtin");
}

}  // namespace Testing
