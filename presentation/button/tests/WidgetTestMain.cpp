// The main of the button's widget tests: offscreen, with the built-in pictures the buttons draw.
#include <QApplication>

#include <gtest/gtest.h>

#include "resources/Images.h"

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    corvane::InitImages();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
