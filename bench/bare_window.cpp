// The floor for the start-up benchmark: a bare Qt Widgets window, shown,
// painted once and left at once.
#include <QApplication>
#include <QDeadlineTimer>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace {
// Tells the time on the monotonic clock after its first paint, as the
// program does for its main menu.
class BareWindow : public QWidget {
protected:
    void paintEvent(QPaintEvent* event) override
    {
        QWidget::paintEvent(event);
        if (m_painted)
            return;
        m_painted = true;
        QTimer::singleShot(0, qApp, [] {
            std::printf("shown %lld\n", static_cast<long long>(QDeadlineTimer::current().deadlineNSecs()));
            std::fflush(stdout);
            QApplication::quit();
        });
    }

private:
    bool m_painted = false;
};
} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    BareWindow w;
    w.setWindowTitle(QStringLiteral("bare"));
    w.resize(632, 458);
    w.show();
    return app.exec();
}
