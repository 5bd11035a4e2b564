// The names of the rider's clips on `myAnim` and the hull's stunt clips on `boatAnim`.
// The craft's code, the rider's clip logic and the content that builds the clips all
// spell them from here.
#pragma once

#include <array>
#include <string_view>

namespace game::clips {

// Rider, on `myAnim`.
inline constexpr std::string_view kSlowRun = "slow_run";  // riding loop, the default
inline constexpr std::string_view kRideH = "Ride_H";      // riding off from a stop
inline constexpr std::string_view kStandH = "Stand_H";    // standing at rest
inline constexpr std::string_view kRightHDown = "Right_H_Down";
inline constexpr std::string_view kLeftHDown = "Left_H_Down";
inline constexpr std::string_view kRightKneeDown = "Right_Knee_Down";
inline constexpr std::string_view kLeftKneeDown = "Left_Knee_Down";
inline constexpr std::string_view kRightHDownT = "Right_H_DownT";  // tilt lean, additive
inline constexpr std::string_view kLeftHDownT = "Left_H_DownT";
inline constexpr std::string_view kOneWheel = "OneWheel";
inline constexpr std::string_view kStayOneWheel = "stayOneWheel";
inline constexpr std::string_view kBackH = "Back_H";
inline constexpr std::string_view kBackH2 = "Back_H2";

// The separate ragdoll figure's seated pose.
inline constexpr std::string_view kRagdollAnim = "RagdollAnim";

// Hull, on `boatAnim`, by swipe: right, left, up, down.
inline constexpr std::string_view kStuntRight = "stunt";
inline constexpr std::string_view kStuntLeft = "stunt3";
inline constexpr std::string_view kStuntUp = "stunt1";
inline constexpr std::string_view kStuntDown = "stunt2";

// The clips whose playing keeps the rider off the riding loop: while none of them plays,
// the clip upkeep goes back to "slow_run". "Ride_H" is not one of them.
inline constexpr std::array<std::string_view, 12> kUpkeepClips{
    kLeftKneeDown, kRightKneeDown, kLeftHDown, kRightHDown, kBackH,       kStandH,
    kOneWheel,     kStayOneWheel,  kBackH2,    kSlowRun,    kRightHDownT, kLeftHDownT};

}  // namespace game::clips
