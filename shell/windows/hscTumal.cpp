// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Das KARUBO-Tumal-Team

#include "hscTumal.h"

#include "ActivityCatalogue.h"
#include "Einmaleinskarte.h"
#include "Highscore.h"
#include "Navigator.h"
#include "Platform.h"
#include "Shared.h"
#include "Ui.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QLinearGradient>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

namespace {
// Lets the user pick a game from a menu and shows its eight best results on a black board over a
// painted background. Picking a menu entry made by addGame stores that game's file name in
// m_shared.hscDatei and enables btnHighscoreAnzeige; a click there reads the file and fills the
// two label arrays. UMkarte_Click is a separate path that opens a map for one name. Layout sizes
// are in twips and go through tw(), but the stars in paintEvent are placed in pixels.
constexpr double rowDistance = 480;   // twips from one row to the next
constexpr double rowHeight = 420;
constexpr double buttonHeight = 495;
// Height of the podium's top step in the background drawing, as a part of
// its height: the board stands on it.
constexpr double podiumTop = 346.0 / 400.0;

// A name keeps all ten stored characters, trailing blanks included; it is
// centred by its visible part, so that short names stand in the middle too.
class NameLabel : public QLabel {
public:
    using QLabel::QLabel;

protected:
    // Draws the frame through QFrame and the text by hand. Calling QLabel::paintEvent instead
    // would draw the untrimmed text as well. text() itself stays as it was set, so a reader of the
    // label still gets the trailing blanks.
    void paintEvent(QPaintEvent* event) override
    {
        QFrame::paintEvent(event);
        QPainter p(this);
        p.setFont(font());
        p.setPen(palette().color(QPalette::WindowText));
        QString sichtbar = text();
        while (!sichtbar.isEmpty() && sichtbar.back().isSpace())
            sichtbar.chop(1);
        const int m = margin();
        p.drawText(contentsRect().adjusted(m, m, -m, -m), int(alignment()), sichtbar);
    }
};
} // namespace

hscTumal::hscTumal(Shared& shared, QWidget* parent)
    : QWidget(parent)
    , m_shared(shared)
{
    setupFixedWindow(this, QStringLiteral("hscTumal"), QStringLiteral("DIE BESTEN"), 5295, 6090,
                     WindowFrame::FixedDialogNoClose);

    menuLeiste = new QMenuBar(this);
    menuLeiste->setObjectName(QStringLiteral("menuLeiste"));
    // Keeps the bar inside the window on macOS too, since the layout below counts on its height.
    menuLeiste->setNativeMenuBar(false);
    HMauswahl = menuLeiste->addMenu(QStringLiteral("&Highscore auswählen"));
    HMauswahl->setObjectName(QStringLiteral("HMauswahl"));
    for (const Activity* a : ActivityCatalogue::inMenu(&Activity::highscoreItem))
        addGame(a->highscoreItem.control, a->highscoreItem.text, a->highscoreFile);
    HMkarte = menuLeiste->addMenu(QStringLiteral("1x1-&Karte"));
    HMkarte->setObjectName(QStringLiteral("HMkarte"));
    UMkarte = HMkarte->addAction(QStringLiteral("Meine 1x1-Karte zeigen"));
    UMkarte->setObjectName(QStringLiteral("UMkarte"));
    connect(UMkarte, &QAction::triggered, this, &hscTumal::UMkarte_Click);
    // Measured after both menus are in, so the height fits the finished bar; the buttons and the
    // board are placed from it.
    const int menuHeight = menuLeiste->sizeHint().height();
    menuLeiste->setGeometry(0, 0, width(), menuHeight);

    const int half = width() / 2;
    btnHighscoreAnzeige = makeButton(this, QStringLiteral("btnHighscoreAnzeige"),
                                     QStringLiteral("&Highscore anzeigen"),
                                     QRect(0, menuHeight, half, tw(buttonHeight)));
    // Takes what the first button leaves, so an odd width loses no pixel: 353 gives 176 and 177.
    btnHighscoreEnde = makeButton(this, QStringLiteral("btnHighscoreEnde"),
                                  QStringLiteral("&beenden"),
                                  QRect(half, menuHeight, width() - half, tw(buttonHeight)));
    // Off until addGame's handler has put a file name in m_shared.hscDatei.
    btnHighscoreAnzeige->setEnabled(false);
    connect(btnHighscoreAnzeige, &QPushButton::clicked, this,
            &hscTumal::btnHighscoreAnzeige_Click);
    connect(btnHighscoreEnde, &QPushButton::clicked, this, &QWidget::close);

    // The black board with its eight rows stands on the winners' podium of
    // the background, which shows below it.
    const int boardWidth = width() - tw(480);
    // Seven row steps, the last row's own height, and a gap of 120 twips above and below: 7 * 480
    // + 420 + 240 = 4020 twips. The step is converted first and then multiplied, as in the loop,
    // so rounding can't shift the last row.
    const int boardHeight = tw(rowDistance) * 7 + tw(rowHeight) + tw(240);
    const int below = menuHeight + tw(buttonHeight);
    // The board's lower edge sits on the podium line; qMax keeps the board at least 120 twips
    // below the buttons if the window is too low for that.
    const int boardTop = qMax(below + tw(120), qRound(height() * podiumTop) - boardHeight);
    Picture1 = new QFrame(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setGeometry((width() - boardWidth) / 2, boardTop, boardWidth, boardHeight);
    Picture1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Picture1->setLineWidth(2);
    setBackground(Picture1, Qt::black);

    const QFont rowFont = msSansSerif(13.5, true);
    const int inner = tw(120);
    // Three gaps go off first: left, between the columns and right. Of 297 pixels left, the name
    // gets 297 * 63 / 100 = 187 and the score the other 110.
    const int nameWidth = (boardWidth - 3 * inner) * 63 / 100;
    const int scoreWidth = boardWidth - 3 * inner - nameWidth;
    for (int i = 0; i < 8; ++i) {
        const int y = inner + i * tw(rowDistance);
        auto makeRow = [&](QLabel* l, const QString& name, int x, int w, Qt::Alignment align) {
            l->setObjectName(arrayName(name, i));
            l->setGeometry(x, y, w, tw(rowHeight));
            l->setTextFormat(Qt::PlainText);
            l->setFont(rowFont);
            l->setAlignment(align | Qt::AlignVCenter);
            l->setFrameStyle(QFrame::Box | QFrame::Plain);
            l->setLineWidth(1);
            l->setMargin(2);
            setBackground(l, Qt::black);
            setForeground(l, Qt::yellow);
            return l;
        };
        LabelSpielerName[i] = makeRow(new NameLabel(Picture1), QStringLiteral("LabelSpielerName"),
                                      inner, nameWidth, Qt::AlignHCenter);
        LabelPunkte[i] = makeRow(new QLabel(Picture1), QStringLiteral("LabelPunkte"),
                                 2 * inner + nameWidth, scoreWidth, Qt::AlignRight);
    }

    Shared::zentriereFenster(this);
}

void hscTumal::UMkarte_Click()
{
    // The name only for the map: the next game still asks for its player.
    QString name = m_shared.spielerName;
    if (name.trimmed().isEmpty())
        name = m_shared.platform().inputBox(this, QStringLiteral("Bitte gib deinen Namen ein:"),
                                            QStringLiteral("Name eingeben"), QString());
    if (name.trimmed().isEmpty())
        return;
    m_shared.navigator().openOver(this, new Einmaleinskarte(m_shared, name));
}

void hscTumal::addGame(const QString& objectName, const QString& text, const QString& file)
{
    QAction* a = HMauswahl->addAction(text);
    a->setObjectName(objectName);
    // file is captured by value, because the handler runs after this call has returned.
    connect(a, &QAction::triggered, this, [this, file] {
        m_shared.hscDatei = file;
        btnHighscoreAnzeige->setEnabled(true);
    });
}

void hscTumal::btnHighscoreAnzeige_Click()
{
    // Showing a list uses up the choice: the button comes back when a game is picked again, even
    // the same one.
    btnHighscoreAnzeige->setEnabled(false);
    const QList<HighscoreEintrag> rows = highscoreLesen(m_shared.userFile(m_shared.hscDatei));
    // Indexes rows without a size check, so highscoreLesen must give at least eight entries, also
    // for a game with fewer results.
    for (int i = 0; i < 8; ++i) {
        LabelSpielerName[i]->setText(rows[i].name);
        LabelPunkte[i]->setText(QString::number(rows[i].punkte));
    }
}

void hscTumal::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QPixmap bg = picture(QStringLiteral("highscore_hintergrund"), size());
    if (!bg.isNull()) {
        p.fillRect(rect(), QColor(0x1b, 0x1f, 0x5c));
        p.drawPixmap(rect(), bg);
        return;
    }
    // Until the drawing is there: a night sky with a few golden stars.
    QLinearGradient sky(0, 0, 0, height());
    sky.setColorAt(0, QColor(0x1b, 0x1f, 0x5c));
    sky.setColorAt(1, QColor(0x6a, 0x2c, 0x7a));
    p.fillRect(rect(), sky);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xff, 0xd7, 0x40));
    const QPointF stars[] = {{22, 70}, {330, 90}, {40, 380}, {310, 372}, {176, 392}, {12, 220},
                             {342, 240}};
    for (const QPointF& c : stars) {
        QPainterPath star;
        for (int k = 0; k < 10; ++k) {
            // Ten corners, 36 degrees apart, alternate between radius 7 and 3, which gives five
            // points. The first angle is 90 degrees and y is subtracted, so the star points up:
            // around (22, 70) it starts at (22, 63).
            const double r = (k % 2 == 0) ? 7 : 3;
            const double a = M_PI / 2 + k * M_PI / 5;
            const QPointF pt(c.x() + r * std::cos(a), c.y() - r * std::sin(a));
            k == 0 ? star.moveTo(pt) : star.lineTo(pt);
        }
        star.closeSubpath();
        p.drawPath(star);
    }
}
