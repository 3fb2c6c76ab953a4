#pragma once

#include <string>

#include "app/core/Manager.h"

namespace App {

/// The game's speed and frame rate. It stands above the other managers in the scene, and its end shuts them all down.
class BaseComponent : public Manager {
public:
    /// The scale of game time; takes effect from the next frame.
    float GameSpeed() const;
    void SetGameSpeed(float speed);
    void ResetNormalGameSpeed() { SetGameSpeed(1); }
    /// Stops game time; ResumeGame brings back the speed that it had.
    void PauseGame();
    void ResumeGame();

    void SetFrameRate(int framesPerSecond);

    /// Replaces everything in the scene by the start scene's layout, in the next frame.
    void RestartScene();

    void ListFields(Engine::Fields& fields) override;

protected:
    void OnDestroy() override;

private:
    void OnFrame() override;

    /// The asset path of the layout that holds this component.
    std::string mStartScene;
    float mSpeedBeforePause = 1;
    bool mRestartDue = false;
};

}  // namespace App
