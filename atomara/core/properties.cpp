/*
 * Lists the fourteen properties in menu order. Each pairs a menu caption with the numeric field
 * that sorting and plotting use and the display field shown to the user. PropertyName strips the
 * accelerator to give a plain name.
 */
#include "atomara/core/properties.h"

#include <algorithm>

namespace atomara {

const std::array<ElementProperty, 14> kElementProperties = {{
    {"Atomic &Radius", field::AtomicRadius, field::AtomicRadiusText},
    {"Atomic &Volume", field::AtomicVolume, field::AtomicVolumeText},
    {"Atomic &Weight", field::AtomicWeight, field::AtomicWeightText},
    {"&Boiling Point", field::BoilingPoint, field::BoilingPointText},
    {"&Covalent Radius", field::CovalentRadius, field::CovalentRadiusText},
    {"&Density", field::Density, field::DensityText},
    {"&Electrical Conductivity", field::ElectricalConductivity, field::ElectricalConductivityText},
    {"Electro&negativity", field::Electronegativity, field::ElectronegativityText},
    {"&First Ionization Potential", field::FirstIonizationPotential, field::IonizationText},
    {"&Heat of Fusion", field::HeatOfFusion, field::HeatOfFusionText},
    {"Heat of &Vaporization", field::HeatOfVaporization, field::HeatOfVaporizationText},
    {"&Melting Point", field::MeltingPoint, field::MeltingPointText},
    {"&Specific Heat", field::SpecificHeat, field::SpecificHeatText},
    {"&Thermal Conductivity", field::ThermalConductivity, field::ThermalConductivityText},
}};

std::string PropertyName(const ElementProperty& property)
{
    std::string name = property.caption;
    // Only the first '&' is erased, and every caption in the table holds exactly one. Example:
    // "Electro&negativity" becomes "Electronegativity".
    name.erase(std::ranges::find(name, '&'));
    return name;
}

} // namespace atomara
