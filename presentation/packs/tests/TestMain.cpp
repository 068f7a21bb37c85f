// The pack tests need a GUI application for image plug-ins and fonts, and the stand-in built-ins.
#include <QGuiApplication>
#include <QResource>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    if (!QResource::registerResource(QStringLiteral(CORVANE_PACK_SAMPLES "/builtin.rcc"))) {
        std::fprintf(stderr, "the stand-in built-in pictures are missing\n");
        return 1;
    }
    return RUN_ALL_TESTS();
}
