// The main of every test program that drives the real main window offscreen.
#include <QApplication>

#include <gtest/gtest.h>

#include "presentation/FontSubstitutes.h"
#include "resources/Images.h"

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    corvane::InitImages();
    corvane::InstallFontSubstitutes();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
