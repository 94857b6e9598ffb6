#pragma once

#include "views/side_view_model.h"

#include <QString>
#include <optional>

// The texts that name the layers of the elevation view. On screen the soils
// show their depth range and the rocks only their name; on paper every layer
// shows its depth range.
namespace veska::views {

// Where a label stands against the top of its layer.
enum class LabelPlace {
    BelowTop, // one text height below the layer's top
    AtTop,    // its top on the layer's top
};

struct LayerLabel {
    QString text;
    LabelPlace place = LabelPlace::BelowTop;
    bool operator==(const LayerLabel&) const = default;
};

// The label of `layer` on screen; nothing for a soil type outside 1 to 9.
std::optional<LayerLabel> screenLabel(const Layer& layer);
// The label of `layer` on paper, drawn one text height below the layer's
// top; empty for a soil type outside 1 to 9.
QString printLabel(const Layer& layer);

} // namespace veska::views
