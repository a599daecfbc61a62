#pragma once
// Where a special throw crashes, and how it sprays rubble there.

enum class DiscCrashPlace { TopWall, BottomWall, Barrier, Court };

// One way of spraying rubble chunks about the disc. A spread of 0 puts every
// chunk at the disc's x and draws its y within 3 px of the disc's.
struct DiscRubbleSpray {
    int count;
    int spread;      // x and y: rand() % spread - spread / 2 about the disc
    int speedRange;  // vx, vy: rand() % speedRange - speedRange / 2
    int riseRange;   // vz: -(rand() % riseRange) - riseBase
    int riseBase;
};

// How a straight flight's wall bounce shows: the flash beside the disc, or
// (fighter W's hovering drive) a second sound, the flash at the disc along
// its flight angle and a smear after it.
enum class WallBounceLook { Beside, AlongFlight };
