#pragma once
// Fighter D's own state steps. Fighter D runs fighter J's steps for the
// states the two share (its description maps each state to its step); what
// fighter D does there with other values or in another way comes from its
// description and from the explicit branches in those steps.
#include "fighters/d/fighter_d_states.h"
#include "fighters/machine/catch_reactions.h"
#include "fighters/machine/fighter_copy.h"
#include "fighters/machine/fighter_description.h"

// Fighter D as the kit reads it.
extern const FighterDescription kFighterD;

// Fall and FallAfterDownJump: airborne after the jump's catching frames.
void fighterDAirborne(FighterCopy& c);

// SpecialThrow and AirSpecialThrow: the special throws from the ground and
// from an air catch.
void fighterDSpecialThrow(FighterCopy& c);
void fighterDAirSpecialThrow(FighterCopy& c);
// Smash and SmashFollow: the smash and its follow-through after a hit.
void fighterDSmash(FighterCopy& c);
void fighterDSmashFollow(FighterCopy& c);
// Dive, Shockwave and ShockwaveFollow: the dive, the shockwave on landing and
// its follow-through.
void fighterDDive(FighterCopy& c);
void fighterDShockwave(FighterCopy& c);
void fighterDShockwaveFollow(FighterCopy& c);
// Meteor, MeteorCharge and MeteorStrike: the meteor's throw out of sight, its
// charge and its strike.
void fighterDMeteor(FighterCopy& c);
void fighterDMeteorCharge(FighterCopy& c);
void fighterDMeteorStrike(FighterCopy& c);
// AirSuperThrow: the air super throw.
void fighterDAirSuper(FighterCopy& c);
