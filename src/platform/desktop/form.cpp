/*
 * Fits windows into a screen area, and changes a control's state in one way: store the new value,
 * then run the handler.
 */
#include "platform/desktop/form.h"

#include <algorithm>
#include <cstdint>

namespace quorvel {
namespace {

int MoveInto(int start, int length, int areaStart, int areaLength) {
    const std::int64_t latest = std::int64_t{areaStart} + areaLength - length;
    // With start 1900, length 300 and an area from 0 to 1920, latest is 1620 and wins. The 64-bit
    // sum cannot overflow.
    return static_cast<int>(std::max<std::int64_t>(areaStart, std::min<std::int64_t>(start, latest)));
}

template <typename T>
void Change(const Control& control, T& state, T value) {
    // Equal values stop here, so handlers that set each other's controls come to rest.
    if (state != value) {
        state = std::move(value);
        control.Click();
    }
}

}  // namespace

ScreenRect MoveInto(ScreenRect window, ScreenRect area) {
    window.left = MoveInto(window.left, window.width, area.left, area.width);
    window.top = MoveInto(window.top, window.height, area.top, area.height);
    return window;
}

void Control::SetChecked(bool value) {
    Change(*this, checked, value);
}

void Control::SetText(std::string value) {
    Change(*this, text, std::move(value));
}

void Control::SetItemIndex(int value) {
    Change(*this, itemIndex, value);
}

void Control::Click() const {
    if (onChange) {
        onChange();
    }
}

}  // namespace quorvel
