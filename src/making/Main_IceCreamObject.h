#pragma once

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "making/PopupTools.h"
#include "objects/ObjectBase.h"

class IceCream_InteractionObject;

// The craft popup's large tub: shows the flavour chosen last; a tap hands it to the tool
// selected last. Until a flavour button is tapped, the flavour it shows is the chosen one.
class Main_IceCreamObject : public TouchObjectBase {
public:
    engine::Ref<engine::SpriteRenderer> bucketRenderer;
    engine::Ref<engine::SpriteRenderer> IceCreamRenderer;
    std::vector<engine::Vec2> iceCreamLocalPosList;
    engine::Ref<PopupIceCreamTool_Object> popupIceCreamTool;
    engine::Ref<IceCream_InteractionObject> iceCreamDataObject;

    virtual void SetSprite(std::shared_ptr<engine::Sprite> bucket,
                           std::shared_ptr<engine::Sprite> iceCream,
                           IceCream_InteractionObject* iceData);
    // (0, 0) for an index outside the list.
    engine::Vec2 GetPopupIceCreamLocalPos(int index) const;
    void ActiveToolObject(PopupIceCreamTool_Object* iceCreamTool) {
        popupIceCreamTool = iceCreamTool;
    }

    void InteractionBegin() override;
    void Reflect(engine::Fields& f) override;

protected:
    void OnEnable() override;
};
