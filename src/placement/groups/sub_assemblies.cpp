#include "placement/groups/sub_assemblies.h"

#include "base/text/text.h"
#include "shell/messages/boxes.h"

namespace quorvel {
namespace {

std::string SubAssemblyKey(const TIdfPartPlacementObject& record) {
    return std::to_string(record.SubAssyIndex);
}

std::string LetterOf(const TIdfPartPlacementObject& record) {
    return UpperCase(record.Des.substr(0, 1));
}

}  // namespace

void AssignObjectsToSubAssemblies(TIdfPartPlacementObjectList& list) {
    list.fSubAssemblyNameList.Clear();
    int inCurrent = 0;
    int number = 0;
    std::string letter;
    for (TIdfPartPlacementObject& record : list) {
        if (inCurrent == 0 || LetterOf(record) != letter) {
            ++number;
            letter = LetterOf(record);
            list.fSubAssemblyNameList.Add(letter + "_SubAssy_" + std::to_string(number));
            inCurrent = 0;
        }
        record.SubAssyIndex = number;
        if (++inCurrent == list.fPartsPerSubAssembly) {
            inCurrent = 0;
        }
    }
}

PlacementIndex BySubAssembly(const TIdfPartPlacementObjectList& list) {
    return {list, SubAssemblyKey, KeyMatch::kExact};
}

void GetPartsForSubAssy(TIdfPartPlacementObjectList& list, int subAssyIndex, const PlacementIndex* bySubAssembly) {
    if (bySubAssembly == nullptr) {
        const PlacementIndex own = BySubAssembly(list);
        GetPartsForSubAssy(list, subAssyIndex, &own);
        return;
    }
    const std::span<const int> records = bySubAssembly->FindAll(std::to_string(subAssyIndex));
    list.fSubAssemblyPartIndexList.assign(records.begin(), records.end());
}

TStringList SubAssemblyPartLines(const TIdfPartPlacementObjectList& list) {
    const PlacementIndex bySubAssembly = BySubAssembly(list);
    TStringList lines;
    for (int i = 0; i < list.fSubAssemblyNameList.Count(); ++i) {
        lines.Add(list.fSubAssemblyNameList[i]);
        for (const int index : bySubAssembly.FindAll(std::to_string(i + 1))) {
            lines.Add(list.GetPartRecord(index).ActualPart);
        }
    }
    return lines;
}

void TestPlaceBySubAssy(const TIdfPartPlacementObjectList& list) {
    ShowMessage(LinesToText(SubAssemblyPartLines(list)));
}

}  // namespace quorvel
