/*
 * Writes the kept lists as one JSON object whose "lists" array holds an object for each list, in
 * the order of keeping. The name, the operation and a "kind" come before the content, so a reader
 * knows which members follow. Shapes, groups and placement records all come down to
 * WriteListMembers, which gives an outline list the same layout wherever it occurs. Everything
 * goes through one JsonWriter in the order of the output, so each key must be written straight
 * before its value.
 */
#include "formrun/lists_file.h"

#include <cmath>

#include "base/files.h"
#include "formrun/enum_names.h"
#include "standin/file/json_writer.h"

namespace quorvel::formrun {
namespace {

using standin::JsonWriter;

// Serves for one document: Write opens it and finishes it, and WriteKeptLists makes a new writer
// for each file.
class ListsWriter {
public:
    explicit ListsWriter(const TextSink& sink) : json_(sink) {}

    void Write(const KeptLists& kept) {
        json_.Open('{');
        json_.Key("lists");
        json_.Open('[');
        for (const KeptList& list : kept.Lists()) {
            // The argument follows the nesting: 1 for a kept list, 2 for a shape or a record, 3
            // for an element.
            json_.NewLine(1);
            WriteKept(list);
        }
        json_.Close(']');
        json_.Close('}');
        json_.Finish();
    }

private:
    void WriteKept(const KeptList& list) {
        json_.Open('{');
        Text("name", list.name);
        Text("operation", list.operation);
        // The type held in the variant picks the overload of WriteContent. A type added to
        // KeptList::Content needs an overload here as well.
        std::visit([this](const auto& content) { WriteContent(content); }, list.content);
        json_.Close('}');
    }

    // The list's members stand directly in the kept object, beside its name and kind, with no
    // object of their own.
    void WriteContent(const TBoardOutlineObjectList& list) {
        Kind("list");
        WriteListMembers(list);
    }
    void WriteContent(const TShapeList& shapes) {
        Kind("shapes");
        json_.Key("shapes");
        WriteShapes(shapes);
    }
    // A group is itself an array of shapes, so this is an array of arrays. A group without shapes
    // is still written, as an empty array, which keeps the positions of the others.
    void WriteContent(const TShapeGroupList& groups) {
        Kind("groups");
        json_.Key("groups");
        json_.Open('[');
        for (const TShapeList& group : groups) {
            WriteShapes(group);
        }
        json_.Close(']');
    }
    void WriteContent(const TStringList& lines) {
        Kind("lines");
        json_.Key("lines");
        json_.Open('[');
        for (const std::string& line : lines) {
            json_.String(line);
        }
        json_.Close(']');
    }
    void WriteContent(const PlacementRecords& records) {
        Kind("records");
        json_.Key("records");
        json_.Open('[');
        for (const TIdfPartPlacementObject& record : records) {
            json_.NewLine(2);
            WriteRecord(record);
        }
        json_.Close(']');
    }

    // Writes the array alone. The key is the caller's affair, because the arrays inside "groups"
    // have none.
    void WriteShapes(const TShapeList& shapes) {
        json_.Open('[');
        for (const TBoardOutlineObjectList& shape : shapes) {
            json_.NewLine(2);
            json_.Open('{');
            WriteListMembers(shape);
            json_.Close('}');
        }
        json_.Close(']');
    }

    // Writes two keys into an object that the caller has opened and must close: the kept list
    // itself, a shape, or a record's "OutlineList".
    void WriteListMembers(const TBoardOutlineObjectList& list) {
        json_.Key("properties");
        WriteProperties(list);
        json_.Key("elements");
        json_.Open('[');
        for (const TOutlineObject& element : list) {
            json_.NewLine(3);
            WriteElement(element);
        }
        json_.Close(']');
    }

    // Empty texts are left out, while numbers and flags are written even when they are 0 or false.
    // A missing key therefore means an empty text.
    void WriteProperties(const TBoardOutlineObjectList& list) {
        json_.Open('{');
        Text("fListName", list.fListName);
        Text("fListComment", list.fListComment);
        Text("fListNetName", list.fListNetName);
        Text("fLayerName", list.fLayerName);
        Text("fAttributeName", list.fAttributeName);
        Text("fParameterValue", list.fParameterValue);
        Text("fMlBaseFeatureAttributeName", list.fMlBaseFeatureAttributeName);
        Text("fFolderName", list.fFolderName);
        Text("fRigidFlexPartName", list.fRigidFlexPartName);
        Text("fLogstr", list.fLogstr);
        // Enumerations that have a table go out by name; a value beyond the table shows as "?".
        Name("fOutlineType", NameOf(kOutlineTypeNames, list.fOutlineType));
        Flag("fTop", list.fTop);
        Flag("fIsVudedoPolygon", list.fIsVudedoPolygon);
        Flag("fIsVudedoPolygonHole", list.fIsVudedoPolygonHole);
        Flag("fIsVudedoTearDropElement", list.fIsVudedoTearDropElement);
        Integer("fColour", list.fColour);
        Integer("fPriority", list.fPriority);
        Integer("FLineCount", list.FLineCount);
        Integer("FArcCount", list.FArcCount);
        Integer("fNumLoops", list.fNumLoops);
        Integer("fCircleCount", list.fCircleCount);
        Flag("fClosed", list.fClosed);
        Real("fOpacity", list.fOpacity);
        Real("fOffSet", list.fOffSet);
        Real("fSolderMaskExpansion", list.fSolderMaskExpansion);
        Real("fArea", list.fArea);
        Real("fBodyHeight", list.fBodyHeight);
        Real("fExtrudeThicknessD2", list.fExtrudeThicknessD2);
        Real("fCylRx", list.fCylRx);
        Real("fCylRy", list.fCylRy);
        Real("fCylRz", list.fCylRz);
        Text("fBodyBasePlaneId", list.fBodyBasePlaneId);
        Flag("fExtrudeSingleDir", list.fExtrudeSingleDir);
        Flag("fReverseExtrudeDir", list.fReverseExtrudeDir);
        Flag("fSketchRefIsPlane", list.fSketchRefIsPlane);
        Flag("fMergeExtrusion", list.fMergeExtrusion);
        json_.Close('}');
    }

    // The geometry is written alike for each type of element, so a line also carries the centre,
    // radius and angles that it happens to hold.
    void WriteElement(const TOutlineObject& element) {
        json_.Open('{');
        Name("Element", NameOf(kElementTypeNames, element.Element));
        Real("X1", element.X1);
        Real("Y1", element.Y1);
        Real("X2", element.X2);
        Real("Y2", element.Y2);
        Real("xc", element.xc);
        Real("yc", element.yc);
        Real("Rad", element.Rad);
        Real("StartAngle", element.StartAngle);
        Real("EndAngle", element.EndAngle);
        Flag("IsCW", element.IsCW);
        Integer("LoopLabel", element.LoopLabel);
        Real("WidthOrHeight", element.WidthOrHeight);
        Real("HoleSize", element.HoleSize);
        Flag("Plated", element.Plated);
        Name("IdfHoleType", NameOf(kIdfHoleTypeNames, element.IdfHoleType));
        Flag("IsMountingHole", element.IsMountingHole);
        Flag("IsVia", element.IsVia);
        Flag("IsKeepout", element.IsKeepout);
        Integer("Colour", element.Colour);
        WriteTextMembers(element);
        json_.Close('}');
    }

    // A text element shows its whole format, zeros included. Another element shows only its
    // TextHeight, and that only when it is not 0. The strings after the branch belong to both.
    void WriteTextMembers(const TOutlineObject& element) {
        if (element.Element == etText) {
            Real("TextHeight", element.TextHeight);
            Real("TextWidthFactor", element.TextWidthFactor);
            Real("TextHeightFactor", element.TextHeightFactor);
            // The justifications are written as numbers, not as names.
            Integer("TextHorizontalJustification", static_cast<int>(element.TextHorizontalJustification));
            Integer("TextVerticleJustification", static_cast<int>(element.TextVerticleJustification));
            Flag("IsTtFont", element.IsTtFont);
            Flag("TextIsBold", element.TextIsBold);
            Flag("TextIsItalic", element.TextIsItalic);
            Flag("TextIsMirrored", element.TextIsMirrored);
        } else if (element.TextHeight != 0.0) {
            Real("TextHeight", element.TextHeight);
        }
        Text("KeepoutType", element.KeepoutType);
        Text("Comment", element.Comment);
        Text("FontName", element.FontName);
        Text("LayerName", element.LayerName);
        Text("NetName", element.NetName);
        Text("PadDes", element.PadDes);
        Text("ComponentDes", element.ComponentDes);
        Text("IdxId", element.IdxId);
        Text("UniqueId", element.UniqueId);
    }

    void WriteRecord(const TIdfPartPlacementObject& record) {
        json_.Open('{');
        Text("Des", record.Des);
        Text("PackageName", record.PackageName);
        Text("Comment", record.Comment);
        Text("Footprint", record.Footprint);
        Text("UniqueId", record.UniqueId);
        Real("X", record.X);
        Real("Y", record.Y);
        Real("Z", record.Z);
        Real("Rotation", record.Rotation);
        Real("Height", record.Height);
        Flag("Top", record.Top);
        Text("PartFolder", record.PartFolder);
        Text("PartName", record.PartName);
        Text("ActualPart", record.ActualPart);
        Flag("AutoPart", record.AutoPart);
        Text("StepFileName", record.StepFileName);
        Flag("HasStepModel", record.HasStepModel);
        Real("StepOriginOffsetX", record.StepOriginOffsetX);
        Real("StepOriginOffsetY", record.StepOriginOffsetY);
        // The action is written as its number, unlike an element's type, which is written as a
        // name.
        Integer("UpdateAction", static_cast<int>(record.UpdateAction));
        // The outline gets an object of its own, so its "properties" and "elements" do not mix
        // with the record's members.
        json_.Key("OutlineList");
        json_.Open('{');
        WriteListMembers(record.OutlineList);
        json_.Close('}');
        json_.Close('}');
    }

    // JSON has no notation for infinity or NaN, so such a value becomes null. The key stays, and a
    // reader must be ready for null wherever a real number is expected.
    void Real(std::string_view key, double value) {
        json_.Key(key);
        if (std::isfinite(value)) {
            json_.Real(value);
        } else {
            json_.Word("null");
        }
    }
    void Integer(std::string_view key, std::int64_t value) {
        json_.Key(key);
        json_.Integer(value);
    }
    // JSON's true and false carry no quotes, so they go through Word and not through String.
    void Flag(std::string_view key, bool value) { Word(key, value ? "true" : "false"); }
    void Word(std::string_view key, std::string_view word) {
        json_.Key(key);
        json_.Word(word);
    }
    void Kind(std::string_view kind) {
        json_.Key("kind");
        json_.String(kind);
    }
    // NameOf yields "?" for an unknown value and not an empty text, so the key is not lost in the
    // test that Text makes.
    void Name(std::string_view key, std::string_view name) { Text(key, name); }
    void Text(std::string_view key, std::string_view text) {
        // The test encloses the key as well as the string, since a key without a value would break
        // the JSON.
        if (!text.empty()) {
            json_.Key(key);
            json_.String(text);
        }
    }

    JsonWriter json_;
};

}  // namespace

// The sink is handed in by WriteFileInPieces, so the writer is made inside the callback. The lists
// are captured by reference and not copied again.
void WriteKeptLists(const KeptLists& kept, const std::string& path) {
    WriteFileInPieces(path, [&](const TextSink& sink) { ListsWriter(sink).Write(kept); });
}

}  // namespace quorvel::formrun
