#pragma once

#include "ormelin/Prelude.h"
#include "velloqengine/display/AbstractDisplay.h"

namespace ormelin {

class FirstScreenLoader;
class MobileApplication;
class PlayerLoader;
class PreloaderView;
class VelloqLogoView;

// The root of the game. It brings the engine, the language, the display and the services up, each step starting the
// next; then PlayerLoader finds the player, and FirstScreenLoader opens the game.
class MainAndroid : public AbstractDisplay {
protected:
    void init() override;

private:
    void initFiles();
    void initGameData();
    void onFeaturesLoaded();
    void initGpu();
    void onGpuReady();
    void initPlatform();

    std::shared_ptr<MobileApplication> application_;
    std::shared_ptr<VelloqLogoView> velloqLogo_;
    std::shared_ptr<PreloaderView> preloaderView_;
    std::shared_ptr<PlayerLoader> playerLoader_;
    std::shared_ptr<FirstScreenLoader> firstScreenLoader_;
};

} // namespace ormelin
