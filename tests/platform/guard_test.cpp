/*
 * Tests that an exception escaping a slot wrapped by Guarded becomes a message box with the
 * application title, and that long message lines are shortened while keeping both ends.
 * ScriptedDialogs, installed with ScopedDialogs, records each message box in its messages list,
 * which the test then reads.
 */
#include "platform/core/errors.h"
#include "platform/gui/application.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/guard.h"
#include "platform/gui/scripted_dialogs.h"
#include "tests/support/qt_gtest.h"

#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace platform;

TEST(Guard, EscapingExceptionBecomesAMessageBoxWithTheTitle)
{
    ScriptedDialogs dialogs;
    ScopedDialogs installed(dialogs);
    SetApplicationTitle("Atomara");
    // Two messages are expected: one from the click and one from the RunGuarded call that throws.
    dialogs.ExpectMessages(2);

    QPushButton button;
    int after = 0;
    QObject::connect(&button, &QPushButton::clicked, Guarded([&] {
                         throw EConvertError("'x' is not a valid integer value");
                         ++after;
                     }));
    QTest::mouseClick(&button, Qt::LeftButton);

    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].title, "Atomara");
    EXPECT_EQ(dialogs.messages[0].text, "'x' is not a valid integer value");
    // after stays 0, because the throw leaves the lambda before the increment.
    EXPECT_EQ(after, 0);
    EXPECT_TRUE(RunGuarded([] {}));
    // RunGuarded returns whether the call finished without throwing; even an int thrown gives a
    // message, "Unexpected error".
    EXPECT_FALSE(RunGuarded([] { throw 42; }));
    EXPECT_EQ(dialogs.messages.back().text, "Unexpected error");
}

TEST(MessageBoxText, LongLinesKeepTheirStartAndEnd)
{
    const QString path = "/home/user/" + QString(2000, QLatin1Char('x')) + "/paper.bmp";
    const QString shown = MessageBoxText("Cannot open file " + path + "\nsecond line");
    const QStringList lines = shown.split('\n');
    ASSERT_EQ(lines.size(), 2);
    // The long line is cut to kMaxMessageLine with an ellipsis (U+2026) inside it, keeping the
    // start and the file name; other lines, and lines that already fit, stay unchanged.
    EXPECT_EQ(lines[0].size(), kMaxMessageLine);
    EXPECT_TRUE(lines[0].startsWith("Cannot open file /home/user/xx"));
    EXPECT_TRUE(lines[0].endsWith("xx/paper.bmp"));
    EXPECT_TRUE(lines[0].contains(QChar(0x2026)));
    EXPECT_EQ(lines[1], "second line");
    const QString fits(kMaxMessageLine, QLatin1Char('y'));
    EXPECT_EQ(MessageBoxText(fits), fits);
}
