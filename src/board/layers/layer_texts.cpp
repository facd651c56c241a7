/*
 * Collects the texts to be copied from a layer in two passes, first the component labels and then
 * the free texts. Both append to the same list and share one decision, made beforehand, on whether
 * only selected texts count.
 */
#include "board/layers/layer_texts.h"

#include "board/access/gather.h"
#include "board/access/selection.h"
#include "host/client/status_bar.h"
#include "host/pcb/pcb.h"
#include "shell/messages/message_texts.h"

namespace quorvel {
namespace {

/// Those of an overlay's side; none for another layer.
List<ComponentPtr> ComponentsLabelledOn(const BoardPtr& board, TV7_Layer layer) {
    if (layer != eV6_TopOverlay && layer != eV6_BottomOverlay) {
        return {};
    }
    // Components lie on the signal layer of their side, so an overlay is mapped to that layer
    // before the search.
    const TV6_Layer side = layer == eV6_TopOverlay ? eV6_TopLayer : eV6_BottomLayer;
    return ObjectsAs<IPCB_Component>(GetBoardObjectsOnLayer(board, {eComponentObject}, side));
}

void GetComponentLabels(const BoardPtr& board, TV7_Layer layer, bool selectedOnly, PrimitiveList& texts) {
    const List<ComponentPtr> components = ComponentsLabelledOn(board, layer);
    const ProgressScope progress(msg::kCopyingComponentText, components.Count());
    for (const ComponentPtr& component : components) {
        // A label must exist, be switched on and lie on this very layer, as it can be on another
        // one than its component's side suggests. Selecting the component selects both its labels
        // for this purpose.
        const auto take = [&](const TextPtr& label, bool shown) {
            if (label && shown && label->GetState_V7Layer() == layer &&
                (!selectedOnly || component->GetState_Selected() || label->GetState_Selected())) {
                texts.Add(label);
            }
        };
        take(component->Name(), component->GetState_NameOn());
        take(component->Comment(), component->GetState_CommentOn());
        progress.Step();
    }
}

void GetOtherTexts(const BoardPtr& board, TV7_Layer layer, bool selectedOnly, PrimitiveList& texts) {
    const List<TextPtr> candidates = ObjectsAs<IPCB_Text>(GetBoardObjectsOnLayer(board, {eTextObject}, layer));
    const ProgressScope progress(msg::kCopyingText, candidates.Count());
    for (const TextPtr& text : candidates) {
        // Designators and comments are left to the first pass; taking them here would add them
        // twice and bring in hidden ones.
        if (!text->IsDesignator() && !text->IsComment() && (!selectedOnly || IsPrimitiveSelectedForCopy(*text))) {
            texts.Add(text);
        }
        progress.Step();
    }
}

}  // namespace

void GetTextsOfLayer(const BoardPtr& board, TV7_Layer layer, PrimitiveList& texts) {
    const bool selectedOnly = LayerHasSelectedObjects(board, kAllObjects, layer);
    GetComponentLabels(board, layer, selectedOnly, texts);
    GetOtherTexts(board, layer, selectedOnly, texts);
}

}  // namespace quorvel
