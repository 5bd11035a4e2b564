// What the menu scene's builders share while they lay out its panels: the scene, its one
// canvas and the components the buttons call and whose fields get wired.
#pragma once

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace game {
class GameMusicSetter;
class LoginInfo;
class MainMenu;
class mainSceneHandler;
class SettingsScreen;
}  // namespace game

namespace content {

struct MenuParts {
  engine::Scene& scene;
  engine::GameObject& canvas;
  game::MainMenu& menu;
  game::mainSceneHandler& panels;
  game::LoginInfo& login;
  game::GameMusicSetter& music;
  game::SettingsScreen& settings;
};

// Each builds its part under the canvas, in drawing order, and wires what it made. The
// main menu panel is the MainMenu component's own object.
void buildMainMenuPanel(MenuParts& parts);
void buildTrackScreen(MenuParts& parts);
void buildAskPanel(MenuParts& parts);
void buildSettingsDialogs(MenuParts& parts);
void buildHelpDialog(MenuParts& parts);
void buildProfileDialog(MenuParts& parts);
void buildSettingsScreen(MenuParts& parts);
// The "Classic rides" entry and its list of the classic rides' scenes.
void buildClassicRides(MenuParts& parts);

}  // namespace content
