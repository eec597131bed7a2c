// One style sheet, added to every view, sets the view's font size in percent of its
// surroundings; changing the sheet restyles all views at once. At 100 % the sheet is empty,
// so the theme's size stands untouched.
#include "window/font_zoom.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <string>

namespace {

constexpr int kLevels[] = {50, 60, 70, 80, 90, 100, 110, 120, 140, 160, 180, 200, 250, 300};
constexpr int kUnzoomed = 5;
constexpr int kLevelCount = static_cast<int>(std::size(kLevels));

}  // namespace

FontZoom::FontZoom() : style(Gtk::CssProvider::create()), level(kUnzoomed) {}

void FontZoom::Add(Gtk::Widget& view) {
    view.get_style_context()->add_provider(style, GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
}

void FontZoom::ZoomIn() {
    level = std::min(level + 1, kLevelCount - 1);
    Apply();
}

void FontZoom::ZoomOut() {
    level = std::max(level - 1, 0);
    Apply();
}

void FontZoom::Reset() {
    level = kUnzoomed;
    Apply();
}

int FontZoom::Percent() const { return kLevels[level]; }

void FontZoom::SetPercent(int percent) {
    const auto nearest = std::min_element(
        std::begin(kLevels), std::end(kLevels),
        [percent](int a, int b) { return std::abs(a - percent) < std::abs(b - percent); });
    level = static_cast<int>(nearest - std::begin(kLevels));
    Apply();
}

void FontZoom::Apply() {
    const std::string sheet =
        level == kUnzoomed
            ? ""
            : "textview, treeview { font-size: " + std::to_string(Percent()) + "%; }";
    style->load_from_data(sheet);
}
