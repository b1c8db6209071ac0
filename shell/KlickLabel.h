#pragma once

#include <QLabel>

// A label or picture box that reports a click (press and release of the
// left button over it).
class KlickLabel : public QLabel {
    Q_OBJECT
public:
    explicit KlickLabel(QWidget* parent = nullptr);
    explicit KlickLabel(const QString& text, QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool m_gedrueckt = false;
};
