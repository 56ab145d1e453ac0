#pragma once

#include "Game/Utils/KX_UI.h"

namespace zorvanek {

/// The title over a band of buttons, from which every part of the game is entered.
class MainMenu : public KX_UI {
public:
    /// What the menu asks of Main.
    class Hub {
    public:
        virtual ~Hub() = default;

        // The menu leaves after these.
        virtual void openCampaign() = 0;
        virtual void openLocalPlay() = 0;
        virtual void openMapEditor() = 0;
        virtual void openOnlinePlay() = 0;

        // These open over it.
        virtual void openMainOptions() = 0;
        virtual void addAchievementScreen() = 0;
        virtual void openGameCenter() = 0;

        /// Whether the backend has been found reachable.
        virtual bool internet() const = 0;
        /// Probes the backend; with `relaunch` the answer comes to launchOnlinePlay().
        virtual void checkInternetConnectivity(bool relaunch) = 0;
        /// Whether the player is signed in. Where the platform has its own sign-in, asking starts that.
        virtual bool admitToOnlinePlay() = 0;
    };

    explicit MainMenu(Hub& main);

    /// Opens the online hub, or a panel that says why not. Nothing happens while that panel is open or the
    /// menu is being left.
    void launchOnlinePlay();

private:
    static double buttonHeight() { return isPhone() ? 1 : 0.75; }
    static Node& addTextButton(Widget& parent, Point center, const char* caption);
    Node& addIconButton(double x, std::string_view up, std::string_view down);

    void openMultiplayer();
    void openOnlinePlay();
    void leaveFor(void (Hub::*open)());
    void death() override { dispose(); }

    Hub& _main;
    Rect _band;
    Ref<Widget> _multiplayerButtonHolder;
    Ref<Node> _onlineUnavailable;
};

}  // namespace zorvanek
