// The floor for the start-up benchmark: a bare Qt Widgets window, shown and
// left at once.
#include <QApplication>
#include <QDeadlineTimer>
#include <QTimer>
#include <QWidget>

#include <cstdio>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget w;
    w.setWindowTitle(QStringLiteral("bare"));
    w.resize(632, 458);
    w.show();
    QTimer::singleShot(0, &app, [] {
        std::printf("shown %lld\n", static_cast<long long>(QDeadlineTimer::current().deadlineNSecs()));
        std::fflush(stdout);
        QApplication::quit();
    });
    return app.exec();
}
