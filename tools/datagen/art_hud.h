#pragma once
// The HUD's pictures as the generator paints them.

// The words a system-effect picture carries, by its SystemEffectKind and the
// picture z picks; "" for one without words.
const char* systemPictureWords(int kind, int picture);
