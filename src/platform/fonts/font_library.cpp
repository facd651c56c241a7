/*
 * Resolves a font request to an open FreeType face in two steps: Fontconfig picks the file and the
 * index of the face in it, then FreeType opens that face. Two maps keep the results. One leads
 * from requests to faces and may be emptied; the other owns the faces by location and only grows.
 */
#include "platform/fonts/font_library.h"

#include <fontconfig/fontconfig.h>

#include <map>
#include <memory>
#include <tuple>
#include <utility>

namespace quorvel {
namespace {

template <auto release>
struct Releaser {
    void operator()(auto* object) const { release(object); }
};

using ConfigPtr = std::unique_ptr<FcConfig, Releaser<FcConfigDestroy>>;
using PatternPtr = std::unique_ptr<FcPattern, Releaser<FcPatternDestroy>>;
using FreeTypePtr = std::unique_ptr<FT_LibraryRec_, Releaser<FT_Done_FreeType>>;
using FacePtr = std::unique_ptr<FT_FaceRec_, Releaser<FT_Done_Face>>;

/// Names come from outside files, so only so many are remembered.
constexpr std::size_t kMostRememberedRequests = 256;

class FontLibrary {
public:
    // A configuration of our own leaves the process-wide one to the editor.
    FontLibrary() : config_(FcInitLoadConfigAndFonts()) {
        FT_Library library = nullptr;
        // On failure freeType_ is still empty, and config_ releases whatever was loaded.
        if (!config_ || FT_Init_FreeType(&library) != 0) {
            throw FontError("The system's fonts cannot be read");
        }
        freeType_.reset(library);
    }

    FT_Face Find(const Font& font) {
        Request request{font.name, font.bold, font.italic};
        if (const auto known = matches_.find(request); known != matches_.end()) {
            return known->second;
        }
        // This drops borrowed pointers only. The faces stay open in faces_, so those handed out
        // earlier remain valid.
        if (matches_.size() == kMostRememberedRequests) {
            matches_.clear();
        }
        // A failed search throws before anything is stored, so the same request is tried afresh
        // next time.
        return matches_.emplace(std::move(request), Open(Match(font))).first->second;
    }

private:
    using Request = std::tuple<std::string, bool, bool>;  // name, bold, italic
    using Location = std::pair<std::string, int>;         // file, index of the face in it

    Location Match(const Font& font) const {
        const PatternPtr wanted(FcPatternCreate());
        if (!wanted) {
            throw std::bad_alloc();
        }
        FcPatternAddString(wanted.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(font.name.c_str()));
        FcPatternAddInteger(wanted.get(), FC_WEIGHT, font.bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
        FcPatternAddInteger(wanted.get(), FC_SLANT, font.italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
        FcPatternAddBool(wanted.get(), FC_SCALABLE, FcTrue);
        // Fontconfig expects both substitutions, the configured ones and then the defaults, before
        // FcFontMatch.
        FcConfigSubstitute(config_.get(), wanted.get(), FcMatchPattern);
        FcDefaultSubstitute(wanted.get());

        FcResult result = FcResultNoMatch;
        const PatternPtr found(FcFontMatch(config_.get(), wanted.get(), &result));
        FcChar8* file = nullptr;
        if (!found || FcPatternGetString(found.get(), FC_FILE, 0, &file) != FcResultMatch) {
            throw FontError("No font is installed that can stand for \"" + font.name + '"');
        }
        int index = 0;
        // The result needs no check: index keeps its 0 when the pattern has none.
        FcPatternGetInteger(found.get(), FC_INDEX, 0, &index);
        // The file name belongs to the found pattern, so it is copied into the result before that
        // pattern is released.
        return {reinterpret_cast<const char*>(file), index};
    }

    FT_Face Open(const Location& location) {
        // Requests that match the same file and index share one face. A location that failed to
        // open keeps an empty entry and is tried again.
        FacePtr& face = faces_[location];
        if (FT_Face opened = nullptr;
            !face && FT_New_Face(freeType_.get(), location.first.c_str(), location.second, &opened) == 0) {
            face.reset(opened);
        }
        // SizedFace divides by units_per_EM, so a face with 0 there must not get out.
        if (!face || !FT_IS_SCALABLE(face) || face->units_per_EM == 0) {
            throw FontError("The font " + location.first + " has no outlines");
        }
        return face.get();
    }

    ConfigPtr config_;
    FreeTypePtr freeType_;
    std::map<Location, FacePtr> faces_;  // after freeType_, which must outlive them
    std::map<Request, FT_Face> matches_;
};

}  // namespace

FT_Face FindFace(const Font& font) {
    static FontLibrary library;
    return library.Find(font);
}

}  // namespace quorvel
