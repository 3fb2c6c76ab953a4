#pragma once

#include <any>
#include <span>

#include "engine/fields/Json.h"
#include "engine/java/JavaValue.h"
#include "framework/platform/ParamMap.h"
#include "framework/platform/bridge/PlatformInterface.h"

namespace KF {

/// The platform of a running game: each operation is one static call on one of the shell's two Java classes.
/// A missing class or method, or an error inside the shell, reaches the caller as a JavaError.
class JniComponent : public PlatformInterface {
public:
    static constexpr char kProjectClass[] = "com.kf.service.JniService";
    static constexpr char kFrameworkClass[] = "com.kf.jni.JniService";

    /// `className` is the project's class.
    explicit JniComponent(const std::string& className);

    void InitSdk(int type) override;
    void HideLogo() override;
    void Vibrate(int time) override;
    bool IsIphoneX() override;
    std::string GetChannel() override;
    void Login(int type) override;
    bool IsVisitor() override;
    bool CheckAd(AdsType type, const std::string& placeId) override;
    void ShowAd(AdsType type, const std::string& placeId, int px, int py) override;
    void CloseAd(int type) override;
    bool CheckConfigAd(const std::string& adParamJson) override;
    void ShowConfigAd(const std::string& adParamJson) override;
    void CloseConfigAd(const std::string& adParamJson) override;
    void ToPay(int payId, KFPayType payType) override;
    void ToShare(const std::string& title, const std::string& content, const std::string& url) override;
    void OnEventCount(const std::string& eventName, const std::string& paramJson) override;
    void OnEventUserProperty(const std::string& eventName, const std::string& param) override;
    void OnUserProperty(const std::string& eventName, const std::string& param) override;
    void Rate(int star) override;
    void CopyToClipboard(const std::string& input) override;
    void DownloadApp(const std::string& url) override;
    void OnCheckHotfix() override;
    int GetVersionCode() override;
    void ExitGame() override;
    void OnLoginOut() override;
    void CustomMethod(std::string_view eventName, const std::optional<std::string>& param) override;
    void CustomProjectMethod(const std::string& name, const std::string& param) override;
    std::string CustomMethodByString(std::string_view eventName, const std::string& param) override;
    std::string CustomProjectMethodByString(const std::string& eventName, const std::string& param) override;
    std::string GetAlbumPath() override;
    void CheckSubscribse(const std::string& skv) override;
    void BuylyCatchException(const std::string& content) override;
    void RecordCustomException(const std::string& name, const std::string& reason,
                               const std::vector<std::string>& stackTrace) override;
    void RecordCustomException(const std::string& name, const std::string& reason,
                               const std::string& stackTraceString) override;
    void ChangeOrientation(Orientation orientation) override;
    void StatOpenAppTime(const std::string& key, const std::string& netWork) override;

    static Engine::JavaObject ToShellJsonObject(const Engine::Json& object);
    /// Throws a FieldError when the object's text is not a JSON object.
    static Engine::Json JsonObjectFromShell(const Engine::JavaObject& object);
    /// Takes an int, int64_t, float, double, std::string or bool, which becomes the integer 1 or 0. No value for
    /// any other type.
    static std::optional<Engine::JavaObject> ToShellObject(const std::any& value);
    /// Leaves out the entries that ToShellObject does not take.
    static Engine::JavaObject ToShellHashMap(const Engine::OrderedMap<std::string, std::any>& map);
    /// Null gives an empty map.
    static Engine::JavaObject ToShellHashMap(const ParamMap* map);
    static Engine::JavaObject ToShellList(std::span<const std::string> texts);

private:
    Engine::JavaObject mAndroidObject;
    Engine::JavaObject mBaseAndroidObject;
};

}  // namespace KF
