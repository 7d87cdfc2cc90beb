#pragma once
// The element data file atomara.bkp: ANSI text, one line per field, 35 lines per
// element, elements 1 to 109 in order. Line L is field L mod 35 of element L div 35 + 1:
//
//   Hydrogen        <- field 0, name
//   H               <- field 1, symbol
//   1.00794         <- field 2, atomic weight (display)
//   ...
//   .37             <- field 34, covalent radius (numeric)
//
// "--" marks an unknown value. Lines past the last element are kept but never read.
//
// The complete table adds elements 110 to 118 from a file of their own in the same
// format, atomara-110-118.bkp, so that the file of the classic table stays as it is.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace atomara {

constexpr int kClassicElementCount = 109;
constexpr int kCompleteElementCount = 118;
constexpr int kFieldsPerElement = 35;
constexpr const char* kElementDataFileName = "atomara.bkp";
constexpr const char* kAddedElementsFileName = "atomara-110-118.bkp";
constexpr const char* kUnknownValue = "--";

// Field numbers of one element block.
namespace field {
constexpr int Name = 0;
constexpr int Symbol = 1;
constexpr int AtomicWeightText = 2;
constexpr int BoilingPointText = 3;
constexpr int MeltingPointText = 4;
constexpr int DensityText = 5;
constexpr int ElectronConfig = 6;
constexpr int OxidationStates = 7;
constexpr int CrystalStructure = 8;
constexpr int AcidBase = 9;
constexpr int ElectronegativityText = 10;
constexpr int HeatOfVaporizationText = 11;
constexpr int HeatOfFusionText = 12;
constexpr int ElectricalConductivityText = 13;
constexpr int ThermalConductivityText = 14;
constexpr int SpecificHeatText = 15;
constexpr int IonizationText = 16;
constexpr int AtomicVolumeText = 17;
constexpr int AtomicRadiusText = 18;
constexpr int CovalentRadiusText = 19;
constexpr int Synthetic = 20;
constexpr int AtomicWeight = 21;
constexpr int BoilingPoint = 22;
constexpr int MeltingPoint = 23;
constexpr int Density = 24;
constexpr int Electronegativity = 25;
constexpr int HeatOfVaporization = 26;
constexpr int HeatOfFusion = 27;
constexpr int ElectricalConductivity = 28;
constexpr int ThermalConductivity = 29;
constexpr int SpecificHeat = 30;
constexpr int FirstIonizationPotential = 31;
constexpr int AtomicVolume = 32;
constexpr int AtomicRadius = 33;
constexpr int CovalentRadius = 34;
constexpr int FirstNumeric = 21;
constexpr int LastNumeric = 34;
} // namespace field

class ElementData {
public:
    ElementData() = default;
    explicit ElementData(std::vector<std::string> lines);

    // Reads `path` and rewrites the first "." of every line to `decimalSeparator`.
    // Raises EFOpenError when the file cannot be read.
    static ElementData Load(const std::filesystem::path& path, char decimalSeparator);
    // The same from the file's bytes.
    static ElementData Parse(std::string_view bytes, char decimalSeparator);

    // Field `f` (0..34) of element `n` (1..ElementCount()). Raises EListError past the end.
    const std::string& Field(int n, int f) const;

    // 109, or 118 for the data of the complete table.
    int ElementCount() const { return elementCount_; }

    // The complete table: these elements 1..109 followed by the 9 elements of `added`
    // (read from `addedFile`, which names it in the message). Raises EConvertError when
    // `added` does not hold 9 whole elements.
    ElementData WithAddedElements(const ElementData& added, const std::string& addedFile) const;

    const std::vector<std::string>& Lines() const { return lines_; }

private:
    std::vector<std::string> lines_;
    int elementCount_ = kClassicElementCount;
};

// Replaces the first "." of `line` with `decimalSeparator`.
void RewriteDecimalSeparator(std::string& line, char decimalSeparator);

// Display text of the crystal structure code (field 8) and acid/base code (field 9).
std::string CrystalStructureText(const std::string& code);
std::string AcidBaseText(const std::string& code);

} // namespace atomara
