#include <QApplication>

#include <memory>

#include "app/MainWindow.h"
#include "model/World.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // The error box and the message boxes carry the application's title.
    QApplication::setApplicationName("Mazora");
    // The settings (where the last window opened) go under this name.
    QApplication::setOrganizationName("Mazora");
    auto world = std::make_unique<World>();
    MainWindow window(*world);
    window.show();
    return app.exec();
}
