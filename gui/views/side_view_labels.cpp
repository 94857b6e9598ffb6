#include "views/side_view_labels.h"

#include "units/number_text.h"

#include <array>

namespace veska::views {

namespace {

constexpr int soilTypes = 9;
constexpr int labelDigits = 15;

struct Naming {
    const char* screen; // the suffix of a soil, or the name of a rock
    bool soil;          // shows its depth range on screen
    const char* print;  // the suffix on paper
};

// By soil type 1 to 9.
constexpr std::array<Naming, soilTypes> namings{{
    {"; Sand", true, "; Sand"},
    {"; Clay", true, "; Clay"},
    {"Shale", false, "; Shale"},
    {"Strong Rock", false, "; Strong Rock"},
    {"Decomposed Rock", false, "; Decomposed Rock"},
    {"Weak Rock", false, "; Soft Rock"},
    {"Strong Rock", false, "; Strong Rock"},
    {"; Gravelly Sand", true, "; Gravelly Sand"},
    {"; Gravel", true, "; Gravel"},
}};

const Naming* naming(int soilType) {
    return soilType >= 1 && soilType <= soilTypes ? &namings[soilType - 1] : nullptr;
}

QString depthRange(const Layer& layer) {
    return QStringLiteral("depth= ") + units::formatGeneral(layer.top, labelDigits) +
           QStringLiteral(" - ") + units::formatGeneral(layer.bottom, labelDigits);
}

} // namespace

std::optional<LayerLabel> screenLabel(const Layer& layer) {
    const Naming* name = naming(layer.soilType);
    if (name == nullptr)
        return std::nullopt;
    if (name->soil)
        return LayerLabel{depthRange(layer) + QLatin1String(name->screen), LabelPlace::BelowTop};
    return LayerLabel{QLatin1String(name->screen), LabelPlace::AtTop};
}

QString printLabel(const Layer& layer) {
    const Naming* name = naming(layer.soilType);
    return name == nullptr ? QString() : depthRange(layer) + QLatin1String(name->print);
}

} // namespace veska::views
