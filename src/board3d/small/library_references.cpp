#include "board3d/small/library_references.h"

#include <unordered_map>

#include "base/text/text.h"
#include "board/access/gather.h"
#include "host/pcb/components.h"
#include "host/pcb/figures.h"

namespace quorvel {
namespace {

/// The first line of each name, by the name upper-cased, as IndexOfName finds it. Lines without "=" have no name.
class LinesByName {
public:
    explicit LinesByName(const TStringList& lines) {
        for (int index = 0; index < lines.Count(); ++index) {
            Remember(lines[index], index);
        }
    }

    /// The line whose name is `name`, or kNotFound. A name that holds "=" names no line.
    int Find(std::string_view name) const {
        const auto found = first_.find(UpperCase(name));
        return found == first_.end() ? kNotFound : found->second;
    }

    void Remember(std::string_view line, int index) {
        if (const auto equals = line.find('='); equals != std::string_view::npos) {
            first_.try_emplace(UpperCase(line.substr(0, equals)), index);
        }
    }

private:
    std::unordered_map<std::string, int> first_;
};

std::string DesignatorOf(const IPCB_Component& component) {
    const TextPtr name = component.Name();
    return name ? name->GetState_Text() : std::string();
}

}  // namespace

void GetLibRefVersesDesList(const BoardContext& context, TStringList& list) {
    LinesByName lines(list);
    for (const auto& component :
         ObjectsAs<IPCB_Component>(GetBoardObjectsByObjectSetAllLayers(context.FBoard, {eComponentObject}))) {
        if (!component->GetState_Selected() && !context.FExportAllComponents) {
            continue;
        }
        const std::string reference = component->GetState_SourceLibReference();
        const std::string designator = DesignatorOf(*component);
        if (const int index = lines.Find(reference); index != kNotFound) {
            list[index] += "," + designator;
        } else {
            list.Add(reference + "=" + designator);
            lines.Remember(list.Last(), list.Count() - 1);
        }
    }
}

}  // namespace quorvel
