#pragma once
// The CPU aim's shared parts: its per-call view (the control's, with the
// aim's constants and its started flag) and the reactions by opponent.
#include "cpu/cpu_turn.h"

// The outcome of a reaction: go on to the next one, or end the aim with a
// result.
enum class AimStep { Next, True, False };

struct AimCall {
    CpuTurn& t;
    const CpuAimProfile& aim;
    bool started = false;
};

// Reactions to the fighters the human can play (J, C, D) and to the others.
AimStep aimAtJ(AimCall& a);
AimStep aimAtC(AimCall& a);
AimStep aimAtD(AimCall& a);
AimStep aimAtT(AimCall& a);
AimStep aimAtH(AimCall& a);
AimStep aimAtB(AimCall& a);
AimStep aimAtW(AimCall& a);
AimStep aimAtA(AimCall& a);
AimStep aimAtB2(AimCall& a);

// The position-based random dash of reactions B-2 and A-1.
void dashByPosition(AimCall& a);
