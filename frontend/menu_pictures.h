#pragma once
// Which button pictures (index into TMenu::imageMenuButton and its "over"
// and "pressed" arrays) each button shows. Pictures 0 to 4 are the main
// menu's buttons of the same slot.

#include <cstdint>

inline constexpr int32_t kPictureOk = 5;
inline constexpr int32_t kPictureNew = 6;
inline constexpr int32_t kPictureDelete = 7;
inline constexpr int32_t kPictureStart = 8;
inline constexpr int32_t kPictureYes = 9;
inline constexpr int32_t kPictureNo = 10;
