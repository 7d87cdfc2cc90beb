/*
 * kInfoRows gives each row of the information window a caption, a field, a formatting kind and a
 * unit. InfoRowText reads that field for one element and formats it by kind. CopyAllInfoText joins
 * a heading with already formatted values, pairing them with the rows by index.
 */
#include "atomara/core/element_info.h"

#include "platform/core/number_conversion.h"

namespace atomara {
namespace {

constexpr std::size_t kShownLength = 50; // characters of a unit or code row

} // namespace

// The order here is the display order, and CopyAllInfoText relies on values arriving in the same
// order.
const std::array<InfoRow, kInfoRowCount> kInfoRows = {{
    {"Atomic Weight:", field::AtomicWeightText, InfoRowKind::Unit, " g/mol"},
    {"Oxidation States:", field::OxidationStates, InfoRowKind::Plain, ""},
    {"Boiling Point:", field::BoilingPointText, InfoRowKind::Unit, " K"},
    {"Melting Point:", field::MeltingPointText, InfoRowKind::Unit, " K"},
    {"Density:", field::DensityText, InfoRowKind::Density, " g/cm\xB3"},
    {"Electron Configuration:", field::ElectronConfig, InfoRowKind::Plain, ""},
    {"Acid/Base Properties:", field::AcidBase, InfoRowKind::AcidBase, ""},
    {"Crystal Structure:", field::CrystalStructure, InfoRowKind::Crystal, ""},
    {"Electronegativity:", field::ElectronegativityText, InfoRowKind::Plain, ""},
    {"Heat of Vaporization:", field::HeatOfVaporizationText, InfoRowKind::Unit, " kJ/mol"},
    {"Heat of Fusion:", field::HeatOfFusionText, InfoRowKind::Unit, " kJ/mol"},
    {"Electrical Conductivity:", field::ElectricalConductivityText, InfoRowKind::Unit, " 10^6omg-\xB9" "cm-\xB9"},
    {"Thermal Conductivity:", field::ThermalConductivityText, InfoRowKind::Unit, " Wm-\xB9K-\xB9 (at 300 K)"},
    {"Specific Heat Capacity:", field::SpecificHeatText, InfoRowKind::Unit, " Jg-\xB9K-\xB9 (at 300 K)"},
    {"First Ionization Potential:", field::IonizationText, InfoRowKind::Plain, ""},
    {"Atomic Volume:", field::AtomicVolumeText, InfoRowKind::Unit, " cm\xB3/mol"},
    {"Atomic Radius:", field::AtomicRadiusText, InfoRowKind::Unit, " \xC5"},
    {"Covalent Radius:", field::CovalentRadiusText, InfoRowKind::Unit, " \xC5"},
    {"Synthetic:", field::Synthetic, InfoRowKind::Synthetic, ""},
}};

std::string InfoRowText(const ElementData& data, int n, const InfoRow& row)
{
    const std::string& text = data.Field(n, row.field);
    // The cut copy is used by every kind except Plain and Synthetic, which read the full text.
    const std::string cut = text.substr(0, kShownLength);
    switch (row.kind) {
    case InfoRowKind::Plain:
        return text;
    case InfoRowKind::Unit:
        return cut == kUnknownValue ? cut : cut + row.unit;
    case InfoRowKind::Density:
        // A density that ends in ')' is shown without the unit, and so is the "--" marker.
        return cut == kUnknownValue || (!cut.empty() && cut.back() == ')') ? cut : cut + row.unit;
    case InfoRowKind::AcidBase:
        return AcidBaseText(cut);
    case InfoRowKind::Crystal:
        return CrystalStructureText(cut);
    case InfoRowKind::Synthetic:
        // Only the low 8 bits of the integer decide the answer: "1" gives Yes and "0" gives No.
        return (platform::StrToInt(text) & 0xFF) != 0 ? "Yes" : "No";
    }
    // Reached only for a kind value outside the listed enumerators.
    return text;
}

std::string CopyAllInfoText(const std::string& number, const std::string& symbol, const std::string& name,
                            const std::vector<std::string>& values)
{
    std::string text = number + " - " + symbol + " - " + name;
    // The loop stops at the shorter of the rows and the values, so a short values list just leaves
    // the remaining rows out.
    for (std::size_t r = 0; r < kInfoRows.size() && r < values.size(); ++r)
        text += std::string("\r\n") + kInfoRows[r].caption + " " + values[r];
    return text;
}

} // namespace atomara
