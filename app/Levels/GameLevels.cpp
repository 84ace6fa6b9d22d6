#include "app/Levels/GameLevels.h"

namespace app {

namespace {

// The level area: road centre lines within 17 units of the middle across the screen and 31
// along it (x to the right, z up the screen), which the game's camera shows whole. Cars are
// painted red, yellow, blue and purple in the order listed. Corners are listed in driving
// order; a loop listed clockwise on screen is driven clockwise.
CarDesign Car(std::vector<engine::Vector2> corners, int startSide, float park, int laps) {
    CarDesign car;
    car.corners = std::move(corners);
    car.startSide = startSide;
    car.park = park;
    car.laps = laps;
    return car;
}

std::vector<LevelDesign> MakeLevels() {
    std::vector<LevelDesign> list;

    // One car on a figure of eight: touch it and watch it cross its own road.
    list.push_back({"Level 1",
                    {Car({{-14, 27},
                          {14, 27},
                          {14, 11},
                          {-14, -11},
                          {-14, -27},
                          {14, -27},
                          {14, -11},
                          {-14, 11}},
                         0, 9.0f, 1)},
                    {{0, 0.5}},
                    {}});

    // Two linked loops, one lap each: red clockwise from the top left, yellow the other way
    // from the bottom right. Both reach the upper crossing together, so touching them at
    // once is the crash; any gap of a second or so is safe.
    list.push_back({"Level 2",
                    {Car({{-16, 24}, {6, 24}, {6, -6}, {-16, -6}}, 0, 6.0f, 1),
                     Car({{16, 6}, {-6, 6}, {-6, -24}, {16, -24}}, 3, 6.0f, 1)},
                    {{0, 0.5}, {1, 1.75}},
                    {{0, 0.5}, {1, 0.5}}});

    // A chain of three loops, one lap each; the middle one (yellow) crosses both others. Red
    // and yellow meet when started together; yellow and blue when blue follows yellow by about
    // two to three seconds.
    list.push_back({"Level 3",
                    {Car({{-17, 5}, {-17, 31}, {5, 31}, {5, 5}}, 1, 7.0f, 1),
                     Car({{-5, 14}, {-5, -14}, {17, -14}, {17, 14}}, 2, 8.0f, 1),
                     Car({{-17, -31}, {-17, -5}, {5, -5}, {5, -31}}, 0, 7.0f, 1)},
                    {{0, 0.5}, {2, 1.0}, {1, 1.75}},
                    {{0, 0.5}, {1, 0.5}, {2, 0.5}}});

    // A tall loop (red) and a wide one (yellow) crossing four times, two laps each of
    // different lengths: for the first twenty seconds the safe moments to start the second
    // car are about a second long.
    list.push_back({"Level 4",
                    {Car({{-7, 29}, {7, 29}, {7, -29}, {-7, -29}}, 1, 6.0f, 2),
                     Car({{17, 8}, {-17, 8}, {-17, -8}, {17, -8}}, 0, 11.0f, 2)},
                    {{1, 0.5}, {0, 2.25}},
                    {{0, 0.5}, {1, 0.5}}});

    // The tall loop (red, parked between the wide loop's roads) crossed by the wide loop
    // (yellow) and a bar across the top (blue), two laps each: six crossings, and red meets
    // yellow within two seconds when both start together.
    list.push_back({"Level 5",
                    {Car({{-7, -31}, {-7, 20}, {7, 20}, {7, -31}}, 2, 22.0f, 2),
                     Car({{17, 2}, {-17, 2}, {-17, -14}, {17, -14}}, 2, 12.0f, 2),
                     Car({{-17, 31}, {17, 31}, {17, 12}, {-17, 12}}, 0, 11.0f, 2)},
                    {{1, 0.5}, {0, 5.75}, {2, 5.75}},
                    {{0, 0.5}, {1, 0.5}, {2, 0.5}}});

    // The chain of three again, red and purple for two laps, with two cars parked nose to
    // tail on the middle loop (yellow behind blue): blue must go first, and yellow must follow
    // before blue comes round to it.
    list.push_back({"Level 6",
                    {Car({{-17, 5}, {-17, 31}, {5, 31}, {5, 5}}, 1, 7.0f, 2),
                     Car({{-5, 16}, {-5, -16}, {17, -16}, {17, 16}}, 2, 6.0f, 1),
                     Car({{-5, 16}, {-5, -16}, {17, -16}, {17, 16}}, 2, 15.0f, 1),
                     Car({{-17, -31}, {-17, -5}, {5, -5}, {5, -31}}, 0, 7.0f, 2)},
                    {{3, 0.5}, {0, 1.5}, {2, 2.75}, {1, 3.5}},
                    {{0, 0.5}, {1, 0.5}, {2, 0.5}, {3, 0.5}}});

    // The tall and the wide loop with two cars on each (red and yellow on the tall one, blue
    // and purple on the wide one): each car must be off before its partner reaches it, and
    // the pairs must pass the four crossings in turn.
    list.push_back({"Level 7",
                    {Car({{-7, 29}, {7, 29}, {7, -29}, {-7, -29}}, 1, 8.0f, 1),
                     Car({{-7, 29}, {7, 29}, {7, -29}, {-7, -29}}, 3, 23.0f, 1),
                     Car({{17, 8}, {-17, 8}, {-17, -8}, {17, -8}}, 0, 11.0f, 1),
                     Car({{17, 8}, {-17, 8}, {-17, -8}, {17, -8}}, 2, 11.0f, 1)},
                    {{3, 0.5}, {2, 0.75}, {0, 5.5}, {1, 7.0}},
                    {{0, 0.5}, {1, 0.5}, {2, 0.5}, {3, 0.5}}});
    return list;
}

}  // namespace

const std::vector<LevelDesign>& GameLevels() {
    static const std::vector<LevelDesign> levels = MakeLevels();
    return levels;
}

}  // namespace app
