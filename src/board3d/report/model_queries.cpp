/*
 * Answers yes-or-no questions about models by looking at a component's bodies or at a file name;
 * only ComponentHasStepModel also reports.
 */
#include "board3d/report/model_queries.h"

#include "base/paths.h"
#include "base/text/text.h"
#include "board/access/gather.h"
#include "host/pcb/components.h"
#include "host/pcb/figures.h"

namespace quorvel {
namespace {

std::string DesignatorOf(const IPCB_Component& component) {
    const TextPtr name = component.Name();
    return name ? name->GetState_Text() : std::string();
}

}  // namespace

bool ComponentHasStepModel(const ComponentPtr& component, TStringList& statusLines) {
    bool found = false;
    for (const PrimitivePtr& object : GetComponentBodies(component)) {
        // The cast may give null, which is passed over like a body without a model.
        const auto body = As<IPCB_ComponentBody>(object);
        const ModelPtr model = body ? body->Model() : nullptr;
        if (!model) {
            continue;
        }
        if (model->GetState_ModelType() == e3DModelType_Generic) {
            // The loop does not stop here, so later bodies of another kind still get their status
            // lines.
            found = true;
        } else {
            statusLines.Add("No Step Model data: " + DesignatorOf(*component) + " | " + component->GetState_Pattern());
        }
    }
    return found;
}

bool LibComponentHasBodies(const LibComponentPtr& footprint) {
    return GetLibComponentBodies(footprint).Count() > 0;
}

bool ModelFileIsStep(std::string_view fileName) {
    // Containment, not equality: ".stp" and ".step" match, and so does ".stl".
    return UpperCase(ExtractFileExt(fileName)).find("ST") != std::string::npos;
}

}  // namespace quorvel
