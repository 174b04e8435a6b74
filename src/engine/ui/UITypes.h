#pragma once

namespace engine {

// Names the UI component classes for content: Canvas, RectTransform, Image, RawImage, Text,
// Button, Dropdown. Safe to call more than once.
void RegisterUITypes();

}  // namespace engine
