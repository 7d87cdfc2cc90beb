#include "platform/core/colors.h"

#include <gtest/gtest.h>

using namespace platform;

class ColorsTest : public ::testing::Test {
protected:
    void TearDown() override { SetSystemPalette(ClassicSystemPalette()); }
};

TEST_F(ColorsTest, SystemColoursResolveThroughThePalette)
{
    EXPECT_EQ(clWindow, 0x80000005u);
    EXPECT_EQ(clWindowText, 0x80000008u);
    EXPECT_EQ(clBtnFace, 0x8000000Fu);
    EXPECT_EQ(ColorToRGB(clBtnFace), clSilver);
    EXPECT_EQ(ColorToRGB(clWindow), clWhite);
    EXPECT_EQ(ColorToRGB(clRed), 0x0000FFu);

    SystemPalette desktop = ClassicSystemPalette();
    desktop[static_cast<std::size_t>(SystemColor::BtnFace)] = MakeRgb(0xEF, 0xEF, 0xEF);
    SetSystemPalette(desktop);
    EXPECT_EQ(ColorToRGB(clBtnFace), 0xEFEFEFu);
    EXPECT_EQ(ColorToRGB(0x80000063u), clBlack); // no such system colour
}

TEST_F(ColorsTest, ComponentsUseTheBgrLayout)
{
    EXPECT_EQ(MakeRgb(191, 255, 255), 0x00FFFFBFu);
    EXPECT_EQ(RedOf(clNavy), 0);
    EXPECT_EQ(BlueOf(clNavy), 0x80);
}

TEST_F(ColorsTest, ContrastFollowsTheAccessibilityGuidelines)
{
    EXPECT_DOUBLE_EQ(ContrastRatio(clBlack, clWhite), 21.0);
    EXPECT_DOUBLE_EQ(ContrastRatio(clRed, clRed), 1.0);
    EXPECT_NEAR(ContrastRatio(clRed, clWhite), 4.0, 0.01);
    EXPECT_NEAR(ContrastRatio(clNavy, clWhite), 16.0, 0.05);
}

// Every fixed text colour of the programs over the system backgrounds it is drawn on:
// kept on a light desktop, readable on a dark one, and kept over a fixed background.
TEST_F(ColorsTest, FixedTextColoursReadOnADarkDesktop)
{
    struct Text { const char* name; TColor color; };
    const Text texts[] = {{"red", clRed},     {"blue", clBlue},     {"purple", clPurple}, {"black", clBlack},
                          {"green", clGreen}, {"yellow", clYellow}, {"gray", clGray},     {"navy", clNavy},
                          {"maroon", clMaroon}};
    SystemPalette dark = ClassicSystemPalette();
    dark[static_cast<std::size_t>(SystemColor::BtnFace)] = MakeRgb(0x35, 0x35, 0x35);
    dark[static_cast<std::size_t>(SystemColor::Window)] = MakeRgb(0x1E, 0x1E, 0x1E);
    dark[static_cast<std::size_t>(SystemColor::WindowText)] = clWhite;
    for (const TColor background : {clBtnFace, clWindow}) {
        for (const Text& text : texts) {
            SCOPED_TRACE(text.name);
            SetSystemPalette(ClassicSystemPalette());
            EXPECT_EQ(ReadableTextColor(text.color, background), text.color);
            SetSystemPalette(dark);
            const TColor shown = ReadableTextColor(text.color, background);
            EXPECT_GE(ContrastRatio(shown, background), kReadableContrast);
            if (ContrastRatio(text.color, background) >= kReadableContrast)
                EXPECT_EQ(shown, text.color); // yellow reads as it is
            else // lightened: no channel falls
                EXPECT_TRUE(RedOf(shown) >= RedOf(text.color) && GreenOf(shown) >= GreenOf(text.color)
                            && BlueOf(shown) >= BlueOf(text.color));
            EXPECT_EQ(ReadableTextColor(text.color, clSilver), text.color);
        }
    }
    EXPECT_EQ(ReadableTextColor(clWindowText, clWindow), clWindowText); // the desktop's own pair
    // Colours that told things apart still do: black solids and gray synthetics, navy
    // and maroon captions.
    EXPECT_GE(ContrastRatio(ReadableTextColor(clBlack, clBtnFace), ReadableTextColor(clGray, clBtnFace)), 2.0);
    EXPECT_NE(ReadableTextColor(clNavy, clBtnFace), ReadableTextColor(clMaroon, clBtnFace));
}
