/*
 * Resolves colour numbers to RGB through one process-wide palette and uses the result to measure
 * contrast and pick readable text colours. Palette() holds that palette: SetSystemPalette
 * overwrites it and ColorToRGB reads it. RelativeLuminance, ContrastRatio and ReadableTextColor
 * all go through ColorToRGB, so they follow whatever palette was set last.
 */
#include "platform/core/colors.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// The static is built from ClassicSystemPalette on first use, so system colours resolve even
// before any SetSystemPalette call.
SystemPalette& Palette()
{
    static SystemPalette palette = ClassicSystemPalette();
    return palette;
}

} // namespace

SystemPalette ClassicSystemPalette()
{
    SystemPalette p{};
    auto set = [&p](SystemColor index, TColor rgb) { p[static_cast<std::size_t>(index)] = rgb; };
    set(SystemColor::ScrollBar, clSilver);
    set(SystemColor::Background, clTeal);
    set(SystemColor::ActiveCaption, clNavy);
    set(SystemColor::InactiveCaption, clGray);
    set(SystemColor::Menu, clSilver);
    set(SystemColor::Window, clWhite);
    set(SystemColor::WindowFrame, clBlack);
    set(SystemColor::MenuText, clBlack);
    set(SystemColor::WindowText, clBlack);
    set(SystemColor::CaptionText, clWhite);
    set(SystemColor::ActiveBorder, clSilver);
    set(SystemColor::InactiveBorder, clSilver);
    set(SystemColor::AppWorkSpace, clGray);
    set(SystemColor::Highlight, clNavy);
    set(SystemColor::HighlightText, clWhite);
    set(SystemColor::BtnFace, clSilver);
    set(SystemColor::BtnShadow, clGray);
    set(SystemColor::GrayText, clGray);
    set(SystemColor::BtnText, clBlack);
    set(SystemColor::InactiveCaptionText, clSilver);
    set(SystemColor::BtnHighlight, clWhite);
    set(SystemColor::DkShadow3D, clBlack);
    set(SystemColor::Light3D, clSilver);
    set(SystemColor::InfoText, clBlack);
    set(SystemColor::InfoBk, MakeRgb(255, 255, 225));
    return p;
}

void SetSystemPalette(const SystemPalette& palette) { Palette() = palette; }

TColor ColorToRGB(TColor color)
{
    // A plain RGB number loses its top byte: 0x120000FF has no flag bit and gives 0x0000FF.
    if (!IsSystemColor(color))
        return color & 0x00FFFFFF;
    const auto index = color & 0xFF;
    // Any bit between the flag and the low byte, or an index past the palette, makes the number
    // unknown: both $80000100 and $80000019 (index 25) give black.
    if ((color & 0x7FFFFF00) != 0 || index >= Palette().size())
        return clBlack;
    return Palette()[index];
}

double RelativeLuminance(TColor color)
{
    const TColor rgb = ColorToRGB(color);
    // The sRGB decoding curve: channel 128 is 0.502, above 0.04045, so it becomes ((0.502 + 0.055)
    // / 1.055)^2.4, about 0.216.
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(RedOf(rgb)) + 0.7152 * linear(GreenOf(rgb)) + 0.0722 * linear(BlueOf(rgb));
}

double ContrastRatio(TColor a, TColor b)
{
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    // The argument order does not matter: white (1) against black (0) gives 1.05 / 0.05 = 21
    // either way.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TColor ReadableTextColor(TColor text, TColor background)
{
    // A background counts as dark when white stands out on it more than black does.
    const bool dark = ContrastRatio(background, clWhite) > ContrastRatio(background, clBlack);
    if (!IsSystemColor(background) || IsSystemColor(text) || !dark
        || ContrastRatio(text, background) >= kReadableContrast)
        return text;
    // A dark colour first takes the mirrored lightness, keeping hue and saturation: black
    // becomes white and navy light blue, so that colours stay as distinct as they were
    // (black solids apart from gray synthetics). Then towards white, keeping the hue,
    // the least mix that reads; white itself always does on a dark background.
    TColor rgb = ColorToRGB(text);
    // Adding the same amount to every channel keeps their differences, so hue and saturation stay,
    // while (max + min) / 2 is mirrored about the middle. Navy (0, 0, 128) gets 127 and becomes
    // (127, 127, 255); black gets 255 and becomes white. The largest channel ends at 255 - min, so
    // no channel overflows, and a colour that is already light gets a shift of zero or less and is
    // left alone.
    const int shift = 255 - std::max({RedOf(rgb), GreenOf(rgb), BlueOf(rgb)})
        - std::min({RedOf(rgb), GreenOf(rgb), BlueOf(rgb)});
    if (shift > 0)
        rgb = MakeRgb(RedOf(rgb) + shift, GreenOf(rgb) + shift, BlueOf(rgb) + shift);
    if (ContrastRatio(rgb, background) >= kReadableContrast)
        return rgb;
    // Moves each channel `share` of the way to 255: 0 keeps rgb and 1 gives white.
    const auto mix = [rgb](double share) {
        const auto channel = [share](int c) { return static_cast<int>(std::lround(c + (255 - c) * share)); };
        return MakeRgb(channel(RedOf(rgb)), channel(GreenOf(rgb)), channel(BlueOf(rgb)));
    };
    // A bisection in which `high` always reads. At the start it is 1, which is white, and white
    // reads because a dark background gives it more than the square root of 21 (about 4.58). After
    // 16 halvings, returning `high` yields very nearly the least mix that reads.
    double low = 0, high = 1;
    for (int step = 0; step < 16; ++step) {
        const double middle = (low + high) / 2;
        (ContrastRatio(mix(middle), background) >= kReadableContrast ? high : low) = middle;
    }
    return mix(high);
}

} // namespace platform
