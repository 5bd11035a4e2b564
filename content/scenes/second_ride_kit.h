// The classic kit on a ride's course: numbered "PositionSensor" points along its
// waypoints, each rider's Computer_Car_Script with a place plate over it, the craft's
// player_pos_gui with its place picture, the "Storage" list, the lap board and the
// receiver of its one "RaceFinished".
#pragma once

namespace engine {
class Scene;
class UiText;
}  // namespace engine

namespace content {

struct Course;
struct Field;
struct Player;

// `lapBoard` is the screen's text for the lap board.
void wireClassicKit(engine::Scene& scene, const Course& c, const Player& p, const Field& field,
                    engine::UiText* lapBoard);

}  // namespace content
