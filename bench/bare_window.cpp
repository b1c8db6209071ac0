// The floor for the start-up benchmark: a bare Qt Widgets window, shown and
// left at once.
#include <QApplication>
#include <QTimer>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget w;
    w.setWindowTitle(QStringLiteral("bare"));
    w.resize(632, 458);
    w.show();
    QTimer::singleShot(0, &app, &QApplication::quit);
    return app.exec();
}
