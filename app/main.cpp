#include <QApplication>

#include <memory>

#include "app/Unit1.h"
#include "model/World.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // The error box and the message boxes carry the application's title.
    QApplication::setApplicationName("Mazora");
    auto world = std::make_unique<World>();
    TForm1 form(*world);
    form.show();
    return app.exec();
}
