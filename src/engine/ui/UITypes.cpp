/*
 * Ties each UI component class to the string that content uses for it. The strings are separate
 * from the C++ names, so renaming a class need not touch content, but changing a string does.
 */
#include "engine/ui/UITypes.h"

#include "engine/core/Types.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

void RegisterUITypes() {
    Types::Register<Canvas>("Canvas");
    Types::Register<RectTransform>("RectTransform");
    Types::Register<Image>("Image");
    Types::Register<RawImage>("RawImage");
    Types::Register<Text>("Text");
    Types::Register<Button>("Button");
    Types::Register<Dropdown>("Dropdown");
}

}  // namespace engine
