// Rubble chunk sprites (filled in with the effect sprite tables).
#include "shell/renderer.h"

void Renderer::drawRubbleChunkKind0(float, float, float, int32_t, float, float, float, float) {}
void Renderer::drawRubbleChunkKind1(float, float, float, int32_t, float, float, float, float) {}
void Renderer::drawRubbleChunkKind2(float, float, float, int32_t, float, float, float, float) {}
void Renderer::drawRubbleChunkKind3(float, float, float, int32_t, float, float, float, float) {}
void Renderer::drawRubbleChunkKind4(float, float, float, int32_t, float, float, float, float) {}
void Renderer::drawRubbleChunkKind5(float, float, float, int32_t, float, float, float, float) {}
