/*
 * Checks how signal, plane and mechanical layers turn into legacy numbers and display names, and
 * which numbers are refused.
 */
#include "host/pcb/layers.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace quorvel {
namespace {

TEST(Layers, ClassesMapToLegacyNumbersAndNames) {
    const struct {
        TV7_Layer layer;
        int legacy;
        const char* text;
    } cases[] = {
        {SignalLayer(1), 1, "Top Layer"},
        {SignalLayer(31), 31, "Mid Layer 30"},
        {SignalLayer(kBottomSignalLayer), 32, "Bottom Layer"},
        {InternalPlane(16), 54, "Internal Plane 16"},
        {MechanicalLayer(1), 57, "Mechanical 1"},
        {MechanicalLayer(17), 0, "Mechanical 17"},
        {static_cast<TV6_Layer>(83), 0, "No Layer"},
    };
    for (const auto& [layer, legacy, text] : cases) {
        // Mechanical 17 has a text but no legacy number, so this lookup gives 0 where
        // LegacyLayerNumber throws.
        EXPECT_EQ(static_cast<int>(LegacyLayerOrNone(layer)), legacy) << text;
        EXPECT_EQ(LayerText(layer), text);
    }
}

TEST(Layers, NumbersOutsideAClassAreErrors) {
    EXPECT_THROW(SignalLayer(0), std::out_of_range);
    // Numbered signal layers end at 31; the bottom one comes from kBottomSignalLayer and has the
    // legacy number 32.
    EXPECT_THROW(SignalLayer(32), std::out_of_range);
    EXPECT_THROW(InternalPlane(17), std::out_of_range);
    EXPECT_THROW(LegacyLayerNumber(MechanicalLayer(17)), std::out_of_range);
    EXPECT_FALSE(IsMechanicalLayer(TV7_Layer(1024U << 16U)));
}

}  // namespace
}  // namespace quorvel
