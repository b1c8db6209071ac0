#pragma once

#include <QLabel>

// A picture box that reports a click (press and release of the left button
// over it).
class KlickBild : public QLabel {
    Q_OBJECT
public:
    explicit KlickBild(QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool m_gedrueckt = false;
};
